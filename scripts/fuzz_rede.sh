#!/usr/bin/env bash
# Builds the network messages' two fuzz targets (what the host reads, what the
# remote player reads) with libFuzzer and runs each for a bounded time; exits
# non-zero when either finds a packet that breaks its decoder.
# Usage: scripts/fuzz_rede.sh [seconds per target]   (default 30)
# BRELUMO_FUZZ_BUILD: where to build and keep the corpora (default build-fuzz/).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
segundos=${1:-30}
saida=${BRELUMO_FUZZ_BUILD:-$raiz/build-fuzz}
rede="$raiz/src/network"

for lado in MensagemDoConvidado MensagemDoAnfitriao; do
    alvo="$saida/${lado}_fuzz"
    mkdir -p "$saida/corpus_$lado" "$saida/achados"
    fontes=("$rede/Mensagem.cpp" "$rede/Leitor.cpp" "$rede/Paleta.cpp" "$raiz/fuzz/${lado}Fuzz.cpp")
    if [ ! -x "$alvo" ] || [ -n "$(find "${fontes[@]}" "$rede/Mensagem.h" "$rede/Leitor.h" "$rede/Paleta.h" -newer "$alvo" 2>/dev/null)" ]; then
        clang++ -std=c++17 -g -O1 -fno-omit-frame-pointer \
            -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
            -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror \
            -I"$rede" -I"$raiz/src/sound" -I"$raiz/src/input" "${fontes[@]}" \
            $(pkg-config --cflags --libs libzstd zlib) -o "$alvo"
    fi
    registro="$saida/ultimo_$lado.log"
    if "$alvo" "$saida/corpus_$lado" "$raiz/fuzz/sementes_rede" -max_total_time="$segundos" -timeout=10 \
        -rss_limit_mb=1024 -max_len=65536 -artifact_prefix="$saida/achados/${lado}-" -print_final_stats=1 \
        >"$registro" 2>&1; then
        echo "== $lado"
        tail -n 4 "$registro"
    else
        cat "$registro"
        exit 1
    fi
done
