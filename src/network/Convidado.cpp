#include "Convidado.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <enet/enet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "Conexao.h"
#include "Janela.h"
#include "Manete.h"
#include "Pressoes.h"
#include "Recurso.h"
#include "Som.h"
#include "TelaPerdida.h"
#include "Temporizador.h"

namespace {

// When the host was last heard from in any way: ENet stamps only the
// acknowledgements, and none came while this game opened its window.
enet_uint32 ouvidoEm = 0;
// Nothing waits on this player noticing a lost host but the player: a link
// that stalls for a second or two (a busy machine, a lossy network) keeps it.
constexpr enet_uint32 SILENCIO_DO_ANFITRIAO_MS = 5000;

constexpr enet_uint32 ESPERA_PELO_ANFITRIAO_MS = 5000;
constexpr enet_uint32 ESPERA_DO_SERVICO_MS = 5;
constexpr int STATUS_PERDIDO = 1;
constexpr std::size_t MAIOR_PACOTE_DO_ANFITRIAO = 2 * 1024 * 1024;

ENetHost* local = nullptr;
ENetPeer* anfitriao = nullptr;
Mensagem::Cavaleiro cavaleiro = Mensagem::Cavaleiro::Vaqueira;
std::uint32_t numero = 0;
std::uint32_t enviadas = 0;

// The loop holds the network only while it talks to ENet, which serves one
// thread at a time; the thread that finds the display gone takes it for the
// goodbye. What draws or plays runs without it: the library's display and
// sound take locks of their own, which that thread may be holding as it
// comes for the goodbye. A loop stuck with it anyway is not waited for long.
std::recursive_timed_mutex rede;
constexpr auto ESPERA_PELA_REDE = std::chrono::milliseconds(500);
// The lock is no queue: a loop that lets it go and takes it again at once
// would keep the goodbye waiting. Once the display is gone the loop stops
// before taking it again, and leaves it to the goodbye.
std::atomic<bool> despedindo{false};

void tomarARede()
{
    while (despedindo) {
        // The goodbye ends the program.
        pause();
    }
    rede.lock();
}

// Written on the keyboard's thread at every key: the loop sends a key as it
// goes down, not at the end of its wait for the host's packets.
int despertador = -1;

void acordar()
{
    const std::uint64_t um = 1;
    if (write(despertador, &um, sizeof um) < 0) {
        // Full: the loop is awake already.
    }
}

// Until the host sends something, a key goes down or up, or the wait is up
// (the pads and the window are looked at between two waits).
void esperar()
{
    pollfd olhar[] = {{local->socket, POLLIN, 0}, {despertador, POLLIN, 0}};
    if (poll(olhar, 2, static_cast<int>(ESPERA_DO_SERVICO_MS)) > 0 && (olhar[1].revents & POLLIN) != 0) {
        std::uint64_t vezes = 0;
        if (read(despertador, &vezes, sizeof vezes) < 0) {
            // Nothing left to read.
        }
    }
}

[[noreturn]] void terminar(const char* linha, int status)
{
    std::fprintf(stderr, "brelumo: %s\n", linha);
    if (anfitriao != nullptr) {
        enet_peer_reset(anfitriao);
        anfitriao = nullptr;
    }
    allegro_exit();
    std::fflush(stdout);
    _exit(status);
}

const char* motivoDaRecusa(Mensagem::Motivo motivo)
{
    switch (motivo) {
    case Mensagem::Motivo::CodigoErrado:
        return "the host refused the join code; ask the host for the code its game shows";
    case Mensagem::Motivo::Cheio:
        return "the game is full: another remote player is already seated";
    case Mensagem::Motivo::Versao:
        return "the host's game is of another version; both need the same brelumo";
    }
    return "the host refused";
}

// Rows of the host's picture, shown through the same presenter as any of ours.
void mostrar(const Mensagem::Quadro& quadro)
{
    const int linhas = quadro.ultima - quadro.primeira + 1;
    BITMAP* parte = Recurso::criarQuadro(Mensagem::LARGURA, linhas);
    for (int y = 0; y < linhas; y++) {
        std::memcpy(parte->line[y], &quadro.pixels[static_cast<std::size_t>(y) * Mensagem::LARGURA],
                    Mensagem::LARGURA * sizeof(std::uint32_t));
    }
    Janela::mostrarParte(parte, 0, quadro.primeira);
    Recurso::liberarFigura(parte);
}

void atender(const Mensagem::DoAnfitriao& mensagem)
{
    if (auto* quadro = std::get_if<Mensagem::Quadro>(&mensagem)) {
        mostrar(*quadro);
    } else if (auto* efeito = std::get_if<Mensagem::Efeito>(&mensagem)) {
        Som::tocar(efeito->evento, efeito->x);
    } else if (auto* musica = std::get_if<Mensagem::Musica>(&mensagem)) {
        Som::tocarTrilha(musica->trilha);
        Som::pausarTrilha(musica->pausada);
    }
}

void receber(const ENetEvent& evento)
{
    ouvidoEm = enet_time_get();
    if (evento.type == ENET_EVENT_TYPE_DISCONNECT) {
        anfitriao = nullptr;
        if (evento.data == Conexao::MOTIVO_SAIU) {
            terminar("the host's player quit the game", 0);
        }
        terminar("the connection to the host was lost", STATUS_PERDIDO);
    }
    if (evento.type != ENET_EVENT_TYPE_RECEIVE) {
        return;
    }
    auto mensagem = Mensagem::decodificarDoAnfitriao(evento.packet->data, evento.packet->dataLength);
    enet_packet_destroy(evento.packet);
    if (!mensagem) {
        return;
    }
    if (std::holds_alternative<Mensagem::Tchau>(*mensagem)) {
        terminar("the host's player quit the game", 0);
    }
    rede.unlock();
    atender(*mensagem);
    tomarARede();
}

void enviarAcoes(std::uint32_t seguradas)
{
    enviadas = seguradas;
    Conexao::enviar(anfitriao, Mensagem::codificar(Mensagem::Acoes{++numero, seguradas}));
    enet_host_flush(local);
}

// A tap of a control key may go down and up between two looks at the held
// keys, and a hold must count once: each press the keyboard's callback caught
// goes to the host as its key going down and up again, which the host counts
// as one press.
void enviarPressoes()
{
    static const Acao CONTROLES[] = {Acao::Confirmar, Acao::Pausar, Acao::PularEstagio};
    std::uint32_t apertadas = 0;
    for (Acao a : CONTROLES) {
        if (Pressoes::tirar(a)) {
            apertadas |= Mensagem::bit(a);
        }
    }
    if (apertadas != 0) {
        const std::uint32_t seguradas = enviadas;
        enviarAcoes(seguradas | apertadas);
        enviarAcoes(seguradas);
    }
}

// The library's exit runs this whichever way this player leaves: the host
// hears the goodbye at once rather than after a silence.
void despedir()
{
    if (anfitriao != nullptr) {
        enet_peer_disconnect(anfitriao, 0);
        Conexao::esvaziar(local, anfitriao);
        anfitriao = nullptr;
    }
}

// The host hears this player leave as when Q is pressed.
void despedirSemTela()
{
    despedindo = true;
    if (rede.try_lock_for(ESPERA_PELA_REDE)) {
        despedir();
    }
}

// Waits for the host to answer the connection request. ENet sends the
// request again only between two services: short ones, so a request lost,
// or turned away at a crowded door, is sent again within a second.
bool esperarConexao()
{
    ENetEvent evento;
    for (enet_uint32 esperado = 0; esperado < ESPERA_PELO_ANFITRIAO_MS; esperado += ESPERA_DO_SERVICO_MS) {
        if (enet_host_service(local, &evento, ESPERA_DO_SERVICO_MS) > 0) {
            return evento.type == ENET_EVENT_TYPE_CONNECT;
        }
    }
    return false;
}

// Waits for the first answer to the hello: the seat, or why not.
void esperarResposta()
{
    ENetEvent evento;
    for (enet_uint32 esperado = 0; esperado < ESPERA_PELO_ANFITRIAO_MS; esperado += ESPERA_DO_SERVICO_MS) {
        if (enet_host_service(local, &evento, ESPERA_DO_SERVICO_MS) <= 0) {
            continue;
        }
        if (evento.type == ENET_EVENT_TYPE_DISCONNECT) {
            anfitriao = nullptr;
            terminar("the host closed the connection before answering", STATUS_PERDIDO);
        }
        if (evento.type != ENET_EVENT_TYPE_RECEIVE) {
            continue;
        }
        auto mensagem = Mensagem::decodificarDoAnfitriao(evento.packet->data, evento.packet->dataLength);
        enet_packet_destroy(evento.packet);
        if (mensagem && std::holds_alternative<Mensagem::BemVindo>(*mensagem)) {
            return;
        }
        if (mensagem && std::holds_alternative<Mensagem::Recusa>(*mensagem)) {
            terminar(motivoDaRecusa(std::get<Mensagem::Recusa>(*mensagem).motivo), STATUS_PERDIDO);
        }
    }
    terminar("the host did not answer", STATUS_PERDIDO);
}

}  // namespace

bool Convidado::lerEndereco(const std::string& texto, std::uint16_t portaPadrao, std::string& nome,
                            std::uint16_t& porta)
{
    const std::size_t doisPontos = texto.rfind(':');
    nome = texto.substr(0, doisPontos);
    porta = portaPadrao;
    if (doisPontos != std::string::npos) {
        const std::string numeroDaPorta = texto.substr(doisPontos + 1);
        if (numeroDaPorta.empty() || numeroDaPorta.size() > 5 ||
            numeroDaPorta.find_first_not_of("0123456789") != std::string::npos) {
            return false;
        }
        const long valor = std::strtol(numeroDaPorta.c_str(), nullptr, 10);
        if (valor < 1 || valor > 65535) {
            return false;
        }
        porta = static_cast<std::uint16_t>(valor);
    }
    return !nome.empty();
}

void Convidado::entrar(const Pedido& pedido)
{
    cavaleiro = pedido.cavaleiro;
    local = Conexao::iniciar() ? enet_host_create(nullptr, 1, Conexao::CANAIS, 0, 0) : nullptr;
    if (local == nullptr) {
        terminar("cannot start the network", STATUS_PERDIDO);
    }
    // No message of the host is bigger than one whole picture, compressed or not.
    local->maximumPacketSize = MAIOR_PACOTE_DO_ANFITRIAO;
    ENetAddress endereco{0, pedido.porta};
    if (enet_address_set_host(&endereco, pedido.anfitriao.c_str()) != 0) {
        const std::string linha = "cannot find the host " + pedido.anfitriao;
        terminar(linha.c_str(), STATUS_PERDIDO);
    }
    anfitriao = enet_host_connect(local, &endereco, Conexao::CANAIS, 0);
    if (anfitriao == nullptr || !esperarConexao()) {
        const std::string linha = "no game answers at " + pedido.anfitriao + ":" + std::to_string(pedido.porta) +
                                  " (is it started with --host, and is its UDP port open?)";
        terminar(linha.c_str(), STATUS_PERDIDO);
    }
    Conexao::vigiar(anfitriao);
    Conexao::enviar(anfitriao,
                    Mensagem::codificar(Mensagem::Ola{Mensagem::VERSAO_DO_PROTOCOLO, pedido.codigo, cavaleiro}));
    esperarResposta();
    std::fprintf(stderr, "brelumo: joined the host's game\n");
}

std::uint32_t Convidado::acoesSeguradas(Mensagem::Cavaleiro qual)
{
    // The control keys are not held state: they go as presses (enviarPressoes).
    static const Acao VAQUEIRA[] = {Acao::VaqueiraCima, Acao::VaqueiraBaixo, Acao::VaqueiraEsquerda,
                                    Acao::VaqueiraDireita, Acao::VaqueiraPontuar};
    static const Acao VAQUEIRO[] = {Acao::VaqueiroCima, Acao::VaqueiroBaixo, Acao::VaqueiroEsquerda,
                                    Acao::VaqueiroDireita, Acao::VaqueiroDerrubar};
    std::uint32_t bits = 0;
    for (Acao a : qual == Mensagem::Cavaleiro::Vaqueira ? VAQUEIRA : VAQUEIRO) {
        if (Teclas::segurando(a)) {
            bits |= Mensagem::bit(a);
        }
    }
    return bits;
}

void Convidado::jogar()
{
    _add_exit_func(despedir, "brelumo remote");
    ouvidoEm = enet_time_get();
    enviarAcoes(acoesSeguradas(cavaleiro));
    TelaPerdida::aoPerder(despedirSemTela);
    despertador = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (despertador >= 0) {
        Pressoes::ouvirTeclas(acordar);
    }
    for (;;) {
        atenderBotaoDeFechar();
        Manete::cuidar();
        Janela::manter();
        // Quit and mute belong to this computer alone: the host never hears them.
        Som::olharTeclaDeSilencio(Pressoes::tirar(Acao::Silenciar));
        tomarARede();
        std::lock_guard<std::recursive_timed_mutex> vez(rede, std::adopt_lock);
        if (Pressoes::tirar(Acao::Sair)) {
            despedir();
            terminar("left the host's game", 0);
        }
        enviarPressoes();
        const std::uint32_t seguradas = acoesSeguradas(cavaleiro);
        if (seguradas != enviadas) {
            enviarAcoes(seguradas);
        }
        ENetEvent evento;
        while (enet_host_service(local, &evento, 0) > 0) {
            receber(evento);
        }
        if (enet_time_get() - std::max(anfitriao->lastReceiveTime, ouvidoEm) > SILENCIO_DO_ANFITRIAO_MS) {
            terminar("the connection to the host was lost", STATUS_PERDIDO);
        }
        esperar();
    }
}
