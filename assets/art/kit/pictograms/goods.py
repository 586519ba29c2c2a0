"""The seven goods, their groups, and the symbols of science."""

from kit.palette import BRASS, CLAY, CREAM, GOLD, GREEN, INK, PARCHMENT, PARCHMENT_DARK, STEEL, WOOD, darken, lighten
from kit.pictograms.finish import box, cog, disc, glint, inked, line, mirrored, rod, solid
from kit.svg import circle, join, path, place, stroke


def clay():
    brick = join(inked("M-24-10L-14-21H32L22-10Z", lighten(CLAY, 0.45)),
                 inked("M22-10L32-21V6L22 17Z", darken(CLAY, 0.35)),
                 solid("M-24-10H22V17H-24Z", CLAY), line("M-15 8h7M5-1h8", opacity=0.35))
    return join(place(brick, -28, 26), place(brick, 21, 26), place(brick, -4, -9))


def ore():
    nugget = join(inked("M-15 4L-9-13L8-16L17-2L10 14L-7 15Z", "#f09a2a", 3), path("M-13 3L-8-11L7-14L2 0Z", "#ffe9a0"))
    return join(inked("M-53 26L-42-10L-24-16L-8-50L16-38L24-14L42-18L54 22L32 46L-28 48Z", "#3e4252"),
                path("M-50 24L-40-8L-22-14L-7-47L-2-10L-18 20Z", "#737a90"), path("M24-11L41-15L30 14Z", "#5a6075"),
                place(nugget, 2, -12, 1, 10), place(nugget, -24, 22, 0.9, -20), place(nugget, 25, 22, 1.05, 30))


def stone():
    return join(inked("M0-50L48-28L0-4L-48-28Z", "#f0eee4"), inked("M-48-28L0-4V52L-48 27Z", "#bfbeb6"),
                inked("M48-28L0-4V52L48 27Z", "#85868b"),
                line("M-30-18L-25-2L-31 8M-20 24l10 5M18 12l14-7M24 27l12-6M-8-32l12 4", opacity=0.5))


def wood():
    log = join(solid("M-12-15L32-43A19 19 0 0 1 52-11L10 16Z", WOOD), line("M14-14L36-28M24-4L44-17", opacity=0.45),
               solid(disc(0, 0, 19), "#edc684"), stroke(disc(0, 0, 10), WOOD, 2.5), circle(0, 0, 2.5, WOOD))
    return join(place(log, -36, 33, 0.97), place(log, -18, -1, 0.97), place(log, 0, 33, 0.97))


def glass():
    return join(solid(box(-8, -55, 16, 16, 3), "#c99a5c"),
                solid("M-10-38H10V-17C44-6 42 54 12 54H-12C-42 54-44-6-10-17Z", "#9fe6e6"),
                path("M-30 18Q-14 10 0 18T30 18Q31 46 11 51H-11Q-31 46-30 18Z", "#25a5b8"),
                solid(box(-15, -44, 30, 10, 5), "#9fe6e6"), glint("M-13-4Q-25 5-23 24", 5, 0.95))


def cloth():
    dye = "#c23b86"
    return join(rod("M-50-40H50", WOOD, 7),
                solid("M-36-42Q-36-50-28-50H28Q36-50 36-42Q34 0 48 40Q34 54 22 44Q10 36 0 47Q-12 56-22 44Q-34 36-48 42"
                      "Q-34 0-36-42Z", dye),
                stroke("M-40 26Q-30 22-20 28T0 31T21 28T40 25", GOLD, 6),
                line("M-14-36Q-12 0-20 40M14-36Q14 0 21 40", 3, 0.4),
                glint("M-26-38Q-25-14-29 4", opacity=0.45))


def paper():
    sheet = join(solid("M-30-44H30V38H-30Z", CREAM), line("M-18-18H18M-18-5H18M-18 8H6", 4, 0.55),
                 solid(box(-40, -50, 76, 19, 9), PARCHMENT), solid(box(-36, 27, 76, 19, 9), PARCHMENT),
                 inked(disc(-31, -40.5, 4), PARCHMENT_DARK, 2), inked(disc(31, 36.5, 4), PARCHMENT_DARK, 2))
    return place(sheet, 0, 2, 0.98, 10)


def raw_goods():
    """A laden wheelbarrow."""
    return join(place(wood(), 14, -24, 0.52), place(stone(), -18, -22, 0.5), rod("M-30 30L53 2M22 14L30 44", WOOD, 6),
                solid("M-50-10H40L26 22H-32Z", WOOD), line("M-42 6H32"), solid(disc(-28, 33, 17), "#5d4630"),
                circle(-28, 33, 5, BRASS))


def crafted_goods():
    """A crate of finished wares."""
    return join(place(paper(), 20, -22, 0.55, 8), place(glass(), -20, -19, 0.66), solid(box(-45, -2, 90, 53, 3), STEEL),
                inked(box(-35, 8, 70, 33), darken(STEEL, 0.3), 3), rod("M-31 11L31 38M31 11L-31 38", STEEL, 5, 2.5))


def any_good():
    """A tied sack."""
    canvas = "#d8b777"
    return join(solid("M-12-26L-26-48Q-14-55-6-46Q4-57 12-47Q20-52 27-46L12-26Z", canvas),
                solid("M-13-26C-50-4-58 52-24 52H24C58 52 50-4 13-26Z", canvas), rod("M-15-25H15", "#a83a2c", 5),
                line("M-7-17L-15-3M7-17L14-4"), inked("M0 6L17 24L0 42L-17 24Z", WOOD, 3))


def dividers():
    return join(rod("M-34 8Q0 30 36 6", STEEL, 5), mirrored(solid("M-4-30L8-36L36 30L38 55L23 35Z", GOLD)),
                solid(box(-4, -56, 8, 14, 3), GOLD), solid(disc(0, -31, 14), GOLD), circle(0, -31, 4.5, INK))


def gear():
    copper = "#d9823e"
    return join(solid(cog(54, 40) + disc(0, 0, 13), copper), line(disc(0, 0, 27), 3, 0.45),
                glint("M-31-12A33 33 0 0 1-9-32"))


def tablet():
    return join(solid("M-42 52V-32Q-42-40-32-40H-16A17 17 0 0 1 16-40H32Q42-40 42-32V52Z" + disc(0, -41, 4), "#d5b06c"),
                inked(box(-31, -28, 62, 69, 3), "#27584f", 3),
                stroke("M-18-12V25M-6-12V25M6-12V25M18-12V25M-24 18L24-5", CREAM, 4.5))


def science():
    """The lamp of learning."""
    return join(rod("M28 8C60-8 60 36 26 28", GREEN, 6), solid("M-20 52Q-6 46-6 36H14Q14 46 28 52Z", GREEN),
                solid("M-52-2H-34Q-24 8-14 2H26Q40 10 34 24Q26 40 2 40Q-32 38-52-2Z", GREEN),
                solid("M-10 2Q6-18 22 2Z", GOLD), glint("M-26 16Q-16 28 0 29"),
                solid("M-41-8C-62-20-44-38-36-54C-34-38-14-20-41-8Z", "#ffb62e"))


def mask():
    eye = "M8-2Q20-16 35-8Q26 8 8-2Z"
    plume = solid("M0-16Q-14-38 0-54Q14-38 0-16Z", GOLD, 3)
    return join((place(plume, 0, 0, rotate=angle) for angle in (-28, 28, 0)), rod("M-42 10L-32 52", GOLD, 4),
                solid("M0-20Q28-36 55-24Q54 22 26 24Q12 24 0 10Q-12 24-26 24Q-54 22-55-24Q-28-36 0-20Z", "#efe6f5"),
                mirrored(path(eye, INK), stroke("M10-15Q26-25 44-18", "#7a4a9e", 3)))
