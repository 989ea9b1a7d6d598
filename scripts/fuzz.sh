#!/usr/bin/env bash
# Builds the score files' fuzz target with libFuzzer and runs it for a bounded
# time; exits non-zero when it finds an input that breaks the score list.
# Usage: scripts/fuzz.sh [seconds]   (default 30)
# BRELUMO_FUZZ_BUILD: where to build and keep the corpus (default build-fuzz/).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
segundos=${1:-30}
saida=${BRELUMO_FUZZ_BUILD:-$raiz/build-fuzz}

mkdir -p "$saida/corpus" "$saida/achados"
alvo="$saida/recordes_fuzz"
guarda="$raiz/src/storage"
fontes=("$guarda/Order.cpp" "$guarda/ControleArquivos.cpp" "$guarda/ArquivoDaLista.cpp" "$raiz/fuzz/RecordesFuzz.cpp")
if [ ! -x "$alvo" ] || [ -n "$(find "${fontes[@]}" "$guarda/Order.h" "$guarda/ControleArquivos.h" \
        "$guarda/ArquivoDaLista.h" \
        -newer "$alvo" 2>/dev/null)" ]; then
    clang++ -std=c++17 -g -O1 -fno-omit-frame-pointer \
        -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror \
        -I"$guarda" "${fontes[@]}" -o "$alvo"
fi

# The target works in a scratch folder of its own, made inside this one and
# removed even when a finding stops it; on tmpfs when there is one, since
# every recording syncs its files to the disk.
base=$saida
[ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
rascunho=$(mktemp -d "$base/brelumo-fuzz.XXXXXX")
trap 'rm -rf "$rascunho"' EXIT

# The fuzzer's progress goes to a log; its last lines are shown, or all of
# it when it found something.
registro="$saida/ultimo.log"
if BRELUMO_FUZZ_TMP=$rascunho "$alvo" "$saida/corpus" "$raiz/fuzz/sementes" \
    -max_total_time="$segundos" -timeout=10 -rss_limit_mb=1024 -max_len=4096 \
    -artifact_prefix="$saida/achados/" -print_final_stats=1 >"$registro" 2>&1; then
    tail -n 6 "$registro"
else
    cat "$registro"
    exit 1
fi
