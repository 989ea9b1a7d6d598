#!/usr/bin/env bash
# Builds the Debian package in a scratch copy of the repository, holds it to
# lintian, installs it with apt-get, sees the installed game's menu under Xvfb,
# checks where its files went, purges it and checks that none is left.
# Installs and purges the package brelumo on this machine: it refuses to start
# when brelumo is installed already, so a player's own copy is never removed.
# Usage: scripts/validar_pacote.sh
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
cd "$raiz"

ID=io.github.brelumo.Brelumo
TAMANHOS_DE_ICONE=(48 64 128 256)

falha() {
    echo "validar_pacote: $*" >&2
    exit 1
}

for programa in dpkg-buildpackage:dpkg-dev dh:debhelper lintian:lintian Xvfb:xvfb xdotool:xdotool; do
    command -v "${programa%%:*}" >/dev/null ||
        falha "${programa%%:*} is missing (package ${programa#*:}; bash scripts/instalar.sh testes)"
done
if dpkg-query -W -f='${Status}' brelumo 2>/dev/null | grep -qv 'not-installed'; then
    falha "the package brelumo is on this machine already; this script installs and purges it: remove it first"
fi
como_root=()
[ "$(id -u)" -eq 0 ] || como_root=(sudo)

# The scratch copy holds what git tracks and what it would track (new files
# not yet added), never build/ or play/. apt reads the package as its own
# user, so the folder is readable by all.
rascunho=$(mktemp -d)
# Screenshots outlive a failure, for a look at what the game showed.
capturas=$(mktemp -d)
chmod 755 "$rascunho"
registro=$rascunho/registro.txt
instalado=0
encerrar() {
    if [ "$instalado" = 1 ]; then
        "${como_root[@]}" apt-get purge -y -qq brelumo >/dev/null 2>&1 || true
    fi
    rm -rf "$rascunho"
}
trap encerrar EXIT
passo() {  # the step's chatter is shown only when it fails
    if ! "$@" >"$registro" 2>&1; then
        tail -n 60 "$registro" >&2
        falha "failed: $*"
    fi
}

fonte=$rascunho/brelumo
mkdir "$fonte"
git ls-files -z --cached --others --exclude-standard |
    tar -c --null --ignore-failed-read -T - -f - 2>/dev/null | tar -x -C "$fonte" -f -
[ -f "$fonte/debian/control" ] || falha "the scratch copy of the repository has no debian/control"

versao=$(cd "$fonte" && dpkg-parsechangelog -S Version)
arquitetura=$(dpkg --print-architecture)
pacote=$rascunho/brelumo_${versao}_${arquitetura}.deb
mudancas=$rascunho/brelumo_${versao}_${arquitetura}.changes

echo "== Debian package: build (unit tests included)"
# The whole build, whatever DEB_BUILD_OPTIONS the caller has.
(cd "$fonte" && passo env -u DEB_BUILD_OPTIONS dpkg-buildpackage -us -uc -b -j"$(nproc)")
[ -s "$pacote" ] || falha "dpkg-buildpackage made no $(basename "$pacote")"
grep -qE 'tests? passed' "$registro" || falha "the package build ran no unit test"

echo "== lintian"
if ! lintian --fail-on error,warning --display-info "$pacote" "$mudancas" >"$registro" 2>&1; then
    cat "$registro" >&2
    falha "lintian found errors or warnings"
fi
# What is left is informational: shown, since each must have its reason.
grep -E '^[IP]: ' "$registro" | sort -u || true

echo "== apt-get install"
passo "${como_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$pacote"
instalado=1

# What the desktop reads, as the install check expects it for share/games, and
# the game's own data under /usr/share/games. debhelper compresses the manual
# and the long README.
esperados=(/usr/games/brelumo
           /usr/share/applications/$ID.desktop
           /usr/share/metainfo/$ID.metainfo.xml
           /usr/share/man/man6/brelumo.6.gz
           /usr/share/doc/brelumo/README.md.gz
           /usr/share/doc/brelumo/copyright)
for lado in "${TAMANHOS_DE_ICONE[@]}"; do
    esperados+=("/usr/share/icons/hicolor/${lado}x${lado}/apps/$ID.png")
done
for figura in "$fonte"/obj-*/assets/*.bmp "$fonte"/obj-*/assets/*.wav; do
    esperados+=("/usr/share/games/brelumo/$(basename "$figura")")
done
dpkg -L brelumo >"$rascunho/arquivos.txt"
for arquivo in "${esperados[@]}"; do
    grep -qxF "$arquivo" "$rascunho/arquivos.txt" || falha "dpkg -L brelumo does not list $arquivo"
    [ -s "$arquivo" ] || falha "$arquivo is not installed"
done
# Nothing where the default layout or a games layout gone wrong would put it.
if grep -E '^/usr/(bin|share/brelumo|share/games/(applications|metainfo|icons|man|doc))(/|$)' "$rascunho/arquivos.txt"; then
    falha "files above are outside the games layout"
fi

echo "== the installed game shows its menu"
# The expected menu is drawn from the pictures the package build drew; the game
# starts in an empty folder with a scratch HOME and nothing to tell it where its
# own are.
figuras=$(echo "$fonte"/obj-*/assets)
BRELUMO_BIN=/usr/games/brelumo BRELUMO_ASSETS=$figuras \
    BRELUMO_E2E_SHOTS=$capturas PYTHONPATH="$raiz/e2e" python3 - <<'PY'
from harness import Jogo

with Jogo(None, com_figuras=False) as jogo:
    jogo.esperar_menu(1, prazo=60)
    assert jogo.arquivos() == [], "the game wrote into the folder it started from: %s" % jogo.arquivos()
    jogo.fechar_janela()
    assert jogo.esperar_fim() == 0, "closing the window did not end the game with status 0"
    assert jogo.erros() == "", "the game complained: %s" % jogo.erros()
PY

echo "== apt-get purge"
passo "${como_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q brelumo
instalado=0
dpkg-query -W -f='${Status}' brelumo 2>/dev/null | grep -qv 'not-installed' &&
    falha "dpkg still knows brelumo after the purge: $(dpkg-query -W -f='${Status}' brelumo)"
while IFS= read -r arquivo; do
    # Folders such as /usr/share/applications belong to others as well.
    if [ -e "$arquivo" ] && [ ! -d "$arquivo" ]; then
        falha "$arquivo is left after the purge"
    fi
done <"$rascunho/arquivos.txt"
for pasta in /usr/share/games/brelumo /usr/share/doc/brelumo; do
    [ ! -e "$pasta" ] || falha "$pasta is left after the purge"
done
rm -rf "$capturas"
echo "Debian package: built, lintian clean, installed, started, purged without a trace"
