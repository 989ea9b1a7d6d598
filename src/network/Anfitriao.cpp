#include "Anfitriao.h"

#include <allegro/internal/aintern.h>
#include <arpa/inet.h>
#include <enet/enet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "Avisos.h"
#include "Bloqueio.h"
#include "CodigoDeEntrada.h"
#include "Conexao.h"
#include "FonteDeAcoes.h"
#include "Mensagem.h"
#include "Porteiro.h"
#include "QuadroAEnviar.h"
#include "Pressoes.h"
#include "TelaPerdida.h"

namespace {

// The seated remote opens its window before it sends its first keys, and
// answers nothing meanwhile: its silence counts only from those keys on
// (until then ENet's own, longer, limit applies).
bool ouviuAsTeclas = false;

using Mensagem::Bytes;

// Seats: one remote player, room for the ones to be refused, and for requests
// never completed, which the door keeps to a share of them. One address holds
// a few at most (a remote coming back while its old connection is let go, two
// remotes on one machine), so one stranger cannot take them all.
constexpr std::size_t PARES = 64;
constexpr std::size_t PARES_POR_ENDERECO = 4;
// The network loop waits this long at most for a packet or for something the
// game hands over (ENet's own timers want a look now and then), and one pass
// serves this many events at most: however fast packets come, the pictures go
// out and the silent are let go between two passes.
constexpr int PASSO_DO_SERVICO_MS = 5;
constexpr int EVENTOS_POR_PASSO = 64;
// A connection, half-open or not, that has not said hello by then is let go,
// so idle ones cannot fill the seats and keep the remote player out.
constexpr long PRAZO_DO_OLA_MS = 2000;
constexpr std::size_t MAIOR_ESPERA_DO_CONVIDADO = 64 * 1024;
// A remote player's messages are a few bytes: nothing bigger is taken in, so
// no stranger makes the host hold a large packet. ENet holds what is sent to
// the same bound, so the pictures are let past it one at a time.
constexpr std::size_t MAIOR_PACOTE_DO_CONVIDADO = 1024;
// Why a stranger was let go without a refusal message: it said no hello in time.
constexpr int CALADO_ANTES_DO_OLA = 0;
// A code holder coming and going writes a line each time for a few times a
// minute, then now and then, as the refusals do.
constexpr int ENTRADAS_POR_MINUTO = 3;
enum Passagem { ENTROU, SAIU };

const char* const TEXTO_PLAYER_2_SAIU = "PLAYER 2 LEFT";
const char* const TEXTO_PLAYER_1_SAIU = "PLAYER 1 LEFT";

// The actions each rider's remote player may hold: their own ride and the
// control keys both players share, never quit nor mute (those stay at the
// remote's own computer).
std::uint32_t permitidas(Mensagem::Cavaleiro cavaleiro)
{
    static const Acao VAQUEIRA[] = {Acao::VaqueiraCima, Acao::VaqueiraBaixo, Acao::VaqueiraEsquerda,
                                    Acao::VaqueiraDireita, Acao::VaqueiraPontuar};
    static const Acao VAQUEIRO[] = {Acao::VaqueiroCima, Acao::VaqueiroBaixo, Acao::VaqueiroEsquerda,
                                    Acao::VaqueiroDireita, Acao::VaqueiroDerrubar};
    std::uint32_t bits = Mensagem::bit(Acao::Confirmar) | Mensagem::bit(Acao::Pausar) |
                         Mensagem::bit(Acao::PularEstagio);
    for (Acao a : cavaleiro == Mensagem::Cavaleiro::Vaqueira ? VAQUEIRA : VAQUEIRO) {
        bits |= Mensagem::bit(a);
    }
    return bits;
}

long agoraMs()
{
    using namespace std::chrono;
    return static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// What the game's threads hand over, guarded by `trava`.
struct Pendente {
    QuadroAEnviar quadro;
    std::vector<Bytes> mensagens;
    Trilha trilha = Trilha::Nenhuma;
    bool pausada = false;
};

std::mutex trava;
Pendente pendente;

std::atomic<bool> estaAberto{false};
std::atomic<std::uint32_t> seguradas{0};
std::atomic<bool> avisoDePerda{false};
std::atomic<bool> ausente{false};
// The host's player is on a screen of the host's own (the options): the remote's presses wait for none.
std::atomic<bool> pressoesRetidas{false};
std::atomic<Mensagem::Cavaleiro> cavaleiroSentado{Mensagem::Cavaleiro::Vaqueira};
// Once a remote player has joined, their rider stays theirs, also while they are away.
std::atomic<bool> jaSentou{false};
std::string codigoDaVez;
std::vector<std::string> enderecos;
std::uint16_t portaDaVez = Anfitriao::PORTA_PADRAO;

// Only the connection's thread touches these.
ENetHost* anfitriao = nullptr;
ENetPeer* sentado = nullptr;
std::uint32_t ultimoNumero = 0;
Bloqueio bloqueio;
Avisos avisos;
Avisos passagens{ENTRADAS_POR_MINUTO};
// Each seat's connection as last seen: a seat let go and taken again between
// two looks is another connection, with a deadline of its own.
struct Vigia {
    enet_uint32 conexao = 0;
    ENetAddress endereco{0, 0};
    long prazo = 0;
    bool saudou = false;
};
std::vector<Vigia> vigias(PARES);
std::atomic<bool> encerrando{false};
std::thread servico;
// Written by the game's hooks while a remote player is seated: the loop sends
// a picture as soon as it is shown, not at the end of its wait.
std::atomic<int> despertador{-1};
std::atomic<bool> haSentado{false};

void acordar()
{
    const std::uint64_t um = 1;
    const int fd = despertador;
    if (fd >= 0 && write(fd, &um, sizeof um) < 0) {
        // Full or gone: the loop wakes by its own wait all the same.
    }
}

// Until a packet comes, the game hands something over, or the pass's wait is up.
void esperar()
{
    const int fd = despertador;
    pollfd olhar[] = {{anfitriao->socket, POLLIN, 0}, {fd, POLLIN, 0}};
    if (poll(olhar, 2, PASSO_DO_SERVICO_MS) > 0 && (olhar[1].revents & POLLIN) != 0) {
        std::uint64_t vezes = 0;
        if (read(fd, &vezes, sizeof vezes) < 0) {
            // Another read took them: nothing to do.
        }
    }
}

void marcarTudo()
{
    std::lock_guard<std::mutex> guarda(trava);
    pendente.quadro.tudo();
}

std::string ip(const ENetAddress& endereco)
{
    char texto[64] = "?";
    enet_address_get_host_ip(&endereco, texto, sizeof texto);
    return texto;
}

// The seat's watch, started afresh when the connection in it is a new one.
Vigia& vigia(const ENetPeer* par, long agora)
{
    Vigia& v = vigias[static_cast<std::size_t>(par - anfitriao->peers)];
    if (v.prazo == 0 || v.conexao != par->connectID || v.endereco.host != par->address.host ||
        v.endereco.port != par->address.port) {
        v = Vigia{par->connectID, par->address, agora + PRAZO_DO_OLA_MS, false};
    }
    return v;
}

// Every refusal counts against its address; its line is written only now and then.
void contarRecusa(const ENetAddress& endereco, int motivo, const char* porque)
{
    const long agora = agoraMs();
    bloqueio.errou(endereco.host, agora);
    const Avisos::Linha linha = avisos.recusou(endereco.host, motivo, agora);
    if (!linha.escrever) {
        return;
    }
    std::fprintf(stderr, "brelumo: a remote player at %s was refused: %s", ip(endereco).c_str(), porque);
    if (linha.caladas > 0) {
        std::fprintf(stderr, " (%ld more refusals since the line before went unwritten)", linha.caladas);
    }
    std::fprintf(stderr, "\n");
}

// The remote player's joining and leaving, written only now and then when they come thick and fast.
void contarPassagem(const ENetAddress& endereco, Passagem passagem)
{
    const Avisos::Linha linha = passagens.aconteceu(endereco.host, passagem, agoraMs());
    if (!linha.escrever) {
        return;
    }
    if (passagem == ENTROU) {
        std::fprintf(stderr, "brelumo: the remote player at %s joined", ip(endereco).c_str());
    } else {
        std::fprintf(stderr, "brelumo: the remote player left; the same code lets them join again");
    }
    if (linha.caladas > 0) {
        std::fprintf(stderr, " (%ld more joins and leaves since the line before went unwritten)", linha.caladas);
    }
    std::fprintf(stderr, "\n");
}

void recusar(ENetPeer* par, Mensagem::Motivo motivo, const char* porque)
{
    contarRecusa(par->address, static_cast<int>(motivo), porque);
    Conexao::enviar(par, Mensagem::codificar(Mensagem::Recusa{motivo, Mensagem::VERSAO_DO_PROTOCOLO}));
    enet_peer_disconnect_later(par, 0);
}

void sentar(ENetPeer* par, Mensagem::Cavaleiro cavaleiro)
{
    sentado = par;
    ultimoNumero = 0;
    cavaleiroSentado = cavaleiro;
    Conexao::vigiar(par);
    Conexao::enviar(par, Mensagem::codificar(Mensagem::BemVindo{}));
    Trilha trilha;
    bool pausada;
    {
        std::lock_guard<std::mutex> guarda(trava);
        trilha = pendente.trilha;
        pausada = pendente.pausada;
    }
    Conexao::enviar(par, Mensagem::codificar(Mensagem::Musica{trilha, pausada}));
    marcarTudo();
    ausente = false;
    jaSentou = true;
    haSentado = true;
    ouviuAsTeclas = false;
    contarPassagem(par->address, ENTROU);
}

void atenderOla(ENetPeer* par, const Mensagem::Ola& ola)
{
    if (par == sentado) {
        return;
    }
    vigia(par, agoraMs()).saudou = true;
    if (ola.versao != Mensagem::VERSAO_DO_PROTOCOLO) {
        recusar(par, Mensagem::Motivo::Versao, "its game is of another version");
    } else if (!CodigoDeEntrada::confere(codigoDaVez, ola.codigo)) {
        recusar(par, Mensagem::Motivo::CodigoErrado, "wrong join code");
    } else if (sentado != nullptr) {
        recusar(par, Mensagem::Motivo::Cheio, "the game is full");
    } else {
        sentar(par, ola.cavaleiro);
    }
}

// The remote's presses come as its held keys going down: the control keys and
// the menu's arrows count each once, as a key pressed at the host's keyboard.
// Riding is held state, read through segurando.
void apertarNoAnfitriao(Acao acao)
{
    static const std::uint32_t SAO_PRESSOES =
        Mensagem::bit(Acao::Confirmar) | Mensagem::bit(Acao::Pausar) | Mensagem::bit(Acao::PularEstagio) |
        Mensagem::bit(Acao::VaqueiroCima) | Mensagem::bit(Acao::VaqueiroBaixo) |
        Mensagem::bit(Acao::VaqueiroEsquerda) | Mensagem::bit(Acao::VaqueiroDireita);
    if ((SAO_PRESSOES & Mensagem::bit(acao)) != 0 && !pressoesRetidas) {
        Pressoes::apertar(acao);
    }
}

void atenderAcoes(ENetPeer* par, const Mensagem::Acoes& acoes)
{
    // Reliable and in order as ENet sends them, but a number that does not
    // grow is dropped all the same.
    if (par != sentado || acoes.numero <= ultimoNumero) {
        return;
    }
    ultimoNumero = acoes.numero;
    ouviuAsTeclas = true;
    const std::uint32_t novas = acoes.seguradas & permitidas(cavaleiroSentado);
    const std::uint32_t apertadas = novas & ~seguradas.load();
    seguradas = novas;
    for (Acao a : Teclas::acoes()) {
        if ((apertadas & Mensagem::bit(a)) != 0) {
            apertarNoAnfitriao(a);
        }
    }
}

void receber(ENetPeer* par, const ENetPacket* pacote)
{
    auto mensagem = Mensagem::decodificarDoConvidado(pacote->data, pacote->dataLength);
    if (!mensagem) {
        return;
    }
    if (auto* ola = std::get_if<Mensagem::Ola>(&*mensagem)) {
        atenderOla(par, *ola);
    } else if (auto* acoes = std::get_if<Mensagem::Acoes>(&*mensagem)) {
        atenderAcoes(par, *acoes);
    }
}

void perder(ENetPeer* par)
{
    if (par != sentado) {
        return;
    }
    sentado = nullptr;
    haSentado = false;
    seguradas = 0;
    ausente = true;
    avisoDePerda = true;
    contarPassagem(par->address, SAIU);
}

void atender(const ENetEvent& evento)
{
    switch (evento.type) {
    case ENET_EVENT_TYPE_CONNECT:
        // An address that guessed too often is not answered at all.
        if (bloqueio.bloqueado(evento.peer->address.host, agoraMs())) {
            enet_peer_reset(evento.peer);
        }
        break;
    case ENET_EVENT_TYPE_RECEIVE:
        receber(evento.peer, evento.packet);
        enet_packet_destroy(evento.packet);
        break;
    case ENET_EVENT_TYPE_DISCONNECT:
        perder(evento.peer);
        break;
    case ENET_EVENT_TYPE_NONE:
        break;
    }
}

// The rows changed since the last picture sent, once ENet has handed the
// last one to the wire: a slow link gets fewer, larger pictures, never a queue.
// The game's threads wait only while the rows are read, never on their compression.
void enviarQuadro()
{
    if (sentado == nullptr || !Conexao::livre(sentado)) {
        return;
    }
    static Mensagem::QuadroPronto pronto;
    {
        std::lock_guard<std::mutex> guarda(trava);
        if (!pendente.quadro.tirar(pronto)) {
            return;
        }
    }
    const Bytes bytes = Mensagem::codificar(pronto);
    // Only this thread serves the host: nothing is taken in while the bound is up.
    anfitriao->maximumPacketSize = ENET_HOST_DEFAULT_MAXIMUM_PACKET_SIZE;
    Conexao::enviar(sentado, bytes);
    anfitriao->maximumPacketSize = MAIOR_PACOTE_DO_CONVIDADO;
}

void enviarPendentes()
{
    std::vector<Bytes> mensagens;
    {
        std::lock_guard<std::mutex> guarda(trava);
        mensagens.swap(pendente.mensagens);
    }
    if (sentado == nullptr) {
        return;
    }
    for (const Bytes& m : mensagens) {
        Conexao::enviar(sentado, m);
    }
    enviarQuadro();
    // Out now, not at the next pass.
    enet_host_flush(anfitriao);
}

// Every seat but the remote player's is let go PRAZO_DO_OLA_MS after it was
// taken, whatever its state: a refused one has had its answer by then, and a
// silent one, even one that never finished connecting, counts as refused.
void dispensarCalados()
{
    const long agora = agoraMs();
    for (std::size_t i = 0; i < anfitriao->peerCount; i++) {
        ENetPeer* par = &anfitriao->peers[i];
        if (par == sentado || par->state == ENET_PEER_STATE_DISCONNECTED) {
            vigias[i].prazo = 0;
            continue;
        }
        // A refused connection's refusal has arrived and its goodbye is on
        // the wire: its seat is free at once, not when a stranger answers.
        if (par->state == ENET_PEER_STATE_DISCONNECTING && enet_list_empty(&par->outgoingCommands)) {
            enet_peer_reset(par);
            vigias[i].prazo = 0;
            continue;
        }
        Vigia& v = vigia(par, agora);
        if (agora <= v.prazo) {
            continue;
        }
        v.prazo = 0;
        // A handshake never completed proves nothing of the address it gave:
        // anyone can send a request in another's name, or from behind its NAT.
        if (!v.saudou && par->state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) {
            contarRecusa(par->address, CALADO_ANTES_DO_OLA, "it said no hello in time");
        }
        if (par->state == ENET_PEER_STATE_CONNECTED) {
            enet_peer_disconnect_now(par, 0);
        } else {
            // Never answered: the address it gave may not be its own.
            enet_peer_reset(par);
        }
    }
}

// Before ENet seats a connection request, a half-open seat in its way is let
// go; false when the request must wait outside (its sender asks again).
bool abrirLugar(const ENetAddress& de, enet_uint32 conexao)
{
    const long agora = agoraMs();
    std::vector<Porteiro::Lugar> lugares;
    lugares.reserve(anfitriao->peerCount);
    for (std::size_t i = 0; i < anfitriao->peerCount; i++) {
        ENetPeer* par = &anfitriao->peers[i];
        if (par->state == ENET_PEER_STATE_DISCONNECTED) {
            lugares.push_back(Porteiro::Lugar{Porteiro::Estado::Livre, par->address, 0, 0});
            continue;
        }
        const Porteiro::Estado estado = par->state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT
                                            ? Porteiro::Estado::MeioAberto
                                            : Porteiro::Estado::Completo;
        const long desde = vigia(par, agora).prazo - PRAZO_DO_OLA_MS;
        lugares.push_back(Porteiro::Lugar{estado, par->address, par->connectID, desde});
    }
    const int sai = Porteiro::quemSai(lugares, Porteiro::Pedido{de, conexao}, PARES_POR_ENDERECO, agora);
    if (sai >= 0) {
        enet_peer_reset(&anfitriao->peers[sai]);
        vigias[static_cast<std::size_t>(sai)].prazo = 0;
    }
    return sai != Porteiro::FICA_DE_FORA;
}

// An address refused too often is not listened to at all, down to its
// connection requests; the seated remote player is always heard.
int ENET_CALLBACK escutar(ENetHost* host, ENetEvent*)
{
    const ENetAddress& de = host->receivedAddress;
    if (sentado != nullptr && sentado->address.host == de.host && sentado->address.port == de.port) {
        return 0;
    }
    if (bloqueio.bloqueado(de.host, agoraMs())) {
        return 1;
    }
    const auto conexao = Porteiro::conexaoPedida(host->receivedData, host->receivedDataLength);
    return conexao && !abrirLugar(de, *conexao) ? 1 : 0;
}

// The events that have come, up to a pass's worth; true when more may wait.
bool atenderUmPasso()
{
    ENetEvent evento;
    for (int n = 0; n < EVENTOS_POR_PASSO; n++) {
        if (enet_host_service(anfitriao, &evento, 0) <= 0) {
            return false;
        }
        atender(evento);
    }
    return true;
}

void servir()
{
    bool maisEsperam = false;
    while (!encerrando) {
        if (!maisEsperam) {
            esperar();
        }
        maisEsperam = atenderUmPasso();
        // A seated player unheard for a moment is gone: the stage must pause
        // within two seconds, long before ENet would give up on the link.
        if (sentado != nullptr && ouviuAsTeclas && Conexao::calado(sentado)) {
            ENetPeer* calado = sentado;
            perder(calado);
            enet_peer_reset(calado);
        }
        dispensarCalados();
        enviarPendentes();
    }
}

// The library's exit runs this on every way the game ends, and so does the
// display's going away: the remote player hears that the host quit rather
// than waiting for a lost connection.
void fechar()
{
    // The display gone may have a thread of its own here while the library's exit runs it too.
    static std::mutex fechando;
    std::lock_guard<std::mutex> vez(fechando);
    if (!estaAberto) {
        return;
    }
    encerrando = true;
    acordar();
    if (servico.joinable()) {
        servico.join();
    }
    if (sentado != nullptr) {
        Conexao::enviar(sentado, Mensagem::codificar(Mensagem::Tchau{}));
        enet_peer_disconnect_later(sentado, Conexao::MOTIVO_SAIU);
        Conexao::esvaziar(anfitriao, sentado);
    }
    enet_host_destroy(anfitriao);
    // The wake-up stays open until the process ends: a game thread may still
    // be writing to it, and a number closed could be another file's by then.
    estaAberto = false;
}

std::vector<std::string> enderecosDaMaquina()
{
    std::vector<std::string> lista;
    ifaddrs* todos = nullptr;
    if (getifaddrs(&todos) == 0) {
        for (ifaddrs* i = todos; i != nullptr; i = i->ifa_next) {
            if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET) {
                continue;
            }
            char texto[INET_ADDRSTRLEN] = "";
            const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
            if (ntohl(ipv4->sin_addr.s_addr) >> 24 != 127 &&
                inet_ntop(AF_INET, &ipv4->sin_addr, texto, sizeof texto) != nullptr) {
                lista.push_back(texto);
            }
        }
        freeifaddrs(todos);
    }
    // A machine without a network can still be joined from itself.
    lista.push_back("127.0.0.1");
    return lista;
}

// The remote player's held actions, one more source beside the host's keyboard.
class FonteDoConvidado : public FonteDeAcoes {
public:
    bool segurando(Acao acao) const override { return Anfitriao::segurando(acao); }
    bool tomou(Cavaleiro cavaleiro) const override
    {
        const Cavaleiro dele =
            cavaleiroSentado == Mensagem::Cavaleiro::Vaqueiro ? Cavaleiro::Vaqueiro : Cavaleiro::Vaqueira;
        return jaSentou && dele == cavaleiro;
    }
};
const FonteDoConvidado fonteDoConvidado;

}  // namespace

bool Anfitriao::abrir(std::uint16_t porta, std::string& erro)
{
    codigoDaVez = CodigoDeEntrada::gerar();
    if (codigoDaVez.empty()) {
        erro = "the system gave no random bytes for a join code";
        return false;
    }
    if (!Conexao::iniciar()) {
        erro = "the network library did not start";
        return false;
    }
    ENetAddress endereco{ENET_HOST_ANY, porta};
    anfitriao = enet_host_create(&endereco, PARES, Conexao::CANAIS, 0, 0);
    if (anfitriao == nullptr) {
        erro = "UDP port " + std::to_string(porta) + " cannot be opened (is another game using it?)";
        return false;
    }
    // A remote player only ever sends a few bytes at a time: ENet keeps no more
    // than this of it waiting in memory.
    anfitriao->maximumWaitingData = MAIOR_ESPERA_DO_CONVIDADO;
    anfitriao->maximumPacketSize = MAIOR_PACOTE_DO_CONVIDADO;
    anfitriao->duplicatePeers = PARES_POR_ENDERECO;
    anfitriao->intercept = escutar;
    despertador = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    portaDaVez = porta;
    enderecos = enderecosDaMaquina();
    estaAberto = true;
    Teclas::registrarFonte(&fonteDoConvidado);
    servico = std::thread(servir);
    _add_exit_func(fechar, "brelumo host");
    TelaPerdida::aoPerder(fechar);
    for (const std::string& e : enderecos) {
        std::fprintf(stderr, "brelumo: waiting for a remote player, who types: brelumo --join %s:%u --code %s\n",
                     e.c_str(), porta, codigoDaVez.c_str());
    }
    return true;
}

void Anfitriao::reterPressoes(bool reter) { pressoesRetidas = reter; }

bool Anfitriao::aberto() { return estaAberto; }

const std::string& Anfitriao::codigo() { return codigoDaVez; }

std::string Anfitriao::convite()
{
    if (!estaAberto) {
        return "";
    }
    return "brelumo --join " + enderecos.front() + ":" + std::to_string(portaDaVez) + " --code " + codigoDaVez;
}

void Anfitriao::quadroMudou(BITMAP* quadro, int primeira, int ultima)
{
    if (!estaAberto || quadro->w != Mensagem::LARGURA || quadro->h != Mensagem::ALTURA) {
        return;
    }
    std::lock_guard<std::mutex> guarda(trava);
    for (int y = primeira; y <= ultima; y++) {
        std::memcpy(pendente.quadro.linha(y), quadro->line[y], Mensagem::LARGURA * sizeof(std::uint32_t));
    }
    pendente.quadro.mudaram(primeira, ultima, haSentado);
    if (haSentado) {
        acordar();
    }
}

void Anfitriao::somTocado(Evento evento, int x)
{
    if (!estaAberto) {
        return;
    }
    std::lock_guard<std::mutex> guarda(trava);
    pendente.mensagens.push_back(Mensagem::codificar(Mensagem::Efeito{evento, x}));
    acordar();
}

void Anfitriao::trilhaTocada(Trilha trilha)
{
    std::lock_guard<std::mutex> guarda(trava);
    if (!estaAberto || trilha == pendente.trilha) {
        return;
    }
    pendente.trilha = trilha;
    pendente.pausada = false;
    pendente.mensagens.push_back(Mensagem::codificar(Mensagem::Musica{trilha, false}));
    acordar();
}

void Anfitriao::trilhaPausada(bool pausada)
{
    std::lock_guard<std::mutex> guarda(trava);
    if (!estaAberto) {
        return;
    }
    pendente.pausada = pausada;
    pendente.mensagens.push_back(Mensagem::codificar(Mensagem::Musica{pendente.trilha, pausada}));
    acordar();
}

bool Anfitriao::segurando(Acao acao) { return (seguradas.load() & Mensagem::bit(acao)) != 0; }

bool Anfitriao::temConvidado() { return estaAberto && jaSentou && !ausente; }

bool Anfitriao::tirarAvisoDePerda() { return avisoDePerda.exchange(false); }

const char* Anfitriao::avisoNaTela()
{
    if (!ausente) {
        return nullptr;
    }
    return cavaleiroSentado == Mensagem::Cavaleiro::Vaqueira ? TEXTO_PLAYER_2_SAIU : TEXTO_PLAYER_1_SAIU;
}
