"""Each developer scene opens and does its main job."""

import json
import re

from accounts import PASSWORD, WAIT, eventually, online, open_chat, say, sign_up

ROOK = "rook@example.org"


def account(launch, server, address, data_dir):
    """A game in the game room. Later games with that data folder start signed in."""
    data_dir.mkdir(exist_ok=True)
    game = online(launch, server, data_dir=data_dir)
    sign_up(game, address)
    game.tap("TXT_ProfileDone", **WAIT)
    return game


def connected(launch, server, scene, data_dir=None):
    game = online(launch, server, scene, data_dir=data_dir)
    game.wait("InternetStatus", text="Online", **WAIT)
    return game


def signed_in_at_the_relay(launch, server, address, data_dir):
    account(launch, server, address, data_dir).close()
    game = connected(launch, server, "Relay", data_dir)
    game.wait("Account", text=address, **WAIT)
    # The match maker's address comes with the remote settings, which may follow the sign-in.
    eventually(lambda: game.sees("Status", text="Match maker: "), game)
    return game


def rooms(server):
    return [room for zone in (server.read("chat") or {}).values() for room in zone.get("messages", {})]


def test_only_an_administrator_browses_the_database_and_cleans_a_room(launch, server, tmp_path):
    author = account(launch, server, ROOK, tmp_path / "author")
    open_chat(author)
    say(author, "Cheap tolls here")
    eventually(lambda: rooms(server), author)
    author.close()

    (tmp_path / "config.json").write_text(json.dumps({"adminEmail": ROOK, "adminPassword": PASSWORD}))
    game = connected(launch, server, "Administration", tmp_path)
    game.tap("Sign in and list")
    eventually(lambda: "No general data founded !" in game.console(), game)
    game.tap("SearchButton")
    eventually(lambda: "No Snapshot founded !" in game.console(), game)
    game.tap("Delete every room")
    eventually(lambda: "Echec, donnée non supprimé" in game.console(), game)
    assert rooms(server) == ["general"] and not game.sees("EntryText")

    server.command("admin", ROOK)
    game.tap("SearchButton")
    for entry in ["Open", "Entry_datas/Open", "Entry_profile/Open"]:
        game.tap(f"Database/{entry}", **WAIT)
    assert "-> username : NewPlayer1" in game.texts("Database")

    game.tap("Sign in and list")
    game.wait("Rooms/EntryText", text="-> general - child(1)", **WAIT)
    game.tap("Rooms/Open")
    game.wait("MessageText", text="NewPlayer1 : Cheap tolls here")
    assert game.problems() == []
    game.tap("Rooms/Delete")
    game.wait_gone("Rooms/EntryText", **WAIT)
    assert rooms(server) == [] and not game.sees("MessageText") and PASSWORD not in game.console()


def test_the_older_account_panels_from_creation_to_deletion(launch, server):
    def submit(form, password):
        game.tap(f"{form}/Email", **WAIT)
        game.fill(f"{form}/Email", ROOK)
        game.fill(f"{form}/Password", password)
        game.tap(f"{form}/Submit")

    game = connected(launch, server, "OlderAccount")
    game.tap("Tabs/TXT_NewAccount")
    submit("Create", "weak")
    game.wait("ToastText", text="6 characters", **WAIT)
    submit("Create", PASSWORD)

    eventually(lambda: server.read("users"), game)
    game.tap("Locked/TXT_ResendEmail", **WAIT)
    eventually(lambda: server.mailed_links(ROOK), game)
    server.visit(server.mailed_links(ROOK)[-1])
    game.tap("Locked/TXT_SignOut")
    game.tap("Tabs/TXT_LogIn", **WAIT)
    submit("Connect", PASSWORD)

    game.wait("Summary/ChangesLeft", text="3", **WAIT)
    game.tap("TXT_ChangeName")
    game.fill("EditName/Name", "Tower")
    game.tap("EditName/TXT_OK")
    game.wait("Summary/Username", text="Tower", **WAIT)
    game.wait("Summary/ChangesLeft", text="2", **WAIT)

    game.tap("Summary/Avatar")
    game.tap({"node": "Grid/Avatar", "index": 4})
    game.tap("Update")
    game.wait("Flash", text="has been changed", **WAIT)
    assert [user["datas"]["tollgard"]["AvatarID"] for user in server.read("users").values()] == [4]

    game.tap("TXT_ProfileDone")
    game.tap("Summary/TXT_DeleteAccount")
    game.wait("Connection", **WAIT)


def test_a_player_deletes_the_account_after_a_question(launch, server):
    game = online(launch, server)
    sign_up(game, ROOK)
    game.tap("TXT_DeleteAccount")
    game.wait("DeleteAccount")
    game.advance(0.4)
    game.key("Enter")  # Enter answers no question that cannot be undone.
    game.advance(0.6)
    assert game.sees("DeleteAccount") and len(server.read("users")) == 1
    game.tap("DeleteAccount/TXT_Cancel")
    game.tap("TXT_DeleteAccount")
    game.tap("TXT_DeleteForGood")
    game.wait("ToastText", text="deleted", **WAIT)
    sign_up(game, ROOK)  # The address is free again.


def test_the_older_lobby_starts_a_match_and_shows_its_scores(launch):
    game = launch("--scene", "OlderLobby")
    game.tap("Host a match")
    game.wait("Players/Gold")
    assert not game.sees("Ready")
    game.tap("Start")
    game.wait("Step", text="SELECT_CARD_ACTION")
    assert game.node("HandCheck")["text"].endswith("in hand: yes")
    game.tap("Log the match")
    assert "PARTIE CONFIGURATION" in (game.data_dir / "output.log").read_text()
    game.tap("Show the scores")
    assert game.texts("Scores").count("1") >= 3 and game.problems() == []


def test_the_table_pieces_space_steps_open_lines_and_split_debts(launch):
    game = launch("--scene", "TablePieces")

    def gaps():
        steps = [node["rect"] for node in game.nodes("Steps/MonumentStep")]
        return [right[0] - (left[0] + left[2]) for left, right in zip(steps, steps[1:])]

    game.tap("3 players")
    game.advance(frames=2)
    wide = gaps()
    game.tap("7 players")
    game.advance(frames=2)
    assert len(wide) >= 2 and all(abs(gap * 3 - spaced) < 1 for gap, spaced in zip(gaps(), wide))

    def heights():
        return [node["rect"][3] for node in game.nodes("Lines/Line")]

    game.tap("Add a line")
    game.tap("Add a line")
    game.advance(0.5)
    opened = heights()
    assert len(opened) == 2 and opened[0] > 40 and opened == [opened[0]] * 2
    game.tap("Close all")
    game.advance(0.5)
    assert all(height < 1 for height in heights())

    game.tap("Owe 12")
    assert game.texts("DebtCounters/TokensTaken")[-1] == "-12" and not game.sees("PayLess")
    for _ in range(10):
        game.tap("PayMore")
    assert game.texts("DebtCounters/CoinsPaid")[-1] == "-10" and game.texts("DebtCounters/TokensTaken")[-1] == "-2"
    assert not game.sees("PayMore") and game.problems() == []
    game.tap("PayLess")
    game.wait("PayMore")


def test_the_age_pop_up_comes_back(launch):
    game = launch("--scene", "AgePopUp")
    game.advance(2)  # Into the first of the six-second rounds.
    titles = set()
    for _ in range(8):
        game.advance(6)
        titles.update(game.texts("Herald"))
    assert len(titles) > 1


def test_the_small_tools(launch, server, tmp_path):
    account(launch, server, ROOK, tmp_path).close()
    game = connected(launch, server, "SmallTools", tmp_path)
    eventually(lambda: game.tap("Save a sample result") or server.read("stats"), game)

    game.fill("Line", "A wider text than before")
    game.advance(frames=2)
    assert game.node("Fitted")["rect"][2] > 300
    game.wait("Packing", text="Sprite : Emblem")
    assert game.problems() == []

    game.tap("Record frames")
    game.advance(0.5)
    game.tap("Record frames")
    frames = sorted(path.name for path in (tmp_path / "Assets" / "Export").iterdir())
    assert frames[:2] == ["img000001.png", "img000002.png"]


def test_a_result_that_the_server_refuses_is_not_lost_unheard(launch, server, tmp_path):
    account(launch, server, ROOK, tmp_path).close()
    server.start(statsRecordKiB=0)
    game = connected(launch, server, "SmallTools", tmp_path)
    log = tmp_path / "output.log"
    refused = re.compile(r"Set value '[^']+' failed")
    eventually(lambda: game.tap("Save a sample result") or refused.search(log.read_text(errors="replace")), game)
    assert server.read("stats") is None


def test_two_benches_talk_through_the_relay_and_the_guest_takes_over(launch, server, tmp_path):
    host, guest = (signed_in_at_the_relay(launch, server, f"{name}@example.org", tmp_path / name) for name in "ab")

    def says(game, text):
        eventually(lambda: game.sees("Status", text=text), host, guest)

    host.tap("Create Room")
    says(host, "created on")
    eventually(lambda: guest.tap("List rooms") or guest.sees("Rooms/Room"), host, guest)
    lister = online(launch, server, "MatchList")
    lister.fill("Host", "127.0.0.1")
    lister.fill("Port", str(server.port))
    lister.tap("SearchButton", **WAIT)
    eventually(lambda: lister.sees("Match/Name", text="NewRoom"), lister, host)

    guest.tap("Join first found match")
    says(host, "Established: True")
    host.fill("Message", "Ahoy")
    host.tap("Send message")
    says(guest, "Last incoming message: Ahoy")
    host.tap("Shutdown")
    says(guest, "created on")


def test_the_older_match_list_shows_a_custom_match_but_cannot_join_it(launch, server, tmp_path):
    game = connected(launch, server, "OlderMatchList")
    host = account(launch, server, ROOK, tmp_path)
    for button in ["ModeCustom", "TXT_HostMatch", "TXT_OpenTheTable"]:
        host.tap(button, **WAIT)
    eventually(lambda: game.sees("Match/Players", text="1 / "), game, host)

    # The entries are made anew every second, and a tap may fall on one that is going.
    game.expected_errors.append("NOT IMPLEMENTED")
    eventually(lambda: game.tap("Matches/Match", **WAIT) or game.logged, game, host)
