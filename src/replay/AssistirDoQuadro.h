#ifndef BRELUMO_ASSISTIRDOQUADRO_H
#define BRELUMO_ASSISTIRDOQUADRO_H

// The replay of a high-score board's row, watched from the board: found in
// the replays' folder, read (a damaged one says so on standard error) and
// played in the window; the board's world waits meanwhile.
class AssistirDoQuadro {
public:
    // The replays' folder the board's rows are looked up in.
    static void usarPasta(const char* pasta);
    // False when the row has no replay that can be played.
    static bool linha(int linha);
    // The menu's demo of the best row's match, when it has a replay; false otherwise.
    static bool campeao();
};

#endif
