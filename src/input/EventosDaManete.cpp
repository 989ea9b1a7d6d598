#include "EventosDaManete.h"

#include <fcntl.h>
#include <linux/joystick.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace {

// The library's scale for an axis, so a reading here and one from the library agree.
constexpr int CURSO_DO_NUCLEO = 32767;
constexpr int CURSO_DA_BIBLIOTECA = 127;
constexpr std::size_t REGISTROS_POR_LEITURA = 32;

int escalaDaBiblioteca(int valor) { return valor * CURSO_DA_BIBLIOTECA / CURSO_DO_NUCLEO; }

}  // namespace

EventosDaManete::EventosDaManete(const std::string& caminho, const LeituraDaManete& inicial)
    : descritor(open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), atual(inicial)
{
}

EventosDaManete::~EventosDaManete()
{
    if (descritor >= 0) {
        close(descritor);
    }
}

void EventosDaManete::ler(const std::function<void(const LeituraDaManete&)>& aCadaRegistro)
{
    if (descritor < 0) {
        return;
    }
    std::array<unsigned char, REGISTROS_POR_LEITURA * sizeof(js_event)> bloco{};
    ssize_t lidos = 0;
    // A pad pulled out ends the reading (an error or the end of the file); the
    // next look at the devices lets it go.
    while ((lidos = read(descritor, bloco.data(), bloco.size())) > 0) {
        pendente.insert(pendente.end(), bloco.begin(), bloco.begin() + lidos);
        std::size_t usado = 0;
        for (; usado + sizeof(js_event) <= pendente.size(); usado += sizeof(js_event)) {
            if (aplicar(pendente.data() + usado)) {
                aCadaRegistro(atual);
            }
        }
        pendente.erase(pendente.begin(), pendente.begin() + static_cast<std::ptrdiff_t>(usado));
    }
}

bool EventosDaManete::aplicar(const unsigned char* registro)
{
    js_event e{};
    std::memcpy(&e, registro, sizeof e);
    const int tipo = e.type & ~JS_EVENT_INIT;
    if (tipo == JS_EVENT_BUTTON && e.number < atual.botoes.size()) {
        atual.botoes[e.number] = e.value != 0;
        return true;
    }
    if (tipo == JS_EVENT_AXIS && e.number < atual.eixos.size()) {
        atual.eixos[e.number] = escalaDaBiblioteca(e.value);
        return true;
    }
    return false;
}
