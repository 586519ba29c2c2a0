import json

import pytest
from driver import ROOT


@pytest.mark.parametrize("size, language", [("1280x720", "en"), ("1024x768", "fr")])
def test_the_viewer_pages_through_every_card_without_a_clipped_text(launch, size, language):
    table = json.loads((ROOT / "data" / "strings" / f"CardNames_{language}.json").read_text())
    # Besides the cards, the table names the card that is missing.
    unseen = {row["String"] for row in table["Items"] if row["StringID"] != "TXT_Error"}
    game = launch("--scene", "CardViewer", "--size", size, env={"LANG": language})
    game.wait("TXT_CardViewerNext")
    for _ in range(len(unseen) // len(game.nodes("Slot")) + 1):
        unseen -= set(game.texts("Card"))
        assert game.problems() == []
        game.tap("TXT_CardViewerNext")
    assert unseen == set()
