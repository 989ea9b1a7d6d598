#include "PinturaSuave.h"

#include <allegro.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>

#include "Arrancada.h"
#include "Cena.h"
#include "Compasso.h"
#include "Estado.h"
#include "Janela.h"
#include "Pintor.h"
#include "Recurso.h"
#include "Saida.h"
#include "Ticks.h"
#include "Video.h"

namespace {

std::atomic<bool> estaLigada{false};
std::atomic<Saida*> mundo{nullptr};
std::unique_ptr<Compasso> compasso;
long periodoDoTimer = 0;
// Read and written only by the callback, one call at a time.
BITMAP* quadro = nullptr;
unsigned long meuUltimoQuadro = 0;
std::atomic<unsigned long> quadrosPintados{0};
// The instant the window's last picture stood for: a picture drawn out of
// the schedule (a rider set going) never puts anything back behind it.
long long ultimoInstanteUs = 0;
Arrancada arrancada;

long long agoraUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Stages tick every 60 ms; one that has not ticked for this long has stopped
// (a result screen, a lost stage, the demo's end).
constexpr long long PARADA_MS = 2 * PERIODO_PINTURA;

// The 60 ms things are placed half a refresh ahead, so the first picture
// after a tick already shows its step under way (as the tick's own picture
// used to show it at once), and yet no picture has to wait at a tick's end
// for the next one: they glide a pixel or two a picture, evenly.
double fracaoDoPasso(double instanteMs, double tickMs, double periodoMs)
{
    return (instanteMs - tickMs + periodoMs / 2) / PERIODO_PINTURA;
}

bool janelaMostraOEstagio(const Cena::Vista& vista)
{
    const unsigned long agora = Janela::quadrosMostrados();
    return agora == meuUltimoQuadro || agora == vista.quadrosNaPublicacao;
}

}  // namespace

void PinturaSuave::ligar(double hz)
{
    compasso = std::make_unique<Compasso>(hz > 0 ? hz : Compasso::HZ_PADRAO);
    periodoDoTimer = static_cast<long>(compasso->periodoUs() * TIMERS_PER_SECOND / 1000000);
    if (quadro == nullptr) {
        quadro = Recurso::criarQuadro(Janela::LARGURA, Janela::ALTURA);
    }
    estaLigada = true;
}

void PinturaSuave::desligar()
{
    parar();
    estaLigada = false;
}

bool PinturaSuave::ligada() { return estaLigada && Video::suave(); }

void PinturaSuave::acordar(Saida* novo)
{
    mundo = novo;
    // Already installed, it keeps its phase.
    install_int_ex(pintar, periodoDoTimer);
    // A rider this tick set going shows now, as the tick's own picture
    // showed it, rather than up to a refresh later: that wait is what a player
    // feels between the key and the horse. The schedule goes on as it was.
    const Cena::Vista vista = Cena::ver();
    if (vista.temAnterior && arrancada.houve(vista.anterior, vista.ultimo)) {
        mostrarNoInstante(*novo, vista, Cena::agora(), agoraUs());
    }
}

void PinturaSuave::parar()
{
    remove_int(pintar);
    mundo = nullptr;
    arrancada.esquecer();
}

void PinturaSuave::pintar()
{
    Saida* saida = mundo;
    const Cena::Vista vista = Cena::ver();
    const long long agoraMs = Cena::agora();
    if (saida == nullptr || !vista.temUltimo || agoraMs - vista.ultimo.ms > PARADA_MS) {
        // Nothing ticks any more: no wake-ups until a tick asks again.
        remove_int(pintar);
        compasso->recomecar();
        return;
    }
    long long instanteUs = 0;
    if (compasso->proximo(agoraUs(), instanteUs)) {
        // The schedule's instant, not the wake-up's, places the picture.
        mostrarNoInstante(*saida, vista, agoraMs, instanteUs);
    }
}

void PinturaSuave::mostrarNoInstante(Saida& saida, const Cena::Vista& vista, long long agoraMs, long long instanteUs)
{
    instanteUs = std::max(instanteUs, ultimoInstanteUs);
    const long long instanteMs = agoraMs - (agoraUs() - instanteUs) / 1000;
    if (saida.estado->getPausado() || !janelaMostraOEstagio(vista) || vista.estagioDaPista != vista.ultimo.estagio) {
        return;
    }
    const double periodoMs = static_cast<double>(compasso->periodoUs()) / 1000;
    Instantaneo i = vista.ultimo;
    if (vista.temAnterior) {
        i = Pintor::entre(vista.anterior, vista.ultimo,
                          fracaoDoPasso(static_cast<double>(instanteMs), static_cast<double>(vista.ultimo.ms),
                                        periodoMs));
    }
    if (vista.temPista) {
        i.x = Pintor::pistaEntre(vista.pistaAnterior, vista.pista,
                                 static_cast<double>(instanteMs - vista.msDaPista) / PERIODO_LOGICA);
    }
    Pintor::compor(saida, i, quadro);
    Janela::mostrar(quadro);
    meuUltimoQuadro = Janela::quadrosMostrados();
    ultimoInstanteUs = instanteUs;
    quadrosPintados++;
}

bool PinturaSuave::copiarOQueAJanelaMostra(BITMAP* alvo)
{
    if (quadro == nullptr || meuUltimoQuadro != Janela::quadrosMostrados()) {
        return false;
    }
    blit(quadro, alvo, 0, 0, 0, 0, quadro->w, quadro->h);
    return true;
}

unsigned long PinturaSuave::pintadas() { return quadrosPintados; }

unsigned long PinturaSuave::puladas() { return compasso ? compasso->pulados() : 0; }
