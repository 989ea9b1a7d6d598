/* Prints the library's own 8 x 8 font as the Python table e2e/glifos.py holds:
 * cc e2e/glifos_da_fonte.c $(allegro-config --libs) -o /tmp/glifos && /tmp/glifos > e2e/glifos.py */
#include <allegro.h>
#include <stdio.h>

int main(void)
{
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(8);
    BITMAP* b = create_bitmap_ex(8, 8, 8);
    printf("\"\"\"The library's 8 x 8 font, one glyph per printable character (made by glifos_da_fonte.c).\"\"\"\n\n");
    printf("GLIFOS_DA_FONTE = {\n");
    for (int c = 33; c < 127; c++) {
        char s[2] = {(char)c, 0};
        clear_to_color(b, 0);
        textout_ex(b, font, s, 0, 0, 1, 0);
        printf("    %s: (", c == '"' ? "'\"'" : c == '\\' ? "\"\\\\\"" : (char[]){'"', (char)c, '"', 0});
        for (int y = 0; y < 8; y++) {
            printf("\"");
            for (int x = 0; x < 8; x++) {
                putchar(getpixel(b, x, y) ? '#' : '.');
            }
            printf("\",%s", y < 7 ? " " : "");
        }
        printf("),\n");
    }
    printf("}\n");
    return 0;
}
