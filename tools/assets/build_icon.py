#!/usr/bin/python3
"""Writes the window's icon as a desktop looks for it: hicolor/<n>x<n>/apps/tollgard.png and hicolor/scalable."""

import argparse
import importlib
import subprocess
import sys
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "assets" / "art"
sys.dont_write_bytecode = True
sys.path.insert(0, str(ART))

SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the hicolor folder")
    options = parser.parse_args()

    sprites = importlib.import_module("recipes.ui_general").sprites()
    svg = next(sprite.svg_text for sprite in sprites if sprite.name == "WindowIcon")
    scalable = options.out / "scalable" / "apps" / "tollgard.svg"
    scalable.parent.mkdir(parents=True, exist_ok=True)
    scalable.write_text(svg, encoding="utf-8")
    for size in SIZES:
        png = options.out / f"{size}x{size}" / "apps" / "tollgard.png"
        png.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size), "--keep-aspect-ratio",
                        "--output", png, scalable], check=True)


if __name__ == "__main__":
    main()
