"""What stands behind a sitter: a 400 x 620 scene in tones of one colour, brightest round the head."""

import random

from kit.pen import around, at, box, cog, dark, dot, each, fill, glow, light, line, round_outline, star, through, wash

_FRAME = "M0,0 H400 V620 H0Z"


def _air(colour):
    return (wash(_FRAME, dark(colour, 0.2), light(colour, 0.35), light(colour, 0.7))
            + glow(190, 270, 230, "#fff4dc", 0.55))


def _wall(colour):
    return wash(_FRAME, colour, dark(colour, 0.4)) + glow(190, 270, 260, light(colour, 0.6), 0.9)


def rays(colour):
    beams = each(lambda angle: fill(through([(210, 270), around(500, angle, 210, 270),
                                             around(500, angle + 9, 210, 270)]), "#fff4dc", 0.16), range(0, 360, 18))
    return _wall(colour) + beams + dot(210, 270, 150, light(colour, 0.5), 0.6)


def arch(colour):
    opening = "M50,620 V250 Q50,110 210,56 Q370,110 370,250 V620Z"
    return (box(0, 0, 400, 620, dark(colour, 0.35)) + line(opening, colour, 52)
            + line(opening, dark(colour), 52, dash="3 38", cap="butt")
            + wash(opening, light(colour, 0.35), light(colour, 0.85)))


def rose_window(colour):
    panes = each(lambda angle: dot(*around(146, angle, 210, 260), 33, light(colour, 0.6) if angle % 60 else "#f0c060",
                                   0.75), range(0, 360, 30))
    return (_wall(colour) + dot(210, 260, 186, dark(colour, 0.4)) + panes + dot(210, 260, 110, light(colour, 0.6))
            + line(round_outline(210, 260, 188), light(colour), 7))


def night(colour):
    rng = random.Random(colour)
    stars = each(lambda _: star(rng.uniform(0, 400), rng.uniform(0, 430), rng.uniform(2, 8), "#fff4dc"), range(60))
    return (wash(_FRAME, dark(colour, 0.6), colour, light(colour)) + stars + glow(210, 260, 220, light(colour, 0.7))
            + dot(210, 255, 138, light(colour, 0.62)))


def harbour(colour):
    ship = (fill("M-46,0 H50 L36,20 H-34Z", dark(colour, 0.45)) + line("M0,0 V-150", dark(colour, 0.45), 3)
            + fill("M-34,-12 Q-18,-44 -30,-72 H30 Q44,-44 34,-12Z M-24,-80 Q-14,-104 -20,-128 H20 Q32,-104 24,-80Z",
                   "#fff4dc"))
    gulls = each(lambda x, y: line(f"M{x},{y} q8,-9 14,0 q6,-9 14,0", "#fff4dc", 2.5),
                 ((40, 130), (330, 100), (300, 60)))
    return (_air(colour) + wash("M0,350 H400 V620 H0Z", colour, dark(colour)) + at(356, 350, ship)
            + at(50, 346, ship, scale=0.6) + gulls)


def peaks(colour):
    return (_air(colour) + fill("M0,290 L56,190 L150,320 L260,250 L346,150 L400,230 V620 H0Z", light(colour, 0.15))
            + fill("M56,190 L84,230 L62,222 L50,240 L32,232Z M346,150 L382,204 L354,192 L338,214 L306,196Z", "#fffaf0")
            + fill("M0,380 L70,310 L200,420 L340,300 L400,350 V620 H0Z", dark(colour, 0.2)))


def library(colour):
    rng = random.Random(colour)
    spines = ("#b0503a", "#dca238", "#2f6b6c", light(colour), dark(colour))
    books = "".join(box(x, y - height, 15, height, rng.choice(spines), 0.6)
                    for y in range(90, 560, 90) for x in range(0, 400, 17) for height in [rng.uniform(48, 72)])
    return (box(0, 0, 400, 620, dark(colour, 0.5)) + books
            + each(lambda y: box(0, y, 400, 10, colour), range(90, 560, 90))
            + glow(205, 270, 250, light(colour, 0.7), 1))


def curtains(colour):
    drape = (fill("M0,0 H190 Q150,220 30,330 Q60,480 50,620 H0Z", dark(colour, 0.15))
             + line("M50,0 Q50,200 10,320 M100,0 Q90,200 18,324 M146,0 Q120,200 26,328", dark(colour, 0.45), 6)
             + line("M190,0 Q150,220 30,330 H0", "#e0ae48", 6))
    return _wall(light(colour, 0.45)) + drape + at(400, 0, drape, flip=True)


def forest(colour):
    def fir(x, y, size, tone):
        return at(x, y, fill("M0,-200 L30,-130 H16 L46,-66 H26 L62,0 H6 V200 H-6 V0 H-62 L-26,-66 H-46 L-16,-130 H-30Z",
                             tone), scale=size)

    return (_air(colour) + each(lambda x: fir(x, 380, 0.9, light(colour, 0.22)), range(10, 420, 76))
            + box(0, 376, 400, 244, dark(colour, 0.3)) + fir(14, 400, 1.6, dark(colour, 0.2))
            + fir(392, 420, 1.7, dark(colour, 0.3)))


def town(colour):
    def house(x, top, tone):
        return (fill(f"M{x},620 V{top} l28,-46 l28,46 V620Z", tone)
                + each(lambda dx, dy: box(x + dx, top + dy, 9, 16, "#ffe9b0", 0.8),
                       ((12, 8), (35, 8), (12, 44), (35, 44))))

    return (_air(colour) + fill("M330,400 V170 h-8 L352,84 L382,170 h-8 V400Z M30,400 V230 L50,170 L70,230 V400Z",
                                light(colour, 0.15))
            + each(lambda i: house(i * 57 - 8, 300 + i * 37 % 60, dark(colour, 0.1 + i % 2 * 0.16)), range(8)))


def ramparts(colour):
    pennant = line("M0,0 V-170", dark(colour, 0.5), 3) + fill("M0,-170 q26,2 56,20 q-30,4 -56,18Z", dark(colour, 0.1))
    return (_air(colour) + at(30, 330, pennant) + at(336, 310, pennant) + box(0, 350, 400, 270, dark(colour, 0.3))
            + each(lambda x: box(x, 310, 44, 44, dark(colour, 0.3)) + box(x, 310, 9, 44, colour), range(-4, 400, 72)))


def fields(colour):
    sails = each(lambda turn: at(352, 262, box(-2, -58, 14, 52, "#fff4dc"), turn=turn), range(20, 380, 90))
    return (_air(colour) + fill("M0,330 Q120,290 240,340 T400,320 V620 H0Z", "#9aa852")
            + fill("M334,350 L342,256 H362 L370,350Z", dark(colour)) + sails
            + fill("M0,380 Q200,340 400,390 V620 H0Z", "#e0b44e"))


def workshop(colour):
    return _wall(colour) + each(lambda x, y, radius: cog(x, y, radius, dark(colour, 0.3), 12),
                                ((50, 110, 96), (350, 190, 80), (210, 30, 74), (20, 330, 62), (384, 350, 70)))


def tapestry(colour):
    return (_wall(colour)
            + "".join(star(x + row % 2 * 30, row * 46, 17, dark(colour, 0.22), 4, 0.5)
                      + dot(x + row % 2 * 30, row * 46, 3, "#e0ae48") for row in range(13) for x in range(0, 430, 60))
            + glow(205, 270, 190, light(colour, 0.7), 0.9))


def market(colour):
    awning = each(lambda i: fill(f"M{i * 50},0 h50 v96 a25,25 0 0 1 -50,0Z", "#f4ead2" if i % 2 else dark(colour, 0.1)),
                  range(8))
    return town(light(colour, 0.15)) + awning
