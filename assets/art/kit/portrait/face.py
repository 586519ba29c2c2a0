"""Heads and their features."""

from dataclasses import dataclass

from kit.palette import mix
from kit.pen import at, both, box, clip, dark, dot, each, fill, light, line, oval, round_outline, shaded, symmetric
from kit.portrait.colours import BRASS, INK

TURN = -6  # The features sit off centre: every sitter turns a little towards the light.


@dataclass(frozen=True)
class Shape:
    jaw: int  # Half width at the corner of the jaw.
    jaw_y: int
    chin: int  # Half width of the chin.
    chin_y: int
    cheek: int = 62


OVAL = Shape(48, 56, 16, 90)
HEART = Shape(43, 54, 11, 87)
ROUND = Shape(57, 56, 26, 88, cheek=67)
SQUARE = Shape(56, 64, 30, 93)
LONG = Shape(47, 64, 19, 100, cheek=59)
HEAVY = Shape(63, 66, 34, 98, cheek=68)


@dataclass(frozen=True)
class Mood:
    opening: int  # How far the upper lids rise.
    frown: int  # How far the inner ends of the brows drop.
    smile: int  # How far the corners of the mouth rise.
    slant: int = 0  # Lifts one brow and one corner of the mouth.
    teeth: bool = False


CALM = Mood(12, 0, 2)
KIND = Mood(12, -3, 6)
MERRY = Mood(11, -3, 7, teeth=True)
STERN = Mood(10, 7, -2)
BOLD = Mood(12, 5, 4)
SLY = Mood(8, 3, 4, slant=5)
KEEN = Mood(15, -2, 4, slant=3)
PROUD = Mood(8, -1, 0)

# The bridge's length, the nostrils' half width and the hump.
STRAIGHT, SNUB, BROAD, HOOKED = (31, 10, 0), (27, 8, -3), (30, 14, -2), (35, 11, 6)


def skin_shade(skin):
    return mix(skin, "#6e2a3a", 0.27)


def neck(sitter):
    half = 24 if sitter.woman else 31
    outline = symmetric(f"M0,30 L{half},30 L{half},98 Q{half + 2},122 80,136 L80,230 L0,230")
    return shaded(outline, sitter.skin, fill("M-40,30 H40 V122 Q-5,122 -40,84Z", skin_shade(sitter.skin)),
                  depth=9, shade=skin_shade(sitter.skin))


def _eye(sitter, side):
    top = -sitter.mood.opening - (2 if sitter.woman else 0)
    lid = f"M-13,2 C-8,{top} 7,{top} 14,0"
    outline = lid + " C8,8 -6,8 -13,2Z"
    gaze = 1.5 * side
    eye = oval(0, -4, 17, 11, skin_shade(sitter.skin), 0.45) + fill(outline, "#fbf3e8")
    eye += clip(outline, dot(gaze, -1.5, 7.4, sitter.eyes), dot(gaze, -1.5, 3.8, INK), line(lid, INK, 7, 0.2))
    eye += dot(gaze - 2.6 * side, -3.4, 1.8, "#ffffff") + line(lid, INK, 3.2 if sitter.woman else 2.4)
    if sitter.woman:
        eye += fill("M10,-5 L20,-5 L14,1.5Z", INK)
    if sitter.old:
        eye += line("M-8,12 Q3,16 13,9 M19,1 l6,-2 M18,6 l6,3", skin_shade(sitter.skin), 1.6)
    return eye


def _brow(sitter, lift):
    thick, inner = (4.5 if sitter.woman else 9), sitter.mood.frown
    colour = dark(sitter.hair_colour, 0.22)
    return at(0, -21 - lift, fill(f"M-15,{inner + 2} L-14,{inner + 2 - thick * 0.8} Q8,{-5 - thick} 20,3"
                                  f" Q7,-4 -15,{inner + 2}Z", colour))


def _nose(sitter):
    length, half, hump = sitter.nose
    shade = skin_shade(sitter.skin)
    side = (f"M7,-12 Q{1 + hump},{length * 0.4} 1,{length - 3} L{-half + 2},{length + 1} Q0,{length + 9}"
            f" {half + 1},{length + 1} Q{half + 4},{length - 5} {half - 1},{length - 11} Q7,8 7,-12Z")
    nostrils = f"M{-half},{length - 2} q1,4 5,3 M{half - 1},{length} q-2,2 -5,1.5"
    return (fill(side, shade) + line(nostrils, dark(shade, 0.35), 2)
            + line(f"M-3,6 L-4,{length - 7}", light(sitter.skin, 0.4), 3.5, 0.7))


def mouth(sitter):
    mood, half = sitter.mood, 17 if sitter.woman else 19
    left, right = f"{-half},{-mood.smile + mood.slant * 0.6}", f"{half},{-mood.smile - mood.slant * 0.6}"
    lip = mix(sitter.skin, "#b3283c", 0.62 if sitter.woman else 0.28)
    middle = mood.smile * 0.7
    if mood.teeth:
        opening = f"M{left} Q0,0 {right} C12,16 -12,16 {left}Z"
        drawn = line(opening, lip, 4.5) + fill(opening, "#5a1c28") + clip(opening, oval(0, -5, 24, 9.5, "#fffaf0"))
    else:
        drawn = fill(f"M{left} C-10,13 10,13 {right}Z", lip)
        drawn += fill(f"M{left} Q-6,-7 0,-4 Q6,-7 {right} Q0,{middle + 2} {left}Z", dark(lip, 0.18),
                      1 if sitter.woman else 0.6)
        drawn += line(f"M{left} Q0,{middle + 2} {right}", dark(lip, 0.6), 2.2) + oval(-3, 5.5, 5, 1.3, light(lip), 0.8)
    return at(TURN, sitter.shape.chin_y * 0.62, drawn)


def head(sitter):
    """The ears and the face, all but the mouth, which goes over a beard."""
    shape, skin, shade = sitter.shape, sitter.skin, skin_shade(sitter.skin)
    outline = symmetric(f"M0,-88 C38,-88 62,-62 62,-22 C{shape.cheek},8 {shape.cheek},{shape.jaw_y - 24}"
                        f" {shape.jaw},{shape.jaw_y} C{shape.jaw - 9},{shape.jaw_y + 17} {shape.chin},{shape.chin_y}"
                        f" 0,{shape.chin_y}")
    ears = oval(-61, 10, 9, 17, skin) + oval(-62, 10, 4, 10, shade) + oval(64, 10, 10, 17, shade)
    blush = at(TURN, 0, both(oval(36, 28, 15, 10, "#e2504c", 0.2 if sitter.woman else 0.12)))
    features = at(26, 0, _eye(sitter, 1), _brow(sitter, sitter.mood.slant))
    features += at(-26, 0, _eye(sitter, -1), _brow(sitter, 0), flip=True) + _nose(sitter)
    if sitter.old:
        features += line("M-24,-42 Q0,-47 24,-42 M-16,-35 Q0,-38 16,-35", shade, 1.6)
        features += both(line("M17,33 Q27,42 28,56", shade, 1.8))
    return ears + shaded(outline, skin, blush, depth=17, shade=shade) + at(TURN, 0, features)


def freckles():
    spots = ((22, 20), (30, 24), (38, 19), (27, 30), (41, 27), (14, 17))
    return at(TURN, 0, both(each(lambda x, y: dot(x, y, 1.4, "#a5562f", 0.7), spots)))


def spectacles():
    lens = round_outline(27, 0, 20)
    return at(TURN, 0, both(fill(lens, "#ffffff", 0.16), line(lens + "M0,-5 L7,-3 M47,-4 L60,-8", "#9a6a24", 3)))


def monocle():
    lens = round_outline(20, 0, 19)
    return fill(lens, "#ffffff", 0.2) + line(lens, BRASS, 3.5) + line("M37,9 Q66,90 44,150", BRASS, 1.6)


def eyepatch():
    return line("M-62,-42 L62,8", INK, 4) + fill("M2,-14 L39,-6 Q40,17 19,16 Q0,12 2,-14Z", INK)


def scar():
    return line("M-42,-34 L-38,-16 M-35,11 L-30,34 M-38,19 l8,-2 M-36,27 l8,-2", "#a8484a", 2.2, 0.8)


def earrings():
    return both(line(round_outline(64, 37, 10), BRASS, 3.5))


def pearls():
    return both(line("M63,24 v12", BRASS, 2), oval(63, 42, 5, 7, "#fffaf0"))


def half_mask():
    outline = symmetric("M0,-18 Q36,-36 72,-34 Q64,24 28,21 Q12,20 0,8")
    holes = "M11,2 Q26,-17 43,-3 Q29,15 11,2Z M-11,2 Q-26,-17 -43,-3 Q-29,15 -11,2Z"
    return at(TURN + 2, 0, f'<path fill-rule="evenodd" fill="{INK}" d="{outline} {holes}"/>', line(outline, BRASS, 2))


def war_paint():
    return at(TURN, 0, both(line("M18,16 L50,12 M22,27 L48,25", "#2a62b8", 6, 0.85)),
              line("M0,-44 V-22", "#2a62b8", 7, 0.85))


def tooth_gap():
    return box(TURN + 1, 52, 6, 9, "#5a1c28")


def rosy_cheeks():
    return at(TURN, 0, both(dot(38, 29, 14, "#e2504c", 0.3)))
