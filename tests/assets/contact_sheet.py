#!/usr/bin/env python3
"""Puts the driver scripts' screenshots side by side into one picture, so a person can look at the
whole game at once: every PNG under <runs>/<script>/artifacts/, grouped by script in name order,
each reduced and labelled with its script and file name. Exits 77 (skipped) when no script has
left a screenshot, for instance when only this test was asked for."""

import argparse
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from PIL import Image, ImageDraw, ImageFont  # noqa: E402

SKIPPED = 77
TILE_W, TILE_H = 428, 238   # half the content area
LABEL_H = 22
GAP = 8
COLUMNS = 6
FONT = Path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")


def screenshots(runs):
    """(script, picture) pairs in a stable order; the driver writes only PNG screenshots here."""
    found = []
    for script in sorted(p for p in runs.iterdir() if p.is_dir()):
        artifacts = script / "artifacts"
        if artifacts.is_dir():
            found.extend((script.name, shot) for shot in sorted(artifacts.glob("*.png")))
    return found


def _font(size):
    return ImageFont.truetype(str(FONT), size) if FONT.exists() else ImageFont.load_default()


def sheet(shots):
    rows = math.ceil(len(shots) / COLUMNS)
    width = COLUMNS * (TILE_W + GAP) + GAP
    height = rows * (TILE_H + LABEL_H + GAP) + GAP
    picture = Image.new("RGB", (width, height), (24, 24, 28))
    draw = ImageDraw.Draw(picture)
    font = _font(14)
    for i, (script, shot) in enumerate(shots):
        x = GAP + (i % COLUMNS) * (TILE_W + GAP)
        y = GAP + (i // COLUMNS) * (TILE_H + LABEL_H + GAP)
        with Image.open(shot) as image:
            tile = image.convert("RGB")
            tile.thumbnail((TILE_W, TILE_H), Image.LANCZOS)
        picture.paste(tile, (x + (TILE_W - tile.width) // 2, y + (TILE_H - tile.height) // 2))
        draw.text((x + 2, y + TILE_H + 3), f"{script}: {shot.stem}", font=font, fill=(230, 226, 214))
    return picture


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--runs", required=True, type=Path, help="folder holding one folder per script run")
    parser.add_argument("--out", required=True, type=Path, help="the contact sheet to write (PNG)")
    args = parser.parse_args(argv)
    shots = screenshots(args.runs) if args.runs.is_dir() else []
    if not shots:
        print(f"contact_sheet.py: no screenshots under {args.runs}", file=sys.stderr)
        return SKIPPED
    args.out.parent.mkdir(parents=True, exist_ok=True)
    sheet(shots).save(args.out, "PNG", compress_level=6)
    scripts = len({script for script, _ in shots})
    print(f"contact sheet: {len(shots)} screenshots from {scripts} scripts -> {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
