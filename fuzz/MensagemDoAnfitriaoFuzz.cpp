// Arbitrary bytes as a packet a remote player receives: the decoder either
// gives a whole message within the game's ranges (a picture's rows inside the
// 640 x 480 picture, with exactly their pixels) or nothing.

#include <cstdint>
#include <cstdlib>

#include "Mensagem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    auto mensagem = Mensagem::decodificarDoAnfitriao(dados, tamanho);
    if (!mensagem) {
        return 0;
    }
    if (auto* quadro = std::get_if<Mensagem::Quadro>(&*mensagem)) {
        const bool dentro = quadro->primeira >= 0 && quadro->primeira <= quadro->ultima &&
                            quadro->ultima < Mensagem::ALTURA;
        const std::size_t linhas = static_cast<std::size_t>(quadro->ultima - quadro->primeira + 1);
        if (!dentro || quadro->pixels.size() != linhas * Mensagem::LARGURA) {
            std::abort();
        }
    } else if (auto* efeito = std::get_if<Mensagem::Efeito>(&*mensagem)) {
        if (static_cast<int>(efeito->evento) > static_cast<int>(Evento::Recorde)) {
            std::abort();
        }
    } else if (auto* musica = std::get_if<Mensagem::Musica>(&*mensagem)) {
        if (static_cast<int>(musica->trilha) > static_cast<int>(Trilha::Creditos)) {
            std::abort();
        }
    }
    return 0;
}
