"""The pieces of the table and the match screens: "ui/ingame" and "ui/chieftains"."""

from kit.palette import (BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, GOLD, INK, PARCHMENT, PARCHMENT_DARK, PURPLE, RED, STEEL,
                         TEAL, TEAL_DARK, WHITE, darken, lighten)
from kit.pictograms import goods, props, tokens
from kit.pictograms.finish import GILT, SIZE, box, centred, disc, inked, large, pictogram, rod, solid, star
from kit.pictograms.heraldry import inset_box, wreath
from kit.pictograms.vistas import HOURS, vista
from kit.sprite import Sprite
from kit.svg import clip, define, document, join, linear, path, place, radial, rect, stroke

BUNDLE = "ui/ingame"
AGE_BANNERS = ("AgeChieftains", "AgeI", "AgeII", "AgeIII")
SCORE_COLOURS = {"Militaire": RED, "Tresor": "#b9781c", "Monument": "#9a8560", "Civil": "#2a67ad",
                 "Commerce": "#dcab28",
                 "Guildes": PURPLE, "Scientifique": "#3f9355", "Chieftains": "#b9b2a4", "Noire": "#2c2c36",
                 "Parchemin": "#c2a468"}


def refused(drawing):
    return place(drawing, -6, -5, 0.88) + place(tokens.cross(), 28, 28, 0.58)


def payments():
    return {"Chained": tokens.chain(), "Gold": tokens.coin(stamped=True), "Free": tokens.tick("#8fe08a"),
            "NotEnoughRsc": refused(goods.any_good()), "NotEnoughGold": refused(tokens.coin(stamped=True)),
            "Doublon": refused(place(tokens.card(), -13, -6, 0.9) + place(tokens.card(), 13, 8, 0.9)),
            "Unavailable": path(disc(0, 0, 44), CREAM) + tokens.barred()}


def small_pictures():
    def marked(drawing, sign, angle=0):
        return place(drawing, -8, -2, 0.95) + place(sign, 29, 28, 0.55, angle)

    passing = tokens.turning_arrow() + place(tokens.card(), -2, 3, 0.42)
    pointer = solid("M-30-46L40 0L-30 46L-16 0Z", CREAM, 7)
    return {
        **{"Payment_" + name: drawing for name, drawing in payments().items()},
        "PlayCard": marked(tokens.card(), tokens.building()),
        "DiscardCard": marked(tokens.basket(), tokens.coin(stamped=True)),
        "PlayFromHand": tokens.fan(tokens.card("Red"), tokens.card("Green"), tokens.card("Blue"), spread=22),
        "PlayHero": marked(tokens.card("White"), tokens.arrow(GOLD), 90),
        "PickHero": marked(tokens.card("White"), props.pointing_hand(), -20),
        "picto_discard": tokens.basket(),
        "picto_rotationLeft": place(passing, flip=True), "picto_rotationRight": passing,
        "Online": props.globe(), "PartieLocale": props.company(),
        **{name: props.crest(name) for name in ("Chieftains", "Harbors", "MonumentPack")},
        "RangeLeft": place(pointer, flip=True), "RangeSelf": place(pointer, rotate=90), "RangeRight": pointer,
        **{f"Medal{rank}": tokens.medal(metal) + place(mark, 0, 16)
           for rank, metal,
           mark in ((1, GOLD, inked(star(0, 0, 22), CREAM, 2)), (2, STEEL, rod("M-8-13V13M8-13V13", CREAM, 5, 2)),
                                     (3, "#c57a43", rod("M-13-12V12M0-12V12M13-12V12", CREAM, 4, 2)))},
    }


def large_pictures():
    return {"CrossedSwords": tokens.crossed_swords(), "WarShield": props.round_shield(), "Trophy": tokens.trophy(),
            "Laurel": place(wreath(width=1.6), 0, -3), "DiscardBasket": tokens.basket()}


def table():
    """Teal baize with a faint chart of the river on it."""
    river = "M-60 800C300 900 420 560 800 620S1300 520 1480 330S1860 260 1990 170"
    cloth = define("pattern", stroke("M0 24L24 0L48 24L24 48Z", WHITE, 1, opacity=0.025), width=48, height=48,
                   patternUnits="userSpaceOnUse")
    rose = join(path(star(0, 0, 150, 26, 4), BRASS), place(path(star(0, 0, 96, 24, 4), BRASS), rotate=45),
                stroke(disc(0, 0, 112) + disc(0, 0, 122), BRASS, 2))
    return document(1920, 1080, rect(0, 0, 1920, 1080, radial("#21565e", TEAL, TEAL_DARK, radius=0.75)),
                    (stroke(river, "#7fd0d4", width, opacity=0.018) for width in (70, 130, 200)),
                    rect(0, 0, 1920, 1080, cloth), place(rose, 960, 500, 1.5, opacity=0.06))


def sliced(name, border, *children, bundle=BUNDLE, width=SIZE, height=SIZE):
    return Sprite(bundle, name, document(width, height, *children), border, 2)


def slots():
    even = (24,) * 4
    rim = inset_box(SIZE, SIZE, 2, 16)
    yield sliced("StageSlot", even, path(rim, TEAL_DARK, opacity=0.82), stroke(rim, BRASS, 2.5, opacity=0.8))
    yield sliced("StageBuilt", even, path(rim, linear(CREAM, PARCHMENT_DARK)), stroke(rim, BRASS_DARK, 4),
                 stroke(inset_box(SIZE, SIZE, 5, 16), BRASS_LIGHT, 3))
    yield sliced("DropZone", (44,) * 4, path(rim, WHITE, opacity=0.14), stroke(rim, WHITE, 2, opacity=0.6),
                 stroke("M3 38V16Q3 3 16 3H38M90 3H112Q125 3 125 16V38"
                        "M125 90V112Q125 125 112 125H90M38 125H16Q3 125 3 112V90", WHITE, 6))
    yield sliced("CostBanner", (8, 6, 8, 22),
                 inked("M2 0V76L32 93L62 76V0", linear(CREAM, PARCHMENT_DARK, end=(1, 0)), 2.5),
                 stroke("M6 0V73.5L32 88L58 73.5V0", BRASS, 1.2), width=64, height=96)
    for name, colour in SCORE_COLOURS.items():
        yield sliced("Scores_Bkg_" + name, (16,) * 4, path(inset_box(SIZE, SIZE, 0, 12), darken(colour, 0.6)),
                     path(inset_box(SIZE, SIZE, 2, 12), linear(lighten(colour, 0.12), darken(colour, 0.25))),
                     stroke(inset_box(SIZE, SIZE, 6, 12), PARCHMENT, 1.2, opacity=0.4))


def age_banner(hour):
    shape = box(-237, -77, 474, 154, 14)
    return centred(480, 160, clip(path(shape), vista(hour, 480, 160)), stroke(shape, INK, 6), stroke(shape, GILT, 3.5))


def chieftain_pieces():
    bundle = "ui/chieftains"
    # The quick button that shows the Chieftains one holds.
    yield Sprite(bundle, "Crest", centred(256, 256, place(props.crest("Chieftains"), scale=2.2)))


def sprites():
    for name, drawing in small_pictures().items():
        yield Sprite(BUNDLE, name, pictogram(drawing))
    for name, drawing in large_pictures().items():
        yield Sprite(BUNDLE, name, large(drawing), density=1.5)
    for name, hour in zip(AGE_BANNERS, HOURS):
        yield Sprite(BUNDLE, name, age_banner(hour), density=1.5)
    yield Sprite(BUNDLE, "Separator", centred(48, SIZE, rod("M12-40L-12 40", CREAM, 8)))
    yield Sprite(BUNDLE, "Table", table())
    yield from slots()
    yield from chieftain_pieces()
