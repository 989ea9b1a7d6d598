#!/usr/bin/env bash
# Plays every replay the suite keeps (tests/gravacoes) with --check-replay and
# holds each to the score tests/gravacoes/pontuacoes.txt gives it: a change of
# the rules that plays one of them differently fails here.
# Usage: scripts/conferir_gravacoes.sh BRELUMO_BINARY PICTURES_FOLDER
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
binario=$(realpath "$1")
figuras=$(realpath "$2")
gravacoes="$raiz/tests/gravacoes"

# A home of its own: the check writes nothing, and must not find a player's files.
casa=$(mktemp -d)
trap 'rm -rf "$casa"' EXIT
falhas=0
while read -r nome pontos; do
    case "$nome" in ''|'#'*) continue ;; esac
    if dito=$(cd "$casa" && env -u DISPLAY -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$casa" \
            BRELUMO_DATA_DIR="$figuras" timeout 30 "$binario" --check-replay "$gravacoes/$nome" 2>&1) &&
        [ "$dito" = "$pontos matches" ]; then
        echo "$nome: $dito"
    else
        echo "$nome: expected '$pontos matches', got: $dito" >&2
        falhas=$((falhas + 1))
    fi
done <"$gravacoes/pontuacoes.txt"
[ "$falhas" -eq 0 ]
