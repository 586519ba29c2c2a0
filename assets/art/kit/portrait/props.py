"""Things a sitter holds, each drawn round the fist that grips it."""

from kit.pen import (at, both, box, cog, dark, dot, each, fill, glow, light, line, oval, round_outline, shaded, star,
                     symmetric)
from kit.portrait.colours import BRASS, CRIMSON, INK, LINEN, MOSS, NAVY, OCHRE, PINE, PLUM, STEEL, TEAL, WOOD


def _shaft(top, bottom=130, colour=WOOD):
    return line(f"M0,{top} V{bottom}", colour, 11) + line(f"M3,{top} V{bottom}", dark(colour), 4)


def sword():
    return (fill("M-11,-34 V-214 L0,-240 L11,-214 V-34Z", light(STEEL, 0.5))
            + fill("M0,-34 V-240 L11,-214 V-34Z", STEEL) + _shaft(-30, 34) + line("M-34,-38 Q0,-26 34,-38", BRASS, 10)
            + dot(0, 38, 10, BRASS))


def spear():
    return (_shaft(-200) + shaded("M0,-274 Q28,-216 0,-192 Q-28,-216 0,-274Z", light(STEEL), depth=11)
            + fill("M-6,-190 H6 L16,-152 H-16Z", CRIMSON) + oval(0, -190, 10, 5, BRASS))


def axe():
    return (_shaft(-190) + shaded("M14,-176 Q-20,-172 -40,-200 Q-66,-156 -40,-112 Q-20,-144 14,-142Z", light(STEEL),
                                  depth=10))


def bow():
    return line("M26,-210 V150", LINEN, 1.6) + line("M30,-220 C24,-170 -16,-130 0,0 C-6,80 20,110 28,150", WOOD, 10)


def shield():
    outline = symmetric("M0,-104 Q34,-86 66,-88 C70,0 44,46 0,72")
    gleam = line("M-60,-10 L10,-100 M-50,16 L36,-96", "#ffffff", 11, 0.8)
    return shaded(outline, "#c4dcea", gleam, depth=20) + line(outline, BRASS, 7) + star(-34, -70, 22, "#ffffff", 4, 0.2)


def hammer():
    return (_shaft(-110, 50) + shaded("M-42,-132 H38 L44,-112 L38,-88 H-42Z", dark(STEEL, 0.2),
                                      box(-42, -132, 13, 44, light(STEEL))))


def tablet():
    marks = each(lambda y: line(f"M-26,{y} H26", INK, 7, 0.5, dash="3 5 9 4", cap="butt"), range(-98, -20, 17))
    return shaded("M-42,0 V-96 C-42,-140 42,-140 42,-96 V0Z", "#cdbfa6", marks, depth=10)


def purse():
    bag = shaded("M-14,14 C-70,60 -50,104 0,104 C50,104 70,60 14,14 L26,-34 H-26Z", PLUM, dot(-4, 66, 16, BRASS))
    return each(coin, ((-12, -38), (12, -42), (0, -58))) + bag


def gold_piece():
    return glow(0, -56, 80, "#fff4dc") + at(0, -56, coin(0, 0), scale=2) + star(-22, -82, 18, "#ffffff", 4, 0.2)


def coin(x, y):
    return (dot(x, y, 17, dark(BRASS, 0.2)) + dot(x - 1, y - 1, 14, light(BRASS))
            + star(x - 1, y - 1, 9, dark(BRASS, 0.2)))


def scales():
    pan = line("M44,-124 L26,-66 M44,-124 L62,-66", BRASS, 1.8) + fill("M22,-66 H66 Q44,-40 22,-66Z", BRASS)
    return _shaft(-138, 30, BRASS) + both(line("M0,-130 Q24,-136 44,-124", BRASS, 6), pan) + dot(0, -146, 8, BRASS)


def key():
    return (_shaft(-112, 70, BRASS) + line(round_outline(0, -136, 23), BRASS, 10) + star(0, -136, 17, BRASS)
            + line("M0,66 H-28 M0,46 H-22 M-12,-100 H12", BRASS, 10, cap="butt"))


def lantern():
    lamp = (glow(0, 0, 100, "#ffd978") + fill("M-24,-26 H24 L18,32 H-18Z", "#ffeeb0") + oval(0, 8, 6, 13, "#f59a30")
            + line("M-24,-26 H24 L18,32 H-18Z M0,-44 V-62", INK, 4) + fill("M-30,-26 L0,-50 L30,-26Z", INK))
    return line("M0,130 V-180 Q0,-216 -26,-206", WOOD, 9) + at(-28, -144, lamp)


def gear():
    return cog(3, -56, 50, dark(BRASS, 0.35)) + cog(0, -58, 50, BRASS) + cog(-14, -126, 24, STEEL, 8)


def armillary():
    rings = each(lambda turn: at(0, -88, line(round_outline(0, 0, 46, 15), BRASS, 4), turn=turn), (-25, 35, 95))
    return _shaft(-42, 24, BRASS) + dot(0, -88, 15, TEAL) + rings + line(round_outline(0, -88, 47), light(BRASS), 5)


def spyglass():
    tubes = each(lambda top, half, colour: shaded(f"M{-half},{top} H{half} v76 H{-half}Z", colour, depth=6),
                 ((-30, 9, BRASS), (-90, 13, BRASS), (-156, 17, WOOD)))
    return tubes + box(-20, -164, 40, 14, light(BRASS), radius=3) + box(-19, -86, 38, 8, light(BRASS))


def flask():
    outline = symmetric("M0,-132 L11,-132 L11,-98 C56,-78 46,-16 0,-16")
    return (glow(0, -50, 80, "#9df0a8", 0.6) + shaded(outline, "#dff2ee", box(-50, -66, 100, 60, "#48b878"), depth=6)
            + each(lambda x, y, size: dot(x, y, size, "#c8ffd0", 0.8),
                   ((-10, -48, 5), (10, -38, 3), (4, -148, 6), (-8, -168, 4))))


def sceptre():
    return (_shaft(-130, 80, BRASS) + shaded(round_outline(0, -148, 21), CRIMSON, depth=8)
            + line("M-21,-148 H21", BRASS, 5) + star(0, -182, 17, BRASS) + oval(0, -124, 15, 6, BRASS))


def mask():
    outline = symmetric("M0,-160 Q24,-168 40,-158 C46,-104 24,-74 0,-72")
    features = (both(fill("M8,-128 Q19,-142 31,-128 Q19,-124 8,-128Z", INK))
                + fill("M-20,-106 Q0,-98 20,-106 Q0,-72 -20,-106Z", INK))
    return line("M0,40 V-80", BRASS, 5) + shaded(outline, LINEN, features, depth=9)


def staff():
    knots = each(lambda y: line(f"M-6,{y} l12,-7", LINEN, 2.5), range(-160, -50, 14))
    return _shaft(-186) + knots + line("M0,-180 C-44,-200 -20,-250 10,-240 C36,-228 20,-200 2,-212", WOOD, 12)


def fan():
    leaves = each(lambda turn: at(0, 0, fill("M0,0 L-13,-96 Q0,-110 13,-96Z", TEAL if turn % 2 else light(TEAL)),
                                  dot(0, -86, 4, BRASS), turn=turn), range(-60, 31, 15))
    return leaves + _shaft(0, 34, BRASS)


def model_house():
    windows = each(lambda x, y: box(x, y, 11, 16, NAVY, radius=3),
                   ((-28, -84), (-6, -84), (16, -84), (-28, -58), (16, -58)))
    return (box(14, -146, 12, 34, WOOD) + shaded("M-38,-96 H38 V-28 H-38Z", LINEN, windows, box(-7, -54, 14, 28, WOOD),
                                                 depth=8) + shaded("M-48,-94 L0,-146 L48,-94Z", CRIMSON)
            + line("M-46,-27 H46", WOOD, 8))


def halberd():
    return (spear() + shaded("M26,-160 L0,-170 Q-22,-172 -34,-196 Q-54,-156 -34,-118 Q-22,-146 0,-148Z", light(STEEL),
                             depth=8))


def _bird(breast, wing, beak):
    body = shaded("M-14,-24 C-42,-56 -30,-84 -24,-96 C-28,-130 14,-132 14,-98 C42,-76 36,-30 52,22 L30,22 L8,-24Z",
                  breast, fill("M-2,-88 C46,-84 36,-24 54,24 C10,-16 -12,-50 -2,-88Z", wing), depth=5)
    return body + fill("M-20,-114 L-46,-104 L-22,-101Z", beak) + dot(-11, -110, 4, LINEN) + dot(-12, -110, 2.6, INK)


def crow():
    return at(8, 4, _bird("#23213a", "#5666a0", "#c8c4b0"), scale=1.2)


def dove():
    raised = shaded("M6,-80 C10,-130 40,-156 66,-168 C72,-120 56,-84 22,-60Z", "#ffffff", depth=8)
    sprig = line("M-40,-104 l-12,26", MOSS, 2.5) + oval(-55, -92, 7, 4, MOSS) + oval(-45, -82, 4, 7, MOSS)
    return raised + _bird("#ffffff", "#d8dcea", OCHRE) + sprig


def books():
    def volume(x, y, colour):
        return (box(x - 48, y, 96, 24, colour, radius=5) + box(x - 34, y + 5, 82, 14, LINEN)
                + box(x - 43, y, 3, 24, BRASS))

    return each(volume, ((0, -46, NAVY), (-7, -70, CRIMSON), (4, -94, PINE), (-3, -118, OCHRE)))


def letter():
    return at(-4, -46, shaded("M-50,-34 H50 V34 H-50Z", LINEN, depth=6),
              line("M-50,-34 L0,8 L50,-34", dark(LINEN), 2.5), star(0, 8, 14, CRIMSON, 9, 0.82), turn=-14)


def coin_box():
    bands = both(line("M30,-90 V-20", BRASS, 8)) + box(-9, -70, 18, 22, BRASS, radius=3) + dot(0, -60, 3.5, INK)
    return (coin(0, -98) + shaded("M-48,-22 V-72 Q-48,-90 -30,-90 H30 Q48,-90 48,-72 V-22Z", WOOD,
                                  line("M-50,-68 H50", INK), bands))


def harp():
    strings = each(lambda x: line(f"M{x},-124 V-24", LINEN, 1.6), range(-18, 19, 9))
    arm = line("M0,-20 C64,-24 44,-80 28,-110 Q22,-140 44,-142", BRASS, 11)
    return strings + line("M-34,-122 H34", WOOD, 7) + both(arm)


def shuttle():
    return (shaded("M0,-150 C30,-100 30,0 0,50 C-30,0 -30,-100 0,-150Z", light(WOOD), depth=8)
            + box(-9, -100, 18, 66, CRIMSON, radius=8)
            + line("M0,-80 C-70,-90 -30,-10 -90,10 S-120,70 -150,80", CRIMSON, 3))


def baton():
    return (line("M0,-110 V54", NAVY, 21) + line("M0,-118 v14 M0,48 v14", BRASS, 25, cap="butt")
            + each(lambda y: star(0, y, 7, BRASS), (-86, -64, -42)))


def seal():
    return (_shaft(-60, 30) + oval(0, 34, 14, 11, WOOD) + dot(0, -76, 34, BRASS) + star(-1, -76, 29, CRIMSON, 12, 0.88)
            + star(-1, -76, 16, light(CRIMSON), 6, 0.5))


def candle():
    return (glow(0, -126, 110, "#ffd978") + shaded("M-11,-104 H11 V-34 H-11Z", LINEN, depth=5)
            + line("M-9,-102 v22", "#ffffff", 6) + fill("M0,-146 C18,-120 10,-106 0,-106 C-10,-106 -16,-120 0,-146Z",
                                                        "#ffb840") + oval(0, -116, 4, 8, "#fffaf0")
            + _shaft(-30, 30, BRASS) + oval(0, -32, 32, 8, BRASS))


def plumb_line():
    return (line("M0,60 V-170 H-10 M0,-170 H44", OCHRE, 11) + line("M0,-30 V-160", INK, 8, dash="2 11", cap="butt")
            + line("M40,-170 V-90", LINEN, 2) + shaded("M40,-96 Q60,-90 56,-76 L40,-40 L24,-76 Q20,-90 40,-96Z", BRASS,
                                                       depth=8))


def drinking_horn():
    return (shaded("M-34,-104 L26,-112 C20,-40 20,30 -44,66 C-8,10 -16,-40 -34,-104Z", LINEN,
                   line("M-40,-88 L30,-96 M-30,-46 L30,-52", BRASS, 9))
            + each(lambda x: dot(x, -110 - x * 0.13, 11, "#fffaf0"), range(-26, 24, 12)))


def chain():
    return each(lambda y: line(round_outline(0, y, 14, 22), BRASS, 7) + line(f"M0,{y + 14} v26", light(BRASS, 0.4), 8),
                (-106, -52, 2, 56))


def loaf():
    cuts = each(lambda x: line(f"M{x},-20 q8,12 6,26", LINEN, 5), (-38, -14, 10))
    return at(-2, -44, shaded(round_outline(0, 0, 60, 31), "#d4923e", cuts, depth=10), turn=-24)


def basket():
    fruit = each(lambda x, y, colour: shaded(round_outline(x, y, 17), colour, depth=6),
                 ((-12, -96, MOSS), (18, -94, OCHRE), (-34, -78, CRIMSON), (0, -76, CRIMSON), (32, -76, CRIMSON)))
    weave = each(lambda y: line(f"M-60,{y} H60", WOOD, 5, dash="12 8", cap="butt"), (-58, -46, -34))
    return (line("M-50,-70 C-50,-160 50,-160 50,-70", WOOD, 7) + fruit
            + shaded("M-56,-72 H56 L42,-22 H-42Z", OCHRE, weave, depth=10))


def pipe():
    return (line("M8,-120 c-24,-24 20,-36 0,-62 s16,-30 10,-46", "#ffffff", 7, 0.55)
            + line("M-60,-70 C-20,-70 -40,-10 6,-30", INK, 7)
            + shaded("M-10,-84 H28 V-44 C28,-14 -10,-14 -10,-44Z", WOOD, depth=8) + oval(9, -84, 19, 6, "#f08a30"))


def cutlass():
    return (shaded("M-10,-32 Q-16,-150 22,-230 L36,-186 Q14,-120 10,-32Z", light(STEEL, 0.5), depth=8) + _shaft(-30, 34)
            + line("M-24,-34 H14 C50,-24 46,34 0,38", BRASS, 8))


def long_bill():
    sums = each(lambda y: line(f"M-22,{y} H26", WOOD, 2.5, dash="22 12 12"), range(-96, 90, 14))
    return at(-16, 0, shaded("M-30,-116 H34 C24,-30 46,40 30,120 H-36 C-20,40 -40,-30 -30,-116Z", LINEN, sums, depth=7),
              line("M-32,-116 H36", dark(LINEN, 0.15), 14))


def ships_wheel():
    spokes = each(lambda turn: at(0, 0, line("M0,-84 V84", WOOD, 8), line("M0,-88 v12 M0,88 v-12", WOOD, 13),
                                  turn=turn), (0, 45, 90, 135))
    return at(-44, 34, spokes, line(round_outline(0, 0, 58), WOOD, 15), line(round_outline(0, 0, 58), BRASS, 3),
              dot(0, 0, 15, BRASS))
