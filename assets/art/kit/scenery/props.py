"""Tools, instruments, arms and furnishings."""

from kit.palette import lighten
from kit.scenery.buildings import wheel
from kit.scenery.light import (AQUA, AZURE, BRASS, CRIMSON, EMBER, FLAME, GLEAM, GOLD, IRON, LINEN, MEADOW, OAK, PINE,
                               SAND, SOOT, STEEL, THATCH, TIMBER, shade)
from kit.scenery.nature import fire
from kit.scenery.solids import (arch, ball, block, cylinder, glow, ground_shadow, hoop, lathe, line, modelled, smooth,
                                spaced)
from kit.svg import circle, clip, ellipse, join, path, place, polar, rect, stroke


def ladder(height=120, colour=PINE):
    return join([line(shade(colour, 0.5), 2, (-9, -y), (9, -y)) for y in range(10, height, 13)],
                [line(colour, 2.8, (x, 0), (x, -height)) for x in (-9, 9)])


def chain(*points, link=12, colour=IRON):
    """A chain hanging through `points`."""
    curve, links = smooth(points, 80), []
    last = curve[0]
    for point in curve:
        if (point[0] - last[0]) ** 2 + (point[1] - last[1]) ** 2 >= link * link:
            links.append((last, point))
            last = point
    return join([[line(shade(colour), link * 0.95, a, b), line(lighten(colour, 0.2), link * 0.72, a, b),
                  line(SOOT, link * 0.3, a, b)]
                 for a, b in links[::2]],
                [[line(SOOT, link * 0.42, a, b), line(lighten(colour, 0.4), link * 0.26, a, b)]
                 for a, b in links[1::2]])


def anchor(colour=IRON):
    """An anchor, 100 high."""
    def shape(tone):
        return [stroke("M0-84V-4M-34-32Q-26-4 0-4T34-32", tone, 7),
                path("M-42-22L-38-44L-22-30ZM42-22L38-44L22-30Z", tone), stroke("M-22-74H22", tone, 6),
                circle(0, -92, 7, "none", stroke=tone, stroke_width=4)]

    return join(place(shape(shade(colour, 1.2)), 2, 1), shape(colour))


def bell(colour=BRASS):
    """A bell hanging from the origin, 44 long."""
    return place([ball(0, 5, 4.5, IRON), lathe([(22, 0), (16, 9), (13, 26), (9, 35), (2, 40)], colour, shine=0.5),
                  hoop(17, 8, shade(colour), 1.2)], 0, 40)


def lantern(halo=46):
    """A lit lantern standing on the origin, 36 high."""
    return join(glow(0, -14, halo, strength=0.7), path("M-7 0L-10-24H10L7 0Z", FLAME), ellipse(0, -11, 3.5, 7, GLEAM),
                stroke("M-7 0L-10-24H10L7 0Z", SOOT, 1.6), path("M-13-23L-3-33H3L13-23Z", IRON),
                circle(0, -35, 2.5, "none", stroke=IRON, stroke_width=1.4))


def street_lamp(height=130):
    return join(ground_shadow(9), lathe([(8, 0), (6, 16), (2.8, 26), (2, height)], IRON, curved=False),
                stroke(f"M-14 {14 - height}H14M0 {8 - height}q-9 0-7-8M0 {8 - height}q9 0 7-8", IRON, 2),
                place(lantern(), 0, -height))


def paper_lantern(colour=EMBER):
    return join(glow(0, 14, 32), ellipse(0, 14, 12, 11, colour), ellipse(0, 14, 7, 11, FLAME, opacity=0.6),
                ellipse(0, 14, 2.6, 9, GLEAM, opacity=0.8), rect(-4, 1, 8, 3, SOOT), rect(-4, 24, 8, 3, SOOT),
                line(colour, 1.4, (0, 27), (0, 36)))


def candle():
    return join(ground_shadow(14), lathe([(15, 0), (4, 6), (3, 20), (9, 25)], BRASS), cylinder(4.5, 34, LINEN, 25),
                place(fire(200), 0, -60, 0.28))


def brazier():
    return join(stroke("M-12 0L0-22L12 0", IRON, 2.4), place(fire(), 0, -30, 0.75),
                modelled("M-18-34H18Q14-20 0-20T-18-34", IRON, depth=2))


def cog_wheel(radius=40, colour=BRASS, spokes=6):
    """A toothed wheel centred on the origin."""
    teeth = max(8, round(radius / 2.8))
    rim = [polar(r, 360 * (i + at) / teeth) for i in range(teeth)
           for at, r in ((0, radius - 5), (0.14, radius + 2), (0.42, radius + 2), (0.56, radius - 5))]
    hole = radius * 0.66
    outline = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in rim) + f"ZM{-hole} 0a{hole} {hole} 0 1 0 0-.01Z"

    def shape(tone):
        return [path(outline, tone, fill_rule="evenodd"),
                [line(tone, radius * 0.13, (0, 0), polar(hole, 360 * i / spokes + 15)) for i in range(spokes)]]

    return join(place(shape(shade(colour, 1.4)), 3.5, 1.5), shape(colour),
                circle(0, 0, radius * 0.74, "none", stroke=lighten(colour, 0.4), stroke_width=1),
                ball(0, 0, radius * 0.2, colour))


def scales(left="", right="", colour=BRASS):
    """A balance, 120 high, with something in each pan."""
    def pan(x, y, load):
        return place([stroke("M-20 52L0 0L20 52", shade(colour, 0.5), 1), place(load, 0, 52),
                      modelled("M-23 51H23Q16 62 0 62T-23 51", colour, depth=3)], x, y)

    return join(ground_shadow(24),
                lathe([(24, 0), (7, 9), (3.5, 24), (5.5, 44), (3, 60), (2.5, 112)], colour, shine=0.5),
                stroke("M-50-97Q-24-112 0-104T50-109", colour, 4), ball(0, -116, 5.5, colour), pan(-50, -97, left),
                pan(50, -109, right))


def writing(width, rows, gap=6, colour="#8a7560"):
    """Lines that stand for script, from the origin down and right."""
    return join(stroke(f"M0 {i * gap}h{width * (1 - i * 7 % 4 * 0.09):.1f}", colour, gap / 4.5,
                       stroke_dasharray=f"{5 + i % 3 * 3} 3 {9 - i % 4} 3") for i in range(rows))


def sheet(width=44, height=58, content=None):
    """A leaf of paper hanging from the origin."""
    x = width / 2
    return join(modelled(f"M{-x} 0H{x}Q{x - 1} {height * .6:.1f} {x + 3} {height}H{3 - x}"
                         f"Q{-1 - x} {height * .6:.1f} {-x} 0",
                         LINEN, depth=1.5),
                [rect(6 - x, 8, 9, 9, CRIMSON), place(writing(width - 24, 2), 18 - x, 10),
                 place(writing(width - 12, int(height / 6) - 4), 6 - x, 23)]
                if content is None else content)


def open_book(cover=CRIMSON):
    """A ledger propped open, 160 wide."""
    page = [path("M0-4Q34-16 76-6L68-92Q30-104 0-88Z", shade(LINEN, 0.5)),
            path("M0-7Q34-21 72-11L65-95Q30-107 0-88Z", LINEN)]
    entries = [place([writing(32, 9, 7), place(writing(9, 9, 7, CRIMSON), 41), line(CRIMSON, 0.6, (36, -4), (37, 60))],
                     x, -84)
               for x in (-60, 9)]
    return join(ground_shadow(70, 0.2), path("M-83 0H83L73-92H-73Z", cover), place(page, flip=True), page, entries,
                path("M0-7V-88Q5-91 9-92V-10Z", SOOT, opacity=0.14), path("M-2-8H4L7 14L3 10L0 15Z", GOLD))


def quill():
    """A pen in its inkwell."""
    return join(place([modelled("M0-14Q-14-50 6-84Q16-46 0-14", LINEN, depth=3), stroke("M0 0Q0-44 6-80", OAK, 0.9)],
                      0, -14, 1, 12), ground_shadow(13), lathe([(12, 0), (13, 10), (6, 16), (7, 21)], IRON, SOOT))


def globe():
    lands = path("M-26-18Q-10-30 8-24Q20-26 22-14Q8-16 6-6Q-4 2-12-8Q-24-4-26-18M-20 10Q-8 4 2 12Q16 2 24 10"
                 "Q20 26 2 24Q-14 28-20 10",
                 MEADOW)
    sphere = clip(circle(0, 0, 34), circle(0, 0, 34, AZURE), lands,
                  [ellipse(0, 0, r, 34, "none", stroke=LINEN, stroke_width=0.5, opacity=0.6) for r in (11, 24)],
                  path("M14-34A38 38 0 0 1-30 22V40H40V-34Z", SOOT, opacity=0.28))
    return join(ground_shadow(22), lathe([(22, 0), (6, 8), (4, 16), (7, 22), (3, 30)], TIMBER),
                place([sphere, stroke("M0-44V-39A39 39 0 0 1 0 39V44", BRASS, 3.5)], 0, -68, 1, 20))


def armillary(colour=GOLD):
    """A sphere of rings on a foot, 100 high."""
    rings = [place(ellipse(0, 0, 38, squash, "none", stroke=tone, stroke_width=3), 0, -58, 1, turn)
             for squash, turn, tone in ((14, 70, shade(colour)), (12, -28, shade(colour, 0.5)), (38, 0, colour),
                                        (10, 8, lighten(colour)))]
    return join(lathe([(16, 0), (4, 8), (3, 20)], colour), line(colour, 2, (-20, -12), (22, -108)),
                ball(0, -58, 9, AQUA), path("M26-117L25-103L17-107Z", colour), rings)


def telescope():
    tube = [lathe([(r, base), (r, base + 30)], BRASS, curved=False, shine=0.55)
            for r, base in ((4, -36), (6, -10), (8.5, 18))]
    return join(stroke("M-16 0L0-36L16 0M0-36L3 0", TIMBER, 3), place([tube, cylinder(10, 6, IRON, 46)], 0, -40, 1, 58))


def press(colour=OAK, bed=""):
    """A screw press, 130 high, with `bed` under its platen."""
    thread = [line(lighten(STEEL), 2, (-6, -y), (6, -y - 3)) for y in range(66, 104, 6)]
    return join(ground_shadow(52, 0.3), place(block(12, 18, 128, colour), -38, -4),
                place(block(84, 44, 12, colour), 0, -22), place(bed, 0, -36), place(block(46, 28, 8, IRON), 0, -54),
                rect(-5, -106, 10, 44, IRON), thread, place(block(92, 18, 16, colour), 0, -104),
                place(block(12, 18, 128, colour), 38, 5), line(PINE, 3.4, (4, -76), (-62, -66)),
                ball(-62, -66, 5, CRIMSON), ball(0, -76, 7, BRASS))


def anvil():
    return join(ground_shadow(34), cylinder(30, 30, OAK), hoop(30, 10, IRON, 3),
                modelled("M-24-30Q-10-40-13-52Q-40-52-58-70H40V-58Q16-56 14-48Q14-38 26-30Z", "#6d788c"),
                path("M-58-70L-24-75H46L40-70Z", STEEL))


def armour(plume=CRIMSON):
    """A helm and breastplate on a stand, 150 high."""
    shoulder = modelled("M14-106Q38-112 42-84L28-80Z", STEEL, stroke("M24-98L42-94", BRASS, 1.5), depth=3)
    return join(ground_shadow(22), lathe([(20, 0), (4, 7), (3, 50)], TIMBER, curved=False),
                modelled("M-18-62H18L28-36Q0-26-28-36Z", STEEL,
                         stroke("M-26-52Q0-44 26-52M-28-44Q0-35 28-44", IRON, 1)),
                modelled("M-26-104Q0-112 26-104Q30-78 18-60Q0-54-18-60Q-30-78-26-104", STEEL,
                         path("M0-110V-50H30V-110Z", SOOT, opacity=0.16), stroke("M-16-96Q-19-82-13-70", GLEAM, 2.5)),
                stroke("M-18-60Q0-54 18-60M-13-107Q0-96 13-107", BRASS, 3), shoulder, place(shoulder, flip=True),
                modelled("M0-142Q2-170 34-156Q22-154 26-138Q14-150 0-142", plume, depth=3),
                modelled("M-14-112V-132Q0-154 14-132V-112L0-106Z", STEEL, stroke("M-11-128H11", SOOT, 3),
                         stroke("M0-146V-108", BRASS, 2)))


def cannon(colour=BRASS):
    barrel = lathe([(9, -30), (14, -22), (13, 20), (10, 70), (13, 76), (13, 80)], colour, SOOT, curved=False, shine=0.5)
    return join(ground_shadow(50, 0.2),
                place([ball(0, 34, 6, colour), barrel, [hoop(14, y, shade(colour), 3) for y in (-18, 16)],
                       hoop(12, 48, shade(colour), 3)],
                      -6, -52, 1, 70),
                modelled("M-70 0L-66-12L-14-48H14V-22L-52 0Z", TIMBER), place(wheel(26, 10), 2, -26))


def shield(colour=CRIMSON, second=GOLD):
    return modelled("M-12-14H12V0Q11 12 0 18Q-11 12-12 0Z", colour, stroke("M-13 6L0-6L13 6", second, 5), depth=2)


def target():
    """A straw butt on an easel, stuck with bolts."""
    rings = [circle(0, -56, r, tone) for r, tone in ((36, THATCH), (29, LINEN), (22, AZURE), (15, CRIMSON), (7, GOLD))]
    bolts = [place([line(TIMBER, 1.8, (0, 0), (-26, 4)), path("M-19 3L-26-2L-31 0L-27 4L-29 10Z", LINEN)], x, y)
             for x, y in ((1, -57), (14, -70), (-8, -40))]
    return join(ground_shadow(30), stroke("M-24 0L-6-96M26 0L8-96", OAK, 4), circle(6, -56, 36, shade(THATCH)), rings,
                bolts)


def crossbow():
    """A spanned crossbow seen from above, pointing up."""
    return join(line(LINEN, 1, (-44, -22), (0, 6), (44, -22)), modelled("M-4-46H4L7 52H-7Z", OAK, depth=3),
                stroke("M-44-22Q0-56 44-22", IRON, 5), stroke("M-42-24Q0-57 42-24", STEEL, 1.5),
                line(PINE, 2, (0, 6), (0, -56)), path("M-4-54L0-66L4-54Z", STEEL), ball(0, 9, 4, BRASS))


def drum(colour=CRIMSON):
    cords = line(LINEN, 1.3, *((x, (-3, -33)[i % 2] + 4 - abs(x) / 6) for i, x in enumerate(spaced(9, 56))))
    return join(ground_shadow(26), cylinder(26, 40, colour, mouth=LINEN), cords, hoop(26, 3, GOLD, 5),
                hoop(26, 37, GOLD, 5), line(PINE, 2.2, (-6, -42), (30, -62)), ball(-6, -42, 3.4, LINEN))


def lute():
    """A lute standing on its bowl, 150 high."""
    belly = "M0 0C-48 0-38-58-6-90H6C38-58 48 0 0 0"
    return join(place(path(belly, TIMBER), 7, 1), modelled(belly, "#efb662", depth=3), rect(-5.5, -136, 11, 56, TIMBER),
                place([rect(-6, -24, 12, 26, OAK, 2), [line(LINEN, 2, (-10, -y), (10, -y)) for y in (5, 12, 19)]], 0,
                      -134, 1, 24),
                circle(0, -50, 12, CRIMSON), circle(0, -50, 9, SOOT), rect(-12, -22, 24, 5, TIMBER),
                [line(LINEN, 0.5, (x * 1.6, -20), (x, -134)) for x in spaced(4, 9)])


def trumpet(colour=GOLD, flag=None):
    """A straight horn pointing right from the origin, with a `flag` of that colour."""
    return join(flag and [path("M22 0H50V30L36 24L22 30Z", flag), path("M36 6l5 7l-5 7l-5-7Z", GOLD)],
                place(lathe([(2.4, 0), (1.4, 4), (1.8, 46), (4, 62), (11, 72)], colour, shade(colour, 2), shine=0.5),
                      rotate=90))


def mask(colour=GOLD, plumes=()):
    """A half mask centred on the origin, 80 wide."""
    feathers = [place(modelled("M0 0Q-13-30 0-62Q13-30 0 0", tone, depth=4), 24, -10, 1, 22 * i - 14)
                for i, tone in enumerate(plumes)]
    outline = "M0-10Q20-22 44-20Q40 16 16 16Q6 14 0 6Q-6 14-16 16Q-40 16-44-20Q-20-22 0-10"
    eye = [path("M9 2Q18-10 31-6Q24 7 9 2", SOOT), stroke("M8-5Q20-16 36-13", GLEAM, 1.2)]
    return join(feathers, modelled(outline, colour, depth=2.5), eye, place(eye, flip=True), ball(0, -6, 3, CRIMSON))


def padlock(colour=BRASS):
    """A padlock hanging from the origin."""
    return join(stroke("M-13 26V12a13 13 0 0 1 26 0V26", IRON, 7), stroke("M-14 24V12a13 13 0 0 1 10-13", STEEL, 2),
                modelled("M-24 22H24V44Q22 64 0 68Q-22 64-24 44Z", colour), circle(0, 40, 5, SOOT),
                path("M-2 40L-4 54H4L2 40Z", SOOT), [ball(x, 29, 2, colour) for x in (-17, 16)])


def key(colour=GOLD):
    """A key hanging from the origin."""
    return join(circle(0, 9, 8, "none", stroke=colour, stroke_width=4), stroke("M0 18V60M-4 23H4", colour, 4),
                path("M0 46H13V50H9V54H13V59H0Z", shade(colour, 0.4)))


def die(colour=LINEN, pip=CRIMSON):
    def pips(*spots):
        return [circle(x * 12, y * 12, 4.2, pip) for x, y in spots]

    corners = ((-1, -1), (1, 1), (1, -1), (-1, 1))
    return join(ground_shadow(30), block(46, 46, 46, colour, place(pips(*corners, (0, 0)), 0, -23),
                                         place(pips(*corners[:2], (0, 0)), 0, -23), pips((0, 0))))


def bucket(contents=AQUA, colour=OAK):
    """A bucket hanging from the origin."""
    return join(stroke("M-14 18Q0-14 14 18", IRON, 1.5),
                place([lathe([(11, 0), (15, 24)], colour, contents, curved=False), hoop(12, 5, IRON),
                       hoop(14, 18, IRON)],
                      0, 42))


def vat(contents, colour=OAK):
    return join(ground_shadow(38), lathe([(35, 0), (40, 42)], colour, curved=False),
                stroke("".join(f"M{x * 0.9:.1f} 4L{x:.1f} -36" for x in spaced(7, 76)), shade(colour), 0.7),
                hoop(36.5, 9, IRON, 3), hoop(39, 30, IRON, 3), ellipse(0, -42, 40, 12, lighten(colour)),
                ellipse(0, -42, 36, 9.5, contents), ellipse(-10, -43, 14, 2.4, lighten(contents, 0.4)),
                stroke("M-16-32v14M-9-31v7", contents, 4))


def signboard(emblem, colour=CRIMSON):
    """A round-headed sign on a wrought bracket that reaches left from the origin."""
    return join(stroke("M0 0H-92q-9 0-7-8M0-30Q-20-6-56-3M-14-4a7 7 0 1 1 8-9M-76 0V14M-28 0V14", SOOT, 3),
                place([arch(0, 0, 70, 76, BRASS), arch(0, -4, 62, 68, colour)], -52, 12, 1, 180),
                place(emblem, -52, 46))


def pole(height=120, colour=CRIMSON, width=7):
    """A pole painted in bands."""
    return join(line(LINEN, width, (0, 0), (0, -height)),
                line(colour, width, (0, 0), (0, -height), stroke_dasharray=width * 2, stroke_linecap="butt"),
                line(SOOT, width / 3, (width / 3, 0), (width / 3, -height), opacity=0.25))


def bench(colour=OAK):
    return join(ground_shadow(30, 0.2), stroke("M-26 0V-32M26 4V-28", TIMBER, 3),
                stroke("M-30-31L30-26M-30-24L30-19", colour, 4), stroke("M-33-13L29-8", lighten(colour), 5),
                stroke("M-30-12V2M24-8V6", TIMBER, 3))


def balustrade(width=420, colour=SAND):
    baluster = lathe([(5, 0), (7.5, 10), (3.5, 26), (5, 36)], colour)
    return join([place(baluster, x, -5) for x in spaced(round(width / 21), width)],
                rect(-width / 2, -6, width, 8, shade(colour, 0.3)), rect(-width / 2, -48, width, 9, colour),
                rect(-width / 2, -40, width, 2, shade(colour)))


def firework(colour=FLAME, radius=50):
    return join(glow(0, 0, radius * 1.2, colour, 0.4),
                [[line(colour, 1.4, polar(radius * 0.25, a), polar(radius * (0.7 + a % 30 / 100), a)),
                  circle(*polar(radius * (0.84 + a % 30 / 100), a), 1.8, GLEAM)] for a in range(0, 360, 15)])
