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
// at most MEIO_ABERTOS seats, so the others stay for connections that did
// complete, and they never keep a new request out of a seat, nor out of the
// few its address may hold. When one would, the oldest of them goes, once it
// has had IDADE_MINIMA_MS for its round trip: a real handshake completes long
// before its turn comes, so a crowd only makes the half-open ones live shorter.
namespace Porteiro {

constexpr std::size_t MEIO_ABERTOS = 48;
constexpr long IDADE_MINIMA_MS = 300;
// What quemSai answers besides a seat to let go.
constexpr int ENTRA = -1;
constexpr int FICA_DE_FORA = -2;

enum class Estado { Livre, MeioAberto, Completo };

struct Lugar {
    Estado estado;
    ENetAddress endereco;
    enet_uint32 conexao;
    long desde;  // when the request was seated, in milliseconds of a steady clock
};

struct Pedido {
    ENetAddress endereco;
    enet_uint32 conexao;
};

// The connection request a datagram makes, if it makes one.
std::optional<enet_uint32> conexaoPedida(const enet_uint8* dados, std::size_t tamanho);

// The seat to let go before the request is taken; ENTRA when ENet may take it
// as it stands (it refuses on its own a request past the address's seats);
// FICA_DE_FORA when the half-open seats are all taken and none may go yet.
// porEndereco is the seats one address may hold.
int quemSai(const std::vector<Lugar>& lugares, const Pedido& pedido, std::size_t porEndereco, long agoraMs);

}  // namespace Porteiro

#endif
