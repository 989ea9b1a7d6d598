#!/bin/bash
# Records the scripted matches' tick tables (tests/dados/) anew with the code
# as it stands. Only for a change meant to change how a match plays (the
# computer rider's choices, a rule): review the tables' diff before committing.
# Usage: bash scripts/gravar_partidas.sh [build folder] [match name]
set -euo pipefail
cd "$(dirname "$0")/.."
pasta="${1:-build}"
filtro="Gravadas/PartidasTest.*${2:+/$2}"
cmake --build "$pasta" -j4 --target testes_unitarios >/dev/null
BRELUMO_GRAVAR_PARTIDAS=1 "$pasta/tests/testes_unitarios" --gtest_filter="$filtro" | grep -E "recorded|SKIPPED" || true
git status --short tests/dados/
