"""The Glass Hall of Lumeny, at twilight."""

from kit.monument import Poster, land, life
from kit.monument.masonry import GILT, Stone, arch, cornice, dome_outline, railing, spire
from kit.pen import around, at, box, clip, dot, each, fill, glow, line, oval, wash

MARBLE = Stone("#e8c8d8", "#9a80b4", "#443c78")
FRAME = "#3c3a74"
SHORE = 730


def _palm(x, y, height):
    fronds = each(lambda turn: at(6, -100, fill("M0,0 Q22,-20 50,4 Q24,-8 0,0Z", "#2f8468"),
                                  fill("M0,0 Q-22,-20 -50,4 Q-24,-8 0,0Z", "#2f8468"), turn=turn), (-48, -20, 10, 42))
    return at(x, y, line("M0,0 Q-4,-50 6,-100", "#2f8468", 4), fronds, scale=height / 100, opacity=0.7)


def _dome(x, base, width, height):
    outline = dome_outline(x, base, width, height)
    ribs = each(lambda share: line(dome_outline(x, base, width * share, height), FRAME, 2.2), (0.14, 0.42, 0.66, 0.86))
    rings = each(lambda y: line(f"M{x - width / 2},{y} q{width / 2},-18 {width},0", FRAME, 1.6, 0.8),
                 range(base - 18, base - height, -26))
    sheen = line(dome_outline(x, base, width * 0.76, height), "#ffffff", width * 0.08, 0.4)
    top = base - height
    return (wash(outline, "#7fc4e8", "#b8ecdc", "#fff0b8")
            + clip(outline, clip(f"M0,0 H{x} V{base - 22} H0Z", sheen),
                   oval(x + width * 0.62, base - height * 0.5, width * 0.36, height, "#6a5cc0", 0.35), ribs, rings)
            + line(outline, FRAME, 4) + spire(x, top + 8, width * 0.13, height * 0.36, Stone.of(GILT))
            + life.lamp(x, top + 8 - height * 0.36, 4 + width / 70))


def _gallery(x, base, width, height, bays):
    left, top, pitch = x - width / 2, base - height, width / bays
    outline = f"M{left},{top} h{width} v{height} h{-width}Z"
    palms = (each(lambda px, pick: _palm(px, base, height * (0.4 + pick / 250)),
                  land.scatter(bays // 2 + 1, left, 0, left + width, 100)) if height > 90 else "")
    panes = ("".join(f"M{left + i * pitch / 3:.1f},{top} v{height}" for i in range(bays * 3))
             + "".join(f"M{left},{y} h{width}" for y in range(top, base, 22)))
    arches = "".join(arch(left + pitch * (i + 0.5), base, pitch, height - 8) for i in range(bays))
    return (wash(outline, "#f8b878", "#ffe8a0", "#fff8d8")
            + clip(outline, palms, line(panes, FRAME, 1, 0.45),
                   box(left + width * 0.85, top, width, height, "#b06aa0", 0.25)) + line(arches + outline, FRAME, 3.5)
            + cornice(x, top - 6, width + 16, MARBLE, 7) + line(f"M{left},{top - 11} h{width}", GILT, 6, dash="0.1 11"))


def _pavilion(x, width, height, bays):
    return _dome(x, 684 - height, width - 10, int(width * 0.8)) + _gallery(x, 690, width, height, bays)


def _portal():
    opening = arch(960, 690, 190, 250)
    fan = each(lambda angle: line("M960,535 L{:.0f},{:.0f}".format(*around(95, angle, 960, 535)), FRAME, 2),
               range(180, 361, 15))
    return (line(opening, FRAME, 24) + line(opening, MARBLE.lit, 15) + wash(opening, "#ffd890", "#fffbe8")
            + _palm(956, 690, 124) + fan + dot(960, 535, 20, GILT)
            + line(arch(960, 690, 120, 215) + "M865,535 H1055", FRAME, 3))


def _palace():
    minarets = each(lambda x: _dome(x, 326, 58, 62) + _gallery(x, 690, 46, 270, 1) + _gallery(x, 410, 52, 78, 2),
                    (742, 1178))
    terrace = (box(250, 690, 1420, 42, MARBLE.shade) + box(250, 690, 1420, 7, MARBLE.lit)
               + life.crowd(46, 300, 1620, 691, 22) + railing("M250,684 H850 M1070,684 H1670", MARBLE.lit)
               + each(lambda i: box(860 - i * 14, 692 + i * 8, 200 + i * 28, 8, MARBLE.lit if i % 2 else "#ffe8c0"),
                      range(5)) + each(lambda x: life.lamp(x, 712, 5), (*range(290, 800, 70), *range(1140, 1660, 70))))
    vaults = each(lambda x: wash(f"M{x - 250},580 q10,-52 60,-52 h380 q50,0 60,52Z", "#7fc4e8", "#d8f0d0")
                  + line(f"M{x - 220},555 h440", FRAME, 50, dash="2 18", cap="butt") + _gallery(x, 690, 500, 110, 10),
                  (560, 1360))
    return (vaults + _pavilion(370, 150, 140, 3) + _pavilion(1550, 150, 140, 3) + _pavilion(596, 200, 200, 4)
            + _pavilion(1324, 200, 200, 4) + _dome(960, 354, 340, 230) + _gallery(960, 430, 340, 70, 10)
            + _gallery(960, 690, 390, 256, 7) + minarets + _portal() + terrace)


def _lily(x, y):
    size = (y - 820) / 190
    flower = (each(lambda turn: at(0, -3, oval(0, -12, 5, 13, "#ffc8dc"), turn=turn), (-64, 64, -32, 32, 0))
              if x % 3 == 0 else "")
    return at(x, y, fill("M0,0 L34,-6 A38,11 0 1 0 37,2Z", "#1f5c68"), flower, scale=size)


def _willow(x, flip):
    def withy(dx, pick):
        length = (420 - dx) * (0.5 + pick / 130)
        leaves = each(lambda y: at(dx + y * 0.05, y, oval(0, 12, 4, 15, "#191c48"), turn=28 if y % 28 else -28),
                      range(0, int(length), 14))
        return line(f"M{dx},0 l{length * 0.05:.0f},{length:.0f}", "#191c48", 2) + leaves

    return at(x, -6, each(withy, land.scatter(20, 0, 0, 330, 100 + flip)), flip=flip)


def poster():
    palace = _palace()
    ranges = each(lambda x, top, spread: land.mountain(x, top, SHORE, spread, "#9a6cb0", "#74589e"),
                  ((480, 470, 460), (1500, 440, 520), (60, 420, 420), (1900, 500, 380)))
    grove = (each(lambda x, size: land.foliage(x, 706, size, "#232c5c", "#33487a"),
                  ((220, 54), (150, 36), (1700, 54), (1770, 36)))
             + each(lambda x, height: land.poplar(x, SHORE, height, "#33487a", "#232c5c"),
                    ((262, 200), (190, 140), (1660, 210), (1730, 150))))
    moon = glow(1480, 190, 170, "#fff0e0", 0.35) + fill("M1480,140 a50,50 0 1 1 -42,78 a46,46 0 0 0 42,-78Z", "#fff4e0")
    behind = (land.sky(SHORE, "#171c52", "#3c3684", "#9a58a4", "#f490a0", "#ffc8a0") + land.stars(240, 460) + moon
              + land.wisps("#f8a0b8", (120, 380, 480), (1300, 330, 520), (520, 250, 300), opacity=0.4) + ranges
              + land.hills(700, 12, "#564a90", "#564a90", 200) + glow(960, 520, 640, "#ffd8a0", 0.5) + grove
              + land.water(SHORE, "#a868a8", "#161c50", ranges + grove + palace, "#ffe0b0", 0.58))
    front = (life.skiff(560, 880, 1.1, "#1c1c48") + life.lamp(618, 848, 6)
             + life.skiff(1420, 830, 0.8, "#1c1c48", flip=True) + life.lamp(1378, 806, 5) + life.swan(1180, 960, 1.2)
             + life.swan(1270, 985, 1)
             + each(_lily, land.scatter(18, 0, 930, 520, 1075) + land.scatter(16, 1450, 930, 1920, 1075))
             + _willow(0, False) + _willow(1920, True))
    return Poster(behind, palace, front, (960, 430, 780))
