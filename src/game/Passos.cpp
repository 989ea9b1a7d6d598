/*
 * Runs one 60 ms tick of the stage and records its outcome as a snapshot. The listener goes first,
 * then the collision answers are gathered, the riders move on them, and the animal reacts to where
 * the riders ended up. The snapshot is filled along the way, so the point where a field is read
 * decides whether it shows the world before or after the moves.
 */
#include "Passos.h"

#include <atomic>

#include "Boi.h"
#include "Cena.h"
#include "Estado.h"
#include "FachadaColisao.h"
#include "Saida.h"
#include "SinaisDaPista.h"
#include "Temporizador.h"
#include "Vaqueira.h"
#include "Vaqueiro.h"

namespace {

std::atomic<Passos::OuvinteDoPasso> antesDoPasso{nullptr};

FiguraNoInstantaneo figura(const Personagem& p, int quadro)
{
    FiguraNoInstantaneo f;
    f.x = p.posX;
    f.y = p.posY;
    f.quadro = quadro;
    return f;
}

}  // namespace

void Passos::ouvirAntesDoPasso(OuvinteDoPasso ouvinte) { antesDoPasso = ouvinte; }

Instantaneo Passos::curto(Saida& mundo)
{
    // Loaded once into a local, so the pointer tested is the pointer called even if another thread
    // replaces it in between.
    if (OuvinteDoPasso ouvinte = antesDoPasso) {
        ouvinte(mundo);
    }
    Instantaneo instantaneo;
    instantaneo.estagio = mundo.estado->getEstado();
    instantaneo.x = mundo.x;
    instantaneo.letreiro = mundo.letreiro;
    // Read before the cowgirl moves, since her move may score; pontos is read after it.
    instantaneo.pontosNaTela = mundo.vaqueira->pontuacao;
    // Every answer is taken before anyone moves this tick.
    FachadaColisao& colisao = *mundo.fachadaColisao;
    const int vaqueiroBoi = colisao.vaqueiroColidiuBoi();
    const int vaqueiraVaqueiro = colisao.vaqueiraColidiuVaqueiro();
    const int vaqueiroVaqueira = colisao.vaqueiroColidiuVaqueira();
    const int vaqueiraBoi = colisao.vaqueiraColidiuBoi();
    const bool vaqueiraNaPista = colisao.seManteveNaTelaOuPista(mundo.vaqueira);
    const bool vaqueiroNaPista = colisao.seManteveNaTelaOuPista(mundo.vaqueiro);

    Vaqueiro& vaqueiro = *mundo.vaqueiro;
    Vaqueira& vaqueira = *mundo.vaqueira;
    Boi& boi = *mundo.boi;
    const int yVaqueiro = vaqueiro.mover(vaqueiroBoi, vaqueiroVaqueira, vaqueiroNaPista);
    const int yVaqueira = vaqueira.mover(vaqueiraBoi, vaqueiraVaqueiro, vaqueiraNaPista);
    // Who is in front is judged on where the animal stood before it fled.
    Saida::ordemDeDesenho(yVaqueiro, yVaqueira, boi.getY(), instantaneo.ordem);
    // Takes the riders' new positions. The animal is copied by figura only after this call, so the
    // snapshot holds where it ended the tick.
    const int quadroDoBoi = boi.passo(vaqueiro.getX(), vaqueiro.getY(), vaqueira.getX(), vaqueira.getY());
    instantaneo.boi = figura(boi, quadroDoBoi);
    instantaneo.vaqueira = figura(vaqueira, vaqueira.passoDaCavalgada());
    instantaneo.vaqueiro = figura(vaqueiro, vaqueiro.passoDaCavalgada());
    instantaneo.pontos = vaqueira.pontuacao;
    instantaneo.aoAlcance = SinaisDaPista::aoAlcance(vaqueiro.getX(), vaqueiro.getY(), boi.getX(), boi.getY(),
                                                     Vaqueiro::ALCANCE_DO_LACO);
    Cena::publicar(instantaneo);
    return instantaneo;
}

void Passos::longo() { gox(); }
