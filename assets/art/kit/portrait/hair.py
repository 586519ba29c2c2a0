"""Hair and beards. A style gives two layers: what hangs behind the bust and what lies over the brow."""

from kit.pen import around, at, both, dark, dot, each, fill, light, line, oval, round_outline, shaded, symmetric
from kit.portrait.colours import BRASS
from kit.portrait.face import TURN

_CAP = "M-62,6 C-80,-40 -62,-102 0,-102 C62,-102 80,-40 62,6"


def _mass(outline, colour, strands=""):
    return shaded(outline, colour, line(strands, light(colour, 0.24), 3), depth=16)


def _parted(colour):
    return _mass("M-63,22 C-86,-40 -62,-104 0,-102 C62,-104 86,-40 63,22 C58,-22 22,-34 -8,-66 C-24,-40 -56,-26"
                 " -63,22Z", colour,
                 "M-18,-82 Q-52,-66 -62,-28 M-20,-68 Q-36,-50 -50,-38 M4,-84 Q36,-76 52,-46 M6,-68 Q22,-52 38,-44")


def _drawn_back(colour):
    return _mass(_CAP + " C56,-30 44,-58 -4,-60 C-46,-58 -56,-30 -62,6Z", colour,
                 "M-52,-44 Q-50,-76 -24,-92 M-30,-64 Q-26,-84 -10,-94 M-2,-68 V-94 M26,-64 Q26,-82 14,-94")


def _plait(x, colour, sway):
    links = each(lambda i: at(x + sway * i, 34 + i * 21, oval(0, 0, 15 - i * 0.6, 17, dark(colour)),
                              oval(-2, -3, 12 - i * 0.6, 13, colour), turn=24 if i % 2 else -24), range(8, -1, -1))
    return at(x + sway * 9, 218, fill("M-6,0 Q-16,24 0,40 Q16,24 6,0Z", colour), oval(0, 0, 10, 5, BRASS)) + links


def _curl(x, y, radius, colour):
    return (dot(x, y, radius, dark(colour, 0.2)) + dot(x - 2, y - 2, radius - 2, colour)
            + line(f"M{x - radius * 0.6:.1f},{y:.1f} q1,{-radius * 0.6} {radius * 0.7},{-radius * 0.55}",
                   light(colour, 0.2), 2.2))


def cropped(colour):
    return "", _mass(_CAP + " L55,-14 L48,-50 Q0,-62 -50,-50 L-57,-14Z", colour,
                     "M-44,-66 l10,-14 M-22,-68 l8,-18 M0,-68 l6,-18 M22,-66 l4,-16")


def swept(colour):
    outline = ("M-62,8 C-76,-20 -78,-52 -66,-68 L-80,-76 C-50,-122 30,-120 52,-88 C80,-76 76,-26 62,8 L54,-16"
               " L46,-52 C20,-36 -16,-38 -48,-50 L-57,-16Z")
    return "", _mass(outline, colour, "M-58,-76 Q-10,-108 36,-86 M-44,-62 Q0,-84 40,-72 M-20,-52 Q10,-54 34,-62")


def tousled(colour):
    outline = ("M-62,10 L-74,-22 L-82,-24 L-72,-48 L-80,-66 L-60,-78 L-56,-100 L-30,-100 L-12,-118 L8,-104 L34,-112"
               " L44,-94 L68,-84 L68,-62 L80,-42 L62,10 L52,-36 L40,-30 L30,-50 L10,-34 L4,-52 L-22,-34 L-24,-52"
               " L-48,-32 L-54,-38Z")
    return "", _mass(outline, colour, "M-50,-56 Q-40,-80 -20,-88 M-10,-60 Q-2,-80 10,-90")


def balding(colour):
    tuft = "M58,16 Q84,-4 76,-28 Q76,-52 52,-62 Q58,-36 54,-16Z"
    return "", fill(tuft, dark(colour, 0.2)) + at(0, 0, fill(tuft, colour), flip=True) + shaven(colour)[1]


def shaven(_colour):
    return "", at(-24, -66, oval(0, 0, 17, 7, "#ffffff", 0.25), turn=-25)


def flowing(colour):
    back = symmetric("M0,-100 C70,-100 84,-40 84,10 C84,50 108,70 100,110 C96,140 118,160 96,200 L0,200")
    lock = "M-64,-10 C-56,50 -44,70 -54,120 C-60,160 -44,180 -62,222 C-100,180 -84,150 -90,110 C-94,70 -78,50 -74,-20Z"
    return (_mass(back, dark(colour, 0.2)),
            _mass(lock, colour, "M-68,30 C-64,70 -76,100 -70,170") + _parted(colour))


def shoulder_length(colour):
    back = symmetric("M0,-100 C70,-100 80,-40 80,10 C80,50 84,80 98,96 Q70,118 0,104")
    return _mass(back, dark(colour, 0.14), "M-70,10 Q-68,60 -80,94"), _parted(colour)


def bobbed(colour):
    front = ("M-54,70 C-96,66 -92,-104 0,-102 C92,-104 96,66 54,70 Q62,10 50,-34 Q0,-44 -52,-34 Q-62,10 -54,70Z")
    return (oval(0, 30, 70, 46, dark(colour, 0.4)),
            _mass(front, colour, "M-68,30 Q-74,-40 -44,-76 M-30,-48 Q-28,-72 -14,-88 M0,-50 V-84"))


def bun(colour):
    knot = _mass(round_outline(4, -112, 36, 30), colour, "M-20,-116 Q-4,-138 20,-128")
    return line("M-46,-136 L56,-104", BRASS, 4) + dot(-46, -136, 6, BRASS) + knot, _parted(colour)


def coiled(colour):
    coil = line("M-78,8 a6,6 0 1 1 8,6 a14,14 0 1 1 10,-20", light(colour, 0.25), 2.5)
    return "", _parted(colour) + both(oval(-74, 4, 22, 29, dark(colour, 0.12)), coil)


def plaits(colour):
    return "", _plait(-62, colour, -1) + _plait(62, dark(colour, 0.14), 1) + _parted(colour)


def side_plait(colour):
    return oval(0, 10, 72, 60, dark(colour)), _plait(60, colour, -1.5) + _parted(colour)


def ponytail(colour):
    tail = "M10,-96 C50,-150 122,-110 108,-30 C100,20 122,60 100,110 C60,60 76,0 50,-60Z"
    return _mass(tail, colour, "M50,-110 C100,-100 80,-20 92,50"), _drawn_back(colour)


def cloud(colour):
    puffs = each(lambda angle: _curl(*around(80, angle, 0, -34), 27, colour), range(140, 401, 20))
    return puffs + dot(0, -34, 84, colour), _drawn_back(colour)


def curls(colour):
    rings = each(lambda angle: _curl(*around(66, angle, 0, -26), 16, colour), range(175, 366, 19))
    return "", oval(0, -72, 54, 24, colour) + rings + each(lambda x: _curl(x, -62 + abs(x) * 0.2, 14, colour),
                                                           range(-42, 43, 21))


def ringlets(colour):
    falls = each(lambda i: both(_curl(72 + i * 3 + i % 2 * 7, -16 + i * 22, 20, colour)), range(7))
    return oval(0, 50, 76, 76, dark(colour, 0.4)) + falls, curls(colour)[1]


def locks(colour):
    def lock(reach, end):
        path = f"M{reach * 0.3},-90 C{reach + 6},-86 {reach},-10 {reach + 4},{end}"
        return (line(path, dark(colour), 16) + line(path, light(colour, 0.08), 10)
                + oval(reach + 4, end - 12, 8, 4, BRASS))

    return oval(0, 30, 70, 84, dark(colour)) + both(each(lock, ((90, 84), (77, 116), (63, 100)))), _drawn_back(colour)


def _beard(foot, colour, strands):
    """A beard whose lower edge is `foot`, which runs from the right ear to the middle."""
    outline = symmetric(f"M0,42 Q22,38 34,42 Q54,34 57,0 L64,0 {foot}")
    return shaded(outline, colour, line(strands, light(colour, 0.22), 2.5), depth=15)


def moustache(colour):
    return at(TURN, 0, both(fill("M0,40 C14,34 22,48 34,46 Q42,44 43,35 C50,58 16,60 0,48Z", dark(colour, 0.1))))


def walrus(colour):
    return at(TURN, 0, shaded(symmetric("M0,39 C20,32 38,48 40,72 Q20,56 0,51"), light(colour, 0.08), depth=6))


def stubble(colour):
    return fill(symmetric("M0,42 Q24,40 34,44 Q52,36 60,14 C60,60 40,94 0,94"), colour, 0.27)


def goatee(colour):
    return at(TURN + 1, 0, shaded(symmetric("M0,73 Q12,76 19,70 Q20,104 0,124"), colour, depth=7)) + moustache(colour)


def trimmed(colour):
    return _beard("C70,60 48,108 0,110", colour, "M-46,56 q4,16 14,26 M-16,84 q2,10 6,16")


def bushy(colour):
    foot = "Q82,40 72,64 Q78,98 52,112 Q42,142 18,138 Q8,150 0,148"
    return (_beard(foot, colour, "M-56,54 q-2,20 10,34 M-32,84 q0,20 10,32 M-4,88 v34 M24,86 q2,16 -4,28")
            + walrus(colour))


def patriarch(colour):
    strands = "M-48,58 Q-44,110 -24,146 M-22,84 Q-20,140 -6,180 M6,88 Q10,130 4,160"
    return _beard("C76,90 40,150 0,216", colour, strands) + walrus(colour)


def forked(colour):
    beard = _beard("C74,70 52,130 28,182 Q10,150 0,124", colour, "M-48,58 Q-44,110 -30,146 M-20,84 Q-18,110 -22,130")
    return beard + both(oval(29, 156, 14, 5, BRASS)) + walrus(colour)


def whiskers(colour):
    chop = "M56,-4 L66,-4 Q84,50 52,78 Q32,66 34,44 Q54,34 56,-4Z"
    return fill(chop, dark(colour, 0.2)) + at(0, 0, fill(chop, colour), flip=True)


def chin_beard(colour):
    outline = symmetric("M0,78 Q50,76 57,0 L65,0 Q80,60 54,98 Q30,128 0,126")
    return shaded(outline, colour, line("M-52,70 q2,16 12,26 M-24,94 q2,12 8,20 M4,96 v18", light(colour), 2.5))


def tonsure(colour):
    ring = ("M-63,4 Q-76,-36 -62,-56 Q0,-66 62,-56 Q76,-36 63,4 L54,-36 l-12,-8 -6,5 -14,-8 -8,5 -14,-6 -12,6 -10,-5"
            " -12,8 -8,-5 -12,8Z")
    return "", _mass(ring, colour) + at(4, -8, shaven(colour)[1])


def crest(colour):
    shaved = fill("M-62,-10 C-66,-110 66,-110 62,-10 Q52,-58 0,-58 Q-52,-58 -62,-10Z", colour, 0.25)
    return ("", shaved
            + _mass("M-28,-56 L-38,-104 L-22,-98 L-16,-130 L0,-112 L16,-134 L22,-104 L36,-112 L24,-56 L-3,-46Z", colour,
                    "M-14,-62 L-16,-100 M2,-60 L8,-104"))


def wig(colour):
    rolls = each(lambda y: both(oval(72, y, 23, 15, dark(colour, 0.2)), oval(70, y - 2, 21, 12, colour),
                                dot(82, y, 5, dark(colour, 0.25))), (40, 14, -12, -38))
    return "", _drawn_back(colour) + rolls


def windblown(colour):
    stream = "M-70,-40 Q-90,50 -64,100 Q20,130 90,104 Q140,110 168,70 Q136,80 124,66 Q160,56 172,20 Q120,44 70,-40Z"
    return _mass(stream, colour, "M66,30 Q90,70 124,50 M60,70 Q90,100 130,88"), _parted(colour)
