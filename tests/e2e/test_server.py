"""The server as browsers, mail servers, rude clients and its operator meet it."""

import base64
import email
import fcntl
import json
import os
import re
import select
import socket
import ssl
import struct
import subprocess
import time

import pytest
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult
from driver import BIN, PATIENCE, ROOT

ROOK = {"email": "rook@example.org", "password": "long enough"}


class Client:
    """Just enough of a WebSocket client. It reads only when asked to, so it can also play dead."""

    def __init__(self, server, source="127.0.0.1", timeout=PATIENCE, path="/api", then=b""):
        """Loopback has every address of 127.0.0.0/8, so one machine can stand for many. What comes `then` is sent
        along with the upgrade, without waiting for the server's answer to it."""
        self.source = source
        plain = socket.create_connection(("127.0.0.1", server.port), timeout, (source, 0))
        self.socket = server.tls().wrap_socket(plain, server_hostname="127.0.0.1")
        self.stream = self.socket.makefile("rb")
        key = base64.b64encode(os.urandom(16)).decode()
        headers = f"Host: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
        self.socket.sendall(f"GET {path} HTTP/1.1\r\n{headers}Sec-WebSocket-Version: 13\r\n\r\n".encode() + then)
        self.status = int(self.stream.readline().split()[1])
        while self.stream.readline().strip():
            pass

    def send(self, method, **args):
        self.socket.sendall(request(method, **args))

    def message(self):
        """The next message's payload; None once the server has closed the connection or dropped it."""
        try:
            while (head := self.stream.read(2)) and len(head) == 2:
                length = head[1]
                if length == 126:
                    (length,) = struct.unpack("!H", self.stream.read(2))
                elif length == 127:
                    (length,) = struct.unpack("!Q", self.stream.read(8))
                payload = self.stream.read(length)
                if head[0] & 0x0F == 0x8:
                    return None
                if head[0] & 0x0F in (0x1, 0x2):
                    return payload
        except (ConnectionError, ssl.SSLError):
            pass
        return None

    def dropped(self):
        """Whether the server has let the connection go, without waiting for it to."""
        timeout = self.socket.gettimeout()
        self.socket.setblocking(False)
        try:
            return self.socket.recv(1) == b""
        except (ssl.SSLWantReadError, BlockingIOError):
            return False
        except OSError:
            return True
        finally:
            self.socket.settimeout(timeout)

    def answer(self):
        while True:
            _, length = self.stream.read(2)
            if length == 126:
                (length,) = struct.unpack("!H", self.stream.read(2))
            elif length == 127:
                (length,) = struct.unpack("!Q", self.stream.read(8))
            if "id" in (message := json.loads(self.stream.read(length) or "{}")):
                return message

    def call(self, method, **args):
        self.send(method, **args)
        return self.answer()

    def sign_up(self, email=ROOK["email"]):
        token = self.call("auth.create", email=email, password=ROOK["password"])["result"]["token"]
        return self.resume(token)

    def resume(self, token):
        self.token = token
        return self.call("auth.resume", token=token)["result"]["uid"]


def frame(payload, opcode=0x1):
    """A client's WebSocket frame, whose mask changes nothing. Its length takes as few bytes as it can."""
    if len(payload) < 126:
        size = struct.pack("!B", 0x80 | len(payload))
    else:
        size = struct.pack("!BH", 0xFE, len(payload)) if len(payload) < 1 << 16 else struct.pack("!BQ", 0xFF, len(payload))
    return bytes([0x80 | opcode]) + size + bytes(4) + payload


def request(method, **args):
    return frame(json.dumps({"id": 1, "method": method, "args": args}).ljust(126).encode())


HELLO, JOINED, DATA, LEFT = range(4)


class RelayLink(Client):
    """A host's or a guest's link to the relay, frame by frame."""

    def __init__(self, server, door, admission, source):
        super().__init__(server, source, path=f"/relay/{door}")
        self.send_frame(HELLO, 0, admission["token"].encode())

    def send_frame(self, kind, link, body=b""):
        self.socket.sendall(relay_frame(kind, link, body))

    def next(self):
        """(kind, link, body), or None once the relay has let the link go."""
        message = self.message()
        return message and (message[0], *struct.unpack("<i", message[1:5]), message[5:])


def relay_frame(kind, link, body=b""):
    return frame(struct.pack("<Bi", kind, link) + body, opcode=0x2)


def relay_table(server, host, guest):
    """A match of two, its host and its guest connected; answers both links and the guest's."""
    admission = host.call("match.create", domain=1, name="Table", size=2, password="")["result"]
    host_link = RelayLink(server, "host", admission, host.source)
    assert host_link.next()[:2] == (JOINED, 0)
    joined = guest.call("match.join", id=admission["id"], domain=1, password="")["result"]
    guest_link = RelayLink(server, "guest", joined, guest.source)
    kind, link, _ = guest_link.next()
    assert kind == JOINED and host_link.next()[:2] == (JOINED, link)
    return host_link, guest_link, link


def bytes_until_dropped(connection):
    count = 0
    try:
        while chunk := connection.recv(1 << 16):
            count += len(chunk)
    except (ConnectionError, ssl.SSLError):
        pass
    return count


def test_a_verification_link_works_once_and_only_for_the_address_it_went_to(server):
    rook = Client(server)
    rook.sign_up()
    rook.call("auth.sendVerification")
    rook.call("auth.reauthenticate", **ROOK)
    rook.call("auth.setEmail", email="wren@example.org")
    rook.call("auth.sendVerification")
    [stale], [link] = server.mailed_links(ROOK["email"]), server.mailed_links("wren@example.org")

    assert server.visit(stale)[0] == 410
    assert server.visit(link.replace("/verify", "/reset"))[0] == 410
    assert not rook.call("auth.user")["result"]["verified"]
    assert [server.visit(link)[0] for _ in range(2)] == [200, 410]
    assert rook.call("auth.user")["result"]["verified"]


def test_a_reset_link_changes_the_password_once_and_ends_the_sessions(server):
    rook = Client(server)
    uid = rook.sign_up()
    identity = "/identity?token=" + rook.call("auth.idToken")["result"]
    assert json.loads(server.visit(identity)[1]) == {"uid": uid}
    rook.call("auth.sendReset", email=ROOK["email"])
    [link] = server.mailed_links(ROOK["email"])

    assert 'type="password"' in server.visit(link)[1]
    assert [server.visit(link, password=text)[0] for text in ("short", "50% thé & +", "another one")] == [400, 200, 410]
    assert "error" in rook.call("auth.user")
    assert server.visit(identity)[0] == 403
    assert rook.call("auth.signIn", **ROOK)["error"] == 12
    assert "result" in rook.call("auth.signIn", email=ROOK["email"], password="50% thé & +")


@pytest.mark.filterwarnings("ignore:Session.login_data")
def test_mail_goes_out_by_smtp_only_to_a_server_that_is_trusted(server):
    received = []

    class Mailbox:
        async def handle_DATA(self, _server, _session, envelope):
            received.append(envelope)
            return "250 OK"

    tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    tls.load_cert_chain(server.ca_file, server.data_dir / "key.pem")
    with socket.socket() as reservation:
        reservation.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        reservation.bind(("127.0.0.1", 0))
        port = reservation.getsockname()[1]
        post_office = Controller(
            Mailbox(), "127.0.0.1", port, ready_timeout=PATIENCE, tls_context=tls, require_starttls=True,
            auth_required=True, authenticator=lambda *args: AuthResult(success=tuple(args[-1]) == (b"toll", b"sesame")),
        )
        post_office.start()
    try:
        account = {"smtpUrl": f"smtp://127.0.0.1:{port}", "smtpUser": "toll", "smtpPassword": "sesame"}
        server.start(**account)
        rook = Client(server)
        rook.sign_up()
        assert "error" in rook.call("auth.sendVerification")

        server.start(**account, smtpCaFile=str(server.ca_file))
        assert "result" in Client(server).call("auth.sendReset", email=ROOK["email"])
    finally:
        post_office.stop()

    [envelope] = received
    assert envelope.rcpt_tos == [ROOK["email"]]
    assert server.visit(re.search(r"https://\S+", email.message_from_bytes(envelope.content).get_payload())[0])[0] == 200
    assert "sesame" not in server.log() and "token" not in server.log()


def test_clients_that_stall_are_dropped(server):
    server.start(openingSeconds=0.2)
    with socket.create_connection(("127.0.0.1", server.port), PATIENCE) as mute:
        assert bytes_until_dropped(mute) == 0

    server.start(silenceSeconds=2)
    bytes_until_dropped(Client(server).socket)


def test_a_client_that_never_reads_is_dropped_and_nobody_else_notices(server, tmp_path):
    server.start(unsentKiB=100)
    (tmp_path / "large").write_bytes(bytes(1 << 20))
    server.command("publish", tmp_path / "large")
    glutton = Client(server)
    uid = glutton.sign_up()
    glutton.call("db.set", path=f"users/{uid}/present", value=True)
    glutton.call("db.onDisconnect", path=f"users/{uid}/present", remove=True)
    with pytest.raises(OSError):
        for _ in range(100_000):
            glutton.send("file.download", path="large")

    assert server.visit("/health") == (200, "ok\n")
    assert server.read("users") is None


def test_requests_sent_along_with_the_upgrade_are_answered_and_bounded_like_any_other(server):
    # In the same record as the upgrade: the first whole, the second cut short, the rest in a record of its own.
    eager = Client(server, then=request("time") + request("time")[:50])
    eager.socket.sendall(request("time")[50:])
    assert eager.status == 101
    assert ["result" in eager.answer() for _ in range(2)] == [True, True]

    # A message past what the route takes is refused however early it starts, and nobody else notices.
    too_long = struct.pack("!BBQ", 0x81, 0xFF, (256 << 10) + 1) + bytes(4)
    greedy = Client(server, then=too_long + bytes(8000))
    assert greedy.status == 101
    with pytest.raises(OSError):
        for _ in range(1000):
            greedy.socket.sendall(bytes(1 << 16))
    assert "result" in Client(server).call("time")
    assert server.visit("/health") == (200, "ok\n")


def test_one_address_gets_only_so_many_connections(server):
    server.start(connectionsPerAddress=2)
    clients = [Client(server), Client(server)]
    with pytest.raises(OSError):
        Client(server)
    assert all("result" in client.call("time") for client in clients)


TOO_LARGE = 204
TOO_MANY_REQUESTS = 205


def large_node(server):
    """A signed-in client and the path of the 1.6 MB node that it has stored."""
    server.start(ownNodeKiB=4096)
    hoarder = Client(server)
    uid = hoarder.sign_up()
    chunk = {str(i): "x" * 2000 for i in range(100)}
    for part in range(8):
        assert "result" in hoarder.call("db.update", path=f"users/{uid}/heap", children={str(part): chunk})
    return hoarder, uid


def has_unread(client):
    return client.socket.pending() or select.select([client.socket], [], [], 0)[0]


@pytest.mark.parametrize("way", [{"method": "db.get"}, {"method": "db.listen", "listener": 1}], ids=["get", "listen"])
def test_an_address_that_floods_with_large_reads_is_refused_and_nobody_else_waits(server, way):
    hoarder, uid = large_node(server)
    server.start(ownNodeKiB=4096, requestsPerAddress=400, requestsPerAccount=100, readsAtOnce=2, threads=2)
    flood = [Client(server) for _ in range(40)]
    for client in flood:
        client.resume(hoarder.token)
    for client in flood:
        for _ in range(5):
            client.send(path=f"users/{uid}/heap", **way)

    bystander = Client(server, source="127.0.0.2")
    own = bystander.sign_up("bishop@example.org")
    assert bystander.call("db.set", path=f"users/{own}/name", value="Bishop") == {"id": 1, "result": None}
    assert bystander.call("db.get", path=f"users/{own}/name") == {"id": 1, "result": "Bishop"}
    assert server.visit("/health") == (200, "ok\n")

    answers = [client.answer() for client in flood for _ in range(5)]
    # Each answer is paid for by its size, whichever way it was read: a few saved-up seconds buy only a few.
    assert 1 <= sum("result" in answer for answer in answers) <= 4
    refused = [answer for answer in answers if "error" in answer]
    assert refused and all(answer["error"] == TOO_MANY_REQUESTS for answer in refused)
    # The account is held back wherever it asks from.
    elsewhere = Client(server, source="127.0.0.3")
    elsewhere.resume(hoarder.token)
    assert elsewhere.call("db.get", path=f"users/{uid}/heap/0/1")["error"] == TOO_MANY_REQUESTS


def test_a_connection_that_asks_on_while_its_address_may_not_is_closed_and_nobody_else_is(server):
    server.start(requestsPerAddress=0.5)
    flood = Client(server, source="127.0.0.3")
    for _ in range(300):
        flood.send("time")
    answers = []
    while (message := flood.message()) is not None:
        answers.append(json.loads(message))
    assert len(answers) < 300
    assert [answer.get("error") for answer in answers[-50:]] == [TOO_MANY_REQUESTS] * 50

    # The address is still told why, and nobody else notices.
    assert Client(server, source="127.0.0.3").call("time")["error"] == TOO_MANY_REQUESTS
    assert "result" in Client(server, source="127.0.0.2").call("time")
    assert server.visit("/health") == (200, "ok\n")


def test_the_first_values_of_large_listeners_are_read_where_they_hold_up_nobody(server):
    hoarder, uid = large_node(server)
    # Those past the reads that one account may have under way wait for their turn.
    server.start(ownNodeKiB=4096, threads=1, readsAtOnce=2)
    bystander = Client(server, source="127.0.0.2")
    bystander.sign_up("bishop@example.org")
    flood = [Client(server) for _ in range(8)]
    for client in flood:
        client.resume(hoarder.token)

    for client in flood:
        for listener in range(2):
            client.send("db.listen", path=f"users/{uid}/heap", listener=listener)
    # Asked after them all, and answered before the first of them, which the one reading thread reads in its turn.
    assert "result" in bystander.call("time")
    assert not any(has_unread(client) for client in flood)
    for client in flood:
        assert [client.answer() for _ in range(2)] == [{"id": 1, "result": None}] * 2


def test_reads_of_one_address_that_fill_the_reading_connections_leave_some_for_everyone_else(server):
    # Many small leaves, each read a tenth of a second on the one reading thread. The test lifts the reads that an
    # address may have under way, as many addresses within theirs would do.
    server.start(ownNodeKiB=4096, threads=1, readsAtOnce=1000)
    hoarder = Client(server)
    uid = hoarder.sign_up()
    for part in range(60):
        children = {str(i): "x" * 8 for i in range(1000)}
        assert "result" in hoarder.call("db.update", path=f"users/{uid}/leaves/{part}", children=children)
    bystander = Client(server, source="127.0.0.2")
    own = bystander.sign_up("bishop@example.org")
    assert "result" in bystander.call("db.set", path=f"users/{own}/name", value="Bishop")
    flood = [Client(server) for _ in range(30)]
    for client in flood:
        client.resume(hoarder.token)
        client.send("db.get", path=f"users/{uid}/leaves")

    # Once one of them has been refused, every connection had been taken that the address could take.
    answers = []
    while not any("error" in answer for answer in answers):
        sockets = {client.socket: client for client in flood}
        ready = [client for client in flood if client.socket.pending()]
        client = ready[0] if ready else sockets[select.select(list(sockets), [], [])[0][0]]
        answers.append(client.answer())
        flood.remove(client)
    assert bystander.call("db.get", path=f"users/{own}/name") == {"id": 1, "result": "Bishop"}
    answers += [client.answer() for client in flood]
    assert {answer.get("message") for answer in answers if "error" in answer} == {"The server is busy; try again later"}
    assert any("result" in answer for answer in answers)


def test_a_swap_is_refused_a_node_larger_than_the_game_ever_swaps(server):
    hoarder, uid = large_node(server)
    counter = f"users/{uid}/count"
    assert hoarder.call("db.swap", path=counter, expected=None, value=1)["result"] == {"swapped": True, "value": 1}
    assert hoarder.call("db.swap", path=counter, expected=0, value=1)["result"] == {"swapped": False, "value": 1}
    # Read on the network thread so that no other write comes between its compare and its own, it stops early.
    for expected in (None, "other"):
        answer = hoarder.call("db.swap", path=f"users/{uid}/heap", expected=expected, value=1)
        assert answer["error"] == TOO_LARGE
    assert hoarder.call("db.get", path=f"users/{uid}/heap/0/1")["result"] == "x" * 2000


def chat_line(uid, name, text="Hello"):
    return {"uid": uid, "username": name, "avatarid": 0, "msg": text, "timestamp": {"$serverTime": True}}


def full_room(server):
    """The general room with as many long lines as it keeps, written from an address of their own."""
    room = "chat/z/messages/general"
    server.start(chatLinesPerAccount=1000)
    talker = Client(server, source="127.0.0.3")
    uid = talker.sign_up("talker@example.org")
    for n in range(100):
        assert "result" in talker.call("db.set", path=f"{room}/{n:03}", value=chat_line(uid, "Talker", "x" * 1100))
    return room


@pytest.mark.parametrize("query", [lambda n: {"limit": 1}, lambda n: {"limit": n % 8 + 1, "orderBy": "timestamp"}],
                         ids=["alike", "each-its-own"])
def test_the_listeners_of_one_address_neither_slow_nor_drop_a_bystander_who_writes(server, query):
    room = full_room(server)

    # The connection's own allowance as the game has it, which the writer's link would be dropped for.
    server.start(requestsPerSecond=100)
    hoarder = [Client(server) for _ in range(16)]
    hoarder[0].sign_up()
    for client in hoarder[1:]:
        client.resume(hoarder[0].token)
    answers = [client.call("db.listen", path=room, listener=n, query=query(n))
               for client in hoarder for n in range(32)]
    refused = [answer for answer in answers if "error" in answer]
    assert refused and all(answer["error"] == TOO_MANY_REQUESTS for answer in refused)

    bystander = Client(server, source="127.0.0.2")
    own = bystander.sign_up("bishop@example.org")
    for n in range(3):
        line = chat_line(own, "Bishop")
        assert bystander.call("db.set", path=f"{room}/b{n}", value=line) == {"id": 1, "result": None}
    assert "result" in bystander.call("time")
    assert server.visit("/health") == (200, "ok\n")


def link_ends(client):
    """Whether the link ends before a request sent on it now is answered; notices on the way are read past."""
    try:
        client.send("time")
        while True:
            head = client.stream.read(2)
            if len(head) < 2 or head[0] & 0x0F == 0x8:
                return True
            length = head[1]
            if length == 126:
                (length,) = struct.unpack("!H", client.stream.read(2))
            elif length == 127:
                (length,) = struct.unpack("!Q", client.stream.read(8))
            if "id" in json.loads(client.stream.read(length)):
                return False
    except (ConnectionError, ssl.SSLError):
        return True


def test_the_listeners_of_many_accounts_of_one_address_are_bounded_and_dropped_once_in_debt(server):
    room = full_room(server)
    # The allowances as they are by default, which the other tests lift.
    server.start(requestsPerAddress=400, requestsPerAccount=200, chatLinesPerAccount=1000)
    hoarders = []
    for _ in range(16):
        first = Client(server)
        token = first.call("auth.anonymous")["result"]["token"]
        first.resume(token)
        second = Client(server)
        second.resume(token)
        hoarders += [first, second]
    # Each asks until it is refused once: a connection that goes on asking past its address's refusals is closed.
    answers, refused = [], set()
    for n in range(128):
        for client in hoarders:
            if client not in refused:
                answers.append((client, answer := client.call("db.listen", path=room, listener=n, query={"limit": 1})))
                if "error" in answer:
                    refused.add(client)
    taken = [client for client, answer in answers if "result" in answer]
    assert 0 < len(taken) <= 512
    assert {answer.get("error") for _, answer in answers} == {None, TOO_MANY_REQUESTS}
    # It is the bound on the address's listeners that refuses them, not the allowance of requests.
    assert any(answer.get("message") == "Too many listeners from here" for _, answer in answers)

    watcher = Client(server, source="127.0.0.4")
    watcher.sign_up("wren@example.org")
    assert "result" in watcher.call("db.listen", path=room, listener=1, query={"limit": 1})
    bystander = Client(server, source="127.0.0.2")
    own = bystander.sign_up("bishop@example.org")
    # Each line tells each of the hoarders' listeners twice, which costs their address far more than it earns meanwhile:
    # once it is in debt, its links are dropped rather than told.
    listening = list(dict.fromkeys(taken))
    assert len(listening) == len(hoarders)
    for n in range(40):
        assert bystander.call("db.set", path=f"{room}/b{n:02}", value=chat_line(own, "Bishop")) == {"id": 1,
                                                                                                   "result": None}
        listening = [client for client in listening if not link_ends(client)]
        if not listening:
            break
    assert not listening
    assert not link_ends(bystander) and not link_ends(watcher)
    assert server.visit("/health") == (200, "ok\n")


def test_what_listeners_are_told_is_charged_to_their_account(server):
    room = full_room(server)

    # Each notice is the whole room, some 110 KB: listening takes a fraction of what the account may spend at once, and
    # each line, which also trims the room, tells each listener twice. Once the account is in debt, its link is dropped
    # rather than told.
    server.start(requestsPerAccount=200)
    hoarder = Client(server)
    hoarder.sign_up()
    for n in range(4):
        assert "result" in hoarder.call("db.listen", path=room, listener=n, query={"limit": 100})
    bystander = Client(server, source="127.0.0.2")
    own = bystander.sign_up("bishop@example.org")
    for n in range(3):
        assert "result" in bystander.call("db.set", path=f"{room}/b{n}", value=chat_line(own, "Bishop"))
    assert "result" in bystander.call("time")
    assert link_ends(hoarder)


def test_an_address_that_keeps_asking_for_a_large_file_pays_for_what_it_is_sent(server, tmp_path):
    (tmp_path / "atlas.bin").write_bytes(os.urandom(1 << 20))
    server.command("publish", tmp_path / "atlas.bin")
    # Ten seconds' worth is a thousand units; each answer, of some 1.4 MB, costs more than that, and its request little.
    server.start(requestsPerAddress=100)
    hoarder = Client(server)
    answers = [hoarder.call("file.download", path="atlas.bin") for _ in range(5)]
    assert "result" in answers[0]
    assert [answer.get("error") for answer in answers[1:]] == [TOO_MANY_REQUESTS] * 4

    bystander = Client(server, source="127.0.0.2")
    assert len(bystander.call("file.download", path="atlas.bin")["result"]["data"]) > 1 << 20


def test_analytics_sent_without_end_from_one_address_replace_only_its_own(server):
    server.start(eventsKiB=16, eventsPerAddressKiB=4)
    padding = ["padding", "x" * 300]
    bystander = Client(server, source="127.0.0.2")
    for n in range(10):
        assert "result" in bystander.call("analytics.log", name="end_game", parameters=[["n", n], padding])
    flood = Client(server)
    for n in range(200):
        assert "result" in flood.call("analytics.log", name="flood", parameters=[["n", n], padding])

    assert [event["n"] for event in server.events("end_game")] == list(range(10))
    # The flood keeps its newest events, within its share of some 4 KB.
    kept = [event["n"] for event in server.events("flood")]
    assert 6 <= len(kept) <= 12 and kept == list(range(200 - len(kept), 200))


def test_removals_on_disconnection_count_as_writes_and_are_bounded_by_account_and_address(server):
    server.start(writesPerAccount=20, removalsPerAccount=30, removalsPerAddress=40)
    rook = Client(server)
    uid = rook.sign_up()
    answers = [rook.call("db.onDisconnect", path=f"users/{uid}/n{n}", remove=True) for n in range(25)]
    assert [answer.get("error") for answer in answers] == [None] * 20 + [TOO_MANY_REQUESTS] * 5

    # Past the writes of the minute, the account's and then the address's own bound.
    server.start(removalsPerAccount=30, removalsPerAddress=40)
    others = [Client(server) for _ in range(3)]
    others[0].sign_up("wren@example.org")
    others[1].resume(others[0].token)
    others[2].sign_up("crow@example.org")
    counts = []
    for client in others:
        uid = client.call("auth.resume", token=client.token)["result"]["uid"]
        answers = [client.call("db.onDisconnect", path=f"users/{uid}/{id(client)}-{n}", remove=True)
                   for n in range(25)]
        counts.append(sum("result" in answer for answer in answers))
    assert counts == [25, 5, 10]
    # A removal given up frees its place.
    assert "result" in others[2].call("db.onDisconnect", path=f"users/{uid}/{id(others[2])}-0", remove=False)
    assert "result" in others[2].call("db.onDisconnect", path=f"users/{uid}/again", remove=True)


def test_an_address_that_holds_many_connections_silent_leaves_room_for_everyone_else(server):
    server.start(maxConnections=4, openingPerAddress=8)
    # More than the few that may be opening past the open sockets, all from one address that says nothing.
    mutes = [socket.create_connection(("127.0.0.1", server.port), PATIENCE, ("127.0.0.3", 0)) for _ in range(50)]

    newcomer = Client(server, source="127.0.0.2")
    assert newcomer.status == 101
    assert "result" in newcomer.call("time")
    assert server.visit("/health") == (200, "ok\n")
    for mute in mutes:
        mute.close()


def test_an_address_that_opens_connection_after_connection_is_refused_and_nobody_else_is(server):
    server.start(newConnectionsPerAddress=1)
    refused = 0
    for _ in range(40):
        try:
            refused += Client(server, source="127.0.0.3").status != 101
        except (ConnectionError, ssl.SSLError):
            refused += 1
    assert refused >= 20
    newcomer = Client(server, source="127.0.0.2")
    assert newcomer.status == 101
    assert "result" in newcomer.call("time")


def test_connections_of_one_address_that_read_nothing_share_one_bound_and_nobody_else_notices(server, tmp_path):
    server.start(unsentKiB=8192, unsentPerAddressKiB=4096, silenceSeconds=4 * PATIENCE)
    (tmp_path / "large").write_bytes(os.urandom(1 << 20))
    server.command("publish", tmp_path / "large")
    first = Client(server, source="127.0.0.3")
    uid = first.sign_up()
    gluttons = [first] + [Client(server, source="127.0.0.3") for _ in range(5)]
    for number, glutton in enumerate(gluttons):
        glutton.resume(first.token)
        glutton.call("db.set", path=f"users/{uid}/{number}", value=True)
        glutton.call("db.onDisconnect", path=f"users/{uid}/{number}", remove=True)
    # Each asks for less than one connection may leave unread, and all together for far more than their address may.
    for glutton in gluttons:
        for _ in range(2):
            glutton.send("file.download", path="large")

    deadline = time.monotonic() + PATIENCE
    while len(server.read(f"users/{uid}") or {}) > 2:
        assert time.monotonic() < deadline

    bystander = Client(server, source="127.0.0.2")
    bystander.sign_up("bishop@example.org")
    assert base64.b64decode(bystander.call("file.download", path="large")["result"]["data"]) == (
        tmp_path / "large"
    ).read_bytes()
    assert server.visit("/health") == (200, "ok\n")


@pytest.mark.parametrize("spread", ["accounts of one address", "one account on many addresses"])
def test_relay_links_that_together_flood_are_closed_and_other_tables_play_on(server, spread):
    by_address = spread == "accounts of one address"
    # Each host link sends far less than its own allowance, all of them together far more than the one they share.
    server.start(**{"relayPerAddress" if by_address else "relayPerAccount": 1000})
    guest = Client(server, source="127.0.0.2")
    guest.sign_up("guest@example.org")
    hosts = [Client(server, source="127.0.0.3" if by_address else f"127.0.1.{n + 1}") for n in range(8)]
    for n, host in enumerate(hosts):
        if by_address or n == 0:
            host.sign_up(f"host{n}@example.org")
        else:
            host.resume(hosts[0].token)
    tables = [relay_table(server, host, guest) for host in hosts]
    bystanders = Client(server, source="127.0.0.4"), Client(server, source="127.0.0.5")
    bystanders[0].sign_up("bishop@example.org")
    bystanders[1].sign_up("wren@example.org")
    calm_host, calm_guest, calm_link = relay_table(server, *bystanders)

    # Frames to a guest that is not there are read, and cost, all the same.
    flood = relay_frame(DATA, 99, b"x" * 16) * 8000
    for host_link, _, link in tables:
        try:
            host_link.socket.sendall(flood + relay_frame(DATA, link, b"after"))
        except OSError:
            pass
    # A closed host ends its match, and its guest is let go.
    heard = [guest_link.next()[::2] for _, guest_link, _ in tables]
    assert set(heard) <= {(DATA, b"after"), (LEFT, b"")}
    assert heard.count((LEFT, b"")) >= 4

    calm_host.send_frame(DATA, calm_link, b"your turn")
    assert calm_guest.next() == (DATA, calm_link, b"your turn")
    calm_guest.send_frame(DATA, 0, b"played")
    assert calm_host.next() == (DATA, calm_link, b"played")
    assert server.visit("/health") == (200, "ok\n")


def test_messages_that_one_address_leaves_unfinished_share_one_bound_and_nobody_else_notices(server):
    server.start(unfinishedPerAddressKiB=1024, silenceSeconds=4 * PATIENCE)
    # Each well within what one message may be, together far more than their address may hold unfinished.
    whole = frame(json.dumps({"id": 1, "method": "time", "args": {}}).ljust(200 << 10).encode())
    hoarders = [Client(server, source="127.0.0.3") for _ in range(12)]
    for hoarder in hoarders:
        try:
            hoarder.socket.sendall(whole[:-1])
        except OSError:
            pass
    bystander = Client(server, source="127.0.0.2")
    bystander.socket.sendall(whole[:-1])

    # The server keeps no more of them than fits in the bound, and drops those that would add to it.
    deadline = time.monotonic() + PATIENCE
    while sum(hoarder.dropped() for hoarder in hoarders) < 12 - 1024 // 200:
        assert time.monotonic() < deadline
    bystander.socket.sendall(whole[-1:])
    assert "result" in bystander.answer()
    for hoarder in hoarders:
        if not hoarder.dropped():
            hoarder.socket.sendall(whole[-1:])
            assert "result" in hoarder.answer()
    assert server.visit("/health") == (200, "ok\n")


def test_past_the_connections_that_descriptors_allow_a_newcomer_is_refused_at_once(server):
    server.files = 256
    server.start(threads=1)
    player = Client(server)
    player.sign_up()

    crowd, refused = [], 0
    for _ in range(server.files + 50):
        try:
            crowd.append(client := Client(server, timeout=30))
            refused += client.status == 503
        except (ConnectionError, ssl.SSLError):
            refused += 1
    assert refused > 0
    assert server.visit("/health") == (200, "ok\n")
    assert "result" in player.call("time")

    for client in crowd:
        client.stream.close()
        client.socket.close()
    # The server hears of the leavers in its own time.
    deadline = time.monotonic() + PATIENCE
    while (newcomer := Client(server)).status != 101:
        assert time.monotonic() < deadline
    assert "result" in newcomer.call("time")


def test_an_operators_mistake_gets_one_clear_line(server, tmp_path):
    (tmp_path / "typo").mkdir()
    (tmp_path / "typo" / "server.json").write_text('{"smtpPasword": "sesame"}')
    for arguments, complaint in [
        ([], "--data-dir"),
        (["--data-dir", "/proc/nowhere"], "/proc/nowhere"),
        (["--data-dir", tmp_path, "--listen", "here:there"], "--listen"),
        (["--data-dir", tmp_path, "--listen", server.address], "in use"),
        (["--data-dir", tmp_path / "typo"], "smtpPasword"),
        (["--data-dir", server.data_dir], "Another server"),
        (["--data-dir", server.data_dir, "admin", "nobody@example.org"], "No account"),
        (["--data-dir", server.data_dir, "publish", tmp_path / "missing"], "missing"),
    ]:
        run = subprocess.run([BIN / "tollgard-server", *arguments], capture_output=True, text=True, timeout=PATIENCE)
        assert run.returncode != 0 and complaint in run.stderr and run.stderr.count("\n") == 1, run.stderr


def test_games_share_one_private_server_that_ends_with_the_last(tmp_path):
    game = tmp_path / "game"
    game.write_text('#!/bin/sh\necho "$@"\nexec cat\n')
    game.chmod(0o755)
    folder = tmp_path / "tollgard" / "server"

    def play(*options):
        command = [ROOT / "tools/scripts/with_private_server.sh", BIN.parent, game, *options]
        environment = {**os.environ, "XDG_DATA_HOME": str(tmp_path)}
        return subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=environment)

    assert play("--server", "none").communicate()[0] == "--server none\n"
    assert not folder.exists()

    first, second = play("--seed", "1"), play("--seed", "1")
    options = first.stdout.readline().split()
    assert options == second.stdout.readline().split()
    assert options[2:] == ["--ca-file", str(folder / "cert.pem"), "--seed", "1"]
    first.kill()
    first.communicate()

    class Private:
        port = int(options[1].split(":")[1])
        tls = staticmethod(lambda: ssl.create_default_context(cafile=options[3]))

    assert "result" in Client(Private).call("file.metadata", path="DBCards.bfd")
    second.communicate()
    with open(folder / "server.lock") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
    assert "Stopped" in (folder / "log").read_text()


def reach_scene(game, name):
    deadline = time.monotonic() + PATIENCE
    while game.scene() != name:
        assert time.monotonic() < deadline, f"Still in {game.scene()}"
        game.advance(frames=2)


def test_a_game_that_is_too_old_for_the_server_is_told_to_update(server, launch):
    game = launch(*server.options)
    reach_scene(game, "Home")
    server.command("set", "product_version", "99.0")
    game.pause()
    game.resume()
    reach_scene(game, "UpdateGame")

    late = launch(*server.options)
    reach_scene(late, "UpdateGame")
    late.advance(3)
    assert late.scene() == "UpdateGame"
