"""The Sailmills of Aubrel, at noon."""

from kit.monument import Poster, land, life
from kit.monument.masonry import GILT, Stone, arcade, arch, cornice, dome, drum, house, railing
from kit.palette import mix
from kit.pen import at, box, clip, dark, dot, each, fill, light, line, oval, through, wash

PLASTER = Stone("#fff4dc", "#b4b4cc", "#46507a")
BRICK = Stone("#d87a4c", "#94483c", "#4c2c3c")
THATCH = Stone("#4a6a8c", "#2c4064", "#1c2844")
TIMBER = "#4a3030"
HORIZON = 700
AIR = "#d8eef4"


def _dyke_top(x):
    return 790 - x * 0.05


def _mill(x, scale, turn, cloths):
    haze = max(0, 0.62 - scale) * 0.9
    plaster, brick, timber = PLASTER.hazed(AIR, haze), BRICK.hazed(AIR, haze), mix(TIMBER, AIR, haze)

    def sail(index):
        cloth = mix(cloths[index % len(cloths)], AIR, haze)
        outline = "M4,-56 L4,-312 Q60,-316 112,-286 Q96,-160 30,-60Z"
        seams = each(lambda y: line(f"M0,{y} q60,-4 120,24", dark(cloth), 1.6, 0.6), range(-280, -60, 32))
        return at(0, 0, fill(outline, cloth),
                  clip(outline, fill("M60,-330 Q64,-170 14,-50 H130 V-330Z", dark(cloth, 0.14)), seams,
                       line("M0,-262 q60,-4 120,24", "#fff8e8", 14)),
                  line("M-9,-80 V-306", timber, 18, dash="2.5 15", cap="butt"), line("M-18,-80 V-306", timber, 2),
                  line("M0,0 V-326", timber, 8), turn=turn + index * 60)

    body = (drum(0, -130, 190, 270, plaster, 0.56) + each(lambda y: fill(arch(-8, y, 20, 38), plaster.deep),
                                                          (-210, -290)) + fill(arch(-8, -134, 32, 52), plaster.deep)
            + drum(0, 10, 232, 140, brick, 0.86) + fill(arch(-10, 10, 54, 92), brick.deep)
            + arcade(0, -50, 260, 34, 2, brick.deep, 0.15)
            + line("M-146,-128 L-108,-70 M146,-128 L108,-70 M-70,-128 L-58,-86 M70,-128 L58,-86", timber, 5)
            + life.crowd(3, -130, 130, -132, 27) + box(-154, -134, 308, 9, timber)
            + railing("M-152,-142 H152", timber, 18) + dome(0, -402, 132, 92, THATCH.hazed(AIR, haze))
            + cornice(0, -406, 134, plaster, 7))
    return at(x, _dyke_top(x), body, at(-6, -420, each(sail, range(6)), dot(0, 0, 22, timber), dot(0, 0, 11, GILT)),
              scale=scale)


def _fields():
    crops = ("#5f7fd8", "#7cb04c", "#8fa8f0", "#f0c840", "#4a68c4", "#5c9848", "#e8e4f8", "#d8584c")

    def furrow(i, y):
        """Where the edge of strip `i` crosses the height y."""
        return 1150 + i * 210 * (y - 640) / 440, y

    def strip(i):
        crop = crops[i % len(crops)]
        blooms = each(lambda share, y: dot(*furrow(i + share / 100, y), (y - 700) / 75, light(crop, 0.5) if share % 2
                                           else dark(crop, 0.2)),
                      land.scatter(110 if abs(i + 1) < 8 else 20, 4, 780, 96, 1080 + i))
        return (wash(through([furrow(i, 720), furrow(i + 1, 720), furrow(i + 1, 1080), furrow(i, 1080)]),
                     light(crop, 0.35), crop) + line(through([furrow(i, 720), furrow(i, 1080)]), "#3c7440", 4) + blooms)

    canal = through([furrow(0, 720), furrow(2, 720), furrow(2, 1080), furrow(0, 1080)])
    ripples = each(lambda x, y: line(f"M{x},{y} h{(y - 700) // 6}", "#ffffff", 2.5, 0.55),
                   land.scatter(70, 1100, 760, 1560, 1080))
    return (each(strip, range(-24, 22)) + wash(canal, "#c4e8f4", "#3c94cc") + clip(canal, ripples)
            + line(canal, "#e8dca8", 7))


def _dyke():
    outline = f"M0,{_dyke_top(0)} L1920,{_dyke_top(1920)} v34 L0,{_dyke_top(0) + 96}Z"
    sheep = each(lambda x, dy: at(x, _dyke_top(x) + dy * (1 - x / 3000), line("M-5,0 v8 M5,0 v8", TIMBER, 2),
                                  oval(0, 0, 11, 7, "#fffaf0"), dot(-11, -2, 4, TIMBER), scale=1.1 - x / 2600),
                 land.scatter(22, 20, 30, 1100, 72))
    return (wash(outline, "#9cc858", "#4c8c44") + line(f"M0,{_dyke_top(0) + 6} L1920,{_dyke_top(1920) + 3}", "#f0e0b0",
                                                       9) + sheep + line(arch(1210, 778, 70, 38), BRICK.lit, 12)
            + fill(arch(1210, 780, 64, 38), BRICK.deep))


def poster():
    clouds = each(lambda x, y, width: land.cloud(x, y, width, "#ffffff", "#c4dcf0"),
                  ((260, 610, 760), (1500, 600, 900), (1560, 210, 520), (200, 200, 380), (1120, 110, 240)))
    hamlet = each(lambda x, size: land.tree(x - 50, _dyke_top(x), size, "#2c6848", "#4c9050", "#8cbc5c")
                  + house(x, _dyke_top(x) + 4, size, size * 0.8, PLASTER, BRICK, PLASTER.deep),
                  ((110, 64), (250, 52), (960, 40)))
    behind = (land.sky(HORIZON, "#1f6fc4", "#62b0e8", AIR) + clouds + land.hills(680, 6, "#8cb8b0", "#a8ccb0", 150)
              + _fields() + hamlet)
    mills = each(_mill, ((1850, 0.2, 5, ("#f0b830",)), (1730, 0.29, 40, ("#8a58b0", "#fff4dc")),
                         (1530, 0.44, 20, ("#2f9c7c", "#f0d860")), (1190, 0.68, 48, ("#2c58b0", "#fff0d0")),
                         (600, 1.0, 14, ("#d8403c", "#f4b430"))))
    front = (_dyke() + life.barge(1310, 960, 1.05, "#24485c", "#b8503a") + life.person(760, 1010, 74, "#b8403c")
             + life.person(820, 1000, 66, "#f0e4cc") + land.reeds(-10, 300, 1090, 150, "#24583c", 70)
             + land.reeds(1680, 1930, 1090, 150, "#24583c", 60) + life.birds(7, 1080, 200, "#ffffff"))
    return Poster(behind, mills, front, (620, 430, 800))
