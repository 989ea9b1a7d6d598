#!/usr/bin/env bash
# Builds the replay reader's fuzz target with libFuzzer and runs it for a
# bounded time; exits non-zero when it finds a file that breaks the reader.
# Usage: scripts/fuzz_gravacoes.sh [seconds]   (default 30)
# BRELUMO_FUZZ_BUILD: where to build and keep the corpus (default build-fuzz/).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
segundos=${1:-30}
saida=${BRELUMO_FUZZ_BUILD:-$raiz/build-fuzz}
gravacoes="$raiz/src/replay"

mkdir -p "$saida/corpus_gravacoes" "$saida/achados"
alvo="$saida/gravacao_fuzz"
fontes=("$gravacoes/Gravacao.cpp" "$gravacoes/CodigosGravados.cpp" "$gravacoes/FormatoDaGravacao.cpp"
        "$gravacoes/EscritaDaGravacao.cpp" "$gravacoes/LeituraDaGravacao.cpp" "$raiz/fuzz/GravacaoFuzz.cpp")
if [ ! -x "$alvo" ] || [ -n "$(find "${fontes[@]}" "$gravacoes"/*.h -newer "$alvo" 2>/dev/null)" ]; then
    clang++ -std=c++17 -g -O1 -fno-omit-frame-pointer \
        -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror \
        -I"$gravacoes" -I"$raiz/src/input" "${fontes[@]}" $(pkg-config --cflags --libs zlib) -o "$alvo"
fi

# A replay is at most a mebibyte; the reader may hold it and its ticks, no more.
registro="$saida/ultimo_gravacoes.log"
if "$alvo" "$saida/corpus_gravacoes" "$raiz/fuzz/sementes_gravacoes" -max_total_time="$segundos" -timeout=10 \
    -rss_limit_mb=1024 -malloc_limit_mb=64 -max_len=16384 -artifact_prefix="$saida/achados/gravacao-" \
    -print_final_stats=1 >"$registro" 2>&1; then
    tail -n 4 "$registro"
else
    cat "$registro"
    exit 1
fi
