"""The Tide Clock of Vellin, in the golden hour."""

from kit.monument import Poster, land, life
from kit.monument.masonry import GILT, Stone, arcade, arch, ashlar, block, cornice, dome, drum, railing, spire, street
from kit.pen import around, at, box, clip, dot, each, fill, line, round_outline, star

STONE = Stone("#fbd9a0", "#c08a6c", "#5c3c4c")
COPPER = Stone("#3f9c94", "#22646e", "#173f4e")
WALLS = [Stone.of(colour) for colour in ("#fbd9a0", "#f0a868", "#fae8c8", "#e08462", "#e8c070", "#9cbcac")]
ROOFS = [Stone.of(colour) for colour in ("#d0583a", "#b8483a", "#e07840", "#3f8088")]
AIR = "#f8c890"
QUAY = 850


def _dial():
    hours = each(lambda turn: at(0, 0, box(-3.5, -119, 7, 20, "#17384c"), dot(*around(109, -75), 2.5, "#17384c"),
                                 turn=turn), range(0, 360, 30))
    tide = (fill("M-100,40" + " q12,-18 25,0 t25,0" * 4 + " V100 H-100Z", "#2f9c9c")
            + fill("M-112,62" + " q12,-16 25,0 t25,0" * 5 + " V100 H-112Z", "#8fd8c8"))
    night = each(lambda x, y: star(x, y, 4.5, "#fff4dc"), land.scatter(22, -84, -84, 84, 30))
    sun_hand = at(0, 0, line("M0,22 V-100", GILT, 7), fill("M-11,-96 L0,-124 L11,-96Z", GILT),
                  star(0, -58, 32, GILT, 12, 0.62), dot(0, -58, 15, "#fff0b0"), turn=-48)
    moon_hand = at(0, 0, line("M0,14 V-44", "#e8f0f4", 5),
                   fill("M8,-84 a22,22 0 1 0 12,32 a18,18 0 0 1 -12,-32Z", "#e8f0f4"), turn=62)
    return (dot(7, 8, 138, STONE.deep, 0.4) + star(0, 0, 146, GILT, 36, 0.9) + dot(0, 0, 131, "#b87c2c")
            + dot(0, 0, 124, "#fff2d0") + hours + dot(0, 0, 94, "#17466a") + clip(round_outline(0, 0, 94), night, tide)
            + line(round_outline(0, 0, 94), GILT, 5) + moon_hand + sun_hand + dot(0, 0, 10, GILT))


def _hall(x):
    dormers = each(lambda dx: fill(arch(x + dx, 696, 20, 30), STONE.lit) + fill(arch(x + dx, 696, 10, 22), STONE.deep),
                   range(-80, 81, 53))
    return (fill(f"M{x - 140},706 l26,-62 h228 l26,62Z", COPPER.lit) + dormers + box(x - 134, 704, 268, 150, STONE.lit)
            + ashlar(x - 134, 704, 268, 150, STONE) + cornice(x, 702, 280, STONE, 7)
            + arcade(x, 768, 250, 38, 9, STONE.deep, 0.45) + arcade(x, QUAY, 250, 66, 5, STONE.deep, 0.7))


def _tower():
    pavilions = each(lambda x: drum(x, QUAY, 74, 230, STONE) + arcade(x, 684, 64, 36, 3, STONE.deep)
                     + cornice(x, 614, 90, STONE, 7) + dome(x, 614, 76, 70, COPPER), (580, 1340))
    pinnacles = each(lambda x: drum(x, 290, 34, 66, STONE) + fill(arch(x - 2, 270, 10, 30), STONE.deep)
                     + spire(x, 226, 46, 76, COPPER), (822, 1098))
    belfry = (spire(960, 176, 214, 146, COPPER) + star(960, 24, 19, GILT, 8, 0.45) + block(960, 290, 184, 116, STONE)
              + cornice(960, 170, 208, STONE, 8) + arcade(942, 274, 132, 76, 3, STONE.deep, 0.68)
              + each(lambda x: fill(f"M{x - 12},250 q5,-6 5,-18 a7,7 0 0 1 14,0 q0,12 5,18Z", GILT), (898, 942, 986)))
    shaft = (block(960, QUAY, 250, 290, STONE) + arcade(934, 700, 170, 84, 3, STONE.deep, 0.36)
             + cornice(960, 716, 270, STONE, 8) + line(arch(934, QUAY, 84, 100), STONE.shade, 14)
             + fill(arch(934, QUAY, 80, 98), STONE.deep))
    stage = (box(810, 292, 284, 290, STONE.lit) + box(1066, 292, 64, 290, STONE.shade)
             + ashlar(810, 292, 320, 290, STONE) + cornice(970, 578, 336, STONE, 12) + cornice(970, 284, 344, STONE)
             + railing("M802,278 H1138", STONE.lit) + at(938, 442, _dial(), scale=0.87))
    return (_hall(710) + _hall(1210) + fill("M1085,650 l150,200 H1085Z", STONE.deep, 0.3) + pavilions + belfry
            + pinnacles + shaft + stage + life.bunting((580, 620), (830, 600), 26, 12)
            + life.bunting((1090, 600), (1340, 620), 26, 12))


def _town():
    def row(level, rise, size, haze):
        def ground(x):
            return level - rise * abs(x - 960) / 960

        slope = fill(f"M0,{ground(0) - 8} L960,{level - 8} L1920,{ground(0) - 8} V{QUAY} H0Z",
                     STONE.hazed(AIR, haze).shade)
        trees = each(lambda x, _: land.poplar(x, ground(x) + 4, size * 2.3, *Stone.of("#7c9450").hazed(AIR, haze)[:2]),
                     land.scatter(14, 0, 0, 1920, level))
        return (slope + street(-10, 1940, ground, size, [wall.hazed(AIR, haze) for wall in WALLS],
                               [roof.hazed(AIR, haze) for roof in ROOFS], STONE.hazed(AIR, haze).deep) + trees)

    far, far_roof = STONE.hazed(AIR, 0.45), COPPER.hazed(AIR, 0.45)
    steeples = (block(400, 620, 50, 190, far) + arcade(395, 476, 36, 30, 2, far.deep)
                + spire(400, 430, 62, 120, far_roof) + drum(1580, 600, 120, 150, far)
                + arcade(1580, 496, 110, 32, 6, far.deep) + dome(1580, 450, 128, 100, far_roof))
    return row(730, 230, 28, 0.6) + steeples + row(770, 170, 36, 0.4) + row(810, 90, 46, 0.2) + row(QUAY, 0, 58, 0)


def poster():
    town, tower = _town(), _tower()
    clouds = each(lambda x, y, width: land.cloud(x, y, width, "#ffe8b8", "#f0ac88"),
                  ((1500, 250, 560), (560, 170, 340), (1830, 390, 300)))
    behind = (land.sky(700, "#2f7f94", "#8fb8a8", "#fbd088", "#fca860") + land.sun(250, 360, 62, "#fff6d0") + clouds
              + land.wisps("#ffe8b8", (40, 250, 380), (1130, 90, 460), (430, 420, 300))
              + land.hills(560, 40, "#dca888", AIR) + town
              + land.water(QUAY + 28, "#e8b078", "#174f60", at(0, 28, town, tower), "#ffe8b0")
              + land.glitter(270, 890, 1070, "#ffeab0"))
    quay = (box(0, QUAY, 1920, 30, STONE.shade) + box(0, QUAY, 1920, 7, STONE.lit)
            + arcade(960, QUAY + 30, 1920, 18, 44, STONE.deep) + life.crowd(70, 20, 1900, QUAY + 1, 23))
    front = (quay + life.skiff(640, 930, 0.8, "#5c3434", "#fff0d0")
             + life.skiff(1180, 960, 1, "#24485c", "#d8583c", True) + life.skiff(860, 1020, 1.1, "#7a3c2c")
             + life.tall_ship(1640, 1010, 1.5, "#4a2a30", "#fff0d0", True)
             + life.tall_ship(300, 960, 1.05, "#24404c", "#fbdca8") + life.birds(8, 640, 320, "#fff8e8")
             + life.birds(5, 1290, 400, STONE.deep))
    return Poster(behind, tower, front, (960, 360, 700))
