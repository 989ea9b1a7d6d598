/*
 * Feeds js_event records through a FIFO to EventosDaManete and checks the readings its ler hands
 * to the callback, one per change. The reader is built first with the pad's resting state, then
 * the write end opens, then records are sent, then lerTudo drains them on the same thread. Every
 * step therefore has to return without waiting for the other end.
 */
#include "EventosDaManete.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/joystick.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr unsigned char START = 7;
constexpr unsigned char EIXO_X = 0;

// A FIFO stands in for the device: the test writes what the kernel would send.
class EventosDaManeteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char modelo[] = "/tmp/brelumo-eventos-XXXXXX";
        ASSERT_NE(mkdtemp(modelo), nullptr);
        pasta = modelo;
        caminho = pasta + "/js0";
        ASSERT_EQ(mkfifo(caminho.c_str(), 0600), 0);
    }

    void TearDown() override
    {
        if (escrita >= 0) {
            close(escrita);
        }
        unlink(caminho.c_str());
        rmdir(pasta.c_str());
    }

    // Opening a FIFO for writing with O_NONBLOCK fails with ENXIO while nobody has it open for
    // reading, so an EventosDaManete on caminho must exist before this is called.
    void abrirEscrita() { escrita = open(caminho.c_str(), O_WRONLY | O_NONBLOCK); }

    // ate sends just the first ate bytes of the record, which lets a test cut one short;
    // enviarResto sends the bytes from de onwards.
    void enviar(unsigned char tipo, unsigned char numero, short valor, std::size_t ate = sizeof(js_event))
    {
        js_event e{};
        e.type = tipo;
        e.number = numero;
        e.value = valor;
        ASSERT_EQ(write(escrita, &e, ate), static_cast<ssize_t>(ate));
    }

    void enviarResto(unsigned char tipo, unsigned char numero, short valor, std::size_t de)
    {
        js_event e{};
        e.type = tipo;
        e.number = numero;
        e.value = valor;
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&e);
        ASSERT_EQ(write(escrita, bytes + de, sizeof e - de), static_cast<ssize_t>(sizeof e - de));
    }

    static LeituraDaManete parada() { return {std::vector<int>(8, 0), std::vector<bool>(11, false)}; }

    std::string pasta;
    std::string caminho;
    int escrita = -1;
};

// What each change left the pad holding: START, and the stick's x.
struct Visto {
    bool start;
    int x;
    bool operator==(const Visto& o) const { return start == o.start && x == o.x; }
};

// Copies the two watched values inside the callback, so each entry keeps the state at that change
// even if the reading is altered afterwards.
std::vector<Visto> lerTudo(EventosDaManete& eventos)
{
    std::vector<Visto> vistos;
    eventos.ler([&vistos](const LeituraDaManete& l) { vistos.push_back({l.botoes[START], l.eixos[EIXO_X]}); });
    return vistos;
}

TEST_F(EventosDaManeteTest, ToqueSoltoAntesDaOlhadaAindaApareceApertadoUmaVez)
{
    EventosDaManete eventos(caminho, parada());
    ASSERT_TRUE(eventos.aberto());
    abrirEscrita();
    enviar(JS_EVENT_BUTTON, START, 1);
    enviar(JS_EVENT_BUTTON, START, 0);
    enviar(JS_EVENT_BUTTON, START, 1);
    enviar(JS_EVENT_BUTTON, START, 0);
    EXPECT_EQ(lerTudo(eventos), (std::vector<Visto>{{true, 0}, {false, 0}, {true, 0}, {false, 0}}));
    EXPECT_FALSE(eventos.leitura().botoes[START]);
}

TEST_F(EventosDaManeteTest, EstadoDaAberturaContaComoOsOutrosEEixoNaEscalaDaBiblioteca)
{
    EventosDaManete eventos(caminho, parada());
    abrirEscrita();
    // The kernel opens every reading with the pad's state as it stands: START
    // held while the pad was plugged in.
    enviar(JS_EVENT_BUTTON | JS_EVENT_INIT, START, 1);
    enviar(JS_EVENT_AXIS | JS_EVENT_INIT, EIXO_X, 0);
    enviar(JS_EVENT_AXIS, EIXO_X, 32767);
    // Half travel tells the scale: -16384 * 127 / 32767 is -63.5, cut towards zero to -63, where a
    // division by 256 would give -64.
    enviar(JS_EVENT_AXIS, EIXO_X, -16384);
    EXPECT_EQ(lerTudo(eventos), (std::vector<Visto>{{true, 0}, {true, 0}, {true, 127}, {true, -63}}));
}

TEST_F(EventosDaManeteTest, RegistroCortadoEntreDuasLeiturasEsperaOResto)
{
    EventosDaManete eventos(caminho, parada());
    abrirEscrita();
    // A js_event is 8 bytes, so the first 5 carry the time and half of the value; type and number
    // come in the last 3.
    enviar(JS_EVENT_BUTTON, START, 1, 5);
    EXPECT_TRUE(lerTudo(eventos).empty());
    enviarResto(JS_EVENT_BUTTON, START, 1, 5);
    EXPECT_EQ(lerTudo(eventos), (std::vector<Visto>{{true, 0}}));
}

TEST_F(EventosDaManeteTest, BotaoOuEixoAlemDoQueAManeteTemEIgnorado)
{
    // One axis and eight buttons: button 200 and axis 9 lie past the ends and must not reach the
    // callback.
    EventosDaManete eventos(caminho, {std::vector<int>(1, 0), std::vector<bool>(8, false)});
    abrirEscrita();
    enviar(JS_EVENT_BUTTON, 200, 1);
    enviar(JS_EVENT_AXIS, 9, 32767);
    EXPECT_TRUE(lerTudo(eventos).empty());
}

TEST(EventosDaManeteSemDispositivo, DispositivoQueNaoAbreNaoLeNada)
{
    EventosDaManete eventos("/nonexistent/js0", {});
    EXPECT_FALSE(eventos.aberto());
    int chamadas = 0;
    eventos.ler([&chamadas](const LeituraDaManete&) { chamadas++; });
    EXPECT_EQ(chamadas, 0);
}

}  // namespace
