/*
 * Checks how the settings file is read: what each entry sets, what stays when an entry is bad, and
 * the warnings written. A test writes a file in its temporary folder, loads it while standard
 * error is captured, and compares the warnings and the values now in force. conferir does this for
 * the keys and the scale, while the port, the volumes, the video options and the riders have
 * tables of their own. The settings belong to the whole process, so each load must start from the
 * defaults and the fixture resets them after each test.
 */
#include "Configuracao.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Ambiente.h"
#include "FonteDeAcoes.h"
#include "QuemCavalga.h"
#include "Som.h"
#include "Teclas.h"
#include "Video.h"

namespace {

// A settings file, and what must be in force after reading it: the actions
// not named keep their defaults, and each bad entry gives one line on standard
// error naming the file and the entry.
struct Caso {
    const char* descricao;
    // A std::string and not a const char*, because some cases hold NUL bytes inside the text.
    std::string conteudo;
    // Key lists are compared as vectors, so the order in which the file names the keys counts.
    std::map<Acao, std::vector<int>> teclas;
    // 0 is what the game reports when no valid scale was given.
    int escala;
    std::vector<std::string> avisos;
};

// Google Test builds a new fixture for each test, so the folder is new each time, but the settings
// in force are shared by the whole run.
class ConfiguracaoTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // A file that does not exist loads as all defaults without a warning, which makes it a
        // quiet way to reset.
        Configuracao::carregar(diretorio.caminho() + "/nenhum.ini");
        Teclas::restaurarPadroes();
    }

    // Reads the file and returns what it wrote on standard error.
    std::string carregar(const std::string& caminho)
    {
        ::testing::internal::CaptureStderr();
        // Google Test allows one capture of standard error at a time, so this call has to sit
        // between the start and the fetch, with no other capture open.
        Configuracao::carregar(caminho);
        return ::testing::internal::GetCapturedStderr();
    }

    // Each line written names the file and, in order, the place of each warning expected.
    static void conferirAvisos(const std::string& erros, const std::string& caminho,
                               const std::vector<std::string>& avisos)
    {
        std::istringstream linhas(erros);
        std::vector<std::string> vistas;
        // getline gives no extra empty line for the newline at the end, so the count is the number
        // of warnings.
        for (std::string linha; std::getline(linhas, linha);) {
            vistas.push_back(linha);
        }
        // Stops before the loop would read past the shorter list. The ASSERT leaves just this
        // helper, and the calling test goes on.
        ASSERT_EQ(vistas.size(), avisos.size()) << erros;
        for (std::size_t i = 0; i < vistas.size(); i++) {
            // rfind with position 0 gives 0 only when the line begins with the prefix. The reason
            // after the last colon is not compared here.
            EXPECT_EQ(vistas[i].rfind("brelumo: " + caminho + ": " + avisos[i] + ": ", 0), 0u) << vistas[i];
        }
    }

    void conferir(const std::vector<Caso>& casos)
    {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.descricao);
            const std::string caminho = diretorio.caminho() + "/brelumo.ini";
            // Each case replaces the same file, so a setting left over from the case before would
            // show up as a failure.
            diretorio.escrever("brelumo.ini", caso.conteudo);
            const std::string erros = carregar(caminho);

            // Goes through the whole list of actions and not just those the case names, so a key
            // that landed on the wrong action is caught.
            for (Acao acao : Teclas::acoes()) {
                auto pedida = caso.teclas.find(acao);
                const std::vector<int>& esperadas = pedida != caso.teclas.end() ? pedida->second : Teclas::padrao(acao);
                EXPECT_EQ(Teclas::emVigor(acao), esperadas) << Teclas::secao(acao) << "." << Teclas::entrada(acao);
            }
            EXPECT_EQ(Configuracao::escala(), caso.escala);
            conferirAvisos(erros, caminho, caso.avisos);
        }
    }

    DiretorioTemporario diretorio{false};
};

}  // namespace

// Names are Allegro's key names without KEY_, in any case, parted by spaces or tabs. A repeated
// name keeps its first place: "P PAUSE P" gives KEY_P, KEY_PAUSE.
TEST_F(ConfiguracaoTest, NomesDeTeclasEVariasTeclasPorAcao)
{
    conferir({
        {"one key each", "[player1]\nup = I\ndown = K\n[player2]\nscore = V\n",
         {{Acao::VaqueiroCima, {KEY_I}}, {Acao::VaqueiroBaixo, {KEY_K}}, {Acao::VaqueiraPontuar, {KEY_V}}}, 0, {}},
        {"several keys, blanks and case as the player likes",
         "[PLAYER1]\nTopple =   space\tLCONTROL  7_PAD\n[control]\nconfirm = ENTER ENTER_PAD\n",
         {{Acao::VaqueiroDerrubar, {KEY_SPACE, KEY_LCONTROL, KEY_7_PAD}},
          {Acao::Confirmar, {KEY_ENTER, KEY_ENTER_PAD}}},
         0,
         {}},
        {"a key named twice counts once", "[control]\npause = P PAUSE P\n", {{Acao::Pausar, {KEY_P, KEY_PAUSE}}}, 0,
         {}},
        {"comments and blank lines", "# my keys\n\n[player2]\n# left hand\nleft = Z\n", {{Acao::VaqueiraEsquerda, {KEY_Z}}},
         0, {}},
        {"an empty file", "", {}, 0, {}},
    });
}

// One bad name drops its whole entry: "SPACE FOO" leaves topple on its default and not on SPACE
// alone, while the next entry is still taken. A "#" opens a comment only at the start of a line,
// so after a key it is read as one more name.
TEST_F(ConfiguracaoTest, NomeDesconhecidoMantemOPadraoDaquelaEntrada)
{
    conferir({
        {"one bad name among good ones", "[player1]\ntopple = SPACE FOO\nup = W\n", {{Acao::VaqueiroCima, {KEY_W}}}, 0,
         {"[player1] topple"}},
        {"X keysym names are not key names", "[player1]\ntopple = KP_Home\n[control]\nconfirm = Return\n", {}, 0,
         {"[player1] topple", "[control] confirm"}},
        {"the prefix is not part of the name", "[control]\nquit = KEY_Q\n", {}, 0, {"[control] quit"}},
        {"an entry naming no key", "[player2]\nup =\n", {}, 0, {"[player2] up"}},
        {"a comment after a name is not a name", "[player2]\nup = T # top\n", {}, 0, {"[player2] up"}},
    });
}

// The warning shows how far the reader got: section and entry when the section is known, the
// section alone when it is not, and the bare entry when no section came before it. An unknown
// section gives one warning, with none for the entries in it.
TEST_F(ConfiguracaoTest, EntradaOuSecaoDesconhecidaEIgnorada)
{
    conferir({
        {"unknown entry", "[player1]\njump = SPACE\nup = I\n", {{Acao::VaqueiroCima, {KEY_I}}}, 0, {"[player1] jump"}},
        {"an entry of another section", "[player1]\nscore = V\n[display]\nup = W\n", {}, 0,
         {"[player1] score", "[display] up"}},
        {"unknown section", "[audio]\nvolume = 3\n[control]\nskip = K\n", {{Acao::PularEstagio, {KEY_K}}}, 0,
         {"[audio]"}},
        {"outside any section", "topple = SPACE\n[display]\nscale = 2\n", {}, 2, {"topple"}},
    });
}

// The value must be a whole number from 1 to 8 and is neither rounded nor clamped: 2.5 does not
// become 2, and 9 does not become 8. A file asking for 0 ends with the same value as one without a
// scale, so only the warning tells them apart.
TEST_F(ConfiguracaoTest, EscalaInteiraDeUmAOito)
{
    conferir({
        {"1", "[display]\nscale = 1\n", {}, 1, {}},
        {"8", "[display]\nscale = 8\n", {}, 8, {}},
        {"3 with blanks", "[Display]\nScale =   3  \n", {}, 3, {}},
        {"0", "[display]\nscale = 0\n", {}, 0, {"[display] scale"}},
        {"9", "[display]\nscale = 9\n", {}, 0, {"[display] scale"}},
        {"-2", "[display]\nscale = -2\n", {}, 0, {"[display] scale"}},
        {"2.5", "[display]\nscale = 2.5\n", {}, 0, {"[display] scale"}},
        {"two", "[display]\nscale = two\n", {}, 0, {"[display] scale"}},
        {"empty", "[display]\nscale =\n", {}, 0, {"[display] scale"}},
        {"a bad scale keeps the keys", "[display]\nscale = 99\n[player1]\ntopple = SPACE\n",
         {{Acao::VaqueiroDerrubar, {KEY_SPACE}}}, 0, {"[display] scale"}},
    });
}

// The entire text must be a number, so "70a" is refused and not read as 70. A port of 0 means that
// none was set.
TEST_F(ConfiguracaoTest, PortaDaRedeDeUmA65535)
{
    const struct {
        const char* conteudo;
        int porta;
        bool aviso;
    } casos[] = {
        {"[network]\nport = 7000\n", 7000, false}, {"[Network]\nPort = 65535\n", 65535, false},
        {"[network]\nport = 0\n", 0, true},         {"[network]\nport = 65536\n", 0, true},
        {"[network]\nport = 70a\n", 0, true},       {"[network]\nhost = x\n", 0, true},
        {"", 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.conteudo);
        diretorio.escrever("brelumo.ini", c.conteudo);
        const std::string erros = carregar(diretorio.caminho() + "/brelumo.ini");
        EXPECT_EQ(Configuracao::porta(), c.porta);
        // Looks just for the section's name in the output, so neither the number of warnings nor
        // their wording is checked here.
        EXPECT_EQ(erros.find("[network]") != std::string::npos, c.aviso) << erros;
    }
}

// The last value wins with one warning, however many times the entry appears. If the last is bad,
// the earlier good value does not come back: "up = I" then "up = FOO" leaves the default, with one
// warning for the repeat and one for the name. A section written twice is read as one, so its new
// entries count.
TEST_F(ConfiguracaoTest, EntradaRepetidaValeAUltimaComUmAviso)
{
    conferir({
        {"twice in one section", "[player1]\nup = I\nup = K\n", {{Acao::VaqueiroCima, {KEY_K}}}, 0, {"[player1] up"}},
        {"three times, in other spellings", "[player1]\nup = I\nUP = J\nUp = K\n", {{Acao::VaqueiroCima, {KEY_K}}}, 0,
         {"[player1] up"}},
        {"a section written twice", "[player1]\nup = I\n[player2]\nup = T\n[PLAYER1]\nup = K\ndown = N\n",
         {{Acao::VaqueiroCima, {KEY_K}}, {Acao::VaqueiroBaixo, {KEY_N}}, {Acao::VaqueiraCima, {KEY_T}}}, 0,
         {"[player1] up"}},
        {"the last is bad: the default stays", "[player1]\nup = I\nup = FOO\n", {}, 0,
         {"[player1] up", "[player1] up"}},
        {"the scale too", "[display]\nscale = 4\nscale = 2\n", {}, 2, {"[display] scale"}},
    });
}

// Clashes are judged on the keys as they stand after the whole file, not line by line, so pause
// and quit may trade P and Q. When one side was changed, that side returns to its default. One
// clashing key drops the whole entry: "confirm = SPACE UP" does not keep SPACE.
TEST_F(ConfiguracaoTest, TeclaQueOutraAcaoEscondeMantemOPadrao)
{
    conferir({
        // Player 1's ride keys are read before the control keys: the menu could never be left.
        {"confirm on player 1's up", "[control]\nconfirm = UP\n", {}, 0, {"[control] confirm"}},
        {"one hidden key among others", "[control]\nconfirm = SPACE UP\n", {}, 0, {"[control] confirm"}},
        {"player 1's up on confirm's key", "[player1]\nup = ENTER\n", {}, 0, {"[player1] up"}},
        {"pause on confirm's key", "[control]\npause = ENTER\n", {}, 0, {"[control] pause"}},
        {"both changed: the later gives way", "[player1]\nup = SPACE\n[control]\nquit = SPACE\n",
         {{Acao::VaqueiroCima, {KEY_SPACE}}}, 0, {"[control] quit"}},
        {"the other rider's keys are read apart", "[player2]\nup = UP\n[control]\nconfirm = W\n",
         {{Acao::VaqueiraCima, {KEY_UP}}, {Acao::Confirmar, {KEY_W}}}, 0, {}},
        {"a swap hides nothing", "[control]\npause = Q\nquit = P\n", {{Acao::Pausar, {KEY_Q}}, {Acao::Sair, {KEY_P}}},
         0, {}},
    });
}

// The entry the file changed gives way, and if it changed both, the control action does. Defaults
// count as taken until the file moves them: "quit = C" is refused alone, but allowed once the
// cowgirl's score has moved to V.
TEST_F(ConfiguracaoTest, TeclaDeCavaleiroNoControleMantemOPadrao)
{
    // A rider's key that the control reader does not read would do both at
    // each press: quit = C would end the game as the cowgirl scores.
    conferir({
        {"quit on the cowgirl's score", "[control]\nquit = C\n", {}, 0, {"[control] quit"}},
        {"the cowgirl's score on quit", "[player2]\nscore = Q\n", {}, 0, {"[player2] score"}},
        {"player 1's topple on pause", "[player1]\ntopple = P RCONTROL\n", {}, 0, {"[player1] topple"}},
        {"mute on the cowgirl's up", "[control]\nmute = W\n", {}, 0, {"[control] mute"}},
        {"both changed: the control action gives way", "[player2]\nscore = SPACE\n[control]\nquit = SPACE\n",
         {{Acao::VaqueiraPontuar, {KEY_SPACE}}}, 0, {"[control] quit"}},
        {"a rider's key freed by the file is free", "[player2]\nscore = V\n[control]\nquit = C\n",
         {{Acao::VaqueiraPontuar, {KEY_V}}, {Acao::Sair, {KEY_C}}}, 0, {}},
    });
    diretorio.escrever("brelumo.ini", "[control]\nquit = C\n");
    const std::string erros = carregar(diretorio.caminho() + "/brelumo.ini");
    // The message must name the action already using the key and the key that stays, here quit's
    // default.
    EXPECT_NE(erros.find("C is also [player2] score, and one press would do both; keeping Q"), std::string::npos)
        << erros;
}

// A line that cannot be read is skipped and named by its number, and reading goes on below it.
// After a bad section line the entries belong to no section until the next good one: the "up = K"
// under the broken header does not replace player 1's "up = I", and gets no warning of its own.
// Odd bytes in a comment line are let through.
TEST_F(ConfiguracaoTest, LinhaQueNaoETextoEAvisadaPeloNumeroEOrestoELido)
{
    using namespace std::string_literals;
    // The s suffix keeps the text after a NUL byte, where a plain literal would be cut at it. A
    // hex escape takes in all hex digits that follow, so the character after such a byte must not
    // be one.
    conferir({
        // The library's own reader took a Latin-1 letter for the start of a
        // longer character and swallowed the line after it, [player2] too.
        {"Latin-1 in a comment is the player's own", "[player1]\n# \xE0 direita\n# \xE0\n[player2]\nup = T\n",
         {{Acao::VaqueiraCima, {KEY_T}}}, 0, {}},
        {"Latin-1 in a value", "[player1]\nup = I # \xE9\n[player2]\nup = T\n", {{Acao::VaqueiraCima, {KEY_T}}}, 0,
         {"line 2"}},
        {"Latin-1 in a section line", "[player1]\nup = I\n[jogad\xF4r]\nup = K\n[player2]\nup = T\n",
         {{Acao::VaqueiroCima, {KEY_I}}, {Acao::VaqueiraCima, {KEY_T}}}, 0, {"line 3"}},
        {"a NUL byte", "[player1]\nup = I\0 K\ndown = K\n"s, {{Acao::VaqueiroBaixo, {KEY_K}}}, 0, {"line 2"}},
        {"a NUL byte in a section line", "[player1]\nup = I\n[player2\0]\nup = K\n"s, {{Acao::VaqueiroCima, {KEY_I}}},
         0, {"line 3"}},
        {"a control byte", "[player1]\n\nup = I\x01\ndown = K\n", {{Acao::VaqueiroBaixo, {KEY_K}}}, 0, {"line 3"}},
        {"a UTF-8 half", "[player1]\n# note\nup = \xC3\n", {}, 0, {"line 3"}},
        {"UTF-8 is text, and no key name", "# coment\xC3\xA1rio\n[player1]\nup = \xC3\xA9\n", {}, 0,
         {"[player1] up"}},
        {"a section line cut short", "[player1]\nup = I\n[player2\nup = T\n", {{Acao::VaqueiroCima, {KEY_I}}}, 0,
         {"line 3"}},
        {"no name before the equals sign", "[player1]\n= I\ndown = K\n", {{Acao::VaqueiroBaixo, {KEY_K}}}, 0,
         {"line 2"}},
        {"several bad lines, each once", "[player1]\nup = \xE9\ndown = \xE9\n", {}, 0, {"line 2", "line 3"}},
        {"the mark some editors put first, and CR LF", "\xEF\xBB\xBF[player1]\r\nup = I\r\n",
         {{Acao::VaqueiroCima, {KEY_I}}}, 0, {}},
    });
    diretorio.escrever("brelumo.ini", "[player1]\nup = I # \xE9\n");
    const std::string erros = carregar(diretorio.caminho() + "/brelumo.ini");
    // Columns count from 1: in "up = I # " the "#" is at 8 and the blank at 9, which puts the byte
    // at 10.
    EXPECT_NE(erros.find("line 2: holds the byte 0xE9 at column 10, which is not UTF-8 text"), std::string::npos)
        << erros;
}

TEST_F(ConfiguracaoTest, ArquivoQueNaoEComumNaoEsperaNemELido)
{
    // A pipe opened to be read waits for a writer, for good: the game never
    // opened its window. It is told by its kind before anything waits on it.
    const std::string fifo = diretorio.caminho() + "/fifo.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A pipe without a writer, a device that has no end and a folder: three kinds that are not
    // plain files.
    for (const std::string& arquivo : {fifo, std::string("/dev/zero"), diretorio.caminho()}) {
        SCOPED_TRACE(arquivo);
        int cano[2];
        ASSERT_EQ(pipe(cano), 0);
        // Text still in the buffer would be copied by fork and could be written twice.
        std::fflush(stderr);
        // The reading runs in a child process, so one that hangs fails this test instead of
        // stopping the whole run.
        const pid_t filho = fork();
        if (filho == 0) {
            dup2(cano[1], STDERR_FILENO);
            // After ten seconds SIGALRM ends the child, and WIFEXITED below is then false.
            alarm(10);
            Configuracao::carregar(arquivo);
            // _exit leaves without running the exit handlers inherited from the test program. The
            // status carries the result back: 0 when all keys are the defaults, 3 otherwise.
            _exit(Teclas::todasPadrao() ? 0 : 3);
        }
        // While the parent holds its own copy of the writing end, the loop below would never see
        // the end of the pipe.
        close(cano[1]);
        std::string erros;
        char pedaco[256];
        // The pipe is emptied before waitpid, because a child blocked on a full pipe could not
        // finish.
        for (ssize_t lido = 0; (lido = read(cano[0], pedaco, sizeof pedaco)) > 0;) {
            erros.append(pedaco, static_cast<std::size_t>(lido));
        }
        close(cano[0]);
        int status = 0;
        ASSERT_EQ(waitpid(filho, &status, 0), filho);
        ASSERT_TRUE(WIFEXITED(status)) << "the reading never ended";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(erros.rfind("brelumo: " + arquivo + ": the whole file: is not a plain file", 0), 0u) << erros;
        // The first newline is also the last character, so there is exactly one line. Empty output
        // would pass this check, as both sides would be npos, but the check above rules it out.
        EXPECT_EQ(erros.find('\n'), erros.size() - 1) << erros;
    }
}

// Each entry is 9 bytes, so the file passes 180,000. The refusal covers the good part too: topple
// = SPACE at the top must not be taken, and the repeated quit gives no warning of its own.
TEST_F(ConfiguracaoTest, ArquivoGrandeDemaisERecusadoComUmaLinha)
{
    // Twenty thousand entries: no settings file is this long, and reading
    // one entry at a time from the top would take seconds.
    std::string conteudo = "[player1]\ntopple = SPACE\n[control]\n";
    for (int i = 0; i < 20000; i++) {
        conteudo += "quit = Q\n";
    }
    conferir({{"20 000 entries", conteudo, {}, 0, {"the whole file"}}});
}

// An entry with no key does not switch the action off: mute keeps its default and a warning is
// given.
TEST_F(ConfiguracaoTest, TeclaDeSilencioNoControle)
{
    conferir({
        {"mute on other keys", "[control]\nmute = F1 m\n", {{Acao::Silenciar, {KEY_F1, KEY_M}}}, 0, {}},
        {"mute on no key", "[control]\nmute =\n", {}, 0, {"[control] mute"}},
    });
}

// Whole numbers from 0 to 100 are taken, and 0 is a real value, not a missing one. A bad value
// leaves that volume full instead of moving it to the nearest limit, so -1 gives full sound and
// not silence. The two volumes are judged apart.
TEST_F(ConfiguracaoTest, VolumesDoSomDeZeroACem)
{
    struct CasoDeVolume {
        const char* descricao;
        const char* conteudo;
        int efeitos;
        int musica;
        std::vector<std::string> avisos;
    };
    const int cheio = Som::VOLUME_MAXIMO;
    const CasoDeVolume casos[] = {
        {"none named: both full", "[control]\nquit = Q\n", cheio, cheio, {}},
        {"both", "[sound]\neffects = 40\nmusic = 0\n", 40, 0, {}},
        {"case and blanks", "[Sound]\nMusic =  100 \nEFFECTS=7\n", 7, cheio, {}},
        {"101", "[sound]\nmusic = 101\n", cheio, cheio, {"[sound] music"}},
        {"-1", "[sound]\neffects = -1\n", cheio, cheio, {"[sound] effects"}},
        {"a percent sign", "[sound]\neffects = 50%\n", cheio, cheio, {"[sound] effects"}},
        {"2.5", "[sound]\nmusic = 2.5\n", cheio, cheio, {"[sound] music"}},
        {"a word", "[sound]\nmusic = loud\n", cheio, cheio, {"[sound] music"}},
        {"empty", "[sound]\nmusic =\n", cheio, cheio, {"[sound] music"}},
        {"a bad volume keeps the other", "[sound]\neffects = 70\nmusic = loud\n", 70, cheio, {"[sound] music"}},
        {"unknown entry", "[sound]\nvolume = 3\n", cheio, cheio, {"[sound] volume"}},
        {"keys are not in [sound]", "[sound]\nmute = M\n", cheio, cheio, {"[sound] mute"}},
    };
    for (const CasoDeVolume& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        const std::string caminho = diretorio.caminho() + "/brelumo.ini";
        diretorio.escrever("brelumo.ini", caso.conteudo);
        const std::string erros = carregar(caminho);
        EXPECT_EQ(Configuracao::volumeDosEfeitos(), caso.efeitos);
        EXPECT_EQ(Configuracao::volumeDaMusica(), caso.musica);
        conferirAvisos(erros, caminho, caso.avisos);
    }
}

// Only yes and no are taken, in any case, so "1" is refused. The defaults differ, with full screen
// off and the pause on, so a bad value does not simply mean no.
TEST_F(ConfiguracaoTest, VideoSimOuNao)
{
    struct CasoDeVideo {
        const char* descricao;
        const char* conteudo;
        bool telaCheia;
        bool pausar;
        std::vector<std::string> avisos;
    };
    const CasoDeVideo casos[] = {
        {"none named: a window, and a lost focus pauses", "[control]\nquit = Q\n", false, true, {}},
        {"both", "[video]\nfullscreen = yes\npause_on_focus_loss = no\n", true, false, {}},
        {"case and blanks", "[Video]\nFullscreen =  YES \n", true, true, {}},
        {"a bad value keeps the default", "[video]\nfullscreen = 1\n", false, true, {"[video] fullscreen"}},
        {"empty", "[video]\npause_on_focus_loss =\n", false, true, {"[video] pause_on_focus_loss"}},
        {"a bad value keeps the other", "[video]\nfullscreen = yes\npause_on_focus_loss = maybe\n", true, true,
         {"[video] pause_on_focus_loss"}},
        {"unknown entry", "[video]\nvsync = yes\n", false, true, {"[video] vsync"}},
        {"the scale is not in [video]", "[video]\nscale = 2\n", false, true, {"[video] scale"}},
    };
    for (const CasoDeVideo& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        const std::string caminho = diretorio.caminho() + "/brelumo.ini";
        diretorio.escrever("brelumo.ini", caso.conteudo);
        const std::string erros = carregar(caminho);
        // The values are read from Video, which shows that loading the file passes them on.
        EXPECT_EQ(Video::telaCheia(), caso.telaCheia);
        EXPECT_EQ(Video::pausarAoPerderOFoco(), caso.pausar);
        conferirAvisos(erros, caminho, caso.avisos);
    }
}

// The file may give the computer one rider at most. When it names both, the cowboy goes to the
// computer and the cowgirl stays with a player, with a warning on her entry.
TEST_F(ConfiguracaoTest, CavaleirosDeUmJogadorOuDoComputador)
{
    struct CasoDeCavaleiros {
        const char* descricao;
        const char* conteudo;
        // True in either field means the computer rides, false means a player does.
        bool vaqueiro;
        bool vaqueira;
        std::vector<std::string> avisos;
    };
    const CasoDeCavaleiros casos[] = {
        {"none named: both players", "[control]\nquit = Q\n", false, false, {}},
        {"the cowgirl", "[riders]\ncowgirl = computer\ncowboy = player\n", false, true, {}},
        {"case and blanks", "[Riders]\nCowboy =  COMPUTER \n", true, false, {}},
        {"both: the second keeps player", "[riders]\ncowboy = computer\ncowgirl = computer\n", true, false,
         {"[riders] cowgirl"}},
        {"a bad value", "[riders]\ncowboy = robot\n", false, false, {"[riders] cowboy"}},
        {"unknown entry", "[riders]\nbull = computer\n", false, false, {"[riders] bull"}},
    };
    for (const CasoDeCavaleiros& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        const std::string caminho = diretorio.caminho() + "/brelumo.ini";
        diretorio.escrever("brelumo.ini", caso.conteudo);
        const std::string erros = carregar(caminho);
        EXPECT_EQ(Configuracao::cavaleiroNoComputador(Cavaleiro::Vaqueiro), caso.vaqueiro);
        EXPECT_EQ(Configuracao::cavaleiroNoComputador(Cavaleiro::Vaqueira), caso.vaqueira);
        conferirAvisos(erros, caminho, caso.avisos);
    }
    // --computer names one rider for this run, whatever the file said.
    QuemCavalga::soNestaVez(Cavaleiro::Vaqueira);
    EXPECT_FALSE(Configuracao::cavaleiroNoComputador(Cavaleiro::Vaqueiro));
    EXPECT_TRUE(Configuracao::cavaleiroNoComputador(Cavaleiro::Vaqueira));
    // The listing names both riders, cowboy first, with the same words the file uses.
    EXPECT_EQ(QuemCavalga::listagem(), "riders.cowboy = player\nriders.cowgirl = computer\n");
}

TEST_F(ConfiguracaoTest, ArquivoAusenteDaTodosOsPadroesSemAviso)
{
    diretorio.escrever("brelumo.ini", "[player1]\ntopple = SPACE\n[display]\nscale = 4\n");
    carregar(diretorio.caminho() + "/brelumo.ini");
    // Without this check the test would prove nothing: had the first file changed no key, finding
    // the defaults afterwards would not show a reset.
    ASSERT_FALSE(Teclas::todasPadrao());

    // Reading again starts over from the defaults.
    EXPECT_EQ(carregar(diretorio.caminho() + "/ausente.ini"), "");
    EXPECT_TRUE(Teclas::todasPadrao());
    EXPECT_EQ(Configuracao::escala(), 0);
    // A missing folder is treated like a missing file, without a warning.
    EXPECT_EQ(carregar(diretorio.caminho() + "/pasta-ausente/brelumo.ini"), "");
    EXPECT_TRUE(Teclas::todasPadrao());
}

TEST_F(ConfiguracaoTest, ArquivoQueNaoSeLeDaUmAvisoETodosOsPadroes)
{
    // The folder itself is given as the file, so the path exists but cannot be read as settings.
    // Unlike an absent file, this must be reported.
    const std::string erros = carregar(diretorio.caminho());
    EXPECT_EQ(erros.rfind("brelumo: " + diretorio.caminho() + ": ", 0), 0u) << erros;
    EXPECT_EQ(erros.find('\n'), erros.size() - 1) << erros;
    EXPECT_TRUE(Teclas::todasPadrao());
}

TEST_F(ConfiguracaoTest, LinhaDeAvisoDizOQueEstaErradoEOQueFica)
{
    diretorio.escrever("brelumo.ini", "[player1]\ntopple = SPACE FOO\n");
    const std::string erros = carregar(diretorio.caminho() + "/brelumo.ini");
    EXPECT_NE(erros.find("\"FOO\""), std::string::npos) << erros;
    // The keys that stay are spelled as the file spells them, without KEY_, so the player can copy
    // them into it.
    EXPECT_NE(erros.find("keeping 7_PAD RCONTROL"), std::string::npos) << erros;
}

// An absolute XDG folder wins, then .config under an absolute HOME, then the account's home. Empty
// and relative values count as unset: "relativo" with "/home/ana" gives the file under
// /home/ana/.config. It needs no fixture, as just the path is worked out and no file is read.
TEST(ConfiguracaoArquivoPadrao, XdgConfigHomeSenaoPontoConfigNaCasa)
{
    struct Caso {
        const char* xdg;
        const char* casa;
        const char* arquivo;
    };
    // Without a usable HOME the home is the password database's, never the root.
    const passwd* conta = getpwuid(getuid());
    ASSERT_NE(conta, nullptr);
    // The folder is copied at once, because a later getpwuid may overwrite what conta points at.
    // The table keeps pointers into this string, so it must outlive the loop.
    const std::string daConta = std::string(conta->pw_dir) + "/.config/brelumo/brelumo.ini";
    const Caso casos[] = {
        {"/x/cfg", "/home/ana", "/x/cfg/brelumo/brelumo.ini"},
        {"", "/home/ana", "/home/ana/.config/brelumo/brelumo.ini"},
        {nullptr, "/home/ana", "/home/ana/.config/brelumo/brelumo.ini"},
        {"relativo", "/home/ana", "/home/ana/.config/brelumo/brelumo.ini"},
        {nullptr, nullptr, daConta.c_str()},
        {"", "", daConta.c_str()},
        {"cfg", "ana", daConta.c_str()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.xdg ? caso.xdg : "(unset)") + " " + (caso.casa ? caso.casa : "(unset)"));
        EXPECT_EQ(Configuracao::arquivoPadrao(caso.xdg, caso.casa), caso.arquivo);
    }
}
