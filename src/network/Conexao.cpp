/*
 * Wraps the ENet calls for starting the library, queueing packets, judging silence and finishing a
 * goodbye. iniciar has to succeed before a host is created, and esvaziar comes after the
 * disconnect request it delivers.
 */
#include "Conexao.h"

#include <cstdlib>

namespace Conexao {

namespace {

// A goodbye is worth this much of a closing game's time, no more.
constexpr int ESPERA_DA_DESPEDIDA_MS = 300;
constexpr enet_uint32 PASSO_MS = 10;

}  // namespace

bool iniciar()
{
    // The lambda runs once even if several threads call, and a failure is remembered too.
    static const bool iniciada = [] {
        if (enet_initialize() != 0) {
            return false;
        }
        std::atexit(enet_deinitialize);
        return true;
    }();
    return iniciada;
}

void enviar(ENetPeer* par, const Mensagem::Bytes& bytes)
{
    if (bytes.empty()) {
        return;
    }
    ENetPacket* pacote = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet owns the packet once it is queued; after a failed send it is still ours to destroy.
    if (pacote != nullptr && enet_peer_send(par, 0, pacote) != 0) {
        enet_packet_destroy(pacote);
    }
}

void vigiar(ENetPeer* par)
{
    constexpr enet_uint32 LIMITE_DO_ENET_MS = 10000;
    enet_peer_ping_interval(par, PING_MS);
    enet_peer_timeout(par, 0, LIMITE_DO_ENET_MS, LIMITE_DO_ENET_MS);
}

bool calado(const ENetPeer* par)
{
    // The last receipt is stamped with a service time, never later than now.
    return enet_time_get() - par->lastReceiveTime > SILENCIO_MS;
}

bool livre(ENetPeer* par) { return enet_list_empty(&par->outgoingCommands); }

void esvaziar(ENetHost* anfitriao, ENetPeer* par)
{
    enet_host_flush(anfitriao);
    ENetEvent evento;
    // At most 300 / 10 = 30 rounds; packets arriving meanwhile go unread but must still be freed
    // here.
    for (int esperado = 0; esperado < ESPERA_DA_DESPEDIDA_MS && par->state != ENET_PEER_STATE_DISCONNECTED;
         esperado += static_cast<int>(PASSO_MS)) {
        if (enet_host_service(anfitriao, &evento, PASSO_MS) > 0 && evento.type == ENET_EVENT_TYPE_RECEIVE) {
            enet_packet_destroy(evento.packet);
        }
    }
}

}  // namespace Conexao
