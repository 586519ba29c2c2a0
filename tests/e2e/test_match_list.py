"""The testers' list of the matches on a match maker."""

from accounts import WAIT, online, open_a_table


def test_the_list_shows_a_table_nothing_or_why_it_cannot(launch, server):
    open_a_table(launch, server, "rook@example.org")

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
