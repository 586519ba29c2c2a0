"""The stage of a card picture: 400 by 620, painted from the back to the front."""

import math
import random

from kit.crops import CARD_HEIGHT as BOTTOM, CARD_WIDTH as RIGHT
from kit.palette import lighten, mix
from kit.scenery import nature
from kit.scenery.light import (AQUA, EARTH, FIR, GLEAM, GRASS, LEAF, LIMESTONE, LINEN, MEADOW, OAK, PANE, PLASTER,
                               SLATE, SOOT, TILE, TIMBER, WHEAT, shade, shaded)
from kit.scenery.solids import arch, glow, line, masonry, smooth, trace
from kit.svg import circle, clip, ellipse, group, join, linear, path, place, polygon, radial, rect


class Scene:
    """Collects the layers of one picture. A `y` is where a layer starts; `far` is how deep in the haze it lies."""

    def __init__(self, hour, seed):
        self.hour = hour
        self._chance = random.Random(seed)
        self._layers = []
        self._sun_x = 110

    def body(self):
        return join(self._layers)

    def paint(self, *art, far=0.0):
        """Adds art already in the picture's coordinates."""
        self._layers.append(self.hour.tint(join(art), far))

    def put(self, art, x, y, scale=1.0, far=0.0, flip=False, rotate=0):
        self.paint(place(art, x, y, scale, rotate, flip), far=far)

    def scatter(self, art, *places, far=0.0):
        """Puts `art` at each (x, y, scale)."""
        for spot in places:
            self.put(art, *spot, far=far)

    def float(self, art, x, y, scale=1.0, far=0.0, flip=False):
        """Puts `art` on water, over its rippled reflection."""
        ripples = [rect(0, y + 2 + i * 7, RIGHT, 6 - i * 0.3) for i in range(18)]
        mirrored = place(group(shaded(join(art)), transform="scale(1 -.7)"), x, y, scale, flip=flip, opacity=0.42)
        self.paint(clip(ripples, mirrored), far=far)
        self.put(art, x, y, scale, far, flip)

    def _between(self, low, high):
        return self._chance.uniform(low, high)

    def _fade(self, y):
        """Deepens the foreground below `y`."""
        self._layers.append(rect(0, y, RIGHT, BOTTOM - y, linear((0, self.hour.shadow, 0), (1, self.hour.shadow, 0.4))))

    # The sky

    def sky(self, horizon=400, sun=(100, 250), size=30, rays=False, clouds=3):
        hour, (x, y) = self.hour, sun
        self._sun_x = x
        art = [rect(0, 0, RIGHT, BOTTOM, linear(*hour.sky, end=(0, horizon), absolute=True))]
        art += [circle(self._between(0, RIGHT), self._between(0, horizon * (0.7 if hour.moon else 0.3)),
                       self._between(0.6, 1.6), GLEAM, opacity=0.7) for _ in range(hour.stars)]
        if rays:
            art += [place(polygon([(0, 0), (-55, -700), (55, -700)], hour.sun, opacity=0.11), x, y, 1, turn)
                    for turn in range(0, 360, 20)]
        art += [circle(x, y, size + ring, hour.sun, opacity=opacity)
                for ring, opacity in ((85, 0.07), (48, 0.1), (20, 0.16), (0, 1))]
        if hour.moon:
            art += [circle(x + size * dx, y + size * dy, size * r, hour.haze, opacity=0.16)
                    for dx, dy, r in ((-0.3, -0.3, 0.24), (0.35, 0.1, 0.17), (-0.1, 0.5, 0.13))]
        side = self._chance.randrange(2)
        for i in range(clouds):
            height = horizon * (0.24 + 0.56 * i / clouds) + self._between(-12, 12)
            puff = nature.cloud(hour.cloud, mix(hour.cloud, hour.sky[1], 0.5), self._chance.random())
            across = (60, 340)[(i + side) % 2] + self._between(-45, 45)
            if abs(across - x) > size + 70 or abs(height - 18 - y) > size + 24:
                art.append(place(puff, across, height, 1.1 - 0.22 * i, opacity=0.92))
        self._layers.append(join(art))

    def birds(self, x, y, colour=SLATE):
        self.scatter(nature.bird(colour), (x, y, 1), (x + 30, y - 16, 0.75), (x + 44, y + 10, 0.6))

    # The land

    def mountains(self, y, height=110, far=0.6, colour="#6f7fa6", snow=True):
        peaks = [(x + self._between(-35, 35), height * self._between(0.6, 1.05)) for x in (130, 400, -10, 270)]
        for x, rise in peaks:
            top, spread = y - rise, rise * 1.35
            spine = [(x, top), (x - 7, top + rise * 0.3), (x + 12, top + rise * 0.5), (x - 6, y), (x + 10, y + 90)]
            outline = polygon([(x - spread * 1.5, y + 90), (x - spread * 0.5, top + rise * 0.52),
                               (x - spread * 0.36, top + rise * 0.46), (x, top),
                               (x + spread * 0.4, top + rise * 0.42), (x + spread * 1.6, y + 90)])
            cap = polygon([(x - 90, top), *((x - 60 + i * 15, top + rise * (0.24 + i % 2 * 0.13)) for i in range(9)),
                           (x + 90, top)], "#ffffff")
            dark = polygon([*spine, (x + 400, y + 90), (x + 400, top)], "#2a2a60", opacity=0.3)
            self.paint(clip(outline, rect(-200, top, 800, rise + 90, colour), snow and cap), far=far)
            self._layers.append(clip(outline, group(dark, opacity=1.15 - far)))

    def hills(self, y, colour=GRASS, far=0.0, swell=18, trees=0):
        """A rolling ridge, dotted with `trees`."""
        phase, pace = self._between(0, 6.3), self._between(65, 100)

        def crest(x):
            return y + swell * math.sin(x / pace + phase)

        edge = [(x, crest(x)) for x in range(0, RIGHT + 1, 10)]
        lower = [(x, height + 16 + 14 * math.sin(x / 70 + phase * 2)) for x, height in edge]
        self.paint(path(trace(edge) + f"V{BOTTOM}H0Z", lighten(colour, 0.18)),
                   path(trace(lower) + f"V{BOTTOM}H0Z", colour), far=far)
        for x in (self._between(0, RIGHT) for _ in range(trees)):
            kind = self._chance.choice([nature.tree, nature.poplar])
            self.put(kind(), x, crest(x) + 9, self._between(0.25, 0.42), far)

    def woods(self, y, scale=0.7, far=0.35, kind=nature.fir, colour=FIR):
        self.paint(rect(0, y - 8, RIGHT, BOTTOM, shade(colour, 0.5)), far=far)
        for x in range(-10, RIGHT + 30, round(34 * scale)):
            self.put(kind(colour), x, y + self._between(0, 12), scale * self._between(0.75, 1.2), far)

    def town(self, y, far=0.5, scale=1.0):
        """A skyline of gables and spires."""
        x, art = -15, [rect(0, y - 2, RIGHT, BOTTOM, shade(PLASTER))]
        while x < RIGHT:
            spire = self._chance.random() < 0.2
            width = (16 if spire else self._between(22, 34)) * scale
            top = y - (self._between(58, 84) if spire else self._between(20, 48)) * scale
            peak, side = top - width * (2.2 if spire else 0.7), 11 * scale
            wall, roof = self._chance.choice([PLASTER, LIMESTONE, "#eec39a"]), self._chance.choice([TILE, TILE, SLATE])
            art += [rect(x, top, width + side, y - top, shade(wall)), rect(x, top, width, y - top, wall),
                    polygon([(x + width / 2, peak), (x + width / 2 + (0 if spire else side), peak),
                             (x + width + side + 1, top + 1), (x + width, top + 1)], shade(roof, 0.6)),
                    polygon([(x - 1, top + 1), (x + width / 2, peak), (x + width + 1, top + 1)],
                            roof if spire else wall),
                    [rect(x + width * across, top + down * scale, 3.5 * scale, 6 * scale, PANE, opacity=0.7)
                     for across in (0.22, 0.62) for down in (4, 15) if self._chance.random() < 0.7]]
            x += width + side * 0.8
        self.paint(art, far=far)

    def ground(self, y, colour=GRASS, tufts=True):
        self.hills(y, colour, swell=5)
        for _ in range(26):
            x, depth = self._between(0, RIGHT), self._between(0.15, 1)
            mark = (path("M-6 0L-8-8L-2-2L0-11L2-2L8-8L6 0Z", shade(colour, 0.45)) if tufts
                    else ellipse(0, 0, 11, 2, self._chance.choice([shade(colour, 0.3), lighten(colour, 0.2)])))
            self.put(mark, x, y + 12 + (BOTTOM - y) * depth, 0.3 + depth * 0.8)
        self._fade(y + 30)

    def paving(self, y, colour=LIMESTONE, checker=None):
        """Flagstones in perspective, alternating with `checker` if given."""
        def corner(column, row):
            depth = 1.2 ** row
            return 200 + column * 26 * depth, y + 52 * (depth - 1)

        stones = []
        for row in range(11):
            shift = 0 if checker else row % 2 / 2
            for column in range(-9, 9):
                corners = [corner(column + shift + a, row + b) for a, b in ((0, 0), (1, 0), (1, 1), (0, 1))]
                if corners[0][1] < BOTTOM and corners[1][0] > -40 and corners[0][0] < RIGHT + 40:
                    tone = checker if checker and (row + column) % 2 else shade(colour, self._between(0, 0.28))
                    stones.append(polygon(corners, tone, stroke=shade(colour, 0.4), stroke_width=0.7))
        self.paint(rect(0, y, RIGHT, BOTTOM, colour), stones)
        self._fade(y)

    def _winding(self, y, start, end, width):
        middle = smooth([(start, y, 5), (start + 36, y + (BOTTOM - y) * 0.16, width * 0.13),
                         ((start + end) / 2 - 44, y + (BOTTOM - y) * 0.48, width * 0.42), (end, BOTTOM, width)], 10)
        return trace([(x - half, h) for x, h, half in middle] + [(x + half, h) for x, h, half in middle[::-1]]) + "Z"

    def road(self, y, start=220, end=200, width=110, colour="#ead3a0"):
        self.paint(path(self._winding(y, start, end, width), colour, stroke=EARTH, stroke_width=1.5))

    # Water

    def _water(self, y):
        hour = self.hour
        art = [rect(0, y, RIGHT, BOTTOM - y, linear((0, mix(hour.sky[2], hour.water, 0.35)), (0.35, hour.water),
                                                    (1, mix(hour.water, hour.shadow, 0.55))))]
        for i in range(54):
            depth = self._between(0, 1) ** 1.5
            glitter = i % 2
            x = self._sun_x + self._between(-1, 1) * (14 + 50 * depth) if glitter else self._between(0, RIGHT)
            length = self._between(8, 26) * (0.6 + 1.6 * depth)
            art.append(rect(x - length / 2, y + 2 + depth * (BOTTOM - y), length, 1.2 + 2 * depth,
                            hour.sun if glitter else hour.sky[2], 1.5, opacity=0.7 - 0.45 * depth if glitter else 0.3))
        return join(art)

    def water(self, y):
        self._layers.append(self._water(y))

    def pool(self, outline, y, rim=None):
        """Water inside the path `outline`, whose top is at `y`."""
        self.paint(rim and path(outline, "none", stroke=rim, stroke_width=9, stroke_linejoin="round"))
        self._layers.append(clip(path(outline), self._water(y)))

    def deep(self, y):
        """The sea in section, from its surface at `y` down to a sandy bed."""
        surface = f"M0 {y}" + "q12.5-8 25 0t25 0" * 8 + f"V{BOTTOM}H0Z"
        self._layers.append(join(path(surface, linear("#4fc2bd", "#1c7c93", "#12345c")),
                                 [ polygon([(x, y), (x + 26, y), (x + 190, BOTTOM), (x + 100, BOTTOM)],
                                           linear((0, GLEAM, 0.22), (1, GLEAM, 0)))
                                  for x in (-20, 70, 140, 250)]))
        self.paint(path("M0 470Q60 430 130 480T280 470T400 440V620H0Z", "#1a5a7c"),
                   path("M0 530Q120 500 220 520T400 510V620H0Z", "#7fa89c"))
        self._fade(530)

    def waves(self, y, size=1.0):
        """Rows of breakers from `y` to the bottom."""
        for row, top in enumerate(range(y, BOTTOM + 20, round(34 * size))):
            span = (64 + 14 * row) * size
            crest = f"q{span * .45:.1f} 0 {span * .72:.1f} {-span * .27:.1f}q{-span * .02:.1f} {span * .25:.1f} " \
                    f"{span * .28:.1f} {span * .27:.1f}"
            edge = f"M{-self._between(10, span):.1f} {top}" + crest * int(RIGHT / span + 2) + f"V{BOTTOM + 9}H-200Z"
            swell = linear(mix(self.hour.water, AQUA, 0.5), mix(self.hour.water, self.hour.shadow, 0.3 + 0.1 * row),
                           start=(0, top - span * 0.27), end=(0, top + 26 * size), absolute=True)
            self._layers.append(join(path(edge, mix(self.hour.sun, AQUA, 0.35)), place(path(edge, swell), 1.5, 4)))

    def quay(self, y, colour=LIMESTONE, height=34):
        """A harbour wall across the picture, paved above and with water below."""
        self.paint(rect(0, y - 26, RIGHT, 26, lighten(colour, 0.2)), rect(0, y, RIGHT, height, shade(colour, 0.7)),
                   place(masonry(440, height, shade(colour, 0.7), 11), 200, y + height), rect(0, y, RIGHT, 4, colour))
        self.water(y + height)
        self.paint(rect(0, y + height - 3, RIGHT, 12, SOOT, opacity=0.25))

    # Indoors

    def room(self, colour, windows=((120, 340, 110, 200),), pointed=False, stone=True):
        """A wall pierced by `windows`, each (x, sill, width, height), that look out on the hour's sky."""
        outside = Scene(self.hour, self._chance.random())
        if windows:
            x, sill, _, height = windows[0]
            outside.sky(sill - 10, (x - 18, sill - height * 0.68), 14, clouds=2)
            outside.hills(sill - 44, far=0.55, swell=10)
            outside.town(sill, 0.3, 0.55)
        self.paint(rect(0, 0, RIGHT, BOTTOM, colour),
                   group(place(masonry(460, BOTTOM, colour, 22), 200, BOTTOM), opacity=0.5) if stone else
                   [rect(x, 0, 20, BOTTOM, shade(colour, 0.16)) for x in range(0, RIGHT, 40)])
        self._layers.append(rect(0, 0, RIGHT, BOTTOM, radial((0, self.hour.sun, 0.22), (0.45, self.hour.shadow, 0.05),
                                                             (1, self.hour.shadow, 0.6), centre=(0.42, 0.5),
                                                             radius=0.72)))
        for x, sill, width, height in windows:
            self.paint(arch(x, sill, width + 20, height + 12, lighten(colour, 0.25), pointed))
            self._layers.append(clip(arch(x, sill, width, height, None, pointed), outside.body()))
            self.paint(width < 170 and [line(TIMBER, 3, (x, sill), (x, sill - height + 2)),
                                        line(TIMBER, 3, (x - width / 2, sill - height * 0.55),
                                             (x + width / 2, sill - height * 0.55))],
                       rect(x - width / 2 - 16, sill, width + 32, 9, lighten(colour, 0.4)),
                       rect(x - width / 2 - 10, sill + 9, width + 26, 6, SOOT, opacity=0.22))

    def sunbeam(self, x=120, y=220):
        self._layers.append(polygon([(x - 50, y + 90), (x + 45, y - 40), (x + 430, BOTTOM), (x + 90, BOTTOM)],
                                    linear((0, self.hour.sun, 0.2), (1, self.hour.sun, 0.02))))

    def table(self, y, colour=OAK, cloth=None):
        """A table top from `y` to near the bottom, with a runner of colour `cloth`."""
        edge = 572
        planks = [polygon([(200 + i * 56, y), (256 + i * 56, y), (290 + i * 90, edge), (200 + i * 90, edge)],
                          lighten(colour, (0.2, 0.1, 0.15)[i % 3])) for i in range(-4, 4)]
        self.paint(rect(0, y - 8, RIGHT, 8, SOOT, opacity=0.2), planks, rect(0, edge, RIGHT, 60, shade(colour, 1.6)),
                   rect(0, edge, RIGHT, 20, shade(colour, 0.6)))
        if cloth:
            self.paint(polygon([(105, y), (315, y), (372, edge), (48, edge)], cloth),
                       rect(48, edge, 324, 60, shade(cloth)),
                       [line(WHEAT, 3, (top, y + 1), (low, edge), (low, BOTTOM))
                        for top, low in ((114, 62), (306, 358))])

    # Finishing touches

    def lamplight(self, x, y, radius=150):
        self._layers.append(glow(x, y, radius, "#FF9C40", 0.45))

    def mist(self, y, height=70):
        self._layers.append(rect(0, y - height / 2, RIGHT, height,
                                 linear((0, self.hour.cloud, 0), (0.5, self.hour.cloud, 0.55),
                                        (1, self.hour.cloud, 0))))

    def verge(self, plant=None, scale=1.0):
        """Plants that frame the bottom corners: dark fronds unless another `plant` is given."""
        plant = plant or nature.frond(shade(FIR, 0.8))
        for x, turn, size in ((-4, 14, 1.25), (16, 40, 0.95), (52, 20, 0.6), (404, -12, 1.35), (384, -38, 1),
                              (344, -16, 0.62)):
            self.put(plant, x, BOTTOM + 8, size * scale, rotate=turn)

    def bough(self, colour=LEAF):
        """Leaves hanging into the upper right corner."""
        for x, y, turn, size in ((420, 60, 235, 1.7), (410, -10, 215, 1.8), (425, 120, 215, 1.3), (350, -20, 235, 1.3)):
            self.put(nature.frond(shade(colour, 0.9)), x, y, size, rotate=turn)

    def bunting(self, y, colours, sag=36):
        cord = smooth([(-10, y), (200, y + sag), (410, y - 20)], 7)
        self.paint(line(LINEN, 1.2, *cord), [polygon([a, b, ((a[0] + b[0]) / 2, a[1] + 27)], colours[i % len(colours)])
                                             for i, (a, b) in enumerate(zip(cord, cord[1:]))])

    def countryside(self, y=430, colour=GRASS, mountains=True, **sky):
        """Sky, distance and open ground from `y`."""
        self.sky(y - 60, **sky)
        if mountains:
            self.mountains(y - 60)
        self.hills(y - 62, MEADOW, 0.5)
        self.hills(y - 30, GRASS, 0.28, 12, trees=7)
        self.ground(y, colour, tufts=colour in (GRASS, MEADOW))

    def square(self, y=450, colour=LIMESTONE, **sky):
        """Sky, two depths of town and a pavement from `y`."""
        self.sky(y - 50, **sky)
        self.town(y - 36, 0.68, 1.0)
        self.town(y, 0.36, 1.25)
        self.paving(y, colour)

    def seascape(self, y=400, **sky):
        """Sky, a far shore and water from `y`."""
        self.sky(y, **sky)
        self.hills(y - 10, SLATE, 0.7, 24)
        self.hills(y + 6, LEAF, 0.5, 20)
        self.water(y)
