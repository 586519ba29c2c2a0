"""The finish that all pictograms share: an ink outline, light from the upper left, a pale rim.

Pictograms are drawn round the origin and reach about 56 units each way, in a square of 128.
"""

from kit.palette import BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, INK, WHITE, darken, lighten
from kit.svg import define, document, group, join, linear, number, path, place, polar, rect, star_points, stroke, tag

SIZE = 128
OUTLINE = 4
GILT = linear((0, "#fbe9ad"), (0.3, BRASS_LIGHT), (0.65, BRASS), (1, BRASS_DARK), end=(0.25, 1))


def lit(colour):
    """A paint that runs from light to shade across the shape."""
    return linear(lighten(colour, 0.35), colour, darken(colour, 0.22), end=(0.7, 1))


def inked(data, paint, width=OUTLINE, **attributes):
    """An outlined shape, painted as given."""
    return path(data, paint, stroke=INK, stroke_width=width, stroke_linejoin="round", fill_rule="evenodd", **attributes)


def solid(data, colour, width=OUTLINE):
    """An outlined, shaded shape."""
    return inked(data, lit(colour), width)


def rod(data, colour, width, outline=OUTLINE):
    """An outlined thick line."""
    return stroke(data, INK, width + 2 * outline - 1) + stroke(data, colour, width)


def line(data, width=2.5, opacity=0.6):
    return stroke(data, INK, width, opacity=opacity)


def glint(data, width=3.5, opacity=0.7):
    return stroke(data, WHITE, width, opacity=opacity)


def disc(x, y, radius, radius_y=None):
    """Path data of a circle or an ellipse."""
    arc = f"a{number(radius)} {number(radius_y or radius)} 0 1 0"
    return f"M{number(x - radius)} {number(y)}{arc} {number(2 * radius)} 0{arc} {number(-2 * radius)} 0Z"


def box(x, y, width, height, radius=0):
    """Path data of a rectangle with round corners."""
    arc = f"a{radius} {radius} 0 0 1"
    across, down = width - 2 * radius, height - 2 * radius
    return (f"M{x + radius} {y}h{across}{arc} {radius} {radius}v{down}{arc} {-radius} {radius}"
            f"h{-across}{arc} {-radius} {-radius}v{-down}{arc} {radius} {-radius}Z")


def outline(points):
    """Path data of a polygon."""
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + "Z"


def star(x, y, outer, inner=None, tips=5):
    """Path data of a star."""
    return outline(star_points(x, y, outer, inner or outer * 0.45, tips))


def cog(outer, inner, teeth=8):
    """Path data of a toothed wheel."""
    tooth = ((inner, -0.3), (outer, -0.18), (outer, 0.18), (inner, 0.3))
    return outline(polar(radius, 360 * (i + turn) / teeth) for i in range(teeth) for radius, turn in tooth)


def mirrored(*half):
    """The drawing together with its reflection in x = 0."""
    content = join(*half)
    return content + group(content, transform="scale(-1 1)")


def cut(shape, *holes):
    """`shape` with the black parts of `holes` taken out."""
    area = {"x": -2000, "y": -2000, "width": 4000, "height": 4000}
    return group(shape, mask=define("mask", rect(**area, fill=WHITE), *holes, maskUnits="userSpaceOnUse", **area))


def blurred(amount, *children, **attributes):
    blur = define("filter", tag("feGaussianBlur", stdDeviation=amount), x=-1, y=-1, width=3, height=3)
    return group(*children, filter=blur, **attributes)


def rimmed(*children, colour=CREAM, width=2.5):
    """The drawing with a thin rim all round, which keeps its outline readable on dark ground."""
    rim = define("filter",
                 tag("feGaussianBlur", stdDeviation=width * 0.62, **{"in": "SourceAlpha"}),
                 tag("feComponentTransfer", tag("feFuncA", type="linear", slope=12, intercept=-0.4), result="wide"),
                 tag("feFlood", flood_color=colour),
                 tag("feComposite", in2="wide", operator="in", result="rim"),
                 tag("feComposite", in2="rim", **{"in": "SourceGraphic"}),
                 x=-0.3, y=-0.3, width=1.6, height=1.6)
    return group(*children, filter=rim)


def lettering(text, x, y, size, paint, edge=INK, edge_width=0, spacing=0):
    """Centred text in the title face; y is the baseline."""
    def layer(**style):
        return tag("text", text, x=x, y=y, font_family="Vollkorn", font_weight=800, font_size=size,
                   text_anchor="middle", letter_spacing=spacing, **style)

    edging = layer(fill=edge, stroke=edge, stroke_width=edge_width, stroke_linejoin="round") if edge_width else ""
    return edging + layer(fill=paint)


def centred(width, height, *children):
    """A picture whose origin is its middle."""
    return document(width, height, *children, view=(-width / 2, -height / 2, width, height))


def pictogram(*children, width=SIZE):
    return centred(width, SIZE, rimmed(*children))


def large(drawing):
    """A pictogram at twice the usual size."""
    return centred(2 * SIZE, 2 * SIZE, place(rimmed(drawing, width=1.5), scale=2))
