"""What a sitter wears, in a main colour and a trim."""

from kit.pen import (around, at, both, clip, dark, dot, each, fill, light, line, oval, round_outline, shaded, star,
                     symmetric)
from kit.portrait.colours import BRASS, INK, LINEN, STEEL, WOOD


def _body(colour, *details, neckline=132):
    outline = symmetric(f"M0,{neckline} Q30,{neckline} 38,108 C60,126 112,128 134,160 C152,190 158,260 164,340 L0,340")
    folds = both(line("M104,220 Q100,280 106,340", dark(colour, 0.4), 3, 0.7))
    return (fill(outline, colour) + clip(outline, folds, *details,
                                         fill("M40,100 Q110,170 84,340 H180 V100Z", "#2a1a3e", 0.24)))


def _buttons(x, top, colour=BRASS):
    return each(lambda y: dot(x, y, 5, colour), range(top, 340, 28))


def tunic(colour, trim):
    return (_body(colour, line("M-40,106 Q-32,144 0,144 Q32,144 40,106", trim, 15), line("M0,146 V204", trim, 15))
            + line("M-8,156 L8,168 L-8,180 L8,192 M8,156 L-8,168 L8,180 L-8,192", dark(trim, 0.55), 2))


def robe(colour, trim):
    wrap = "M42,106 Q20,180 -50,250 V340"
    return _body(colour, line("M-42,106 Q-30,150 10,186", dark(trim, 0.15), 22), line(wrap, trim, 22),
                 line(wrap, dark(trim, 0.4), 5, dash="1 13"), neckline=150)


def vestment(colour, trim):
    stole = line("M46,110 Q50,200 44,340", trim, 34, cap="butt")
    return _body(colour, both(stole, each(lambda y: star(47, y, 11, colour), range(160, 340, 40))),
                 line("M-34,112 Q0,150 34,112", LINEN, 11))


def armour(colour, trim):
    plates = each(lambda i: shaded(f"M{70 + i * 14},{128 + i * 28} C120,{112 + i * 28} 160,{140 + i * 28}"
                                   f" 164,{190 + i * 26} Q120,{170 + i * 28} {84 + i * 10},{180 + i * 24}Z",
                                   light(STEEL, 0.2), depth=10), (2, 1, 0))
    tabard = fill("M-66,168 Q0,196 66,168 L58,340 H-58Z", colour) + star(0, 250, 36, trim, 8, 0.5)
    gorget = shaded(symmetric("M0,116 Q24,116 38,100 L62,134 Q40,172 0,174"), STEEL)
    return (_body(dark(STEEL, 0.15), tabard) + gorget + line("M-62,134 Q-40,172 0,174 Q40,172 62,134", BRASS, 4)
            + both(plates, dot(98, 150, 5, BRASS)))


def scale_mail(colour, trim):
    scales = ("".join(dot(x + row % 2 * 12, 340 - row * 15, 13, dark(trim, 0.4))
                      + dot(x + row % 2 * 12, 337 - row * 15, 12, trim) for row in range(16)
                      for x in range(-168, 168, 24)))
    cloak = shaded("M-40,104 Q10,160 84,140 Q20,230 -100,250 L-110,340 H-168 C-160,220 -156,130 -40,104Z", colour,
                   line("M-80,150 Q-20,186 50,160 M-120,190 Q-50,216 20,186", dark(colour), 3))
    return _body(trim, scales) + cloak + dot(78, 144, 15, BRASS) + dot(78, 144, 7, colour)


def furs(colour, trim):
    spine = ((128, 172), (108, 152), (84, 140), (60, 134), (52, 162), (46, 192), (42, 222), (40, 252), (40, 282),
             (40, 312))

    def pelt(side, fur):
        return (each(lambda x, y: dot(x * side, y, 27, fur), spine)
                + each(lambda x, y: fill(f"M{x * side},{y - 7} l4,14 h-8Z", dark(fur, 0.6)), spine[::2]))

    return (_body(colour) + pelt(1, dark(trim, 0.2)) + pelt(-1, trim)
            + line("M-34,176 Q0,204 34,176", BRASS, 6, dash="1 8") + dot(0, 200, 11, BRASS))


def doublet(colour, trim):
    slashes = both(each(lambda x, y: oval(x, y, 5, 26, trim),
                        ((92, 176), (114, 186), (134, 206), (40, 220), (64, 226))))
    ruff = each(lambda angle: at(around(62, angle)[0], 108 + around(24, angle)[1],
                                 oval(0, 0, 12, 18, dark(LINEN, 0.22)), oval(-1, -1, 9, 16, LINEN),
                                 turn=(angle - 90) * 0.7), (-15, 195, 10, 170, 32, 148, 50, 130, 66, 114, 82, 98))
    return _body(colour, slashes, _buttons(0, 170)) + ruff


def gown(colour, trim):
    necklace = each(lambda angle: dot(around(30, angle)[0], 112 + around(34, angle)[1], 4, LINEN), range(10, 171, 16))
    bodice = (fill("M-36,180 H36 L16,340 H-16Z", trim)
              + line("M-28,206 L26,228 L-22,250 L18,272 L-16,294", dark(trim, 0.4), 2))
    return (_body(colour, bodice, line("M-40,106 Q-32,184 0,184 Q32,184 40,106", trim, 14), neckline=182) + necklace
            + star(0, 158, 10, BRASS, 4, 0.6))


def coat(colour, trim):
    lapel = fill("M36,100 L70,136 L56,156 L74,170 L26,290 Q30,180 22,130Z", trim)
    cravat = each(lambda y, size: oval(0, y, size, 16, dark(LINEN, 0.18)) + oval(-2, y - 3, size - 2, 14, LINEN),
                  ((184, 13), (164, 18), (144, 21)))
    return (_body(colour, fill("M-34,110 H34 V340 H-34Z", dark(colour, 0.45)), _buttons(0, 220), both(lapel))
            + line("M-28,112 Q0,134 28,112", LINEN, 18) + cravat)


def uniform(colour, trim):
    epaulette = (line("M92,152 Q124,160 146,180", BRASS, 34, dash="4 3", cap="butt")
                 + line("M78,132 Q118,136 144,164", BRASS, 15))
    frogs = each(lambda y: line(f"M-44,{y} H44", BRASS, 4) + both(dot(46, y, 6, BRASS)), range(172, 340, 30))
    return (_body(colour, frogs, line("M-96,130 L90,350", trim, 30)) + both(epaulette)
            + shaded(symmetric("M0,142 L8,116 L36,96 L44,126", ), trim, depth=6))


def apron(colour, trim):
    bib = fill("M-62,190 H62 L76,340 H-76Z", trim) + both(line("M54,196 L62,120", trim, 15), dot(53, 202, 6, BRASS))
    collar = both(fill("M36,102 L54,134 L26,162 L4,148 Q30,132 36,102Z", light(colour, 0.35)))
    return _body(colour, bib, line("M-30,246 H30 V296 H-30Z", light(trim), 2, dash="5 5"), neckline=150) + collar


def cloak(colour, trim):
    mantle = shaded(symmetric("M0,140 Q30,132 38,102 C70,120 128,124 146,172 L156,222 Q60,250 0,160"), colour,
                    line("M-156,220 Q-60,250 0,160 Q60,250 156,220", trim, 12), depth=30)
    return (_body(dark(colour, 0.35), line("M-70,200 L70,340", WOOD, 18)) + mantle + dot(0, 152, 14, BRASS)
            + line(round_outline(0, 152, 7), dark(BRASS), 2.5))


def shawl(colour, trim):
    wrap = "M-38,104 Q-10,170 60,214 L0,290 Q-110,240 -142,170 Q-110,126 -38,104Z"
    border = line("M-134,166 Q-100,232 0,278", LINEN, 5, dash="1 11")
    return (_body(colour, neckline=160) + at(0, 0, fill(wrap, dark(trim, 0.25)), border, flip=True) + fill(wrap, trim)
            + border)


def jersey(colour, trim):
    stripes = each(lambda y: line(f"M-170,{y} Q0,{y + 20} 170,{y}", colour, 13), range(140, 340, 28))
    scarf = line("M-34,110 Q0,156 34,110", trim, 17) + fill("M-4,134 L-34,192 L-6,184 L2,146 L16,190 L34,176Z", trim)
    return _body(LINEN, stripes) + scarf + dot(0, 138, 11, dark(trim, 0.2))


def chain_of_office(colour, trim):
    chain = "M-88,134 Q0,270 88,134"
    return (_body(colour, both(line("M104,130 Q84,230 92,340", trim, 30))) + line(chain, BRASS, 12, dash="1 14")
            + line(chain, BRASS, 3) + star(0, 222, 25, BRASS, 10, 0.78) + dot(0, 222, 11, trim)
            + both(fill("M0,130 L34,102 L56,138 L20,160Z", LINEN)))


def collar_of_beads(colour, trim):
    rows = each(lambda depth, bead: line(f"M{-depth * 0.95},{104 + depth * 0.2} Q0,{104 + depth * 1.9}"
                                         f" {depth * 0.95},{104 + depth * 0.2}", bead, 12, dash="1 10"),
                ((42, BRASS), (54, trim), (66, LINEN), (78, trim), (90, BRASS)))
    return (_body(colour, line("M-170,270 l20,-20 20,20" + " 20,-20 20,20" * 8, trim, 6),
                  line("M-170,290 H170", INK, 4, 0.4)) + rows)


def feathered(colour, trim):
    plume = "M0,0 Q-20,-40 0,-84 Q20,-40 0,0Z"
    plumes = each(lambda i: at(36 + i * 13, 176 - i * 2, shaded(plume, trim if i % 2 else dark(trim), depth=8),
                               turn=20 + i * 13), range(6, -1, -1))
    return (_body(colour, neckline=190) + both(plumes) + line("M-24,112 Q0,124 24,112", INK, 9)
            + dot(0, 124, 7, "#b0303a"))


def patched(colour, trim):
    def patch(x, y, dye):
        return at(x, y, fill("M-20,-18 H20 V18 H-20Z", dye),
                  line("M-20,-18 H20 V18 H-20Z", LINEN, 5, dash="1.5 7", cap="butt"), turn=x / 6)

    return tunic(colour, dark(colour)) + each(patch, ((-92, 176, trim), (-50, 226, "#217a80"), (56, 180, "#dca238")))
