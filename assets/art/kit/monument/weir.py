"""The Great Weir of Osmere, on a fresh morning."""

from kit import svg
from kit.monument import Poster, land, life
from kit.monument.masonry import (Stone, arcade, arch, ashlar, banner, block, cornice, dome, drum, pennant, railing,
                                  spire)
from kit.pen import at, clip, dot, each, fill, line, oval, round_outline, through, wash

STONE = Stone("#f3e2bd", "#b7a59c", "#5d6480")
COPPER = Stone("#4fb3a0", "#2a7c80", "#1d4f5e")
LEAVES = ("#1d5650", "#35805a", "#79b060")
TOWERS = (130, 420, 690, 1230, 1500, 1790)


def _nearness(x):
    """The dam curves towards the viewer at both ends."""
    return ((x - 960) / 960) ** 2


def _level(x, drop):
    """The height on the poster of a point `drop` (0 to 1) of the way down the dam."""
    return 500 + 60 * _nearness(x) + drop * (300 + 110 * _nearness(x))


def _course(drop, left=0, right=1920):
    return [(x, _level(x, drop)) for x in range(left, right + 1, 10)]


def _along(drop):
    return through(_course(drop))[:-1]


def _cascade(left, right):
    def step(top, bottom, spread):
        outline = through(_course(top, left - spread, right + spread)
                          + _course(bottom, left - spread - 10, right + spread + 10)[::-1])
        threads = each(lambda x, pick: line(f"M{x},{_level(x, top + pick / 420):.0f} v{30 + x % 70}", "#ffffff" if x % 3
                                            else "#62b8d0", 2 + x % 4, 0.75),
                       land.scatter(70, left - spread, 0, right + spread, 100))
        foot = _level((left + right) / 2, bottom)
        return (wash(outline, "#3f9fc0", "#b4e6ee", "#ffffff") + clip(outline, threads)
                + land.spray(left - spread, right + spread, foot, 11 + spread * 0.6, "#c4e4ee"))

    pitch = (right - left) / 3
    sluices = each(lambda x: fill(arch(x, _level(x, 0.27), pitch * 0.74, 58), STONE.deep)
                   + fill(arch(x, _level(x, 0.27), pitch * 0.5, 22), "#3f9fc0"),
                   (left + pitch * (i + 0.5) for i in range(3)))
    return sluices + step(0.25, 0.6, 0) + step(0.62, 1, 20)


def _sluice_tower(x):
    return at(x, _level(x, 1.03), drum(0, 0, 108, 250, STONE, 0.72), cornice(0, -140, 98, STONE, 7),
              cornice(0, -256, 90, STONE, 8), drum(0, -256, 70, 130, STONE), arcade(0, -334, 62, 36, 3, STONE.deep),
              fill(arch(-4, -170, 16, 44) + arch(-4, -278, 14, 30), STONE.deep), cornice(0, -394, 88, STONE, 8),
              pennant(0, -482, 36, "#e0563c"), spire(0, -394, 98, 96, COPPER), scale=1 + 0.36 * _nearness(x))


def _gatehouse():
    wings = each(lambda x: block(x, 812, 74, 450, STONE) + cornice(x, 356, 88, STONE, 8) + dome(x, 356, 70, 62, COPPER)
                 + arcade(x - 7, 424, 52, 40, 2, STONE.deep) + banner(x - 7, 470, 34, 130, "#1f7f9c"), (836, 1084))
    torrent = "M906,600 Q960,580 1014,600 Q1030,700 1046,820 H874 Q890,700 906,600Z"
    threads = each(lambda x, y: line(f"M{x},{y} l{(x - 960) / 7:.0f},70", "#ffffff", 4, 0.8),
                   land.scatter(34, 900, 590, 1020, 760))
    return (dome(960, 250, 168, 130, COPPER) + drum(960, 330, 160, 80, STONE) + arcade(960, 312, 150, 42, 6, STONE.deep)
            + cornice(960, 244, 182, STONE, 8) + block(960, 812, 230, 480, STONE) + cornice(960, 326, 230, STONE)
            + dot(960, 410, 42, STONE.shade) + dot(960, 410, 33, STONE.deep)
            + line(round_outline(960, 410, 18), STONE.lit, 24, dash="3 8.3", cap="butt")
            + line(arch(960, 640, 132, 160), STONE.shade, 18) + fill(arch(960, 640, 124, 154), STONE.deep) + wings
            + wash(torrent, "#3f9fc0", "#b4e6ee", "#ffffff") + clip(torrent, threads)
            + land.spray(850, 1070, 816, 32, "#c4e4ee"))


def _dam():
    face = through(_course(0) + _course(1.02)[::-1])
    walkers = each(lambda x, _: life.crowd(1, x, x + 1 + x % 7, _level(x, 0), 19), land.scatter(46, 0, 0, 1920, 9))
    bays = ((190, 360), (480, 640), (1280, 1440), (1560, 1730))
    return (walkers + wash(face, STONE.lit, STONE.shade) + clip(face, ashlar(0, 500, 1920, 470, STONE))
            + line(_along(0.05), STONE.deep, 9, 0.4, dash="9 7", cap="butt") + line(_along(0.01), "#fff6dc", 10)
            + railing(_along(-0.025), "#fff6dc") + line(_along(0.61), "#fff6dc", 12)
            + each(_cascade, bays)
            + each(lambda x: arcade(x, 640, 60, 84, 2, STONE.deep), (760, 1160))
            + each(_sluice_tower, TOWERS) + _gatehouse())


def poster():
    ranges = each(lambda x, top, spread: land.mountain(x, top, 440, spread, "#a9c8dc", "#87aacb",
                                                       ("#ffffff", "#cfdff0")),
                  ((620, 220, 380), (1340, 170, 440), (160, 190, 400), (1780, 240, 360)))
    behind = (land.sky(440, "#4d9fd0", "#9fd4e4", "#fdf0cc") + land.sun(330, 130, 46, "#fffbe6")
              + land.cloud(1560, 150, 440, "#ffffff", "#d4e6f0") + land.cloud(640, 120, 260, "#ffffff", "#d4e6f0")
              + ranges + land.hills(405, 16, "#7fb89c", "#a4d0b0", 160) + land.water(440, "#c4ecec", "#1878a8")
              + life.skiff(560, 478, 0.42, "#7a4630", "#ffffff") + life.skiff(1370, 474, 0.38, "#7a4630", "#f4b058")
              + life.skiff(1650, 496, 0.5, "#7a4630", "#ffffff") + land.water(790, "#9fdcdc", "#1d7f9c")
              + each(lambda x: oval(x, _level(x, 1.08), 170, 22, "#ffffff", 0.4), range(0, 1921, 160)))
    rainbow = each(lambda i, colour: line(f"M{1090 + i * 9},900 a{330 - i * 9},{300 - i * 9} 0 0 1 {660 - i * 18},0",
                                          svg.linear((0, colour), (1, colour, 0.001)), 9, 0.3, cap="butt"),
                   enumerate(("#ff6060", "#ffb040", "#fff060", "#60d880", "#6090ff")))
    banks = (fill("M0,890 Q260,900 520,1080 H0Z M1920,900 Q1660,930 1480,1080 H1920Z", "#17464a")
             + each(lambda x, y, size: land.foliage(x, y, size, *LEAVES),
                    ((40, 880, 130), (200, 970, 110), (380, 1060, 100), (60, 1040, 130), (1880, 930, 120),
                     (1720, 1010, 100), (1580, 1080, 80), (1860, 1070, 120)))
             + land.fir(60, 920, 330, "#256052", "#143f44") + land.fir(1870, 960, 300, "#256052", "#143f44"))
    front = (life.barge(800, 980, 1.05, "#8a3c30", "#f6ead0") + life.skiff(1220, 950, 0.9, "#2c4a66") + banks
             + life.birds(7, 1220, 130, "#ffffff"))
    return Poster(behind, _dam() + rainbow, front, (960, 480, 820))
