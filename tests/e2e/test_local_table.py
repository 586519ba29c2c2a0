"""The lobby, and matches between several games on the local network, through their screens."""

import socket

import pytest
from device import Device, frame
from driver import PATIENCE
from player import SCORE_SHEET
from table import Table, play


@pytest.fixture
def table(tmp_path):
    table = Table(tmp_path)
    yield table
    table.close()


def me(game):
    return game.state()["me"]


def seats_left_to_right(game):
    shown = [(game.node(f"Seat{seat['order']}")["rect"][0], seat["order"]) for seat in game.state()["players"]]
    return [order for _, order in sorted(shown)]


def seated(table, name):
    guest = table.join(name)
    guest.wait("StartGame")
    return guest


def start(table, host, *guests):
    for guest in guests:
        guest.tap("StartGame")
    table.until(lambda: all(seat["ready"] for seat in host.state()["players"]))
    host.tap("StartGame")


def agreed_result(*games):
    """The seats as every game has them at the end, which must also be what its score sheet shows."""
    results = [[{**seat, "hand": None} for seat in game.state()["players"]] for game in games]
    assert all(result == results[0] for result in results)
    games[0].advance(15)
    sheets = [sorted(game.texts("ScoreSheet")) for game in games]
    assert all(sheet == sheets[0] for sheet in sheets)
    assert {str(seat["scores"][-1]) for seat in results[0]} <= set(sheets[0])
    assert not any(game.sees("ToastText") for game in games)
    return results[0]


def test_the_host_chooses_monuments_for_every_seat(launch):
    game = launch("--scene", "GameRoom", "--size", "1024x768")
    game.start_match(players=7, extensions=7, lobby=True)
    game.wait("StartGame")
    assert seats_left_to_right(game) == [4, 5, 6, 0, 1, 2, 3]
    assert game.texts("Badges") == ["Local", "Chieftains", "Harbors"]
    assert game.problems() == []

    def monuments():
        return [(seat["monument"], seat["face"]) for seat in game.state()["players"]]

    before = monuments()
    game.tap("Seat2")
    game.tap(f"Monument{before[5][0]}")
    game.tap("TXT_SwapFace")
    turned = "B" if before[2][1] == "A" else "A"
    assert (monuments()[2], monuments()[5]) == ((before[5][0], turned), before[2])
    assert game.node("FocusedName")["text"].endswith(f"({turned})")
    assert game.problems() == []

    game.key("Escape")
    chosen = monuments()
    game.tap("TXT_RedistributeMonuments")
    assert monuments() != chosen
    game.tap("LeaveLobby")
    game.wait("HostAddress")


def test_a_guest_keeps_to_its_own_seat_and_takes_over_a_lobby_that_its_host_leaves(table):
    host = table.host("Ann", players=3)
    guest, other = seated(table, "Bo"), seated(table, "Cy")
    own = me(guest)
    assert seats_left_to_right(guest)[1] == own["order"]

    latecomer = table.join("Di")
    assert latecomer.toast() == "Cannot join the match: there is no free seat."
    latecomer.wait("HostAddress")
    latecomer.close()

    host.tap("StartGame")
    assert host.toast() == "Cannot start the match: not everyone is ready."

    guest.tap("Seat0")
    assert not guest.sees("MonumentChoice") and not guest.sees("TXT_RedistributeMonuments")
    guest.tap(f"Seat{own['order']}")
    guest.tap(f"Monument{me(host)['monument']}")
    assert guest.toast() == "This Monument is taken: another player holds it."
    assert me(guest)["monument"] == own["monument"]
    guest.tap("TXT_MonumentChosen")

    assert guest.sees(text="Tap your seat to change your Monument.")
    host.tap("LeaveLobby")
    guest.wait(text="Start the match")
    guest.wait(text="Tap a seat to change its Monument.")
    table.until(lambda: sum(seat["human"] for seat in guest.state()["players"]) == 2)
    start(table, guest, other)
    other.wait("PlayerView")


def test_humans_and_computers_finish_with_the_same_scores_though_a_guest_drops_out(table):
    host = table.host("Ann", players=5, extensions=7)
    guest, other = seated(table, "Bo"), seated(table, "Cy")
    start(table, host, guest, other)
    # Early, so that its Monument is still to be built when it comes back.
    play(host, guest, other, until=lambda: me(guest)["chieftains"])

    seat = me(guest)["order"]
    guest.kill()
    play(host, other, until=lambda: host.state()["age"] == 1 and me(host)["decision"] == "SetCardAction")
    assert not other.state()["players"][seat]["human"]

    guest = table.join("Bo")
    guest.wait("PlayerView")
    assert me(guest)["order"] == seat
    stages = me(guest)["stages"]
    players = play(host, guest, other)
    assert players[1].seen["build"] > 0 and me(guest)["stages"] > stages
    assert sum(seat["human"] for seat in agreed_result(host, guest, other)) == 3

    host.tap("TXT_LeaveFinishedMatch")
    host.wait("HostAddress")
    guest.advance(1)
    assert guest.sees(SCORE_SHEET) and not guest.sees("ToastText")


def test_the_screens_carry_on_when_the_host_dies(table):
    host = table.host("Ann", players=4)
    successor, other = seated(table, "Bo"), seated(table, "Cy")
    start(table, host, successor, other)
    play(host, successor, other, until=lambda: len(me(successor)["board"]) >= 3)

    host.kill()
    play(successor, other)
    assert successor.state()["host"]
    assert sum(seat["human"] for seat in agreed_result(successor, other)) == 2


def test_an_address_without_a_match_leads_back_to_the_game_room(table):
    with socket.socket() as far:
        far.bind(("127.0.0.1", 0))
        table.port = far.getsockname()[1]
        game = table.join("Ann")
        assert game.toast() == "No connection to the host: no match answers at that address."
        game.wait("HostAddress")

        far.listen()
        far.settimeout(PATIENCE)
        game.fill("HostAddress", "127.0.0.1")
        game.tap("TXT_JoinLocal")
        game.wait_gone("HostAddress")
        game.advance(2)
        with far.accept()[0] as silent_host:
            silent_host.sendall(frame(Device().greeting()))
            game.wait(text="the host did not answer in time")
            game.wait("HostAddress")
