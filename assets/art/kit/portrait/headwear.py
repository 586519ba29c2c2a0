"""Hats, crowns and helmets. Each gives two layers: what is behind the head and what sits on it."""

from kit.pen import (around, at, both, cog, dark, dot, each, fill, light, line, oval, round_outline, shaded, star,
                     symmetric)
from kit.portrait.colours import BRASS, INK, LINEN, MOSS, STEEL, WOOD

_BROW = "M-68,-40 Q0,-62 68,-40"


def feather(x, y, turn, colour, scale=1):
    vane = shaded("M0,0 C-30,-40 -22,-96 26,-122 C22,-80 30,-40 0,0Z", colour, depth=9)
    return at(x, y, vane, line("M0,6 Q-4,-60 20,-110", dark(colour, 0.4), 1.6), turn=turn, scale=scale)


def _jewel(x, y, radius, colour):
    return dot(x, y, radius + 3, BRASS) + dot(x, y, radius, colour) + dot(x - radius / 3, y - radius / 3, 2, "#ffffff")


def crown(colour):
    outline = symmetric("M0,-142 L20,-96 L42,-130 L52,-90 L80,-116 L66,-48 Q34,-60 0,-60")
    tips = dot(0, -144, 6, LINEN) + both(dot(42, -132, 5, LINEN), dot(80, -118, 5, LINEN))
    return "", (shaded(outline, BRASS, line("M-72,-72 Q0,-94 72,-72", dark(BRASS), 2.5)) + tips
                + _jewel(-4, -74, 8, colour) + both(_jewel(42, -68, 5, colour)))


def circlet(colour):
    return "", line("M-66,-38 Q-30,-60 -5,-50 Q30,-60 66,-38", BRASS, 6) + _jewel(-5, -52, 7, colour)


def diadem(colour):
    rays = each(lambda angle: at(0, -30, fill("M-11,-64 L0,-116 L11,-64Z", BRASS), fill("M0,-64 V-116 L11,-64Z",
                dark(BRASS)), dot(0, -117, 4.5, colour), turn=angle), range(-60, 61, 20))
    return rays, line("M-62,-56 Q0,-108 62,-56", BRASS, 8) + _jewel(-3, -82, 8, colour)


def helmet(colour):
    dome = symmetric("M0,-128 C30,-112 74,-92 72,-30 L72,44 L54,60 L52,-26 L0,-30")
    gleam = line("M-48,-62 Q-40,-90 -16,-106", "#ffffff", 6, 0.6)
    return feather(0, -118, 50, colour, 0.9), (
        shaded(dome, STEEL, gleam, depth=26) + line("M-70,-34 Q0,-48 70,-34 M-4,-122 V-40", BRASS, 9)
        + each(lambda x: dot(x, -41 + abs(x) * 0.08, 2, INK, 0.5), range(-54, 55, 18)))


def morion(colour):
    brim = symmetric("M0,-62 Q70,-56 112,-78 Q92,-26 0,-38")
    return feather(36, -84, 28, colour) + feather(40, -80, 58, light(colour), 0.8), (
        shaded(round_outline(0, -104, 15, 42), STEEL, depth=8)
        + shaded("M-66,-50 C-66,-138 66,-138 66,-50Z", STEEL, line("M-44,-72 Q-38,-96 -16,-104", "#ffffff", 6, 0.6),
                 depth=26) + shaded(brim, light(STEEL), depth=10) + line("M-62,-62 Q0,-68 62,-62", BRASS, 5))


def winged_helm(colour):
    wing = fill("M60,-48 Q124,-70 122,-156 Q104,-128 96,-124 L92,-142 Q80,-108 58,-90Z", colour)
    wing += line("M70,-62 Q104,-84 112,-124 M70,-76 Q86,-92 92,-116", dark(colour), 2)
    return (both(wing),
            (shaded("M-70,-28 C-76,-134 76,-134 70,-28 Q30,-50 -4,-34 Q-34,-50 -70,-28Z", BRASS,
                    line("M-46,-66 Q-38,-92 -14,-98", "#ffffff", 5, 0.6), depth=22) + star(-4, -62, 17, LINEN)))


def hood(colour):
    outer = ("M0,-128 C60,-112 98,-50 94,30 C92,80 110,110 60,140 L0,170 L-60,140 C-110,110 -92,80 -94,30 C-98,-50"
             " -60,-112 0,-128Z")
    opening = "M-4,-68 C-50,-56 -70,-10 -66,34 C-62,84 -30,112 0,146 C30,112 62,84 66,34 C70,-10 46,-56 -4,-68Z"
    return fill(outer, dark(colour, 0.65)), (
        shaded(outer + opening, colour, depth=12) + line(opening, light(colour, 0.2), 4) + _jewel(0, 150, 7, colour))


def turban(colour):
    folds = line("M-80,-60 Q-20,-70 40,-130 M-70,-96 Q-30,-100 0,-136 M-4,-58 Q40,-96 74,-100 M20,-52 Q56,-72 84,-68",
                 dark(colour, 0.22), 3)
    outline = symmetric("M0,-138 C70,-138 106,-76 66,-14 Q50,-44 0,-54")
    return ("", shaded(outline, colour, folds, depth=18) + feather(-4, -76, -6, LINEN, 0.6)
            + _jewel(-4, -70, 9, "#b0303a"))


def headwrap(colour):
    stripes = line("M-80,-52 Q0,-84 90,-130 M-84,-84 Q-10,-110 50,-160 M-10,-56 Q50,-80 96,-92", BRASS, 5)
    outline = "M-64,-8 C-92,-70 -84,-140 -20,-150 L4,-134 C50,-176 118,-130 64,-8 Q54,-52 -4,-54 Q-54,-52 -64,-8Z"
    return "", shaded(outline, colour, stripes, depth=20)


def tricorn(colour):
    brim = ("M-118,-50 Q-84,-70 -62,-118 Q-24,-108 -6,-66 Q22,-108 62,-118 Q84,-70 118,-50 Q50,-54 -6,-32 Q-50,-54"
            " -118,-50Z")
    edge = "M-118,-50 Q-84,-70 -62,-118 Q-24,-108 -6,-66 Q22,-108 62,-118 Q84,-70 118,-50"
    return "", (oval(0, -90, 58, 40, dark(colour, 0.3)) + shaded(brim, colour) + line(edge, BRASS, 5)
                + _jewel(-54, -80, 7, "#b0303a"))


def bicorn(colour):
    outline = symmetric("M0,-146 C64,-146 70,-70 132,-34 Q60,-50 0,-46")
    return "", (shaded(outline, colour, line(outline, BRASS, 11), depth=18) + star(-4, -96, 24, LINEN, 12, 0.75)
                + _jewel(-4, -96, 8, "#b0303a"))


def beret(colour):
    outline = "M-64,-42 C-126,-62 -84,-126 10,-124 C86,-122 100,-76 64,-44 Q0,-66 -64,-42Z"
    return (feather(44, -70, 40, LINEN),
            (shaded(outline, colour, line("M-50,-62 L-66,-92 M-14,-68 L-18,-108 M24,-68 L34,-104", dark(colour), 2.5))
             + line("M-63,-44 Q0,-66 63,-44", dark(colour, 0.45), 11) + _jewel(44, -54, 6, colour)))


def cavalier(colour):
    crown_ = shaded("M-60,-56 L-50,-126 Q0,-142 50,-126 L62,-56Z", colour, line("M-62,-74 Q0,-86 64,-74", BRASS, 12))
    brim = "M-132,-24 Q-100,-72 0,-68 Q80,-68 118,-104 Q130,-40 60,-40 Q-20,-56 -132,-24Z"
    return (fill("M-132,-24 Q-60,10 0,-10 Q120,-10 118,-90Z", dark(colour, 0.5)),
            crown_ + feather(30, -72, -72, LINEN, 1.15) + shaded(brim, light(colour, 0.1), depth=8))


def straw_hat(colour):
    straw = "#e6c478"
    weave = line(round_outline(0, -50, 108, 32) + round_outline(0, -50, 88, 22), dark(straw, 0.4), 1.5, dash="7 5")
    return oval(0, -44, 130, 48, dark(straw, 0.25)) + weave, (
        shaded("M-58,-62 C-58,-142 58,-142 58,-62Z", straw, line("M-60,-78 Q0,-92 60,-78", colour, 14))
        + fill("M-130,-44 C-100,-90 100,-90 130,-44 Q0,-66 -130,-44Z", straw))


def reed_hat(colour):
    ribs = each(lambda x: line(f"M0,-136 L{x},-30", dark(colour), 1.5), range(-120, 121, 30))
    return oval(0, -40, 128, 20, dark(colour, 0.5)), shaded("M0,-136 L130,-42 Q0,-56 -130,-42Z", colour, ribs, depth=30)


def kerchief(colour):
    spots = each(lambda x, y: dot(x, y, 4, LINEN), ((-46, -58), (-20, -72), (8, -62), (34, -74), (-34, -88), (4, -92)))
    ends = fill("M60,-34 Q104,-44 112,-8 Q84,-6 66,-26 Q100,10 84,46 Q60,14 60,-34Z", dark(colour, 0.2))
    return ends, shaded("M-68,-20 C-84,-132 84,-132 68,-20 Q20,-56 -30,-48 Q-54,-42 -68,-20Z", colour, spots)


def fur_hat(colour):
    fur = "#d9c8ac"
    tufts = each(lambda x: dot(x, -62 + x * x / 330, 22, dark(fur, max(0, x / 260))), range(66, -67, -12))
    return "", (shaded("M-62,-64 C-60,-150 50,-156 64,-64Z", colour) + tufts
                + each(lambda x: line(f"M{x},{-68 + x * x / 330:.0f} l-3,12", dark(fur, 0.35), 2), range(-66, 67, 16)))


def wreath(colour):
    def sprig(angle):
        leaf = "M0,0 Q-13,-14 0,-32 Q13,-14 0,0Z"
        return at(*around(66, angle, 0, -14), at(0, 0, fill(leaf, colour), turn=-28),
                  at(0, 0, fill(leaf, dark(colour, 0.2)), turn=26), turn=angle - 170)

    return "", both(each(sprig, range(186, 250, 15)))


def garland(colour):
    def bloom(angle):
        x, y = around(70, angle, 0, -10)
        petals = each(lambda turn: dot(*around(8, turn, x, y), 6.5, colour if angle % 2 else LINEN), range(0, 360, 72))
        return petals + dot(x, y, 4.5, BRASS)

    return "", wreath(MOSS)[1] + each(bloom, range(207, 340, 21))


def veil(colour):
    drape = symmetric("M0,-108 C76,-108 88,-30 92,30 Q98,110 128,170 L0,170")
    front = "M-70,60 C-102,-30 -70,-110 0,-108 C70,-110 102,-30 70,60 C66,-10 50,-54 -4,-58 C-52,-54 -66,-10 -70,60Z"
    coins = each(lambda x: dot(x - 3, -52 + x * x / 130, 4.5, BRASS), range(-48, 49, 12))
    return shaded(drape, dark(colour, 0.2)), shaded(front, colour, depth=10) + coins


def coif(colour):
    bonnet = "M-70,26 C-104,-50 -70,-116 0,-114 C70,-116 104,-50 70,26 C64,-30 50,-66 -4,-68 C-52,-66 -64,-30 -70,26Z"
    frill = each(lambda angle: dot(*around(70, angle, 0, -2), 8, light(colour, 0.6)), range(165, 376, 10))
    return "", shaded(bonnet, colour, depth=10) + frill


def skullcap(colour):
    return "", (shaded("M-64,-48 C-62,-124 62,-124 64,-48 Q0,-68 -64,-48Z", colour)
                + line("M-58,-58 Q0,-78 58,-58", BRASS, 4, dash="1 9"))


def scholar_cap(colour):
    return "", (shaded("M-66,-30 L-64,-92 H64 L66,-30 Q0,-68 -66,-30Z", dark(colour, 0.2))
                + shaded("M-104,-98 L0,-128 L104,-98 L0,-74Z", light(colour, 0.08), depth=6)
                + line("M0,-102 L-86,-92 V-56", BRASS, 3) + fill("M-86,-62 l-8,32 h16Z", BRASS))


def star_cap(colour):
    stars = each(lambda x, y, size: star(x, y, size, BRASS, 5, 0.45), ((-26, -82, 11), (16, -104, 9), (-6, -132, 7),
                                                                      (36, -76, 7)))
    return "", (shaded("M-68,-42 Q-40,-130 10,-172 Q50,-176 78,-136 Q48,-146 38,-140 Q52,-100 68,-42Z", colour, stars)
                + line(_BROW, BRASS, 13) + dot(80, -132, 8, BRASS))


def tall_hat(colour):
    return "", (shaded("M-58,-54 L-48,-152 Q0,-164 48,-152 L58,-54Z", colour, line("M-60,-78 H60", INK, 18), depth=22)
                + line("M-16,-88 h22 v20 h-22Z", BRASS, 4)
                + shaded("M-102,-46 Q0,-84 102,-46 Q60,-34 0,-46 Q-60,-34 -102,-46Z", light(colour, 0.1), depth=6))


def goggles(colour):
    lens = dot(27, -66, 23, BRASS) + dot(27, -66, 16, colour) + line("M18,-68 q2,-8 10,-8", "#ffffff", 3, 0.8)
    return "", line("M-68,-48 Q0,-80 68,-48", WOOD, 14) + at(-4, 0, both(lens)) + cog(66, -50, 13, BRASS, 8)


def knitted_cap(colour):
    return ("", (shaded("M-66,-48 C-70,-130 40,-146 84,-96 Q100,-70 92,-46 L70,-62 L66,-44Z", colour)
                 + dot(94, -38, 12, LINEN) + line(_BROW, light(colour, 0.2), 20)
                 + line(_BROW, dark(colour), 18, dash="2 8", cap="butt")))


def antlers(colour):
    tines = line("M44,-70 Q84,-100 84,-160 M66,-92 Q100,-94 116,-122 M80,-122 Q58,-134 56,-156", "#e8dcc0", 9)
    return both(tines), wreath(colour)[1]


def jester_cap(colour):
    horn = "M0,-56 L0,-100 C40,-160 118,-140 122,-62 C100,-96 74,-86 68,-38Z"
    return "", (shaded(horn, colour) + at(0, 0, fill(horn, BRASS), flip=True) + both(dot(122, -54, 10, LINEN))
                + line(_BROW, LINEN, 11))


def wimple(colour):
    cloth = symmetric("M0,-102 C60,-102 76,-50 74,10 C76,70 64,110 84,150 Q50,186 0,188")
    opening = "M-2,-50 L-54,-42 C-66,20 -44,88 -2,90 C40,88 64,20 52,-42Z"
    front = "M-80,130 C-104,-30 -76,-114 0,-112 C76,-114 104,-30 80,130 C76,0 64,-74 0,-76 C-64,-74 -76,0 -80,130Z"
    return (veil(colour)[0],
            (shaded(cloth + opening, "#fffaf0", line("M-44,110 Q0,140 44,110 M-52,136 Q0,168 52,136", dark(LINEN, 0.2)),
                    depth=7) + shaded(front, colour, depth=8)))


def tall_headdress(colour):
    lattice = each(lambda x: line(f"M{x},-40 l70,-120 M{x + 70},-40 l-70,-120", BRASS, 2), range(-140, 80, 28))
    outline = symmetric("M0,-124 Q40,-158 88,-142 L62,-30 Q40,-58 0,-58")
    return (fill("M-88,-142 Q-130,20 -120,170 H120 Q130,20 88,-142Z", "#ffffff", 0.35),
            shaded(outline, colour, lattice, depth=20) + line("M-62,-32 Q-40,-60 0,-60 Q40,-60 62,-32", LINEN, 9,
                                                              dash="1 9"))


def kettle_helm(colour):
    return ("", (shaded("M-64,-52 C-66,-140 66,-140 64,-52Z", colour,
                        line("M-44,-74 Q-38,-96 -20,-104", "#ffffff", 6, 0.6), line("M-2,-120 V-56", dark(colour), 8),
                        depth=24) + shaded("M-64,-60 Q0,-72 64,-60 L108,-22 Q0,-52 -108,-22Z", light(colour), depth=10)
                 + line("M-56,-68 Q0,-80 56,-68", INK, 4, 0.5, dash="1 15")))


def flat_cap(colour):
    return ("", (shaded("M-66,-40 C-104,-70 -60,-116 10,-112 C80,-110 96,-66 64,-38Z", colour,
                        line("M6,-110 Q-30,-96 -44,-60 M6,-110 Q24,-90 22,-60", dark(colour)))
                 + fill("M-78,-36 Q-20,-82 60,-44 Q-10,-44 -78,-36Z", dark(colour, 0.35))
                 + dot(6, -112, 6, dark(colour))))


def peaked_cap(colour):
    return ("", (shaded("M-62,-70 L-84,-102 Q0,-136 84,-102 L62,-70Z", LINEN)
                 + fill("M-64,-78 Q0,-92 64,-78 V-46 H-64Z", colour)
                 + fill("M-68,-46 Q0,-66 66,-46 Q0,-18 -68,-46Z", INK) + line("M-62,-52 Q0,-68 62,-52", BRASS, 4)
                 + star(-4, -88, 14, BRASS, 8, 0.55)))


def oilskin_hat(colour):
    return (fill("M-92,-50 L-116,30 Q0,60 116,30 L92,-50Z", dark(colour, 0.35)),
            ( shaded("M-62,-60 C-62,-138 62,-138 62,-60Z", colour,
                     line("M0,-118 Q-26,-100 -30,-66 M0,-118 Q22,-100 26,-66", dark(colour)))
             + shaded("M-104,-6 Q-84,-86 0,-84 Q84,-86 104,-6 Q60,-58 0,-56 Q-60,-58 -104,-6Z", light(colour, 0.15),
                      depth=8)))


def courier_cap(colour):
    return (feather(30, -72, 38, "#b0303a"),
            (shaded("M-70,-46 Q-30,-128 30,-124 Q64,-90 70,-44Z", colour)
             + fill("M-96,-42 Q0,-66 74,-88 L72,-36 Q0,-62 -96,-42Z", dark(colour, 0.3))))


# These leave the top of the hair showing; any other headwear flattens it.
WORN_IN_THE_HAIR = {antlers, circlet, crown, diadem, garland, goggles, wreath}
