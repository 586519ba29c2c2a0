"""Wares, stores and the vehicles that carry them."""

from kit.palette import lighten
from kit.scenery.buildings import wheel
from kit.scenery.light import (BARK, BRASS, BRICK, COPPER, CRIMSON, EMERALD, GOLD, IRON, LIMESTONE, LINEN, OAK, PINE,
                               SAND, SOOT, THATCH, TIMBER, WHEAT, shade)
from kit.scenery.nature import ear, rock
from kit.scenery.solids import (ball, block, block_shadow, boards, cylinder, ground_shadow, hoop, lathe, line, masonry,
                                modelled, moved, spaced)
from kit.svg import circle, ellipse, join, path, place, polar, rect, stroke


def barrel(colour=OAK, mouth=None):
    """A barrel, 50 high."""
    staves = stroke("".join(f"M{x} 3Q{x * 1.5} -22 {x} -46" for x in (-11, -4, 4, 11)), shade(colour), 0.6)
    return join(ground_shadow(18), lathe([(16, 0), (20.5, 25), (16, 50)], colour, mouth or lighten(colour)), staves,
                [hoop(r, y, IRON, 2.6) for r, y in ((17.4, 6), (19.8, 16), (19.8, 34), (17.4, 44))])


def cask(colour=OAK):
    """A barrel on its side, its head of radius 30 towards us."""
    head = [line(shade(colour, 0.6), 0.8, (x, -30 - (676 - x * x) ** 0.5), (x, -30 + (676 - x * x) ** 0.5))
            for x in spaced(6, 52)]
    return join(ground_shadow(30),
                [circle(x, -30 - x / 4, r, tone)
                 for x, r, tone in ( (26, 29, shade(colour, 1.3)), (20, 31, IRON), (17, 31.5, shade(colour)),
                                    (7, 31, IRON), (4, 30.5, shade(colour, 0.5)), (0, 30, shade(colour, 0.9)),
                                    (0, 26, lighten(colour, 0.2)))],
                head, rect(-25, -34, 50, 7, shade(colour, 0.5)), ball(0, -14, 4, BRASS),
                line(BRASS, 2.6, (0, -14), (0, -6)))


def sack(colour=SAND, contents=None):
    """A sack 46 high, tied, or open on `contents`."""
    if contents:
        return join(ground_shadow(19), lathe([(15, 0), (20, 10), (18, 34)], colour),
                    modelled("M-17-35Q0-56 17-35Q0-28-17-35", contents), hoop(18.5, 34, lighten(colour), 5))
    return join(ground_shadow(18),
                modelled("M-16 1Q-26-20-5-37L-10-47Q0-43 10-47L5-37Q26-20 17 1Q0 5-16 1", colour,
                         stroke("M-3-35Q-10-26-11-16M3-35Q6-28 7-22", shade(colour, 0.5), 1), depth=5),
                line(TIMBER, 2.2, (-6, -37), (6, -37)))


def crate(colour=PINE, mark=""):
    face = [boards(40, 36, shade(colour, 0.3), 5), stroke("M-18-2H18V-34H-18ZL18-34", lighten(colour, 0.12), 4)]
    return join(block_shadow(40, 40, 36), block(40, 40, 36, colour, [face, place(mark, 0, -18)], face))


def basket(contents, colour=THATCH):
    """A basket heaped with lumps of colour `contents`."""
    lumps = [ball(x, y, 6.5, contents)
             for x, y in ((0, -36), (-9, -31), (9, -31), (-17, -26), (17, -26), (-5, -25), (6, -25))]
    body = "M-25-25Q0-17 25-25L18 0Q0 6-18 0Z"
    weave = [stroke(f"M-26 {-y}Q0 {8 - y} 26 {-y}", shade(colour, 0.8), 2.2, stroke_dasharray="4 4",
                    stroke_dashoffset=y, stroke_linecap="butt")
             for y in range(0, 24, 4)]
    return join(ground_shadow(21), lumps, modelled(body, colour, weave, depth=6), hoop(25, 25, lighten(colour), 3.5))


def _log_end(radius, colour):
    return join(circle(0, -radius, radius, colour), circle(0, -radius, radius * 0.85, lighten(PINE)),
                [circle(0, -radius, radius * r, "none", stroke=OAK, stroke_width=0.6) for r in (0.25, 0.55)])


def log(length=80, radius=9, colour=BARK):
    """A trunk lying away from us, its sawn end on the origin."""
    far = (length * 0.9, -radius - length * 0.25)
    return join(line(shade(colour, 0.6), radius * 2, (0, -radius), far),
                line(colour, radius, (0, -radius * 1.4), (far[0], far[1] - radius * 0.4)), _log_end(radius, colour))


def log_pile(rows=3, length=80, radius=9):
    spots = [(x, -row * radius * 1.72) for row in range(rows) for x in spaced(rows - row, (rows - row) * radius * 2)]
    return join([place(log(length, radius), *spot) for spot in spots],
                [place(_log_end(radius, BARK), *spot) for spot in spots])


def faggot(colour=THATCH):
    """A standing bundle of rods, 100 high."""
    rods = [line((colour, OAK, lighten(colour), shade(colour))[i % 4], 2.6, (x, i % 3), (x * 0.55, -46),
                 (x * 1.1, -92 - i * 7 % 11)) for i, x in enumerate(spaced(13, 36))]
    return join(ground_shadow(18, 0.9), rods, hoop(12, 42, TIMBER, 3), hoop(12, 52, TIMBER, 3))


def sheaf():
    return join(ground_shadow(16), [place(place(ear(), 0, 36), 0, -36, 1 - abs(turn) / 200, turn)
                                    for turn in (24, -24, 17, -17, 10, -10, 4, -4)], hoop(6, 36, CRIMSON, 5))


def ashlar(colour=LIMESTONE, width=46):
    return join(block_shadow(width, 34, 26), block(width, 34, 26, colour))


def brick_stack(width=70, height=42, colour=BRICK):
    def courses(span):
        joints = "".join(f"M{-span / 2} {-y}h{span}" + "".join(
            f"M{x} {-y}v-6" for x in range(-span // 2 + 6 + y % 12, span // 2, 12)) for y in range(0, height, 6))
        return [masonry(span, height, colour, 6), stroke(joints, shade(colour, 1.3), 0.7)]

    return join(block_shadow(width, 36, height), block(width, 36, height, colour, courses(width), courses(36)))


def heap(colour):
    """Broken rock, 90 wide."""
    lumps = ((0, -22, .42), (-17, -11, .4), (18, -11, .38), (-32, 0, .3), (33, 0, .32), (-10, 3, .36), (13, 4, .3))
    return join(place(rock(shade(colour, i % 3 * 0.25)), *lump) for i, lump in enumerate(lumps))


def bottle(colour=EMERALD, form=0):
    """Glassware of three forms: wine bottle, round flask and slim phial."""
    profile = ([(11, 0), (12, 6), (12, 30), (9, 38), (4, 44), (3.6, 60)],
               [(9, 0), (18, 10), (18, 22), (6, 35), (4, 42), (5, 52)],
               [(8, 0), (12, 9), (7, 30), (3, 50), (6, 68)])[form]
    return join(ground_shadow(12), lathe(profile, colour, shade(colour, 2), shine=0.6))


def pot(colour=COPPER, band=None):
    return join(ground_shadow(16), lathe([(11, 0), (20, 14), (19, 26), (12, 35), (15, 41)], colour, shade(colour, 2.4)),
                band and hoop(20, 20, band, 5))


def jar(colour, lid=BRASS):
    """An apothecary's jar with a blank label."""
    return join(ground_shadow(14), lathe([(13, 0), (15, 8), (15, 34), (11, 42)], colour, shine=0.5),
                cylinder(12, 5, lid, 41), ball(0, -49, 3, lid), rect(-10, -27, 16, 15, LINEN, 3),
                circle(-2, -19.5, 3.5, colour))


def goblet(colour=GOLD, drink="#7a1f3d"):
    return join(ground_shadow(14),
                lathe([(15, 0), (4, 7), (3, 16), (5, 20), (3, 25), (14, 35), (18, 56)], colour, drink, shine=0.55),
                [ball(x, -43 - abs(x) / 9, 2.4, CRIMSON) for x in (-10, 0, 10)])


def bolt(colour):
    """A roll of cloth standing on end."""
    return join(cylinder(8, 62, colour, mouth=shade(colour)), hoop(8, 12, LINEN, 1.5), hoop(8, 50, LINEN, 1.5))


def hanging(colour, width=40, length=110):
    """Cloth hung from the origin, stirring in the wind."""
    x = width / 2
    outline = (f"M{-x} 0H{x}C{x - 3} {length * .4:.0f} {x + 12} {length * .7:.0f} {x + 7} {length}"
               f"q{-x * .5} -7 {-x} 0t{-x} 0"
               f"C{10 - x} {length * .7:.0f} {-x - 3} {length * .4:.0f} {-x} 0")
    return modelled(outline, colour,
                    stroke(f"M{-x / 3:.1f} 0q0 {length / 2} 8 {length}", lighten(colour, 0.22), width / 7),
                    stroke(f"M{x / 3:.1f} 0q0 {length / 2} 7 {length}", shade(colour, 0.4), width / 14),
                    depth=width / 8)


def coil(colour=SAND):
    """A coil of rope, 60 wide."""
    turns = [[ellipse(0, -y, r, r * 0.3, "none", stroke=shade(colour, 1.2), stroke_width=7),
              ellipse(0, -y - 1, r, r * 0.3, "none", stroke=colour, stroke_width=5, stroke_dasharray="4 1")]
             for y, r in ((3, 27), (9, 27), (15, 26), (21, 24))]
    return join(ground_shadow(30), ellipse(0, -20, 24, 7, shade(colour, 3)), turns)


def coin(radius=12, colour=GOLD):
    """A coin face on, struck with a toll tower."""
    emblem = path("M-5 6L-4-2L-6-3V-7H-3.5V-5H-1.2V-7H1.2V-5H3.5V-7H6V-3L4-2L5 6H1.5V2H-1.5V6Z", shade(colour, 0.8))
    return place([circle(1.4, 0.5, 12, shade(colour)), circle(0, 0, 12, colour),
                  circle(0, 0, 9.8, "none", stroke=lighten(colour, 0.6), stroke_width=1), emblem], scale=radius / 12)


def coin_stack(count=6, colour=GOLD):
    return join(ground_shadow(12), [place([cylinder(12, 3.6, colour, 4.2 * i), hoop(12, 4.2 * i, shade(colour), 0.7)],
                                          i * 5 % 3 - 1) for i in range(count)])


def chest(colour=TIMBER):
    """A strongbox thrown open on its gold."""
    def bands(span):
        return [rect(x - 3, -36, 6, 36, BRASS) for x in (-span * 0.36, span * 0.36)]

    hoard = [[ellipse(x, y + 1.2, 6, 3, shade(GOLD)), ellipse(x, y, 6, 3, lighten(GOLD, (x + y) % 3 * 0.2))]
             for y, reach in ((-52, 8), (-48, 20), (-44, 30), (-40, 36), (-36, 28))
             for x in range(-reach, reach + 1, 9)]
    return join(block_shadow(76, 44, 36), moved(block(76, 8, 40, colour, rect(-33, -35, 66, 32, CRIMSON)), 0, 36, 24),
                block(76, 44, 36, colour, [boards(76, 36, colour), bands(76), rect(-6, -32, 12, 14, GOLD, 2),
                                           circle(0, -26, 2, SOOT)], bands(44)), hoard)


def skep():
    """A straw beehive."""
    return join(ground_shadow(18), lathe([(18, 0), (18, 14), (12, 28), (0, 35)], WHEAT),
                [hoop(r, y, OAK, 0.9) for r, y in ((18, 6), (18, 12), (17, 18), (14.5, 24), (10, 30))],
                circle(-3, -1, 3.5, SOOT))


def grapes(colour="#6d3585"):
    berries = [ball(x, 8 + row * 8, 5.5, colour) for row, count in enumerate((3, 4, 3, 2, 1))
               for x in spaced(count, count * 9)]
    return join(berries[::-1], modelled("M0 3L-6-8L-14-5L-20-12L-24 0L-18 2L-20 9L-9 7Z", EMERALD, depth=2))


def cart(load="", colour=OAK):
    """A two-wheeled cart whose shafts point right; its bed is 42 high."""
    return join(ground_shadow(46, 0.2), place(wheel(24, 10, shade(colour)), 10, -27), place(load, 0, -44),
                line(colour, 3.5, (30, -36), (100, -44)), place(boards(92, 22, colour, 8), 0, -28),
                rect(-48, -52, 96, 4, lighten(colour)), place(wheel(25, 10, PINE), -4, -24))


def wheelbarrow(load=""):
    return join(ground_shadow(36, 0.2), place(load, -2, -38, 0.7), line(OAK, 3.4, (-62, -40), (-22, -22), (34, -13)),
                line(TIMBER, 3.4, (-22, -22), (-26, 0)), modelled("M-36-42H34L20-18H-24Z", PINE,
                                                                 stroke("M-36-34H34M-36-26H34", OAK, 0.8)),
                place(wheel(13, 6), 34, -13))


def shot_pile(rows=3):
    return join(ground_shadow(rows * 8), [ball(x, -8 - row * 13, 8, IRON) for row in range(rows)
                                          for x in spaced(rows - row, (rows - row) * 16)])


def wax_seal(radius=10, colour=CRIMSON):
    return join([circle(*polar(radius * 0.75, a), radius * 0.36, colour) for a in range(0, 360, 40)],
                circle(0, 0, radius * 0.78, shade(colour, 0.6)), coin(radius * 0.6, lighten(colour, 0.1)))
