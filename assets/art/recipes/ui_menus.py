"""The pictures of the game room."""

from kit.palette import BLUE, GREEN, INK, PURPLE, RED, TEAL, TEAL_DARK, WHITE, WOOD, darken, mix
from kit.pictograms import goods, props, tokens
from kit.pictograms.finish import GILT, blurred, box, centred, large, pictogram
from kit.pictograms.heraldry import inset_box, river_gate
from kit.pictograms.vistas import HOURS, vista
from kit.sprite import Sprite
from kit.svg import clip, document, ellipse, group, join, linear, path, place, rect, stroke

NIGHT, DAWN, NOON, DUSK = HOURS
EXPANSIONS = ("Standard", "Chieftains", "Harbors", "MonumentPack")


def jetty(hour):
    boards = mix(WOOD, hour.land, 0.35)
    seams = "".join(f"M{x} 92L{x * 1.5} 180" for x in range(-220, 240, 40))
    return join(rect(-240, 92, 480, 90, linear(mix(boards, hour.horizon, 0.3), darken(boards, 0.3))),
                stroke(seams + "M-240 92H240", darken(boards, 0.55), 2))


def tile(hour, subject, left=None, right=None):
    """A framed river view with `subject` in the foreground between two lesser things."""
    shape = box(-236, -176, 472, 352, 20)
    figures = [place(drawing, x, y, scale) for drawing, x, y, scale in
               ((left, -160, 78, 1), (right, 160, 78, 1), (subject, 0, 18, 2)) if drawing]
    scene = (place(vista(hour, 320, 300), 0, -22, 1.5), jetty(hour),
             blurred(6, ellipse(0, 126, 190 if left else 120, 12, INK), opacity=0.5), figures)
    return centred(480, 360, clip(path(shape), scene), stroke(shape, INK, 8), stroke(shape, GILT, 5))


def tiles():
    return {
        "Mode_Local": tile(DAWN, props.company()),
        "Mode_Online": tile(NOON, props.globe(), props.pawn(RED), props.pawn(GREEN)),
        "Mode_Custom": tile(DUSK, goods.paper(), props.pawn(BLUE), props.quill()),
        "Mode_Network": tile(NIGHT, props.beacon(), props.pawn(RED), props.pawn(GREEN)),
        "Extension_Standard": tile(DAWN, place(river_gate(), 0, 8, 1.15), goods.wood(), goods.clay()),
        "Extension_Chieftains": tile(NIGHT, tokens.crown(), props.round_shield(), tokens.victory_token(2)),
        "Extension_Harbors": tile(DUSK, props.ferry(), tokens.anchor(), goods.mask()),
        "Extension_MonumentPack": tile(NOON, tokens.stages(4), goods.stone(), goods.dividers()),
    }


def match_row(colour, *crests):
    """The plate of one match in the browser, with the arms of what it is played with."""
    shape = inset_box(640, 112, 2, 16)
    face = linear((0, colour), (0.3, mix(colour, TEAL, 0.6)), (1, darken(TEAL, 0.1)), end=(1, 0))
    arms = (place(props.crest(name), 98 + 80 * (i - (len(crests) - 1) / 2), 56, 0.78) for i, name in enumerate(crests))
    return document(640, 112, path(shape, face), stroke(shape, TEAL_DARK, 4), stroke(shape, GILT, 2), arms)


def sprites():
    room = "ui/gameroom"
    for name, picture in tiles().items():
        yield Sprite(room, name, picture, density=1.5)
    for name in EXPANSIONS:
        yield Sprite(room, "Title_" + name, large(props.crest(name)))
    for colour, *crests in (("#23707c", "Standard"), (PURPLE, "Chieftains"), (BLUE, "Harbors"),
                            (mix(PURPLE, BLUE), "Chieftains", "Harbors")):
        yield Sprite(room, "GameRoom_btn_Game" + "".join(crests), match_row(colour, *crests), (190, 0, 20, 0), 1.5)
    yield Sprite(room, "Pawn", pictogram(props.pawn("#e3ac3f")))
    yield Sprite(room, "PawnEmpty", centred(128, 128, group(props.pawn(WHITE), opacity=0.2)))
