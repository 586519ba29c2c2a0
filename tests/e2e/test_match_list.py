"""The testers' list of the matches on a match maker."""

from accounts import WAIT, online, sign_up


def test_the_list_shows_a_table_nothing_or_why_it_cannot(launch, server):
    host = online(launch, server)
    sign_up(host, "rook@example.org")
    host.key("Escape")
    for button in ("ModeCustom", "TXT_HostMatch", "TXT_OpenTheTable"):
        host.tap(button, **WAIT)
    host.wait("StartGame", **WAIT)

    tool = online(launch, server, "MatchList")
    tool.wait("Info", text="No match found", **WAIT)  # It polls by itself, in a domain that no table has.
    tool.fill("Address/Port", "none")  # No further poll, whose answer would replace the next.
    tool.wait_gone("Info", **WAIT)
    tool.tap("TXT_FindMatch")
    tool.wait("Match/Name", text="NewPlayer1", **WAIT)
    assert tool.problems() == []

    server.kill()
    tool.tap("TXT_FindMatch")
    tool.wait("Info", text="Error on list match", **WAIT)
    assert not tool.sees("Match/Name")
