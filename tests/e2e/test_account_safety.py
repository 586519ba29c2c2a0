"""Accounts against players who hold another's token, guess passwords, or pose as someone else."""

import email

from test_server import Client

ROOK = {"email": "rook@example.org", "password": "long enough"}
WREN = {"email": "wren@example.org", "password": "long enough"}


def signed_up(server, account, source="127.0.0.1"):
    """A client signed in to a new account, with its token and uid."""
    client = Client(server, source)
    client.token = client.call("auth.create", **account)["result"]["token"]
    client.uid = client.call("auth.resume", token=client.token)["result"]["uid"]
    return client


def resumed(server, token):
    client = Client(server)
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


def test_guesses_from_many_addresses_are_slowed_together_but_the_owner_still_signs_in(server):
    server.start(signInDelaySeconds=3600)
    signed_up(server, ROOK)
    guesses = {}
    for host in range(2, 22):
        guesser = Client(server, f"127.0.0.{host}")
        for guess in range(5):
            answer = error(guesser.call("auth.signIn", email=ROOK["email"], password=f"guess {guess}"))
            guesses[answer] = guesses.get(answer, 0) + 1
    assert guesses == {12: 20, 205: 80}

    # The owner signs in from the address the account was made from, and from there a wrong password is only that.
    owner = Client(server)
    assert error(owner.call("auth.signIn", email=ROOK["email"], password="mistyped")) == 12
    assert "result" in owner.call("auth.signIn", **ROOK)
    # A newcomer waits, even with the right password.
    assert error(Client(server, "127.0.0.30").call("auth.signIn", **ROOK)) == 205


def test_an_identity_token_ends_with_the_session_and_the_account(server):
    for end in ("signOut", "delete"):
        rook = signed_up(server, {**ROOK, "email": f"{end}@example.org"})
        identity = "/identity?token=" + rook.call("auth.idToken")["result"]
        assert server.visit(identity)[0] == 200
        rook.call(f"auth.{end}", token=rook.token)
        assert server.visit(identity)[0] == 403, end


def test_deleting_an_account_removes_what_it_owns_and_frees_its_name(server):
    rook, wren = signed_up(server, ROOK), signed_up(server, WREN)
    for path, value in [(f"users/{rook.uid}/datas/profile/username", "Rook"), (f"stats/{rook.uid}/games", 3),
                        ("usernames/rook", rook.uid), ("usernames/castle", rook.uid)]:
        assert "result" in rook.call("db.set", path=path, value=value), path
    wren.call("db.set", path="usernames/wren", value=wren.uid)
    wren.call("db.listen", path="usernames/rook", listener=1)

    assert "result" in rook.call("auth.delete")
    assert server.read("users") is None and server.read("stats") is None
    assert server.read("usernames") == {"wren": wren.uid}
    assert "result" in wren.call("db.set", path="usernames/rook", value=wren.uid)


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
    assert len(server.read(room)) == 2
    assert "result" in wren.call("db.set", path=room, value=None)
    assert server.read(room) is None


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
