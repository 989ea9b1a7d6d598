/*
 * Decides what the program does with replays at startup: check a file, show one, or record matches
 * from then on. The first two return at once on an empty name, so startup code after them runs
 * when no file was named.
 */
#include "GravacoesNoJogo.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>

#include "AssistirDoQuadro.h"
#include "ConferenciaDaGravacao.h"
#include "ControleArquivos.h"
#include "Demonstracao.h"
#include "EscolhaNoQuadro.h"
#include "Gravacao.h"
#include "GravadorDaPartida.h"
#include "LeituraDaGravacao.h"
#include "OuvinteDosTicks.h"
#include "PastaDasGravacoes.h"
#include "Recurso.h"
#include "ReproducaoNaTela.h"
#include "SemJanela.h"

void GravacoesNoJogo::conferirSePedido(const std::string& arquivo)
{
    if (arquivo.empty()) {
        return;
    }
    Recurso::marcarThreadPrincipal();
    if (!SemJanela::iniciar()) {
        Recurso::falhar("brelumo: cannot check the replay: the library did not start");
    }
    std::exit(ConferenciaDaGravacao::conferirArquivo(arquivo));
}

void GravacoesNoJogo::assistirSePedido(const std::string& arquivo, const std::function<void()>& abrir)
{
    if (arquivo.empty()) {
        return;
    }
    Gravacao gravacao;
    std::string linha;
    if (!LeituraDaGravacao::doArquivo(arquivo, gravacao, linha)) {
        std::fprintf(stderr, "%s\n", linha.c_str());
        std::exit(1);
    }
    abrir();
    const bool igual = ReproducaoNaTela::assistir(gravacao);
    allegro_exit();
    // The exit status carries the answer of assistir: 0 for true, 1 for false, the same 1 that an
    // unreadable file gives.
    std::exit(igual ? 0 : 1);
}

void GravacoesNoJogo::gravarAsPartidas()
{
    // Both are static because a pointer to gravador and the characters of pasta are handed on
    // below and must outlive this call.
    static const std::string pasta = PastaDasGravacoes::pasta(ControleArquivos::pasta());
    static GravadorDaPartida gravador(pasta);
    OuvinteDosTicks::ouvir(&gravador);
    AssistirDoQuadro::usarPasta(pasta.c_str());
    EscolhaNoQuadro::assistirCom(AssistirDoQuadro::linha);
    Demonstracao::campeaoCom(AssistirDoQuadro::campeao);
}
