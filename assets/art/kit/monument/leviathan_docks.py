"""The Leviathan Docks of Brine, by moonlight."""

import math

from kit.monument import Poster, land, life
from kit.monument.masonry import LAMPLIGHT, Stone, arcade, block, cornice, dome, drum, railing, street
from kit.pen import at, box, dot, each, fill, glow, line, oval, round_outline, shaded

BONE = Stone("#dce8e0", "#7c9cb4", "#3c5c80")
WHARF = Stone("#3c5474", "#24344f", "#121c34")
WALLS = [Stone.of(colour) for colour in ("#4c5c80", "#5c5474", "#3c5c70", "#7c6468")]
TIMBER = "#1a1a30"
SEA = 850


def _spine(x):
    return 470 - 280 * math.sin((x - 470) / 1240 * math.pi) if x < 1710 else 470


def _rib(x, bow, lit, shade):
    """A rib from the spine to the quay, bowing sideways by `bow`."""
    top = _spine(x)
    outline = (f"M{x - 15},{top} C{x + bow - 24},{top + 60} {x + bow * 1.3 - 24},{top + 360}"
               f" {x + bow * 0.8 - 10},{SEA - 16} h24" f" C{x + bow * 1.3 + 26},{top + 340} {x + bow + 30},{top + 30}"
               f" {x + 20},{top - 8}Z")
    return shaded(outline, lit, depth=15, shade=shade)


def _vertebra(x, y, turn, scale):
    outline = "M-24,-18 L-10,-20 L2,-72 Q14,-80 20,-68 L14,-20 L24,-18 Q18,0 24,20 Q0,14 -24,20 Q-18,0 -24,-18Z"
    return at(x, y, shaded(outline, BONE.lit, depth=10, shade=BONE.shade), turn=turn, scale=scale)


def _skull():
    cranium = ("M70,720 Q130,560 350,496 Q400,484 424,450 Q470,408 548,422 Q596,440 600,500 Q632,540 612,600 Q622,670"
               " 572,712 Q540,700 520,660 Q470,676 430,630 Q220,600 70,720Z")
    jaw = "M64,770 Q260,836 470,740 L490,706 L516,718 Q580,668 596,722 Q520,820 330,838 Q150,846 64,770Z"
    baleen = each(lambda x: fill(f"M{x},{600 + (x - 400) ** 2 / 1100:.0f} q-2,60 10,{70 + x * 0.08 + x % 17:.0f}"
                                 f" q-2,-50 0,{-70 - x * 0.08 - x % 17:.0f}Z", BONE.shade), range(130, 450, 13))
    cracks = (fill("M70,720 Q230,560 420,590 Q500,650 620,590 V720Z", BONE.shade, 0.55)
              + fill("M200,580 Q290,520 400,510 Q300,546 200,580Z", BONE.deep, 0.7)
              + line("M424,452 q-10,50 -30,70 l10,30 l-16,40 M520,430 l-14,40 l18,22 M600,600 l-34,6 l-14,24",
                     BONE.shade, 3.5) + each(lambda x, y: dot(x, y, 2 + x % 4, BONE.shade, 0.6),
                                             land.scatter(50, 100, 440, 600, 680)))
    gallery = (arcade(320, 586, 130, 22, 5, "#e89c48", 0.4) + railing("M246,584 H396", TIMBER, 10)
               + box(242, 589, 158, 5, TIMBER))
    inn = street(230, 440, lambda _: 812, 40, WALLS, [WHARF], LAMPLIGHT)
    beacon = (drum(500, 430, 56, 120, BONE, 0.74) + box(476, 356, 48, 20, "#b8484c") + box(482, 276, 36, 34, LAMPLIGHT)
              + cornice(500, 306, 62, WHARF, 6) + dome(500, 278, 48, 34, WHARF) + life.lamp(500, 292, 14))
    return (glow(360, 740, 210, "#ffb860", 0.7) + beacon + inn + baleen
            + shaded(jaw, BONE.lit, depth=26, shade=BONE.shade)
            + shaded(cranium, BONE.lit, cracks, depth=34, shade=BONE.shade) + gallery
            + at(506, 574, oval(0, 0, 46, 30, BONE.shade), oval(2, 2, 37, 23, WHARF.deep),
                 life.lamp(2, 6, 7, "#ffb860"), turn=14))


def _crane(x, flip):
    return at(x, SEA - 24,
              line("M-26,0 L0,-170 L26,0 M-18,-50 H18 L-10,-104 H10 M-44,-120 L120,-236 L0,-170 M0,-210 V-170 M-44,-120"
                   " L0,-210 L120,-236", TIMBER, 6), line("M120,-236 V-140", TIMBER, 2),
              box(100, -140, 40, 32, "#b07c48"), line("M100,-140 l40,32 m0,-32 l-40,32", TIMBER),
              line(round_outline(0, -34, 30), TIMBER, 6), flip=flip)


def _docks():
    ribs = range(680, 1560, 140)
    backbone = each(lambda x: _vertebra(x, _spine(x), math.degrees(math.atan2(_spine(x + 1) - _spine(x), 1)),
                                        1.08 - abs(x - 1000) / 2600), range(590, 1700, 44))
    tail = each(_vertebra, ((1712, 478, 38, 0.74), (1740, 506, 48, 0.7), (1764, 538, 56, 0.66), (1784, 572, 62, 0.62),
                            (1800, 606, 66, 0.58), (1814, 640, 68, 0.54), (1826, 672, 70, 0.5), (1838, 702, 68, 0.46),
                            (1850, 730, 64, 0.42), (1864, 756, 58, 0.4), (1880, 778, 50, 0.36)))
    quay = (box(60, SEA - 26, 1860, 28, WHARF.shade) + box(60, SEA - 26, 1860, 5, "#c89868")
            + arcade(990, SEA + 2, 1860, 18, 50, WHARF.deep) + life.crowd(56, 560, 1860, SEA - 25, 23))
    lights = each(lambda x: life.lanterns((x + 78, _spine(x) + 150), (x + 218, _spine(x + 140) + 150), 30, 4,
                                          "#ffc870"), ribs[:-1])
    return (each(lambda x: _rib(x, -76, BONE.deep, WHARF.shade), ribs) + glow(1120, 720, 520, "#ffa850", 0.6)
            + street(600, 1840, lambda _: SEA - 24, 50, WALLS, [WHARF], LAMPLIGHT) + _crane(660, False)
            + _crane(1700, True) + quay + life.tall_ship(1000, SEA + 4, 1.6, "#40242c", "#ffdca0", True)
            + life.tall_ship(1400, SEA + 2, 1.2, "#2c2438", "#f0b888", True) + lights
            + each(lambda x: _rib(x, 92, BONE.lit, BONE.shade) + block(x + 76, SEA + 6, 54, 34, WHARF), ribs) + backbone
            + tail + _skull())


def poster():
    docks = _docks()
    moon = (land.sun(270, 210, 92, "#e4f4f0") + each(lambda x, y, size: dot(x, y, size, "#b8d4dc", 0.6),
                                                     ((240, 180, 20), (300, 240, 26), (310, 176, 10), (236, 250, 9))))
    headlands = each(lambda x, top, spread: land.mountain(x, top, SEA, spread, "#24507a", "#1a3c64"),
                     ((1750, 540, 520), (1150, 620, 560), (60, 600, 420)))
    behind = (land.sky(SEA, "#08122e", "#10305a", "#1f6488", "#4ca0a8") + land.stars(320, 640) + moon
              + land.wisps("#8cc0d4", (120, 270, 440), (1380, 130, 480), (640, 90, 340), opacity=0.3)
              + land.cloud(1760, 330, 420, "#3c6c94", "#244c78") + headlands
              + land.water(SEA, "#24688c", "#081430", docks, "#a8e0e8", 0.5)
              + land.glitter(270, SEA + 10, 1070, "#e4f4f0"))
    pier = (each(lambda x: box(x, 985, 16, 100, "#080c20"), range(1500, 1920, 76)) + box(1480, 1000, 440, 16, "#080c20")
            + line("M1540,1000 V890 h-26", "#080c20", 6) + life.lamp(1514, 906, 10)
            + life.person(1620, 1000, 70, "#141830") + each(lambda x: box(x, 956, 38, 44, "#141830", radius=9),
                                                            (1740, 1784)))
    front = (life.skiff(620, 970, 1.2, "#0c1228", "#9cc0d4") + life.lamp(686, 938, 6)
             + life.skiff(1150, 1010, 1.1, "#0c1228") + life.lamp(1208, 980, 6) + pier)
    return Poster(behind, docks, front, (760, 530, 940))
