#include "Partidas.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>

#include "Ambiente.h"
#include "Boi.h"
#include "Cena.h"
#include "Computador.h"
#include "Estado.h"
#include "RelogioDaPartida.h"
#include "Saida.h"
#include "Teclas.h"
#include "Temporizador.h"
#include "Vaqueira.h"
#include "Vaqueiro.h"

namespace Partidas {

namespace {

// The main loop looks at the stage this often; the ticks fall on its steps.
constexpr long PASSO_DO_LACO_MS = 10;
constexpr long NAO_INSTALADO = -1;

// A callback is planted with this period before a call, so the call's own
// removals and installs show in the library's queue afterwards; it never
// comes due in a test.
constexpr int SENTINELA_MS = 1000000;

const TIMER_QUEUE* naFila(void (*callback)())
{
    for (int i = 0; i < MAX_TIMERS; i++) {
        if (_timer_queue[i].proc == callback) {
            return &_timer_queue[i];
        }
    }
    return nullptr;
}

// A fixed clock in place of the library's timer thread: a callback is due a
// full period after it was installed, and keeps its phase while it stays.
struct Relogio {
    long curto = PERIODO_PINTURA;
    long longo = PERIODO_LOGICA;

    static void plantar(void (*callback)(), long devido)
    {
        if (devido == NAO_INSTALADO) {
            remove_int(callback);
        } else {
            install_int(callback, SENTINELA_MS);
        }
    }
    void plantar()
    {
        plantar(rodarJogo, curto);
        plantar(gox, longo);
    }
    static long acompanhar(void (*callback)(), long devido, long agora, long periodo)
    {
        const TIMER_QUEUE* t = naFila(callback);
        if (t == nullptr) {
            return NAO_INSTALADO;
        }
        if (t->speed == MSEC_TO_TIMER(SENTINELA_MS)) {
            return devido;
        }
        // Installed again over itself it keeps its phase; afresh it starts one.
        const bool mantido = t->counter > MSEC_TO_TIMER(periodo);
        return mantido && devido != NAO_INSTALADO ? devido : agora + periodo;
    }
    // What the last call left installed, taken from the library at once so
    // only this clock drives the world.
    void olhar(long agora)
    {
        curto = acompanhar(rodarJogo, curto, agora, PERIODO_PINTURA);
        longo = acompanhar(gox, longo, agora, PERIODO_LOGICA);
        remove_int(rodarJogo);
        remove_int(gox);
    }
    static long instalar(long devido, long agora, long periodo)
    {
        return devido == NAO_INSTALADO ? agora + periodo : devido;
    }
    void instalarAmbos(long agora)
    {
        curto = instalar(curto, agora, PERIODO_PINTURA);
        longo = instalar(longo, agora, PERIODO_LOGICA);
    }
};

std::uint32_t somaDaTela()
{
    std::uint32_t soma = 2166136261u;
    for (int y = 0; y < screen->h; y++) {
        const auto* linha = reinterpret_cast<const std::uint32_t*>(screen->line[y]);
        for (int i = 0; i < screen->w; i++) {
            soma = (soma ^ linha[i]) * 16777619u;
        }
    }
    return soma;
}

std::string nomesDasTeclas(const std::vector<int>& teclas)
{
    if (teclas.empty()) {
        return "-";
    }
    std::string nomes;
    for (int tecla : teclas) {
        nomes += (nomes.empty() ? "" : ",") + std::string(Teclas::nomeDaTecla(tecla));
    }
    return nomes;
}

std::string estadoDoMundo()
{
    const Saida& s = *saida;
    const Boi& b = *s.boi;
    const Vaqueiro& vo = *s.vaqueiro;
    const Vaqueira& va = *s.vaqueira;
    Estado& e = *s.estado;
    std::ostringstream linha;
    linha << "pista " << fundoX << ' ' << s.x << " estagio " << e.getEstado() << " pausa " << e.getPausado()
          << " esc " << e.getNaoApertouEsc() << " pintar " << e.getPintar() << " voltar " << e.getVoltar()
          << " | boi " << b.posX << ' ' << b.posY << ' ' << b.desenho_atual << ' ' << b.correndo << ' '
          << b.valeu << ' ' << b.pos << ' ' << b.tipo << " | vaqueiro " << vo.posX << ' ' << vo.posY << ' '
          << vo.actualFrame << ' ' << vo.correndo << " | vaqueira " << va.posX << ' ' << va.posY << ' '
          << va.desenho_atual << ' ' << va.pontuacao << " | tela " << std::hex << somaDaTela();
    return linha.str();
}

// The world's flags after a main-loop look, as the match loop acts on them.
// True when the match is over for the table.
bool olharComoOLaco(Temporizador& laco, Relogio& relogio, long agora, bool& agiu)
{
    agiu = false;
    if (Temporizador::olharPintar()) {
        relogio.instalarAmbos(agora);
    }
    if (saida->estado->getVoltar()) {
        return true;
    }
    // Only a lost stage has the loop touch the ticks itself.
    const FimDoEstagio visto = Temporizador::olharFimDoEstagio();
    if (visto != FimDoEstagio::PERDIDO) {
        return false;
    }
    agiu = true;
    relogio.plantar();
    const bool acabou = laco.atenderFimDoEstagio(visto);
    relogio.olhar(agora);
    if (Temporizador::olharPintar()) {
        relogio.instalarAmbos(agora);
    }
    return acabou;
}

// Moves toward a point on the track, one axis at a time as the keys allow.
void irPara(std::vector<int>& teclas, int deX, int deY, int paraX, int paraY, const int setas[4])
{
    if (deY > paraY + 2) {
        teclas.push_back(setas[0]);
    } else if (deY < paraY - 2) {
        teclas.push_back(setas[1]);
    } else if (deX > paraX + 2) {
        teclas.push_back(setas[2]);
    } else if (deX < paraX - 2) {
        teclas.push_back(setas[3]);
    }
}

constexpr int SETAS_VAQUEIRO[4] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT};
// The same keys with the axes swapped: he lines up across before he closes in.
constexpr int SETAS_VAQUEIRO_DE_LADO[4] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN};
constexpr int SETAS_VAQUEIRA[4] = {KEY_W, KEY_S, KEY_A, KEY_D};

// Enter held a while once a result screen has been up for a second.
struct Confirmador {
    long desde = -1;
    bool confirmar(const Saida& s, long ms)
    {
        const bool resultado = !s.estado->getPintar() && (fundoX >= FIM_DA_PISTA || !s.estado->getNaoApertouEsc());
        if (!resultado) {
            desde = -1;
            return false;
        }
        if (desde < 0) {
            desde = ms;
        }
        return ms - desde >= 1000 && ms - desde < 1400;
    }
};

// Both riders chase the animal; the cowboy topples it near the end of the
// track, the cowgirl scores beside it.
Roteiro caca()
{
    auto confirmador = std::make_shared<Confirmador>();
    return [confirmador](const Saida& s, long ms) {
        std::vector<int> teclas;
        if (confirmador->confirmar(s, ms)) {
            teclas.push_back(KEY_ENTER);
            return teclas;
        }
        const Boi& b = *s.boi;
        const Vaqueiro& vo = *s.vaqueiro;
        const Vaqueira& va = *s.vaqueira;
        const bool perto = std::abs(b.posX - vo.posX) <= 25 && std::abs(b.posY - vo.posY) <= 25;
        if (fundoX >= 1770 && perto && b.correndo) {
            teclas.push_back(KEY_7_PAD);
        } else {
            irPara(teclas, vo.posY, vo.posX, b.posY, b.posX - 25, SETAS_VAQUEIRO_DE_LADO);
        }
        irPara(teclas, va.posX, va.posY, b.posX + 30, b.posY + 30, SETAS_VAQUEIRA);
        if ((ms / 300) % 2 == 0) {
            teclas.push_back(KEY_C);
        }
        return teclas;
    };
}

// Nobody rides: the track runs out.
Roteiro ninguem()
{
    return [](const Saida&, long ms) {
        // After the loss, Enter back to the menu.
        return ms > 27000 && ms < 27400 ? std::vector<int>{KEY_ENTER} : std::vector<int>{};
    };
}

// A ride with two pauses, one of P held across two logic ticks.
Roteiro pausas()
{
    return [](const Saida&, long ms) {
        std::vector<int> teclas;
        if (ms % 2000 < 900) {
            teclas.push_back(KEY_DOWN);
            teclas.push_back(KEY_D);
        } else {
            teclas.push_back(KEY_RIGHT);
        }
        // A held arrow is also a control command and hides P: the cowgirl rides on.
        if ((ms >= 3000 && ms < 3100) || (ms >= 5000 && ms < 5100) || (ms >= 8000 && ms < 8350) ||
            (ms >= 10000 && ms < 10100)) {
            teclas = {KEY_D, KEY_P};
        }
        return teclas;
    };
}

// Esc in the first stage, Enter into the second, Esc there too, then Enter
// into the second stage again, which runs out.
Roteiro pulos()
{
    return [](const Saida&, long ms) {
        std::vector<int> teclas{KEY_RIGHT};
        if ((ms >= 2000 && ms < 2250) || (ms >= 6000 && ms < 6250)) {
            teclas = {KEY_ESC};
        }
        if ((ms >= 3500 && ms < 3900) || (ms >= 7500 && ms < 7900)) {
            teclas = {KEY_ENTER};
        }
        return teclas;
    };
}

// The computer rides both; nobody touches a key until the result shows.
Roteiro computador()
{
    auto confirmador = std::make_shared<Confirmador>();
    return [confirmador](const Saida& s, long ms) {
        return confirmador->confirmar(s, ms) ? std::vector<int>{KEY_ENTER} : std::vector<int>{};
    };
}

}  // namespace

const std::vector<Partida>& todas()
{
    static const std::vector<Partida> partidas = {
        {"caca", false, false, 60000, caca()},
        {"perdida", false, false, 30000, ninguem()},
        {"pausas", false, false, 12000, pausas()},
        {"pulos", false, false, 12000, pulos()},
        {"computador", true, true, 30000, computador()},
    };
    return partidas;
}

// The match's own time, for what the pictures draw by the clock (the points
// rising and fading), so that a table's pictures are the same at every run.
long long msDaPartida = 0;
long long relogioDaPartida() { return msDaPartida; }

std::string jogar(const Partida& partida)
{
    Cena::usarRelogio(relogioDaPartida);
    RelogioDaPartida::usarRelogio(relogioDaPartida);
    msDaPartida = 0;
    RelogioDaPartida::comecar();
    soltarTodasAsTeclas();
    // What the test before left on the screen is no part of this match.
    clear_bitmap(screen);
    comecarSaida();
    Computador::assumir(partida.computadorVaqueiro, partida.computadorVaqueira);
    Temporizador laco;
    Relogio relogio;
    std::ostringstream tabela;
    std::vector<int> seguradas;
    std::string ultimoEstado = estadoDoMundo();
    for (long ms = 0; ms <= partida.duracaoMs; ms += PASSO_DO_LACO_MS) {
        msDaPartida = ms;
        std::vector<int> teclas = partida.roteiro(*saida, ms);
        const bool mudaramAsTeclas = teclas != seguradas;
        segurar(teclas);
        seguradas = teclas;
        const char* tipo = mudaramAsTeclas ? "K" : nullptr;
        if (relogio.curto == ms) {
            // The library reloads a callback's count before it calls it.
            relogio.curto += PERIODO_PINTURA;
            relogio.plantar();
            rodarJogo();
            relogio.olhar(ms);
            tipo = "C";
        }
        if (relogio.longo == ms) {
            if (tipo != nullptr && *tipo == 'C') {
                tabela << ms << " C " << nomesDasTeclas(seguradas) << " | " << estadoDoMundo() << '\n';
            }
            relogio.longo += PERIODO_LOGICA;
            relogio.plantar();
            gox();
            relogio.olhar(ms);
            tipo = "L";
        }
        bool agiu = false;
        const bool acabou = olharComoOLaco(laco, relogio, ms, agiu);
        if (tipo != nullptr || agiu) {
            std::string agora = estadoDoMundo();
            if (tipo == nullptr && agora != ultimoEstado) {
                tipo = "M";
            }
            if (tipo != nullptr) {
                tabela << ms << ' ' << tipo << ' ' << nomesDasTeclas(seguradas) << " | " << agora << '\n';
            }
            ultimoEstado = agora;
        }
        if (acabou || saida->estado->getVoltar()) {
            break;
        }
    }
    Computador::assumir(false, false);
    remove_int(gox);
    remove_int(rodarJogo);
    delete saida;
    saida = nullptr;
    soltarTodasAsTeclas();
    Cena::usarRelogio(nullptr);
    RelogioDaPartida::usarRelogio(nullptr);
    return tabela.str();
}

Roteiro roteiroDaTabela(const std::string& tabela)
{
    auto teclasDesde = std::make_shared<std::map<long, std::vector<int>>>();
    std::istringstream linhas(tabela);
    std::string linha;
    while (std::getline(linhas, linha)) {
        std::istringstream campos(linha);
        long ms = 0;
        std::string tipo;
        std::string nomes;
        campos >> ms >> tipo >> nomes;
        std::vector<int> teclas;
        std::istringstream lista(nomes == "-" ? "" : nomes);
        std::string nome;
        while (std::getline(lista, nome, ',')) {
            teclas.push_back(Teclas::codigoDaTecla(nome));
        }
        (*teclasDesde)[ms] = teclas;
    }
    return [teclasDesde](const Saida&, long ms) {
        auto depois = teclasDesde->upper_bound(ms);
        return depois == teclasDesde->begin() ? std::vector<int>{} : std::prev(depois)->second;
    };
}

std::string caminhoDaTabela(const char* nome) { return std::string(BRELUMO_DADOS_DIR) + "/" + nome + ".txt"; }

}  // namespace Partidas
