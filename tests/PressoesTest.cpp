#include "Pressoes.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ambiente.h"
#include "Entrada.h"
#include "Manete.h"

namespace {

long long agora = 0;
long long relogioDoTeste() { return agora; }

constexpr int SOLTA = 0x80;

// What happens at a moment: a key goes down or up (as the library's callback
// reports it), or the screen changes.
enum class Tipo { Abaixa, Solta, Tela };

struct Evento {
    long long ms;
    Tipo tipo;
    int tecla;
};

Evento abaixa(long long ms, int tecla) { return {ms, Tipo::Abaixa, tecla}; }
Evento solta(long long ms, int tecla) { return {ms, Tipo::Solta, tecla}; }
Evento tela(long long ms) { return {ms, Tipo::Tela, 0}; }

class PressoesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        soltarTodasAsTeclas();
        agora = 0;
        Pressoes::usarRelogio(relogioDoTeste);
    }
    void TearDown() override
    {
        Pressoes::usarRelogio(nullptr);
        soltarTodasAsTeclas();
    }

    // Plays the events in time order with a tick every `periodo` ms up to
    // `fim`; each tick asks `ler` once and the times it said yes are counted.
    template <typename Leitura>
    int contar(const std::vector<Evento>& eventos, long long periodo, long long fim, Leitura ler)
    {
        int vezes = 0;
        std::size_t proximo = 0;
        for (agora = 0; agora <= fim; agora++) {
            for (; proximo < eventos.size() && eventos[proximo].ms == agora; proximo++) {
                acontecer(eventos[proximo]);
            }
            if (agora > 0 && agora % periodo == 0 && ler()) {
                vezes++;
            }
        }
        return vezes;
    }

    static void acontecer(const Evento& e)
    {
        switch (e.tipo) {
        case Tipo::Abaixa:
            Pressoes::aoMudarTecla(e.tecla);
            break;
        case Tipo::Solta:
            Pressoes::aoMudarTecla(e.tecla | SOLTA);
            break;
        case Tipo::Tela:
            Pressoes::novaTela();
            break;
        }
    }
};

struct Caso {
    std::string nome;
    std::vector<Evento> eventos;
    int vezes;
};

}  // namespace

TEST_F(PressoesTest, CadaToqueDePContaUmaVezNoTickDaLogica)
{
    const std::vector<Caso> casos = {
        {"a tap shorter than a tick", {abaixa(50, KEY_P), solta(65, KEY_P)}, 1},
        {"a press that covers two ticks", {abaixa(150, KEY_P), solta(450, KEY_P)}, 1},
        {"a hold of two seconds", {abaixa(100, KEY_P), solta(2100, KEY_P)}, 1},
        {"the library's own repeat while held", {abaixa(100, KEY_P), abaixa(600, KEY_P), abaixa(650, KEY_P),
                                                 solta(900, KEY_P)}, 1},
        {"two taps within one tick", {abaixa(20, KEY_P), solta(40, KEY_P), abaixa(60, KEY_P), solta(90, KEY_P)}, 2},
        {"three taps over three ticks", {abaixa(100, KEY_P), solta(190, KEY_P), abaixa(500, KEY_P),
                                         solta(590, KEY_P), abaixa(1000, KEY_P), solta(1020, KEY_P)}, 3},
        {"a press made on one screen and read on the next", {abaixa(50, KEY_P), solta(80, KEY_P), tela(100)}, 0},
        {"a key held from the screen before", {abaixa(50, KEY_P), tela(100), solta(1500, KEY_P)}, 0},
        {"held from the screen before, then pressed again",
         {abaixa(50, KEY_P), tela(100), solta(500, KEY_P), abaixa(700, KEY_P), solta(790, KEY_P)}, 1},
        {"another key", {abaixa(50, KEY_M), solta(150, KEY_M)}, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        soltarTodasAsTeclas();
        EXPECT_EQ(contar(caso.eventos, 200, 3000, [] { return Pressoes::tirar(Acao::Pausar); }), caso.vezes);
    }
}

TEST_F(PressoesTest, SetaDoMenuAndaUmaVezPorToqueERepeteSegurada)
{
    // Menu ticks every 60 ms; a held arrow repeats after 400 ms, then every 150 ms.
    const std::vector<Caso> casos = {
        {"a tap of 15 ms", {abaixa(10, KEY_RIGHT), solta(25, KEY_RIGHT)}, 1},
        {"a tap of 110 ms", {abaixa(10, KEY_RIGHT), solta(120, KEY_RIGHT)}, 1},
        {"two taps between two ticks", {abaixa(1, KEY_RIGHT), solta(20, KEY_RIGHT), abaixa(30, KEY_RIGHT),
                                        solta(50, KEY_RIGHT)}, 2},
        {"held just short of the repeat", {abaixa(10, KEY_RIGHT), solta(400, KEY_RIGHT)}, 1},
        // Repeats fall due at 410, 560, 710 and 860; the ticks at 420, 600, 720 and 900 take them.
        {"held a second", {abaixa(10, KEY_RIGHT), solta(1010, KEY_RIGHT)}, 5},
        {"held from the screen before", {abaixa(10, KEY_RIGHT), tela(30), solta(1010, KEY_RIGHT)}, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        soltarTodasAsTeclas();
        EXPECT_EQ(contar(caso.eventos, 60, 2000, [] { return Pressoes::tirarSeta(Acao::VaqueiroDireita); }),
                  caso.vezes);
    }
}

TEST_F(PressoesTest, RepeticaoNuncaMaisDepressaQueOTick)
{
    // Ticks every 400 ms, a held arrow for two seconds: one move per tick at most.
    const std::vector<Evento> eventos = {abaixa(10, KEY_LEFT), solta(2010, KEY_LEFT)};
    EXPECT_EQ(contar(eventos, 400, 3000, [] { return Pressoes::tirarSeta(Acao::VaqueiroEsquerda); }), 5);
}

TEST_F(PressoesTest, BotaoDaManeteContaUmaVezPorDescida)
{
    // What the pad holds at each 10 ms poll: Start down for two polls, up, down again.
    const unsigned start = Manete::bit(Acao::Pausar) | Manete::bit(Acao::Confirmar);
    for (unsigned segura : {start, start, 0u, start, 0u}) {
        Pressoes::manete(0, segura);
    }
    int pausas = 0;
    while (Pressoes::tirar(Acao::Pausar)) {
        pausas++;
    }
    EXPECT_EQ(pausas, 2);
    // A pad pulled out lets go of what it held; its button held again is a new press.
    Pressoes::manete(1, start);
    Pressoes::manete(1, 0);
    Pressoes::manete(1, start);
    EXPECT_TRUE(Pressoes::tirar(Acao::Pausar));
    EXPECT_TRUE(Pressoes::tirar(Acao::Pausar));
    EXPECT_FALSE(Pressoes::tirar(Acao::Pausar));
}

TEST_F(PressoesTest, ApertarDeOutraThreadContaComoUmaTecla)
{
    Pressoes::apertar(Acao::PularEstagio);
    Pressoes::apertar(Acao::PularEstagio);
    EXPECT_TRUE(Pressoes::tirar(Acao::PularEstagio));
    EXPECT_TRUE(Pressoes::tirar(Acao::PularEstagio));
    EXPECT_FALSE(Pressoes::tirar(Acao::PularEstagio));
    // No key of it is held, so nothing repeats.
    Pressoes::apertar(Acao::VaqueiroDireita);
    agora = 5000;
    EXPECT_TRUE(Pressoes::tirarSeta(Acao::VaqueiroDireita));
    EXPECT_FALSE(Pressoes::tirarSeta(Acao::VaqueiroDireita));
}

// A choice that is the host player's alone drops the remote's presses and keeps its own.
TEST_F(PressoesTest, DescartarDeLongeGuardaAsPressoesDaqui)
{
    Pressoes::apertar(Acao::Confirmar);
    Pressoes::aoMudarTecla(KEY_ENTER);
    Pressoes::aoMudarTecla(KEY_ENTER | 0x80);
    Pressoes::apertar(Acao::Confirmar);
    Pressoes::descartarDeLonge(Acao::Confirmar);
    EXPECT_TRUE(Pressoes::tirar(Acao::Confirmar));
    EXPECT_FALSE(Pressoes::tirar(Acao::Confirmar));
    // This computer's press is taken first: what is left waiting is the remote's.
    Pressoes::apertar(Acao::Confirmar);
    Pressoes::aoMudarTecla(KEY_ENTER);
    Pressoes::aoMudarTecla(KEY_ENTER | 0x80);
    EXPECT_TRUE(Pressoes::tirar(Acao::Confirmar));
    Pressoes::descartarDeLonge(Acao::Confirmar);
    EXPECT_FALSE(Pressoes::tirar(Acao::Confirmar));
}

TEST_F(PressoesTest, LeitorDeControleTiraUmaPressaoPorVezNaOrdem)
{
    Entrada controle;
    const std::vector<Acao> doTick = {Acao::Confirmar, Acao::Pausar, Acao::PularEstagio};
    // Esc and P tapped within one tick: pause first (its place in the order), the skip at the next tick.
    segurar({KEY_ESC});
    segurar({KEY_P});
    segurar({});
    EXPECT_EQ(controle.comandoApertado(doTick), PAUSE);
    EXPECT_EQ(controle.comandoApertado(doTick), MUDAR_ESTAGIO);
    EXPECT_EQ(controle.comandoApertado(doTick), NENHUMA_TECLA);
    // A reader takes only the presses it acts on: Q waits for the loop that quits.
    segurar({KEY_Q});
    segurar({});
    EXPECT_EQ(controle.comandoApertado(doTick), NENHUMA_TECLA);
    EXPECT_EQ(controle.comandoApertado({Acao::Sair}), SAIR);
}

TEST_F(PressoesTest, SetaDoJogador1SeguradaEscondeAsPressoesDeControle)
{
    Entrada controle;
    // P pressed while the cowboy rides up: the arrow, as always; the press is gone.
    segurar({KEY_UP});
    segurar({KEY_UP, KEY_P});
    segurar({KEY_UP});
    EXPECT_EQ(controle.comandoApertado({Acao::Pausar}), PRA_CIMA);
    segurar({});
    EXPECT_EQ(controle.comandoApertado({Acao::Pausar}), NENHUMA_TECLA);
    // On the menu, up held hides a press of right; right alone moves.
    Pressoes::novaTela();
    segurar({KEY_UP});
    segurar({KEY_UP, KEY_RIGHT});
    segurar({KEY_UP});
    EXPECT_EQ(controle.setaApertada(), PRA_CIMA);
    EXPECT_EQ(controle.setaApertada(), NENHUMA_TECLA);
    segurar({});
    EXPECT_EQ(controle.setaApertada(), NENHUMA_TECLA);
    segurar({KEY_RIGHT});
    segurar({});
    EXPECT_EQ(controle.setaApertada(), PRA_DIREITA);
}

TEST_F(PressoesTest, MudoSoContaSemOutraTeclaDeControleSegurada)
{
    Entrada controle;
    const std::vector<Acao> mudo = {Acao::Silenciar};
    segurar({KEY_P});
    segurar({KEY_P, KEY_M});
    segurar({KEY_P});
    EXPECT_EQ(controle.comandoApertado(mudo), NENHUMA_TECLA);
    segurar({});
    EXPECT_EQ(controle.comandoApertado(mudo), NENHUMA_TECLA);
    segurar({KEY_M});
    segurar({});
    EXPECT_EQ(controle.comandoApertado(mudo), SILENCIAR);
}
