"""The materials of the realm, and the light of each hour."""

import re
from dataclasses import dataclass, replace

from kit.palette import channels, darken, mix

PLASTER, LIMESTONE, SANDSTONE, GRANITE, MARBLE = "#f6e8c8", "#e2d2ac", "#dfae72", "#a3a5a6", "#f5f1e6"
BRICK, TILE, SLATE, THATCH, VERDIGRIS = "#c4653f", "#cf5536", "#4b6684", "#d9a94e", "#4fa593"
OAK, PINE, BARK, TIMBER, IRON, STEEL = "#a06a38", "#dcae6c", "#86603e", "#5c3a28", "#454c5c", "#c3d0d8"
BRASS, COPPER, GOLD, LINEN, SOOT = "#d9a440", "#d47a45", "#f7c843", "#faf0d8", "#241d2c"
GRASS, MEADOW, LEAF, FIR, WHEAT, EARTH, SAND = (
    "#79a84c", "#a8c25c", "#4c8f48", "#27634f", "#e9bd55", "#b48755", "#ecd199")
CRIMSON, AZURE, NAVY, TEAL, PLUM = "#c8372f", "#3579bd", "#27406e", "#1f7c80", "#7d4596"
OCHRE, ROSE, EMERALD, AQUA = "#eaa32f", "#e58a8a", "#2f9a62", "#74cfd4"

# Written in capitals, a colour gives its own light: neither shade nor the hour changes it.
FLAME, EMBER, GLEAM = "#FFC94A", "#F4702A", "#FFF4C8"
# Window glass: dark by day, lit from dusk on.
PANE = "#2B3F56"

_PAINT = re.compile(r'(?<=")#[0-9a-f]{6}(?=")')


def recolour(art, change):
    """`art` with `change` applied to each of its colours that does not give its own light."""
    return _PAINT.sub(lambda match: change(match.group()), art)


def shade(colour, amount=1.0):
    """The colour of a face turned away from the sun."""
    return darken(mix(colour, "#5a4a86", 0.2 * amount), 0.22 * amount)


def shaded(art, amount=1.0):
    return recolour(art, lambda colour: shade(colour, amount))


@dataclass(frozen=True)
class Hour:
    """The light of a picture."""

    sky: tuple  # from the zenith to the horizon
    sun: str
    light: str  # multiplies bright colours
    shadow: str  # seeps into dark colours
    haze: str
    cloud: str
    water: str
    lamps: bool = False
    stars: int = 0
    moon: bool = False

    def tint(self, art, far=0.0):
        """`art` in this light, `far` (0 to 1) of the way into the haze."""
        def change(colour):
            brightness = sum(channels(colour)) / 765
            lit = "#" + "".join(f"{a * b // 255:02x}" for a, b in zip(channels(colour), channels(self.light)))
            air = mix(self.haze, self.sky[0], 0.9 * (1 - brightness) - 0.2)
            return mix(mix(lit, self.shadow, 0.42 * (1 - brightness) ** 2), air, far)

        return recolour(art.replace(PANE, FLAME if self.lamps else PANE.lower()), change)


_DAWN = Hour(("#6f9fc0", "#e9b9ae", "#ffd9a0", "#fff0c4"), "#fffbe6", "#ffeedd", "#4a3a72", "#e6bfb4", "#fff0dc",
             "#5b9db4")
_NOON = Hour(("#2577bd", "#58aedb", "#a8dce6", "#eef6dc"), "#fffef0", "#fffff6", "#1c4468", "#a9d3df", "#ffffff",
             "#1f8fae")
_DUSK = Hour(("#2c2c66", "#8a4784", "#ec7458", "#ffc867"), "#ffedb0", "#ffe0c6", "#33205c", "#b9637c", "#f9a273",
             "#46407e", lamps=True, stars=16)

# Each hour has three weathers, so that the cards of a hand do not share one sky.
DAWN = (_DAWN,
        replace(_DAWN, sky=("#8f8cc4", "#e7a9bb", "#ffc9a8", "#ffeccb"), haze="#d8b2c6", water="#7394bd"),
        replace(_DAWN, sky=("#5fa9b0", "#b9d8bd", "#fbe3a2", "#ffcf94"), haze="#cfd2b4", water="#4fa3a6"))
NOON = (_NOON,
        replace(_NOON, sky=("#1591a8", "#4fc0c6", "#b0e6d6", "#faf4d0"), haze="#a8dad2", water="#14939c"),
        replace(_NOON, sky=("#2f62b4", "#5f9ce0", "#abd0f0", "#f6f0e0"), haze="#b0cbe8", water="#2a78b6"))
DUSK = (_DUSK,
        replace(_DUSK, sky=("#45204f", "#a83a58", "#f0703f", "#ffc25a"), haze="#c55f5c", water="#5c3566"),
        replace(_DUSK, sky=("#173a5c", "#4a6486", "#e08f68", "#ffd27c"), haze="#96788a", water="#28506e"))

# The Black cards keep the darker side of each age: before dawn, a stormy noon, after dusk.
_BEFORE_DAWN = Hour(("#101c3e", "#23467a", "#6a7fae", "#f0b9a4"), "#f5f2d4", "#e2dcf0", "#101a44", "#5a6c9c", "#6d7cb0",
                    "#1c3c68", lamps=True, stars=50, moon=True)
_STORM = Hour(("#1c2c3c", "#3c5c70", "#86aab0", "#e8e8c4"), "#fffbe0", "#fff8e8", "#14283c", "#7f9ca4", "#a9bcc4",
              "#1c5c68", lamps=True)
_AFTER_DUSK = Hour(("#0e0e2c", "#29235a", "#623c7c", "#dc7464"), "#f5f2d4", "#ecd8e6", "#16123c", "#5c4278", "#6c5294",
                   "#22245a", lamps=True, stars=60, moon=True)
BEFORE_DAWN = (_BEFORE_DAWN, replace(_BEFORE_DAWN, sky=("#081e2c", "#12485c", "#3c8c8c", "#e8d8a0"), haze="#3c7880",
                                     cloud="#58949c", water="#12445c"))
STORM = (_STORM, replace(_STORM, sky=("#22284a", "#4a5a8a", "#93a8c8", "#f4e8cc"), haze="#8c9cbc", cloud="#b4bcd8",
                         water="#2a4c7c"))
AFTER_DUSK = (_AFTER_DUSK, replace(_AFTER_DUSK, sky=("#08142c", "#16345a", "#3c5c80", "#e89c64"), haze="#3c5478",
                                   cloud="#50709c", water="#142e54"))
