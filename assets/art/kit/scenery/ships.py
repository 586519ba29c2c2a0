"""Boats and ships, bow to the right, their waterline on the origin."""

from kit.palette import lighten
from kit.scenery.buildings import flag
from kit.scenery.light import BRASS, CRIMSON, GOLD, LINEN, OAK, PANE, PINE, SOOT, TIMBER, shade
from kit.scenery.solids import ball, line, modelled, spaced
from kit.svg import circle, join, path, place, rect, stroke


def _hull(outline, colour, stripe, sheer):
    strakes = [place(stroke(sheer, shade(colour, 0.7), 0.8), 0, drop) for drop in (11, 16, 21, 26)]
    return modelled(outline, colour, strakes, place(stroke(sheer, stripe, 5), 0, 4), stroke(sheer, lighten(colour), 3))


def square_sail(width, height, colour=LINEN, stripe=None, emblem=""):
    """A full sail hanging from its yard at the origin."""
    x = width / 2
    outline = (f"M{-x} 0H{x}Q{x + height * .26:.1f} {height * .55:.1f} {x + 2} {height}"
               f"Q6 {height * .8:.1f} {2 - x} {height}Q{height * .16 - x:.1f} {height * .5:.1f} {-x} 0")
    stripes = [stroke(f"M{at:.1f} 0q{height * .22:.1f} {height * .55:.1f} 2 {height}", stripe, width / 7, opacity=0.92)
               for at in spaced(3, width * 0.86)] if stripe else ""
    return join(modelled(outline, colour, stripes, place(emblem, height * 0.1, height * 0.44), depth=width * 0.1),
                line(TIMBER, 2.4, (-x - 4, 0), (x + 4, 0)))


def rowboat(colour=OAK, stripe=CRIMSON, cargo=""):
    """A boat 100 long."""
    return join(path("M-46-15Q0-22 50-20Q0 0-46-15", shade(colour, 2)), cargo,
                _hull("M-48-16Q0-6 54-23Q46-2 30 1H-38Q-46-4-48-16", colour, stripe, "M-48-16Q0-6 54-23"))


def sloop(sail=LINEN, colour=OAK, stripe=CRIMSON, crew="", jib=LINEN):
    """A boat under a fore-and-aft rig."""
    rig = [line(TIMBER, 2.4, (6, -8), (6, -118)), modelled("M3-112Q-34-80-48-28L3-24Q-3-70 3-112", sail, depth=6),
           modelled("M9-104Q44-66 52-27L12-26Q20-64 9-104", jib, depth=5), line(TIMBER, 2, (6, -23), (-50, -27)),
           place(flag(stripe, 12), 6, -116, 0.7)]
    return rowboat(colour, stripe, [rig, crew])


def barge(cargo="", colour=TIMBER, stripe=BRASS):
    """A flat river boat, 170 long."""
    return join(cargo, _hull("M-86-22Q0-8 88-24Q82-4 68 1H-72Q-84-6-86-22", colour, stripe, "M-86-22Q0-8 88-24"))


def cog(sail=LINEN, stripe=None, colour=OAK, trim=CRIMSON, emblem=""):
    """A round merchant ship with one sail."""
    castles = [[rect(x, y, width, 20, shade(colour, 0.4)), rect(x - 2, y, width + 4, 7, trim),
                [rect(x + width / 2 + at - 2.5, y - 4, 5, 5, trim) for at in spaced(4, width + 8)]]
               for x, y, width in ((-68, -50, 36), (44, -52, 24))]
    return join(stroke("M-62-50L0-150L66-52M-24-26L0-140L-12-26", TIMBER, 0.8), line(TIMBER, 3.6, (0, -20), (0, -158)),
                place(square_sail(84, 84, sail, stripe, emblem), 0, -134), rect(-7, -152, 14, 8, OAK, 2),
                place(flag(trim, 16), 0, -156), castles,
                _hull("M-68-36Q0-14 72-40Q64-8 44 1H-48Q-64-10-68-36", colour, trim, "M-68-36Q0-14 72-40"))


def carrack(sail=LINEN, colour=TIMBER, trim=CRIMSON, emblem="", guns=False):
    """A tall ship with three masts, 220 long."""
    masts = [[line(TIMBER, 3, (x, -20), (x, -top)),
              place(square_sail(width, top * 0.36, sail, None, mark), x, -top * 0.64),
              place(square_sail(width * 0.7, top * 0.24, sail), x, -top * 0.9), place(flag(trim, 12), x, -top, 0.8)]
             for x, top, width, mark in ((-56, 150, 42, ""), (-2, 196, 66, emblem), (52, 160, 48, ""))]
    sheer = "M-92-60L-54-52L-50-38Q0-26 52-38L56-48L88-52"
    return join(stroke("M-90-58L-56-148L-2-192L52-158L124-66M-24-30L-2-126L-14-30", TIMBER, 0.7),
                line(TIMBER, 2.6, (76, -46), (126, -67)), modelled("M58-148Q100-104 120-68L84-66Q80-110 58-148", sail),
                masts, _hull(sheer + "Q80-12 56 1H-68Q-86-16-92-60", colour, trim, sheer),
                [rect(x, -42, 5, 7, PANE) for x in (-80, -71, -62)], ball(-94, -66, 3.5, GOLD),
                guns and [[rect(x - 4, -20, 8, 8, trim), circle(x, -16, 2.8, SOOT)] for x in spaced(6, 110)])


def galley(sail=CRIMSON, stripe=LINEN, colour=TIMBER):
    """A long oared warship hung with shields."""
    posts = stroke("M-84-20Q-104-40-92-56q8-6 10 3M86-20Q104-36 98-58q4-8 13-2", colour, 6)
    return join(stroke("M-88-30L0-128L92-30", TIMBER, 0.8), line(TIMBER, 3.4, (0, -10), (0, -134)),
                place(square_sail(96, 76, sail, stripe), 0, -120), place(flag(sail, 14), 0, -132), posts,
                _hull("M-92-28Q0-8 94-28Q84-4 62 1H-62Q-84-4-92-28", colour, BRASS, "M-92-28Q0-8 94-28"),
                [[line(PINE, 1.8, (x, -12), (x - 16, 9)), circle(x, -20, 6.4, (GOLD, sail)[i % 2]),
                  circle(x, -20, 2, SOOT)] for i, x in enumerate(spaced(9, 130))])


def hull_frame():
    """A ship on the stocks: keel, ribs and the first planks."""
    ribs = [stroke(f"M{x} -10q{-14 + x * 0.1:.1f}-16 {-8 + x * 0.14:.1f} {-52 - x * x / 300:.1f}", tone, 3.6)
            for shift, tone in ((8, shade(OAK)), (0, PINE)) for x in range(shift - 60, 70, 14)]
    return join([line(TIMBER, 4, (x - 10, 4), (x, -22), (x + 10, 4)) for x in (-50, 0, 50)], ribs,
                stroke("M-88-74Q-84-14-60-10H60Q88-18 96-84", OAK, 6),
                _hull("M-82-40Q0-26 87-44Q78-14 60-9H-60Q-76-14-82-40", OAK, PINE, "M-82-40Q0-26 87-44"))
