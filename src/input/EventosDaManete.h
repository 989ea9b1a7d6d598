#ifndef BRELUMO_EVENTOSDAMANETE_H
#define BRELUMO_EVENTOSDAMANETE_H

#include <functional>
#include <string>
#include <vector>

#include "Manete.h"

// One pad's records as the kernel sends them, read in order through a device
// opened for this alone. The library keeps only the last state it read, so a
// button pressed and let go between two of its looks never shows there; here
// every change is seen, and a tap however short is a press.
class EventosDaManete {
public:
    // Opens the device without blocking; `inicial` is the pad as the library
    // reads it now (its axes and buttons, which fix the reading's size).
    EventosDaManete(const std::string& caminho, const LeituraDaManete& inicial);
    ~EventosDaManete();
    EventosDaManete(const EventosDaManete&) = delete;
    EventosDaManete& operator=(const EventosDaManete&) = delete;

    // False when the device could not be opened: the library's state is all there is.
    bool aberto() const { return descritor >= 0; }
    // Reads every record waiting and calls `aCadaRegistro` with the pad's
    // reading after each one, the device's opening state included: a button
    // already held when the pad is plugged in is seen held.
    void ler(const std::function<void(const LeituraDaManete&)>& aCadaRegistro);
    const LeituraDaManete& leitura() const { return atual; }

private:
    bool aplicar(const unsigned char* registro);

    int descritor;
    LeituraDaManete atual;
    // A record cut between two reads waits here for its end.
    std::vector<unsigned char> pendente;
};

#endif
