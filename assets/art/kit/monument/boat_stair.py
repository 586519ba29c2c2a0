"""The Boat Stair of Highfell, on a clear winter day."""

from kit.monument import Poster, land, life
from kit.monument.masonry import (LAMPLIGHT, Stone, arcade, arch, ashlar, banner, block, cornice, drum, house, pennant,
                                  spire)
from kit.pen import at, box, clip, cog, each, fill, line, wash

STONE = Stone("#dcbc9c", "#8c7c94", "#40405f")
RED = Stone("#d0483c", "#8c2c40", "#4c2038")
SNOW = Stone("#ffffff", "#b8cceb", "#7c94c8")
ROCK = Stone("#7c8cb4", "#4c5c90", "#303c68")
FIR = ("#24585c", "#163c4c", "#f4f8ff")
LAKE = 930
LOCKS = 6
RUN, RISE = 196, 88


def _lock(index):
    """One basin on its arches, with the gate tower that holds back the next."""
    hull = ("#b83434", "#24587c", "#2f7058", "#c8842c")[index % 4]
    boat = (life.skiff(104, -26, 0.95, hull, "#f4c04c" if index % 4 == 1 else "#d8483c") if index % 2
            else life.barge(106, -26, 0.7, hull, "#fff0d4"))
    wall = (wash(f"M0,0 H{RUN} V330 H0Z", STONE.lit, STONE.shade) + ashlar(0, 0, RUN, 330, STONE)
            + arcade(106, 56, 140, 30, 5, STONE.deep) + line(arch(106, 330, 96, 244), "#f0dcc0", 12)
            + fill(arch(106, 330, 92, 242), STONE.deep) + fill("M84,330 V150 Q86,104 128,94 Q152,108 152,140 V330Z",
                                                               ROCK.shade))
    icicles = each(lambda x: fill(f"M{x},4 l4,{12 + x * 7 % 17} l4,{-12 - x * 7 % 17}Z", "#e4f4ff"),
                   range(24, RUN - 16, 11))
    basin = (box(0, -52, RUN, 12, STONE.shade) + line(f"M0,-54 H{RUN}", SNOW.lit, 6)
             + wash(f"M0,-42 H{RUN} V0 H0Z", "#7fdce0", "#1f94b8"))
    return at(380 + index * RUN, 830 - index * RISE, basin, boat, wall, icicles, line(f"M0,0 H{RUN}", SNOW.lit, 9))


def _gate(index):
    fall = "M-20,-30 Q-52,-28 -58,60 H-20Z"
    return at(380 + index * RUN, 830 - index * RISE, wash(fall, "#58c4dc", "#ffffff"),
              line("M-28,-18 Q-42,0 -44,50 M-26,6 v46", "#ffffff", 3), land.spray(-64, -26, 62, 10, "#c4e4f4"),
              cog(-24, -62, 25, "#5c3c34"), block(0, 340, 50, 450, STONE), cornice(0, -4, 62, STONE, 6),
              cornice(0, 110, 60, STONE, 6), fill(arch(-5, -62, 15, 30), LAMPLIGHT), banner(-5, 26, 22, 62, RED.lit),
              cornice(0, -114, 64, STONE, 6), spire(0, -114, 74, 72, RED), spire(0, -152, 24, 35, SNOW))


def _lodge():
    return (drum(1660, 460, 84, 270, STONE) + arcade(1660, 250, 70, 34, 3, LAMPLIGHT)
            + cornice(1660, 186, 100, STONE, 8) + pennant(1660, 80, 44, "#f4c04c") + spire(1660, 186, 112, 110, RED)
            + spire(1660, 128, 35, 53, SNOW) + house(1590, 460, 96, 150, STONE, SNOW, LAMPLIGHT)
            + house(1730, 460, 74, 110, RED, SNOW, LAMPLIGHT))


def _slope():
    outline = (f"M300,{LAKE + 14} Q520,{LAKE} 640,900 L760,868 Q860,850 940,790 L1060,756 Q1150,730 1230,660 L1350,620"
               f" Q1440,560 1520,470 Q1600,430 1760,440 L1920,400 V1080 H1300" f" Q1000,980 300,{LAKE + 14}Z")
    crags = each(lambda x, y: at(x, y, fill("M0,0 L44,-34 L92,-20 L120,26 L70,14 L40,44Z", ROCK.lit),
                                 fill("M44,-34 L92,-20 L120,26 L70,14Z", ROCK.shade),
                                 fill("M-6,4 L42,-40 L96,-24 L70,-14 L44,-20 L24,0Z", SNOW.lit), scale=0.6 + x % 7 / 9),
                 ((1500, 560), (1300, 720), (1090, 830), (1780, 500)))
    drifts = fill("M1920,480 Q1600,620 1440,800 Q1300,900 1000,950 Q1500,930 1640,780 Q1760,660 1920,640Z", SNOW.shade,
                  0.55)
    woods = each(lambda x, y: land.fir(x, y, 50 + (y - 500) * 0.17, *FIR),
                 ((x, y) for x, y in land.scatter(120, 900, 540, 1920, 1040) if 1000 - (x - 1000) * 0.56 < y < 940
                  + (x - 900) * 0.2))
    return wash(outline, SNOW.lit, "#e4eefc", SNOW.shade) + clip(outline, drifts, crags) + woods


def poster():
    stair = _lodge() + each(_lock, range(LOCKS)) + each(_gate, range(LOCKS))
    stair = clip(land.band(0, LAKE + 6), stair)
    far = each(lambda x, top, spread: land.mountain(x, top, LAKE, spread, "#a8c4e8", "#8cacdc", ("#ffffff", "#c8dcf4")),
               ((120, 380, 480), (560, 290, 560)))
    massif = each(lambda x, top, spread: land.mountain(x, top, LAKE, spread, "#8ca0cc", "#6478b0", SNOW[:2]),
                  ((1800, 110, 700), (1200, 60, 800)))
    shore = each(lambda x, y: land.fir(x, y, 60 + x % 40, "#5c8ca4", "#48749a", "#e4eefc"),
                 land.scatter(44, 0, 905, 420, LAKE))
    behind = (land.sky(LAKE, "#2468bc", "#6cb4e8", "#d8f0f8", "#fff4e4") + land.sun(260, 170, 48, "#ffffff")
              + land.wisps("#ffffff", (420, 130, 460), (40, 300, 320)) + far + massif
              + land.mist(620, 1160, "#eef6ff", 0.85) + shore + land.water(LAKE, "#9cdce8", "#1c6494", shore + stair))
    floes = each(lambda x, y: at(x, y, fill("M-40,0 L-14,-9 L34,-7 L48,3 L6,10Z", SNOW.shade),
                                 fill("M-40,-3 L-14,-12 L34,-10 L48,0 L6,6Z", SNOW.lit), scale=0.5 + x % 6 / 7),
                 land.scatter(12, 200, 990, 1000, 1075))
    front = (_slope() + house(800, 946, 46, 38, RED, SNOW, LAMPLIGHT) + house(890, 956, 54, 44, STONE, SNOW, LAMPLIGHT)
             + life.crowd(7, 620, 760, 944, 24) + floes + life.barge(290, 985, 1, "#b83434", "#fff0d4")
             + fill("M0,1000 Q140,1010 260,1080 H0Z", SNOW.lit) + land.fir(50, 1060, 330, *FIR)
             + land.fir(140, 1090, 200, *FIR) + land.fir(1850, 1110, 400, *FIR) + life.birds(5, 720, 240, ROCK.deep))
    return Poster(behind, stair, front, (1060, 540, 860))
