/*
 * Replays a recording through the game's own match steps and compares the result with what was
 * recorded. The match is begun, fed tick by tick until the first difference, asked for its outcome
 * and score, and only then closed.
 */
#include "ConferenciaDaGravacao.h"

#include <cstdio>

#include "LeituraDaGravacao.h"
#include "OuvinteDaReproducao.h"
#include "PassosDaPartida.h"

ConferenciaDaGravacao::Resultado ConferenciaDaGravacao::conferir(const Gravacao& gravacao)
{
    Resultado resultado;
    PassosDaPartida::comecar();
    bool igual = true;
    std::size_t i = 0;
    {
        OuvinteDaReproducao reproducao;
        // A tick after the match has ended differs too: the game stopped there.
        for (; i < gravacao.ticks.size() && igual; i++) {
            // The end is asked first, so a tick past it is never played.
            igual = !PassosDaPartida::terminou() && reproducao.tocar(gravacao.ticks[i]);
        }
    }
    resultado.desfecho = PassosDaPartida::desfecho();
    resultado.pontuacao = PassosDaPartida::pontuacaoFinal(static_cast<int>(gravacao.segundos));
    resultado.confere =
        igual && resultado.desfecho == gravacao.desfecho && resultado.pontuacao == gravacao.pontuacao;
    // The loop's i++ still runs after the tick that differs: a difference at tick 0 leaves i at 1,
    // hence the step back.
    resultado.tick = igual ? gravacao.ticks.size() : i - 1;
    PassosDaPartida::encerrar();
    return resultado;
}

std::string ConferenciaDaGravacao::linha(const Gravacao& gravacao, const Resultado& resultado)
{
    if (resultado.confere) {
        return std::to_string(resultado.pontuacao) + " matches";
    }
    return linhaDaDiferenca(gravacao) + ", from tick " + std::to_string(resultado.tick);
}

std::string ConferenciaDaGravacao::linhaDaDiferenca(const Gravacao& gravacao)
{
    return "this replay no longer matches the game (recorded by Brelumo " + gravacao.versaoCurta() + ")";
}

int ConferenciaDaGravacao::conferirArquivo(const std::string& caminho)
{
    Gravacao gravacao;
    std::string linhaDoErro;
    if (!LeituraDaGravacao::doArquivo(caminho, gravacao, linhaDoErro)) {
        std::fprintf(stderr, "%s\n", linhaDoErro.c_str());
        return 1;
    }
    const Resultado resultado = conferir(gravacao);
    std::printf("%s\n", linha(gravacao, resultado).c_str());
    // Flushed here so that a failed write turns the exit status to 1 even when the replay matches.
    const bool escrito = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
    return resultado.confere && escrito ? 0 : 1;
}
