/*
 * Reads connection requests out of raw ENet datagrams and picks the seat, if any, that must go to
 * make room. conexaoPedida yields the id a Pedido carries beside its address, and quemSai weighs
 * that against the seats. Nothing is kept between calls and no seat is changed here: the caller
 * acts on the index returned.
 */
#include "Porteiro.h"

#include <arpa/inet.h>

#include <cstring>

namespace Porteiro {

std::optional<enet_uint32> conexaoPedida(const enet_uint8* dados, std::size_t tamanho)
{
    ENetProtocolHeader cabecalho{};
    if (tamanho < offsetof(ENetProtocolHeader, sentTime)) {
        return std::nullopt;
    }
    std::memcpy(&cabecalho.peerID, dados, sizeof cabecalho.peerID);
    const enet_uint16 numero = ntohs(cabecalho.peerID);
    // Only a datagram to no peer yet can ask for a seat, and ENet takes no compressed one here.
    const enet_uint16 bandeiras = numero & ENET_PROTOCOL_HEADER_FLAG_MASK;
    const enet_uint16 par = numero & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    if (par != ENET_PROTOCOL_MAXIMUM_PEER_ID || (bandeiras & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0) {
        return std::nullopt;
    }
    // The send time is optional: the first command starts at byte 4 with it, at byte 2 without.
    const std::size_t inicio = (bandeiras & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0
                                   ? sizeof(ENetProtocolHeader)
                                   : offsetof(ENetProtocolHeader, sentTime);
    ENetProtocolConnect pedido{};
    if (tamanho < inicio + sizeof pedido) {
        return std::nullopt;
    }
    std::memcpy(&pedido, dados + inicio, sizeof pedido);
    if ((pedido.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) {
        return std::nullopt;
    }
    // Left in the byte order it arrived in: quemSai only tests it for equality, so Lugar::conexao
    // must hold it the same way.
    const enet_uint32 conexao = pedido.connectID;
    return conexao;
}

namespace {

bool mesmoHost(const ENetAddress& a, const ENetAddress& b) { return a.host == b.host; }

// The oldest seat whose handshake never completed in its round trip's time,
// of the address alone when given.
int maisVelho(const std::vector<Lugar>& lugares, const ENetAddress* doEndereco, long agoraMs)
{
    int sai = -1;
    for (std::size_t i = 0; i < lugares.size(); i++) {
        const Lugar& l = lugares[i];
        // An age of exactly IDADE_MINIMA_MS is enough, and the strict comparison of desde leaves a
        // tie to the lower index.
        if (l.estado == Estado::MeioAberto && agoraMs - l.desde >= IDADE_MINIMA_MS &&
            (doEndereco == nullptr || mesmoHost(l.endereco, *doEndereco)) &&
            (sai < 0 || l.desde < lugares[static_cast<std::size_t>(sai)].desde)) {
            sai = static_cast<int>(i);
        }
    }
    return sai;
}

}  // namespace

int quemSai(const std::vector<Lugar>& lugares, const Pedido& pedido, std::size_t porEndereco, long agoraMs)
{
    std::size_t livres = 0;
    std::size_t meioAbertos = 0;
    std::size_t doEndereco = 0;
    for (const Lugar& l : lugares) {
        if (l.estado == Estado::Livre) {
            livres++;
            continue;
        }
        // A request sent again is one ENet already seated: it takes no second seat.
        if (mesmoHost(l.endereco, pedido.endereco) && l.endereco.port == pedido.endereco.port &&
            l.conexao == pedido.conexao) {
            return ENTRA;
        }
        meioAbertos += l.estado == Estado::MeioAberto ? 1 : 0;
        doEndereco += mesmoHost(l.endereco, pedido.endereco) ? 1 : 0;
    }
    // Checked before the shared limit, so an address at its own limit gives up one of its
    // half-open seats, not another's.
    if (doEndereco >= porEndereco) {
        const int sai = maisVelho(lugares, &pedido.endereco, agoraMs);
        return sai >= 0 ? sai : ENTRA;
    }
    // With 48 half-open seats, the oldest goes if seated 300 ms ago; at 299 ms the request stays
    // out. Completed seats are never picked, so when they fill every place the answer is also
    // FICA_DE_FORA.
    if (livres == 0 || meioAbertos >= MEIO_ABERTOS) {
        const int sai = maisVelho(lugares, nullptr, agoraMs);
        return sai >= 0 ? sai : FICA_DE_FORA;
    }
    return ENTRA;
}

}  // namespace Porteiro
