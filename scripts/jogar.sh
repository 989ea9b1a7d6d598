#!/usr/bin/env bash
# Installs, builds and starts the game. It plays in play/, which holds a copy of
# the pictures and sounds and keeps the score files from one build to the next.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)

bash "$raiz/scripts/instalar.sh" jogo
cmake -S "$raiz" -B "$raiz/build" -DBRELUMO_TESTS=OFF >/dev/null
cmake --build "$raiz/build" -j"$(nproc)"

mkdir -p "$raiz/play"
cp "$raiz"/build/assets/*.bmp "$raiz"/build/assets/*.wav "$raiz/play/"
cd "$raiz/play"
exec "$raiz/build/brelumo"
