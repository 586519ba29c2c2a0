"""The Floating Library of Senn, in the mist of dawn."""

import random

from kit.monument import Poster, land, life
from kit.monument.masonry import GILT, Stone, dome, railing
from kit.pen import at, both, box, clip, each, line, symmetric, wash

TIMBER = Stone("#b8704c", "#7a4444", "#40283c")
TILES = Stone("#5c9c98", "#356872", "#24444f")
BINDINGS = ("#c8483c", "#2f7f88", "#e8b048", "#f8ecd0", "#6a4a8c", "#4c8450")
AIR = "#fbdcc8"
WATERLINE = 810


def _storey(base, width, height):
    """An open reading room, shelved to the ceiling, under a sweeping roof."""
    dice = random.Random(base * width)
    half, top = width // 2, base - height
    books = "".join(box(x, y - tall, 5, tall, dice.choice(BINDINGS)) for y in range(base - 4, top + 14, -23)
                    for x in range(-half, half - 4, 6) for tall in [dice.uniform(12, 19)])
    shelves = each(lambda y: box(-half, y, width, 3, TIMBER.lit), range(base - 4, top + 14, -23))
    bays = max(2, round(width / 74))
    posts = each(lambda i: line(f"M{-half + width * i / bays:.0f},{base} V{top} m-18,6 l18,22 l18,-22", TIMBER.lit
                                if i < bays else TIMBER.shade, 7), range(bays + 1))
    roof = symmetric(f"M0,{top - 36} L{half - 44},{top - 36} Q{half},{top - 6} {half + 52},{top - 14}"
                     f" Q{half + 36},{top + 8} {half},{top + 8} L0,{top + 8}")
    tiles = line(f"M{-half - 50},{top - 14} H{half + 50}", TILES.deep, 46, 0.3, dash="2 9", cap="butt")
    return (box(-half, top, width, height, "#5c3438") + books + shelves
            + wash(f"M{-half},{top} h{width} v{height} h{-width}Z", (TIMBER.deep, 0.8), ("#ffc870", 0.15),
                   ("#ffc870", 0.3)) + posts + life.crowd(bays, -half, half, base, 30)
            + railing(f"M{-half - 18},{base - 8} H{half + 18}", "#f4d8a8", 15)
            + box(-half - 22, base - 1, width + 44, 7, TIMBER.deep)
            + wash(roof, TILES.lit, TILES.lit, TILES.shade, across=True) + clip(roof, tiles)
            + line(f"M{-half},{top + 8} H{half}", GILT, 3)
            + both(line(f"M{half + 44},{top - 8} v20", TIMBER.deep), life.lamp(half + 44, top + 20, 8, "#ffb860")))


def _hull(half):
    outline = symmetric(f"M0,-66 Q{half * 0.75},-66 {half},-112 Q{half - 8},-20 {half - 90},4 L0,4")
    planks = each(lambda y: line(f"M{-half},{y - 40} Q{-half * 0.7},{y} 0,{y}"
                                 f" T{half},{y - 40}".replace(" T", f" Q{half * 0.7},{y} "), TIMBER.deep, 2, 0.45),
                  (-34, -20, -6))
    sheer = both(line(f"M0,-64 Q{half * 0.75},-64 {half},-112 c14,-30 -6,-52 -22,-40 c-8,8 0,20 8,14", "#e0a458", 9))
    return (wash(outline, TIMBER.lit, TIMBER.shade, TIMBER.deep)
            + clip(outline, planks, line(f"M{90 - half},-44 H{half - 80}", "#ffdf8e", 11, dash="0.1 36")) + sheer)


def _ark(x, scale, widths):
    tiers = [(-68 - i * 124, width, 88) for i, width in enumerate(widths)]
    top = tiers[-1][0] - 120
    return at(x, WATERLINE, dome(0, top, widths[-1] - 70, widths[-1] * 0.45, Stone.of("#e8b458")), each(_storey, tiers),
              _hull(widths[0] // 2 + 90), scale=scale)


def _footbridge(left, right, y):
    deck = f"M{left},{y} Q{(left + right) / 2},{y - 46} {right},{y}"
    return (line(deck, TIMBER.shade, 9) + at(0, -12, railing(deck, TIMBER.shade, 17))
            + life.person((left + right) / 2, y - 27, 28, "#b8403c"))


def _library():
    return (_footbridge(500, 770, 620) + _footbridge(1150, 1420, 620)
            + life.lanterns((440, 420), (790, 400), 44, 8, "#ffb860")
            + life.lanterns((1130, 400), (1480, 420), 44, 8, "#ffb860") + _ark(400, 0.8, (290, 230, 160))
            + _ark(1520, 0.8, (300, 220, 150)) + _ark(960, 1, (560, 460, 360, 260, 170)))


def poster():
    library = _library()
    distant = at(0, 0, at(70, 330, _ark(0, 0.6, (280, 180)), scale=0.5),
                 at(1850, 320, _ark(0, 0.6, (300, 220, 150)), scale=0.52), opacity=0.35)
    behind = (land.sky(740, "#8496c0", "#d0b0cc", "#fbc8bc", "#fff0d0") + land.sun(600, 290, 84, "#fffae8")
              + land.wisps("#fff0e4", (90, 200, 480), (1180, 150, 560), (1420, 290, 420), (380, 330, 380))
              + land.hills(600, 34, "#ccacc4", AIR) + land.hills(680, 14, "#b0a8b8", AIR, 180)
              + land.water(740, "#fbe4d0", "#6c8ca0") + distant + land.reeds(0, 1920, 748, 50, "#b4b0a8", 420)
              + land.mist(660, 800, "#fff4e8") + land.water(WATERLINE, "#ecd4c8", "#5c8498", library, "#fff4e0", 0.45))
    front = (land.mist(780, 860, "#fff4e8", 0.55) + land.wisps("#fff4e8", (60, 800, 560), (1250, 830, 600), opacity=0.5)
             + life.skiff(700, 930, 1.3, TIMBER.deep) + life.lamp(770, 892, 7, "#ffb860")
             + life.barge(1270, 900, 0.8, TIMBER.shade, flip=True) + land.reeds(-20, 420, 1085, 260, "#6c8880", 70)
             + land.reeds(1560, 1940, 1085, 250, "#6c8880", 60) + land.reeds(-20, 300, 1090, 380, "#2c4c54", 50)
             + land.reeds(1700, 1940, 1090, 400, "#2c4c54", 44) + life.heron(500, 1050, 1.5, "#2c4c54")
             + life.birds(9, 1400, 200, "#6c5c80"))
    return Poster(behind, library, front, (960, 450, 860))
