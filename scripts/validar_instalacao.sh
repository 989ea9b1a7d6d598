#!/usr/bin/env bash
# Installs the game into a scratch prefix and runs Debian's validators on the
# installed menu entry, metadata and manual page. Silent apart from its
# progress lines when all is well; any complaint is printed with the file it
# is about, and the script then exits 1.
# Usage: scripts/validar_instalacao.sh [build folder]   (default: build; relative
# to the repository; configured and built when needed)
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
cd "$raiz"
construcao=${1:-build}

ID=io.github.brelumo.Brelumo
TAMANHOS_DE_ICONE=(48 64 128 256)
# The one pedantic hint we keep on purpose: the id ends in the game's name
# spelt as a name, capital first, like the desktop's own applications.
DICAS_ACEITAS='cid-contains-uppercase-letter'

queixas=0
queixa() {  # queixa <file> <complaint>
    echo "validar_instalacao: $1: $2" >&2
    queixas=$((queixas + 1))
}

# Any output line of a validator is a complaint about that file.
queixas_de() {  # queixas_de <file> <output>
    local linha
    while IFS= read -r linha; do
        if [ -n "$linha" ]; then
            queixa "$1" "$linha"
        fi
    done <<<"$2"
}

for programa in desktop-file-validate:desktop-file-utils appstreamcli:appstream mandoc:mandoc man:man-db; do
    if ! command -v "${programa%%:*}" >/dev/null; then
        echo "validar_instalacao: ${programa%%:*} is missing (package ${programa#*:}; bash scripts/instalar.sh testes)" >&2
        exit 1
    fi
done

prefixo=$(mktemp -d)
registro=$(mktemp)
trap 'rm -rf "$prefixo" "$registro" "${jogos:-}"' EXIT
# The build's own chatter is shown only when a step fails.
passo() {
    if ! "$@" >"$registro" 2>&1; then
        cat "$registro" >&2
        echo "validar_instalacao: failed: $*" >&2
        exit 1
    fi
}
[ -f "$construcao/CMakeCache.txt" ] || passo cmake -S . -B "$construcao"
# Only what the install rules take; the test command has built the rest.
passo cmake --build "$construcao" -j"$(nproc)" --target brelumo arte icones
passo cmake --install "$construcao" --prefix "$prefixo"

desktop=share/applications/$ID.desktop
metainfo=share/metainfo/$ID.metainfo.xml
manual=share/man/man6/brelumo.6
# What the desktop reads, wherever the game's data goes.
instalados_para_a_area_de_trabalho() {  # instalados_para_a_area_de_trabalho <prefix> <layout>
    local arquivo lado esperados=(bin/brelumo "$desktop" "$metainfo" "$manual" share/doc/brelumo/README.md)
    for lado in "${TAMANHOS_DE_ICONE[@]}"; do
        esperados+=("share/icons/hicolor/${lado}x${lado}/apps/$ID.png")
    done
    for arquivo in "${esperados[@]}"; do
        [ -s "$1/$arquivo" ] || queixa "$arquivo" "not installed ($2)"
    done
}
instalados_para_a_area_de_trabalho "$prefixo" "default layout"
[ -s "$prefixo/share/brelumo/menu.bmp" ] || queixa share/brelumo/menu.bmp "not installed"
[ -s "$prefixo/share/brelumo/musica_menu.wav" ] || queixa share/brelumo/musica_menu.wav "not installed"
[ -x "$prefixo/bin/brelumo" ] || queixa bin/brelumo "not executable"

# Each icon is a PNG of the size its folder names.
for lado in "${TAMANHOS_DE_ICONE[@]}"; do
    icone=share/icons/hicolor/${lado}x${lado}/apps/$ID.png
    [ -f "$prefixo/$icone" ] || continue
    medida=$(python3 - "$prefixo/$icone" <<'PY'
import struct, sys
dados = open(sys.argv[1], "rb").read(24)
if dados[:8] != b"\x89PNG\r\n\x1a\n" or dados[12:16] != b"IHDR":
    print("not a PNG")
else:
    print("%dx%d" % struct.unpack(">II", dados[16:24]))
PY
)
    [ "$medida" = "${lado}x${lado}" ] || queixa "$icone" "is $medida, not ${lado}x${lado}"
done

# A placeholder left in a template means a name the build did not fill in.
for arquivo in "$metainfo" "$manual"; do
    [ -f "$prefixo/$arquivo" ] || continue
    sobra=$(grep -o '@[A-Za-z_]*@' "$prefixo/$arquivo" | sort -u | tr '\n' ' ' || true)
    [ -z "$sobra" ] || queixa "$arquivo" "placeholders left unfilled: $sobra"
done

if [ -f "$prefixo/$desktop" ]; then
    queixas_de "$desktop" "$(desktop-file-validate "$prefixo/$desktop" 2>&1 || echo "desktop-file-validate failed")"
    # The entry must name the installed icon and the window's class.
    grep -qx "Icon=$ID" "$prefixo/$desktop" || queixa "$desktop" "Icon= is not $ID"
    grep -qx "StartupWMClass=Brelumo" "$prefixo/$desktop" || queixa "$desktop" "StartupWMClass= is not the window's class, Brelumo"
    grep -qx "Exec=brelumo" "$prefixo/$desktop" || queixa "$desktop" "Exec= is not the installed program, brelumo"
fi

if [ -f "$prefixo/$metainfo" ]; then
    saida=$(appstreamcli validate --no-net --pedantic --strict --no-color "$prefixo/$metainfo" 2>&1) || queixa "$metainfo" "appstreamcli validate failed"
    # Only the lines that report an issue: "E:", "W:", "I:" or "P:" and a tag.
    queixas_de "$metainfo" "$(grep -E '^[EWIP]: ' <<<"$saida" | grep -vE ": ($DICAS_ACEITAS)( |$)" || true)"
    grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$prefixo/$metainfo" ||
        queixa "$metainfo" "launchable is not the installed menu entry $ID.desktop"
fi

if [ -f "$prefixo/$manual" ]; then
    queixas_de "$manual" "$(mandoc -T lint "$prefixo/$manual" 2>&1 || true)"
    # man writes its formatter's warnings on standard error; a width keeps it
    # from asking the terminal.
    queixas_de "$manual" "$(MANWIDTH=80 man --warnings -l "$prefixo/$manual" 2>&1 >/dev/null || echo "man failed")"
fi

# The installed game finds its pictures wherever it is started from, moved or
# not. Without a display it gets as far as the display: a game that found no
# pictures says so first.
acha_as_figuras() {  # acha_as_figuras <prefix> <layout>
    local vazia erros
    vazia=$(mktemp -d)
    erros=$(cd "$vazia" && env -u DISPLAY HOME="$vazia" "$1/bin/brelumo" 2>&1 >/dev/null || true)
    rm -rf "$vazia"
    case "$erros" in
        *"no display found"*) ;;
        *) queixa "bin/brelumo" "($2) does not find its pictures: $erros" ;;
    esac
}
acha_as_figuras "$prefixo" "default layout"

# A games layout moves the game's data, and only that: what the desktop reads
# stays where desktops look, and the game still finds its pictures.
jogos=$(mktemp -d)
passo cmake -S . -B "$jogos/construcao" -DCMAKE_INSTALL_DATADIR=share/games -DBRELUMO_TESTS=OFF
passo cmake --build "$jogos/construcao" -j"$(nproc)" --target brelumo arte icones
passo cmake --install "$jogos/construcao" --prefix "$jogos/prefixo"
instalados_para_a_area_de_trabalho "$jogos/prefixo" "CMAKE_INSTALL_DATADIR=share/games"
[ -s "$jogos/prefixo/share/games/brelumo/menu.bmp" ] ||
    queixa share/games/brelumo/menu.bmp "not installed with CMAKE_INSTALL_DATADIR=share/games"
for fora in share/games/applications share/games/metainfo share/games/icons share/games/man share/brelumo; do
    [ ! -e "$jogos/prefixo/$fora" ] || queixa "$fora" "installed with CMAKE_INSTALL_DATADIR=share/games"
done
acha_as_figuras "$jogos/prefixo" "share/games"
mv "$jogos/prefixo" "$jogos/movido"
acha_as_figuras "$jogos/movido" "share/games, prefix moved"

if [ "$queixas" -gt 0 ]; then
    echo "validar_instalacao: $queixas complaint(s) about the installed files" >&2
    exit 1
fi
echo "installed files: all validators pass"
