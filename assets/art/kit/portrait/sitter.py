"""A sitter, and how the parts of a portrait stack."""

from dataclasses import dataclass
from typing import Callable, Optional

from kit.pen import at, clip, dark, each, fill, line, oval, shaded
from kit.portrait import face, headwear, props
from kit.portrait.colours import COCOA, LINEN

_BELOW_A_HAT = "M-58,-70 H58 L84,-20 H200 V340 H-200 V-20 H-84Z"


@dataclass(frozen=True)
class Sitter:
    skin: str
    shape: face.Shape
    mood: face.Mood
    hair: Callable
    hair_colour: str
    garment: tuple  # (drawing, colour, trim)
    backdrop: tuple  # (drawing, colour)
    hat: Optional[tuple] = None  # (drawing, colour)
    beard: Optional[Callable] = None
    prop: Optional[Callable] = None
    marks: tuple = ()  # Spectacles, scars, earrings...
    nose: tuple = face.STRAIGHT
    eyes: str = COCOA
    tilt: int = 0  # Of the head, in degrees.
    woman: bool = False
    old: bool = False


def _held(sitter):
    """The prop in the sitter's raised fist."""
    if sitter.prop is props.shield:
        return at(96, 226, props.shield())
    sleeve, shade = sitter.garment[1], face.skin_shade(sitter.skin)
    arm = shaded("M-14,20 L28,8 L80,150 H-4Z", dark(sleeve, 0.12)) + line("M-12,26 L28,14", LINEN, 10)
    fingers = each(lambda y: line(f"M-13,{y + 1} H10", shade, 12) + line(f"M-13,{y} H6", sitter.skin, 9),
                   (15, 5, -5, -15))
    fist = oval(10, 2, 17, 23, shade) + fingers + fill("M22,-6 Q24,-30 0,-28 Q-6,-20 8,-16Z", sitter.skin)
    return at(116, 208, arm, sitter.prop(), fist, turn=3)


def bust(sitter):
    """The sitter alone, round the point between the eyes."""
    hair_behind, hair_over = sitter.hair(sitter.hair_colour)
    hat_behind, hat_over = sitter.hat[0](sitter.hat[1]) if sitter.hat else ("", "")
    if sitter.hat and sitter.hat[0] not in headwear.WORN_IN_THE_HAIR:
        hair_behind, hair_over = clip(_BELOW_A_HAT, hair_behind), clip(_BELOW_A_HAT, hair_over)
    garment, *dyes = sitter.garment
    beard = sitter.beard(sitter.hair_colour) if sitter.beard else ""
    marks = "".join(mark() for mark in sitter.marks)

    def tilted(*layers):
        return at(0, 70, at(0, -70, *layers), turn=sitter.tilt)

    body = at(0, 0, face.neck(sitter), garment(*dyes))
    if sitter.woman:
        body = f'<g transform="scale(0.88 1)">{body}</g>'
    return (tilted(hat_behind, hair_behind) + body
            + tilted(face.head(sitter), beard, face.mouth(sitter), hair_over, marks, hat_over)
            + (_held(sitter) if sitter.prop else ""))


def backdrop(sitter):
    draw, colour = sitter.backdrop
    return draw(colour)
