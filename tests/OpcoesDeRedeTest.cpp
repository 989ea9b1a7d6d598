/*
 * Checks the command line options for playing over the network: hosting, joining with a code, the
 * port and the rider. Each test passes words through the local ler, which calls Opcoes::ler, and
 * looks at the fields or at erro, which stays empty when the line is accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Opcoes.h"

namespace {

Opcoes ler(std::vector<const char*> palavras)
{
    // The parser expects argv as main gets it, with the program name first.
    palavras.insert(palavras.begin(), "brelumo");
    return Opcoes::ler(static_cast<int>(palavras.size()), palavras.data());
}

}  // namespace

TEST(OpcoesDeRede, HostEJoinComSeusArgumentos)
{
    Opcoes anfitriao = ler({"--host", "--port", "7000"});
    EXPECT_EQ(anfitriao.erro, "");
    EXPECT_TRUE(anfitriao.anfitriao);
    EXPECT_EQ(anfitriao.porta, 7000);

    Opcoes remoto = ler({"--join", "127.0.0.1:7000", "--code", "CPK428V7", "--rider", "cowboy"});
    EXPECT_EQ(remoto.erro, "");
    EXPECT_EQ(remoto.juntar, "127.0.0.1:7000");
    EXPECT_EQ(remoto.codigo, "CPK428V7");
    EXPECT_TRUE(remoto.vaqueiro);
    // Without --rider the guest gets the cowgirl.
    EXPECT_FALSE(ler({"--join", "h", "--code", "c"}).vaqueiro);
}

TEST(OpcoesDeRede, CombinacoesErradasDizemOQueFalta)
{
    const struct {
        std::vector<const char*> palavras;
        const char* erro;
    } casos[] = {
        {{"--host", "--join", "h", "--code", "c"}, "--host and --join cannot be used together"},
        {{"--join", "h"}, "--join needs the host's join code"},
        {{"--code", "c"}, "--code goes with --join"},
        {{"--join", "h", "--code", "c", "--rider", "horse"}, "--rider takes cowgirl or cowboy"},
        {{"--host", "--port", "0"}, "--port takes a whole number from 1 to 65535"},
        {{"--host", "--port", "65536"}, "--port takes a whole number from 1 to 65535"},
        {{"--host", "--port", "7x"}, "--port takes a whole number from 1 to 65535"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        const std::string erro = ler(c.palavras).erro;
        // A part of the message is enough here, so the program name before it and the hint after
        // it are not tested.
        EXPECT_NE(erro.find(c.erro), std::string::npos) << erro;
    }
}
