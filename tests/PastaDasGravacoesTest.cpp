/*
 * Checks the folder of kept replays from the file name up to the disk: how a name is made and read
 * back, which names survive a new match, which replay belongs to a row of the board, and what
 * guardar leaves in the folder. The choosing tests work on plain lists of names and touch no file.
 * The last test covers the digest of the world's state.
 */
#include "PastaDasGravacoes.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Ambiente.h"
#include "ControleArquivos.h"
#include "Gravacao.h"
#include "LeituraDaGravacao.h"
#include "ResumoDoMundo.h"

namespace {

// A small finished match where only the start and the points vary. Two calls with the same
// arguments build equal matches, which lets a test compare a replay read from disk with a new one.
Gravacao terminada(std::int64_t inicio, int pontos)
{
    Gravacao g;
    g.versaoDoJogo = "1.0.0";
    g.inicio = inicio;
    g.desfecho = Desfecho::Terminada;
    g.pontuacao = pontos;
    g.segundos = 60;
    Tick t;
    t.tipo = TipoDeTick::Pista;
    t.resumo = 42;
    g.ticks = {Tick{}, t};
    return g;
}

// It keeps a score of 35 although its file name must carry none, so a name with points would show
// that the ending was ignored.
Gravacao perdida(std::int64_t inicio)
{
    Gravacao g = terminada(inicio, 35);
    g.desfecho = Desfecho::Perdida;
    return g;
}

}  // namespace

TEST(PastaDasGravacoesTest, PastaFicaAoLadoDosRecordes)
{
    EXPECT_EQ(PastaDasGravacoes::pasta(""), "replays");
    // With an empty base the folder is a relative path, with no slash in front.
    EXPECT_EQ(PastaDasGravacoes::pasta("/home/ana/.local/share/brelumo"), "/home/ana/.local/share/brelumo/replays");
}

TEST(PastaDasGravacoesTest, NomeDizOComecoEOsPontosDeUmaPartidaTerminada)
{
    EXPECT_EQ(PastaDasGravacoes::nomeDe(terminada(1767550000, 4080)), "1767550000-4080.replay");
    // The first dash separates and the second is the minus sign.
    EXPECT_EQ(PastaDasGravacoes::nomeDe(terminada(1767550000, -35)), "1767550000--35.replay");
    EXPECT_EQ(PastaDasGravacoes::nomeDe(perdida(1767550001)), "1767550001.replay");
    struct Caso {
        const char* nome;
        bool valido;
        std::int64_t inicio;
        bool temPontos;
        int pontos;
    };
    // The start must be there and be all digits, and a dash must be followed by a whole number.
    // Six digits of points are refused, and so is anything after ".replay", which keeps
    // half-written ".novo" files out of the list.
    const Caso casos[] = {
        {"1767550000-4080.replay", true, 1767550000, true, 4080},
        {"1767550000--35.replay", true, 1767550000, true, -35},
        {"1767550001.replay", true, 1767550001, false, 0},
        {"1767550000-4080.replay.novo", false, 0, false, 0},
        {".1767550000-4080.replay.123-0-ab.novo", false, 0, false, 0},
        {"abc.replay", false, 0, false, 0},
        {"-4080.replay", false, 0, false, 0},
        {"1767550000-.replay", false, 0, false, 0},
        {"1767550000-40x.replay", false, 0, false, 0},
        {"1767550000-123456.replay", false, 0, false, 0},
        {".replay", false, 0, false, 0},
    };
    for (const Caso& caso : casos) {
        std::int64_t inicio = 0;
        bool temPontos = false;
        int pontos = 0;
        ASSERT_EQ(PastaDasGravacoes::lerNome(caso.nome, inicio, temPontos, pontos), caso.valido) << caso.nome;
        // What a refused name leaves in the outputs is not checked.
        if (caso.valido) {
            EXPECT_EQ(inicio, caso.inicio) << caso.nome;
            EXPECT_EQ(temPontos, caso.temPontos) << caso.nome;
            EXPECT_EQ(pontos, caso.pontos) << caso.nome;
        }
    }
}

TEST(PastaDasGravacoesTest, FicamAUltimaEAsDoQuadroAsDeMesmaPontuacaoDaMaisNova)
{
    const std::vector<std::string> nomes = {"100-900.replay", "200-500.replay", "300-900.replay",
                                            "400-900.replay", "500.replay",     "600-20.replay"};
    // 900 is on the board twice: its two newest stay; 500 once; 20 is not on it.
    auto ficam = PastaDasGravacoes::escolherGuardadas(nomes, "600-20.replay", {900, 900, 500});
    // Sorted first, because the order of the answer is not what is tested.
    std::sort(ficam.begin(), ficam.end());
    EXPECT_EQ(ficam, (std::vector<std::string>{"200-500.replay", "300-900.replay", "400-900.replay", "600-20.replay"}));
    // The last match keeps its replay even when it is also a row of the board.
    ficam = PastaDasGravacoes::escolherGuardadas(nomes, "400-900.replay", {900});
    // The last match takes the only 900 on the board, so 300-900 goes, and 600-20 goes too now
    // that it is not the last.
    EXPECT_EQ(ficam, (std::vector<std::string>{"400-900.replay"}));
}

TEST(PastaDasGravacoesTest, CadaLinhaDoQuadroTemASuaGravacao)
{
    const std::vector<std::string> nomes = {"100-900.replay", "300-900.replay", "200-500.replay"};
    // Rows with equal points take replays from the newest start to the oldest. Three rows of 900
    // share two replays, so row 2 gets none. Row 4 has no replay of 40, and rows 5 and -1 lie
    // outside the board; these also give an empty name.
    const std::vector<int> quadro = {900, 900, 900, 500, 40};
    EXPECT_EQ(PastaDasGravacoes::daLinha(nomes, quadro, 0), "300-900.replay");
    EXPECT_EQ(PastaDasGravacoes::daLinha(nomes, quadro, 1), "100-900.replay");
    EXPECT_EQ(PastaDasGravacoes::daLinha(nomes, quadro, 2), "");
    EXPECT_EQ(PastaDasGravacoes::daLinha(nomes, quadro, 3), "200-500.replay");
    EXPECT_EQ(PastaDasGravacoes::daLinha(nomes, quadro, 4), "");
    EXPECT_EQ(PastaDasGravacoes::daLinha(nomes, quadro, 5), "");
    EXPECT_EQ(PastaDasGravacoes::daLinha(nomes, quadro, -1), "");
}

TEST(PastaDasGravacoesTest, GuardarEscreveUmArquivoNovoSoDoJogadorEApagaAsVelhas)
{
    DiretorioTemporario diretorio(false);
    // The test does not create this folder or its parent, so the first guardar has to.
    const std::string pasta = PastaDasGravacoes::pasta(diretorio.caminho() + "/dados");
    std::string linha;
    // The board is still empty here; this replay stays because it is the last match. Later calls
    // keep it through the 900 on their boards.
    ASSERT_TRUE(PastaDasGravacoes::guardar(pasta, terminada(100, 900), {}, linha)) << linha;
    ASSERT_TRUE(PastaDasGravacoes::guardar(pasta, perdida(200), {900}, linha)) << linha;
    ASSERT_TRUE(PastaDasGravacoes::guardar(pasta, terminada(300, 40), {900}, linha)) << linha;
    // The lost match was the last one only until this one.
    EXPECT_EQ(PastaDasGravacoes::nomes(pasta), (std::vector<std::string>{"100-900.replay", "300-40.replay"}));
    // Each score in the folder is now on the board, so nothing is deleted.
    ASSERT_TRUE(PastaDasGravacoes::guardar(pasta, terminada(400, 60), {900, 60, 40}, linha)) << linha;
    EXPECT_EQ(PastaDasGravacoes::nomes(pasta),
              (std::vector<std::string>{"100-900.replay", "300-40.replay", "400-60.replay"}));

    struct stat estado {};
    ASSERT_EQ(stat((pasta + "/400-60.replay").c_str(), &estado), 0);
    // The mask drops the file type and leaves the permission bits: read and write for the owner
    // alone, and below the same plus entry for the folder.
    EXPECT_EQ(estado.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(pasta.c_str(), &estado), 0);
    EXPECT_EQ(estado.st_mode & 0777, 0700u);
    Gravacao lida;
    ASSERT_TRUE(LeituraDaGravacao::doArquivo(pasta + "/400-60.replay", lida, linha)) << linha;
    EXPECT_EQ(lida, terminada(400, 60));
    // Nothing but the replays: no new file left behind.
    std::vector<std::string> tudo;
    // Walks the real folder, since nomes could pass over a stray file. The system gives the
    // entries in no fixed order, hence the sort.
    for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
        tudo.push_back(entrada.path().filename().string());
    }
    std::sort(tudo.begin(), tudo.end());
    EXPECT_EQ(tudo, (std::vector<std::string>{"100-900.replay", "300-40.replay", "400-60.replay"}));
}

TEST(PastaDasGravacoesTest, PastaQueNaoPodeSerFeitaDizPorQueNumaLinha)
{
    DiretorioTemporario diretorio(false);
    // A plain file cannot hold a subfolder, so creating dados/replays has to fail.
    diretorio.escrever("dados", "a file where the folder would be");
    std::string linha;
    EXPECT_FALSE(PastaDasGravacoes::guardar(PastaDasGravacoes::pasta("dados"), terminada(100, 900), {}, linha));
    // Only the start of the message is fixed; the reason after the colon is left open, as long as
    // it stays on one line.
    EXPECT_EQ(linha.rfind("brelumo: cannot keep the replay dados/replays/100-900.replay: ", 0), 0u) << linha;
    EXPECT_EQ(linha.find('\n'), std::string::npos);
}

TEST(PastaDasGravacoesTest, PontosNoQuadroSaoOsDosArquivosDeRecordes)
{
    DiretorioTemporario diretorio(false);
    ControleArquivos::usarPasta("");
    // With no score files the board is empty rather than an error.
    EXPECT_TRUE(PastaDasGravacoes::pontosNoQuadro().empty());
    diretorio.escrever(ControleArquivos::ARQUIVO_RECORDES, "4080\n900\n-35\n");
    // The count matches the three scores written above, and the negative one must come back with
    // its sign.
    diretorio.escrever(ControleArquivos::ARQUIVO_CONTAGEM, "3");
    EXPECT_EQ(PastaDasGravacoes::pontosNoQuadro(), (std::vector<int>{4080, 900, -35}));
}

TEST(ResumoDoMundoTest, MesmoRetratoMesmoResumoQualquerCampoMudadoOutro)
{
    const RetratoDoMundo base{20, 240, 1, 20, 340, 2, 400, 300, 3, 45, false, 45, 35, 1, false, false};
    EXPECT_EQ(ResumoDoMundo::de(base), ResumoDoMundo::de(base));
    // One change for each of the sixteen fields. boiPos and pista both start at 45 and both grow
    // by 15, and each must alter the digest by itself.
    const std::vector<void (*)(RetratoDoMundo&)> mudancas = {
        [](RetratoDoMundo& r) { r.vaqueiroX += 5; },   [](RetratoDoMundo& r) { r.vaqueiroY += 5; },
        [](RetratoDoMundo& r) { r.vaqueiroQuadro++; }, [](RetratoDoMundo& r) { r.vaqueiraX -= 5; },
        [](RetratoDoMundo& r) { r.vaqueiraY -= 5; },   [](RetratoDoMundo& r) { r.vaqueiraQuadro = 0; },
        [](RetratoDoMundo& r) { r.boiX++; },           [](RetratoDoMundo& r) { r.boiY++; },
        [](RetratoDoMundo& r) { r.boiQuadro = 8; },    [](RetratoDoMundo& r) { r.boiPos += 15; },
        [](RetratoDoMundo& r) { r.boiValeu = true; },  [](RetratoDoMundo& r) { r.pista += 15; },
        [](RetratoDoMundo& r) { r.pontuacao += 5; },   [](RetratoDoMundo& r) { r.estagio = 2; },
        [](RetratoDoMundo& r) { r.pausado = true; },   [](RetratoDoMundo& r) { r.pulou = true; },
    };
    for (std::size_t i = 0; i < mudancas.size(); i++) {
        // A fresh copy each time, so exactly one field differs from the base. The index in the
        // message is the only way to tell which change failed.
        RetratoDoMundo outro = base;
        mudancas[i](outro);
        EXPECT_NE(ResumoDoMundo::de(outro), ResumoDoMundo::de(base)) << "field " << i;
    }
    // The same on every machine and in every version: the replays kept by
    // the suite hold digests made so.
    EXPECT_EQ(ResumoDoMundo::de(base), 0xb1f007dbu);
}
