"""The rules pages, opened from the home screen."""

import pytest


def open_rules(game):
    game.tap("TXT_Rules")
    game.wait("StandardPage")
    game.advance(0.5)


def distance_from_top(game, section):
    (_, y, _, height), (_, top_y, _, top_height) = (game.node(name)["rect"] for name in (section, "Scroll/Viewport"))
    return top_y + top_height - (y + height)


def is_lit(game, entry):
    return game.node(f"{entry}Entry")["on"]


def test_the_contents_and_the_page_follow_each_other(launch):
    game = launch()
    open_rules(game)
    assert is_lit(game, "Aim")

    for section in ("Scoring", "Monument"):  # Even the last one reaches the top.
        game.tap(f"{section}Entry")
        game.advance(0.4)
        assert distance_from_top(game, f"{section}Section") == pytest.approx(0, abs=1.5)
        assert is_lit(game, section)

    game.wheel("Scroll", -1)
    game.advance(0.4)
    assert is_lit(game, "Chains") and not is_lit(game, "Monument")
    assert distance_from_top(game, "MonumentSection") > 100, "reading back must not snap to the section's start"

    game.wheel("Scroll", 2)
    game.advance(0.4)
    assert is_lit(game, "Monument") and distance_from_top(game, "MonumentSection") == pytest.approx(0, abs=1.5)

    game.key("Escape")
    game.wait_gone("StandardPage")
    open_rules(game)
    assert is_lit(game, "Aim")


def test_every_section_of_every_tab_is_readable(launch):
    game = launch("--size", "1024x768")
    open_rules(game)
    for tab in ("Chieftains", "Harbors", "Pictograms", "Standard"):
        game.tap(f"TXT_RulesTab{tab}")
        game.wait(f"{tab}Page")
        game.advance(0.4)
        for entry in [node["name"] for node in game.nodes("Contents/*") if node["name"].endswith("Entry")]:
            game.tap(entry)
            game.advance(0.3)
            assert game.problems() == []
