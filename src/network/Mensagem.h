#ifndef BRELUMO_MENSAGEM_H
#define BRELUMO_MENSAGEM_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Som.h"
#include "Teclas.h"

// The messages between the host and its remote player: pure encoding and
// decoding, no socket. Each message is one packet whose first byte says what
// it is; a decoder either fills a whole message or gives nothing, and
// anything it gives is within the game's own ranges.
namespace Mensagem {

// Changes whenever any message changes; the hello carries it first.
// 2: a picture's rows travel as a byte a pixel beside their colours.
constexpr std::uint16_t VERSAO_DO_PROTOCOLO = 2;
constexpr int LARGURA = 640;
constexpr int ALTURA = 480;
constexpr std::size_t MAIOR_CODIGO = 16;

enum class Cavaleiro : std::uint8_t { Vaqueira = 0, Vaqueiro = 1 };

enum class Motivo : std::uint8_t {
    CodigoErrado = 1,  // the join code is not the host's
    Cheio = 2,         // a remote player is already seated
    Versao = 3,        // the two games speak different protocols
};

// ---- from the remote player to the host ----
struct Ola {
    std::uint16_t versao;
    std::string codigo;
    Cavaleiro cavaleiro;
};
// The actions its player holds now, one bit per Acao, numbered so the host
// can drop one that arrives after a newer one.
struct Acoes {
    std::uint32_t numero;
    std::uint32_t seguradas;
};
using DoConvidado = std::variant<Ola, Acoes>;

// ---- from the host to the remote player ----
struct BemVindo {};
struct Recusa {
    Motivo motivo;
    std::uint16_t versaoDoAnfitriao;
};
// Rows primeira..ultima of the 640-wide picture, 32-bit pixels, as shown.
struct Quadro {
    int primeira;
    int ultima;
    std::vector<std::uint32_t> pixels;
};
struct Efeito {
    Evento evento;
    int x;
};
struct Musica {
    Trilha trilha;
    bool pausada;
};
// The host's game ends; its player quit it.
struct Tchau {};
using DoAnfitriao = std::variant<BemVindo, Recusa, Quadro, Efeito, Musica, Tchau>;

using Bytes = std::vector<std::uint8_t>;

Bytes codificar(const Ola& m);
Bytes codificar(const Acoes& m);
Bytes codificar(const BemVindo& m);
Bytes codificar(const Recusa& m);
// A picture's rows made ready to travel, before their compression: a byte a
// pixel followed by the colours those bytes stand for, or, when the rows hold
// more colours than a byte tells apart, their pixels themselves (cores 0).
struct QuadroPronto {
    int primeira = 0;
    int ultima = -1;
    int cores = 0;
    Bytes corpo;
};
// The rows come from linhas, ALTURA rows of LARGURA pixels one after another.
// Quick (a pass over the rows), so it can be done while the picture is held;
// pronto's buffer is kept from one picture to the next.
void prepararQuadro(const std::uint32_t* linhas, int primeira, int ultima, QuadroPronto& pronto);
// The slow part, compressing, on a picture already let go.
Bytes codificar(const QuadroPronto& pronto);
Bytes codificarQuadro(const std::uint32_t* linhas, int primeira, int ultima);
Bytes codificar(const Efeito& m);
Bytes codificar(const Musica& m);
Bytes codificar(const Tchau& m);

// A hello of another version decodes to an Ola with only its version set,
// so the host can say why it refuses.
std::optional<DoConvidado> decodificarDoConvidado(const std::uint8_t* dados, std::size_t tamanho);
std::optional<DoAnfitriao> decodificarDoAnfitriao(const std::uint8_t* dados, std::size_t tamanho);

// The bit of an action in Acoes::seguradas.
std::uint32_t bit(Acao acao);

}  // namespace Mensagem

#endif
