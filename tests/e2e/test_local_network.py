"""Local matches between separate processes on loopback."""

import json
import os
import queue
import random
import select
import signal
import socket
import struct
import subprocess
import threading
import time
from pathlib import Path

import pytest
from device import (KEY, PEER_LIST, PROTOCOL, READY, RECONNECT, SET_READY, SPAWN, TIMER_START, WELCOME, Device, Link,
                    Seat, command, frame, introduction, message, messages, packed)
from ports import unclaimed_port

BUILD = Path(os.environ.get("TOLLGARD_BUILD_DIR", Path(__file__).resolve().parents[2] / "build" / "release"))
PATIENCE = 120
# A larger number, such as 50, makes a thorough run by hand.
HOST_KILLS = int(os.environ.get("TOLLGARD_HOST_KILLS", 6))


class Peer:
    """A tollgard-peer process and the events it has reported."""

    def __init__(self, command):
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.lines = queue.Queue()
        self.events = []
        # Errors that the test expects, which end no wait.
        self.expected_errors = 0
        self.reader = threading.Thread(target=self._read)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            if line.startswith("{"):
                self.events.append(json.loads(line))
                self.lines.put(self.events[-1])
        self.lines.put(None)

    def wait(self, name, condition=lambda event: True, refused=False):
        """The next event of that name that meets the condition. Unless refused, a toast ends the wait."""
        while True:
            try:
                event = self.lines.get(timeout=PATIENCE)
            except queue.Empty:
                event = None
            if event and event["event"] == "error" and self.expected_errors > 0:
                self.expected_errors -= 1
                continue
            assert event and event["event"] != "error", f"no {name} event after {self.events[-6:]}"
            assert refused or event["event"] != "toast", f"no {name} event but {event}"
            if event["event"] == name and condition(event):
                return event

    def wait_for_seat(self, name, human):
        self.wait("seats", lambda event: {"name": name, "human": human} in event["seats"])

    def wait_for_refusal(self):
        """The text of the toast with which the peer went back to the game room."""
        self.wait("scene", lambda event: event["name"] == "GameRoom", refused=True)
        [toast] = self.seen("toast")
        return f"{toast['title']} : {toast['text']}"

    def seen(self, name):
        return [event for event in self.events if event["event"] == name]

    def order(self, letter):
        self.process.stdin.write(letter)
        self.process.stdin.flush()

    def stop(self):
        self.process.kill()
        self.process.wait()
        self.reader.join()
        self.process.stdin.close()
        self.process.stdout.close()


class Table:
    """Starts peers. A name is a device: its data folder, and so its key, is kept from one start to the next."""

    def __init__(self, program, folder):
        self.program, self.folder, self.peers, self.port = program, folder, [], unclaimed_port()

    def start(self, name, **options):
        (self.folder / name).mkdir(exist_ok=True)
        options = {"data_dir": self.folder / name, "name": name, "seed": 1, "port": self.port, **options}
        self.peers.append(Peer([self.program] + [f"--{key.replace('_', '-')}={value}" for key, value in options.items()]))
        return self.peers[-1]

    def host(self, name, **options):
        peer = self.start(name, **options)
        self.port = peer.wait("hosting")["port"]
        return peer

    def join(self, name, **options):
        return self.start(name, join="localhost", **options)

    def seat(self, name, **options):
        peer = self.join(name, **options)
        peer.seat = peer.wait("seated")["order"]
        return peer


@pytest.fixture
def table(tmp_path):
    table = Table(BUILD / "bin" / "tollgard-peer", tmp_path)
    yield table
    for peer in table.peers:
        peer.stop()


def finish(*peers):
    """Waits for the end of the match, on whose result every peer must agree."""
    results = [peer.wait("finished")["players"] for peer in peers]
    # Who is human may still change between one peer's last step and another's.
    sheets = [[{**player, "human": None} for player in result] for result in results]
    assert all(sheet == sheets[0] for sheet in sheets)
    assert min(player["position"] for player in results[0]) == 1
    assert not any(peer.seen("toast") for peer in peers)
    return results[-1]


def test_three_humans_and_two_computers_agree_and_keep_their_scores_when_the_host_leaves(table):
    host = table.host("Ann", players=5, extensions=7, humans=3)
    guests = [table.seat("Bo", view_frames=5), table.seat("Cy")]
    result = finish(host, *guests)
    assert sum(player["human"] for player in result) == 3

    host.order("l")
    host.wait("scene", lambda event: event["name"] == "GameRoom", refused=True)
    for guest in guests:
        guest.order("l")
        guest.wait("scene", lambda event: event["name"] == "GameRoom", refused=True)
        assert not guest.seen("toast") and not guest.seen("hosting")
    assert not host.seen("toast")


@pytest.mark.parametrize("user_id", ["bo-17", ""], ids=["signed in", "signed out"])
def test_a_killed_client_is_replaced_by_the_computer_until_it_comes_back(table, user_id):
    account = {"user_id": user_id} if user_id else {}
    host = table.host("Ann", players=4, humans=2, hold_at_step=35)
    first = table.seat("Bo", die_at_step=15, builder=True, **account)
    host.wait_for_seat("Bo (IA)", human=False)
    host.wait("holding")

    if user_id:
        assert table.join("Eve", **account).wait_for_refusal() == "Cannot join the match : there is no free seat."

    again = table.seat("Bo", builder=True, **account)
    assert again.seat == first.seat
    host.wait_for_seat("Bo", human=True)
    host.order("r")
    assert finish(host, again)[again.seat]["human"]
    assert again.seen("built")


def test_a_guest_cut_off_from_a_live_host_gets_its_seat_back_from_it(table):
    host = table.host("Ann", players=3, humans=2, hold_at_step=20)
    guest = table.seat("Bo", builder=True)
    host.wait("holding")
    guest.process.send_signal(signal.SIGSTOP)
    host.wait_for_seat("Bo (IA)", human=False)
    guest.process.send_signal(signal.SIGCONT)
    host.wait_for_seat("Bo", human=True)
    host.order("r")
    assert finish(host, guest)[guest.seat]["human"]
    assert not guest.seen("hosting")


@pytest.mark.parametrize("seed", range(HOST_KILLS))
def test_the_match_survives_its_host(table, seed):
    draw = random.Random(seed)
    extensions = draw.choice([1, 3, 5, 7])
    host = table.host("Ann", seed=seed, players=draw.randint(3, 7), extensions=extensions, humans=3,
                      die_at_step=draw.randint(1, 200), die_after_frames=draw.randint(0, 4))
    successor = table.seat("Bo", view_frames=draw.choice([0, 0, 8]))
    other = table.seat("Cy", view_frames=draw.choice([0, 0, 8]))

    result = finish(successor, other)
    assert host.process.wait(PATIENCE) < 0
    assert successor.seen("hosting") and not other.seen("hosting")
    assert [seat for seat, player in enumerate(result) if player["human"]] == sorted([successor.seat, other.seat])


def test_a_host_that_leaves_hands_over_and_may_come_back_and_the_last_peer_finishes_alone(table):
    host = table.host("Ann", players=4, humans=3, hold_at_step=20)
    successor = table.seat("Bo", hold_at_step=60)
    other = table.seat("Cy")
    host.wait("holding")
    host.order("l")
    successor.wait("holding")
    assert not host.seen("toast")

    back = table.seat("Ann")
    assert back.seat == 0
    back.stop()
    successor.wait_for_seat("Ann (IA)", human=False)
    other.wait("seats", lambda event: event["seats"][0]["name"] == "Ann (IA)")
    successor.stop()
    assert sum(player["human"] for player in finish(other)) == 1


def test_nonsense_on_the_port_disturbs_nobody(table):
    host = table.host("Ann", players=3, humans=2, hold_at_step=20)
    guest = table.seat("Bo")
    host.wait("holding")
    for nonsense in [struct.pack("<I", 1 << 30), struct.pack("<I", 96) + bytes(96), random.Random(1).randbytes(500)]:
        with socket.create_connection(("127.0.0.1", table.port), PATIENCE) as intruder:
            intruder.sendall(nonsense)
            try:
                while intruder.recv(4096):
                    pass
            except ConnectionResetError:
                pass
    with socket.create_connection(("127.0.0.1", table.port)):
        host.order("r")
        finish(host, guest)


def test_a_full_table_turns_a_newcomer_away(table):
    table.host("Ann", players=3, humans=3, hold_at_step=0)
    table.seat("Bo")
    table.seat("Cy")
    assert table.join("Di").wait_for_refusal() == "Cannot join the match : there is no free seat."


def test_an_address_that_gives_no_match_leads_back_to_the_game_room(table):
    with socket.socket() as far:
        far.bind(("127.0.0.1", 0))
        table.port = far.getsockname()[1]
        assert table.join("Ann").wait_for_refusal().startswith("No connection to the host")

        far.listen()
        # Another program holds the port, so the host listens on a free one.
        assert table.start("Bo").wait("hosting")["port"] not in (0, table.port)

        waiting = table.join("Cy", sync_time_out=0.5)
        far.settimeout(PATIENCE)
        with far.accept()[0] as silent_host:
            silent_host.sendall(frame(Device().greeting()))
            assert waiting.wait_for_refusal() == "Cannot join the match : the host did not answer in time."


def listen_when_free(port):
    """The dead host's port, once whatever held it has let go: a dying process, or a peer's attempt that met itself."""
    deadline = time.monotonic() + PATIENCE
    while True:
        try:
            return socket.create_server(("127.0.0.1", port))
        except OSError:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.01)


@pytest.mark.parametrize("stage", ["greeting", "welcome and one frame", "the match but no seat claimed back"])
def test_a_successor_that_answers_and_falls_silent_is_passed_over(table, stage):
    host = table.host("Ann", players=5, humans=4, die_at_step=1)
    frozen = Seat(table.port, "Mo")
    frozen.send(command(SET_READY, frozen.object_id, b"\x01"))
    successor = table.seat("Bo")
    other = table.seat("Cy")

    # First in line, it takes the host's port and answers each peer that tries it up to that stage, then nothing.
    # On one machine every candidate's address is the dead host's, so it lets the port go once each peer has tried
    # it, as its proof shows: a peer's later tries then meet only honest peers, whichever candidate they are meant for.
    assert frozen.lost.wait(PATIENCE)
    answer = {
        "greeting": [],
        "welcome and one frame": [WELCOME, message(PEER_LIST, packed(1) + struct.pack("<H", 0))],
        # Every object as the dead host served it, so that the peer has all a host sends; but whatever it claims stays
        # nobody's.
        "the match but no seat claimed back": [WELCOME] + [
            message(kind, body) for packet in frozen.received for kind, body in messages(packet) if kind == SPAWN],
    }[stage]
    silent, tried = [], set()
    with listen_when_free(table.port) as listener:
        listener.settimeout(PATIENCE)
        while len(tried) < 2:
            silent.append(Link(listener.accept()[0]))
            silent[-1].send(frozen.device.greeting())
            proof = silent[-1].receive(PATIENCE)
            assert proof
            tried.add(proof[:KEY])
            if answer:
                silent[-1].send(*answer)

    # Whether a peer's first try, at the lost host's own address, met the silent one or found the port free is a
    # matter of timing, so either honest peer may end up hosting; but only one does, and the others join it.
    result = finish(successor, other)
    assert host.process.wait(PATIENCE) < 0
    assert [bool(peer.seen("hosting")) for peer in (successor, other)].count(True) == 1
    assert [seat for seat, player in enumerate(result) if player["human"]] == sorted([successor.seat, other.seat])
    for link in silent:
        link.close()
    frozen.close()


@pytest.mark.parametrize("greeting", ["the host's", "the relay's key"])
def test_a_proof_relayed_from_a_lured_device_takes_no_seat(table, greeting):
    host = table.host("Ann", players=3, humans=2, hold_at_step=20)
    first = table.seat("Bo", builder=True)
    host.wait("holding")
    first.stop()
    host.wait_for_seat("Bo (IA)", human=False)

    # The relay shows Bo's device the host's challenge, as its own, and hands the answer on.
    to_host = Link(socket.create_connection(("127.0.0.1", table.port), PATIENCE))
    challenge = to_host.receive(PATIENCE)
    if greeting == "the relay's key":
        challenge = Device().greeting(nonce=challenge[len(PROTOCOL) + KEY:])
    with socket.create_server(("127.0.0.1", 0)) as lure:
        lured = table.start("Bo", join="localhost", port=lure.getsockname()[1])
        victim = Link(lure.accept()[0])
        victim.send(challenge)
        to_host.send(victim.receive(PATIENCE), message(READY) + introduction("Bo"))
        assert to_host.receive(PATIENCE) is None
        victim.close()
    to_host.close()
    lured.wait_for_refusal()
    lured.stop()

    again = table.seat("Bo", builder=True)
    assert again.seat == first.seat
    host.wait_for_seat("Bo", human=True)
    host.order("r")
    assert finish(host, again)[again.seat]["human"]


class Squatter:
    """Keeps many links open to the host from addresses of its own, answers none and opens them again as they drop."""

    def __init__(self, port, addresses, links=40, proven=False):
        self.port, self.links, self.addresses, self.proven = port, links, addresses, proven
        self.crowded, self.stopping = threading.Event(), threading.Event()
        self.thread = threading.Thread(target=self._squat)

    def __enter__(self):
        self.thread.start()
        assert self.crowded.wait(PATIENCE)
        return self

    def __exit__(self, *exception):
        self.stopping.set()
        self.thread.join()

    def _squat(self):
        held = []
        while not self.stopping.is_set():
            while len(held) < self.links and (link := self._open(self.addresses[len(held) % len(self.addresses)])):
                held.append(link)
            self.crowded.set()
            for dropped in select.select(held, [], [], 0.05)[0]:
                try:
                    if dropped.recv(4096):
                        continue
                except OSError:
                    pass
                dropped.close()
                held.remove(dropped)
        for link in held:
            link.close()

    def _open(self, address):
        """A link; when proven, by a device of its own that never asks for a seat, or None if the host refused it."""
        if not self.proven:
            return socket.create_connection(("127.0.0.1", self.port), PATIENCE, (address, 0))
        try:
            return Device().connect(self.port, address).socket
        except (AssertionError, OSError):
            return None


@pytest.mark.parametrize("proven", [False, True], ids=["half-open", "proven by throwaway keys"])
@pytest.mark.parametrize("squatters", [1, 10], ids=["from one address", "from many"])
def test_links_held_open_keep_out_no_player_coming_back_nor_a_newcomer_while_there_is_room(table, squatters, proven):
    host = table.host("Ann", players=4, humans=2, hold_at_step=35)
    first = table.seat("Bo", die_at_step=15, builder=True)
    host.wait_for_seat("Bo (IA)", human=False)
    host.wait("holding")
    if proven:
        # A proven link that asks for no seat is not kept for long, however alive.
        idle = Seat(table.port, "Mo", ask=False)
        assert idle.lost.wait(PATIENCE)
        idle.close()

    # From many addresses the room for handshakes, or for links, is full, and only a device that holds a seat is sure of
    # a place. On loopback a newcomer would share its address, so the newcomer is tried against one address only.
    with Squatter(table.port, [f"127.0.0.{2 + index}" for index in range(squatters)], proven=proven):
        again = table.seat("Bo", builder=True)
        newcomer = table.seat("Di") if squatters == 1 else None
    assert again.seat == first.seat
    host.wait_for_seat("Bo", human=True)
    host.order("r")
    result = finish(host, again, *([newcomer] if newcomer else []))
    assert result[again.seat]["human"] and (not newcomer or result[newcomer.seat]["human"])


@pytest.mark.parametrize("nonsense, closes", [
    ("a remote call sent as a command", True),
    ("a claim on an object that is not there", True),
    ("a command for a seat of another's", False),
])
def test_a_flood_of_what_the_host_cannot_accept_costs_one_line_at_most(table, nonsense, closes):
    host = table.host("Ann", players=3, humans=2, hold_at_step=20)
    guest = table.seat("Bo")
    host.wait("holding")
    mallory = Seat(table.port, "Mo")
    host.wait_for_seat("Mo", human=True)

    unacceptable = {
        "a remote call sent as a command": command(TIMER_START, mallory.object_id, bytes(4)),
        "a claim on an object that is not there": message(RECONNECT, packed(0) + packed(0) + packed(200)),
        "a command for a seat of another's": command(SET_READY, 1, b"\x01"),
    }[nonsense]
    host.expected_errors = 1
    end = time.monotonic() + 2
    try:
        while not mallory.lost.is_set() and time.monotonic() < end:
            mallory.send(unacceptable * 50)
            time.sleep(0.005)
    except OSError:
        pass  # The host has closed the link in the meantime.
    # A sound peer's command may cross the loss of its seat, so such a command alone costs no link; but a flood of
    # them may, by its size, on a host that is slow to read.
    if closes:
        assert mallory.lost.wait(PATIENCE)
    mallory.close()

    host.wait_for_seat("Mo (IA)", human=False)
    host.order("r")
    finish(host, guest)
    assert len(host.seen("warning") + host.seen("error")) <= 1


def test_repeated_requests_and_reconnections_leave_the_hosts_full_log_bounded(table):
    host = table.host("Ann", players=3, humans=2, hold_at_step=20, game_log=True)
    guest = table.seat("Bo")
    host.wait("holding")
    host.order("n")
    before = host.wait("log")["lines"]

    mallory = Seat(table.port, "Mo")
    end = time.monotonic() + 2
    try:
        while not mallory.lost.is_set() and time.monotonic() < end:
            mallory.send((message(READY) + introduction("Mo")) * 200)
            time.sleep(0.005)
    except OSError:
        pass  # The host has closed the link in the meantime.
    mallory.close()
    host.wait_for_seat("Mo (IA)", human=False)
    for _ in range(100):
        Device().connect(table.port).close()
    # The host has taken this one in, and so every link before it.
    Device().connect(table.port).close()
    host.order("n")
    # A few lines an address in a minute, however the link misbehaves and however often it comes again.
    assert host.wait("log")["lines"] - before <= 10

    host.order("r")
    finish(host, guest)
