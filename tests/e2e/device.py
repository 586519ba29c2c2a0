"""A device of the local network whose every byte the test writes, to play a hostile or broken peer."""

import os
import select
import socket
import struct
import threading
import time

from cryptography.hazmat.primitives.asymmetric.ed25519 import Ed25519PrivateKey
from cryptography.hazmat.primitives.serialization import Encoding, PublicFormat

PROTOCOL = b"Tollgard/2"
WELCOME = PROTOCOL + b" welcome"
NONCE = 32
KEY = 32

# Message types of the wire.
SPAWN, COMMAND, PEER_LIST, AUTHORITY, READY, ADD_PLAYER, RECONNECT = 3, 5, 11, 15, 35, 37, 47
# Commands and remote calls of a player's seat.
SET_READY, TIMER_START = 0xBF5F6594, 0x63DD940F


def packed(value):
    value &= 0xFFFFFFFF
    if value <= 240:
        return bytes([value])
    if value <= 2287:
        return bytes([((value - 240) >> 8) + 241, (value - 240) & 255])
    if value <= 67823:
        return bytes([249, (value - 2288) >> 8, (value - 2288) & 255])
    if value < 1 << 24:
        return bytes([250]) + value.to_bytes(3, "little")
    return bytes([251]) + value.to_bytes(4, "little")


def read_packed(data, at):
    first = data[at]
    if first <= 240:
        return first, at + 1
    if first <= 248:
        return 240 + ((first - 241) << 8) + data[at + 1], at + 2
    if first == 249:
        return 2288 + (data[at + 1] << 8) + data[at + 2], at + 3
    width = 3 if first == 250 else 4
    return int.from_bytes(data[at + 1:at + 1 + width], "little"), at + 1 + width


def string(text):
    data = text.encode()
    return struct.pack("<H", len(data)) + data


def message(kind, body=b""):
    return struct.pack("<HH", len(body), kind) + body


def messages(packet):
    """The (type, body) pairs of a packet."""
    at = 0
    while at < len(packet):
        length, kind = struct.unpack_from("<HH", packet, at)
        yield kind, packet[at + 4:at + 4 + length]
        at += 4 + length


def frame(payload):
    return struct.pack("<I", len(payload)) + payload


def command(procedure, object_id, arguments=b""):
    return message(COMMAND, packed(procedure) + packed(object_id) + arguments)


def introduction(name, user_id="", avatar=0):
    return message(ADD_PLAYER, struct.pack("<H", 0) + string(name) + string(user_id) + packed(avatar))


class Link:
    """One socket as a stream of frames."""

    def __init__(self, sock):
        self.socket = sock
        self.buffer = b""

    def send(self, *payloads):
        """At once, so that a peer that closes the link after the first cannot cut off the rest."""
        self.socket.sendall(b"".join(frame(payload) for payload in payloads))

    def receive(self, timeout=None):
        """The next frame that is not empty; None once the other end has closed, or when the time is up."""
        deadline = None if timeout is None else time.monotonic() + timeout
        while True:
            while len(self.buffer) >= 4:
                size = struct.unpack_from("<I", self.buffer)[0]
                if len(self.buffer) < 4 + size:
                    break
                payload, self.buffer = self.buffer[4:4 + size], self.buffer[4 + size:]
                if payload:
                    return payload
            left = None if deadline is None else deadline - time.monotonic()
            if left is not None and left <= 0:
                return None
            if not select.select([self.socket], [], [], left)[0]:
                return None
            try:
                chunk = self.socket.recv(65536)
            except (ConnectionResetError, OSError):
                chunk = b""
            if not chunk:
                return None
            self.buffer += chunk

    def close(self):
        self.socket.close()


class Device:
    """A device with a key of its own."""

    def __init__(self):
        self.key = Ed25519PrivateKey.generate()
        self.public = self.key.public_key().public_bytes(Encoding.Raw, PublicFormat.Raw)

    def greeting(self, nonce=None):
        """What this device says first to a device that connects to it, as a host."""
        return PROTOCOL + self.public + (nonce or os.urandom(NONCE))

    def prove(self, greeting, host_endpoint):
        host_key, host_nonce = greeting[len(PROTOCOL):len(PROTOCOL) + KEY], greeting[len(PROTOCOL) + KEY:]
        nonce = os.urandom(NONCE)
        signed = PROTOCOL + b" proof" + host_key + host_nonce + nonce + host_endpoint.encode()
        return self.public + nonce + self.key.sign(signed)

    def connect(self, port, source="127.0.0.1"):
        """A link to the host through which it has accepted this device."""
        link = Link(socket.create_connection(("127.0.0.1", port), 30, source_address=(source, 0)))
        greeting = link.receive(30)
        assert greeting and greeting.startswith(PROTOCOL)
        link.send(self.prove(greeting, f"127.0.0.1:{port}"))
        assert link.receive(30) == WELCOME
        return link


class Seat:
    """A device that holds a seat of the host's and keeps its link alive, keeping what comes. Unless it asks, it only
    keeps the link."""

    def __init__(self, port, name, ask=True):
        self.device = Device()
        self.link = self.device.connect(port)
        if ask:
            self.link.send(message(READY) + introduction(name))
        self.object_id = None
        self.received = []
        while ask and self.object_id is None:
            packet = self.link.receive(30)
            assert packet is not None, "the host gave no seat"
            self.received.append(packet)
            for kind, body in messages(packet):
                if kind == AUTHORITY and body[read_packed(body, 0)[1]] == 1:
                    self.object_id = read_packed(body, 0)[0]
        self.lost = threading.Event()
        self.stopping = threading.Event()
        self.thread = threading.Thread(target=self._keep_alive, daemon=True)
        self.thread.start()

    def send(self, payload):
        self.link.send(payload)

    def _keep_alive(self):
        while not self.stopping.is_set():
            try:
                self.link.socket.sendall(frame(b""))
            except OSError:
                break
            packet = self.link.receive(0.2)
            if packet is not None:
                self.received.append(packet)
            elif not self._open():
                break
        self.lost.set()

    def _open(self):
        try:
            return bool(self.link.socket.recv(1, socket.MSG_PEEK | socket.MSG_DONTWAIT))
        except BlockingIOError:
            return True
        except OSError:
            return False

    def close(self):
        self.stopping.set()
        self.thread.join()
        self.link.close()
