"""The unit that recipes hand to the bundle builder."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Sprite:
    """One picture of a bundle. Its size in canvas units is the SVG's `width` and `height`."""

    bundle: str
    name: str | int
    svg_text: str
    border: tuple | None = None  # left, top, right, bottom of a sliced sprite, in canvas units
    density: float = 1  # pixels per canvas unit in the hd bundle
