#include "ControleArquivos.h"

ControleArquivos::ControleArquivos() = default;

ControleArquivos::~ControleArquivos() = default;

void ControleArquivos::lerPontuacoes(int) {}
