"""Towers, roofs, arches and houses. Each stands on (x, base), x being its middle."""

import random
from typing import NamedTuple

from kit import svg
from kit.monument.land import scatter
from kit.palette import mix
from kit.pen import at, box, clip, dark, dot, each, fill, light, line

GILT = "#f2c252"
LAMPLIGHT = "#ffdf8e"


class Stone(NamedTuple):
    """A material in full light, in shade and in its recesses."""

    lit: str
    shade: str
    deep: str

    @classmethod
    def of(cls, colour):
        return cls(colour, dark(colour, 0.3), dark(colour, 0.62))

    def hazed(self, air, amount):
        return Stone(*(mix(tone, air, amount) for tone in self))

    def rounded(self):
        """A paint of four upright bands that makes a shape look turned."""
        tones = (self.lit, light(self.lit, 0.25), self.lit, mix(self.lit, self.shade, 0.55), self.shade)
        edges = (0, 0.1, 0.32, 0.55, 0.74, 1)
        return svg.linear(*((edge, tone) for i, tone in enumerate(tones) for edge in edges[i:i + 2]), end=(1, 0))


def arch(x, base, width, height):
    """The outline of a round-headed opening."""
    half = width / 2
    return (f"M{x - half:.1f},{base:.1f} v{half - height:.1f} a{half:.1f},{half:.1f} 0 0 1 {2 * half:.1f},0"
            f" v{height - half:.1f}Z")


def arcade(x, base, width, height, count, colour, opening=0.55):
    pitch = width / count
    return fill("".join(arch(x - width / 2 + pitch * (i + 0.5), base, pitch * opening, height) for i in range(count)),
                colour)


def ashlar(left, top, width, height, stone, course=12):
    """Odd darker and lighter blocks that suggest coursed stone."""
    spots = scatter(int(width * height / course ** 2 / 11), left, top, left + width - course * 2, top + height - course)
    return each(lambda x, y: box(x, y - (y - top) % course, course * (1.4 + x % 3 * 0.3), course * 0.75,
                                 stone.deep if x % 3 else "#ffffff", 0.13), spots)


def block(x, base, width, height, stone, course=12):
    """A square mass: a lit front and a shaded flank."""
    left, top = x - width / 2, base - height
    return (box(left, top, width, height, stone.lit) + box(left + width * 0.78, top, width * 0.22, height, stone.shade)
            + ashlar(left, top, width, height, stone, course))


def drum(x, base, width, height, stone, taper=1):
    half, top = width / 2, width * taper / 2
    return (fill(f"M{x - half},{base} L{x - top},{base - height} H{x + top} L{x + half},{base}Z", stone.rounded())
            + ashlar(x - top, base - height, top * 2, height, stone))


def cornice(x, y, width, stone, depth=10):
    """A ledge on corbels, its top at y."""
    left = x - width / 2
    return (box(left + depth * 0.6, y + depth, width - depth * 1.2, depth * 1.2, stone.deep, 0.4)
            + line(f"M{left + depth * 0.6},{y + depth * 1.4} h{width - depth * 1.2}", stone.lit, depth * 0.9,
                   dash=f"{depth * 0.6} {depth * 0.8}", cap="butt") + box(left, y, width, depth, light(stone.lit))
            + box(left + width * 0.78, y, width * 0.22, depth, stone.shade))


def battlements(x, base, width, stone, size=18):
    """A crenellated parapet on corbels."""
    count = max(3, round(width / size / 1.6))
    pitch = (width - size) / (count - 1)
    merlons = each(lambda i: box(x - width / 2 + i * pitch, base - size * 2, size, size + 1,
                                 stone.shade if i * pitch > width * 0.74 else stone.lit), range(count))
    return merlons + block(x, base, width, size * 1.1, stone) + cornice(x, base, width, stone, size * 0.5)


def spire(x, base, width, height, roof):
    half = width / 2
    outline = (f"M{x - half},{base} Q{x - half * 0.3},{base - height * 0.35} {x},{base - height}"
               f" Q{x + half * 0.3},{base - height * 0.35} {x + half},{base}Z")
    return fill(outline, roof.rounded()) + dot(x, base - height, 2 + width / 45, GILT)


def dome_outline(x, base, width, height):
    half = width / 2
    return (f"M{x - half},{base} C{x - half * 1.06},{base - height * 0.7} {x - half * 0.3},{base - height * 0.86}"
            f" {x},{base - height}" f" C{x + half * 0.3},{base - height * 0.86} {x + half * 1.06},{base - height * 0.7}"
            f" {x + half},{base}Z")


def dome(x, base, width, height, roof):
    ribs = each(lambda share: line(dome_outline(x, base, width * share, height), roof.deep, 1.6, 0.4), (0.25, 0.66))
    return (fill(dome_outline(x, base, width, height), roof.rounded()) + ribs
            + spire(x, base - height + 6, width * 0.14, height * 0.42, Stone.of(GILT)))


def pennant(x, y, size, colour):
    return at(x, y, line("M0,0 V-50", "#3a2a34", 2), fill("M0,-50 C16,-56 26,-38 58,-44 C34,-26 18,-38 0,-30Z", colour),
              scale=size / 50)


def banner(x, top, width, height, colour):
    half = width / 2
    return (fill(f"M{x - half + 5},{top} h{width} v{height + 5} l{-half},{-half} l{-half},{half}Z", "#2a1a3e", 0.25)
            + fill(f"M{x - half},{top} h{width} v{height} l{-half},{-half} l{-half},{half}Z", colour)
            + at(x, top + height * 0.4, box(-width * 0.2, -width * 0.2, width * 0.4, width * 0.4, GILT), turn=45)
            + line(f"M{x - half - 4},{top} h{width + 8}", GILT, 4))


def house(x, base, width, height, wall, roof, glass):
    """A gabled house with its shaded side running back to the right."""
    left, right, top, peak, side = x - width / 2, x + width / 2, base - height, width * 0.62, width * 0.45
    panes = ("".join(box(left + width * share, y, width * 0.15, width * 0.2, glass) for share in (0.16, 0.43, 0.7)
                     for y in range(int(top + 6), int(base - width * 0.3), int(width * 0.42))))
    return (box(x + side * 0.7, top - peak * 1.15, width * 0.13, peak * 0.6, wall.shade)
            + box(right - 1, top, side, height, wall.shade)
            + fill(f"M{x},{top - peak} h{side} L{right + side + 3},{top + 2} H{right}Z", roof.shade)
            + fill(f"M{left},{base} V{top} L{x},{top - peak} L{right},{top} V{base}Z", wall.lit)
            + line(f"M{left - 2},{top + 2} L{x},{top - peak} L{right + 1},{top + 1}", roof.lit, width * 0.09) + panes
            + dot(x, top - peak * 0.36, width * 0.08, glass))


def street(left, right, ground, size, walls, roofs, glass):
    """A row of houses along `ground`, a function of x."""
    dice = random.Random(left + size)
    drawn, x = "", left
    while x < right:
        width = size * dice.uniform(0.8, 1.2)
        drawn += house(x, ground(x), width, size * dice.uniform(1, 1.9), dice.choice(walls), dice.choice(roofs), glass)
        x += width * dice.uniform(1.15, 1.45)
    return drawn


def railing(path, colour, height=12):
    return line(path, colour, height, dash="2.5 7", cap="butt") + at(0, -height / 2, line(path, colour, 3))


def pierced_wall(left, top, width, height, openings, stone, reveal):
    """A wall with real holes, each showing `reveal` units of its shaded inner side."""
    outline = f"M{left},{top} v{height} h{width} v{-height}Z" + openings
    return (clip(f"M{left},{top} h{width} v{height} h{-width}Z", at(reveal, reveal * 0.3, fill(outline, stone.deep)))
            + fill(outline, svg.linear(stone.lit, mix(stone.lit, stone.shade, 0.4)))
            + clip(outline, ashlar(left, top, width, height, stone),
                   line(openings, light(stone.lit, 0.4), reveal * 1.3 + 4),
                   line(openings, stone.shade, reveal * 1.3 + 4, dash="2 11", cap="butt")))
