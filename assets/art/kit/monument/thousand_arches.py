"""The Thousand Arches of Tollgard, on a warm afternoon."""

from kit.monument import Poster, land, life
from kit.monument.masonry import (Stone, arcade, arch, banner, battlements, block, cornice, drum, house, pennant,
                                  pierced_wall, railing, spire, street)
from kit.pen import each, fill, wash

STONE = Stone("#f6c884", "#c0845c", "#74484c")
TILES = Stone("#d8583c", "#96343a", "#54243a")
PLASTER = Stone("#fff0d0", "#c8a48c", "#5c3c4c")
TEAL = "#1c6670"
LEAVES = ("#2c5440", "#587c3c", "#a8b048")
RIVER = 860


def _tier(top, height, pitch, reveal):
    openings = ("".join(arch(960 + i * pitch, top + height, pitch * 0.74, height - 18 - pitch * 0.06)
                        for i in range(-960 // pitch - 1, 960 // pitch + 2)))
    return pierced_wall(-300, top, 2520, height, openings, STONE, reveal) + cornice(1260, top - 4, 3400, STONE, 7)


def _gate_tower(x, top, width):
    turrets = each(lambda dx: fill(f"M{x + dx - 17},{top + 50} l17,34 l17,-34Z", STONE.shade)
                   + drum(x + dx, top + 50, 34, 84, STONE) + fill(arch(x + dx - 2, top + 6, 8, 22), STONE.deep)
                   + spire(x + dx, top - 32, 48, 66, TILES), (-width / 2, width / 2))
    face = x - width * 0.1
    return (fill(f"M{x + width / 2},394 h34 l-10,{RIVER - 394} h-24Z", STONE.deep, 0.22)
            + pennant(x, top - width * 1.1, 44, TEAL) + spire(x, top - 12, width * 0.96, width * 1.06, TILES)
            + block(x, RIVER, width, RIVER - top, STONE) + battlements(x, top + 10, width + 8, STONE, 12) + turrets
            + arcade(face, top + 96, width * 0.54, 40, 2, STONE.deep, 0.5) + cornice(x, 390, width + 16, STONE, 8)
            + banner(face, 430, width * 0.4, 140, TEAL) + cornice(x, 606, width + 16, STONE, 8)
            + arcade(face, 710, width * 0.5, 52, 1, STONE.deep, 0.36) + drum(x, RIVER + 8, width + 40, 100, STONE, 0.9)
            + cornice(x, RIVER - 98, width + 34, STONE, 7))


def _bridge():
    cutwaters = each(lambda x: drum(x, RIVER + 6, 70, 70, STONE)
                     + fill(f"M{x - 35},{RIVER - 64} l35,-36 l35,36Z", STONE.rounded()), range(120, 1920, 240))
    homes = each(lambda left, right: street(left, right, lambda _: 392, 36, [PLASTER, STONE], [TILES], STONE.deep),
                 ((370, 490), (1440, 1560)))
    return (homes + life.crowd(70, 0, 1920, 388, 21) + railing("M0,384 H1920", STONE.lit, 10) + _tier(394, 84, 48, 6)
            + _tier(478, 132, 120, 13) + _tier(610, 250, 240, 26) + cutwaters
            + life.bunting((650, 280), (780, 250), 20, 7) + life.bunting((1140, 250), (1270, 280), 20, 7)
            + life.bunting((890, 250), (1030, 250), 26, 8)
            + each(_gate_tower, ((120, 300, 84), (1800, 300, 84), (600, 270, 100), (1320, 270, 100), (840, 200, 124),
                                 (1080, 200, 124))))


def poster():
    bridge = _bridge()
    ranges = each(lambda x, top, spread: land.mountain(x, top, 700, spread, "#b4bcc0", "#94a4bc"),
                  ((700, 420, 520), (1560, 260, 620), (250, 250, 560)))
    upstream = fill(f"M930,700 Q1080,730 860,770 Q560,810 420,{RIVER} H1500 Q1240,810 1140,770 Q1120,720 960,700Z",
                    "#c8e4d8")
    behind = (land.sky(700, "#4a9cb8", "#a8d4cc", "#fdeab8", "#fde0a0") + land.sun(330, 150, 50, "#fffbe0")
              + land.cloud(1560, 170, 520, "#fff8e4", "#ecd4bc") + land.cloud(560, 110, 260, "#fff8e4", "#ecd4bc")
              + ranges + land.mist(480, 860, "#fdeab8") + land.hills(690, 20, "#9cb494", "#c0cc98", 120)
              + land.hills(770, 16, "#6c9864", "#98b468", 160) + upstream
              + land.water(RIVER, "#b0d8c4", "#1c6c7c", bridge, "#fff4d0", 0.5))
    banks = (wash("M0,800 Q200,810 330,900 Q420,980 600,1080 H0Z", "#98ac48", "#2c5440")
             + wash("M1920,790 Q1740,820 1640,910 Q1560,1000 1420,1080 H1920Z", "#98ac48", "#2c5440")
             + each(lambda x, y, height: land.poplar(x, y, height, "#587c3c", "#2c5440"),
                    ((40, 850, 250), (96, 860, 190), (1850, 850, 260), (1790, 870, 180), (1900, 880, 200)))
             + house(190, 900, 62, 56, PLASTER, TILES, STONE.deep) + house(280, 940, 50, 44, PLASTER, TILES, STONE.deep)
             + house(1700, 940, 58, 54, PLASTER, TILES, STONE.deep)
             + each(lambda x, y, size: land.foliage(x, y, size, *LEAVES),
                    ((60, 990, 120), (240, 1050, 110), (430, 1080, 80), (1860, 1000, 120), (1670, 1060, 100))))
    front = (life.skiff(1420, 900, 0.6, "#5c3434", "#fff4dc") + life.barge(720, 930, 0.8, "#24485c", "#fff0d0")
             + life.barge(1130, 1020, 1.25, "#6a3030", "#c8503a", True) + banks + life.birds(8, 1600, 260, STONE.deep))
    return Poster(behind, bridge, front, (960, 480, 880))
