"""Birds seen close, facing right."""

from kit.palette import lighten
from kit.scenery.light import GOLD, LINEN, OCHRE, SLATE, SOOT, shade
from kit.scenery.solids import modelled
from kit.svg import circle, ellipse, join, path, stroke


def heron(colour="#b9c8d4", beak=GOLD):
    """A heron, 120 high."""
    return join(stroke("M-2-44L0-22L-2 0h8M4-44L14-28L2-24", shade(beak, 0.6), 1.8),
                stroke("M10-66Q24-76 13-90Q4-104 14-110", lighten(colour, 0.4), 6.5),
                path("M18-114L44-107L18-106Z", beak), ellipse(15, -110, 7, 5, lighten(colour, 0.4)),
                stroke("M16-114Q4-116-6-108", shade(colour, 2), 1.8),
                modelled("M-32-34Q-18-74 8-73Q22-66 14-52Q0-38-32-34", colour, depth=3),
                path("M6-68Q10-46-34-36Q-14-66 6-68", shade(colour, 0.5)), circle(17, -111, 1, SOOT))


def swan():
    return join(stroke("M20-12Q36-20 24-38Q14-56 27-58Q34-58 35-51", LINEN, 7), path("M33-56L45-44L32-48Z", OCHRE),
                modelled("M-42-26Q-30-18-20-20Q10-28 28-16Q32-2 18 0H-20Q-36-6-42-26", LINEN, depth=3),
                modelled("M14-12Q6-40-30-38L-22-31L-32-28L-22-22L-28-18Q-6 0 14-12", "#ffffff", depth=2),
                circle(32, -54, 1.3, SOOT))


def flier(colour=LINEN, tips=SLATE):
    """A gull or pigeon on the wing, centred on the origin."""
    wing = "M10-3Q10-30-26-48Q-22-38-20-34L-25-33Q-18-26-15-22L-19-20Q-12-12-8 0Z"
    return join(path("M4-4Q14-26 32-40Q28-16 16 0Z", shade(colour, 0.7)), path("M27-4L37-1L27 1Z", OCHRE),
                modelled("M-38-2L-18 0Q4-8 16-6Q26-11 30-2Q22 12 0 11Q-12 10-20 6L-36 9Z", colour, depth=2),
                modelled(wing, colour, path("M-30-50H0L-26-26Z", tips), depth=2), circle(24, -4, 1.1, SOOT))


def falcon():
    """A perched falcon, 130 high."""
    slate = "#5c6c88"
    bars = [stroke(f"M{x} {y}l2.5 2l2.5-2", SOOT, 1) for y in range(-72, -22, 8)
            for x in range(-2 + y % 16 // 2, 30, 8)]
    quills = stroke("M-4-66Q-8-40-26-14M-12-68Q-18-44-30-20M2-58Q0-38-16-20", lighten(slate, 0.3), 1.1)
    return join(modelled("M-18-26L-38 30L-22 34L0-20Z", slate, stroke("M-36 6l24 6M-40 18l24 6M-30-6l24 6", SOOT, 2.4)),
                stroke("M3-18V-2l-5 3M3-2l6 3M14-20V-2l7 3", GOLD, 3.2),
                modelled("M-14-86Q-14-112 6-112Q22-111 22-96Q21-88 25-78Q34-44 16-14H-6Q-28-46-14-86", LINEN, bars,
                         path("M-20-80V-116H26V-100L14-98L13-84L6-88L3-96Q-4-84-20-80", shade(slate))),
                modelled("M-12-86Q14-80 8-48Q0-20-38 0Q-34-62-12-86", slate, quills, depth=3),
                path("M19-104Q32-103 28-90Q25-95 19-94Z", GOLD), circle(12, -102, 3.6, GOLD),
                circle(12.3, -102, 2.5, SOOT))
