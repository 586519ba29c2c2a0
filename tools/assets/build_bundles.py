#!/usr/bin/python3
"""Renders assets/art into sprite bundles: <bundle>.hd and <bundle>.sd, zip files of PNGs with an index.json.

A picture is rendered again only when its SVG text changes, and a bundle is rewritten only when a picture of it does.
"""

import argparse
import collections
import functools
import hashlib
import importlib
import io
import json
import os
import pkgutil
import random
import re
import subprocess
import sys
import zipfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageChops

ART = Path(__file__).resolve().parents[2] / "assets" / "art"
sys.dont_write_bytecode = True
sys.path.insert(0, str(ART))

from kit.sprite import Sprite  # noqa: E402

QUALITIES = ("hd", "sd")
GRAINED_BUNDLES = {"card/illustration", "card/horizontal", "monument/full", "monument/lobby"}
GRAIN_TILE = 96  # a small repeating tile keeps the PNGs compressible
GRAIN_STRENGTH = 3
RENDERER_VERSION = "1"  # change it with anything that alters the pixels of an unchanged SVG


def root_attribute(svg_text, name):
    match = re.search(rf'\s{name}="([^"]*)"', re.search(r"<svg\b[^>]*>", svg_text)[0])
    return match and match[1]


def size_of(sprite):
    return tuple(round(float(root_attribute(sprite.svg_text, side))) for side in ("width", "height"))


def all_sprites():
    for file in sorted((ART / "bundles").rglob("*.svg")):
        text = file.read_text(encoding="utf-8")
        border = root_attribute(text, "data-border")
        yield Sprite(file.parent.relative_to(ART / "bundles").as_posix(), file.stem, text,
                     border and tuple(map(int, border.split())))
    for module in pkgutil.walk_packages([str(ART / "recipes")], "recipes."):
        yield from getattr(importlib.import_module(module.name), "sprites", tuple)()


def collect(prefix=""):
    """The sprites of each bundle whose name starts with `prefix`: numbered ones first, in numeric order."""
    bundles = collections.defaultdict(dict)
    for sprite in all_sprites():
        if str(sprite.name) in bundles[sprite.bundle]:
            sys.exit(f"{sprite.bundle}/{sprite.name} is drawn twice")
        bundles[sprite.bundle][str(sprite.name)] = sprite

    def order(name):
        return (0, int(name)) if name.isdigit() else (1, name)

    return {bundle: [sprites[name] for name in sorted(sprites, key=order)]
            for bundle, sprites in bundles.items() if bundle.startswith(prefix)}


@functools.cache
def grain(size):
    """Paper grain centred on mid grey."""
    dice = random.Random(0)
    levels = bytes(128 + round(dice.triangular(-GRAIN_STRENGTH, GRAIN_STRENGTH)) for _ in range(GRAIN_TILE ** 2))
    tile = Image.frombytes("L", (GRAIN_TILE, GRAIN_TILE), levels)
    sheet = Image.new("L", size)
    for x in range(0, size[0], GRAIN_TILE):
        for y in range(0, size[1], GRAIN_TILE):
            sheet.paste(tile, (x, y))
    return sheet.convert("RGB")


def render(sprite):
    """The sprite at hd size: RGB when it is opaque, else RGBA."""
    result = subprocess.run(["rsvg-convert", "--zoom", str(sprite.density)], input=sprite.svg_text.encode(),
                            capture_output=True, check=False)
    if result.returncode:
        sys.exit(f"{sprite.bundle}/{sprite.name}: {result.stderr.decode().strip()}")
    image = Image.open(io.BytesIO(result.stdout)).convert("RGBA")
    return image.convert("RGB") if image.getextrema()[3][0] == 255 else image


def bleed(image):
    """Gives clear pixels the picture's mean colour, so that filtering draws no black fringe round its edges."""
    if image.mode != "RGBA":
        return image
    mean = image.resize((1, 1), Image.BOX).getpixel((0, 0))[:3]
    clear = image.getchannel("A").point(lambda alpha: 0 if alpha else 255)
    return Image.composite(Image.new("RGBA", image.size, (*mean, 0)), image, clear)


def cache_key(sprite):
    recipe = (RENDERER_VERSION, sprite.bundle in GRAINED_BUNDLES, sprite.density, sprite.svg_text)
    return hashlib.sha1(repr(recipe).encode()).hexdigest()


def cached_file(cache, sprite, quality):
    return cache / f"{cache_key(sprite)}.{quality}.png"


def render_into_cache(cache, sprite):
    if all(cached_file(cache, sprite, quality).exists() for quality in QUALITIES):
        return
    hd = render(sprite)
    sd = hd.resize((max(1, hd.width // 2), max(1, hd.height // 2)), Image.LANCZOS)
    if sprite.bundle in GRAINED_BUNDLES and hd.mode == "RGB":
        hd = ImageChops.add(hd, grain(hd.size), offset=-128)
    for quality, image in zip(QUALITIES, (hd, sd)):
        target = cached_file(cache, sprite, quality)
        partial = target.with_suffix(f".{os.getpid()}.part")
        bleed(image).save(partial, "PNG")
        partial.replace(target)


def write_bundle(target, cache, sprites, quality):
    entries = [dict(zip(("name", "width", "height", "border"),
                        (str(sprite.name), *size_of(sprite), list(sprite.border or (0, 0, 0, 0)))))
               for sprite in sprites]
    index = json.dumps({"sprites": entries})
    fingerprint = hashlib.sha1((index + "".join(map(cache_key, sprites))).encode()).hexdigest().encode()
    if zipfile.is_zipfile(target):
        with zipfile.ZipFile(target) as archive:
            if archive.comment == fingerprint:
                return
    target.parent.mkdir(parents=True, exist_ok=True)
    partial = target.with_name(target.name + ".part")
    with zipfile.ZipFile(partial, "w") as archive:
        archive.comment = fingerprint
        archive.writestr(zipfile.ZipInfo("index.json"), index)
        for sprite in sprites:
            archive.writestr(zipfile.ZipInfo(f"{sprite.name}.png"), cached_file(cache, sprite, quality).read_bytes())
    partial.replace(target)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="folder of the bundles")
    parser.add_argument("--cache", type=Path, required=True, help="folder of the rendered pictures")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--only", default="", metavar="BUNDLE_PREFIX")
    options = parser.parse_args()

    options.cache.mkdir(parents=True, exist_ok=True)
    bundles = collect(options.only)
    distinct = {cache_key(sprite): sprite for sprites in bundles.values() for sprite in sprites}
    with ThreadPoolExecutor(options.jobs) as pool:
        list(pool.map(functools.partial(render_into_cache, options.cache), distinct.values()))
    for bundle, sprites in bundles.items():
        for quality in QUALITIES:
            write_bundle(options.out / f"{bundle}.{quality}", options.cache, sprites, quality)
    print(f"{sum(map(len, bundles.values()))} sprites in {len(bundles)} bundles")


if __name__ == "__main__":
    main()
