#include "ConferenciaDaGravacao.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "Ambiente.h"
#include "CodigosGravados.h"
#include "Entrada.h"
#include "EntradaVaqueira.h"
#include "EntradaVaqueiro.h"
#include "FonteDaGravacao.h"
#include "Foco.h"
#include "GravadorDaPartida.h"
#include "LeituraDaGravacao.h"
#include "OuvinteDosTicks.h"
#include "PassosDaPartida.h"
#include "PastaDasGravacoes.h"
#include "Temporizador.h"

namespace {

// The keys a player holds at a moment of the match: both ride and score, P
// twice, the focus lost at 6 s and P again, Esc into a skip and Enter past it
// into the second stage, which runs out. Each control key goes down just before a track's tick reads it.
std::vector<int> teclasEm(long ms)
{
    std::vector<int> teclas;
    teclas.push_back((ms / 700) % 2 == 0 ? KEY_D : KEY_S);
    if ((ms / 300) % 2 == 0) {
        teclas.push_back(KEY_C);
    }
    const bool controle = (ms >= 3000 && ms < 3100) || (ms >= 4400 && ms < 4500) || (ms >= 7000 && ms < 7100) ||
                          (ms >= 8000 && ms < 8100) || (ms >= 9400 && ms < 9500);
    if (!controle) {
        // An arrow held hides the control keys from the control reader.
        teclas.push_back((ms / 1100) % 3 == 0 ? KEY_UP : KEY_RIGHT);
    }
    if (ms >= 3000 && ms < 3100) {
        teclas.push_back(KEY_P);
    }
    if ((ms >= 4400 && ms < 4500) || (ms >= 7000 && ms < 7100)) {
        teclas.push_back(KEY_P);
    }
    if (ms >= 8000 && ms < 8100) {
        teclas.push_back(KEY_ESC);
    }
    if (ms >= 9400 && ms < 9500) {
        teclas.push_back(KEY_ENTER);
    }
    return teclas;
}

constexpr long DURACAO_MS = 40000;
constexpr long PERDE_O_FOCO_MS = 6020;
constexpr long PASSO_MS = 20;

class ConferenciaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        soltarTodasAsTeclas();
        Foco::pausarAoPerder(true);
    }
    void TearDown() override
    {
        OuvinteDosTicks::ouvir(nullptr);
        soltarTodasAsTeclas();
    }

    // Plays the scripted match on the game's ticks, with the keys held, and
    // returns what was recorded.
    Gravacao gravar()
    {
        const std::string pasta = PastaDasGravacoes::pasta(diretorio.caminho());
        GravadorDaPartida gravador(pasta);
        OuvinteDosTicks::ouvir(&gravador);
        PassosDaPartida::comecar();
        gravador.partidaComecou(1767550000);
        for (long ms = 0; ms < DURACAO_MS && PassosDaPartida::desfecho() == Desfecho::Interrompida; ms += PASSO_MS) {
            segurar(teclasEm(ms));
            if (ms == PERDE_O_FOCO_MS) {
                Foco::aoMudarFoco(false);
                Foco::aoMudarFoco(true);
            }
            if (ms % PERIODO_PINTURA == 0) {
                PassosDaPartida::cavaleiros();
            }
            if (ms % PERIODO_LOGICA == 0) {
                PassosDaPartida::pista();
            }
        }
        const Desfecho desfecho = PassosDaPartida::desfecho();
        const int pontos = PassosDaPartida::pontuacaoFinal(40);
        EXPECT_EQ(desfecho, Desfecho::Perdida);
        gravador.partidaAcabou(OuvinteDosTicks::Fim::Perdida, pontos, 40);
        PassosDaPartida::encerrar();
        OuvinteDosTicks::ouvir(nullptr);
        soltarTodasAsTeclas();
        // Kept in the folder as it was recorded, the cowboy's arrows held at the track's ticks and all.
        const std::vector<std::string> nomes = PastaDasGravacoes::nomes(pasta);
        EXPECT_EQ(nomes, std::vector<std::string>{"1767550000.replay"});
        Gravacao lida;
        std::string linha;
        EXPECT_TRUE(LeituraDaGravacao::doArquivo(pasta + "/1767550000.replay", lida, linha)) << linha;
        EXPECT_EQ(lida, gravador.ultima());
        return gravador.ultima();
    }

    DiretorioTemporario diretorio;
};

std::size_t primeiroDaPista(const Gravacao& g, std::size_t desde)
{
    while (g.ticks[desde].tipo != TipoDeTick::Pista) {
        desde++;
    }
    return desde;
}

}  // namespace

TEST_F(ConferenciaTest, PartidaGravadaTocadaDeNovoDaOMesmoMundoACadaTick)
{
    const Gravacao g = gravar();
    ASSERT_GT(g.ticks.size(), 600u);
    EXPECT_EQ(g.desfecho, Desfecho::Perdida);
    // Something happened: she scored, and the pause and skip were read.
    EXPECT_GT(g.pontuacao, 0);
    bool pausou = false;
    bool pulou = false;
    for (const Tick& t : g.ticks) {
        pausou = pausou || (t.tipo == TipoDeTick::Pista && CodigosGravados::codigoDeControle(t.controle) == PAUSE);
        pulou = pulou || (t.tipo == TipoDeTick::Pista && CodigosGravados::codigoDeControle(t.controle) == MUDAR_ESTAGIO);
    }
    EXPECT_TRUE(pausou);
    EXPECT_TRUE(pulou);
    EXPECT_EQ(std::count_if(g.ticks.begin(), g.ticks.end(), [](const Tick& t) { return t.pausaForcada; }), 1);

    // The keys now held mean nothing to the replay: it rides on the recording.
    segurar({KEY_LEFT, KEY_A, KEY_P});
    const auto resultado = ConferenciaDaGravacao::conferir(g);
    EXPECT_TRUE(resultado.confere) << ConferenciaDaGravacao::linha(g, resultado);
    EXPECT_EQ(resultado.pontuacao, g.pontuacao);
    EXPECT_EQ(resultado.desfecho, Desfecho::Perdida);
    EXPECT_EQ(ConferenciaDaGravacao::linha(g, resultado), std::to_string(g.pontuacao) + " matches");
}

TEST_F(ConferenciaTest, DiferencaEAchadaNoSeuTick)
{
    const Gravacao certa = gravar();
    // A digest that lies, a rider that held something else, a control that was
    // not pressed: each is found at its own tick, or at the first digest after it.
    {
        Gravacao g = certa;
        const std::size_t k = primeiroDaPista(g, 300);
        g.ticks[k].resumo ^= 1;
        const auto r = ConferenciaDaGravacao::conferir(g);
        EXPECT_FALSE(r.confere);
        EXPECT_EQ(r.tick, k);
    }
    {
        Gravacao g = certa;
        std::size_t k = 200;
        while (g.ticks[k].tipo != TipoDeTick::Cavaleiros || g.ticks[k].vaqueira == 0) {
            k++;
        }
        // She holds left instead: the replay reads it, and the world differs at the next digest.
        g.ticks[k].vaqueira = 3;
        const auto r = ConferenciaDaGravacao::conferir(g);
        EXPECT_FALSE(r.confere);
        EXPECT_EQ(r.tick, primeiroDaPista(g, k));
    }
    {
        Gravacao g = certa;
        const std::size_t k = primeiroDaPista(g, 100);
        g.ticks[k].controle = 2;  // a pause nobody pressed
        const auto r = ConferenciaDaGravacao::conferir(g);
        EXPECT_FALSE(r.confere);
        EXPECT_EQ(r.tick, k);
    }
    {
        // A score that lies is found at the end.
        Gravacao g = certa;
        g.pontuacao += 5;
        const auto r = ConferenciaDaGravacao::conferir(g);
        EXPECT_FALSE(r.confere);
        EXPECT_EQ(r.tick, g.ticks.size());
        EXPECT_EQ(ConferenciaDaGravacao::linha(g, r),
                  "this replay no longer matches the game (recorded by Brelumo 1.0), from tick " +
                      std::to_string(g.ticks.size()));
    }
    {
        // Ticks cut before the match ended: it ends otherwise.
        Gravacao g = certa;
        g.ticks.resize(g.ticks.size() / 2);
        EXPECT_FALSE(ConferenciaDaGravacao::conferir(g).confere);
    }
}

// What the replay holds for each recorded command is read back by the rider's
// own reader as that same command.
TEST_F(ConferenciaTest, FonteDaGravacaoDaACadaCavaleiroOComandoGravado)
{
    FonteDaGravacao fonte;
    fonte.assumir();
    segurar({KEY_LEFT, KEY_A, KEY_7_PAD, KEY_C});
    for (std::uint8_t i = 0; i < CodigosGravados::CODIGOS_DO_VAQUEIRO; i++) {
        fonte.segurar(i, static_cast<std::uint8_t>(CodigosGravados::CODIGOS_DA_VAQUEIRA - 1 - i));
        EXPECT_EQ(EntradaVaqueiro().tecla_apertada(), CodigosGravados::codigoDoVaqueiro(i)) << int(i);
        EXPECT_EQ(EntradaVaqueira().tecla_apertada(),
                  CodigosGravados::codigoDaVaqueira(static_cast<std::uint8_t>(CodigosGravados::CODIGOS_DA_VAQUEIRA - 1 - i)))
            << int(i);
    }
    fonte.devolver();
}
