"""Houses, halls, towers, walls and bridges. A storey is 30 high."""

from kit.palette import lighten
from kit.scenery.light import (BRASS, BRICK, CRIMSON, GOLD, IRON, LIMESTONE, LINEN, MARBLE, OAK, PANE, PINE, PLASTER,
                               SAND, SLATE, SOOT, TILE, TIMBER, VERDIGRIS, shade)
from kit.scenery.nature import smoke
from kit.scenery.solids import (arch, ball, beam, block, block_shadow, boards, cone, cylinder, dome, facet, gable_roof,
                                ground_shadow, hip_roof, hoop, lathe, line, masonry, moved, on_front, ridge_roof,
                                spaced)
from kit.svg import circle, clip, group, join, path, place, polar, polygon, rect, stroke

STOREY = 30


def window(x, y, shutters=None):
    return join(shutters and rect(x - 8, y - 13, 16, 13, shutters), rect(x - 4.5, y - 13, 9, 13, PANE),
                stroke(f"M{x} {y - 13}v13m-4.5-7h9", shade(PLASTER, 0.5), 0.8), rect(x - 6, y, 12, 1.6, LINEN))


def arcade(width, count, height, y=0, colour=PANE, trim=None, pointed=False, fill=0.58):
    """A row of arched openings."""
    span = width / count * fill
    return join([trim and arch(x, y, span + 4, height + 2.5, trim, pointed),
                 arch(x, y, span, height, colour, pointed, stroke=TIMBER, stroke_width=0.9),
                 colour == PANE
                 and stroke(f"M{x:.1f} {y}v{-height}M{x - span / 2:.1f} {y - height * 0.58:.1f}h{span:.1f}", TIMBER,
                            0.7)]
                for x in spaced(count, width))


def door(x=0, width=14, height=23, colour=TIMBER):
    return join(arch(x, 0, width + 5, height + 2.5, LIMESTONE), arch(x, 0, width, height, colour),
                line(shade(colour), 0.8, (x, 0), (x, 1 - height)))


def rose_window(x, y, radius, colours=(PANE,)):
    return join(circle(x, y, radius * 1.15, MARBLE), circle(x, y, radius, shade(SLATE)),
                [circle(*polar(radius * 0.64, i * 45, x, y), radius * 0.23, colours[i % len(colours)])
                 for i in range(8)],
                circle(x, y, radius * 0.28, GOLD))


def dial(x, y, radius):
    """A clock face."""
    return join(circle(x, y, radius * 1.14, BRASS), circle(x, y, radius, LINEN),
                [line(IRON, radius / 12, polar(radius * 0.72, a, x, y), polar(radius * 0.88, a, x, y))
                 for a in range(0, 360, 30)],
                line(SOOT, radius / 9, polar(radius * 0.5, -55, x, y), (x, y), polar(radius * 0.72, 55, x, y)))


def flag(colour=CRIMSON, height=26):
    return join(line(TIMBER, 1.2, (0, 0), (0, -height)),
                place([path("M0 0Q7-3 13 1T28 2L21 6L27 10Q19 12 13 9T0 10Z", colour),
                       path("M10-.5Q13 1 16 2.5V10.5Q13 9 10 8Z", shade(colour, 0.6))], 0, -height))


def banner(x, y, colour=CRIMSON, length=30):
    """A hanging with a golden lozenge."""
    return place([path(f"M-6 0H6V{length}L0 {length - 5}L-6 {length}Z", colour), line(BRASS, 1.5, (-8, 0), (8, 0)),
                  path("M0 7l3.5 5L0 17l-3.5-5Z", GOLD)], x, y)


def _facade(width, storeys, timbered, shutters, ground_floor):
    bays = max(1, round(width / 23))
    art = [rect(-width / 2, -5, width, 5, shade(LIMESTONE, 0.5))]
    for storey in range(storeys):
        y = -storey * STOREY
        if timbered and (storey or storeys == 1):
            posts = "".join(f"M{width * (i / bays - 0.5) * 0.97:.1f} {y}v-{STOREY}" for i in range(bays + 1))
            braces = "".join(f"M{x - 10:.1f} {y}l10-8l10 8" for x in spaced(bays, width))
            art.append(stroke(f"{posts}{braces}M{-width / 2} {y}h{width}m0-8h{-width}m0-21h{width}", TIMBER, 1.8))
        if storey or not ground_floor:
            art += [window(x, y - 11, shutters) for x in spaced(bays, width)]
    return join(art, ground_floor)


def house(width=60, depth=50, storeys=2, wall=PLASTER, roof=TILE, gable=True, timbered=True, shutters=None,
          ground_floor=None, smoking=False):
    """A town house, its gable or else its eaves to the front; `ground_floor` replaces the door."""
    height, rise = storeys * STOREY, (width if gable else depth) * 0.66
    attic = [timbered and stroke(f"M-50 0H50M-50 {-rise / 2}H50M-12 0V-80M12 0V-80", TIMBER, 1.8), window(0, -5)]
    stack = [block(8, 8, rise * 0.55, BRICK), smoking and place(smoke(), 0, -rise * 0.55, 0.7)]
    return join(block_shadow(width, depth, height),
                block(width, depth, height, wall, _facade(width, storeys, timbered, shutters, ground_floor or door()),
                      _facade(depth, storeys, timbered, shutters, None)),
                moved(gable_roof(width, depth, rise, roof, wall, attic) if gable
                      else ridge_roof(width, depth, rise, roof, wall), y=height),
                moved(stack, width * 0.22, height + rise * 0.6, depth * 0.2 if gable else -depth * 0.2))


def hall(width=120, depth=60, height=60, wall=LIMESTONE, roof=SLATE, bays=5, front=None, style="hip", pointed=False,
         gable=""):
    """A stone building with a roof of `style` "hip", "ridge", "gable" or "flat"; `front` replaces its arches."""
    def openings(span, count):
        upper = arcade(span - 8, count, height * 0.26, -height * 0.58, trim=lighten(wall, 0.5), pointed=pointed,
                       fill=0.42)
        return [upper, rect(-span / 2, -height * 0.53, span, 2, lighten(wall, 0.5)),
                arcade(span - 8, count, height * 0.42, trim=lighten(wall, 0.5), pointed=pointed)]

    roofs = {"hip": lambda: hip_roof(width, depth, depth * 0.55, roof, max(0, width - depth)),
             "ridge": lambda: ridge_roof(width, depth, depth * 0.62, roof, wall),
             "gable": lambda: gable_roof(width, depth, width * 0.55, roof, wall, gable),
             "flat": lambda: block(width + 6, depth + 6, 5, lighten(wall))}
    return join(block_shadow(width, depth, height),
                block(width, depth, height, wall, [masonry(width, height, wall, 5), front or openings(width, bays)],
                      [masonry(depth, height, wall, 5), openings(depth, max(1, round(bays * depth / width)))]),
                moved(roofs[style](), y=height))


def battlements(width, depth, colour):
    """A crenellated crown for a block."""
    def merlons(span):
        count = max(3, round(span / 13))
        return [rect(-span / 2 + i * (span - 7) / (count - 1), -15, 7, 7.5, colour) for i in range(count)]

    return join(on_front(rect(-width / 2, 0, width, 5, SOOT, opacity=0.22), -depth / 2),
                block(width + 6, depth + 6, 8, colour, merlons(width + 6), merlons(depth + 6)))


def wall(width=160, height=50, colour=LIMESTONE, depth=16, front=""):
    """A crenellated curtain wall, or a keep when it is deep."""
    return join(block_shadow(width, depth, height),
                block(width, depth, height, colour, [masonry(width, height, colour, 6), front],
                      masonry(depth, height, colour, 6)), moved(battlements(width, depth, colour), y=height))


def gateway(width=34, height=46, x=0):
    """An arch with a half-raised portcullis."""
    bars = "".join(f"M{x + bar:.1f} {-height}V{-height * 0.42:.1f}" for bar in spaced(6, width))
    rails = "".join(f"M{x - width} {-height * level:.1f}h{2 * width}" for level in (0.52, 0.68, 0.84))
    return join(arch(x, 0, width + 9, height + 5, MARBLE), arch(x, 0, width, height, PANE),
                clip(arch(x, 0, width, height, None), stroke(bars + rails, OAK, 1.6)))


def tower(width=36, height=120, colour=LIMESTONE, roof=SLATE, front="", spire=1.3, pennant=CRIMSON):
    """A square tower under a spire, or under battlements when `roof` is None."""
    def face(extra):
        return [masonry(width, height, colour, 5), arcade(width - 8, 2, 17, 26 - height, trim=lighten(colour, 0.5)),
                rect(-width / 2, 30 - height, width, 2.5, lighten(colour, 0.5)),
                extra or [arch(0, -y, 5, 13, PANE) for y in range(24, height - 45, 32)]]

    top = hip_roof(width, width, width * spire, roof) if roof else battlements(width, width, colour)
    return join(block_shadow(width, width, height), block(width, width, height, colour, face(front), face("")),
                moved(top, y=height), pennant and place(flag(pennant), 0, -height - (width * spire - 2 if roof else 9)))


def turret(radius=20, height=100, colour=LIMESTONE, roof=TILE, pennant=CRIMSON, grounded=True):
    """A round tower under a cone, or under battlements when `roof` is None."""
    crown = radius * 1.18
    merlons = [rect(crown * across - crown * 0.15, -height - 17 + 3 * (1 - across ** 2), crown * 0.3, 9,
                    shade(colour, max(0, across * 1.3))) for across in (-0.85, -0.3, 0.3, 0.85)]
    return join(grounded and ground_shadow(radius, 0.9),
                lathe([(radius * 1.12, 0), (radius, height * 0.3), (radius, height)], colour),
                group(masonry(radius * 1.9, height, colour, 5), opacity=0.45),
                [arch(-radius * 0.2, -y, 5, 13, PANE) for y in range(height - 26, 15, -34)],
                hoop(radius, height - 2, shade(colour, 1.3), 5), cylinder(crown, 10, colour, height),
                cone(crown + 3, radius * 2.6, roof, height + 9) if roof else merlons,
                pennant and place(flag(pennant), 0, -height - (radius * 2.6 + 6 if roof else 10)))


def cupola(radius=34, colour=VERDIGRIS, drum=LIMESTONE, height=24):
    """A dome on a windowed drum, with a lantern."""
    top = height + radius * 1.05
    lights = [arch(radius * across, -6 + radius * 0.2 * (1 - across ** 2), radius * 0.2 * (1.1 - across ** 2),
                   height * 0.58, PANE) for across in (-0.8, -0.44, 0, 0.44, 0.8)]
    return join(cylinder(radius, height, drum), lights, cylinder(radius + 2, 3, MARBLE, height - 1),
                dome(radius, colour, height + 2, 1.05), cylinder(radius * 0.16, radius * 0.3, drum, top - 1),
                cone(radius * 0.22, radius * 0.4, colour, top + radius * 0.28), ball(0, -top - radius * 0.7, 2.4, GOLD))


def column(height=60, radius=4, colour=MARBLE):
    return join(cylinder(radius * 1.4, radius, colour), lathe([(radius, radius), (radius * 0.85, height)], colour),
                lathe([(radius * 0.9, height - radius * 1.4), (radius * 1.5, height)], colour))


def steps(width, depth, count=3, colour=LIMESTONE):
    """A stepped base, 4 high a step, whose top is `width` by `depth`."""
    return join(moved(block(width + 9 * (count - i), depth + 12 * (count - i), 4, shade(colour, 0.2)), y=4 * i)
                for i in range(count))


def portico(width=90, height=56, columns=6, depth=24, colour=MARBLE, roof=SLATE, emblem=""):
    """Columns under a pediment."""
    return join(moved(block(width - 8, depth / 2, height, shade(colour, 1.5), door(0, 16, 32, PANE)), z=depth / 4),
                [moved(column(height, 3.6, colour), x, 0, 4 - depth / 2) for x in spaced(columns, width + 4)],
                moved(block(width, depth, 7, colour), y=height),
                moved(gable_roof(width, depth, width * 0.26, roof, colour, emblem or circle(0, -9, 4.5, GOLD)),
                      y=height + 7))


def shed(width=100, depth=50, height=44, roof=TILE, inside=""):
    """A roof on posts over a plank wall, sheltering `inside`."""
    posts = [beam(OAK, 4, (x, 0, -depth / 2), (x, height, -depth / 2)) for x in (-width / 2, width / 2)]
    braces = [beam(OAK, 2.5, (side * width / 2, height - 16, -depth / 2), (side * (width / 2 - 14), height, -depth / 2))
              for side in (-1, 1)]
    return join(block_shadow(width, depth, height), on_front(boards(width, height, TIMBER, 12), depth / 2),
                facet(shade(TIMBER), (-width / 2, 0, -depth / 2), (-width / 2, 0, depth / 2),
                      (-width / 2, height, depth / 2), (-width / 2, height, -depth / 2)),
                inside, posts, braces, moved(ridge_roof(width, depth, depth * 0.55, roof, OAK), y=height))


def awning(width, colour, stripes=8):
    """A striped, scalloped canopy hanging from the origin."""
    step = width / stripes
    return join([polygon([((x - step / 2) * 0.84, 0), ((x + step / 2) * 0.84, 0), (x + step / 2, 17),
                          (x - step / 2, 17)],
                         tone),
                 path(f"M{x - step / 2:.1f} 17v2a{step / 2} {step / 2.4:.1f} 0 0 0 {step} 0v-2Z", shade(tone, 0.5))]
                for x, tone in zip(spaced(stripes, width), (colour, LINEN) * stripes))


def stall(colour=CRIMSON, goods="", keeper=""):
    """A market stall, 80 wide; `goods` stand on its counter and the `keeper` behind it."""
    return join(block_shadow(76, 26, 30), on_front(rect(-36, -66, 72, 66, shade(SAND, 0.4)), 8),
                place(keeper, 6, -2, 0.54), [beam(OAK, 2.4, (x, 0, -12), (x, 66, -12)) for x in (-37, 37)],
                block(76, 26, 20, OAK, boards(76, 18, OAK, 9)), place(goods, 0, -20),
                on_front(place(awning(88, colour), 0, -82), -12))


def tent(colour=CRIMSON, second=LINEN):
    """A round pavilion, 90 wide."""
    outline = path("M-46 0Q0 12 46 0L40-38Q14-52 0-80Q-14-52-40-38Z")
    stripes = [polygon([(0, -80), (x, -38), (x * 1.15, 10), (x * 1.15 + 11.5, 10), (x + 10, -38)], colour)
               for x in range(-45, 45, 20)]
    return join(ground_shadow(44), clip(outline, rect(-50, -80, 100, 92, second), stripes,
                                        path("M0-80L18-38L22 12H60V-80Z", SOOT, opacity=0.28)),
                path("M-18 5Q-8-10-6-32Q-2-10 8 6Z", PANE), hoop(41, 38, GOLD, 4), place(flag(colour, 18), 0, -78))


def bridge(width=300, height=60, arches=3, colour=LIMESTONE, rise=0.78):
    """A bridge seen from the water, which shows through its arches."""
    span = width / arches * 0.74
    top = height * rise - span / 2

    def body(shift):
        holes = "".join(f"H{x - span / 2 + shift:.1f}V{-top:.1f}a{span / 2:.1f} {span / 2:.1f} 0 0 1 {span:.1f} 0V0"
                        for x in spaced(arches, width))
        return f"M{-width / 2} 0{holes}H{width / 2}V{-height}H{-width / 2}Z"

    rings = [stroke(f"M{x - span / 2 - 2:.1f} {-top:.1f}a{span / 2 + 2:.1f} {span / 2 + 2:.1f} 0 0 1 {span + 4:.1f} 0",
                    lighten(colour, 0.5), 4, stroke_dasharray="5 1", stroke_linecap="butt")
             for x in spaced(arches, width)]
    return join(path(body(span * 0.16), shade(colour, 1.5)), path(body(0), colour),
                clip(path(body(0)), masonry(width, height, colour, 5)), rings,
                rect(-width / 2, -height, width, 3, shade(colour, 0.7)),
                rect(-width / 2, -height - 6, width, 6, lighten(colour, 0.4)))


def wheel(radius=30, spokes=8, colour=OAK, paddles=False):
    """A spoked wheel centred on the origin."""
    turns = [360 * i / spokes + 12 for i in range(spokes)]
    blades = [place(rect(-radius * 0.05, -radius * 1.18, radius * 0.1, radius * 0.4, shade(colour, 0.6)), rotate=turn)
              for turn in range(0, 360, 20)]
    return join(paddles and blades, [line(colour, radius * 0.09, (0, 0), polar(radius * 0.9, turn)) for turn in turns],
                circle(0, 0, radius * 0.93, "none", stroke=shade(colour), stroke_width=radius * 0.16),
                circle(0, 0, radius * 0.87, "none", stroke=lighten(colour, 0.15), stroke_width=radius * 0.11),
                ball(0, 0, radius * 0.17, IRON))


def kiln(colour=BRICK, fire=""):
    """A bottle kiln, 120 high, with `fire` in its mouth."""
    return join(ground_shadow(44), lathe([(42, 0), (44, 26), (34, 58), (15, 88), (11, 118)], colour, SOOT),
                group(masonry(70, 56, colour, 5), opacity=0.5),
                [hoop(r, y, shade(colour, 1.5), 1.6) for r, y in ((42, 40), (29, 66), (12, 108))],
                arch(-6, 8, 34, 36, LIMESTONE), arch(-6, 8, 26, 31, SOOT), place(fire, -6, 8, 0.5))


def crane(load="", reach=80, height=120):
    """A treadwheel crane whose jib swings `load` out to the right."""
    return join(ground_shadow(30), line(TIMBER, 5, (-24, 0), (0, -height * 0.7), (24, 0)),
                line(OAK, 7, (0, 0), (0, -height * 0.85)), line(OAK, 6, (-26, -height * 0.56), (reach, -height)),
                line(SOOT, 1.1, (-26, -height * 0.56), (0, -height * 0.86), (reach, -height), (reach, -height * 0.6)),
                line(OAK, 3.5, (0, -height * 0.36), (reach * 0.5, -height * 0.83)), place(wheel(24, 8, PINE), -14, -26),
                ball(reach, -height, 4, IRON), place(load, reach, -height * 0.6))


def scaffold(width=80, height=100):
    levels = range(30, height, 30)
    return join([line(PINE, 2, (x, 0), (x, -height)) for x in spaced(3, width * 1.4)],
                [[line(OAK, 1.4, (-width * 0.46, 30 - y), (0, -y), (width * 0.46, 30 - y)),
                  line(PINE, 3.4, (-width * 0.56, -y), (width * 0.56, -y))] for y in levels])


def stakes(count=12, height=60, colour=OAK):
    """A run of pointed logs, 11 wide each."""
    logs = [place([path(f"M-5.5 0V{-h}L0 {-h - 13}L5.5 {-h}V0Z", colour),
                   path(f"M-5.5 {-h}L0 {-h - 13}L5.5 {-h}Z", PINE),
                   path(f"M1.5 0V{-h}L0 {-h - 13}L5.5 {-h}V0Z", SOOT, opacity=0.3)],
                  x)
            for x, h in ((x, height + i * 7 % 5 * 1.5) for i, x in enumerate(spaced(count, count * 11)))]
    return on_front([logs, [rect(-count * 5.5, -height * level, count * 11, 3, TIMBER) for level in (0.25, 0.75)]])


def fence(count=6, colour=PINE):
    return on_front([[line(shade(colour, 0.5), 2.4, (-count * 10, -y), (count * 10, -y)) for y in (8, 17)],
                     [line(colour, 3.4, (x, 0), (x, -22)) for x in spaced(count, count * 20)]])


def jetty(width=160, depth=40, height=22):
    """A plank deck on piles; its surface is at `height` + 4."""
    piles = [moved(cylinder(3.5, height + 12, TIMBER), x, 0, -depth / 2 - 2)
             for x in spaced(round(width / 36), width * 1.1)]
    seams = stroke("".join(f"M{x:.1f} {-depth / 2}v{depth}" for x in spaced(round(width / 9), width)), OAK, 0.8)
    return join([moved(cylinder(3.5, height, shade(TIMBER)), x, 0, depth / 2)
                 for x in spaced(round(width / 36), width)],
                moved(block(width, depth, 4, OAK, top=seams), y=height), piles)
