#!/usr/bin/env python3
"""Puts each change of state the complete playthrough passes beside the scene as it was before, at
1:1, with the changed pixels outlined, so that a thing that jumps, shrinks, floats or leaves its
shadow behind is seen at a glance. The pairs come from the script's screenshot names: a screenshot
"<screen>-<change>.png" shows <screen> after a change, and its "before" is the latest screenshot of
the same screen taken earlier ("<screen>.png" or "<screen>-<...>.png"). Pages of a few pairs each are
written as <out>-01.png, <out>-02.png, ... Exits 77 (skipped) when the playthrough has left no
screenshot, for instance when only this test was asked for."""

import argparse
import re
import sys
from collections import deque
from pathlib import Path

sys.dont_write_bytecode = True

from PIL import Image, ImageChops, ImageDraw  # noqa: E402
from label_font import label_font  # noqa: E402

SKIPPED = 77
PAIRS_PER_PAGE = 6
GAP = 12
LABEL_H = 26
CELL = 6                # changed pixels are grouped on a grid of this many pixels
JOIN = 2                # changed cells this many cells apart make one region
THRESHOLD = 24          # a channel difference below this is noise of the resampling
OUTLINE = (255, 0, 220)
OUTLINE_W = 2
SHOT_LINE = re.compile(r"^\s*screenshot\s+(\S+\.png)\s*$")


def screenshot_names(script):
    """The script's screenshot file names in the order it takes them."""
    names = []
    for line in script.read_text(encoding="utf-8").splitlines():
        match = SHOT_LINE.match(line)
        if match:
            names.append(match.group(1))
    return names


def screen_of(name):
    return Path(name).stem.split("-", 1)[0]


def pairs_of(names):
    """(before, after) names: each "<screen>-<change>" after the latest earlier shot of <screen>."""
    latest = {}
    pairs = []
    for name in names:
        screen = screen_of(name)
        if "-" in Path(name).stem and screen in latest and latest[screen] != name:
            pairs.append((latest[screen], name))
        latest[screen] = name
    return pairs


def changed_regions(before, after):
    """Bounding boxes (left, top, right, bottom) of the groups of changed pixels."""
    difference = ImageChops.difference(before.convert("RGB"), after.convert("RGB"))
    strongest = difference.split()
    mask = ImageChops.lighter(ImageChops.lighter(strongest[0], strongest[1]), strongest[2])
    mask = mask.point(lambda v: 255 if v >= THRESHOLD else 0)
    cols, rows = -(-mask.width // CELL), -(-mask.height // CELL)
    # A cell is changed when any of its pixels is: its average over the cell is above nothing.
    padded = Image.new("L", (cols * CELL, rows * CELL), 0)
    padded.paste(mask, (0, 0))
    cells = padded.reduce(CELL)
    changed = {(x, y) for y in range(rows) for x in range(cols) if cells.getpixel((x, y)) > 0}
    regions = []
    while changed:
        start = changed.pop()
        queue, group = deque([start]), [start]
        while queue:
            cx, cy = queue.popleft()
            for dx in range(-JOIN, JOIN + 1):
                for dy in range(-JOIN, JOIN + 1):
                    near = (cx + dx, cy + dy)
                    if near in changed:
                        changed.remove(near)
                        queue.append(near)
                        group.append(near)
        xs, ys = [c[0] for c in group], [c[1] for c in group]
        inside = mask.crop((min(xs) * CELL, min(ys) * CELL,
                            min((max(xs) + 1) * CELL, mask.width), min((max(ys) + 1) * CELL, mask.height)))
        left, top, right, bottom = inside.getbbox()
        regions.append((min(xs) * CELL + left, min(ys) * CELL + top,
                        min(xs) * CELL + right, min(ys) * CELL + bottom))
    return sorted(regions, key=lambda r: (r[1], r[0]))


def outlined(picture, regions):
    framed = picture.convert("RGB")
    draw = ImageDraw.Draw(framed)
    for left, top, right, bottom in regions:
        draw.rectangle((left - OUTLINE_W, top - OUTLINE_W, right + OUTLINE_W - 1, bottom + OUTLINE_W - 1),
                       outline=OUTLINE, width=OUTLINE_W)
    return framed


def page(pairs, shots):
    """One picture of the given pairs, one pair a row: before on the left, after on the right."""
    with Image.open(shots / pairs[0][0]) as first:
        width, height = first.size
    row_h = LABEL_H + height + GAP
    picture = Image.new("RGB", (GAP * 3 + width * 2, GAP + row_h * len(pairs)), (24, 24, 28))
    draw = ImageDraw.Draw(picture)
    font = label_font(15)
    y = GAP
    for before_name, after_name in pairs:
        with Image.open(shots / before_name) as before, Image.open(shots / after_name) as after:
            regions = changed_regions(before, after)
            summary = ", ".join(f"{l}-{r} x {t}-{b}" for l, t, r, b in regions[:4])
            if len(regions) > 4:
                summary += f" and {len(regions) - 4} more"
            draw.text((GAP, y + 4), f"before: {Path(before_name).stem}", font=font, fill=(230, 226, 214))
            draw.text((GAP * 2 + width, y + 4),
                      f"after: {Path(after_name).stem}   changed: {summary or 'nothing'}",
                      font=font, fill=(250, 214, 120))
            picture.paste(outlined(before, regions), (GAP, y + LABEL_H))
            picture.paste(outlined(after, regions), (GAP * 2 + width, y + LABEL_H))
        y += row_h
    return picture


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--script", required=True, type=Path, help="the driver script that took the screenshots")
    parser.add_argument("--shots", required=True, type=Path, help="the folder its screenshots are in")
    parser.add_argument("--out", required=True, type=Path, help="the pages' name, without the page number")
    args = parser.parse_args(argv)
    names = [name for name in screenshot_names(args.script) if (args.shots / name).is_file()]
    pairs = pairs_of(names)
    if not pairs:
        print(f"state_pairs.py: no pairs of screenshots under {args.shots}", file=sys.stderr)
        return SKIPPED
    args.out.parent.mkdir(parents=True, exist_ok=True)
    for stale in args.out.parent.glob(f"{args.out.name}-*.png"):
        stale.unlink()
    pages = [pairs[i:i + PAIRS_PER_PAGE] for i in range(0, len(pairs), PAIRS_PER_PAGE)]
    for number, pairs_on_page in enumerate(pages, start=1):
        page(pairs_on_page, args.shots).save(args.out.parent / f"{args.out.name}-{number:02d}.png",
                                             "PNG", compress_level=6)
    print(f"state pairs: {len(pairs)} pairs on {len(pages)} pages -> {args.out}-NN.png")
    return 0


if __name__ == "__main__":
    sys.exit(main())
