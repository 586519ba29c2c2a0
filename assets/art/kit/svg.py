"""SVG as strings. Keyword arguments become attributes: `stroke_width=2` gives `stroke-width="2"`.

Gradients and clips need no bookkeeping: `linear(...)` returns a paint for any `fill` or `stroke`, and `document`
adds the definitions that its body uses.
"""

import hashlib
import math
import re

_DEFINITIONS = {}
_REFERENCE = re.compile(r"url\(#(d[0-9a-f]{10})\)")


def number(value):
    """A value as attribute text, floats kept short."""
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def join(*parts):
    """Concatenates strings and (nested) iterables of strings; None and False are skipped."""
    return "".join(part if isinstance(part, str) else join(*part) for part in parts if part)


def tag(name, *children, **attributes):
    text = "".join(f' {key.replace("_", "-")}="{number(value)}"'
                   for key, value in attributes.items() if value is not None)
    return f"<{name}{text}>{join(*children)}</{name}>" if children else f"<{name}{text}/>"


def document(width, height, *children, view=None):
    """A whole picture. `view` is the (x, y, width, height) of the drawing that it shows, by default its own size."""
    body = join(*children)
    used = {}
    pending = _REFERENCE.findall(body)
    while pending:
        key = pending.pop()
        if key not in used:
            used[key] = _DEFINITIONS[key]
            pending += _REFERENCE.findall(used[key])
    box = " ".join(map(number, view or (0, 0, width, height)))
    return tag("svg", tag("defs", used.values()), body, xmlns="http://www.w3.org/2000/svg", width=width,
               height=height, viewBox=box)


def define(name, *children, **attributes):
    """Registers a definition (gradient, clip, mask, pattern, filter) and returns the "url(#...)" that refers to it."""
    content = join(*children)
    key = "d" + hashlib.sha1(tag(name, content, **attributes).encode()).hexdigest()[:10]
    _DEFINITIONS[key] = tag(name, content, id=key, **attributes)
    return f"url(#{key})"


def _stops(stops):
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A linear gradient, downwards by default. A stop is a colour, (offset, colour) or (offset, colour, opacity).

    Coordinates are fractions of the painted shape unless `absolute`.
    """
    return define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                  gradientUnits="userSpaceOnUse" if absolute else None)


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    """A radial gradient; stops and coordinates as for `linear`."""
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius,
                  gradientUnits="userSpaceOnUse" if absolute else None)


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def place(content, x=0, y=0, scale=1, rotate=0, flip=False, **attributes):
    """`content` mirrored, scaled and rotated (degrees, clockwise) about its origin, which then moves to (x, y)."""
    transform = (f"translate({number(x)} {number(y)}) rotate({number(rotate)}) "
                 f"scale({number(-scale if flip else scale)} {number(scale)})")
    return group(content, transform=transform, **attributes)


def clip(shape, *children):
    """The children, cut to `shape` (plain shapes, not groups)."""
    return group(*children, clip_path=define("clipPath", shape))


def rect(x, y, width, height, fill=None, radius=None, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill=None, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill=None, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def path(data, fill=None, **attributes):
    return tag("path", d=data, fill=fill, **attributes)


def polygon(points, fill=None, **attributes):
    return tag("polygon", points=" ".join(f"{number(x)},{number(y)}" for x, y in points), fill=fill, **attributes)


def stroke(data, colour, width, **attributes):
    """An unfilled path with round ends and corners."""
    style = {"stroke_linecap": "round", "stroke_linejoin": "round", **attributes}
    return path(data, "none", stroke=colour, stroke_width=width, **style)


def polar(radius, degrees, x=0, y=0):
    """The point at `radius` from (x, y), `degrees` clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def star_points(x, y, outer, inner, tips=5):
    return [polar(inner if i % 2 else outer, 180 * i / tips, x, y) for i in range(2 * tips)]
