"""Tollgard's colours, as "#rrggbb", and ways to blend them. Light comes from the upper left."""

TEAL = "#12343b"
TEAL_DARK = "#0a2025"
TEAL_LIGHT = "#1f525b"
PARCHMENT = "#f1e4c3"
PARCHMENT_DARK = "#d9c497"
CREAM = "#fff8e4"
BRASS = "#c9973f"
BRASS_LIGHT = "#f2d382"
BRASS_DARK = "#85591d"
INK = "#241a17"
WHITE = "#ffffff"
BLACK = "#000000"

RED = "#bf3b30"
ORANGE = "#e0803a"
GOLD = "#f3bf3a"
GREEN = "#3f9355"
BLUE = "#2f6fb0"
PURPLE = "#7a4a9e"
WOOD = "#94602f"
CLAY = "#c9633a"
STONE = "#a9a89f"
STEEL = "#b9c6cc"
WATER = "#4aa3b5"


def channels(colour):
    """The red, green and blue of "#rrggbb" or "#rgb", each from 0 to 255."""
    digits = colour[1:] if len(colour) == 7 else "".join(digit * 2 for digit in colour[1:])
    return tuple(int(digits[i:i + 2], 16) for i in (0, 2, 4))


def mix(first, second, amount=0.5):
    """`first` moved towards `second`: an amount of 0 keeps it, 1 arrives."""
    amount = min(1, max(0, amount))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in zip(channels(first), channels(second)))


def lighten(colour, amount=0.25):
    """The colour in warm light."""
    return mix(colour, "#fff8e0", amount)


def darken(colour, amount=0.25):
    """The colour in cool shade."""
    return mix(colour, "#161226", amount)
