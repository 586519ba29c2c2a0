"""The Moot Oak of Harrowholm, in autumn."""

from kit.monument import Poster, land, life
from kit.monument.masonry import LAMPLIGHT, Stone, arcade, arch, banner, railing
from kit.pen import around, at, both, box, dot, each, fill, glow, line, oval, shaded, wash

BARK = Stone("#8a5a3c", "#553438", "#30202e")
GRANITE = Stone("#d0c8b8", "#7c7890", "#4a4860")
RUSSET = ("#6e2a2c", "#a8402c", "#d86a2c")
AMBER = ("#a8402c", "#e07c28", "#f4a838", "#fcd468")
TRUNK = ("M690,850 Q840,800 850,680 Q856,600 800,570 Q620,560 400,480 L404,456 Q620,516 790,496 Q690,400 600,280"
         " L630,264 Q740,390 890,440 Q900,330 880,200 H940 Q970,320 1010,430 Q1160,390 1280,250 L1310,270 Q1230,420"
         " 1130,500 Q1320,520 1520,446 L1528,470 Q1320,570 1120,580 Q1066,620 1076,690 Q1090,800 1250,850 Q1130,850"
         " 1080,826 L1100,872 Q1020,846 960,850 Q880,846 820,872 L846,826 Q780,852 690,850Z")


def _hall(x, y, scale, colour):
    """A timber hall on a railed platform."""
    shingles = each(lambda level: line(f"M-110,{level} H110", BARK.deep, 2, 0.35, dash="9 4"), range(-116, -50, 11))
    roof = "M-104,-52 L-78,-116 Q0,-104 78,-116 L104,-52Z"
    return at(x, y, line("M-100,4 L-30,56 M100,4 L30,56 M0,4 V50", BARK.deep, 7), box(-86, -56, 172, 56, "#e8c48c"),
              line("M-86,-28 H86", BARK.shade, 56, dash="5 23", cap="butt"),
              arcade(2, -18, 168, 26, 6, LAMPLIGHT, 0.45), shaded(roof, "#4c7074", shingles, depth=22),
              fill("M-38,0 V-66 L0,-126 L38,-66 V0Z", "#f8e0b0"),
              both(line("M46,-54 L-14,-148 q-10,-6 -14,4", BARK.shade, 7),
                   line("M36,-62 V0 M0,-62 H36", BARK.shade, 4)), dot(0, -84, 9, colour),
              fill(arch(0, 0, 30, 48), "#f8a840"), life.crowd(3, -116, 116, 0, 24),
              railing("M-120,-7 H120", BARK.deep, 14), box(-124, 0, 248, 9, BARK.lit),
              both(banner(96, 12, 28, 96, colour), life.lamp(122, -24, 5)), scale=scale)


def _oak():
    crown = [around(1, angle) for angle in range(176, 365, 17)]
    shadows = (each(lambda dx, dy: land.foliage(960 + dx * 540, 420 + dy * 270, 150, *RUSSET), crown)
               + oval(960, 330, 520, 190, RUSSET[0]))
    shadows += each(lambda x, y: land.foliage(x, y, 110, "#54222c", *RUSSET[:2]), land.scatter(14, 520, 260, 1400, 440))
    sunlit = each(lambda x, y, size: land.foliage(x, y, size, *(AMBER if x < 1250 else AMBER[:3])),
                  ((960, 110, 150), (740, 140, 140), (1170, 140, 140), (560, 220, 130), (1350, 220, 135),
                   (400, 330, 115), (1510, 330, 115), (320, 450, 85), (1600, 450, 85), (850, 210, 90), (1090, 225, 85)))
    grain = each(lambda x: line(f"M{960 + (x - 960) * 2.2},860 Q{x},760 {x},660 T{960 + (x - 960) * 1.9},440",
                                BARK.deep, 4, 0.35, dash=f"{60 + x % 50} 22"), range(868, 1070, 19))
    stair = "M850,800 Q980,720 1078,660 M852,640 Q940,600 1050,520"
    door = (glow(950, 810, 130, LAMPLIGHT, 0.6) + line(arch(950, 850, 66, 92), BARK.deep, 12)
            + wash(arch(950, 850, 62, 90), "#f8a840", "#fff0b8"))
    halls = each(_hall, ((740, 380, 0.68, "#e0a838"), (1190, 376, 0.7, "#6a4a9c"), (580, 530, 0.9, "#2c6a9c"),
                         (1340, 530, 0.9, "#2f8060"), (960, 500, 1.2, "#b82c34")))
    return (shadows + shaded(TRUNK, BARK.lit, grain, depth=44, shade=BARK.shade) + sunlit
            + at(0, -34, line(stair, BARK.deep, 12), line(stair, "#e8c48c", 7),
                 at(0, -12, railing(stair, "#e8c48c", 16))) + door + life.lanterns((690, 520), (816, 490), 22, 4)
            + life.lanterns((1104, 490), (1230, 520), 22, 4) + halls)


def _menhir(angle):
    dx, dy = around(1, angle)
    runes = line("M-8,-70 a9,9 0 1 1 8,10 a5,5 0 1 1 2,-8 M-10,-42 h14 M-8,-32 h12", GRANITE.deep, 2, 0.5)
    outline = f"M-26,0 L-28,-60 L-16,{-100 - angle % 23} L12,{-108 - angle % 7} L26,-70 L28,0Z"
    return at(960 + dx * 560, 872 + dy * 84 + abs(dx) * 26, fill("M-20,0 L110,20 L130,8 L28,-8Z", "#3c4430", 0.35),
              shaded(outline, GRANITE.lit, runes, depth=20, shade=GRANITE.shade), scale=0.9 + dy * 0.3)


def poster():
    woods = each(lambda x, y: land.tree(x, y, 22 + (y - 760) * 0.22, *(AMBER[:3] if x % 2 else RUSSET)),
                 land.scatter(70, 0, 770, 1920, 900))
    hill = wash("M0,1010 Q400,930 560,830 Q960,750 1360,830 Q1520,930 1920,1010 V1080 H0Z", "#c4b850", "#7c8c3c",
                "#44602f")
    path = fill("M920,850 Q860,920 930,970 Q980,1020 820,1080 H1100 Q1140,1010 1030,960 Q950,910 984,850Z", "#ecd498")
    behind = (land.sky(760, "#4c88a4", "#9cc4c0", "#fbe8b8") + land.sun(170, 560, 52, "#fffae0")
              + land.cloud(1760, 230, 420, "#fff4dc", "#d8d0c4") + land.cloud(150, 170, 380, "#fff4dc", "#d8d0c4")
              + each(lambda x, top: land.mountain(x, top, 760, 460, "#a8b0bc", "#8c98b4"),
                     ((520, 590), (1720, 520), (1300, 610))) + land.hills(720, 20, "#b8ac94", "#e0cc9c", 120)
              + land.hills(780, 14, "#b89860", "#a08c4c") + woods + hill + oval(1120, 862, 420, 36, "#3c4430", 0.28)
              + path + each(_menhir, (205, 228, 312, 335)))
    leaves = each(lambda x, y: at(x, y, fill("M-9,0 Q0,-8 9,0 Q0,7 -9,0Z", AMBER[x % 4]), turn=x * y % 180,
                                  scale=0.7 + y / 1300), land.scatter(130, 100, 480, 1900, 1070))
    front = (life.crowd(14, 640, 880, 892, 34) + life.crowd(14, 1040, 1300, 896, 34)
             + each(_menhir, (180, 0, 156, 24, 134, 46, 112, 68)) + life.person(990, 1010, 62, "#b82c34")
             + life.person(950, 1030, 66, "#2c5a86") + leaves
             + each(lambda x, y, size: land.foliage(x, y, size, "#3c1c28", *RUSSET[:2]),
                    ((50, 1020, 150), (270, 1080, 110), (1870, 1020, 150), (1660, 1085, 110)))
             + life.birds(7, 1760, 400, BARK.deep))
    return Poster(behind, _oak(), front, (960, 480, 960))
