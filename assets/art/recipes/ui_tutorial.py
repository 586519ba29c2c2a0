"""The tutorial's pointers, its speech bubble, and the strips that picture each lesson."""

from kit.palette import BRASS_DARK, CREAM, GOLD, PARCHMENT, WATER, WHITE
from kit.pictograms import goods, props, tokens
from kit.pictograms.finish import centred, disc, pictogram, rimmed
from kit.pictograms.heraldry import inset_box
from kit.sprite import Sprite
from kit.svg import circle, document, linear, path, place, stroke

BUNDLE = "ui/tuto/standard"
STRIP_WIDTH = 480


def strip(*drawings):
    """Pictograms in a row, to be read from left to right."""
    pitch = min(130, STRIP_WIDTH / len(drawings))
    return centred(STRIP_WIDTH, 160, rimmed(place(drawing, (i - (len(drawings) - 1) / 2) * pitch, 0, pitch / 118)
                                            for i, drawing in enumerate(drawings)))


def lessons():
    gives = place(tokens.arrow(GOLD), scale=0.6)
    coin = tokens.coin(stamped=True)
    return {
        "Goods": strip(goods.clay(), goods.ore(), goods.stone(), goods.wood(), goods.glass(), goods.cloth(),
                       goods.paper()),
        "Trade": strip(coin, gives, tokens.town(WATER), gives, goods.cloth()),
        "Chain": strip(tokens.card("Blue"), tokens.chain(),
                       tokens.card("Blue") + place(tokens.free_of_charge(), 28, 28, 0.55)),
        "War": strip(tokens.victory_token(1), tokens.crossed_swords(), tokens.defeat_token()),
        "Science": strip(goods.dividers(), goods.gear(), goods.tablet(), gives, tokens.bare_victory_point()),
        "Monument": strip(tokens.card(), gives, tokens.stages()),
        "Sell": strip(tokens.card(), gives, tokens.basket(), gives, coin),
        "Pass": strip(tokens.town(WATER), place(gives, flip=True),
                      tokens.fan(*map(tokens.card, ("Red", "Green", "Blue")))),
        "Chieftains": strip(coin, gives, tokens.card("White")),
        "Debt": strip(tokens.debt(), gives, coin, tokens.debt_token()),
        "Diplomacy": strip(tokens.dove(), gives, tokens.crossed_swords() + tokens.barred()),
    }


def sprites():
    yield Sprite(BUNDLE, "Hand", pictogram(props.pointing_hand()), density=2)
    yield Sprite(BUNDLE, "Arrow", pictogram(place(tokens.arrow(GOLD), rotate=90)), density=2)
    yield Sprite(BUNDLE, "TapRing",
                 centred(128, 128, stroke(disc(0, 0, 58), WHITE, 5), circle(0, 0, 44, WHITE, opacity=0.3)))
    bubble = path(inset_box(128, 128, 2, 24), linear(CREAM, PARCHMENT), stroke=BRASS_DARK, stroke_width=4)
    yield Sprite(BUNDLE, "Bubble", document(128, 128, bubble), (28,) * 4, 2)
    tail = path("M2 0V2L24 32L46 2V0Z", PARCHMENT) + stroke("M2 2L24 32L46 2", BRASS_DARK, 4)
    yield Sprite(BUNDLE, "BubbleTail", document(48, 36, tail), density=2)
    for name, picture in lessons().items():
        yield Sprite(BUNDLE, name, picture, density=1.5)
