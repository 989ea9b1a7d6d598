// Arbitrary bytes as a packet a host receives: the decoder either gives a
// whole message within the game's ranges or nothing, and what it gives is
// encoded back to the very same bytes.

#include <cstdint>
#include <cstdlib>

#include "Mensagem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    auto mensagem = Mensagem::decodificarDoConvidado(dados, tamanho);
    if (!mensagem) {
        return 0;
    }
    Mensagem::Bytes de_novo;
    if (auto* ola = std::get_if<Mensagem::Ola>(&*mensagem)) {
        if (ola->versao != Mensagem::VERSAO_DO_PROTOCOLO) {
            return 0;  // only its version is read
        }
        if (ola->codigo.size() > Mensagem::MAIOR_CODIGO) {
            std::abort();
        }
        de_novo = Mensagem::codificar(*ola);
    } else {
        const auto& acoes = std::get<Mensagem::Acoes>(*mensagem);
        if (acoes.seguradas >> NUMERO_DE_ACOES != 0) {
            std::abort();
        }
        de_novo = Mensagem::codificar(acoes);
    }
    if (de_novo != Mensagem::Bytes(dados, dados + tamanho)) {
        std::abort();
    }
    return 0;
}
