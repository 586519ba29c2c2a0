"""Plain white icons, drawn round the origin in a square of 64, for the interface to tint."""

from kit.palette import BLACK, WHITE
from kit.pictograms.finish import box, cog, cut, disc, mirrored, star
from kit.svg import path, place, stroke


def _fill(data, colour=WHITE):
    return path(data, colour, stroke=colour, stroke_width=2, stroke_linejoin="round", fill_rule="evenodd")


def _pen(data, width=6):
    return stroke(data, WHITE, width)


def _carved(data, grooves, width=4):
    return cut(_fill(data), stroke(grooves, BLACK, width))


def _struck(glyph):
    return cut(glyph, stroke("M-24-24L24 24", BLACK, 13)) + _pen("M-24-24L24 24", 5)


def _turned(name, shape):
    return {name + side: place(shape, rotate=90 * turn) for turn, side in enumerate(("Right", "Down", "Left", "Up"))}


_PERSON = disc(0, -13, 11) + "M-22 25Q-22 4 0 4Q22 4 22 25Z"
_ARROW = _pen("M-22 0H21M3-19L22 0L3 19", 7)
_NOTES = _fill(disc(-16, 18, 8, 7) + disc(15, 13, 8, 7)) + _pen("M-10 17V-18L21-24V12M-10-10L21-16", 5)
_SPEAKER = _fill("M-27-8H-16L-1-21V21L-16 8H-27Z") + _pen("M8-9Q15 0 8 9M16-19Q32 0 16 19", 5)
_EYE = _pen("M-28 0Q0-33 28 0Q0 33-28 0Z", 5) + _fill(disc(0, 0, 8))
_GLOBE = _pen(disc(0, 0, 25) + disc(0, 0, 11, 25) + "M-23-9H23M-23 9H23", 4)
_CLOUD = "M-16 19A12 12 0 0 1-17-5A17 17 0 0 1 15-8A13.5 13.5 0 0 1 15 19Z"
_SWORD = _fill("M0-33L4-26V10H-4V-26Z") + _pen("M-10 13H10M0 13V28", 5)

GLYPHS = {
    **_turned("Arrow", _ARROW),
    **_turned("Chevron", _pen("M-9-21L12 0L-9 21", 8)),
    "Back": place(_ARROW, flip=True),
    "Close": _pen("M-18-18L18 18M18-18L-18 18", 8),
    "Check": _pen("M-22 2L-8 17L22-17", 9),
    "Gear": _fill(cog(27, 19) + disc(0, 0, 10)),
    "Help": _pen("M-13-12C-12-28 14-28 14-12C14-2 0-3 0 9", 8) + _fill(disc(0, 23, 4)),
    "Menu": _pen("M-22-17H22M-22 0H22M-22 17H22", 7),
    "Play": _fill("M-15-23L24 0L-15 23Z"),
    "Pause": _fill(box(-18, -21, 11, 42, 2) + box(7, -21, 11, 42, 2)),
    "Skip": _fill("M-26-18L-2 0L-26 18ZM2-18L26 0L2 18Z"),
    "Plus": _pen("M-21 0H21M0-21V21", 9),
    "Minus": _pen("M-21 0H21", 9),
    "Lock": _carved(box(-19, -4, 38, 30, 4), "M0 6V15", 7) + _pen("M-11-4V-13A11 11 0 0 1 11-13V-4"),
    "Unlock": _carved(box(-19, -4, 38, 30, 4), "M0 6V15", 7) + _pen("M-11-4V-16A11 11 0 0 1 10-19"),
    "Key": _pen(disc(-13, 13, 11) + "M-5 5L22-22M18-17L26-9M9-8L15-2"),
    "Person": _fill(_PERSON),
    "People": cut(place(_fill(_PERSON), 13, -2, 0.72), place(path(_PERSON, BLACK, stroke=BLACK, stroke_width=11),
                                                             -9, 2, 0.88)) + place(_fill(_PERSON), -9, 2, 0.88),
    "Robot": _carved(box(-20, -12, 40, 35, 7) + disc(-9, 1, 6) + disc(9, 1, 6), "M-8 15H8")
    + _pen("M0-13V-22M-27 0V11M27 0V11", 4) + _fill(disc(0, -24, 3.5)),
    "Chat": _carved("M-20-22H20Q26-22 26-16V7Q26 13 20 13H-2L-16 25V13H-20Q-26 13-26 7V-16Q-26-22-20-22Z",
                    "M-13-4h.1M0-4h.1M13-4h.1", 7.5),
    "Send": _carved("M-27-1L26-24L14 24L0 13L-8 24L-11 6Z", "M-10 7L14-12", 3),
    "Mail": _carved(box(-26, -18, 52, 36, 3), "M-27-15L0 5L27-15"),
    "Globe": _GLOBE,
    "Offline": _struck(_GLOBE),
    "Network": _pen("M-26-8Q0-31 26-8M-17 3Q0-12 17 3M-8 13Q0 6 8 13") + _fill(disc(0, 22, 3)),
    "Cloud": _fill(_CLOUD),
    "Download": _pen("M0-24V10M-14-3L0 11L14-3M-23 14V24H23V14"),
    "Book": mirrored(_fill("M3-15Q13-23 27-20V17Q13 15 3 23Z")),
    "Scroll": _carved(box(-20, -26, 40, 52, 4), "M-10-13H10M-10-1H10M-10 11H2"),
    "Music": _NOTES,
    "MusicOff": _struck(_NOTES),
    "Speaker": _SPEAKER,
    "SpeakerOff": _struck(_SPEAKER),
    "Bell": _fill("M-23 15Q-16 9-16-6Q-16-22 0-24Q16-22 16-6Q16 9 23 15ZM-6 21H6Q5 27 0 27Q-5 27-6 21Z"),
    "Flag": _pen("M-19-25V26", 5) + _fill("M-18-21Q-8-26 2-20T24-20V6Q12 12 2 6T-18 5Z"),
    "Trash": _carved("M-17-10H17L14 26H-14Z", "M-6-2V18M6-2V18") + _pen("M-21-17H21M-7-18V-25H7V-18", 5),
    "Pencil": _carved("M-25 25L-21 9L14-26L26-14L-9 21Z", "M4-21L21-4M-23 7L-7 23", 3),
    "Dice": _carved(box(-23, -23, 46, 46, 8), "M-12-12h.1M12-12h.1M0 0h.1M-12 12h.1M12 12h.1", 9),
    "Eye": _EYE,
    "EyeOff": _struck(_EYE),
    "Hourglass": _pen("M-18-25H18M-18 25H18M-13-24C-13-2 13 2 13 24M13-24C13-2-13 2-13 24", 4.5)
    + _fill("M-11 24Q0 7 11 24ZM-8-11H8L0-2Z"),
    "Clock": _pen(disc(0, 0, 24) + "M0-14V1L10 8", 5),
    "Crown": _fill("M-21 12L-27-16L-12-4L0-23L12-4L27-16L21 12Z") + _pen("M-19 21H19", 5),
    "Trophy": _fill("M-15-24H15V-6Q14 7 3 10V18L13 21V25H-13V21L-3 18V10Q-14 7-15-6Z")
    + mirrored(_pen("M15-18H25Q26-2 12 1", 4)),
    "Star": _fill(star(0, 2, 27)),
    "Exit": _pen("M2-24H-22V24H2M-6 0H25M14-12L26 0L14 12"),
    "Home": _fill("M0-25L28 1H19V24H7V8H-7V24H-19V1H-28Z"),
    "Refresh": _pen("M21 9A22 22 0 1 1 17-14", 6.5) + _fill("M27-25V-4H6Z"),
    "Warning": _carved("M0-25L28 23H-28Z", "M0-7V6M0 16v.1", 6),
    "Info": _carved(disc(0, 0, 26), "M0-1V15M0-13v.1", 7.5),
    "Search": _pen(disc(-6, -6, 17)) + _pen("M8 8L23 23", 8),
    "Swap": _pen("M-23-12H22M11-23L23-12L11-1M23 12H-22M-11 1L-23 12L-11 23", 5.5),
    "Chart": _fill(box(-24, 2, 11, 22) + box(-5, -23, 11, 47) + box(14, -10, 11, 34)),
    "Cards": cut(place(_fill(box(-14, -21, 28, 42, 3)), -9, 0, rotate=-16),
                 place(path(box(-18, -25, 36, 50, 6), BLACK), 9, 1, rotate=12))
    + place(_fill(box(-14, -21, 28, 42, 3) + star(0, 0, 12, 5, 4)), 9, 1, rotate=12),
    "Shield": _fill("M0-27Q11-19 22-20V0Q21 18 0 27Q-21 18-22 0V-20Q-11-19 0-27Z"),
    "Swords": mirrored(place(_SWORD, rotate=45)),
    "Anchor": _pen(disc(0, -21, 5) + "M0-15V25M-11-7H11M-23 7Q-19 25 0 25Q19 25 23 7M-27 13L-23 5L-15 10"
                   "M27 13L23 5L15 10", 5),
    "Tower": _fill("M-19-26H-11V-19H-4V-26H4V-19H11V-26H19V-10L14-6L17 26H7V13A7 7 0 0 0-7 13V26H-17L-14-6L-19-10Z"),
    "Bolt": _fill("M7-27L-18 5H-2L-7 27L18-6H2Z"),
    "Cap": _fill("M0-20L29-7L0 6L-29-7ZM-16 6L0 13L16 6V16Q0 27-16 16Z") + _pen("M25-6V13", 3),
    "Bug": _carved(disc(0, 6, 14, 19), "M0-4V26", 3) + _fill("M-8-16Q0-29 8-16Z")
    + mirrored(_pen("M12-4L23-12M14 6H26M12 15L23 23", 4)),
}
