/* A wall clock that an end-to-end test steps while the game runs, as a time
 * service or an administrator may step a machine's clock.
 *
 * Preloaded into the game (LD_PRELOAD), it moves every reading of the wall
 * clock (time, gettimeofday, and clock_gettime of the real-time clocks) by a
 * number of seconds read, at each reading, from the file that
 * BRELUMO_DESLOCAMENTO_DO_RELOGIO names; no file, or no number in it, moves
 * nothing. The steady clocks (CLOCK_MONOTONIC and the like) are left alone,
 * as a real step leaves them. */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

typedef int (*LerRelogio)(clockid_t, struct timespec*);

static long deslocamento(void)
{
    const char* caminho = getenv("BRELUMO_DESLOCAMENTO_DO_RELOGIO");
    if (caminho == NULL) {
        return 0;
    }
    int arquivo = open(caminho, O_RDONLY | O_CLOEXEC);
    if (arquivo < 0) {
        return 0;
    }
    char texto[32];
    ssize_t lidos = read(arquivo, texto, sizeof texto - 1);
    close(arquivo);
    if (lidos <= 0) {
        return 0;
    }
    texto[lidos] = '\0';
    return strtol(texto, NULL, 10);
}

static int relogioDeVerdade(clockid_t relogio, struct timespec* agora)
{
    static LerRelogio ler;
    if (ler == NULL) {
        *(void**)(&ler) = dlsym(RTLD_NEXT, "clock_gettime");
    }
    return ler(relogio, agora);
}

static int ehDeParede(clockid_t relogio)
{
    return relogio == CLOCK_REALTIME || relogio == CLOCK_REALTIME_COARSE || relogio == CLOCK_TAI ||
           relogio == CLOCK_REALTIME_ALARM;
}

int clock_gettime(clockid_t relogio, struct timespec* agora)
{
    int resultado = relogioDeVerdade(relogio, agora);
    if (resultado == 0 && ehDeParede(relogio)) {
        agora->tv_sec += deslocamento();
    }
    return resultado;
}

int gettimeofday(struct timeval* restrict agora, void* restrict zona)
{
    struct timespec lido;
    int resultado = clock_gettime(CLOCK_REALTIME, &lido);
    if (zona != NULL) {
        struct timezone* fuso = zona;
        fuso->tz_minuteswest = 0;
        fuso->tz_dsttime = 0;
    }
    if (resultado == 0) {
        agora->tv_sec = lido.tv_sec;
        agora->tv_usec = lido.tv_nsec / 1000;
    }
    return resultado;
}

time_t time(time_t* agora)
{
    struct timespec lido;
    clock_gettime(CLOCK_REALTIME, &lido);
    if (agora != NULL) {
        *agora = lido.tv_sec;
    }
    return lido.tv_sec;
}
