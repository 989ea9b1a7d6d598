#ifndef BRELUMO_PORTEIRO_H
#define BRELUMO_PORTEIRO_H

#include <enet/enet.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Room at the door for whoever completes a handshake. A connection request
// costs nothing to send, from any address or in another's name, and each one
// holds a seat until it is answered or let go: requests never completed hold
// at most MEIO_ABERTOS seats, and never keep a request out of a seat, nor out
// of the few its address may hold. When one would, the oldest of them goes:
// a real handshake completes in a round trip, long before its turn comes.
namespace Porteiro {

constexpr std::size_t MEIO_ABERTOS = 16;

enum class Estado { Livre, MeioAberto, Completo };

struct Lugar {
    Estado estado;
    ENetAddress endereco;
    enet_uint32 conexao;
    long desde;
};

struct Pedido {
    ENetAddress endereco;
    enet_uint32 conexao;
};

// The connection request a datagram makes, if it makes one.
std::optional<enet_uint32> conexaoPedida(const enet_uint8* dados, std::size_t tamanho);

// The seat to let go before the request is taken, or -1 when it needs none
// (or none may go for it). porEndereco is the seats one address may hold.
int quemSai(const std::vector<Lugar>& lugares, const Pedido& pedido, std::size_t porEndereco);

}  // namespace Porteiro

#endif
