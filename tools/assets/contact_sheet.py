#!/usr/bin/python3
"""Draws the sprites of one bundle side by side with their names, straight from the sources."""

import argparse
import math
import re
import sys
from concurrent.futures import ThreadPoolExecutor

from PIL import Image, ImageDraw

sys.dont_write_bytecode = True

from build_bundles import collect, render  # noqa: E402

GAP = 8
LABEL_HEIGHT = 14
LETTER_WIDTH = 6


def thumbnail(sprite, size):
    image = render(sprite).convert("RGBA")
    scale = size / max(image.size)
    return image.resize([max(1, round(side * scale)) for side in image.size], Image.LANCZOS)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("bundle")
    parser.add_argument("out", help="PNG file to write")
    parser.add_argument("--size", type=int, default=160, help="longest side of each picture, in pixels")
    parser.add_argument("--grey", action="store_true")
    parser.add_argument("--match", default=".*", metavar="REGEX", help="only sprites whose whole name matches")
    parser.add_argument("--width", type=int, default=1800, help="greatest width of the sheet")
    parser.add_argument("--background", default="#3c5f66")
    options = parser.parse_args()

    sprites = [sprite for sprite in collect(options.bundle).get(options.bundle, [])
               if re.fullmatch(options.match, str(sprite.name))]
    if not sprites:
        sys.exit(f"no such sprites in {options.bundle}")
    with ThreadPoolExecutor(4) as pool:
        images = list(pool.map(lambda sprite: thumbnail(sprite, options.size), sprites))

    cell_width = max(image.width for image in images) + GAP
    cell_height = max(image.height for image in images) + LABEL_HEIGHT + GAP
    columns = max(1, min(len(images), options.width // cell_width))
    sheet = Image.new("RGB", (columns * cell_width + GAP, math.ceil(len(images) / columns) * cell_height + GAP),
                      options.background)
    pen = ImageDraw.Draw(sheet)
    for index, (sprite, image) in enumerate(zip(sprites, images)):
        x, y = GAP + index % columns * cell_width, GAP + index // columns * cell_height
        sheet.paste(image, (x, y), image)
        pen.text((x, y + image.height + 2), str(sprite.name)[:cell_width // LETTER_WIDTH], fill="white")
    (sheet.convert("L") if options.grey else sheet).save(options.out)


if __name__ == "__main__":
    main()
