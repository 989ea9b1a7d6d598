"""A UDP relay for the network tests: what a poor network does to datagrams, on loopback.

    with Retransmissor(destino=("127.0.0.1", 24700), atraso=0.1, perda=0.05) as r:
        ...   # the remote player joins r.porta instead of the host's port

Every datagram either way is held `atraso` seconds (plus up to `variacao` more, which
reorders them), dropped with chance `perda` and sent twice with chance `duplicacao`.
It listens on 127.0.0.1 only and sends only to `destino` and to the one client that wrote
to it first."""

import heapq
import random
import select
import socket
import threading
import time


class Retransmissor:
    def __init__(self, destino, atraso=0.0, variacao=0.0, perda=0.0, duplicacao=0.0, semente=1):
        assert destino[0].startswith("127."), "the relay only ever sends to a loopback address"
        self.destino = destino
        self.atraso, self.variacao, self.perda, self.duplicacao = atraso, variacao, perda, duplicacao
        self.acaso = random.Random(semente)
        self.lado_cliente = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.lado_cliente.bind(("127.0.0.1", 0))
        self.porta = self.lado_cliente.getsockname()[1]
        self.lado_anfitriao = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.lado_anfitriao.bind(("127.0.0.1", 0))
        self.cliente = None
        self.fila = []
        self.contador = 0
        self.parar = False
        self.perdidos = self.duplicados = self.passados = 0
        # Bytes of UDP payload the host sent towards the client, for the bandwidth figures.
        self.bytes_do_anfitriao = 0
        self.linha = threading.Thread(target=self._rodar, daemon=True)

    def __enter__(self):
        self.linha.start()
        return self

    def __exit__(self, *_):
        self.parar = True
        self.linha.join(5)
        self.lado_cliente.close()
        self.lado_anfitriao.close()
        return False

    def _agendar(self, dados, sock, para):
        if self.acaso.random() < self.perda:
            self.perdidos += 1
            return
        vezes = 2 if self.acaso.random() < self.duplicacao else 1
        self.duplicados += vezes - 1
        for _ in range(vezes):
            quando = time.monotonic() + self.atraso + self.acaso.random() * self.variacao
            self.contador += 1
            heapq.heappush(self.fila, (quando, self.contador, dados, sock, para))

    def _rodar(self):
        while not self.parar:
            espera = 0.01
            if self.fila:
                espera = max(0.0, min(espera, self.fila[0][0] - time.monotonic()))
            prontos, _, _ = select.select([self.lado_cliente, self.lado_anfitriao], [], [], espera)
            for sock in prontos:
                dados, origem = sock.recvfrom(65536)
                if sock is self.lado_cliente:
                    if self.cliente is None:
                        self.cliente = origem
                    if origem == self.cliente:
                        self._agendar(dados, self.lado_anfitriao, self.destino)
                elif origem == self.destino and self.cliente is not None:
                    self.bytes_do_anfitriao += len(dados)
                    self._agendar(dados, self.lado_cliente, self.cliente)
            agora = time.monotonic()
            while self.fila and self.fila[0][0] <= agora:
                _, _, dados, sock, para = heapq.heappop(self.fila)
                self.passados += 1
                sock.sendto(dados, para)
