// A remote player of a newer game, for the end-to-end tests: it connects to
// the host at 127.0.0.1:PORT, says hello with the game's own encoder but one
// protocol version up, and prints what the host answers. The host must refuse
// it and say why; nothing else about it is different from a real remote's.
//
//     convidado_de_outra_versao PORT CODE
#include <enet/enet.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "Conexao.h"
#include "Mensagem.h"

namespace {

constexpr enet_uint32 ESPERA_MS = 5000;

const char* nome(Mensagem::Motivo motivo)
{
    switch (motivo) {
    case Mensagem::Motivo::CodigoErrado:
        return "wrong code";
    case Mensagem::Motivo::Cheio:
        return "full";
    case Mensagem::Motivo::Versao:
        return "another version";
    }
    return "?";
}

// Prints every answer until the host closes the connection; true when one of
// them was a refusal for the version.
bool ouvir(ENetHost* local)
{
    bool recusado = false;
    ENetEvent evento;
    while (enet_host_service(local, &evento, ESPERA_MS) > 0) {
        if (evento.type == ENET_EVENT_TYPE_DISCONNECT) {
            std::printf("disconnected\n");
            return recusado;
        }
        if (evento.type != ENET_EVENT_TYPE_RECEIVE) {
            continue;
        }
        auto mensagem = Mensagem::decodificarDoAnfitriao(evento.packet->data, evento.packet->dataLength);
        enet_packet_destroy(evento.packet);
        if (mensagem && std::holds_alternative<Mensagem::Recusa>(*mensagem)) {
            const auto& recusa = std::get<Mensagem::Recusa>(*mensagem);
            std::printf("refused: %s; the host speaks version %u\n", nome(recusa.motivo),
                        static_cast<unsigned>(recusa.versaoDoAnfitriao));
            recusado = recusa.motivo == Mensagem::Motivo::Versao;
        } else if (mensagem && std::holds_alternative<Mensagem::BemVindo>(*mensagem)) {
            std::printf("seated\n");
        } else {
            std::printf("another message\n");
        }
        std::fflush(stdout);
    }
    std::printf("no answer\n");
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || !Conexao::iniciar()) {
        std::fprintf(stderr, "usage: convidado_de_outra_versao PORT CODE\n");
        return 2;
    }
    ENetHost* local = enet_host_create(nullptr, 1, Conexao::CANAIS, 0, 0);
    ENetAddress endereco{0, static_cast<enet_uint16>(std::atoi(argv[1]))};
    enet_address_set_host(&endereco, "127.0.0.1");
    ENetPeer* anfitriao = local != nullptr ? enet_host_connect(local, &endereco, Conexao::CANAIS, 0) : nullptr;
    ENetEvent evento;
    if (anfitriao == nullptr || enet_host_service(local, &evento, ESPERA_MS) <= 0 ||
        evento.type != ENET_EVENT_TYPE_CONNECT) {
        std::printf("no connection\n");
        return 1;
    }
    const auto versao = static_cast<std::uint16_t>(Mensagem::VERSAO_DO_PROTOCOLO + 1);
    Conexao::enviar(anfitriao, Mensagem::codificar(Mensagem::Ola{versao, argv[2], Mensagem::Cavaleiro::Vaqueira}));
    const bool recusado = ouvir(local);
    enet_host_destroy(local);
    return recusado ? 0 : 1;
}
