#!/usr/bin/env bash
# Installs what the game and its tests need on Debian 12, skipping what is there.
# Usage: scripts/instalar.sh [jogo|testes]
set -euo pipefail

pacotes=(cmake g++ make pkg-config liballegro4-dev libx11-dev libxrandr-dev libenet-dev libzstd-dev zlib1g-dev)
if [ "${1:-jogo}" = testes ]; then
    pacotes+=(libgtest-dev libbenchmark-dev libasound2-dev xvfb xdotool imagemagick x11-apps x11-utils openbox procps python3 clang libclang-rt-14-dev
              desktop-file-utils appstream mandoc man-db
              build-essential debhelper dpkg-dev lintian)
fi

faltando=()
for p in "${pacotes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || faltando+=("$p")
done
[ ${#faltando[@]} -eq 0 ] && exit 0

como_root=()
[ "$(id -u)" -eq 0 ] || como_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${como_root[@]}" apt-get update -qq
"${como_root[@]}" apt-get install -y -qq --no-install-recommends "${faltando[@]}"
