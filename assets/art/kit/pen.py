"""Terse drawing strokes for hand-drawn pictures: flat shapes, mirroring and two-tone shading.

The light always comes from the left. Shadows lean to violet and lights to cream, never to black and white.
"""

import math
import re

from kit import svg
from kit.palette import mix

SHADOW = "#2a1a3e"
SUNLIGHT = "#fff4dc"


def _opacity(opacity):
    return "" if opacity == 1 else f' opacity="{opacity:.2f}"'


def _paint(paint, opacity):
    return f'fill="{paint}"' + ("" if opacity == 1 else f' fill-opacity="{opacity:.2f}"')


def dark(colour, amount=0.28):
    return mix(colour, SHADOW, amount)


def light(colour, amount=0.28):
    return mix(colour, SUNLIGHT, amount)


def fill(outline, paint, opacity=1):
    return f'<path d="{outline}" {_paint(paint, opacity)}/>'


def line(outline, colour, width=2, opacity=1, dash=None, cap="round"):
    dashes = f' stroke-dasharray="{dash}"' if dash else ""
    return (f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width:.2f}" stroke-linecap="{cap}"'
            f' stroke-linejoin="round" stroke-opacity="{opacity:.2f}"{dashes}/>')


def box(x, y, width, height, paint, opacity=1, radius=0):
    return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{width:.1f}" height="{height:.1f}" rx="{radius}"'
            f' {_paint(paint, opacity)}/>')


def oval(x, y, rx, ry, paint, opacity=1):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" {_paint(paint, opacity)}/>'


def dot(x, y, radius, paint, opacity=1):
    return oval(x, y, radius, radius, paint, opacity)


def round_outline(x, y, rx, ry=None):
    """The outline of a circle or an ellipse, for `line`, `clip` and `shaded`."""
    ry = ry or rx
    return f"M{x - rx:.1f},{y:.1f} a{rx},{ry} 0 1 1 {2 * rx},0 a{rx},{ry} 0 1 1 {-2 * rx},0Z"


def through(points):
    """The closed outline through the points."""
    return "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in points) + "Z"


def around(radius, degrees, x=0, y=0):
    """The point at `radius` from (x, y), `degrees` clockwise from the right."""
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def at(x, y, *content, scale=1, turn=0, flip=False, opacity=1):
    """The content with its origin moved to (x, y); `turn` is in degrees, clockwise."""
    transform = f"translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({-scale if flip else scale:.3f} {scale:.3f})"
    return f'<g transform="{transform}"{_opacity(opacity)}>{"".join(content)}</g>'


def both(*content):
    """The content and its mirror image about x = 0."""
    return "".join(content) + at(0, 0, *content, flip=True)


def symmetric(half):
    """Closes an outline with its mirror image about x = 0. `half` uses absolute M, L, Q and C with "x,y" points."""
    segments = [(command, re.findall(r"(-?[\d.]+),(-?[\d.]+)", rest))
                for command, rest in re.findall(r"([MLQC])([^MLQC]*)", half)]

    def mirrored(points):
        return " ".join(f"{-float(x):g},{y}" for x, y in points)

    way_back = [command + mirrored(points[-2::-1] + previous[-1:])
                for (_, previous), (command, points) in zip(segments, segments[1:])]
    return f"{half} L{mirrored(segments[-1][1][-1:])} {' '.join(reversed(way_back))}Z"


def clip(outline, *content):
    return svg.clip(svg.path(outline), *content)


def shaded(outline, colour, *details, depth=14, shade=None):
    """A shape with a crescent of shadow, `depth` wide, down its right side; `details` are clipped to it."""
    lit = at(-depth, -depth * 0.2, fill(outline, colour), line(outline, colour, depth * 0.45))
    return fill(outline, shade or dark(colour)) + clip(outline, lit, *details)


def wash(outline, *colours, across=False):
    """A shape filled with an even gradient, top to bottom or left to right. A colour may be (colour, opacity)."""
    stops = [(i / (len(colours) - 1), *(colour if isinstance(colour, tuple) else (colour,)))
             for i, colour in enumerate(colours)]
    return fill(outline, svg.linear(*stops, end=(1, 0) if across else (0, 1)))


def glow(x, y, radius, colour, opacity=0.7):
    halo = svg.radial((0, colour), (0.35, colour, 0.5), (0.7, colour, 0.13), (1, colour, 0.001))
    return dot(x, y, radius, halo, opacity)


def each(draw, values):
    """Joins one drawing for each value; a tuple is spread over the arguments."""
    return "".join(draw(*value) if isinstance(value, tuple) else draw(value) for value in values)


def star(x, y, radius, colour, points=4, waist=0.35):
    corners = (around(radius * (waist if i % 2 else 1), i * 180 / points - 90, x, y) for i in range(points * 2))
    return fill(through(corners), colour)


def cog(x, y, radius, colour, teeth=10):
    """A spoked gear wheel."""
    pitch = 2 * math.pi * radius * 0.9 / teeth
    spokes = each(lambda angle: at(x, y, box(-radius * 0.7, -radius * 0.07, radius * 1.4, radius * 0.14, colour),
                                   turn=angle), (0, 60, 120))
    return (line(round_outline(x, y, radius * 0.9), colour, radius * 0.26, dash=f"{pitch / 2:.2f}", cap="butt")
            + line(round_outline(x, y, radius * 0.7), colour, radius * 0.24) + spokes + dot(x, y, radius * 0.2, colour))
