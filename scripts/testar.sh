#!/usr/bin/env bash
# Installs, builds and runs every test: unit, end-to-end, fuzzing, the
# sanitizer runs, the frame benchmark and the resource budgets.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
cd "$raiz"

bash scripts/instalar.sh testes
echo "== build"
# Set whatever an earlier play command left in build/: the tests are built here.
cmake -S . -B build -DBRELUMO_WERROR=ON -DBRELUMO_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)"

echo "== installed files and their validators"
bash scripts/validar_instalacao.sh build

bash scripts/validar_pacote.sh

echo "== fuzzing the score files (30 s)"
bash scripts/fuzz.sh 30

echo "== fuzzing the network messages (15 s a side)"
bash scripts/fuzz_rede.sh 15

echo "== fuzzing the replay reader (20 s)"
bash scripts/fuzz_gravacoes.sh 20

echo "== the suite's replays, each to its recorded score"
bash scripts/conferir_gravacoes.sh build/brelumo build/assets

bash scripts/sanitizadores.sh

echo "== one match frame against two window copies"
build/bench_quadro build/assets --benchmark_min_time=0.5

echo "== a match picture on its way to the remote player, at 60 a second"
build/bench_rede build/assets --benchmark_min_time=0.2

echo "== what recording a match costs a tick, beside one match frame"
build/bench_gravacao build/assets --benchmark_min_time=0.2

echo "== resources of the running game"
python3 scripts/recursos.py --limites-grosseiros build/brelumo

echo "== unit tests"
ctest --test-dir build -L unit --output-on-failure -j"$(nproc)"

# Each end-to-end file plays its own game in its own X server; the games are
# light enough that a few side by side keep their timings on two cores.
echo "== end-to-end tests"
ctest --test-dir build -L e2e --output-on-failure -j4
