"""What surrounds a card's illustration: the coloured frame, the rim that shows its price, and the backs."""

from kit.palette import BLACK, BRASS, BRASS_LIGHT, CREAM, INK, TEAL, WHITE, darken, lighten, mix
from kit.pictograms import tokens
from kit.pictograms.finish import GILT, box, cut, disc, inked, lettering, star
from kit.pictograms.heraldry import corner_curl, flourish, four_corners, inset_box
from kit.pictograms.vistas import HOURS, vista
from kit.sprite import Sprite
from kit.svg import circle, clip, define, document, join, linear, path, place, rect, stroke

WIDTH, HEIGHT, RADIUS = 400, 620, 22
HEADER, PLATE = 152, 526  # where the window on the illustration begins and ends
FIRST_COLOUR = 81

# One tile of 40 x 40 for each colour's header.
WEAVES = {"Brown": "M0 10Q10 4 20 10T40 10M0 30Q10 36 20 30T40 30", "Grey": "M0 0L40 40M40 0L0 40",
          "Blue": "M0 40V20A20 20 0 0 1 40 20V40", "Green": disc(20, 20, 13), "Yellow": "M10 0V40M30 0V40",
          "Red": "M0 30L20 10L40 30", "Purple": star(20, 20, 16, 6, 4), "White": "M20 8L28 20L20 32L12 20Z",
          "Black": "M0 14Q10 30 20 14Q30 30 40 14"}
BACK_COLOURS = ("#22305c", "#b8604a", "#1f7580", "#542a63")


def weave(data, colour, opacity):
    return define("pattern", stroke(data, colour, 2.5, opacity=opacity), width=40, height=40,
                  patternUnits="userSpaceOnUse")


def card_shape(inset=0):
    return inset_box(WIDTH, HEIGHT, inset, RADIUS)


def frame(name, colour):
    window = box(13, HEADER, WIDTH - 26, PLATE - HEADER, 6)
    body = join(path(card_shape(), INK),
                path(card_shape(2), linear((0, lighten(colour, 0.16)), (0.25, colour), (1, darken(colour, 0.2)))),
                rect(10, 10, WIDTH - 20, HEADER - 14, weave(WEAVES[name], INK if name == "White" else WHITE, 0.09), 14),
                stroke(box(10, 10, WIDTH - 20, HEADER - 18, 13), lighten(colour, 0.5), 1.5, opacity=0.7))
    shade = rect(13, HEADER, WIDTH - 26, 18, linear((0, BLACK, 0.35), (1, BLACK, 0)))
    sign = join(inked(disc(0, 0, 27), GILT, 2), inked(disc(0, 0, 22), colour, 1.5),
                place(tokens.card_sign(name), scale=0.54))
    return join(shade, cut(body, path(window, BLACK)), stroke(window, INK, 5), stroke(window, BRASS_LIGHT, 2),
                inked(box(13, PLATE + 6, WIDTH - 26, HEIGHT - PLATE - 19, 10), linear(darken(colour, 0.72), darken(colour, 0.84)), 2),
                place(sign, WIDTH - 46, HEADER + 22))


def age_medallion(age):
    """The age's hour of day and its numeral, in a roundel of radius 120."""
    mark = (lettering("I" * age, 0, 44, 128, CREAM, INK, 11, spacing=-2) if age else place(tokens.crown(), 0, 0, 1.15))
    scene = place(vista(HOURS[age], 300, 240, sun_at=((52, -70), (-66, 4), (0, -76), (70, 6))[age]), 0, 10)
    return join(inked(disc(0, 0, 119), GILT, 3), clip(circle(0, 0, 107), scene), stroke(disc(0, 0, 107), INK, 3), mark)


def back(age):
    colour = BACK_COLOURS[age]
    rays = (place(path("M-7-126L0-176L7-126Z" if i % 2 else "M-5-126L0-152L5-126Z", BRASS_LIGHT), rotate=15 * i)
            for i in range(24))
    return join(path(card_shape(), INK),
                path(card_shape(2), linear(lighten(colour, 0.08), darken(mix(colour, TEAL, 0.2), 0.35))),
                path(card_shape(20), weave("M0 20L20 0L40 20L20 40Z", BRASS_LIGHT, 0.12)),
                stroke(card_shape(13), GILT, 6), stroke(card_shape(23), BRASS, 1.5),
                four_corners(place(corner_curl(), scale=1.9), WIDTH, HEIGHT, 23),
                place(join(place(rays, scale=0.94), age_medallion(age)), WIDTH / 2, HEIGHT / 2),
                (place(flourish(220), WIDTH / 2, y, 1.2) for y in (100, HEIGHT - 100)))


def sprites():
    for index, (name, colour) in enumerate(tokens.CARD_COLOURS.items()):
        yield Sprite("card/background/c", FIRST_COLOUR + index, document(WIDTH, HEIGHT, frame(name, colour)))
    # The dark line parts the rim from a frame of the same colour.
    rim = join(stroke(card_shape(12), INK, 5), stroke(card_shape(5.5), WHITE, 11))
    yield Sprite("card/background/c", "CardBorder", document(WIDTH, HEIGHT, rim))
    for age in range(len(HOURS)):
        yield Sprite("card/back", age, document(WIDTH, HEIGHT, back(age)))
        yield Sprite("ui/agepictos", age, document(256, 256, place(age_medallion(age), 128, 128, 1.04)))
