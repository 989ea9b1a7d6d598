/* A stand-in for the kernel's joystick devices, for the end-to-end tests only.
 *
 * Preloaded into the game (LD_PRELOAD), it answers the opening of
 * /dev/input/jsN with a connection to the Unix socket jsN in the folder that
 * BRELUMO_MANETES_FALSAS names, where the test writes the kernel's
 * struct js_event records; it answers the joystick ioctls (version, axes,
 * buttons, name) from jsN.txt beside the socket ("axes buttons name"); and
 * access() and stat() find /dev/input/jsN while that socket exists, as the
 * kernel's device node exists while its pad is plugged in (stat() telling the
 * socket's own inode, which a pad plugged in anew does not share). Every
 * other call goes through untouched. */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/joystick.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#define MAXIMO_DE_DESCRITORES 1024
#define VERSAO_DO_NUCLEO 0x020100

struct Dispositivo {
    int aberto;
    unsigned char eixos;
    unsigned char botoes;
    char nome[128];
};

static struct Dispositivo dispositivos[MAXIMO_DE_DESCRITORES];

/* The pad number of /dev/input/jsN, or -1 for any other path. */
static int numeroDoPad(const char* caminho)
{
    int numero = -1;
    int lidos = 0;
    if (caminho == NULL || sscanf(caminho, "/dev/input/js%d%n", &numero, &lidos) != 1 ||
        caminho[lidos] != '\0' || numero < 0) {
        return -1;
    }
    return numero;
}

static int caminhoFalso(char* destino, size_t tamanho, int numero, const char* sufixo)
{
    const char* pasta = getenv("BRELUMO_MANETES_FALSAS");
    if (pasta == NULL) {
        return -1;
    }
    int escritos = snprintf(destino, tamanho, "%s/js%d%s", pasta, numero, sufixo);
    return escritos > 0 && (size_t)escritos < tamanho ? 0 : -1;
}

static void lerDescricao(int numero, struct Dispositivo* d)
{
    char caminho[512];
    unsigned eixos = 0;
    unsigned botoes = 0;
    d->eixos = 0;
    d->botoes = 0;
    snprintf(d->nome, sizeof d->nome, "Stand-in pad");
    if (caminhoFalso(caminho, sizeof caminho, numero, ".txt") != 0) {
        return;
    }
    FILE* arquivo = fopen(caminho, "r");
    if (arquivo == NULL) {
        return;
    }
    if (fscanf(arquivo, "%u %u %127[^\n]", &eixos, &botoes, d->nome) >= 2) {
        d->eixos = (unsigned char)eixos;
        d->botoes = (unsigned char)botoes;
    }
    fclose(arquivo);
}

static int conectar(int numero)
{
    struct sockaddr_un endereco;
    memset(&endereco, 0, sizeof endereco);
    endereco.sun_family = AF_UNIX;
    if (caminhoFalso(endereco.sun_path, sizeof endereco.sun_path, numero, "") != 0) {
        errno = ENOENT;
        return -1;
    }
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    if (connect(fd, (struct sockaddr*)&endereco, sizeof endereco) != 0 || fd >= MAXIMO_DE_DESCRITORES) {
        close(fd);
        errno = ENOENT;
        return -1;
    }
    /* The library opens the device without blocking and reads until nothing is left. */
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    lerDescricao(numero, &dispositivos[fd]);
    dispositivos[fd].aberto = 1;
    return fd;
}

/* The C library's own function of that name (written through a pointer so ISO C
 * allows turning dlsym's answer into a function). */
static void achar(const char* nome, void* funcao)
{
    void* endereco = dlsym(RTLD_NEXT, nome);
    memcpy(funcao, &endereco, sizeof endereco);
}

static int abrirDeVerdade(const char* nomeDaFuncao, const char* caminho, int flags, mode_t modo)
{
    int (*original)(const char*, int, ...) = NULL;
    achar(nomeDaFuncao, &original);
    return original(caminho, flags, modo);
}

/* The mode open() takes only when it may create a file. */
static mode_t modoPedido(int flags, va_list argumentos)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(argumentos, int) : 0;
}

static int abrir(const char* nomeDaFuncao, const char* caminho, int flags, mode_t modo)
{
    int numero = numeroDoPad(caminho);
    return numero >= 0 ? conectar(numero) : abrirDeVerdade(nomeDaFuncao, caminho, flags, modo);
}

int open(const char* caminho, int flags, ...)
{
    va_list argumentos;
    va_start(argumentos, flags);
    mode_t modo = modoPedido(flags, argumentos);
    va_end(argumentos);
    return abrir("open", caminho, flags, modo);
}

int open64(const char* caminho, int flags, ...)
{
    va_list argumentos;
    va_start(argumentos, flags);
    mode_t modo = modoPedido(flags, argumentos);
    va_end(argumentos);
    return abrir("open64", caminho, flags, modo);
}

int close(int fd)
{
    int (*original)(int) = NULL;
    achar("close", &original);
    if (fd >= 0 && fd < MAXIMO_DE_DESCRITORES) {
        dispositivos[fd].aberto = 0;
    }
    return original(fd);
}

int access(const char* caminho, int modo)
{
    int (*original)(const char*, int) = NULL;
    achar("access", &original);
    int numero = numeroDoPad(caminho);
    char tomada[512];
    if (numero < 0) {
        return original(caminho, modo);
    }
    if (caminhoFalso(tomada, sizeof tomada, numero, "") != 0) {
        errno = ENOENT;
        return -1;
    }
    return original(tomada, F_OK);
}

/* stat() and stat64() are one call on the 64-bit systems the tests run on. */
static int verNo(const char* nomeDaFuncao, const char* caminho, struct stat* no)
{
    int (*original)(const char*, struct stat*) = NULL;
    achar(nomeDaFuncao, &original);
    int numero = numeroDoPad(caminho);
    char tomada[512];
    if (numero < 0) {
        return original(caminho, no);
    }
    if (caminhoFalso(tomada, sizeof tomada, numero, "") != 0) {
        errno = ENOENT;
        return -1;
    }
    return original(tomada, no);
}

int stat(const char* caminho, struct stat* no) { return verNo("stat", caminho, no); }

int stat64(const char* caminho, struct stat64* no) { return verNo("stat64", caminho, (struct stat*)no); }

static int responder(const struct Dispositivo* d, unsigned long pedido, void* resposta)
{
    if (pedido == JSIOCGVERSION) {
        *(unsigned*)resposta = VERSAO_DO_NUCLEO;
        return 0;
    }
    if (pedido == JSIOCGAXES) {
        *(unsigned char*)resposta = d->eixos;
        return 0;
    }
    if (pedido == JSIOCGBUTTONS) {
        *(unsigned char*)resposta = d->botoes;
        return 0;
    }
    if (_IOC_NR(pedido) == _IOC_NR(JSIOCGNAME(0)) && _IOC_DIR(pedido) == _IOC_READ) {
        size_t tamanho = _IOC_SIZE(pedido);
        size_t comprimento = strlen(d->nome) + 1;
        if (comprimento > tamanho) {
            comprimento = tamanho;
        }
        memcpy(resposta, d->nome, comprimento);
        return (int)comprimento;
    }
    errno = EINVAL;
    return -1;
}

int ioctl(int fd, unsigned long pedido, ...)
{
    va_list argumentos;
    va_start(argumentos, pedido);
    void* resposta = va_arg(argumentos, void*);
    va_end(argumentos);
    if (fd >= 0 && fd < MAXIMO_DE_DESCRITORES && dispositivos[fd].aberto && _IOC_TYPE(pedido) == 'j') {
        return responder(&dispositivos[fd], pedido, resposta);
    }
    int (*original)(int, unsigned long, ...) = NULL;
    achar("ioctl", &original);
    return original(fd, pedido, resposta);
}
