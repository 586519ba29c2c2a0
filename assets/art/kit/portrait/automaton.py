"""The brass automaton that stands for the computer."""

from kit.pen import at, both, box, cog, dark, dot, each, fill, glow, light, line, oval, shaded, symmetric
from kit.portrait.colours import BRASS, INK, RUST, STEEL

_LAMP = "#8ff0e4"


def automaton():
    chest = shaded(symmetric("M0,122 L50,122 Q130,128 150,200 L160,340 L0,340"), RUST,
                   line("M-110,160 Q0,130 110,160", BRASS, 6, dash="1 18"), cog(0, 186, 34, BRASS), depth=40)
    neck = box(-26, 70, 52, 60, dark(STEEL, 0.5)) + each(lambda y: line(f"M-28,{y} H28", STEEL, 7), (98, 111, 124))
    key = (line("M0,-88 V-114", dark(BRASS), 8)
           + both(line("M0,-116 C14,-142 44,-126 30,-110 Q20,-104 0,-116", BRASS, 7)))
    skull = shaded(symmetric("M0,-92 C50,-92 68,-60 68,-16 L64,40 L0,40"), BRASS,
                   line("M-70,-40 Q0,-54 70,-40 M-4,-92 V-48", dark(BRASS), 3),
                   line("M-56,-51 Q0,-63 56,-51", dark(BRASS, 0.5), 4, dash="1 13"),
                   line("M-46,-62 Q-38,-78 -22,-82", light(BRASS, 0.7), 6), depth=20)
    jaw = shaded(symmetric("M0,38 L60,38 Q58,90 0,92"), dark(BRASS, 0.1), depth=16)
    grille = (fill("M-30,52 H30 Q26,74 0,74 Q-26,74 -30,52Z", INK)
              + each(lambda x: line(f"M{x},52 V73", BRASS, 3), range(-18, 19, 12)))
    eye = (dot(29, -4, 24, dark(BRASS, 0.45)) + dot(29, -4, 18, INK) + glow(29, -4, 34, _LAMP) + dot(29, -4, 10, _LAMP)
           + dot(29, -4, 4, "#ffffff"))
    return (chest + neck + key + both(cog(70, 0, 27, STEEL, 8)) + jaw + skull + both(oval(54, 44, 7, 7, STEEL))
            + at(-4, 0, both(eye), grille, fill("M0,4 L10,32 H-10Z", dark(BRASS))))
