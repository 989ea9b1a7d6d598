#ifndef BRELUMO_SOM_H
#define BRELUMO_SOM_H

// Everything in the game that makes a sound.
enum class Evento {
    Marcador,         // the menu's marker steps
    Confirmar,        // a screen is left with the confirm key
    Casco,            // a hoofbeat while a stage runs
    Derrubada,        // the animal goes down
    DerrubadaValida,  // ...where the toppling counts
    Ponto,            // the cowgirl scores
    Pausa,
    Retomada,
    Pulo,             // a stage is skipped
    Vitoria,          // a won stage
    Derrota,          // a lost stage
    Dobro,            // Enter doubles the score
    Recorde,          // the score made the high-score board
};

// The tunes; one plays at a time, looping.
enum class Trilha { Nenhuma, Menu, Malhada, Bandido, Creditos };

// How often one sound may start: a sound asked for sooner than `intervaloMs`
// after the last one that played is left out, so an event repeated every
// paint tick is heard as a few notes a second, not as a buzz.
class Cadencia {
public:
    explicit Cadencia(int intervaloMs);
    // True when the sound may play at `agoraMs` (which it then counts as played).
    bool deixa(long agoraMs);
    // How many have played in a row, each within two intervals of the one before.
    int seguidas() const;

private:
    int intervalo;
    long ultimo;
    int emSeguida;
};

// The game's sound: effects and music through the library's digital sound.
// Every call may come from the main thread or a timer callback: one lock
// keeps the library's voices to one caller at a time. Before iniciar, with
// --mute, or without a sound device every call does nothing.
class Som {
public:
    static constexpr int VOLUME_MAXIMO = 100;

    // Told of every effect, tune and pause of the tune asked for, heard here or
    // not (a remote player hears them too); one listener, set where the
    // program starts.
    struct Ouvinte {
        void (*somTocado)(Evento evento, int x);
        void (*trilhaTocada)(Trilha trilha);
        void (*trilhaPausada)(bool pausada);
    };
    static void ouvir(const Ouvinte& ouvinte);

    // Opens the sound device and loads every sound, unless mudo. When either
    // fails the game plays silently, after one line on standard error.
    static void iniciar(bool mudo, int volumeDosEfeitos, int volumeDaMusica);
    static bool aberto();
    // The volumes (0 to 100) changed during the run: the tune playing follows at once.
    static void mudarVolumes(int volumeDosEfeitos, int volumeDaMusica);
    // One effect from the middle of the picture at the music's volume, so a
    // player hears the volume just chosen for it.
    static void tocarNoVolumeDaMusica(Evento evento);

    // x is where it happens on the 640-pixel picture: it is heard there.
    static void tocar(Evento evento, int x);
    // Another tune replaces the one playing; the same one goes on.
    static void tocarTrilha(Trilha trilha);
    // A paused match holds its tune where it is.
    static void pausarTrilha(bool pausada);
    // Each press of the mute key silences or brings back all sound; the key
    // as the control reader sees it is passed in on every look.
    static void olharTeclaDeSilencio(bool segurando);
    static bool silenciado();
    // Told each time the mute key turns the sound off (true) or on again, from
    // the thread that looked at the key; one listener, set where the program starts.
    static void ouvirSilencio(void (*ouvinte)(bool silenciado));
    // Looked at by every wait of the main thread: a device that has failed
    // its writes is closed, with one line, and the game plays on silently.
    static void olharDispositivo();

    // The library's pan (0 left, 255 right) for a spot on the picture.
    static int panorama(int x);
    // The library's volume (0 to 255) for a volume of the settings file.
    static int volumeDaBiblioteca(int volume);
};

#endif
