/* A bare window of the game's library, for the resource script only: what the
 * library itself costs while nothing is drawn or played, measured beside the
 * game so that both see the same machine at the same moment.
 *
 * It starts the library as the game does (keyboard, timer, a 32-bit window
 * enlarged as asked, the sound device with the game's mixing buffer and voices),
 * paints the window once and then only sleeps, leaving the library's own
 * threads to run. Its window's class is "Referencia", so no one takes it for
 * the game's.
 *
 * Usage: janela_de_referencia [--scale N] [--mute] */

#include <allegro.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The library's X driver names the window's class with it; its header is not installed. */
void xwin_set_window_name(const char* name, const char* group);

#define LARGURA 640
#define ALTURA 480
#define PROFUNDIDADE 32
/* As the game asks them of the library: its mixing buffer and its voices. */
#define MIXER "[sound]\nalsa_fragsize = 1024\nalsa_numfrags = 3\n"
#define VOZES 12

static int falhar(const char* motivo)
{
    fprintf(stderr, "janela_de_referencia: %s\n", motivo);
    return 1;
}

int main(int argc, char** argv)
{
    int escala = 1;
    int mudo = 0;
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--scale") == 0 && i + 1 < argc) {
            escala = atoi(argv[++i]);
        } else if (strcmp(argv[i], "--mute") == 0) {
            mudo = 1;
        } else {
            return falhar("usage: janela_de_referencia [--scale N] [--mute]");
        }
    }
    if (escala < 1) {
        return falhar("the scale is a whole number from 1");
    }
    xwin_set_window_name("referencia", "Referencia");
    if (allegro_init() != 0 || install_keyboard() != 0 || install_timer() != 0) {
        return falhar("the library did not start (is DISPLAY set?)");
    }
    set_color_depth(PROFUNDIDADE);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, LARGURA * escala, ALTURA * escala, 0, 0) != 0) {
        return falhar("no window could be opened");
    }
    clear_to_color(screen, makecol(0, 64, 0));
    if (!mudo) {
        static char mixer[] = MIXER;
        override_config_data(mixer, (int)strlen(mixer));
        reserve_voices(VOZES, 0);
        if (install_sound(DIGI_AUTODETECT, MIDI_NONE, NULL) != 0) {
            return falhar("no sound device could be opened");
        }
    }
    for (;;) {
        rest(1000);
    }
}
END_OF_MAIN()
