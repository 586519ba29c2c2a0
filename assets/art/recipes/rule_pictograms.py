"""The pictograms that costs and powers are written in, named by the value of their Element or SpecialPicto."""

from kit.palette import CREAM, GOLD, GREEN, WATER, WOOD
from kit.pictograms import goods, props, tokens
from kit.pictograms.finish import box, disc, glint, line, pictogram, rod, solid
from kit.pictograms.heraldry import river_gate
from kit.sprite import Sprite
from kit.svg import join, path, place

FIRST_CARD_COLOUR = 81
FIRST_STAGE = 113


def elements():
    return {
        1: goods.raw_goods(), 2: goods.crafted_goods(), 3: tokens.card() + place(tokens.tick(), 24, 28, 0.6),
        5: goods.mask(), 6: tokens.building(),
        16: goods.any_good(), 17: goods.clay(), 18: goods.ore(), 19: goods.stone(), 20: goods.wood(),
        21: goods.glass(), 22: goods.cloth(), 23: goods.paper(),
        32: goods.science(), 33: goods.dividers(), 34: goods.gear(), 35: goods.tablet(),
        48: tokens.purse(), 49: tokens.coin(), 50: tokens.debt(), 51: tokens.debt_token(), 64: tokens.victory_point(),
        80: tokens.card(),
        **{FIRST_CARD_COLOUR + i: tokens.card(colour) for i, colour in enumerate(tokens.CARD_COLOURS)},
        96: tokens.crossed_swords(), 97: tokens.shield(), 98: tokens.victory_token(), 99: tokens.defeat_token(),
        100: tokens.dove(), **{100 + age: tokens.victory_token(age) for age in (1, 2, 3)},
        112: tokens.stages(), **{FIRST_STAGE + i: tokens.stage(i + 1) for i in range(4)},
        128: place(river_gate(), 0, 6, 1.18),
    }


def hourglass():
    return join(solid("M-26-42H26C26-12 7-8 7 0C7 8 26 12 26 42H-26C-26 12-7 8-7 0C-7-8-26-12-26-42Z", "#cdeef0"),
                path("M-15-22H15L2-4V20L21 39H-21L-2 20V-4Z", "#e39a2b"), rod("M-32-46H32M-32 46H32", WOOD, 8))


def towards(side, drawing, width):
    """`drawing` beside an arrow to the left (-1) or right (1) neighbour."""
    pointer = place(solid("M-14-34L20 0L-14 34Z", CREAM), side * (width / 2 - 26), flip=side < 0)
    return pictogram(place(drawing, -side * 20), pointer, width=width)


def neighbours(*sides):
    shift = -sum(sides) * 14
    return pictogram(place(tokens.town(WATER), shift, 0, 0.68 if len(sides) > 1 else 0.82),
                     (place(solid("M-9-24L13 0L-9 24Z", GOLD), side * 45, 4, flip=side < 0) for side in sides))


def with_sign(drawing, sign):
    return drawing + place(sign, 28, -28, 0.52)


def lantern():
    return join(rod("M0-54V-40M0 40V54", GOLD, 4), solid(disc(0, 0, 40, 36), "#ee6a35"),
                line(disc(0, 0, 22, 36) + "M0-36V36"),
                solid(box(-17, -44, 34, 11, 3), GOLD), solid(box(-17, 33, 34, 11, 3), GOLD),
                glint("M-30-8Q-28-20-19-25"))


def pair(first, second):
    return place(first, -42, 0, 0.85) + place(second, 42, 0, 0.85)


def special_powers():
    coin = tokens.coin(stamped=True)
    extra_coin = with_sign(coin, tokens.plus())
    extra_good = with_sign(goods.any_good(), tokens.plus())
    refund = pair(goods.any_good(), extra_coin)
    discount = pair(props.ferry(), with_sign(coin, tokens.minus()))
    rebound = join(place(tokens.defeat_token(), -58, 0, 0.8), place(tokens.shield(), 60, 0, 0.85),
                   place(tokens.arrow(GOLD), 4, 0, 0.6))
    return {
        0: pictogram(tokens.chain()),
        1: pictogram(solid("M14-54L-34 8H-6L-16 54L36-12H6Z", GOLD, 5)),
        2: pictogram(tokens.turning_arrow(WATER), place(hourglass(), -2, 4, 0.5)),
        3: pictogram(tokens.free_of_charge()),
        4: neighbours(-1), 5: neighbours(1), 6: neighbours(-1, 1),
        20: pictogram(pair(props.open_book(), extra_good), width=192),
        21: pictogram(pair(lantern(), extra_good), width=192),
        41: pictogram(goods.mask()),
        42: towards(-1, refund, 232), 43: towards(1, refund, 232),
        44: pictogram(pair(tokens.purse(), extra_coin), width=192),
        48: towards(-1, discount, 232), 49: towards(1, discount, 232),
        99: pictogram(pair(hourglass(), tokens.card() + place(tokens.tick(GREEN), 24, 28, 0.6)), width=192),
        118: pictogram(place(tokens.basket(), -44, 0, 0.85), place(tokens.card(), 46, 0, 0.85),
                       place(tokens.arrow(GOLD), 0, -10, 0.5, -15), place(tokens.free_of_charge(), 68, 32, 0.5),
                       width=192),
        122: pictogram(rebound, width=216),
        126: pictogram((place(tokens.card("White"), 34 * i - 51, abs(i - 1.5) * 8 - 8, 0.78, 10 * i - 15)
                        for i in range(4)), width=192),
    }


def sprites():
    for value, drawing in elements().items():
        yield Sprite("elements", value, pictogram(drawing))
    for value, picture in special_powers().items():
        yield Sprite("powers", value, picture)
