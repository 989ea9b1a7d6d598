#include "OuvinteDosTicks.h"

#include <atomic>

namespace {
// Set by the main thread between matches, read by the ticks.
std::atomic<OuvinteDosTicks*> ouvinteAtual{nullptr};
}  // namespace

OuvinteDosTicks::~OuvinteDosTicks() = default;

void OuvinteDosTicks::partidaComecou(int) {}

void OuvinteDosTicks::partidaAcabou(Fim, int, int) {}

bool OuvinteDosTicks::controle(int&, bool&) { return false; }

void OuvinteDosTicks::ouvir(OuvinteDosTicks* ouvinte) { ouvinteAtual = ouvinte; }

OuvinteDosTicks* OuvinteDosTicks::atual() { return ouvinteAtual; }
