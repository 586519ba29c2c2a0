"""Boats, people, birds and lamps: what gives a Monument its scale."""

from kit.monument.land import scatter
from kit.monument.masonry import GILT, LAMPLIGHT
from kit.pen import at, box, dark, dot, each, fill, glow, light, line, oval

_COATS = ("#b8403c", "#2c5a86", "#e0a838", "#3a3448", "#2f7a6a", "#f0e4cc")


def person(x, y, height, coat):
    return at(x, y, line("M-2,0 V-8 M2,0 V-8", "#2c2230", 2.4), fill("M-5,-6 L-3.5,-21 Q0,-24 3.5,-21 L5.5,-6Z", coat),
              dot(0, -26, 3.3, "#e0a880"), oval(0, -28.5, 4.6, 1.7, dark(coat, 0.5)), scale=height / 30)


def crowd(count, left, right, y, height):
    return each(lambda x, pick: person(x, y, height * (0.85 + pick % 4 * 0.07), _COATS[pick % 6]),
                scatter(count, left, 0, right, 99))


def birds(count, x, y, colour):
    return each(lambda bx, by: at(bx, by, fill("M-16,-4 Q-7,-10 0,0 Q7,-12 17,-7 Q7,-6 0,4 Q-7,-5 -16,-4Z", colour),
                                  scale=0.6 + bx % 5 * 0.16, turn=by % 30 - 15),
                scatter(count, x - 130, y - 55, x + 130, y + 55))


def lamp(x, y, size, colour=LAMPLIGHT):
    return glow(x, y, size * 5, colour, 0.65) + oval(x, y, size * 0.8, size, colour) + dot(x, y, size * 0.45, "#fffbe8")


def garland(left, right, sag, count, draw):
    """A slack cord between two points with `draw(x, y, index)` hung along it."""
    def point(t):
        return left[0] + (right[0] - left[0]) * t, left[1] + (right[1] - left[1]) * t + sag * 4 * t * (1 - t)

    cord = f"M{left[0]},{left[1]} Q{point(0.5)[0]},{point(0.5)[1] + sag} {right[0]},{right[1]}"
    return line(cord, "#3a2a34", 1.6, 0.8) + each(lambda i: draw(*point((i + 0.5) / count), i), range(count))


def bunting(left, right, sag, count):
    return garland(left, right, sag, count, lambda x, y, i: fill(f"M{x - 7:.0f},{y:.0f} h14 l-7,18Z", _COATS[i % 3]))


def lanterns(left, right, sag, count, colour=LAMPLIGHT):
    return garland(left, right, sag, count, lambda x, y, _: lamp(x, y + 8, 6.5, colour))


def _wake(half):
    return (oval(0, 5, half, 6, "#14203a", 0.28) + line(f"M{-half - 16},3 h{half * 0.7} M{half * 0.3},5 h{half}",
                                                        "#ffffff", 1.6, 0.55))


def skiff(x, y, scale, hull, sail=None, flip=False):
    rig = ((line("M4,-8 V-104", dark(hull), 2.4) + fill("M1,-102 Q-36,-70 -42,-22 H1Z", sail)
            + fill("M7,-96 Q34,-56 46,-18 L7,-22Z", dark(sail, 0.16))) if sail
           else line("M-14,-34 L-48,14", dark(hull), 2))
    return at(x, y, _wake(50), rig, person(-22, -4, 32, _COATS[x % 5]),
              fill("M-52,-16 Q0,-6 56,-20 Q44,4 26,4 H-34 Q-48,0 -52,-16Z", hull),
              line("M-51,-15 Q0,-5 55,-19", light(hull, 0.45), 2.5), scale=scale, flip=flip)


def barge(x, y, scale, hull, sail=None, flip=False):
    rig = line("M14,-10 V-150", dark(hull), 3) + fill("M12,-140 L-56,-162 Q-44,-100 -62,-52 L12,-44Z", sail) + fill(
        "M17,-136 Q62,-80 92,-30 L17,-44Z", dark(sail, 0.2)) if sail else line("M-50,-46 v-14", "#3a2a34", 5)
    cargo = each(lambda cx, tall, tone: box(cx, -14 - tall, 21, tall, tone, radius=3),
                 ((-16, 18, "#d8a85c"), (7, 26, "#b07840"), (30, 20, "#e8d4a4"), (53, 14, "#b07840")))
    cabin = (box(-70, -42, 46, 30, "#f0e4cc") + box(-74, -47, 54, 7, dark(hull))
             + each(lambda cx: dot(cx, -29, 4, "#2c4a66"), (-58, -38)))
    return at(x, y, _wake(96), rig, cargo, cabin, person(-84, -14, 30, _COATS[x % 5]),
              fill("M-98,-22 Q0,-10 100,-26 Q96,4 70,4 H-78 Q-96,0 -98,-22Z", hull),
              line("M-95,-16 Q0,-5 97,-20", GILT, 2.5), scale=scale, flip=flip)


def tall_ship(x, y, scale, hull, sail, flip=False):
    def mast(mx, height):
        def course(share, half):
            top, drop = -height * share, height * 0.23
            return (fill(f"M{mx - half},{top} h{half * 2} q14,{drop * 0.5} 5,{drop} q{-half},-12 {-half * 2 - 6},0"
                         f" q11,{-drop * 0.5} 1,{-drop}Z", sail)
                    + fill(f"M{mx + half * 0.45},{top} h{half * 0.55} q14,{drop * 0.5} 5,{drop} l{-half * 0.55},-4"
                           f" q8,{-drop * 0.5} -5,{4 - drop}Z", dark(sail, 0.18))
                    + line(f"M{mx - half - 4},{top} h{half * 2 + 8}", dark(hull), 2.5))

        return (line(f"M{mx},-20 V{-height}", dark(hull), 4)
                + line(f"M{mx - 34},-30 L{mx},{-height * 0.9} L{mx + 30},-30", dark(hull), 1, 0.7)
                + each(course, ((0.44, height * 0.15), (0.69, height * 0.12), (0.92, height * 0.085)))
                + fill(f"M{mx},{-height} l30,5 l-30,6Z", "#c8403c"))

    jib = (line("M110,-42 L184,-76", dark(hull), 4) + line("M184,-76 L68,-220", dark(hull), 1)
           + fill("M176,-80 L92,-186 Q122,-120 112,-72Z", sail))
    body = fill("M-132,-72 H-78 V-50 Q10,-30 126,-54 Q112,4 78,4 H-100 Q-126,-16 -132,-72Z", hull)
    trim = (line("M-124,-36 Q0,-16 118,-38", GILT, 3) + line("M-90,-18 Q0,-8 90,-20 M-120,-56 h36", LAMPLIGHT, 6,
                                                             dash="6 11", cap="butt"))
    return at(x, y, _wake(124), each(mast, ((-78, 210), (68, 236), (-4, 280))), jib, body, trim, scale=scale, flip=flip)


def swan(x, y, scale):
    return at(x, y, _wake(26), fill("M-30,-20 Q-6,-30 14,-10 Q24,-8 20,4 H-16 Q-28,-4 -30,-20Z", "#f8eef4"),
              line("M18,-2 C30,-14 6,-34 18,-42 q6,-2 8,4", "#f8eef4", 5.5), line("M27,-37 l5,5", "#f08a30", 3),
              scale=scale)


def heron(x, y, scale, colour):
    return at(x, y, line("M-2,0 V-46 M8,0 L10,-24 L3,-46", colour, 2),
              fill("M-38,-36 Q-20,-84 16,-76 Q26,-48 -38,-36Z", colour),
              line("M12,-72 C34,-84 2,-104 20,-116", colour, 6), fill("M14,-122 L52,-114 L18,-110 L-2,-116Z", colour),
              scale=scale)
