#include "Porteiro.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "Conexao.h"

namespace {

using Porteiro::Estado;
using Porteiro::Lugar;

constexpr std::size_t POR_ENDERECO = 4;
constexpr long AGORA = 100000;
constexpr long VELHO = AGORA - Porteiro::IDADE_MINIMA_MS;
constexpr long NOVO = AGORA - Porteiro::IDADE_MINIMA_MS + 1;

ENetAddress endereco(std::uint32_t n, enet_uint16 porta = 5000) { return ENetAddress{htonl(0x7F000000u + n), porta}; }

Lugar lugar(Estado estado, std::uint32_t n, long desde, enet_uint32 conexao = 7)
{
    return Lugar{estado, endereco(n), conexao, desde};
}

// The seats: `meioAbertos` half-open ones from addresses 100 on, seated `desde`, then
// completed ones from addresses 200 on, then free ones up to `total`.
std::vector<Lugar> lugares(std::size_t meioAbertos, long desde, std::size_t completos, std::size_t total)
{
    std::vector<Lugar> l;
    for (std::size_t i = 0; i < meioAbertos; i++) {
        l.push_back(lugar(Estado::MeioAberto, 100 + static_cast<std::uint32_t>(i), desde + static_cast<long>(i)));
    }
    for (std::size_t i = 0; i < completos; i++) {
        l.push_back(lugar(Estado::Completo, 200 + static_cast<std::uint32_t>(i), 0));
    }
    while (l.size() < total) {
        l.push_back(lugar(Estado::Livre, 0, 0));
    }
    return l;
}

int quemSai(const std::vector<Lugar>& l, std::uint32_t de, enet_uint32 conexao = 99)
{
    return Porteiro::quemSai(l, Porteiro::Pedido{endereco(de), conexao}, POR_ENDERECO, AGORA);
}

}  // namespace

TEST(Porteiro, MeioAbertosNaoPassamDoTetoNemTomamOsLugaresDosCompletos)
{
    const std::size_t teto = Porteiro::MEIO_ABERTOS;
    // Room for one more half-open seat: it comes in, nobody goes.
    EXPECT_EQ(quemSai(lugares(teto - 1, VELHO - 1000, 0, 64), 1), Porteiro::ENTRA);
    // The half-open seats are all taken: the oldest goes, once it had its round trip.
    EXPECT_EQ(quemSai(lugares(teto, VELHO - 1000, 0, 64), 1), 0);
    EXPECT_EQ(quemSai(lugares(teto, NOVO, 0, 64), 1), Porteiro::FICA_DE_FORA);
    // No seat free: a half-open one goes, never a completed one.
    EXPECT_EQ(quemSai(lugares(2, VELHO - 1, 62, 64), 1), 0);
    EXPECT_EQ(quemSai(lugares(0, 0, 64, 64), 1), Porteiro::FICA_DE_FORA);
}

TEST(Porteiro, PedidosEmNomeDeUmEnderecoNaoOFecham)
{
    // The address's seats are taken by requests in its name: the oldest of its own goes.
    std::vector<Lugar> l = lugares(0, 0, 0, 64);
    for (std::size_t i = 0; i < POR_ENDERECO; i++) {
        l[i + 3] = lugar(Estado::MeioAberto, 1, VELHO - 10 + static_cast<long>(i), static_cast<enet_uint32>(i));
    }
    l[0] = lugar(Estado::MeioAberto, 50, VELHO - 5000);
    EXPECT_EQ(quemSai(l, 1), 3);
    // Its completed connections (two players behind one NAT) stay; ENet refuses the request itself.
    for (std::size_t i = 0; i < POR_ENDERECO; i++) {
        l[i + 3].estado = Estado::Completo;
    }
    EXPECT_EQ(quemSai(l, 1), Porteiro::ENTRA);
}

TEST(Porteiro, PedidoRepetidoNaoTiraNinguem)
{
    std::vector<Lugar> l = lugares(Porteiro::MEIO_ABERTOS, VELHO - 1000, 0, 64);
    EXPECT_EQ(quemSai(l, 100, 7), Porteiro::ENTRA);
}

TEST(Porteiro, ReconheceOPedidoDeConexaoDoENet)
{
    ASSERT_TRUE(Conexao::iniciar());
    // A socket of our own stands for the host: ENet's request to it is read as it goes out.
    const int porta = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(porta, 0);
    sockaddr_in aqui{};
    aqui.sin_family = AF_INET;
    aqui.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(porta, reinterpret_cast<sockaddr*>(&aqui), sizeof aqui), 0);
    socklen_t tamanho = sizeof aqui;
    ASSERT_EQ(getsockname(porta, reinterpret_cast<sockaddr*>(&aqui), &tamanho), 0);
    ENetHost* cliente = enet_host_create(nullptr, 1, Conexao::CANAIS, 0, 0);
    ASSERT_NE(cliente, nullptr);
    ENetAddress destino{htonl(INADDR_LOOPBACK), ntohs(aqui.sin_port)};
    ENetPeer* par = enet_host_connect(cliente, &destino, Conexao::CANAIS, 0);
    ASSERT_NE(par, nullptr);
    enet_host_flush(cliente);
    enet_uint8 dados[2048];
    const ssize_t lidos = recv(porta, dados, sizeof dados, 0);
    ASSERT_GT(lidos, 0);
    const auto conexao = Porteiro::conexaoPedida(dados, static_cast<std::size_t>(lidos));
    ASSERT_TRUE(conexao.has_value());
    EXPECT_EQ(*conexao, par->connectID);
    // Cut short, or to a peer already seated, it asks for nothing.
    EXPECT_FALSE(Porteiro::conexaoPedida(dados, static_cast<std::size_t>(lidos) - 1).has_value());
    EXPECT_FALSE(Porteiro::conexaoPedida(dados, 1).has_value());
    dados[0] = 0;
    dados[1] &= 0xF0;
    EXPECT_FALSE(Porteiro::conexaoPedida(dados, static_cast<std::size_t>(lidos)).has_value());
    enet_host_destroy(cliente);
    close(porta);
}
