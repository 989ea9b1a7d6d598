#!/usr/bin/env bash
# Installs, builds and runs every test: unit and end-to-end.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)

bash "$raiz/scripts/instalar.sh" testes
cmake -S "$raiz" -B "$raiz/build" -DBRELUMO_WERROR=ON >/dev/null
cmake --build "$raiz/build" -j"$(nproc)"
ctest --test-dir "$raiz/build" --output-on-failure
