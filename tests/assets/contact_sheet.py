#!/usr/bin/env python3
"""Puts the game's screenshots side by side into one picture, so a person can look at the whole
game at once. First the driver scripts' screenshots, every PNG under <runs>/<script>/artifacts/,
grouped by script in name order and, within a script, in the order the script took them (so the
playthrough reads as it is played: each scene before and after its clue); then, with --languages,
the language screens, one row per language. Each picture is reduced and labelled. Exits 77
(skipped) when no script has left a screenshot, for instance when only this test was asked for."""

import argparse
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from PIL import Image, ImageDraw  # noqa: E402
from label_font import label_font  # noqa: E402

SKIPPED = 77
TILE_W, TILE_H = 428, 238   # half the content area
LABEL_H = 22
HEADING_H = 34
GAP = 8
COLUMNS = 7
# The language screens in the order a player meets them; others the layout test leaves follow.
LANGUAGE_SCREENS = ["main_menu", "story", "help", "info_line", "longest_info_line", "word_puzzle", "diary"]


def _taken_order(shot):
    return (shot.stat().st_mtime_ns, shot.name)


def screenshots(runs):
    """(label, picture) pairs: scripts in name order, each script's pictures in the order taken."""
    found = []
    for script in sorted(p for p in runs.iterdir() if p.is_dir()):
        artifacts = script / "artifacts"
        if artifacts.is_dir():
            found.extend((f"{script.name}: {shot.stem}", shot)
                         for shot in sorted(artifacts.glob("*.png"), key=_taken_order))
    return found


def language_rows(folder):
    """One row of (label, picture) pairs per language, from files named <language>_<screen>.png."""
    rows = {}
    for shot in folder.glob("*.png"):
        language, _, screen = shot.stem.partition("_")
        rows.setdefault(language, {})[screen] = shot

    def rank(screen):
        return (LANGUAGE_SCREENS.index(screen) if screen in LANGUAGE_SCREENS else len(LANGUAGE_SCREENS), screen)

    return [[(f"{language}: {screen}", screens[screen]) for screen in sorted(screens, key=rank)]
            for language, screens in sorted(rows.items())]


def _rows_of(shots):
    return [shots[i:i + COLUMNS] for i in range(0, len(shots), COLUMNS)]


def sheet(sections):
    """sections: (heading, rows of (label, picture)) in order."""
    row_h = TILE_H + LABEL_H + GAP
    height = GAP + sum(HEADING_H + len(rows) * row_h for _, rows in sections)
    width = COLUMNS * (TILE_W + GAP) + GAP
    picture = Image.new("RGB", (width, height), (24, 24, 28))
    draw = ImageDraw.Draw(picture)
    font, heading_font = label_font(14), label_font(22)
    y = GAP
    for heading, rows in sections:
        draw.text((GAP, y + 4), heading, font=heading_font, fill=(250, 214, 120))
        y += HEADING_H
        for row in rows:
            for column, (label, shot) in enumerate(row):
                x = GAP + column * (TILE_W + GAP)
                with Image.open(shot) as image:
                    tile = image.convert("RGB")
                    tile.thumbnail((TILE_W, TILE_H), Image.LANCZOS)
                picture.paste(tile, (x + (TILE_W - tile.width) // 2, y + (TILE_H - tile.height) // 2))
                draw.text((x + 2, y + TILE_H + 3), label, font=font, fill=(230, 226, 214))
            y += row_h
    return picture


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--runs", required=True, type=Path, help="folder holding one folder per script run")
    parser.add_argument("--languages", type=Path, help="folder of the language screens (<language>_<screen>.png)")
    parser.add_argument("--out", required=True, type=Path, help="the contact sheet to write (PNG)")
    args = parser.parse_args(argv)
    shots = screenshots(args.runs) if args.runs.is_dir() else []
    if not shots:
        print(f"contact_sheet.py: no screenshots under {args.runs}", file=sys.stderr)
        return SKIPPED
    sections = [("Scenes, as the driver scripts pass through them", _rows_of(shots))]
    languages = language_rows(args.languages) if args.languages and args.languages.is_dir() else []
    if languages:
        sections.append(("Language screens, one row per language", languages))
    args.out.parent.mkdir(parents=True, exist_ok=True)
    sheet(sections).save(args.out, "PNG", compress_level=6)
    scripts = len({label.split(":")[0] for label, _ in shots})
    print(f"contact sheet: {len(shots)} screenshots from {scripts} scripts and "
          f"{sum(len(row) for row in languages)} of {len(languages)} languages -> {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
