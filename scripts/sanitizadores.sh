#!/usr/bin/env bash
# Builds the game with the address, undefined-behaviour and thread sanitizers
# and runs what must be clean under each:
#   - address + undefined: every unit test (with leak checking) and a whole match;
#   - thread: a whole match, and stages switched to fullscreen and back with F11
#     tapped and held (the paint tick and the main thread both reach the X
#     server then), with no report that involves the game's own code.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
cd "$raiz"
jobs=$(nproc)
partida_inteira=(python3 -m unittest discover -s "$raiz/e2e" -p "test_partida.py" -k partida_inteira -v)
f11_na_partida=(python3 -m unittest discover -s "$raiz/e2e" -p "test_tela_cheia.py" -k estagio_segue_com_placar
    -k segurada_no_estagio -v)

echo "== address and undefined-behaviour sanitizers"
cmake -S . -B build-asan -DBRELUMO_WERROR=ON -DBRELUMO_SANITIZE=address >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan -L unit --output-on-failure -j"$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    BRELUMO_BIN="$raiz/build-asan/brelumo" BRELUMO_ASSETS="$raiz/build-asan/assets" "${partida_inteira[@]}"

echo "== thread sanitizer"
cmake -S . -B build-tsan -DBRELUMO_WERROR=ON -DBRELUMO_SANITIZE=thread -DBRELUMO_TESTS=OFF >/dev/null
cmake --build build-tsan -j"$jobs" --target brelumo
relatos="$raiz/build-tsan/relatos"
rm -rf "$relatos" && mkdir -p "$relatos"
sob_tsan() {
    TSAN_OPTIONS="log_path=$relatos/tsan halt_on_error=0" \
        BRELUMO_BIN="$raiz/build-tsan/brelumo" BRELUMO_ASSETS="$raiz/build-tsan/assets" "$@"
}
sob_tsan "${partida_inteira[@]}"
sob_tsan "${f11_na_partida[@]}"
# A report counts when one of its stacks runs through the game's own sources.
if grep -l "$raiz/src/" "$relatos"/tsan* >/dev/null 2>&1; then
    echo "ThreadSanitizer reported a race in the game's code:"
    cat "$relatos"/tsan*
    exit 1
fi
echo "ThreadSanitizer: no report involves the game's code ($(ls "$relatos" | wc -l) report files in all)"
