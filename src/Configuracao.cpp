#include "Configuracao.h"

namespace {

int escalaPedida = 0;

}  // namespace

std::string Configuracao::arquivoPadrao(const char* xdgConfigHome, const char* home)
{
    if (xdgConfigHome != nullptr && *xdgConfigHome != '\0') {
        return std::string(xdgConfigHome) + "/brelumo/brelumo.ini";
    }
    return std::string(home != nullptr ? home : "") + "/.config/brelumo/brelumo.ini";
}

void Configuracao::carregar(const std::string&) {}

int Configuracao::escala() { return escalaPedida; }
