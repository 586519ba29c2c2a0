"""People and animals, facing right. A person is 100 high."""

from dataclasses import dataclass

from kit.palette import lighten
from kit.scenery.light import (AZURE, BRASS, CRIMSON, FLAME, GOLD, IRON, LINEN, OAK, PINE, SOOT, STEEL, THATCH, TIMBER,
                               shade)
from kit.scenery.solids import ground_shadow, line, modelled
from kit.svg import circle, clip, ellipse, join, path, place, rect, stroke

FAIR, TAN, DARK = "#f0bd94", "#cf9260", "#8d5a3c"


@dataclass(frozen=True)
class Pose:
    """Each limb is (middle joint, end). What the far hand holds is turned by `grip` degrees."""

    near_arm: tuple = ((-11, -64), (-8, -51))
    far_arm: tuple = ((12, -64), (21, -60))
    near_leg: tuple = ((-5, -25), (-7, -2))
    far_leg: tuple = ((6, -25), (6, -2))
    lean: float = 0
    grip: float = 0


_STRIDE = {"near_leg": ((-6, -25), (-17, -3)), "far_leg": ((11, -27), (14, -2))}
_BRACED = {"near_leg": ((-11, -25), (-21, -2)), "far_leg": ((15, -28), (17, -2))}
STAND = Pose()
WALK = Pose(near_arm=((-13, -65), (-15, -52)), lean=3, **_STRIDE)
OFFER = Pose(near_arm=((-10, -63), (2, -58)), far_arm=((16, -68), (29, -72)))
HAIL = Pose(near_arm=((-17, -66), (-8, -56)), far_arm=((18, -82), (24, -97)), grip=8, **_STRIDE)
SWING = Pose(((6, -74), (13, -92)), ((18, -82), (16, -97)), lean=-4, grip=-38, **_BRACED)
WORK = Pose(((-2, -63), (13, -60)), ((15, -67), (26, -62)), lean=14, grip=62, **_BRACED)
DIG = Pose(((-10, -66), (4, -64)), ((13, -63), (19, -51)), lean=14, grip=128, **_BRACED)
CARRY = Pose(((-17, -80), (-11, -93)), ((14, -68), (12, -80)), lean=7, **_STRIDE)
RIDE = Pose(((-4, -63), (12, -59)), near_leg=((14, -36), (9, -15)), far_leg=((10, -40), (8, -30)), lean=3)

HATS = { "hair": lambda colour: path("M6-96Q3-103-4-100Q-10-96-6-86L-2-90L0-95Z", colour),
        "bun": lambda colour: [HATS["hair"](colour), circle(-8, -96, 4, colour)],
        "cap": lambda colour: [HATS["hair"](TIMBER), path("M-8-94Q-12-104 0-103Q10-102 8-96Z", colour)],
        "straw": lambda _: [path("M-6-96Q-5-105 1-104Q7-104 7-96Z", THATCH),
                            ellipse(0.5, -96, 14, 2.4, lighten(THATCH))],
        "hood": lambda colour: path("M8-96Q2-105-6-101L-15-96L-9-93L-12-76Q0-72 11-79L3-85Q-2-92 3-96Z", colour),
        "helm": lambda _: [path("M-7-94V-85H-2V-94Z", IRON),
                           modelled("M-7-95Q-7-103 0-106Q7-103 8-95Z", STEEL, depth=3),
                           line(STEEL, 2, (-10, -94.5), (11, -95))],
        "plume": lambda colour: [path("M0-103Q-4-116-18-106Q-10-106-13-98Q-6-105 0-103", colour),
                                 modelled("M-7-84V-96Q0-109 8-96L9-87L4-84Z", STEEL, depth=3),
                                 line(SOOT, 1.5, (1, -94), (8, -94))],
        "feather": lambda colour: [HATS["hair"](TIMBER), path("M-3-100Q-10-113-21-108Q-12-106-6-98", LINEN),
                                   path("M-14-94L-6-98Q0-108 7-98L15-97Q0-92-14-94", colour)],
        "scholar": lambda colour: [HATS["hair"](LINEN), path("M-7-95L-9-104L1-107L10-103L7-96Z", colour)],
        "crown": lambda colour: [HATS["hair"](colour), path("M-6-97L-8-107L-3-102L0-109L3-102L8-107L6-97Z", GOLD)], }


def person(pose=STAND, coat=AZURE, hat="hair", trim=TIMBER, holds="", robe=False, cloak=None, apron=None, skin=FAIR,
           beard=None, shield="", load="", grounded=True):
    """`trim` colours the hat or hair; `holds` goes in the far hand, `shield` on the near arm, `load` on the back."""
    def leg(hip, joints, colour):
        knee, (x, y) = joints
        ankle = (x + (knee[0] - x) * 0.45, y + (knee[1] - y) * 0.45)
        return [line(colour, 8, (hip, -47), knee), line(colour, 6, knee, (x, y - 2)),
                line(shade(TIMBER, 0.6), 6.2, ankle, (x, y - 2)),
                path(f"M{x - 3} {y + 2}v-6h5q7 3 7 6Z", shade(TIMBER, 0.6))]

    def arm(shoulder, joints, colour):
        elbow, hand = joints
        return [line(colour, 7, (shoulder, -77), elbow), line(colour, 5.4, elbow, hand), circle(*hand, 3, skin)]

    def leaning(*art):
        return place(place(art, 0, 48), 0, -48, rotate=pose.lean)

    hem = "L17-2Q0 3-17-2L-8-56" if robe else "L13-35Q0-31-13-35L-8-56"
    folds = stroke("M-3-52L-7-4M3-52L5-4" if robe else "M-3-52L-5-36M3-52L4-36", shade(coat, 0.5), 1)
    torso = modelled(f"M-10-79Q0-86 10-79Q11-68 8-56{hem}Q-11-68-10-79", coat, folds,
                     apron and path("M-2-76H8L9-56L15-30H-6L-4-56Z", apron), rect(-12, -58, 24, 3.4, TIMBER),
                     rect(1, -58.5, 3.6, 4.4, BRASS), depth=4.5)
    head = [line(shade(skin, 0.5), 5, (0, -88), (0, -82)),
            path("M-6-93Q-6-100 0-100Q7-100 6.6-93L8.4-90L6.4-89.4Q6-84.6 2-85Q-6-86-6-93", skin),
            circle(3.8, -92.8, 0.75, SOOT), beard and path("M-3-91Q2-86 7-89Q8-80 3-77Q-3-82-3-91", beard),
            HATS[hat](trim)]
    hose = "#5d4a52"
    return join(grounded and ground_shadow(15, 0.8),
                cloak and leaning(modelled("M4-83Q-10-86-14-74Q-19-46-30-18Q-12-10 8-20Z", cloak)),
                not robe and [leg(3, pose.far_leg, shade(hose)), leg(-3, pose.near_leg, hose)],
                robe and pose.lean < 5 and ellipse(8, -1, 7, 2.4, TIMBER),
                leaning(load, place(holds, *pose.far_arm[1], rotate=pose.grip), arm(6, pose.far_arm, shade(coat, 0.8)),
                        torso, head, arm(-7, pose.near_arm, lighten(coat, 0.14)), place(shield, -5, -58)))


def waist_up(figure):
    """The upper half of a person, cut on the origin: someone in a boat or behind a parapet."""
    return clip(rect(-90, -160, 180, 160), place(figure, 0, 46))


def _legs(colour, width, *legs):
    return [[line(colour, width * 1.7, hip, knee), line(colour, width, knee, hoof),
             line(SOOT, width * 1.1, hoof, (hoof[0] + 1.5, hoof[1] + 0.5))] for hip, knee, hoof in legs]


def horse(colour="#a5623a", mane=SOOT, cloth=None, rider="", gallop=False):
    """A horse, 110 high, with a saddle `cloth` and a `rider` in the RIDE pose."""
    if gallop:
        far = (((22, -50), (44, -44), (42, -24)), ((-28, -50), (-30, -26), (-42, -3)))
        near = (((22, -48), (42, -32), (60, -20)), ((-32, -52), (-48, -32), (-66, -18)))
    else:
        far = (((22, -50), (35, -31), (29, -12)), ((-26, -50), (-27, -25), (-20, -3)))
        near = (((20, -48), (20, -24), (19, -2)), ((-32, -52), (-39, -26), (-39, -2)))
    body = ("M-44-60Q-42-77-22-74Q-4-69 12-75Q22-100 42-104L44-112L48-103Q56-96 66-80Q64-73 58-76Q50-82 44-84"
            "Q38-72 36-58Q32-42 16-41Q-4-37-20-44Q-42-38-44-60")
    return join(ground_shadow(42, 0.3), path("M-41-70Q-62-72-60-48Q-60-36-68-28Q-48-32-48-56Z", mane),
                _legs(shade(colour), 5, *far), _legs(colour, 5.4, *near), modelled(body, colour),
                path("M44-104Q20-108 6-73L15-76Q24-96 44-100Z", mane), circle(51, -93, 1.3, SOOT),
                cloth
                and [path("M-20-74Q-4-69 12-75L14-46Q-4-40-22-46Z", cloth), stroke("M14-47Q-4-41-22-47", GOLD, 2.4),
                     stroke("M46-99L50-82M58-86L56-78Q30-68 10-82", TIMBER, 1.2)],
                place(rider, -5, -30, 0.92))


def ox(colour="#c9935a"):
    body = "M-46-52Q-44-66-24-64L8-66Q22-74 34-62L52-60L64-40Q60-32 52-37L42-42Q36-24 20-26H-30Q-48-28-46-52"
    return join(ground_shadow(44, 0.3), stroke("M-45-56Q-54-44-51-24", shade(colour), 2.4),
                _legs(shade(colour), 6, ((22, -34), (29, -18), (28, -3)), ((-26, -34), (-25, -18), (-21, -3))),
                _legs(colour, 6.4, ((16, -34), (15, -18), (13, -2)), ((-35, -36), (-39, -18), (-39, -2))),
                modelled(body, colour), stroke("M47-60Q42-72 52-76M51-60Q60-64 61-73", LINEN, 3),
                circle(52, -51, 1.3, SOOT))


def cat(colour=SOOT):
    return join(stroke("M-10-3Q-28-2-24-18Q-22-26-27-30", colour, 4),
                path("M-14 0Q-18-22-2-30Q-6-36-4-48L2-42H7L13-48Q16-34 10-29Q14-14 11 0Z", colour),
                [ellipse(x, -37, 1.6, 1.1, FLAME) for x in (2, 9)])


def fowl(colour=SOOT, breast=None, beak=GOLD):
    """A perched bird, 50 high."""
    body = "M-32 2L-14-16Q-10-32 2-38Q2-50 12-49Q19-48 19-41Q22-14 2-8L-8-8Z"
    return join(stroke("M1-9V0h5M7-10V0h5", beak, 1.5), path("M17-46Q26-45 29-40L18-40Z", beak),
                modelled(body, colour, breast and ellipse(16, -22, 11, 17, breast), depth=2),
                path("M6-34Q12-16-22-6Q-10-30 6-34", lighten(colour, 0.14)), circle(13, -44, 1.5, FLAME))


def fish(colour=STEEL):
    """A fish 60 long, centred on the origin."""
    return join(path("M-18 0L-32-10L-28 0L-32 10ZM-6-8L2-15L10-8Z", shade(colour)),
                modelled("M-22 0Q6-19 29 0Q6 18-22 0", colour, path("M-22 0Q6-6 29-2V-14H-22Z", AZURE, opacity=0.55),
                         depth=2),
                stroke("M16-6Q12 0 16 6", shade(colour), 1), circle(21, -1.5, 1.5, SOOT))


# What hands hold: the grip is on the origin and the business end points up.

def _hafted(head, length, butt=10):
    return join(line(OAK, 2.4, (0, butt), (0, -length)), place(head, 0, -length))


def spear(length=52, butt=58):
    return _hafted(modelled("M0-16Q6-4 0 3Q-6-4 0-16", STEEL, depth=2), length, butt)


def halberd():
    return join(spear(56), place(modelled("M0-3L10-8Q15 0 10 9L0 4L-8 1Z", STEEL, depth=2), 0, -46))


def standard(colour=CRIMSON):
    return _hafted([modelled("M0 0Q-12-5-24 1T-50 2L-40 13L-49 25Q-36 29-24 23T0 24Z", colour, depth=3),
                    path("M-18 4l6 7l-6 8l-6-7Z", GOLD), circle(0, -3, 2.4, GOLD)], 62, 40)


def pick():
    return _hafted(path("M-17 8Q0-7 17 8Q0 0-17 8", STEEL, stroke=STEEL, stroke_width=1.5), 30)


def hammer(colour=IRON):
    return _hafted(modelled("M-8-4H8V6H-8Z", colour, depth=2), 22, 7)


def spade():
    return _hafted(modelled("M-6 4V-8Q0-17 6-8V4Z", STEEL, depth=3), 30, 24)


def staff(length=40, butt=58):
    return line(PINE, 2.2, (0, butt), (0, -length))


def sword(length=42):
    return join(path(f"M-2.4-4V{5 - length}L0 {-length}L2.4 {5 - length}V-4Z", STEEL),
                path(f"M0-4V{-length}L2.4 {5 - length}V-4Z", shade(STEEL)), line(TIMBER, 2.6, (0, -3), (0, 6)),
                line(BRASS, 2.2, (-7, -4), (7, -4)), circle(0, 7, 2.2, BRASS))
