/*
 * Translates key names both ways by searching one table from the top, and joins an action's keys
 * into a phrase for the screens. Matches are exact, capitals included, and a name not found comes
 * back unchanged, so names that read alike in both forms need no row.
 */
#include "NomesDasTeclas.h"

#include "Teclas.h"

namespace {

struct Nome {
    const char* biblioteca;
    const char* jogador;
};

// Letters, digits and F1 to F12 read the same either way and are not listed.
const Nome NOMES[] = {
    {"0_PAD", "Keypad 0"},
    {"1_PAD", "Keypad 1"},
    {"2_PAD", "Keypad 2"},
    {"3_PAD", "Keypad 3"},
    {"4_PAD", "Keypad 4"},
    {"5_PAD", "Keypad 5"},
    {"6_PAD", "Keypad 6"},
    {"7_PAD", "Keypad 7"},
    {"8_PAD", "Keypad 8"},
    {"9_PAD", "Keypad 9"},
    {"SLASH_PAD", "Keypad /"},
    {"ASTERISK", "Keypad *"},
    {"MINUS_PAD", "Keypad -"},
    {"PLUS_PAD", "Keypad +"},
    {"DEL_PAD", "Keypad ."},
    {"ENTER_PAD", "Keypad Enter"},
    {"EQUALS_PAD", "Keypad ="},
    {"ESC", "Esc"},
    {"TILDE", "`"},
    {"MINUS", "-"},
    {"EQUALS", "="},
    {"BACKSPACE", "Backspace"},
    {"TAB", "Tab"},
    {"OPENBRACE", "["},
    {"CLOSEBRACE", "]"},
    {"ENTER", "Enter"},
    {"COLON", ";"},
    {"QUOTE", "'"},
    {"BACKSLASH", "\\"},
    {"BACKSLASH2", "< >"},
    {"COMMA", ","},
    {"STOP", "."},
    {"SLASH", "/"},
    {"SPACE", "Space"},
    {"INSERT", "Insert"},
    {"DEL", "Delete"},
    {"HOME", "Home"},
    {"END", "End"},
    {"PGUP", "Page Up"},
    {"PGDN", "Page Down"},
    {"LEFT", "Left"},
    {"RIGHT", "Right"},
    {"UP", "Up"},
    {"DOWN", "Down"},
    {"PRTSCR", "Print Screen"},
    {"PAUSE", "Pause"},
    {"LSHIFT", "Left Shift"},
    {"RSHIFT", "Right Shift"},
    {"LCONTROL", "Left Ctrl"},
    {"RCONTROL", "Right Ctrl"},
    {"ALT", "Left Alt"},
    {"ALTGR", "AltGr"},
    {"LWIN", "Left Super"},
    {"RWIN", "Right Super"},
    {"MENU", "Menu"},
    {"SCRLOCK", "Scroll Lock"},
    {"NUMLOCK", "Num Lock"},
    {"CAPSLOCK", "Caps Lock"},
};

}  // namespace

std::string NomesDasTeclas::paraOJogador(const std::string& nomeDaBiblioteca)
{
    for (const Nome& n : NOMES) {
        if (nomeDaBiblioteca == n.biblioteca) {
            return n.jogador;
        }
    }
    return nomeDaBiblioteca;
}

// The way back works because no two rows share a player's name: "/" leads to "SLASH" and "Keypad
// /" to "SLASH_PAD". A new row must keep that, or the first match would hide the second.
std::string NomesDasTeclas::daBiblioteca(const std::string& nomeDoJogador)
{
    for (const Nome& n : NOMES) {
        if (nomeDoJogador == n.jogador) {
            return n.biblioteca;
        }
    }
    return nomeDoJogador;
}

// No keys give an empty string.
std::string NomesDasTeclas::lista(const std::vector<int>& teclas)
{
    std::string texto;
    for (int tecla : teclas) {
        const char* nome = Teclas::nomeDaTecla(tecla);
        // A std::string cannot be built from null, so a key without a name becomes "?", which the
        // table passes through unchanged. The joining word goes in only once there is text before
        // it.
        texto += (texto.empty() ? "" : " or ") + paraOJogador(nome != nullptr ? nome : "?");
    }
    return texto;
}
