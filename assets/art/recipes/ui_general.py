"""The theme's pieces, shared by every screen: panels, buttons, controls, tintable shapes, icons, flags, the logo."""

from kit.palette import (BLACK, BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, GREEN, INK, PARCHMENT, PARCHMENT_DARK, RED, TEAL,
                         TEAL_DARK, TEAL_LIGHT, WHITE, darken, lighten, mix)
from kit.pictograms.finish import GILT, blurred, box, centred, disc, inked, lettering, mirrored
from kit.pictograms.glyphs import GLYPHS
from kit.pictograms.heraldry import corner_curl, emblem, flourish, four_corners, inset_box
from kit.sprite import Sprite
from kit.svg import circle, clip, document, join, linear, path, place, polar, radial, rect, stroke

BUNDLE = "ui/general"
EDGE = "#081a1e"
TRIM = linear(BRASS_LIGHT, BRASS, mix(BRASS, BRASS_DARK, 0.7))


def piece(name, width, height, *children, border=None, density=2):
    border = (border,) * 4 if isinstance(border, int) else border
    return Sprite(BUNDLE, name, document(width, height, *children), border, density)


def round_piece(name, size, *children, density=2):
    return Sprite(BUNDLE, name, centred(size, size, *children), density=density)


def layers(width, height, radius, *coats):
    """Concentric rounded rectangles, each an (inset, paint)."""
    return join(path(inset_box(width, height, inset, radius), paint) for inset, paint in coats)


def panels():
    night = linear(mix(TEAL, TEAL_LIGHT, 0.45), TEAL, mix(TEAL, TEAL_DARK, 0.5))
    paper = linear(lighten(PARCHMENT, 0.5), PARCHMENT, mix(PARCHMENT, PARCHMENT_DARK, 0.45))
    yield piece("Panel", 128, 128, layers(128, 128, 18, (0, EDGE), (1, mix(BRASS, TEAL, 0.4)), (3, night)), border=24)
    yield piece("PanelParchment", 128, 128, layers(128, 128, 16, (0, BRASS_DARK), (2, PARCHMENT_DARK), (5, paper)),
                stroke(inset_box(128, 128, 10, 16), BRASS, 1.2, opacity=0.6), border=24)
    yield piece("PanelInset", 96, 96, layers(96, 96, 14, (0, linear("#040f12", "#2a5a62")), (2, "#0b2328")), border=18)
    yield piece("PanelInsetLight", 96, 96, layers(96, 96, 14, (0, linear("#a88f5e", CREAM)), (2, "#e3d1a6")), border=18)
    yield piece("Row", 96, 96, layers(96, 96, 12, (0, linear("#38717a", "#17414a")), (1.5, "#1b4850")), border=16)
    for name, face in (("PanelFramed", night), ("PanelFramedParchment", paper)):
        yield piece(name, 192, 192, layers(192, 192, 18, (0, EDGE), (1.5, TRIM), (7, EDGE), (8.5, face)),
                    stroke(inset_box(192, 192, 15, 18), BRASS, 1.4, opacity=0.75),
                    four_corners(corner_curl(), 192, 192, 15), border=52)
    yield piece("Frame", 96, 96, stroke(inset_box(96, 96, 4, 14), EDGE, 8),
                stroke(inset_box(96, 96, 4, 14), TRIM, 5), border=20)
    yield piece("Bar", 64, 96, rect(0, 0, 64, 96, night), rect(0, 90, 64, 6, EDGE), rect(0, 91, 64, 3, BRASS),
                border=(8, 8, 8, 12))
    tail = inked("M-110-20H-176L-156 10L-176 40H-92V20Z", darken(RED, 0.35), 2) + path("M-120 26L-92 39V26Z", INK)
    ribbon = join(mirrored(tail), inked(box(-122, -42, 244, 70, 3), linear("#c9493a", "#8f2723"), 2),
                  stroke("M-120-35H120M-120 21H120", BRASS_LIGHT, 2))
    yield Sprite(BUNDLE, "Ribbon", centred(360, 88, ribbon), (96, 0, 96, 0), 2)
    plate = "M-118 0Q-104-6-102-20Q-90-22-88-37H88Q90-22 102-20Q104-6 118 0Q104 6 102 20Q90 22 88 37H-88" \
            "Q-90 22-102 20Q-104 6-118 0Z"
    yield Sprite(BUNDLE, "TitlePlate", centred(248, 84, stroke(plate, EDGE, 8), path(plate, night),
                                               stroke(plate, TRIM, 4), mirrored(circle(100, 0, 3.5, BRASS_LIGHT))),
                 (48, 0, 48, 0), 2)
    yield Sprite(BUNDLE, "Divider", centred(480, 28, flourish(476)), density=2)


def button(name, top, bottom, rim):
    return piece(name, 128, 80, path(box(0, 4, 128, 76, 18), BLACK, opacity=0.4),
                 layers(128, 76, 18, (0, EDGE), (1.5, rim), (5, darken(bottom, 0.3)), (6, linear(top, bottom))),
                 stroke("M10 17Q11 9 19 8.5H109Q117 9 118 17", WHITE, 1.6, opacity=0.35), border=(24, 24, 24, 26))


def round_button(name, top, bottom):
    return round_piece(name, 96, circle(0, 2, 46, BLACK, opacity=0.4), circle(0, 0, 45, EDGE), circle(0, 0, 43.5, GILT),
                       circle(0, 0, 39, darken(bottom, 0.4)), circle(0, 0, 37.5, linear(top, bottom)),
                       stroke("M-29-18A34 34 0 0 1 14-31", WHITE, 2, opacity=0.3))


def buttons():
    faces = {"Primary": ("#f6d57f", "#cf9636"), "Secondary": ("#2a6a74", "#153f47"), "Danger": ("#cf5140", "#8a2520"),
             "Confirm": ("#5cad68", "#286b3d")}
    for kind, (top, bottom) in faces.items():
        yield button("Button" + kind, top, bottom, linear("#fff0bd", BRASS_DARK) if kind == "Primary" else TRIM)
        yield round_button("ButtonRound" + kind.replace("Secondary", ""), top, bottom)
    yield button("ButtonDisabled", "#5b6b6d", "#414f52", linear("#849092", "#4b585a"))
    tab = "M1.5 80V18Q1.5 1.5 18 1.5H110Q126.5 1.5 126.5 18V80"
    for name, paint, edge in (("Tab", linear("#1b4850", TEAL_DARK), mix(BRASS, TEAL, 0.5)),
                              ("TabActive", linear(CREAM, PARCHMENT), BRASS)):
        yield piece(name, 128, 72, path(tab, paint, stroke=edge, stroke_width=3), border=(22, 22, 22, 4))


def controls():
    for name, rim in (("TextField", linear(BRASS_DARK, BRASS)), ("TextFieldFocus", "#ffd76a")):
        face = linear((0, PARCHMENT_DARK), (0.14, CREAM), (1, CREAM))
        yield piece(name, 96, 72, layers(96, 72, 13, (0, EDGE), (1, rim), (4, face)), border=18)
    for name, face in (("SwitchON", linear(darken(GREEN), lighten(GREEN, 0.15))),
                       ("SwitchOff", linear("#061518", "#22454c"))):
        yield piece(name, 112, 56, layers(112, 56, 28, (0, EDGE), (1, TRIM), (4, face)))
    yield round_piece("Knob", 56, circle(0, 2, 25, BLACK, opacity=0.4), inked(disc(0, 0, 24), GILT, 1.5),
                      circle(0, 0, 16, linear(BRASS, "#fbe9ad")), circle(0, 0, 5, BRASS_DARK, opacity=0.6))
    well = layers(56, 56, 11, (0, EDGE), (1, TRIM), (4, linear("#061518", "#1b4047")))
    yield piece("CheckBox", 56, 56, well)
    yield piece("CheckMark", 56, 56, stroke("M15 29L24 39L42 17", BRASS_LIGHT, 7))
    yield piece("SliderTrack", 64, 20, layers(64, 20, 10, (0, linear(EDGE, "#38717a")), (1.5, "#081c20")),
                border=(10, 0, 10, 0))
    yield piece("SliderFill", 64, 20, layers(64, 20, 10, (2, TRIM)), border=(10, 0, 10, 0))
    yield piece("ScrollTrack", 12, 48, rect(0, 0, 12, 48, BLACK, 6, opacity=0.3), border=(0, 6, 0, 6))
    yield piece("ScrollThumb", 12, 48, rect(1, 0, 10, 48, linear(BRASS_LIGHT, BRASS, end=(1, 0)), 5),
                border=(0, 6, 0, 6))
    yield round_piece("Spinner", 96, (circle(*polar(36, 36 * i), 3.5 + i * 0.5, WHITE, opacity=0.15 + 0.094 * i)
                                      for i in range(10)))
    yield round_piece("RingBrass", 128, stroke(disc(0, 0, 59), EDGE, 10), stroke(disc(0, 0, 59), GILT, 6.5))
    yield round_piece("Badge", 48, inked(disc(0, 0, 22), GILT, 2), circle(0, 0, 18, linear("#dc5a46", "#9a2822")))


def tintable_shapes():
    fade = ((0, WHITE, 1), (0.25, WHITE, 0.84), (0.75, WHITE, 0.16), (1, WHITE, 0))
    yield piece("White", 8, 8, rect(0, 0, 8, 8, WHITE))
    yield piece("Round", 64, 64, rect(0, 0, 64, 64, WHITE, 16), border=18)
    yield piece("RoundSmall", 32, 32, rect(0, 0, 32, 32, WHITE, 7), border=8)
    yield piece("Pill", 96, 48, rect(0, 0, 96, 48, WHITE, 24), border=(24, 0, 24, 0))
    yield piece("Outline", 64, 64, stroke(inset_box(64, 64, 2, 16), WHITE, 4), border=18)
    yield piece("topRounded", 64, 64, rect(0, 0, 64, 96, WHITE, 20), border=(22, 22, 22, 2))
    yield piece("topLeftRounded", 64, 64, rect(0, 0, 96, 96, WHITE, 20), border=(22, 22, 2, 2))
    yield piece("topRightRounded", 64, 64, rect(-32, 0, 96, 96, WHITE, 20), border=(2, 22, 22, 2))
    yield round_piece("Circle", 128, circle(0, 0, 63.5, WHITE))
    yield round_piece("Ring", 128, stroke(disc(0, 0, 59), WHITE, 9))
    yield piece("Triangle", 48, 32, path("M0 0H48L24 32Z", WHITE))
    yield round_piece("Glow", 256, circle(0, 0, 128, radial(*fade)), density=1)
    yield piece("Shadow", 160, 160, blurred(10, rect(28, 28, 104, 104, WHITE, 16)), border=64, density=1)
    yield piece("GlowOutline", 160, 160, blurred(7, stroke(box(28, 28, 104, 104, 16), WHITE, 16)), border=64, density=1)
    for side, start, end in (("Top", (0, 0), (0, 1)), ("Bottom", (0, 1), (0, 0)),
                             ("Left", (0, 0), (1, 0)), ("Right", (1, 0), (0, 0))):
        yield piece("Gradient" + side, 128, 128, rect(0, 0, 128, 128, linear(*fade, start=start, end=end)))
    yield piece("Vignette", 512, 512, rect(0, 0, 512, 512, radial((0.4, WHITE, 0), (0.7, WHITE, 0.3), (1, WHITE, 1),
                                                                  radius=0.72)), density=1)
    beam = radial((0, WHITE, 0.9), (1, WHITE, 0), centre=(0, 0), radius=256, absolute=True)
    yield round_piece("Rays", 512, (place(path("M0 0L-28-256H28Z", beam), rotate=22.5 * i) for i in range(16)),
                      density=1)
    yield round_piece("Sparkle", 64, path("M0-31Q3-3 31 0Q3 3 0 31Q-3 3-31 0Q-3-3 0-31Z", WHITE))


def language_flags():
    def rows(*colours):
        return join(rect(0, 64 * i / len(colours), 96, 64, colour) for i, colour in enumerate(colours))

    def columns(*colours):
        return join(rect(32 * i, 0, 96, 64, colour) for i, colour in enumerate(colours))

    red, blue, gold, saltire, cross = "#cf2b37", "#21468b", "#f7c531", "M0 0L96 64M96 0L0 64", "M48 0V64M0 32H96"
    flags = {"de": rows("#1a1a1a", red, gold), "fr": columns(blue, WHITE, red), "it": columns("#14914d", WHITE, red),
             "es": rows(red, gold, gold, red), "nl": rows(red, WHITE, blue), "pl": rows(WHITE, red),
             "en": join(rows(blue), stroke(saltire, WHITE, 13), stroke(saltire, red, 4), stroke(cross, WHITE, 21),
                        stroke(cross, red, 12))}
    for code, cloth in flags.items():
        yield piece("Flag_" + code, 96, 64, clip(rect(2, 2, 92, 60, radius=7), cloth),
                    stroke(box(2, 2, 92, 60, 7), TRIM, 3))


def logo():
    gilt = linear((0.2, "#fff6d6"), (0.5, BRASS_LIGHT), (0.8, BRASS))
    word = join(lettering("Tollgard", 0, 9, 200, EDGE, EDGE, 22), lettering("Tollgard", 0, 0, 200, EDGE, EDGE, 20),
                lettering("Tollgard", 0, 0, 200, gilt, BRASS_DARK, 6))
    rules = mirrored(stroke("M100-98H330", EDGE, 12), stroke("M100-98H330", BRASS, 5),
                     inked("M345-112L359-98L345-84L331-98Z", GILT, 3))
    yield Sprite(BUNDLE, "Logo", centred(960, 440, rules, place(emblem(), 0, -104, 1.85), place(word, 0, 150)))
    # Only the home screen's credits show the word alone.
    yield Sprite("ui/home", "LogoWord", centred(960, 240, place(word, 0, 48)))
    yield round_piece("Emblem", 256, place(emblem(), scale=2.1))
    yield round_piece("WindowIcon", 128, place(emblem(), scale=1.05), density=1)


def sprites():
    for family in (panels, buttons, controls, tintable_shapes, language_flags, logo):
        yield from family()
    for name, glyph in GLYPHS.items():
        yield round_piece("Icon" + name, 64, glyph, density=1.5)
