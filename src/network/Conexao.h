#ifndef BRELUMO_CONEXAO_H
#define BRELUMO_CONEXAO_H

#include <enet/enet.h>

#include <cstdint>

#include "Mensagem.h"

// What the host and the remote player share of ENet: one reliable, ordered
// channel (a picture is sent as the rows that changed, so none may be lost)
// and the reason a host gives when it ends a connection.
namespace Conexao {

constexpr std::size_t CANAIS = 1;
// The disconnect's data when the host's player quit, not when the link broke.
constexpr enet_uint32 MOTIVO_SAIU = 1;

// A peer heard from not at all for this long is gone. Both sides ping every
// PING_MS, so a live peer is heard several times a second even on a lossy
// link, where ENet's own timeouts (left long here) would tear down a
// connection that only lost a retransmission or two.
constexpr enet_uint32 SILENCIO_MS = 1500;
constexpr enet_uint32 PING_MS = 200;

// Pings often, and leaves the tearing down to calado.
void vigiar(ENetPeer* par);
// True when nothing at all has come from the peer for SILENCIO_MS.
bool calado(const ENetPeer* par);

// Starts the library once for the process; false when it cannot.
bool iniciar();
void enviar(ENetPeer* par, const Mensagem::Bytes& bytes);
// True when everything queued for the peer has gone out on the wire.
bool livre(ENetPeer* par);
// Serves the host until the peer's goodbye has gone out, or a short while.
void esvaziar(ENetHost* anfitriao, ENetPeer* par);

}  // namespace Conexao

#endif
