// A stranger on the host's network, for the end-to-end tests: it does not
// know the join code, and speaks to the host at 127.0.0.1:PORT from loopback
// addresses of its own (COUNT of them, from FIRST up), one socket each, in
// one of these ways, for at most SECONDS:
//
//     half-open   eight connection requests that are never completed, sent
//                 again every second
//     big         four connections (as many as the host lets one address
//                 hold), each sending one 32 MiB packet, connecting again
//                 whenever the host lets go
//     version     hellos one protocol version up, 1 ms apart, connecting
//                 again whenever the host lets go
//     code        one hello with a wrong join code, once
//     forged      the same eight requests every 2.5 s, each round let go by
//                 the host before the next; busy after the third round
//     flood       a connection that says no hello and sends one-byte packets,
//                 one every millisecond, connecting again whenever the host lets go
//     crowd       one connection request from each address, 80 a second,
//                 never completed nor read back
//     storm       the right code (CODE): joins and says goodbye at once,
//                 again and again, 200 times
//
//     estranho MODE PORT FIRST COUNT SECONDS [CODE]
//
// It prints "busy" once its traffic has reached the host (a first round of
// requests sent, a big packet, a hello or a flood on its way, a first
// refusal, a first seat), and at the end what it did and what the host
// answered, as "name: number" lines.
#include <arpa/inet.h>
#include <enet/enet.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Conexao.h"
#include "Mensagem.h"

namespace {

constexpr std::size_t PEDIDOS_MEIO_ABERTOS = 8;
constexpr std::size_t PACOTE_GRANDE = 32 * 1024 * 1024;
constexpr std::size_t CONEXOES_GRANDES_POR_ENDERECO = 4;
constexpr long INTERVALO_DOS_OLAS_MS = 1;
constexpr long ESPERA_DA_CONEXAO_MS = 1000;
// So many sockets at once, at most, in the one-hello-each way.
constexpr std::size_t DE_UMA_VEZ = 64;
constexpr long INTERVALO_DA_ENXURRADA_MS = 1;
constexpr long INTERVALO_DA_MULTIDAO_MS = 1000 / 80;
// The crowd's requests sent before the remote player is let come: enough to fill the seats.
constexpr long MULTIDAO_ANTES = 40;
constexpr long ENTRADAS_DA_TORMENTA = 200;

long agoraMs()
{
    using namespace std::chrono;
    return static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

struct Contagem {
    long pedidos = 0;
    long conexoes = 0;
    long olas = 0;
    long recusas = 0;
    long desconexoes = 0;
    long sentados = 0;
    long pacotes = 0;
};

struct Estranho {
    ENetHost* local = nullptr;
    ENetPeer* par = nullptr;
    bool conectado = false;
    long desde = 0;
    long ultimoOla = 0;
    bool terminado = false;
};

ENetAddress anfitriao;
std::string modo;
std::string codigoCerto;
Contagem contagem;

void ocupado()
{
    static bool dito = false;
    if (!dito) {
        dito = true;
        std::printf("busy\n");
        std::fflush(stdout);
    }
}

// Loopback addresses from the first up, skipping those ending in 0 or 255.
std::vector<std::uint32_t> enderecos(const char* primeiro, long quantos)
{
    in_addr a{};
    if (inet_pton(AF_INET, primeiro, &a) != 1) {
        return {};
    }
    std::vector<std::uint32_t> lista;
    for (std::uint32_t e = ntohl(a.s_addr); static_cast<long>(lista.size()) < quantos; e++) {
        if ((e & 0xFF) != 0 && (e & 0xFF) != 0xFF) {
            lista.push_back(htonl(e));
        }
    }
    return lista;
}

ENetHost* abrir(std::uint32_t endereco, std::size_t pares)
{
    ENetAddress local{endereco, 0};
    ENetHost* host = enet_host_create(&local, pares, Conexao::CANAIS, 0, 0);
    if (host == nullptr) {
        std::fprintf(stderr, "estranho: cannot open a socket at an address of 127.0.0.0/8\n");
        std::exit(2);
    }
    return host;
}

void enviarOla(Estranho& e, std::uint16_t versao, const char* codigo)
{
    Conexao::enviar(e.par, Mensagem::codificar(Mensagem::Ola{versao, codigo, Mensagem::Cavaleiro::Vaqueira}));
    contagem.olas++;
}

void conectar(Estranho& e, long agora)
{
    e.par = enet_host_connect(e.local, &anfitriao, Conexao::CANAIS, 0);
    e.conectado = false;
    e.desde = agora;
    contagem.pedidos++;
}

// Serves one stranger's socket without waiting; what to do on each event
// depends on the way.
void servir(Estranho& e, long agora)
{
    ENetEvent evento;
    while (!e.terminado && enet_host_service(e.local, &evento, 0) > 0) {
        switch (evento.type) {
        case ENET_EVENT_TYPE_CONNECT:
            e.conectado = true;
            contagem.conexoes++;
            if (modo == "big") {
                // One buffer for every packet: the stranger's memory is not what is measured.
                static const std::vector<std::uint8_t> bytes(PACOTE_GRANDE, 'B');
                ENetPacket* grande = enet_packet_create(bytes.data(), bytes.size(),
                                                        ENET_PACKET_FLAG_RELIABLE | ENET_PACKET_FLAG_NO_ALLOCATE);
                if (enet_peer_send(e.par, 0, grande) != 0) {
                    enet_packet_destroy(grande);
                }
                ocupado();
            } else if (modo == "code") {
                enviarOla(e, Mensagem::VERSAO_DO_PROTOCOLO, "WRONGCODE");
            } else if (modo == "storm") {
                enviarOla(e, Mensagem::VERSAO_DO_PROTOCOLO, codigoCerto.c_str());
            }
            break;
        case ENET_EVENT_TYPE_RECEIVE: {
            auto m = Mensagem::decodificarDoAnfitriao(evento.packet->data, evento.packet->dataLength);
            enet_packet_destroy(evento.packet);
            if (m && std::holds_alternative<Mensagem::Recusa>(*m)) {
                contagem.recusas++;
                ocupado();
                if (modo == "code") {
                    e.terminado = true;
                }
            } else if (m && std::holds_alternative<Mensagem::BemVindo>(*m)) {
                contagem.sentados++;
                if (modo == "storm") {
                    ocupado();
                    enet_peer_disconnect(e.par, 0);
                }
            }
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT:
            contagem.desconexoes++;
            e.conectado = false;
            e.par = nullptr;
            if (modo == "code") {
                e.terminado = true;
            }
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }
    if (e.terminado) {
        return;
    }
    if (modo == "storm" && contagem.sentados >= ENTRADAS_DA_TORMENTA && e.par == nullptr) {
        e.terminado = true;
        return;
    }
    if (modo == "version" || modo == "big" || modo == "flood" || modo == "storm") {
        if (e.par == nullptr || (!e.conectado && agora - e.desde > ESPERA_DA_CONEXAO_MS)) {
            if (e.par != nullptr) {
                enet_peer_reset(e.par);
            }
            conectar(e, agora);
        } else if (modo == "version" && e.conectado && agora - e.ultimoOla >= INTERVALO_DOS_OLAS_MS) {
            e.ultimoOla = agora;
            enviarOla(e, Mensagem::VERSAO_DO_PROTOCOLO + 1, "");
            ocupado();
        } else if (modo == "flood" && e.conectado && agora - e.ultimoOla >= INTERVALO_DA_ENXURRADA_MS) {
            e.ultimoOla = agora;
            // Unsequenced: no window of ENet's holds them back, each its own event at the host.
            static const enet_uint8 byte = 0;
            ENetPacket* pacote = enet_packet_create(&byte, 1, ENET_PACKET_FLAG_UNSEQUENCED);
            if (enet_peer_send(e.par, 0, pacote) != 0) {
                enet_packet_destroy(pacote);
            }
            contagem.pacotes++;
            ocupado();
        }
    }
}

// Requests sent and never looked at again: the host's answers wait unread.
void pedirMeioAberto(ENetHost* local)
{
    for (std::size_t i = 0; i < local->peerCount; i++) {
        enet_peer_reset(&local->peers[i]);
    }
    for (std::size_t i = 0; i < PEDIDOS_MEIO_ABERTOS; i++) {
        if (enet_host_connect(local, &anfitriao, Conexao::CANAIS, 0) != nullptr) {
            contagem.pedidos++;
        }
    }
    enet_host_flush(local);
}

void meioAbertos(const std::vector<std::uint32_t>& lista, long fim)
{
    // Forged rounds come only after the host has let the round before go.
    const long intervalo = modo == "forged" ? 2500 : 1000;
    const int rodadasAntes = modo == "forged" ? 3 : 1;
    std::vector<ENetHost*> locais;
    for (std::uint32_t endereco : lista) {
        locais.push_back(abrir(endereco, PEDIDOS_MEIO_ABERTOS));
    }
    int rodadas = 0;
    for (long proximo = agoraMs(); agoraMs() < fim; proximo += intervalo) {
        for (ENetHost* local : locais) {
            pedirMeioAberto(local);
        }
        if (++rodadas >= rodadasAntes) {
            ocupado();
        }
        while (agoraMs() < proximo + intervalo && agoraMs() < fim) {
            struct timespec pausa{0, 10 * 1000 * 1000};
            nanosleep(&pausa, nullptr);
        }
    }
    for (ENetHost* local : locais) {
        enet_host_destroy(local);
    }
}

// One request from each address, its socket closed at once: the host's answer goes nowhere.
void multidao(const std::vector<std::uint32_t>& lista, long fim)
{
    long proximo = agoraMs();
    for (std::uint32_t endereco : lista) {
        if (agoraMs() >= fim) {
            break;
        }
        ENetHost* local = abrir(endereco, 1);
        if (enet_host_connect(local, &anfitriao, Conexao::CANAIS, 0) != nullptr) {
            contagem.pedidos++;
        }
        enet_host_flush(local);
        enet_host_destroy(local);
        if (contagem.pedidos == MULTIDAO_ANTES) {
            ocupado();
        }
        proximo += INTERVALO_DA_MULTIDAO_MS;
        while (agoraMs() < proximo) {
            struct timespec pausa{0, 1000 * 1000};
            nanosleep(&pausa, nullptr);
        }
    }
}

void emGrupo(const std::vector<std::uint32_t>& lista, long fim)
{
    for (std::size_t inicio = 0; inicio < lista.size() && agoraMs() < fim; inicio += DE_UMA_VEZ) {
        std::vector<Estranho> grupo;
        for (std::size_t i = inicio; i < lista.size() && i < inicio + DE_UMA_VEZ; i++) {
            for (std::size_t k = 0; k < (modo == "big" ? CONEXOES_GRANDES_POR_ENDERECO : 1); k++) {
                Estranho e;
                e.local = abrir(lista[i], 1);
                grupo.push_back(e);
            }
        }
        for (Estranho& e : grupo) {
            conectar(e, agoraMs());
        }
        for (bool restam = true; restam && agoraMs() < fim;) {
            restam = false;
            const long agora = agoraMs();
            for (Estranho& e : grupo) {
                servir(e, agora);
                restam = restam || !e.terminado;
            }
            struct timespec pausa{0, 500 * 1000};
            nanosleep(&pausa, nullptr);
        }
        for (Estranho& e : grupo) {
            enet_host_destroy(e.local);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if ((argc != 6 && argc != 7) || !Conexao::iniciar()) {
        std::fprintf(stderr,
                     "usage: estranho half-open|forged|big|version|code|flood|crowd|storm PORT FIRST COUNT SECONDS [CODE]\n");
        return 2;
    }
    modo = argv[1];
    codigoCerto = argc == 7 ? argv[6] : "";
    anfitriao.port = static_cast<enet_uint16>(std::atoi(argv[2]));
    enet_address_set_host(&anfitriao, "127.0.0.1");
    const std::vector<std::uint32_t> lista = enderecos(argv[3], std::atol(argv[4]));
    const long fim = agoraMs() + 1000 * std::atol(argv[5]);
    if (lista.empty()) {
        std::fprintf(stderr, "estranho: FIRST must be an IPv4 address\n");
        return 2;
    }
    if (modo == "half-open" || modo == "forged") {
        meioAbertos(lista, fim);
    } else if (modo == "crowd") {
        multidao(lista, fim);
    } else if (modo == "big" || modo == "version" || modo == "code" || modo == "flood" || modo == "storm") {
        emGrupo(lista, fim);
    } else {
        std::fprintf(stderr, "estranho: no such way: %s\n", modo.c_str());
        return 2;
    }
    std::printf("requests: %ld\nconnections: %ld\nhellos: %ld\nrefusals: %ld\ndisconnections: %ld\nseated: %ld\n"
                "packets: %ld\n",
                contagem.pedidos, contagem.conexoes, contagem.olas, contagem.recusas, contagem.desconexoes,
                contagem.sentados, contagem.pacotes);
    return 0;
}
