/* A sound card's pace for ALSA's file and null devices, for the resource
 * script only.
 *
 * The tests' capture device (a "file" device over "null") takes sound as fast
 * as it is given: the library's mixing thread, which looks every 10 ms, then
 * mixes one fragment each time, about twice real time, and the CPU figures
 * would bill the player for sound no card ever asks for. Preloaded into the
 * game (LD_PRELOAD), this plays the device's buffer at its rate by the clock:
 * the device reports room for more (POLLOUT) only when a whole period of what
 * was written has been played, as a card's interrupt would. What is written,
 * and so the capture file, is unchanged.
 *
 * The library asks ALSA for the rate, the period and the number of periods
 * when it opens the device; those answers are read on their way back. Every
 * call goes through to ALSA itself. */

#define _GNU_SOURCE
#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <poll.h>
#include <string.h>
#include <time.h>

/* One device is all the game opens. */
static unsigned int taxa;
static snd_pcm_uframes_t quadrosPorPeriodo;
static unsigned int periodos;
static long long escritos;
static double comeco = -1.0;

/* ALSA's own function of that name. The library's sound module loads ALSA
 * privately, where the next object in the search order cannot see it, so it
 * is asked of ALSA by name (written through a pointer so ISO C allows turning
 * dlsym's answer into a function). */
static void achar(const char* nome, void* funcao)
{
    static void* alsa;
    if (alsa == NULL) {
        alsa = dlopen("libasound.so.2", RTLD_LAZY);
    }
    void* endereco = alsa == NULL ? NULL : dlsym(alsa, nome);
    memcpy(funcao, &endereco, sizeof endereco);
}

static double agora(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

/* Frames written and not yet played by the clock. */
static long long naFila(void)
{
    long long tocados = (long long)((agora() - comeco) * taxa);
    return tocados >= escritos ? 0 : escritos - tocados;
}

int snd_pcm_hw_params_set_rate_near(snd_pcm_t* pcm, snd_pcm_hw_params_t* params, unsigned int* valor, int* direcao)
{
    static int (*real)(snd_pcm_t*, snd_pcm_hw_params_t*, unsigned int*, int*);
    if (real == NULL) {
        achar("snd_pcm_hw_params_set_rate_near", &real);
    }
    int resultado = real(pcm, params, valor, direcao);
    if (resultado >= 0) {
        taxa = *valor;
    }
    return resultado;
}

int snd_pcm_hw_params_get_period_size(const snd_pcm_hw_params_t* params, snd_pcm_uframes_t* valor, int* direcao)
{
    static int (*real)(const snd_pcm_hw_params_t*, snd_pcm_uframes_t*, int*);
    if (real == NULL) {
        achar("snd_pcm_hw_params_get_period_size", &real);
    }
    int resultado = real(params, valor, direcao);
    if (resultado >= 0) {
        quadrosPorPeriodo = *valor;
    }
    return resultado;
}

int snd_pcm_hw_params_get_periods(const snd_pcm_hw_params_t* params, unsigned int* valor, int* direcao)
{
    static int (*real)(const snd_pcm_hw_params_t*, unsigned int*, int*);
    if (real == NULL) {
        achar("snd_pcm_hw_params_get_periods", &real);
    }
    int resultado = real(params, valor, direcao);
    if (resultado >= 0) {
        periodos = *valor;
    }
    return resultado;
}

snd_pcm_sframes_t snd_pcm_writei(snd_pcm_t* pcm, const void* dados, snd_pcm_uframes_t quadros)
{
    static snd_pcm_sframes_t (*real)(snd_pcm_t*, const void*, snd_pcm_uframes_t);
    if (real == NULL) {
        achar("snd_pcm_writei", &real);
    }
    if (comeco < 0) {
        comeco = agora();
    }
    snd_pcm_sframes_t resultado = real(pcm, dados, quadros);
    if (resultado > 0) {
        escritos += resultado;
    }
    return resultado;
}

int snd_pcm_poll_descriptors_revents(snd_pcm_t* pcm, struct pollfd* descritores, unsigned int quantos,
                                     unsigned short* eventos)
{
    static int (*real)(snd_pcm_t*, struct pollfd*, unsigned int, unsigned short*);
    if (real == NULL) {
        achar("snd_pcm_poll_descriptors_revents", &real);
    }
    int resultado = real(pcm, descritores, quantos, eventos);
    if (resultado < 0 || comeco < 0 || taxa == 0 || quadrosPorPeriodo == 0 || periodos == 0) {
        return resultado;
    }
    long long folga = (long long)quadrosPorPeriodo * periodos - naFila();
    if (folga < (long long)quadrosPorPeriodo) {
        *eventos &= (unsigned short)~POLLOUT;
    }
    return resultado;
}
