"""Accounts against players who hold another's token, guess passwords, or pose as someone else."""

import contextlib
import email
import json
import sqlite3
import time

from driver import PATIENCE
from test_server import Client

ROOK = {"email": "rook@example.org", "password": "long enough"}
WREN = {"email": "wren@example.org", "password": "long enough"}


def signed_up(server, account, source="127.0.0.1"):
    """A client signed in to a new account, with its token, its device's ticket and its uid."""
    client = Client(server, source)
    session = client.call("auth.create", **account)["result"]
    client.token, client.ticket = session["token"], session.get("ticket")
    client.uid = client.call("auth.resume", token=client.token)["result"]["uid"]
    return client


def anonymous(server, source="127.0.0.1"):
    """A client signed in to a new anonymous account, or the refusal."""
    client = Client(server, source)
    answer = client.call("auth.anonymous")
    if "error" in answer:
        return answer["error"], answer["message"]
    client.token = answer["result"]["token"]
    client.uid = client.call("auth.resume", token=client.token)["result"]["uid"]
    return client


def accounts(server):
    with contextlib.closing(sqlite3.connect(server.data_dir / "tollgard.db")) as database:
        return database.execute("SELECT count(*) FROM accounts").fetchone()[0]


def idle_for(server, days, *clients):
    """As if the accounts had not signed in for that long."""
    with sqlite3.connect(server.data_dir / "tollgard.db") as database:
        for client in clients:
            database.execute("UPDATE accounts SET seen = seen - ? WHERE uid = ?", (days * 86_400_000, client.uid))


def resumed(server, token, source="127.0.0.1"):
    client = Client(server, source)
    client.uid = client.call("auth.resume", token=token)["result"]["uid"]
    return client


def error(answer):
    return answer.get("error")


def mails(server, address):
    """(subject, text) of each mail to that address, oldest first."""
    found = [email.message_from_string(file.read_text()) for file in sorted(server.data_dir.glob("outbox/*.eml"))]
    return [(mail["Subject"], mail.get_payload()) for mail in found if f"<{address}>" == mail["To"]]


def message(client, name, text="Hello"):
    return {"uid": client.uid, "username": name, "avatarid": 0, "msg": text, "timestamp": {"$serverTime": True}}


def test_a_stolen_session_cannot_move_the_account_to_another_address(server):
    rook = signed_up(server, ROOK)
    thief = resumed(server, rook.token)
    assert error(thief.call("auth.setEmail", email="thief@example.org")) == 207
    assert error(thief.call("auth.reauthenticate", email=ROOK["email"], password="a guess")) == 12
    assert error(thief.call("auth.setEmail", email="thief@example.org")) == 207
    assert error(thief.call("auth.sendReset", email="thief@example.org")) == 14
    assert mails(server, ROOK["email"]) == []

    # The owner, who knows the password, may; the old address is told, and the confirmation is good for one change.
    assert "result" in rook.call("auth.reauthenticate", **ROOK)
    assert rook.call("auth.setEmail", email="Rook@Example.net")["result"]["email"] == "rook@example.net"
    assert error(rook.call("auth.setEmail", email="rook@example.com")) == 207
    [(subject, text)] = mails(server, ROOK["email"])
    assert "address" in subject and "rook@example.net" in text
    assert "result" in Client(server).call("auth.signIn", email="rook@example.net", password=ROOK["password"])


def test_probing_for_addresses_through_a_change_of_address_is_slowed_like_guessing(server):
    server.start(signInDelaySeconds=3600)
    signed_up(server, WREN)
    rook = signed_up(server, ROOK)
    answers = []
    for _ in range(5):
        assert "result" in rook.call("auth.reauthenticate", **ROOK)
        answers.append(error(rook.call("auth.setEmail", email=WREN["email"])))
    assert answers == [8] * 5

    # Neither a further probe nor the right password gets through any sooner; the owner's sign-in from elsewhere is
    # not held up.
    assert error(rook.call("auth.reauthenticate", **ROOK)) == 205
    assert error(rook.call("auth.setEmail", email=WREN["email"])) == 207
    assert "result" in Client(server, "127.0.0.2").call("auth.signIn", **ROOK)


def test_probing_from_many_addresses_is_counted_for_the_account_as_a_whole(server):
    server.start(signInDelaySeconds=3600)
    signed_up(server, WREN)
    rook = signed_up(server, ROOK)
    answers = []
    for host in range(2, 8):
        # Giving the password again from an address makes it no familiar one.
        prober = resumed(server, rook.token, f"127.0.0.{host}")
        for _ in range(5):
            if "result" in prober.call("auth.reauthenticate", **ROOK):
                answers.append(error(prober.call("auth.setEmail", email=WREN["email"])))
    assert answers.count(8) == 20 and set(answers) <= {8, 205}


def test_a_password_given_again_allows_a_change_only_for_a_while(server):
    server.start(confirmationSeconds=0)
    rook = signed_up(server, ROOK)
    assert "result" in rook.call("auth.reauthenticate", **ROOK)
    assert error(rook.call("auth.setEmail", email="rook@example.net")) == 207
    assert "result" in rook.call("auth.reauthenticate", **ROOK)
    assert error(rook.call("auth.setPassword", password="another long one")) == 207


def test_telling_the_old_address_counts_with_the_other_mails(server):
    server.start(mailsPerAddress=2)
    rook = signed_up(server, ROOK)
    answers = []
    for new in ("a", "b", "c"):
        rook.call("auth.reauthenticate", email=rook.call("auth.user")["result"]["email"], password=ROOK["password"])
        answers.append(error(rook.call("auth.setEmail", email=f"{new}@example.org")))
    assert answers == [None, None, 205]
    assert rook.call("auth.user")["result"]["email"] == "b@example.org"
    assert len(mails(server, ROOK["email"]) + mails(server, "a@example.org")) == 2


def test_guesses_from_many_addresses_are_slowed_together_but_the_owner_still_signs_in(server):
    ticket = signed_up(server, ROOK).ticket
    # The device's ticket outlives the server's memory of addresses.
    server.start(signInDelaySeconds=3600)
    guesses = {}
    for host in range(2, 22):
        guesser = Client(server, f"127.0.0.{host}")
        for guess in range(5):
            answer = error(guesser.call("auth.signIn", email=ROOK["email"], password=f"guess {guess}"))
            guesses[answer] = guesses.get(answer, 0) + 1
    assert guesses == {12: 20, 205: 80}

    # Without a ticket, a newcomer waits even with the right password.
    assert error(Client(server, "127.0.0.30").call("auth.signIn", **ROOK)) == 205
    # With one, the owner signs in from anywhere, a guesser's address included, and gets the same ticket back.
    for source in ("127.0.0.30", "127.0.0.2"):
        answer = Client(server, source).call("auth.signIn", **ROOK, ticket=ticket)
        assert answer["result"]["ticket"] == ticket, source

    # A ticket's own failures slow it down, and nobody else.
    thief = Client(server, "127.0.0.40")
    answers = [error(thief.call("auth.signIn", email=ROOK["email"], password="guess", ticket=ticket)) for _ in range(6)]
    assert answers == [12] * 5 + [205]
    assert error(thief.call("auth.signIn", **ROOK, ticket=ticket)) == 205
    other = {**ROOK, "email": "other@example.org"}
    other_ticket = signed_up(server, other).ticket
    assert "result" in thief.call("auth.signIn", **other, ticket=other_ticket)
    # Another account's ticket proves nothing for this one.
    assert error(thief.call("auth.signIn", **ROOK, ticket=other_ticket)) == 205


def test_an_account_keeps_only_its_latest_addresses_as_familiar_ones(server):
    server.start(signInDelaySeconds=3600)
    signed_up(server, ROOK)
    # Seven more addresses, the first again, and a ninth: the second, now the oldest, falls out.
    for host in [*range(2, 9), 1, 9]:
        assert "result" in Client(server, f"127.0.0.{host}").call("auth.signIn", **ROOK)
    for host in range(30, 50):
        guesser = Client(server, f"127.0.0.{host}")
        for guess in range(5):
            guesser.call("auth.signIn", email=ROOK["email"], password=f"guess {guess}")

    assert error(Client(server, "127.0.0.2").call("auth.signIn", **ROOK)) == 205
    for host in [1, *range(3, 10)]:
        assert "result" in Client(server, f"127.0.0.{host}").call("auth.signIn", **ROOK), host


def test_a_new_password_ends_the_tickets_of_every_device(server):
    rook = signed_up(server, ROOK)
    laptop = Client(server, "127.0.0.2").call("auth.signIn", **ROOK)["result"]["ticket"]
    assert rook.call("auth.reauthenticate", **ROOK, ticket=rook.ticket)["result"] is None
    assert "result" in rook.call("auth.setPassword", password="another long one")
    for ticket in (rook.ticket, laptop):
        answer = Client(server).call("auth.signIn", email=ROOK["email"], password="another long one", ticket=ticket)
        assert answer["result"]["ticket"] not in (rook.ticket, laptop)


def test_an_identity_token_ends_with_its_session_and_the_account(server):
    for end in ("signOut", "setPassword", "delete"):
        account = {**ROOK, "email": f"{end}@example.org"}
        rook = signed_up(server, account)
        other_device = resumed(server, Client(server).call("auth.signIn", **account)["result"]["token"], "127.0.0.2")
        identities = ["/identity?token=" + client.call("auth.idToken")["result"] for client in (rook, other_device)]
        assert [server.visit(identity)[0] for identity in identities] == [200, 200]
        if end == "setPassword":
            rook.call("auth.reauthenticate", **account)
        rook.call(f"auth.{end}", token=rook.token, password="another long one")
        # A sign-out ends only what was issued under that session; the account's other devices keep theirs.
        assert [server.visit(identity)[0] for identity in identities] == [403, 200 if end == "signOut" else 403], end


def test_deleting_an_account_removes_what_it_owns_and_frees_its_name(server):
    rook, wren = signed_up(server, ROOK), signed_up(server, WREN)
    for path, value in [(f"users/{rook.uid}/datas/profile/username", "Rook"), (f"stats/{rook.uid}/games", 3),
                        ("usernames/rook", rook.uid), ("usernames/castle", rook.uid),
                        (f"chat/z/members/general/{rook.uid}", "Rook")]:
        assert "result" in rook.call("db.set", path=path, value=value), path
    wren.call("db.set", path="usernames/wren", value=wren.uid)
    wren.call("db.listen", path="usernames/rook", listener=1)

    assert "result" in rook.call("auth.delete")
    assert server.read("users") is None and server.read("stats") is None
    assert server.read("usernames") == {"wren": wren.uid}
    assert server.read("chat") is None
    assert "result" in wren.call("db.set", path="usernames/rook", value=wren.uid)


def test_one_address_holds_only_so_many_anonymous_accounts_until_they_go(server):
    # Made at once, so that the hourly bound on new accounts is no obstacle here.
    server.start(newAccountsPerAddress=1000)
    made = [anonymous(server) for _ in range(100)]
    assert all(isinstance(client, Client) for client in made)
    server.start(newAccountsPerAddress=1000)
    code, text = anonymous(server)
    assert code == 205 and text.endswith("try again later")
    # Nobody else's address, nor an account with a password from the same one, is held back.
    assert isinstance(anonymous(server, "127.0.0.2"), Client)
    signed_up(server, ROOK)

    # A deleted account frees its place, and so does one that has been idle too long.
    assert "result" in resumed(server, made[0].token).call("auth.delete")
    assert isinstance(anonymous(server), Client)
    assert anonymous(server)[0] == 205
    idle_for(server, 31, made[1])
    server.start(newAccountsPerAddress=1000)
    assert isinstance(anonymous(server), Client)
    assert anonymous(server)[0] == 205


def test_an_idle_anonymous_account_goes_with_all_it_owns(server):
    idle, recent, rook = anonymous(server), anonymous(server), signed_up(server, ROOK)
    for client, name in ((idle, "idle"), (recent, "recent"), (rook, "rook")):
        for path, value in [(f"users/{client.uid}/datas/profile/username", name), (f"stats/{client.uid}/games", 3),
                            (f"usernames/{name}", client.uid), (f"chat/z/members/general/{client.uid}", name)]:
            assert "result" in client.call("db.set", path=path, value=value), path
    idle_for(server, 31, idle, recent, rook)
    # Coming back is signing in.
    resumed(server, recent.token)
    idle_for(server, 29, recent)

    # At the start, and then every minute.
    server.start()
    assert error(Client(server).call("auth.resume", token=idle.token)) == 206
    assert set(server.read("users")) == set(server.read("stats")) == {recent.uid, rook.uid}
    assert server.read("usernames") == {"recent": recent.uid, "rook": rook.uid}
    assert server.read("chat/z/members/general") == {recent.uid: "recent", rook.uid: "rook"}
    assert server.read("chat/z/members_count/general") == 2
    # Its name is free again.
    assert "result" in resumed(server, rook.token).call("db.set", path="usernames/idle", value=rook.uid)


def test_many_idle_accounts_go_a_slice_at_a_time_without_waiting_for_the_next_sweep(server):
    server.start(newAccountsPerAddress=1000, anonymousAccountsPerAddress=1000)
    maker = Client(server)
    for _ in range(250):
        assert "result" in maker.call("auth.anonymous")
    server.stop()
    with sqlite3.connect(server.data_dir / "tollgard.db") as database:
        database.execute("UPDATE accounts SET seen = seen - 31 * 86400000")
    server.start()
    # Well before the next sweep, a minute away.
    deadline = time.monotonic() + 30
    while (left := accounts(server)) > 0:
        assert time.monotonic() < deadline, f"{left} idle accounts are left"


def test_the_anonymous_accounts_of_an_older_server_are_not_taken_for_idle(server):
    old = anonymous(server)
    old.call("db.set", path=f"users/{old.uid}/games", value=3)
    server.stop()
    # Back to the file as it was before accounts knew when they were last seen, made long ago.
    with sqlite3.connect(server.data_dir / "tollgard.db") as database:
        database.executescript("DROP INDEX anonymous_by_seen; DROP INDEX accounts_by_origin; "
                               "ALTER TABLE accounts DROP COLUMN seen; ALTER TABLE accounts DROP COLUMN origin; "
                               "UPDATE accounts SET created = created - 100 * 86400000; PRAGMA user_version = 2")
    server.start()
    assert resumed(server, old.token).uid == old.uid
    assert server.read(f"users/{old.uid}/games") == 3


def test_an_account_and_what_it_owns_go_together_or_not_at_all(server):
    rook = signed_up(server, ROOK)
    rook.call("db.set", path=f"users/{rook.uid}/datas/profile/username", value="Rook")
    rook.call("db.set", path="usernames/rook", value=rook.uid)
    # The tree's part fails halfway through, as when the server is killed between the two.
    server.stop()
    with sqlite3.connect(server.data_dir / "tollgard.db") as database:
        database.execute("CREATE TRIGGER halt BEFORE DELETE ON leaves WHEN old.path LIKE '/usernames/%' "
                         "BEGIN SELECT RAISE(ABORT, 'halted'); END")
    server.start()
    assert error(resumed(server, rook.token).call("auth.delete")) == 1
    with sqlite3.connect(server.data_dir / "tollgard.db") as database:
        database.execute("DROP TRIGGER halt")
    server.start()

    assert "result" in Client(server).call("auth.signIn", **ROOK)
    assert server.read(f"users/{rook.uid}/datas/profile/username") == "Rook"
    assert "result" in resumed(server, rook.token).call("auth.delete")
    assert server.read("users") is None and server.read("usernames") is None


def test_only_the_last_member_to_leave_empties_a_room(server):
    rook, wren, crow = (signed_up(server, {**ROOK, "email": f"{name}@example.org"}) for name in ("rk", "wn", "cw"))
    room, members = "chat/z/messages/match", "chat/z/members/match"
    for client, name in ((rook, "NewPlayer1"), (wren, "NewPlayer2")):
        assert "result" in client.call("db.set", path=f"{members}/{client.uid}", value=name)
        assert "result" in client.call("db.set", path=f"{room}/{client.uid}", value=message(client, name))

    assert error(crow.call("db.set", path=room, value=None)) == 202
    assert error(wren.call("db.set", path=room, value=None)) == 202
    rook.call("db.set", path=f"{members}/{rook.uid}", value=None)
    assert error(rook.call("db.set", path=room, value=None)) == 202
    wren.call("db.set", path=f"{members}/{wren.uid}", value=None)
    assert error(crow.call("db.set", path=room, value=None)) == 202
    # Nor does one who was never there, by leaving anyway once nobody is left.
    assert "result" in crow.call("db.set", path=f"{members}/{crow.uid}", value=None)
    assert error(crow.call("db.set", path=room, value=None)) == 202
    assert len(server.read(room)) == 2
    assert "result" in wren.call("db.set", path=room, value=None)
    assert server.read(room) is None


def test_nobody_makes_the_server_forget_who_left_a_room_last(server):
    # Leaving is what is tried here, so the account may be in as many rooms at once as it leaves.
    server.start(roomsPerAccount=1000)
    rook, crow = (signed_up(server, {**ROOK, "email": f"{name}@example.org"}) for name in ("rk", "cw"))
    room, members = "chat/z/messages/match", "chat/z/members/match"
    rook.call("db.set", path=f"{members}/{rook.uid}", value="NewPlayer1")
    rook.call("db.set", path=f"{room}/{rook.uid}", value=message(rook, "NewPlayer1"))
    rook.call("db.set", path=f"{members}/{rook.uid}", value=None)

    # Somebody else leaves a hundred thousand rooms that they never joined, and a thousand that they did.
    for batch in range(100):
        rooms = {f"r{batch}-{n}/{crow.uid}": None for n in range(1000)}
        assert "result" in crow.call("db.update", path="chat/z/members", children=rooms)
    for value in ("NewPlayer2", None):
        assert "result" in crow.call("db.update", path="chat/z/members", children=dict.fromkeys(rooms, value))
    assert "result" in rook.call("db.set", path=room, value=None)


def test_nobody_speaks_or_goes_by_a_name_that_another_holds(server):
    rook, wren = signed_up(server, ROOK), signed_up(server, WREN)
    rook.call("db.set", path="usernames/rook", value=rook.uid)
    member, line = f"chat/z/members/general/{wren.uid}", f"chat/z/messages/general/{wren.uid}"
    for path, value in [(f"users/{wren.uid}/datas/profile/username", "ROOK"),
                        (f"users/{wren.uid}/datas", {"profile": {"username": "Rook"}}), (member, "rook"),
                        (line, message(wren, "Rook")), ("usernames/newplayer1", wren.uid)]:
        assert error(wren.call("db.set", path=path, value=value)) == 202, path

    # A name held by nobody, the account's own, and the holder's.
    for path, value in [(f"users/{wren.uid}/datas/profile/username", "NewPlayer2"), (member, "NewPlayer2"),
                        (line, message(wren, "NewPlayer2")), ("usernames/wren", wren.uid),
                        (f"users/{wren.uid}/datas/profile/username", "Wren"), (member, "wren"),
                        (f"chat/z/members/general/{rook.uid}", "Rook")]:
        assert "result" in (rook if rook.uid in path else wren).call("db.set", path=path, value=value), path


def test_one_address_writes_lines_in_only_so_many_chat_rooms_and_joins_stay_right(server):
    server.start(chatRoomsPerAccount=3, chatRoomsPerAddress=5)
    server.command("set", "chat_msglifetime_brief", "1")
    rook, wren, crow = (signed_up(server, {**ROOK, "email": f"{name}@example.org"}, "127.0.0.7")
                        for name in ("rk", "wn", "cw"))

    def post(client, zone, room="general", key="1"):
        path = f"chat/{zone}/messages/{room}/{key}{client.uid}"
        return error(client.call("db.set", path=path, value=message(client, f"Vandal{client.uid[:6]}")))

    # Each line in a zone of its own: an account may open three rooms, and all those of its address five.
    assert [post(rook, f"z{n}") for n in range(4)] == [None, None, None, 202]
    assert [post(wren, f"y{n}") for n in range(3)] == [None, None, 202]
    assert server.read("chat/z3") is None and server.read("chat/y2") is None
    # Rooms that it writes in already take more lines, of any account of the address.
    assert post(rook, "z0", key="2") is None and post(crow, "z0") is None and post(crow, "y1") is None
    assert post(crow, "x0") == 202

    # Nobody else is held up, and a join among all those zones counts the joiner's rooms and the room's members.
    owl = signed_up(server, {**ROOK, "email": "owl@example.org"}, "127.0.0.8")
    assert post(owl, "x0") is None
    assert "result" in owl.call("db.set", path=f"chat/z0/members/general/{owl.uid}", value=f"Vandal{owl.uid[:6]}")
    assert server.read("chat/z0/members_count/general") == 1

    # A room counts for the address only as long as its lines may live.
    hawk = signed_up(server, {**ROOK, "email": "hawk@example.org"}, "127.0.0.9")
    jay = signed_up(server, {**ROOK, "email": "jay@example.org"}, "127.0.0.9")
    assert [post(hawk, f"b{n}", "brief") for n in range(3)] + [post(jay, f"b{n}", "brief") for n in (3, 4)] == [None] * 5
    deadline = time.monotonic() + PATIENCE
    while (refusal := post(jay, "b5", "brief")) is not None and time.monotonic() < deadline:
        assert refusal == 202
    assert refusal is None


# The hashes of the default settings, which hold a hashing thread for a good while.
COSTLY_HASHES = {"passwordPasses": 2, "passwordMemoryKiB": 65536}
SESSION, IDENTITY = 1, 2


def tokens_held(server, kind, uid):
    with sqlite3.connect(server.data_dir / "tollgard.db") as database:
        return database.execute("SELECT count(*) FROM tokens WHERE kind = ? AND uid = ?", (kind, uid)).fetchone()[0]


def test_sign_ins_that_one_address_keeps_in_flight_are_refused_past_a_few_and_nobody_waits_behind_them(server):
    # A password is checked as costly as it was hashed.
    server.start(**COSTLY_HASHES)
    signed_up(server, ROOK)
    signed_up(server, WREN, "127.0.0.2")
    # Each device's ticket has tries of its own: together they would keep the hashing threads to themselves.
    tickets = [Client(server).call("auth.signIn", **ROOK)["result"]["ticket"] for _ in range(8)]
    server.start(**COSTLY_HASHES, hashesPerAddress=4, hashesPerAccount=2, hashesWaiting=32)
    flood = [Client(server) for _ in tickets]
    for client, ticket in zip(flood, tickets):
        for _ in range(5):
            client.send("auth.signIn", **ROOK, ticket=ticket)

    # Answered before any of the flood's is read: the flood has no queue for a bystander to wait behind.
    assert "result" in Client(server, "127.0.0.2").call("auth.signIn", **WREN)
    answers = [client.answer() for client in flood for _ in range(5)]
    refused = [answer for answer in answers if "error" in answer]
    assert 30 <= len(refused) < len(answers)
    assert all(answer["error"] == 205 and answer["message"].endswith("try again later") for answer in refused)
    # The bound is on what is in flight: once answered, the account signs in again.
    assert "result" in flood[0].call("auth.signIn", **ROOK, ticket=tickets[0])


def test_the_time_of_each_hash_is_charged_to_the_address_that_asked_for_it(server):
    server.start(**COSTLY_HASHES)
    signed_up(server, ROOK)
    signed_up(server, WREN, "127.0.0.2")
    # A second's worth of requests is ten units, a hash of a few tens of milliseconds as many units again.
    server.start(**COSTLY_HASHES, requestsPerAddress=10)
    rook = Client(server)
    answers = [error(rook.call("auth.signIn", **ROOK)) for _ in range(10)]
    assert answers[0] is None and 205 in answers
    assert "result" in Client(server, "127.0.0.2").call("auth.signIn", **WREN)


def test_an_account_keeps_only_its_newest_sessions_however_often_it_signs_in(server):
    rook = signed_up(server, ROOK)
    sessions = [Client(server).call("auth.signIn", **ROOK, ticket=rook.ticket)["result"]["token"] for _ in range(40)]
    assert tokens_held(server, SESSION, rook.uid) == 32
    # The oldest have ended, and the connection that was using one is signed out; the newest go on.
    assert error(rook.call("auth.user")) == 206
    assert error(Client(server).call("auth.resume", token=sessions[0])) == 206
    assert resumed(server, sessions[-1]).uid == rook.uid


def test_asking_for_identity_tokens_again_and_again_keeps_only_a_few(server):
    rook = signed_up(server, ROOK)
    first = rook.call("auth.idToken")["result"]
    assert rook.call("auth.idToken")["result"] == first
    assert tokens_held(server, IDENTITY, rook.uid) == 1

    # More connections of the session than it keeps tokens, each asking in turn, so that none is given its own back.
    session = [rook] + [resumed(server, rook.token) for _ in range(5)]
    for _ in range(50):
        last = [client.call("auth.idToken")["result"] for client in session]
    assert tokens_held(server, IDENTITY, rook.uid) == 4
    # The one given last is among them, whatever others were given within the same millisecond.
    status, text = server.visit("/identity?token=" + last[-1])
    assert status == 200 and json.loads(text) == {"uid": rook.uid}
