#ifndef BRELUMO_CONTROLEARQUIVOS_H
#define BRELUMO_CONTROLEARQUIVOS_H

// Keeps the ten best scores on disk (placeholder until the score files land).
class ControleArquivos {
public:
    ControleArquivos();
    virtual ~ControleArquivos();
    void lerPontuacoes(int pontos);
};

#endif
