#include <allegro.h>

int main()
{
    return 0;
}
