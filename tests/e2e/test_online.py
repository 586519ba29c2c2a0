"""Online matches through the screens, with the real server and several games."""

import json

import pytest
from accounts import say
from player import HAND, SCORE_SHEET, Player
from table import OnlineTable, join, open_table, play, start, under_way

PASSWORD = "eel pie"
ALERT = "MessageLine/Timer/TimeLeft"


@pytest.fixture
def table(tmp_path, server):
    table = OnlineTable(tmp_path, server)
    yield table
    table.close()


def me(game):
    return game.state()["me"]


def sent_back(game, message):
    game.wait("ToastText", text=message)
    game.wait("ModeChoice")


def test_two_players_of_one_household_sign_up_while_the_server_reads_slowly(table, server):
    # The game keeps up to three gets under way at a sign-up, and an address may have two: slow reads make them meet
    # that bound every time. The server refuses those past it until it has answered, and the game asks for them again.
    server.start(readsAtOnce=2, readPauseMilliseconds=100)
    games = table.newcomer("Ann", "Online"), table.newcomer("Bert", "Online")
    for game in games:
        game.wait("TXT_FindMatch")
        assert game.problems() == []
    assert "error" not in server.log().lower()


def test_two_players_meet_by_quick_match_chat_and_finish(table, server):
    host, guest = table.newcomer("Ann", "Online"), table.newcomer("Bert", "Online")
    host.tap("TXT_FindMatch")
    host.wait("Clock/Time", text="4s")
    assert host.node("Players/Count")["text"] == "3"
    host.wait("Clock/Time", text="6s")
    assert host.node("Players/Count")["text"] == "3-7"
    host.wait("Clock/Time", text="19s")
    host.wait("StartGame", timeout=8)
    host.tap("StartGame")
    host.wait("ToastText", text="at least 2 human players")

    # Only the widest search finds that table.
    guest.tap("TileChieftains")
    guest.tap("PlusButton")
    guest.tap("TXT_FindMatch")
    guest.wait("Clock/Time", text="9s")
    guest.wait("StartGame", timeout=8)

    say(guest, "Well met")
    host.wait("LineText", text="Well met")
    assert host.problems() == guest.problems() == []
    start(table, host, guest)
    play(host, guest)

    scores = [[seat["scores"] for seat in game.state()["players"]] for game in (host, guest)]
    assert scores[0] == scores[1] and len(scores[0]) == 3
    table.until(lambda: len(server.read("stats") or {}) == 2)
    assert [len(records) for records in server.read("stats").values()] == [1, 1]
    assert len(server.events("end_game")) == 1
    table.until(lambda: "gameID" not in table.record("Ann") | table.record("Bert"))
    say(host, "Well played")
    guest.wait("LineText", text="Well played")

    server.kill()
    host.advance(3)
    assert host.sees(SCORE_SHEET) and guest.sees(SCORE_SHEET)
    for game in (host, guest):
        game.tap("TXT_LeaveFinishedMatch")
        game.wait("ModeChoice")


# Searches that end less than a relisting's pause apart never see each other's new table.
@pytest.mark.parametrize("apart", [0, 1.5])
def test_two_players_who_search_at_about_the_same_moment_end_at_one_table(table, apart):
    games = table.newcomer("Ann", "Online"), table.newcomer("Bert", "Online")
    games[0].press("TXT_FindMatch")
    if apart:
        games[0].release()
        games[0].advance(apart)
    games[1].press("TXT_FindMatch")
    for game in games[1:] if apart else games:
        game.release()
    games[0].wait("Clock/Time", text="19s")

    def humans(game):
        state = game.state()
        return state and sorted(seat["name"] for seat in state["players"] if seat["human"])

    table.until(lambda: all(humans(game) == ["Ann", "Bert"] for game in games))
    assert sorted(game.state()["host"] for game in games) == [False, True]
    host, guest = sorted(games, key=lambda game: not game.state()["host"])

    # The one who gave way may rejoin the table it sits at now, not the one it left.
    def rejoins_the_host():
        kept, given_up = (table.record(me(game)["name"]) for game in (host, guest))
        return given_up.get("master") is False and kept.get("gameID") == given_up["gameID"]

    table.until(rejoins_the_host)
    start(table, host, guest)
    play(host, guest, until=lambda: host.sees(HAND) and guest.sees(HAND))


def test_a_private_match_in_the_browser(table):
    host, guest, third, late = (table.newcomer(name, "Custom") for name in ("Ann", "Bert", "Cyd", "Dora"))
    open_table(host, PASSWORD)
    guest.wait("Match/Lock")
    assert guest.texts("Match") == ["- Ann -", "1/3"]

    join(guest, "eel tart")
    sent_back(guest, "Cannot join the match: wrong password.")
    for game in (guest, third):
        join(game, PASSWORD)
        game.wait("StartGame")
    late.wait("Match/Seats", text="3/3")
    join(late, PASSWORD)
    sent_back(late, "Cannot join the match: there is no free seat.")

    third.tap("LeaveLobby")
    late.wait("Match/Seats", text="2/3")
    start(table, host, guest)
    late.wait_gone("Matches/Match")

    play(host, guest, until=lambda: host.sees(HAND))
    host.tap("MenuButton")
    host.tap("MainPage/TXT_LeaveMatch")
    guest.wait("ToastText", text="Connection lost: the host has left the match.")
    sent_back(host, "Game over: the host has left the match.")
    guest.wait("MatchBrowser")


def test_an_idle_player_is_warned_and_played_for_until_the_server_dies(table, server):
    host, guest = under_way(table)
    # One turn goes by, so that the next is timed from its start.
    step = guest.state()["step_index"]
    table.until(lambda: guest.state()["step_index"] > step and me(guest)["decision"] == "SetCardAction")
    began, before = guest.clock, me(guest)
    Player(host).step()

    guest.wait(ALERT)
    assert guest.clock - began == pytest.approx(10, abs=2)
    table.until(lambda: len(me(guest)["hand"]) < len(before["hand"]))
    assert guest.clock - began == pytest.approx(20, abs=2)
    assert me(guest)["board"] == before["board"]
    assert set(guest.state()["discard"]) & set(before["hand"])

    server.kill()
    sent_back(guest, "No connection to the host")
    host.wait("ModeChoice")
    assert host.toast() == "Connection lost: the server closed the connection."


def test_a_killed_guest_may_rejoin_for_three_minutes(table, server):
    host, guest = under_way(table, PASSWORD)
    seat = me(guest)["order"]
    table.until(lambda: "password" in table.record("Bert"))
    assert PASSWORD not in json.dumps(server.read())

    guest.kill()
    table.until(lambda: not host.state()["players"][seat]["human"])
    guest = table.come_back("Bert")
    guest.tap("TXT_CheckMatch")
    guest.advance(1)
    guest.tap("TXT_RejoinMatch")
    guest.wait("PlayerView")
    assert (me(guest)["order"], me(guest)["name"]) == (seat, "Bert")
    built = len(me(guest)["board"])
    play(host, guest, until=lambda: len(me(guest)["board"]) > built)

    guest.kill()
    host.close()
    guest = table.come_back("Bert")
    guest.wait("TXT_RejoinMatch")
    guest.advance(175)
    assert guest.sees("TXT_RejoinMatch")
    guest.wait("GameConfig", timeout=10)
    table.until(lambda: "gameID" not in table.record("Bert"))


def test_another_account_gets_another_seat_and_keeps_its_scores_when_the_host_leaves(table):
    host, guest, stranger = (table.newcomer(name, "Custom") for name in ("Ann", "Bert", "Eve"))
    open_table(host)
    join(guest)
    guest.wait("StartGame")
    seat = me(guest)["order"]

    # Its game stands still with the match selected, and so still offers it after the start.
    stranger.tap("Matches/Match")
    stranger.press("TXT_JoinMatch")
    table.devices.remove(stranger)
    start(table, host, guest)
    guest.wait("PlayerView")
    guest.kill()
    table.until(lambda: not host.state()["players"][seat]["human"])
    table.devices.append(stranger)
    stranger.epoch = table.time - stranger.clock
    stranger.release()

    stranger.wait("PlayerView")
    assert me(stranger)["order"] not in (0, seat)

    play(host, stranger)
    host.tap("TXT_LeaveFinishedMatch")
    stranger.wait("ToastText", text="the host has left the match.")
    host.wait("ModeChoice")
    stranger.advance(3)
    assert stranger.sees(SCORE_SHEET)
    stranger.tap("TXT_LeaveFinishedMatch")
    stranger.wait("MatchBrowser")
