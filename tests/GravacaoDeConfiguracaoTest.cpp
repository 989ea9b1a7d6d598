/*
 * Tries the saving of single settings into the player's settings file, from the text alone up to
 * several processes at once. reescrever turns the old text and a list of changes into the new
 * text; gravar does the same to a file on disk, under a lock on its folder, and explains a refusal
 * in a string. The disk tests work in temporary folders and also look at which names are left
 * there, so a forgotten working file is noticed. Child processes stand in where a test needs
 * another user, a rival game, or encerrarGravacoes, whose effect lasts until the process ends.
 */
#include "GravacaoDeConfiguracao.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Ambiente.h"
#include "Configuracao.h"
#include "Teclas.h"
#include "TextoDeConfiguracao.h"

namespace fs = std::filesystem;

namespace {

using Mudanca = GravacaoDeConfiguracao::Mudanca;

// One row of the rewriting table: the text before, the changes as section, entry and value, and
// the exact text expected after.
struct Caso {
    const char* nome;
    std::string antes;
    std::vector<Mudanca> mudancas;
    std::string depois;
};

// Hidden names are listed too, since directory_iterator skips only the dot and dot-dot entries:
// working files whose names start with a dot show up here.
std::set<std::string> arquivosEm(const std::string& pasta)
{
    std::set<std::string> nomes;
    for (const fs::directory_entry& e : fs::directory_iterator(pasta)) {
        nomes.insert(e.path().filename().string());
    }
    return nomes;
}

}  // namespace

TEST(GravacaoDeConfiguracao, SoAsEntradasMudadasSaoReescritas)
{
    // Blanks at line ends, the tight "Down=K", mixed case, notes and an unknown section would not
    // survive a writer that parsed the file and printed it afresh. The rows below expect them back
    // byte for byte.
    const std::string jogador =
        "# My laptop: I J K L to ride.\n"
        "[player1]\n"
        "up = I   \n"
        "Down=K\n"
        "\n"
        "# a note, kept all the same\n"
        "[Sound]\n"
        "effects = 100  \n"
        "echo = 3\n"
        "\n"
        "[mods]\n"
        "wings = yes # who knows\n";
    // A changed line is rewritten only from its value on: "effects = 100  " loses its end blanks,
    // while "Down=K" stays without blanks. A missing entry goes after the last entry of its
    // section, before the blank line. Missing sections follow the order in which the changes first
    // name them, so the two video changes share one heading although a control change stands
    // between them.
    const Caso casos[] = {
        {"nothing changed", jogador, {}, jogador},
        {"an entry changed in place, any case of its names",
         jogador,
         {{"sound", "EFFECTS", "90"}},
         "# My laptop: I J K L to ride.\n[player1]\nup = I   \nDown=K\n\n# a note, kept all the "
         "same\n[Sound]\neffects = 90\necho = 3\n\n[mods]\nwings = yes # who knows\n"},
        {"an entry written without blanks keeps its spelling",
         jogador,
         {{"player1", "down", "DOWN"}},
         "# My laptop: I J K L to ride.\n[player1]\nup = I   \nDown=DOWN\n\n# a note, kept all "
         "the same\n[Sound]\neffects = 100  \necho = 3\n\n[mods]\nwings = yes # who knows\n"},
        {"a missing entry joins the end of its section",
         jogador,
         {{"player1", "left", "J"}, {"sound", "music", "30"}},
         "# My laptop: I J K L to ride.\n[player1]\nup = I   \nDown=K\nleft = J\n\n# a note, "
         "kept all the same\n[Sound]\neffects = 100  \necho = 3\nmusic = 30\n\n[mods]\nwings = yes # who knows\n"},
        {"a missing section is added at the end",
         jogador,
         {{"video", "fullscreen", "yes"}, {"control", "quit", "X"}, {"video", "pause_on_focus_loss", "no"}},
         jogador + "\n[video]\nfullscreen = yes\npause_on_focus_loss = no\n\n[control]\nquit = X\n"},
        {"a missing file is made",
         "",
         {{"sound", "effects", "90"}},
         "[sound]\neffects = 90\n"},
        {"CR LF lines stay CR LF, new ones too",
         "# Saved on Windows\r\n[sound]\r\neffects = 100\r\n",
         {{"sound", "effects", "80"}, {"sound", "music", "10"}, {"display", "scale", "2"}},
         "# Saved on Windows\r\n[sound]\r\neffects = 80\r\nmusic = 10\r\n\r\n[display]\r\nscale = 2\r\n"},
        {"a file ending without a newline",
         "[sound]\nmusic = 50",
         {{"sound", "music", "40"}, {"sound", "effects", "0"}},
         "[sound]\nmusic = 40\neffects = 0\n"},
        {"a last line without a newline, a new section after it",
         "# just a note",
         {{"sound", "music", "40"}},
         "# just a note\n\n[sound]\nmusic = 40\n"},
        {"the last of an entry given twice is the one that counts, across a section written twice",
         "[sound]\nmusic = 10\n[player2]\nup = W\n[sound]\nmusic = 20\n",
         {{"sound", "music", "30"}},
         "[sound]\nmusic = 10\n[player2]\nup = W\n[sound]\nmusic = 30\n"},
        {"entries under a broken section line belong to no section",
         "[sound\nmusic = 10\n",
         {{"sound", "music", "30"}},
         "[sound\nmusic = 10\n\n[sound]\nmusic = 30\n"},
        {"an entry written without an equals sign gets one, with no blank doubled",
         "[sound]\neffects 50\n  music\t\t30\nvoice\n",
         {{"sound", "effects", "40"}, {"sound", "music", "20"}, {"sound", "voice", "1"}},
         "[sound]\neffects = 40\n  music = 20\nvoice = 1\n"},
        {"an empty section gets the entry under its line, a UTF-8 mark stays",
         "\xEF\xBB\xBF[sound]\n# nothing yet\n",
         {{"sound", "effects", "70"}},
         "\xEF\xBB\xBF[sound]\neffects = 70\n# nothing yet\n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(GravacaoDeConfiguracao::reescrever(caso.antes, caso.mudancas), caso.depois);
    }
}

TEST(GravacaoDeConfiguracao, GravaNoLugarDoAntigo)
{
    DiretorioTemporario dir(false);
    dir.escrever("brelumo.ini", "# mine\n[sound]\neffects = 100\n");
    // Under a umask of 022 a new file would get 0644, so finding 0640 afterwards shows that the
    // old file's mode was carried over.
    chmod((dir.caminho() + "/brelumo.ini").c_str(), 0640);
    std::string problema;
    ASSERT_TRUE(GravacaoDeConfiguracao::gravar(dir.caminho() + "/brelumo.ini", {{"sound", "effects", "90"}},
                                               problema))
        << problema;
    EXPECT_EQ(dir.ler("brelumo.ini"), "# mine\n[sound]\neffects = 90\n");
    EXPECT_EQ(arquivosEm(dir.caminho()), std::set<std::string>{"brelumo.ini"});
    struct stat estado {};
    ASSERT_EQ(stat((dir.caminho() + "/brelumo.ini").c_str(), &estado), 0);
    // st_mode also holds the file type; the mask leaves the permission bits alone.
    EXPECT_EQ(estado.st_mode & 0777, 0640u);
}

TEST(GravacaoDeConfiguracao, PastaQueFaltaEFeita)
{
    DiretorioTemporario dir(false);
    std::string problema;
    // Two levels are missing here, config and the brelumo inside it, and both have to be made
    // before the file.
    ASSERT_TRUE(GravacaoDeConfiguracao::gravar(dir.caminho() + "/config/brelumo/brelumo.ini",
                                               {{"sound", "music", "0"}}, problema))
        << problema;
    EXPECT_EQ(dir.ler("config/brelumo/brelumo.ini"), "[sound]\nmusic = 0\n");
}

TEST(GravacaoDeConfiguracao, LinkESeguidoAteOAlvo)
{
    // A player who keeps the file elsewhere and links it in keeps the link;
    // the file it names is the one rewritten.
    DiretorioTemporario dir(false);
    fs::create_directory(fs::path(dir.caminho()) / "dotfiles");
    fs::create_directory(fs::path(dir.caminho()) / "config");
    dir.escrever("dotfiles/brelumo.ini", "[sound]\r\nmusic = 50\r\n");
    // The links form a chain of two: config/brelumo.ini leads to meio.ini, and that to
    // ../dotfiles/brelumo.ini. Both targets are relative to the folder of the link, not to the
    // working directory, so resolving them from anywhere else would miss the file.
    fs::create_symlink("../dotfiles/brelumo.ini", fs::path(dir.caminho()) / "config" / "meio.ini");
    fs::create_symlink("meio.ini", fs::path(dir.caminho()) / "config" / "brelumo.ini");
    std::string problema;
    ASSERT_TRUE(GravacaoDeConfiguracao::gravar(dir.caminho() + "/config/brelumo.ini", {{"sound", "music", "60"}},
                                               problema))
        << problema;
    EXPECT_EQ(dir.ler("dotfiles/brelumo.ini"), "[sound]\r\nmusic = 60\r\n");
    // A file renamed onto the link's own name would take the link's place, and this check would
    // fail.
    EXPECT_TRUE(fs::is_symlink(fs::path(dir.caminho()) / "config" / "brelumo.ini"));
    EXPECT_TRUE(fs::is_symlink(fs::path(dir.caminho()) / "config" / "meio.ini"));
    EXPECT_EQ(arquivosEm(dir.caminho() + "/dotfiles"), std::set<std::string>{"brelumo.ini"});
}

TEST(GravacaoDeConfiguracao, PastaSoDeLeituraEDitaSemPerderNada)
{
    DiretorioTemporario dir(false);
    fs::create_directory(fs::path(dir.caminho()) / "brelumo");
    const std::string antes = "# mine\n[sound]\neffects = 100\n";
    dir.escrever("brelumo/brelumo.ini", antes);
    // The child may run as another user, who has to be able to pass through the outer folder to
    // reach the file.
    chmod(dir.caminho().c_str(), 0755);
    // The file is the player's own and writable; only its folder is not.
    if (geteuid() == 0 && chown((dir.caminho() + "/brelumo/brelumo.ini").c_str(), 65534, 65534) != 0) {
        GTEST_SKIP() << "the file cannot be given to nobody";
    }
    // A folder at 0555 takes no new file and no rename, though the file inside could still be
    // written over. The save is expected to be refused rather than to fall back on that.
    chmod((dir.caminho() + "/brelumo").c_str(), 0555);
    // The child's memory is its own after the fork, so the text of the problem comes back through
    // this pipe and the outcome through the exit status.
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    // The child leaves by _exit on every path; returning would run the remaining tests a second
    // time in it. The group is dropped before the user, because without root's rights the group
    // could no longer be changed.
    if (filho == 0) {
        // Root writes into a read-only folder: the save is tried as nobody.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(3);
        }
        std::string problema;
        const bool gravou = GravacaoDeConfiguracao::gravar(dir.caminho() + "/brelumo/brelumo.ini",
                                                           {{"sound", "effects", "90"}}, problema);
        if (write(tubo[1], problema.data(), problema.size()) < 0) {
            _exit(4);
        }
        // Turned round on purpose of the check below: 0 means that the save was refused, 1 that it
        // went through. 3 and 4 tell that the child's own preparations or its report failed.
        _exit(gravou ? 1 : 0);
    }
    // With this writing end left open the loop below would never see the end of the pipe, and the
    // test would hang.
    close(tubo[1]);
    std::string problema;
    char pedaco[256];
    // The text may come in pieces and has no closing zero, so each piece is added by its length.
    // read gives 0 once the child has ended and its writing end is closed.
    for (ssize_t lido; (lido = read(tubo[0], pedaco, sizeof pedaco)) > 0;) {
        problema.append(pedaco, static_cast<std::size_t>(lido));
    }
    close(tubo[0]);
    int status = 0;
    waitpid(filho, &status, 0);
    // Write permission returns before the checks, so a failed ASSERT does not leave behind a
    // folder whose contents cannot be removed.
    chmod((dir.caminho() + "/brelumo").c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << problema;
    // The explanation must fit on one line and carry the system's own words for the refusal.
    EXPECT_EQ(problema.find('\n'), std::string::npos) << problema;
    EXPECT_NE(problema.find(std::strerror(EACCES)), std::string::npos) << problema;
    EXPECT_EQ(dir.ler("brelumo/brelumo.ini"), antes);
    EXPECT_EQ(arquivosEm(dir.caminho() + "/brelumo"), std::set<std::string>{"brelumo.ini"});
}

namespace {

// The value the reader finds for [secao] entrada, or "<none>".
std::string lidoPeloLeitor(const std::string& texto, const std::string& secao, const std::string& entrada)
{
    const TextoDeConfiguracao lido(texto);
    std::string valor = "<none>";
    // The search runs on after a match, so the last of an entry given twice wins, even across a
    // section written twice. Only the names from the file are put in lower case: secao and entrada
    // must be passed that way already.
    for (const TextoDeConfiguracao::Secao& s : lido.secoes()) {
        for (const TextoDeConfiguracao::Entrada& e : s.entradas) {
            if (TextoDeConfiguracao::minusculas(s.nome) == secao && TextoDeConfiguracao::minusculas(e.nome) == entrada) {
                valor = e.valores.back();
            }
        }
    }
    return valor;
}

// Gives exactly the number of bytes asked for, all comment, ending in a newline. For 10, one long
// line is added, cut to its first 9 characters, and the newline makes 10. At least 1 must be asked
// for, since bytes - 1 would wrap round at 0.
std::string comentarioDe(std::size_t bytes)
{
    std::string texto;
    while (texto.size() + 1 < bytes) {
        texto += "# a long note about the keys the player likes, kept as it was written.\n";
    }
    texto.resize(bytes - 1, '#');
    return texto + "\n";
}

// An empty folder of its own for one test's settings file.
std::string pastaNova(const DiretorioTemporario& dir, const char* nome)
{
    fs::create_directory(fs::path(dir.caminho()) / nome);
    return dir.caminho() + "/" + nome;
}

}  // namespace

TEST(GravacaoDeConfiguracao, OEscritoEstaOndeOLeitorLe)
{
    // Lines the reader takes for no section, or for none of its own, are that to the writer too.
    const char* const textos[] = {
        "[sound] # sons de fim de tarde, caf\xE9\nmusic = 10\n",
        "[sound] # caf\xC3\xA9, in UTF-8\nmusic = 10\n",
        "[sound\x01]\nmusic = 10\n",
        "[sound] extra\nmusic = 10\n",
        "[sound]\n=music 10\nmusic\x7F = 10\n",
        "\xEF\xBB\xBF[sound]\r\nmusic=10\r\n",
        "music = 10\n[player1]\n[sound]junk\nmusic = 10\n",
        "[sound]\nmusic = 10\n[sound ]\nmusic = 20\n",
    };
    for (const char* texto : textos) {
        SCOPED_TRACE(texto);
        const std::string novo = GravacaoDeConfiguracao::reescrever(texto, {{"sound", "music", "42"}});
        EXPECT_EQ(lidoPeloLeitor(novo, "sound", "music"), "42") << novo;
    }
}

TEST(GravacaoDeConfiguracao, NadaPassaDoTamanhoQueOLeitorLe)
{
    DiretorioTemporario dir(false);
    const std::string arquivo = pastaNova(dir, "brelumo") + "/brelumo.ini";
    const std::size_t limite = TextoDeConfiguracao::TAMANHO_MAXIMO;
    struct Caso {
        const char* nome;
        std::size_t antes;
        bool grava;
    };
    // "[player1]\nup = I\n" and the comment, then "\n[sound]\neffects = 90\n" (22 bytes) added.
    const std::string entrada = "[player1]\nup = I\n";
    const std::string acrescimo = "\n[sound]\neffects = 90\n";
    // In the first row 16370 + 22 = 16392, eight bytes over 16 KiB. The second ends on the limit
    // itself, which is still allowed; the third is too long before anything is added.
    const Caso casos[] = {
        {"a save that would pass the limit", 16370, false},
        {"a save that reaches the limit exactly", limite - acrescimo.size(), true},
        {"a file past the limit already, which the game never read", limite + 10, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The key entry comes after the long comment, so finding it again below shows that the
        // reader got past the comment. entrada is 17 bytes, which leaves 16353 of comment in the
        // first row.
        const std::string antes = comentarioDe(caso.antes - entrada.size()) + entrada;
        ASSERT_EQ(antes.size(), caso.antes);
        dir.escrever("brelumo/brelumo.ini", antes);
        std::string problema;
        EXPECT_EQ(GravacaoDeConfiguracao::gravar(arquivo, {{"sound", "effects", "90"}}, problema), caso.grava)
            << problema;
        EXPECT_EQ(arquivosEm(dir.caminho() + "/brelumo"), std::set<std::string>{"brelumo.ini"});
        // A refusal has to name the limit, on one line, and leave the old file as it was.
        if (!caso.grava) {
            EXPECT_NE(problema.find("16 KiB"), std::string::npos) << problema;
            EXPECT_EQ(problema.find('\n'), std::string::npos) << problema;
            // Compared whole, said short: the file is 16 KiB of notes.
            EXPECT_TRUE(dir.ler("brelumo/brelumo.ini") == antes) << "the file changed";
            continue;
        }
        EXPECT_TRUE(dir.ler("brelumo/brelumo.ini") == antes + acrescimo) << "the file is not as saved";
        // The next start reads all of it.
        Configuracao::carregar(arquivo);
        EXPECT_EQ(Configuracao::volumeDosEfeitos(), 90);
        EXPECT_EQ(Teclas::emVigor(Acao::VaqueiroCima), std::vector<int>{KEY_I});
        Configuracao::carregar(dir.caminho() + "/nenhum.ini");
    }
}

TEST(GravacaoDeConfiguracao, ArquivoNovoSegueAUmask)
{
    DiretorioTemporario dir(false);
    // The umask can only be read by setting another, so the old one is fetched here and put back
    // at the end: it belongs to the whole process and would reach later tests.
    const mode_t antes = umask(0);
    for (mode_t mascara : {mode_t{022}, mode_t{027}, mode_t{077}}) {
        SCOPED_TRACE(mascara);
        umask(mascara);
        // A folder for each mask, so the file is new each time and has no earlier mode to keep.
        // The folder's name is the mask in decimal: 022 gives "18".
        const std::string arquivo = dir.caminho() + "/" + std::to_string(mascara) + "/brelumo.ini";
        std::string problema;
        ASSERT_TRUE(GravacaoDeConfiguracao::gravar(arquivo, {{"sound", "music", "0"}}, problema)) << problema;
        struct stat estado {};
        ASSERT_EQ(stat(arquivo.c_str(), &estado), 0);
        // From 0666 the three masks leave 0644, 0640 and 0600.
        EXPECT_EQ(estado.st_mode & 0777, 0666u & ~mascara);
    }
    umask(antes);
}

TEST(GravacaoDeConfiguracao, RestosDeGravacoesMortasSaoVarridos)
{
    DiretorioTemporario dir(false);
    const std::string pasta = pastaNova(dir, "brelumo");
    // A process that has ended, and one that runs (this test's parent).
    const pid_t morto = fork();
    ASSERT_GE(morto, 0);
    if (morto == 0) {
        _exit(0);
    }
    // Until it is waited for, an ended child keeps its process number and could still pass for a
    // living one.
    waitpid(morto, nullptr, 0);
    // Working files are named after the process that writes them, followed by a number. This one's
    // process is gone, so it may be removed; the next one's still runs, so that file may belong to
    // a save under way.
    const std::string doMorto = ".brelumo-settings-" + std::to_string(morto) + "-0";
    const std::string doVivo = ".brelumo-settings-" + std::to_string(getppid()) + "-3";
    const std::string antigoVelho = ".brelumo-settings-Ab3xYz";
    const std::string antigoNovo = ".brelumo-settings-Qw9rTy";
    // Near misses of the two patterns: no hyphen before the six letters, a letter where the last
    // number would be, or another ending altogether. They are the player's own files and have to
    // stay.
    const std::set<std::string> alheios = {".brelumo-settings-notes.txt", ".brelumo-settingsAb3xYz", "brelumo.ini.bak",
                                           ".brelumo-settings-" + std::to_string(morto) + "-x"};
    for (const std::string& nome : {doMorto, doVivo, antigoVelho, antigoNovo}) {
        dir.escrever("brelumo/" + nome, "[sound]\nmusic = 1\n");
    }
    for (const std::string& nome : alheios) {
        dir.escrever("brelumo/" + nome, "mine\n");
    }
    // The earlier naming tells no process: only its age says it is no save under way.
    const struct timeval horaAntiga[2] = {{std::time(nullptr) - 120, 0}, {std::time(nullptr) - 120, 0}};
    // The two times are those of last access and last change, both set two minutes back.
    // antigoNovo keeps the present time and so must be spared.
    ASSERT_EQ(utimes((pasta + "/" + antigoVelho).c_str(), horaAntiga), 0);
    std::string problema;
    ASSERT_TRUE(GravacaoDeConfiguracao::gravar(pasta + "/brelumo.ini", {{"sound", "music", "0"}}, problema))
        << problema;
    // Of the files written above only doMorto and antigoVelho are missing here.
    std::set<std::string> ficam = alheios;
    ficam.insert({"brelumo.ini", doVivo, antigoNovo});
    EXPECT_EQ(arquivosEm(pasta), ficam);
}

namespace {

// Another game's save under way in pasta: the folder locked as it locks it.
class OutroJogoGravando {
public:
    // flock ties the lock to this opening of the folder, not to the process. A save that opens the
    // folder again is therefore held up even when it runs in the same process, which lets one test
    // play both games.
    explicit OutroJogoGravando(const std::string& pasta) : descritor_(open(pasta.c_str(), O_RDONLY | O_DIRECTORY))
    {
        EXPECT_EQ(flock(descritor_, LOCK_EX), 0);
    }
    ~OutroJogoGravando() { soltar(); }
    // Closing the descriptor gives up the lock. The -1 makes a second call do nothing, so the
    // destructor can follow an explicit release.
    void soltar()
    {
        if (descritor_ >= 0) {
            close(descritor_);
            descritor_ = -1;
        }
    }

private:
    int descritor_;
};

// How many descriptors of this process name the folder.
int descritoresDe(const std::string& pasta)
{
    int quantos = 0;
    for (const fs::directory_entry& e : fs::directory_iterator("/proc/self/fd")) {
        std::error_code erro;
        // Each entry there is a link to what the descriptor has open. One may vanish between
        // listing and reading; the error code turns that into an empty path, which does not match,
        // instead of an exception. The comparison is by text, so pasta must be spelled as the
        // system spells it.
        quantos += fs::read_symlink(e.path(), erro) == fs::path(pasta) ? 1 : 0;
    }
    return quantos;
}

}  // namespace

TEST(GravacaoDeConfiguracao, DoisJogosGravandoNaoPerdemMudanca)
{
    DiretorioTemporario dir(false);
    const std::string pasta = pastaNova(dir, "brelumo");
    dir.escrever("brelumo/brelumo.ini", "[sound]\nmusic = 30\neffects = 100\n");
    // The lock is taken before the thread starts, so the save cannot slip in first.
    OutroJogoGravando outro(pasta);
    std::atomic<bool> gravou{false};
    std::string problema;
    std::thread esta([&] {
        gravou = GravacaoDeConfiguracao::gravar(pasta + "/brelumo.ini", {{"sound", "effects", "90"}}, problema);
    });
    // The other game reads, rewrites and renames meanwhile: this save waits for it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The old text is still there after the pause: the save is waiting and has written nothing.
    EXPECT_EQ(dir.ler("brelumo/brelumo.ini"), "[sound]\nmusic = 30\neffects = 100\n");
    dir.escrever("brelumo/outro.ini", "[sound]\nmusic = 20\neffects = 100\n");
    fs::rename(pasta + "/outro.ini", pasta + "/brelumo.ini");
    // The release has to come before the join, or the save would wait for the lock and this thread
    // for the save.
    outro.soltar();
    esta.join();
    EXPECT_TRUE(gravou) << problema;
    // The music is the other game's and the effects are this one's, so the save read the file
    // after it got the lock. Read any earlier, music = 30 would have been written back over the
    // 20.
    EXPECT_EQ(dir.ler("brelumo/brelumo.ini"), "[sound]\nmusic = 20\neffects = 90\n");
}

TEST(GravacaoDeConfiguracao, MuitosJogosAoMesmoTempoGuardamTodasAsMudancas)
{
    DiretorioTemporario dir(false);
    const std::string pasta = pastaNova(dir, "brelumo");
    constexpr int JOGOS = 6;
    // The order in which the processes get the lock differs from run to run; three rounds give a
    // lost change more chances to show.
    for (int rodada = 0; rodada < 3; rodada++) {
        SCOPED_TRACE(rodada);
        dir.escrever("brelumo/brelumo.ini", "# mine\n");
        int largada[2];
        ASSERT_EQ(pipe(largada), 0);
        std::vector<pid_t> jogos;
        for (int j = 0; j < JOGOS; j++) {
            const pid_t jogo = fork();
            ASSERT_GE(jogo, 0);
            if (jogo == 0) {
                // The child's own copy of the writing end has to go, or the read below would wait
                // on itself. No byte is ever sent: read returns 0 when the last writing end
                // closes.
                close(largada[1]);
                char c;
                // All start together, once the pipe closes.
                if (read(largada[0], &c, 1) < 0) {
                    _exit(3);
                }
                std::string problema;
                // Each process adds an entry of its own to the same section, game0 to game5. One
                // that wrote back a stale text would wipe out another's entry, and the check below
                // would miss it.
                _exit(GravacaoDeConfiguracao::gravar(pasta + "/brelumo.ini",
                                                     {{"mods", "game" + std::to_string(j), "yes"}}, problema)
                          ? 0
                          : 1);
            }
            jogos.push_back(jogo);
        }
        close(largada[0]);
        // This is the starting signal. It must come before the waiting below, as the children do
        // not begin until this end is closed.
        close(largada[1]);
        for (pid_t jogo : jogos) {
            int status = 0;
            waitpid(jogo, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const std::string depois = dir.ler("brelumo/brelumo.ini");
        for (int j = 0; j < JOGOS; j++) {
            EXPECT_EQ(lidoPeloLeitor(depois, "mods", "game" + std::to_string(j)), "yes") << depois;
        }
        EXPECT_EQ(arquivosEm(pasta), std::set<std::string>{"brelumo.ini"});
    }
}

TEST(GravacaoDeConfiguracao, FimDoJogoTerminaAGravacaoEmCursoENenhumaComecaDepois)
{
    DiretorioTemporario dir(false);
    const std::string pasta = pastaNova(dir, "brelumo");
    dir.escrever("brelumo/brelumo.ini", "[sound]\nmusic = 30\n");
    // The end is for good: it is seen in a process of its own.
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        // The lock is taken in the child. Had it been taken before the fork, the parent would hold
        // a copy of the descriptor and releasing it here would not free the folder.
        OutroJogoGravando outro(pasta);
        std::string problema;
        std::atomic<bool> gravou{false};
        std::atomic<bool> encerrou{false};
        std::thread gravacao(
            [&] { gravou = GravacaoDeConfiguracao::gravar(pasta + "/brelumo.ini", {{"sound", "music", "20"}}, problema); });
        // Under way once it has the folder open to lock it, as the other game has.
        for (int vez = 0; vez < 500 && descritoresDe(pasta) < 2; vez++) {
            // One descriptor is the other game's, the second the save's. The wait lasts at most
            // 500 * 10 ms, five seconds; without it the end could come before the save had begun,
            // and the save would be refused.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The end needs a thread of its own: it waits for the save, which waits for the lock, and
        // that is released further down in this one.
        std::thread fim([&] {
            GravacaoDeConfiguracao::encerrarGravacoes();
            encerrou = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // Read before the release, while the save is still held up; an end that had returned by
        // now would not have waited.
        const bool esperou = !encerrou;
        outro.soltar();
        fim.join();
        gravacao.join();
        std::string depois;
        // Nothing holds the folder any more, so a refusal here comes from the end alone.
        const bool recusada = !GravacaoDeConfiguracao::gravar(pasta + "/brelumo.ini", {{"sound", "music", "10"}}, depois);
        // The first condition that fails gives the status, so one number tells which step went
        // wrong.
        _exit(!esperou ? 2 : !gravou ? 3 : !recusada ? 4 : 0);
    }
    int status = 0;
    waitpid(filho, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: the end did not wait, 3: the save under way failed, 4: a save after the end";
    // 20 comes from the save that was under way; 10 would mean that the one after the end had been
    // written.
    EXPECT_EQ(dir.ler("brelumo/brelumo.ini"), "[sound]\nmusic = 20\n");
    EXPECT_EQ(arquivosEm(pasta), std::set<std::string>{"brelumo.ini"});
}
