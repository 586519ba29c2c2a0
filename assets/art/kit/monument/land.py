"""Skies, mountains, water and plants at the scale of a poster."""

import math
import random

from kit.monument import HEIGHT, WIDTH
from kit.palette import mix
from kit.pen import around, at, box, clip, dot, each, fill, glow, line, oval, star, through, wash


def band(top, bottom):
    """The outline of a strip across the whole poster."""
    return f"M0,{top} H{WIDTH} V{bottom} H0Z"


def scatter(count, left, top, right, bottom):
    """Fixed random points in a rectangle, farthest (highest) first."""
    dice = random.Random(f"{count} {left} {top} {right} {bottom}")
    points = [(round(dice.uniform(left, right)), round(dice.uniform(top, bottom))) for _ in range(count)]
    return sorted(points, key=lambda point: point[1])


def sky(horizon, *colours):
    return box(0, 0, WIDTH, HEIGHT, colours[-1]) + wash(band(0, horizon), *colours)


def sun(x, y, radius, colour):
    halos = each(lambda reach: dot(x, y, radius * reach, colour, 0.1), (1.5, 2.2, 3.1))
    return glow(x, y, radius * 7, colour, 0.6) + halos + dot(x, y, radius, colour)


def stars(count, bottom):
    return each(lambda x, y: star(x, y, 8, "#fff4dc", 4, 0.25) if x % 9 == 0 else
                dot(x, y, 1.2 + x % 3 * 0.5, "#fff4dc", 1 - y / bottom), scatter(count, 0, 0, WIDTH, bottom))


def cloud(x, y, width, lit, shade):
    """A heaped cloud standing on a flat base."""
    dice = random.Random(x + y)
    heaps = [(x + along * width / 17, width * (0.035 + 0.14 * (1 - abs(along) / 8) ** 1.3 * dice.uniform(0.6, 1.2)))
             for along in range(-7, 8, 2)]
    skirt = (f"M{x - width * 0.62},{y} Q{x},{y - width * 0.14} {x + width * 0.62},{y} Q{x},{y + width * 0.035}"
             f" {x - width * 0.62},{y}Z")
    body = each(lambda cx, size: oval(cx, y - size * 0.4, size * 1.25, size, shade), heaps)
    body += each(lambda cx, size: oval(cx - size * 0.16, y - size * 0.62, size * 1.04, size * 0.8, lit), heaps)
    belly = each(lambda cx, size: oval(cx + size * 0.4, y, size * 1.2, size * 0.36, shade), heaps)
    return (fill(skirt, shade) + clip(band(-HEIGHT, y), body, belly)
            + wisps(shade, (x - width * 0.3, y + width * 0.05, width * 0.6)))


def wisps(colour, *places, opacity=0.6):
    """Thin level clouds; a place is (x, y, length)."""
    def wisp(x, y, length):
        return fill(f"M{x},{y} q{length * 0.4},{-length * 0.075} {length},0 q{-length * 0.5},{length * 0.02}"
                    f" {-length},0Z", colour, opacity)

    return each(lambda x, y, length: wisp(x, y, length) + wisp(x + length * 0.35, y + length * 0.05, length * 0.8),
                places)


def mist(top, bottom, colour, opacity=0.8):
    return wash(band(top, bottom), (colour, 0.001), (colour, opacity), (colour, 0.001))


def mountain(x, top, base, spread, lit, shade, snow=None):
    """A faceted peak; `snow` is the (lit, shade) pair of its cap."""
    dice = random.Random(x * top)
    rise = base - top

    def edge(reach, wander):
        return [(x + reach * (i / 8) ** 1.15 + dice.uniform(-wander, wander), top + rise * i / 8) for i in range(1, 9)]

    left, right, ridge = edge(-spread, spread * 0.05), edge(spread, spread * 0.05), edge(spread * 0.15, spread * 0.09)

    def faces(sunny, shadowed):
        gullies = each(lambda gx, gy: fill(through([(gx, gy), (gx + spread * 0.02, gy + rise * 0.16),
                                                    (gx - spread * 0.05, gy + rise * 0.32),
                                                    (gx + spread * 0.09, gy + rise * 0.15)]), shadowed, 0.6), left[1:5])
        return (fill(through(left[::-1] + [(x, top)] + right), sunny) + gullies
                + fill(through(ridge[::-1] + [(x, top)] + right), shadowed))

    if not snow:
        return faces(lit, shade)
    snowline = [(x + spread * i / 13, top + rise * (0.36 + i % 2 * 0.13 + dice.uniform(-0.06, 0.06)))
                for i in range(-13, 14)]
    return faces(lit, shade) + clip(through([(x - spread, top), *snowline, (x + spread, top)]), faces(*snow))


def hills(level, swell, crest, foot, woods=0):
    """A rolling ridge across the poster, with `woods` trees along it."""
    def height(x):
        return level + swell * (math.sin(x / 270 + level) + 0.45 * math.sin(x / 113 + level * 2))

    outline = through([(0, HEIGHT), *((x, height(x)) for x in range(0, WIDTH + 1, 16)), (WIDTH, HEIGHT)])
    trees = each(lambda x, y: oval(x, height(x) - 3, 6 + y % 7, 10 + y % 11, mix(crest, "#20304a", 0.1)),
                 scatter(woods, 0, 0, WIDTH, level))
    return trees + wash(outline, crest, foot, foot, foot)


def water(level, far, near, mirrored="", glint="#ffffff", strength=0.42):
    """Water from `level` down, with the reflection of `mirrored` broken by ripples."""
    def ripple(x, y):
        depth = (y - level) / (HEIGHT - level)
        stroke = f"M{x},{y} h{30 + depth * 110 + x % 70:.0f}"
        return (line(stroke, glint, 1.5 + depth * 2, 0.4) if x % 4 == 0
                else line(stroke, mix(far, near, depth), 2 + depth * 6, 0.85))

    image = f'<g opacity="{strength}" transform="translate(0 {level * 1.8}) scale(1 -0.8)">{mirrored}</g>'
    area = band(level, HEIGHT)
    return wash(area, far, near) + clip(area, image) + each(ripple, scatter(420, -100, level + 5, WIDTH, HEIGHT))


def glitter(x, top, bottom, colour):
    """The path of a low sun or moon on water."""
    return each(lambda dx, y: line(f"M{x + dx * (0.5 + (y - top) / 260) - 24:.0f},{y} h{22 + dx % 50}", colour, 3.5,
                                   0.75), scatter(54, -70, top, 70, bottom))


def foliage(x, y, radius, *tones):
    """A leafy mass; `tones` run from its shadow to its highlight, each in smaller clumps nearer the light."""
    dice = random.Random(x * 7 + y)
    leaf = min(radius * 0.2, 13)

    def clump(cx, cy, size, tone):
        rim = (around(size * dice.uniform(0.8, 1.05), angle) for angle in range(0, 360, max(14, int(leaf * 70 / size))))
        return (oval(cx, cy, size * 0.92, size * 0.56, tone)
                + each(lambda dx, dy: dot(cx + dx, cy + dy * 0.58, leaf * dice.uniform(0.6, 1.1), tone), rim))

    drawn = oval(x, y, radius * 0.7, radius * 0.5, tones[0])
    for angle in (80, 25, 140, 330, 205, 270):
        cx, cy = around(radius * dice.uniform(0.36, 0.56), angle)
        size = radius * dice.uniform(0.46, 0.62)
        for layer, tone in enumerate(tones if angle > 100 else tones[:-1]):
            drawn += clump(x + cx * 1.15 - layer * size * 0.11, y + cy * 0.85 - layer * size * 0.15,
                           size * (1 - layer * 0.2), tone)
    return drawn


def tree(x, y, size, *tones):
    return (line(f"M{x},{y} v{-size}", mix(tones[0], "#2a1a24", 0.5), size * 0.16)
            + foliage(x, y - size * 1.15, size * 0.8, *tones))


def poplar(x, y, height, lit, shade):
    return at(x, y, fill("M0,0 C-20,-10 -14,-70 0,-100 C14,-70 20,-10 0,0Z", lit),
              fill("M0,0 Q5,-50 0,-100 C14,-70 20,-10 0,0Z", shade), scale=height / 100)


def fir(x, y, height, lit, shade, snow=None):
    def tier(top, half):
        drawn = (fill(f"M0,{top} Q{-half * 0.4},{top + 20} {-half},{top + 30} Q0,{top + 36} {half},{top + 30}" f""
                      f" Q{half * 0.4},{top + 20} 0,{top}Z", lit)
                 + fill(f"M0,{top} V{top + 33} L{half},{top + 30} Q{half * 0.4},{top + 20} 0,{top}Z", shade))
        return (drawn + (fill(f"M0,{top} Q{-half * 0.4},{top + 20} {-half},{top + 30} l{half * 0.6},-4 l3,2"
                              f" L3,{top + 19}Z", snow) if snow else ""))

    return at(x, y, box(-2, -10, 4, 12, shade), each(tier, ((-38, 28), (-54, 24), (-70, 19), (-85, 14), (-100, 9))),
              scale=height / 100)


def reeds(left, right, y, height, colour, count=40):
    def reed(x, chance):
        tall, lean = height * (0.5 + chance / 200), (x * 7 % 60 - 26) * height / 220
        blade = fill(f"M{x - height / 70:.1f},{y} q0,{-tall * 0.6:.0f} {lean:.0f},{-tall:.0f}"
                     f" q{-lean * 0.8:.0f},{tall * 0.4:.0f} {height / 35 - lean:.0f},{tall:.0f}Z", colour)
        head = at(x + lean * 0.85, y - tall * 0.93, oval(0, 0, height / 52, height / 13, colour), turn=lean / tall * 80)
        return blade + (head if x % 3 == 0 else "")

    return each(reed, scatter(count, left, 0, right, 100))


def spray(left, right, y, size, shade):
    """The foam at the foot of a fall."""
    puffs = scatter(int((right - left) / size * 2.2), left, y - size * 0.5, right, y + size * 0.2)
    return (each(lambda px, py: dot(px + 3, py + 4, size * (0.5 + px % 5 / 9), shade), puffs)
            + each(lambda px, py: dot(px, py - 2, size * (0.42 + px % 5 / 9), "#ffffff"), puffs))
