/*
 * Checks how Bloqueio silences addresses after repeated refusals and how Avisos limits the lines
 * written about them, with both tables kept small under a crowd. Times are plain milliseconds
 * passed in by the tests, so no case waits on a clock. The calls run in time order, and each
 * expected count depends on the calls before it in the same test.
 */
#include "Bloqueio.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "Avisos.h"

namespace {

// 127.0.0.1 and on, as ENet gives an address: in network order.
std::uint32_t endereco(std::uint32_t n) { return 0x0000007Fu | (n << 24) | ((n >> 8) << 16); }

}  // namespace

TEST(Bloqueio, EnderecoEsquecidoQuandoSeuMinutoAcaba)
{
    Bloqueio b;
    b.errou(endereco(1), 0);
    b.errou(endereco(2), 30000);
    // Asking about an address that never erred still clears out the expired ones: the first goes
    // at 0 + 60000, the second at 30000 + 60000.
    EXPECT_FALSE(b.bloqueado(endereco(3), 59999));
    EXPECT_EQ(b.tamanho(), 2u);
    EXPECT_FALSE(b.bloqueado(endereco(3), 60000));
    EXPECT_EQ(b.tamanho(), 1u);
    EXPECT_FALSE(b.bloqueado(endereco(3), 90000));
    EXPECT_EQ(b.tamanho(), 0u);
    // A silenced address is kept for its whole silence, then forgotten.
    for (int i = 0; i < Bloqueio::TENTATIVAS; i++) {
        b.errou(endereco(4), 100000 + i);
    }
    // The silence runs from the last refusal, made at 100000 + TENTATIVAS - 1, and its end is
    // exclusive: still blocked at fim - 1, free at fim.
    const long fim = 100000 + Bloqueio::TENTATIVAS - 1 + Bloqueio::JANELA_MS;
    EXPECT_TRUE(b.bloqueado(endereco(4), fim - 1));
    EXPECT_EQ(b.tamanho(), 1u);
    EXPECT_FALSE(b.bloqueado(endereco(4), fim));
    EXPECT_EQ(b.tamanho(), 0u);
}

TEST(Bloqueio, TabelaNaoPassaDoTeto)
{
    Bloqueio b;
    for (int i = 0; i < Bloqueio::TENTATIVAS; i++) {
        b.errou(endereco(1), i);
    }
    // A crowd of addresses, each with one refusal within the same minute.
    const std::uint32_t multidao = 3 * Bloqueio::LIMITE;
    for (std::uint32_t n = 0; n < multidao; n++) {
        b.errou(endereco(100 + n), 10);
        ASSERT_LE(b.tamanho(), Bloqueio::LIMITE);
    }
    EXPECT_EQ(b.tamanho(), Bloqueio::LIMITE);
    // The silenced address stays silenced; the newest still count towards theirs.
    EXPECT_TRUE(b.bloqueado(endereco(1), 20));
    const std::uint32_t ultimo = endereco(100 + multidao - 1);
    // Starts at 1 because the crowd already gave this address one refusal; reaching TENTATIVAS
    // here shows that the full table had kept its entry.
    for (int i = 1; i < Bloqueio::TENTATIVAS; i++) {
        b.errou(ultimo, 20 + i);
    }
    EXPECT_TRUE(b.bloqueado(ultimo, 30));
}

TEST(Avisos, UmaLinhaPorEnderecoEMotivoPorMinutoComAContaDasOutras)
{
    Avisos a;
    const std::uint32_t um = endereco(1);
    EXPECT_TRUE(a.recusou(um, 1, 0).escrever);
    for (int i = 1; i <= 100; i++) {
        EXPECT_FALSE(a.recusou(um, 1, i).escrever);
    }
    // Another reason of the same address has a line of its own, which tells of the others.
    const Avisos::Linha outroMotivo = a.recusou(um, 3, 200);
    EXPECT_TRUE(outroMotivo.escrever);
    EXPECT_EQ(outroMotivo.caladas, 100);
    EXPECT_FALSE(a.recusou(um, 1, Avisos::MINUTO_MS - 1).escrever);
    const Avisos::Linha depois = a.recusou(um, 1, Avisos::MINUTO_MS);
    EXPECT_TRUE(depois.escrever);
    // Only the refusal at MINUTO_MS - 1 is left to tell of, since the line for the other reason
    // already reported the 100 before it.
    EXPECT_EQ(depois.caladas, 1);
}

TEST(Avisos, MultidaoDeEnderecosEscrevePoucasLinhas)
{
    Avisos a;
    int linhas = 0;
    for (std::uint32_t n = 0; n < 20000; n++) {
        linhas += a.recusou(endereco(n), 1, n / 100).escrever ? 1 : 0;
    }
    EXPECT_EQ(linhas, static_cast<int>(Avisos::PARES));
    const Avisos::Linha proxima = a.recusou(endereco(5), 1, Avisos::MINUTO_MS + 200);
    EXPECT_TRUE(proxima.escrever);
    EXPECT_EQ(proxima.caladas, 20000 - static_cast<long>(Avisos::PARES));
}

TEST(Avisos, LinhasDeEntradaESaidaPoucasPorMinutoComAContaDasOutras)
{
    Avisos a(3);
    const std::uint32_t um = endereco(1);
    int linhas = 0;
    for (int i = 0; i < 200; i++) {
        linhas += a.aconteceu(um, 0, i).escrever ? 1 : 0;
        linhas += a.aconteceu(um, 1, i).escrever ? 1 : 0;
    }
    // Three lines for each of the two kinds; the other 394 of the 400 events are told together by
    // the next line, whatever their kind.
    EXPECT_EQ(linhas, 6);
    const Avisos::Linha depois = a.aconteceu(um, 0, Avisos::MINUTO_MS);
    EXPECT_TRUE(depois.escrever);
    EXPECT_EQ(depois.caladas, 400 - 6);
}
