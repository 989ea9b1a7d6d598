#include "Som.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "DispositivoDeSom.h"
#include "Recurso.h"

namespace {

constexpr int LARGURA_DA_TELA = 640;
constexpr int PAN_MAXIMO = 255;
constexpr int VOLUME_MAXIMO_DA_BIBLIOTECA = 255;
// The library plays a sample at its own pitch at this frequency.
constexpr int ALTURA_ORIGINAL = 1000;
constexpr int CENTRO = LARGURA_DA_TELA / 2;

// A toppling and its thud must feel simultaneous: the library's default
// buffer (five fragments of 1024 frames) would add over 100 ms. Three keep
// its mixing thread, which wakes every 10 ms, well ahead of the device.
const char CONFIGURACAO_DO_MIXER[] = "[sound]\nalsa_fragsize = 1024\nalsa_numfrags = 3\n";
// Voices for the effects that may overlap, and one for the tune.
constexpr int VOZES = 12;

struct SomDoEvento {
    Evento evento;
    std::vector<const char*> arquivos;  // played in turn
    int intervaloMs;                    // 0: every time it is asked for
    std::vector<int> alturas;           // a run of it climbs through these (1000 = as written)
};

// The cowgirl earns points on every paint tick she holds her key: a coin four
// times a second at most, each a step up a little tune while she keeps scoring.
constexpr int INTERVALO_DOS_PONTOS_MS = 250;
const SomDoEvento SONS[] = {
    {Evento::Marcador, {"marcador.wav"}, 0, {}},
    {Evento::Confirmar, {"confirmar.wav"}, 0, {}},
    {Evento::Casco, {"casco1.wav", "casco2.wav"}, 0, {}},
    {Evento::Derrubada, {"derrubada.wav"}, 0, {}},
    {Evento::DerrubadaValida, {"derrubada_valida.wav"}, 0, {}},
    {Evento::Ponto, {"ponto.wav"}, INTERVALO_DOS_PONTOS_MS, {1000, 1122, 1260, 1498, 1260, 1122}},
    {Evento::Pausa, {"pausa.wav"}, 0, {}},
    {Evento::Retomada, {"retomada.wav"}, 0, {}},
    {Evento::Pulo, {"pulo.wav"}, 0, {}},
    {Evento::Vitoria, {"vitoria.wav"}, 0, {}},
    {Evento::Derrota, {"derrota.wav"}, 0, {}},
    {Evento::Dobro, {"dobro.wav"}, 0, {}},
    {Evento::Recorde, {"recorde.wav"}, 0, {}},
};
constexpr int NUMERO_DE_EVENTOS = sizeof SONS / sizeof SONS[0];

struct ArquivoDaTrilha {
    Trilha trilha;
    const char* arquivo;
};
const ArquivoDaTrilha TRILHAS[] = {
    {Trilha::Menu, "musica_menu.wav"},
    {Trilha::Malhada, "musica_malhada.wav"},
    {Trilha::Bandido, "musica_bandido.wav"},
    {Trilha::Creditos, "musica_creditos.wav"},
};
constexpr int NUMERO_DE_TRILHAS = sizeof TRILHAS / sizeof TRILHAS[0];

// Everything below is guarded by `trava`.
std::mutex trava;
bool estaAberto = false;
bool estaSilenciado = false;
bool seguravaATecla = false;
bool trilhaPausada = false;
int volumeDosEfeitos = VOLUME_MAXIMO_DA_BIBLIOTECA;
int volumeDaMusica = VOLUME_MAXIMO_DA_BIBLIOTECA;
std::vector<SAMPLE*> amostras[NUMERO_DE_EVENTOS];
unsigned int vez[NUMERO_DE_EVENTOS] = {};
std::vector<Cadencia> cadencias;
SAMPLE* trilhas[NUMERO_DE_TRILHAS] = {};
Trilha trilhaAtual = Trilha::Nenhuma;
int vozDaTrilha = -1;

long agoraMs()
{
    using namespace std::chrono;
    return static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

int indiceDoEvento(Evento evento)
{
    for (int i = 0; i < NUMERO_DE_EVENTOS; i++) {
        if (SONS[i].evento == evento) {
            return i;
        }
    }
    return 0;
}

SAMPLE* amostraDaTrilha(Trilha trilha)
{
    for (int i = 0; i < NUMERO_DE_TRILHAS; i++) {
        if (TRILHAS[i].trilha == trilha) {
            return trilhas[i];
        }
    }
    return nullptr;
}

// The tune sounds unless it is paused, muted or turned all the way down.
void ajustarVozDaTrilha()
{
    if (vozDaTrilha < 0) {
        return;
    }
    if (trilhaPausada || estaSilenciado) {
        voice_stop(vozDaTrilha);
    } else {
        voice_start(vozDaTrilha);
    }
}

// The caller holds the lock.
void comecarVozDaTrilha(SAMPLE* amostra)
{
    vozDaTrilha = allocate_voice(amostra);
    if (vozDaTrilha < 0) {
        return;
    }
    voice_set_playmode(vozDaTrilha, PLAYMODE_LOOP);
    voice_set_volume(vozDaTrilha, volumeDaMusica);
    voice_set_pan(vozDaTrilha, Som::panorama(CENTRO));
    ajustarVozDaTrilha();
}

void pararTrilha()
{
    if (vozDaTrilha >= 0) {
        deallocate_voice(vozDaTrilha);
        vozDaTrilha = -1;
    }
}

void liberarTudo()
{
    if (!estaAberto) {
        return;
    }
    pararTrilha();
    for (std::vector<SAMPLE*>& lista : amostras) {
        for (SAMPLE* a : lista) {
            destroy_sample(a);
        }
        lista.clear();
    }
    for (SAMPLE*& t : trilhas) {
        if (t != nullptr) {
            destroy_sample(t);
            t = nullptr;
        }
    }
    estaAberto = false;
}

// The library shuts its sound down inside allegro_exit, on whichever path
// the game ends; this runs there first, so no caller is inside the library's
// voices as they go.
void fecharSom()
{
    std::lock_guard<std::mutex> guarda(trava);
    liberarTudo();
}

// The ALSA library prints its own complaints on standard error; the game
// says in one line of its own that there is no sound. The digital sound
// module shares the process's copy of that library.
extern "C" void semMensagemDaAlsa(const char*, int, const char*, int, const char*, ...) {}

void calarAlsa()
{
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr) {
        return;
    }
    using Tratador = void (*)(const char*, int, const char*, int, const char*, ...);
    auto definir = reinterpret_cast<int (*)(Tratador)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (definir != nullptr) {
        definir(semMensagemDaAlsa);
    }
}

void avisarSemSom(const std::string& motivo)
{
    std::fprintf(stderr, "brelumo: no sound: %s; the game plays on silently\n", motivo.c_str());
}

// False, after freeing what it loaded, when a file is missing.
bool carregarTudo(std::string& faltando)
{
    for (int i = 0; i < NUMERO_DE_EVENTOS; i++) {
        for (const char* nome : SONS[i].arquivos) {
            SAMPLE* a = Recurso::carregarSom(nome);
            if (a == nullptr) {
                faltando = nome;
                return false;
            }
            amostras[i].push_back(a);
        }
        cadencias.emplace_back(SONS[i].intervaloMs);
    }
    for (int i = 0; i < NUMERO_DE_TRILHAS; i++) {
        trilhas[i] = Recurso::carregarSom(TRILHAS[i].arquivo);
        if (trilhas[i] == nullptr) {
            faltando = TRILHAS[i].arquivo;
            return false;
        }
    }
    return true;
}

}  // namespace

Cadencia::Cadencia(int intervaloMs) : intervalo(intervaloMs), ultimo(0), emSeguida(0) {}

bool Cadencia::deixa(long agora)
{
    if (emSeguida > 0 && agora - ultimo < intervalo) {
        return false;
    }
    emSeguida = emSeguida > 0 && agora - ultimo <= 2L * intervalo ? emSeguida + 1 : 1;
    ultimo = agora;
    return true;
}

int Cadencia::seguidas() const { return emSeguida; }

void Som::iniciar(bool mudo, int efeitos, int musica)
{
    {
        std::lock_guard<std::mutex> guarda(trava);
        volumeDosEfeitos = volumeDaBiblioteca(efeitos);
        volumeDaMusica = volumeDaBiblioteca(musica);
    }
    if (mudo) {
        return;
    }
    calarAlsa();
    static char configuracao[sizeof CONFIGURACAO_DO_MIXER];
    std::copy(std::begin(CONFIGURACAO_DO_MIXER), std::end(CONFIGURACAO_DO_MIXER), configuracao);
    override_config_data(configuracao, static_cast<int>(sizeof configuracao - 1));
    reserve_voices(VOZES, 0);
    if (install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr) != 0) {
        // The library's own reason names its last fallback (too few voices), not the device.
        avisarSemSom("no sound device could be opened");
        return;
    }
    std::string faltando;
    std::lock_guard<std::mutex> guarda(trava);
    estaAberto = true;
    if (!carregarTudo(faltando)) {
        avisarSemSom("cannot load \"" + faltando + "\" from " + Recurso::pasta());
        liberarTudo();
        remove_sound();
        return;
    }
    _add_exit_func(fecharSom, "brelumo sound");
}

bool Som::aberto()
{
    std::lock_guard<std::mutex> guarda(trava);
    return estaAberto;
}

namespace {
// Told of every sound asked for; set once where the program starts.
std::atomic<Som::Ouvinte*> ouvinte{nullptr};
Som::Ouvinte ouvinteGuardado;
}  // namespace

void Som::ouvir(const Ouvinte& novo)
{
    ouvinteGuardado = novo;
    ouvinte = &ouvinteGuardado;
}

void Som::tocar(Evento evento, int x)
{
    // A remote player hears it too, even when this computer plays silently.
    if (Som::Ouvinte* o = ouvinte.load()) {
        o->somTocado(evento, x);
    }
    std::lock_guard<std::mutex> guarda(trava);
    if (!estaAberto || estaSilenciado || volumeDosEfeitos == 0) {
        return;
    }
    const int i = indiceDoEvento(evento);
    const SomDoEvento& som = SONS[i];
    if (!cadencias[i].deixa(agoraMs())) {
        return;
    }
    SAMPLE* amostra = amostras[i][vez[i]++ % amostras[i].size()];
    int altura = ALTURA_ORIGINAL;
    if (!som.alturas.empty()) {
        altura = som.alturas[(cadencias[i].seguidas() - 1) % som.alturas.size()];
    }
    play_sample(amostra, volumeDosEfeitos, panorama(x), altura, FALSE);
}

void Som::tocarTrilha(Trilha trilha)
{
    if (Som::Ouvinte* o = ouvinte.load()) {
        o->trilhaTocada(trilha);
    }
    std::lock_guard<std::mutex> guarda(trava);
    if (!estaAberto || trilha == trilhaAtual) {
        return;
    }
    pararTrilha();
    trilhaAtual = trilha;
    trilhaPausada = false;
    SAMPLE* amostra = amostraDaTrilha(trilha);
    if (amostra == nullptr || volumeDaMusica == 0) {
        return;
    }
    comecarVozDaTrilha(amostra);
}

void Som::mudarVolumes(int efeitos, int musica)
{
    std::lock_guard<std::mutex> guarda(trava);
    volumeDosEfeitos = volumeDaBiblioteca(efeitos);
    volumeDaMusica = volumeDaBiblioteca(musica);
    if (!estaAberto) {
        return;
    }
    if (volumeDaMusica == 0) {
        pararTrilha();
    } else if (vozDaTrilha >= 0) {
        voice_set_volume(vozDaTrilha, volumeDaMusica);
    } else if (SAMPLE* amostra = amostraDaTrilha(trilhaAtual)) {
        comecarVozDaTrilha(amostra);
    }
}

void Som::tocarNoVolumeDaMusica(Evento evento)
{
    std::lock_guard<std::mutex> guarda(trava);
    if (!estaAberto || estaSilenciado || volumeDaMusica == 0) {
        return;
    }
    const int i = indiceDoEvento(evento);
    play_sample(amostras[i][0], volumeDaMusica, panorama(CENTRO), ALTURA_ORIGINAL, FALSE);
}

void Som::pausarTrilha(bool pausada)
{
    if (Som::Ouvinte* o = ouvinte.load()) {
        o->trilhaPausada(pausada);
    }
    std::lock_guard<std::mutex> guarda(trava);
    trilhaPausada = pausada;
    ajustarVozDaTrilha();
}

namespace {
std::atomic<void (*)(bool)> ouvinteDoSilencio{nullptr};
}  // namespace

void Som::ouvirSilencio(void (*ouvinte)(bool silenciado)) { ouvinteDoSilencio = ouvinte; }

void Som::olharTeclaDeSilencio(bool segurando)
{
    bool mudou = false;
    bool agora = false;
    {
        std::lock_guard<std::mutex> guarda(trava);
        if (segurando && !seguravaATecla) {
            estaSilenciado = !estaSilenciado;
            ajustarVozDaTrilha();
            mudou = true;
        }
        seguravaATecla = segurando;
        agora = estaSilenciado;
    }
    // Outside the lock: whoever hears it may take locks of its own.
    void (*ouvinte)(bool) = ouvinteDoSilencio;
    if (mudou && ouvinte != nullptr) {
        ouvinte(agora);
    }
}

bool Som::silenciado()
{
    std::lock_guard<std::mutex> guarda(trava);
    return estaSilenciado;
}

void Som::olharDispositivo()
{
    if (!DispositivoDeSom::desistiu()) {
        return;
    }
    {
        std::lock_guard<std::mutex> guarda(trava);
        if (!estaAberto) {
            return;
        }
        avisarSemSom("the sound device failed (" + std::string(std::strerror(-DispositivoDeSom::ultimoErro())) +
                     ")");
        liberarTudo();
    }
    // Nobody is inside the library's voices any more: its mixing thread may go.
    remove_sound();
}

int Som::panorama(int x) { return std::clamp(x * PAN_MAXIMO / LARGURA_DA_TELA, 0, PAN_MAXIMO); }

int Som::volumeDaBiblioteca(int volume)
{
    return std::clamp(volume, 0, VOLUME_MAXIMO) * VOLUME_MAXIMO_DA_BIBLIOTECA / VOLUME_MAXIMO;
}
