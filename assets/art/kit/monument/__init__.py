"""The Monuments: one module a poster, each with a `poster()`, over the shared `land`, `masonry` and `life` motifs.

A poster is 1920 x 1080. Its subject stays between x = 240 and 1680 and crosses the middle, so that it survives
being cropped to 4:3 or to a strip.
"""

from dataclasses import dataclass

WIDTH, HEIGHT = 1920, 1080


@dataclass(frozen=True)
class Poster:
    behind: str
    monument: str  # The mask is this layer's silhouette, less what is in front of it.
    front: str
    emblem: tuple  # The square that the miniature shows: centre x, centre y, side.
