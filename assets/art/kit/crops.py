"""Cuts the three pictures of a card out of one drawing."""

from kit.sprite import Sprite
from kit.svg import document

CARD_WIDTH, CARD_HEIGHT = 400, 620
STRIP_HEIGHT = 100
MINI_SIZE = 128


def _crop(body, size, centre, span):
    """A document of `size` showing `span` units of the drawing round `centre`, kept inside the card."""
    left = min(max(centre[0] - span[0] / 2, 0), CARD_WIDTH - span[0])
    top = min(max(centre[1] - span[1] / 2, 0), CARD_HEIGHT - span[1])
    return document(*size, body, view=(left, top, *span))


def strip_sprite(name, body, focus):
    """The horizontal strip of a 400x620 drawing, at the height of `focus`."""
    size = (CARD_WIDTH, STRIP_HEIGHT)
    return Sprite("card/horizontal", str(name), _crop(body, size, focus, size))


def card_sprites(card_id, body, focus, mini_span=260, strip_y=None):
    """Yields the illustration, strip and miniature of `body`, the SVG content of a 400x620 drawing.

    `focus` is the centre of the subject; the miniature shows a square of `mini_span` units round it. The strip
    runs through it too, unless it is given a `strip_y` of its own.
    """
    whole = (CARD_WIDTH, CARD_HEIGHT)
    yield Sprite("card/illustration", str(card_id), _crop(body, whole, focus, whole))
    yield strip_sprite(card_id, body, (focus[0], strip_y or focus[1]))
    yield Sprite("card/mini", str(card_id), _crop(body, (MINI_SIZE, MINI_SIZE), focus, (mini_span, mini_span)))
