/*
 * Checks how settings are written back into an ini text that the player may have edited by hand.
 * reescrever is tried alone, from text to text, over a table of layouts; gravar is then run on
 * real files in a temporary folder, where the tests look at the content, the file mode, links and
 * leftover files. The last test forks, because a save refused by the folder's permissions has to
 * be tried without root's rights, and the child's exit code and a pipe carry the result back.
 */
#include "GravacaoDeConfiguracao.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Ambiente.h"

namespace fs = std::filesystem;

namespace {

using Mudanca = GravacaoDeConfiguracao::Mudanca;

// antes goes through reescrever with mudancas in order and must equal depois byte for byte, blanks
// and line ends included.
struct Caso {
    const char* nome;
    std::string antes;
    std::vector<Mudanca> mudancas;
    std::string depois;
};

// Lists names in that folder alone, without descending; comparing with the single expected name
// shows up a temporary file left behind by gravar.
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
    // A changed entry keeps the name and the spacing around = from the file and loses blanks after
    // the value: effects = 100 followed by two blanks becomes effects = 90, and Down=K becomes
    // Down=DOWN. New entries go after the last entry of their section, before the blank line. New
    // sections come in order of first mention, so the two video changes share one section although
    // control stands between them.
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
    // 0640 is narrower than the usual 0644, so a file replaced with default permissions would show
    // in the mode check below.
    chmod((dir.caminho() + "/brelumo.ini").c_str(), 0640);
    std::string problema;
    ASSERT_TRUE(GravacaoDeConfiguracao::gravar(dir.caminho() + "/brelumo.ini", {{"sound", "effects", "90"}},
                                               problema))
        << problema;
    EXPECT_EQ(dir.ler("brelumo.ini"), "# mine\n[sound]\neffects = 90\n");
    EXPECT_EQ(arquivosEm(dir.caminho()), std::set<std::string>{"brelumo.ini"});
    struct stat estado {};
    ASSERT_EQ(stat((dir.caminho() + "/brelumo.ini").c_str(), &estado), 0);
    EXPECT_EQ(estado.st_mode & 0777, 0640u);
}

TEST(GravacaoDeConfiguracao, PastaQueFaltaEFeita)
{
    DiretorioTemporario dir(false);
    std::string problema;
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
    // A relative link is resolved from the folder that holds it, so the chain runs from
    // config/brelumo.ini to config/meio.ini to dotfiles/brelumo.ini. gravar must follow both steps
    // and keep both links.
    fs::create_symlink("../dotfiles/brelumo.ini", fs::path(dir.caminho()) / "config" / "meio.ini");
    fs::create_symlink("meio.ini", fs::path(dir.caminho()) / "config" / "brelumo.ini");
    std::string problema;
    ASSERT_TRUE(GravacaoDeConfiguracao::gravar(dir.caminho() + "/config/brelumo.ini", {{"sound", "music", "60"}},
                                               problema))
        << problema;
    EXPECT_EQ(dir.ler("dotfiles/brelumo.ini"), "[sound]\r\nmusic = 60\r\n");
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
    // The child may run as nobody, who needs search permission on the temporary folder to reach
    // the file inside.
    chmod(dir.caminho().c_str(), 0755);
    // The file is the player's own and writable; only its folder is not.
    if (geteuid() == 0 && chown((dir.caminho() + "/brelumo/brelumo.ini").c_str(), 65534, 65534) != 0) {
        GTEST_SKIP() << "the file cannot be given to nobody";
    }
    chmod((dir.caminho() + "/brelumo").c_str(), 0555);
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    // The child leaves by _exit, so it neither returns into the test runner nor flushes buffers
    // copied from the parent. It exits with 0 when the save was refused as expected, 1 when it
    // went through, 3 when the user could not be changed and 4 when the pipe failed.
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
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
        _exit(gravou ? 1 : 0);
    }
    // While the parent holds its own write end open, read would never report the end of the
    // message.
    close(tubo[1]);
    std::string problema;
    char pedaco[256];
    // Reading to the end before waitpid keeps a long message from filling the pipe and leaving
    // both processes waiting.
    for (ssize_t lido; (lido = read(tubo[0], pedaco, sizeof pedaco)) > 0;) {
        problema.append(pedaco, static_cast<std::size_t>(lido));
    }
    close(tubo[0]);
    int status = 0;
    waitpid(filho, &status, 0);
    // Write permission comes back before the checks, so a failed ASSERT cannot leave a folder
    // whose files the cleanup is unable to remove.
    chmod((dir.caminho() + "/brelumo").c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << problema;
    EXPECT_EQ(problema.find('\n'), std::string::npos) << problema;
    EXPECT_NE(problema.find(std::strerror(EACCES)), std::string::npos) << problema;
    EXPECT_EQ(dir.ler("brelumo/brelumo.ini"), antes);
    EXPECT_EQ(arquivosEm(dir.caminho() + "/brelumo"), std::set<std::string>{"brelumo.ini"});
}
