"""The Iron Gate of Karrow, under a stormy sunset."""

import random

from kit.monument import Poster, land, life
from kit.monument.masonry import (LAMPLIGHT, Stone, arcade, arch, banner, battlements, block, cornice, drum, pennant,
                                  pierced_wall, spire)
from kit.palette import mix
from kit.pen import box, clip, cog, each, fill, glow, line, through, wash

STONE = Stone("#c98a6c", "#6e4256", "#2e1c34")
ROCK = Stone("#b8482f", "#8a3238", "#451e34")
SLATE = Stone("#5a4668", "#33284a", "#1e1830")
IRON = "#1e1626"
RIVER = 870


def _cliff(edge, wall, rock):
    """A gorge wall: `edge` is its skyline and face, from the poster's side at x = `wall` down to the river."""
    dice = random.Random(edge[0][1])
    outline = through([*edge, (wall, edge[-1][1])])
    left, right = min(x for x, _ in edge), max(x for x, _ in edge)
    strata = each(lambda y: line(f"M{left},{y} L{right},{y + 34}", rock.deep if y % 3 else "#ffb070", 4 + y % 13, 0.16),
                  range(200, 1080, 37))
    clefts = each(lambda x, y: fill(f"M{x},{y} l{dice.randint(24, 60)},{dice.randint(8, 30)}"
                                    f" l-8,{dice.randint(110, 260)} l-26,-50Z", rock.deep, 0.3)
                  + line(f"M{x},{y} l-34,-5", "#ffb070", 4, 0.4),
                  land.scatter((right - left) // 16, left, 200, right, 950))
    rim = line(through(edge)[:-1], rock.lit, 12)
    return wash(outline, rock.lit, rock.shade, mix(rock.shade, rock.deep, 0.7)) + clip(outline, strata, clefts, rim)


def _fortress(x):
    turrets = each(lambda dx: fill(f"M{x + dx - 27},330 l27,52 l27,-52Z", STONE.shade)
                   + drum(x + dx, 330, 54, 120, STONE) + fill(arch(x + dx - 3, 276, 11, 32), LAMPLIGHT)
                   + spire(x + dx, 212, 72, 90, SLATE), (-124, 124))
    return (pennant(x, 66, 52, "#f0b040") + spire(x, 176, 150, 116, SLATE) + block(x, 290, 128, 116, STONE)
            + cornice(x, 172, 146, STONE, 8) + arcade(x - 12, 240, 90, 40, 3, LAMPLIGHT, 0.4)
            + block(x, 660, 236, 370, STONE, 15) + battlements(x, 300, 256, STONE, 20) + turrets
            + banner(x - 22, 366, 70, 190, "#8e1c2c") + arcade(x - 22, 612, 150, 34, 4, LAMPLIGHT, 0.26)
            + drum(x, RIVER + 6, 340, 216, STONE, 0.82) + battlements(x, 668, 296, STONE, 18)
            + arcade(x, 770, 230, 36, 5, STONE.deep, 0.22) + box(x - 170, RIVER - 18, 340, 24, STONE.deep, 0.5))


def _portcullis():
    bars = each(lambda x: box(x - 7, 380, 14, 262, IRON) + fill(f"M{x - 13},640 h26 l-13,46Z", IRON)
                + box(x - 7, 380, 3, 262, "#e8844c"), range(750, 1190, 42))
    rails = each(lambda y: box(720, y, 480, 13, IRON) + line(f"M750,{y + 6} H1190", "#e8a060", 5, dash="0.1 41.9"),
                 range(430, 630, 48))
    span = pierced_wall(700, 310, 520, 300, "M730,610 C730,440 860,396 960,384 C1060,396 1190,440 1190,610Z", STONE, 14)
    winches = (each(lambda x: cog(x, 270, 56, IRON, 12), (800, 1120))
               + line("M800,218 L960,186 L1120,218", IRON, 8, dash="12 5"))
    return (bars + rails + winches + block(960, 310, 110, 110, STONE) + spire(960, 202, 132, 70, SLATE)
            + life.lamp(950, 240, 13) + span + battlements(960, 316, 520, STONE, 15)
            + arcade(960, 372, 440, 26, 11, LAMPLIGHT, 0.3))


def _gate():
    return _portcullis() + _fortress(610) + _fortress(1310)


def poster():
    storm = each(lambda x, y, width: land.cloud(x, y, width, "#3a2850", "#6c3058"),
                 ((960, 110, 900), (180, 150, 800), (1760, 150, 860)))
    far = ROCK.hazed("#ffb060", 0.55)
    gorge = (_cliff([(500, 480), (760, 500), (790, 640), (830, 660), (880, RIVER)], 500, far)
             + _cliff([(1400, 470), (1150, 520), (1120, 620), (1070, 700), (1040, RIVER)], 1400, far))
    walls = (_cliff([(0, 290), (170, 280), (230, 340), (380, 350), (420, 420), (560, 440), (600, RIVER)], 0, ROCK)
             + _cliff([(1920, 300), (1760, 320), (1700, 380), (1540, 370), (1500, 430), (1360, 450), (1320, RIVER)],
                      1920, ROCK))
    outworks = each(lambda x, y: block(x, y + 76, 190, 110, STONE) + battlements(x, y - 34, 196, STONE, 11)
                    + drum(x - 70, y + 10, 58, 130, STONE) + battlements(x - 70, y - 116, 72, STONE, 11)
                    + life.lamp(x - 70, y - 150, 9, "#ffa040"), ((310, 356), (1630, 390)))
    heavens = (land.sky(RIVER, "#241a3c", "#a83c54", "#f88848", "#ffb858", "#ffd478", "#ffe490")
               + land.sun(930, 730, 62, "#fff4c0"))
    lightning = (glow(1790, 200, 150, "#e8d0ff", 0.5) + line("M1820,130 l-30,60 l26,4 l-44,74 l18,2 l-22,60", "#fff4ff",
                                                             4))
    behind = (heavens + land.wisps("#ff9a58", (20, 236, 520), (1340, 270, 500), (760, 150, 420)) + lightning + storm
              + gorge + outworks + walls + land.water(RIVER, "#f8a050", "#4a2040", walls + _gate(), "#ffd890", 0.6)
              + land.glitter(940, RIVER + 4, 1070, "#fff0b0"))
    near = Stone("#4a1e30", "#28142a", "#140c1e")
    crags = (_cliff([(0, 620), (90, 640), (130, 780), (230, 820), (270, 950), (390, 1000), (430, 1080)], 0, near)
             + _cliff([(1920, 660), (1830, 700), (1790, 830), (1690, 870), (1650, 990), (1540, 1030), (1520, 1080)],
                      1920, near) + each(lambda x, y, height: land.fir(x, y, height, "#2a1830", "#180e22"),
                                         ((40, 640, 170), (180, 810, 130), (1880, 690, 150), (1740, 860, 110))))
    front = (life.tall_ship(1010, 925, 0.72, "#2a1626", "#a82c30") + life.skiff(700, 985, 0.9, "#2a1626", "#e8a878")
             + crags + life.birds(7, 250, 190, IRON))
    return Poster(behind, _gate(), front, (960, 500, 1000))
