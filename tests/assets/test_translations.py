"""Checks on the texts in data/strings. The build fills a gap with English, so only a player would notice it."""

import json
import re
from collections import Counter
from pathlib import Path

import pytest

ROOT = Path(__file__).resolve().parents[2]
STRINGS = ROOT / "data" / "strings"
# The languages that the settings offer, as the game lists them.
LANGUAGES = re.search(r"SETTINGS_LANGUAGES\{([^}]*)\}", (ROOT / "src/menus/settings/SettingsView.h").read_text())[1]
LANGUAGES = sorted(re.findall(r'"(\w\w)"', LANGUAGES))
TRANSLATIONS = [language for language in LANGUAGES if language != "en"]
TOPICS = sorted({str(file.relative_to(STRINGS))[:-len("_xx.json")] for file in STRINGS.rglob("*.json")})
TABLES = ("CardNames", "MonumentNames", "PowerTexts", "ui/")


def texts(topic, language):
    file = STRINGS / f"{topic}_{language}.json"
    content = json.loads(file.read_text(encoding="utf-8")) if file.exists() else {}
    return {row["StringID"]: row["String"] for row in content["Items"]} if "Items" in content else content


def all_texts(language):
    return {(topic, key): text for topic in TOPICS for key, text in texts(topic, language).items()}


def placeholders_and_tags(text):
    return Counter(re.findall(r"\{[^{}]*\}|<[^<>]*>", text))


def test_the_four_tables_are_there_in_every_language_offered():
    assert len(LANGUAGES) == 7
    assert {file.stem[-2:] for file in STRINGS.rglob("*.json")} == set(LANGUAGES)
    for table in TABLES:
        assert [topic for topic in TOPICS if topic.startswith(table)], table
    for topic, language in ((topic, language) for topic in TOPICS for language in LANGUAGES):
        assert (STRINGS / f"{topic}_{language}.json").exists(), (topic, language)


@pytest.mark.parametrize("language", TRANSLATIONS)
def test_a_translation_has_the_keys_placeholders_and_tags_of_the_english(language):
    english, translated = all_texts("en"), all_texts(language)
    assert translated.keys() == english.keys()
    for key, text in translated.items():
        assert bool(text) == bool(english[key]), key
        assert placeholders_and_tags(text) == placeholders_and_tags(english[key]), key


@pytest.mark.parametrize("language", LANGUAGES)
def test_no_two_cards_or_monuments_share_a_name(language):
    names = Counter(name.casefold() for topic in ("CardNames", "MonumentNames")
                    for name in texts(topic, language).values())
    assert not [name for name, count in names.items() if count > 1]


# A lesson is read with a mouse as often as with a finger: what only a finger does, and how to say "click".
FINGER_ONLY = {"en": r"finger|swipe", "de": r"finger|wische", "es": r"dedo|desliza", "fr": r"doigt|balayez",
               "it": r"dito|scorri", "nl": r"vinger|veeg", "pl": r"palec|przesuń"}
TAPS = {"en": r"\btap", "de": r"tipp", "es": r"\btoc", "fr": r"touchez", "it": r"\btocc", "nl": r"\btik",
        "pl": r"dotkni"}
CLICKS = {"en": r"click", "de": r"klick", "es": r"clic", "fr": r"clique", "it": r"clic", "nl": r"klik",
          "pl": r"klikn"}


@pytest.mark.parametrize("language", LANGUAGES)
def test_the_lessons_read_right_with_a_mouse(language):
    for key, text in texts("ui/tutorial", language).items():
        text = text.casefold()
        assert not re.search(FINGER_ONLY[language], text), key
        assert not re.search(TAPS[language], text) or re.search(CLICKS[language], text), key
