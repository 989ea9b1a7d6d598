#ifndef BRELUMO_ORDER_H
#define BRELUMO_ORDER_H

// The scores of one recording, held as integers and sorted best first: the new
// score and the stored ones go in as text, the best ten come out of array.
class Order {
public:
    // The new score and the ten stored ones.
    static constexpr int CAPACIDADE = 11;

    Order();
    virtual ~Order();

    // Appends the number the text starts with, read as atoi reads it (leading
    // blanks, a sign, the leading digits; none gives 0). A full Order ignores it.
    void inserir(const char* nome);
    // Moves the largest value from positions k onwards to position k; among
    // equal largest values the first one goes.
    void trocar(int k);
    // Sorts the held values from highest to lowest.
    void ordenar();

    int array[CAPACIDADE];
    int indice_atual;
    char* arrayChar[CAPACIDADE - 1];
};

#endif
