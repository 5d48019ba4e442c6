#!/usr/bin/env python3
"""Where a thing's closed and opened states are separate pictures, the opened one must stand where
the closed one stood: each picture placed at its centre on the screen, the bottom row of its opaque
pixels (its base line), the width of that base and the base's horizontal centre agree within
TOLERANCE units. Run on the pictures the build has made; --figures prints every pair's figures."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from PIL import Image  # noqa: E402

TOLERANCE = 4
# A pixel at least this opaque is part of the thing; shadows and glows are lighter than this.
OPAQUE = 200
# The base is the lowest few rows of opaque pixels, so that one anti-aliased row does not decide it.
BASE_ROWS = 3

# (what, closed picture, its centre, opened picture, its centre): positions in screen units. Only
# things drawn in both states: a room's see-through hotspot leaves its closed state to the backdrop.
STATE_PAIRS = [
    ("right box close-up", "images/objects/store/rightboxscene.png", (372, 334),
     "images/objects/store/rightboxopened.png", (375, 243)),
    ("mid box close-up", "images/objects/store/midboxscene.png", (355, 275),
     "images/objects/store/midboxopen.png", (352, 199)),
    ("double box close-up", "images/objects/store/doubleboxscene.png", (357, 268),
     "images/objects/store/doubleboxopened.png", (428, 238)),
    ("wall box close-up, its body", "images/objects/store/doubleboxscene.png", (425, 285),
     "images/objects/store/opencabin.png", (473, 239)),
    ("almirah close-up", "images/objects/dinning/almirahscene.png", (470, 255),
     "images/objects/dinning/almirahopen.png", (515, 258)),
    ("hall cabin close-up", "images/objects/hall/cabinscene.png", (400, 340),
     "images/objects/hall/cabinopen.png", (410, 365)),
    ("hall table's vase", "images/objects/hall/vase.png", (390, 314),
     "images/objects/hall/tableroses.png", (387, 216)),
    ("hall table's jewel box", "images/objects/hall/ancientbox.png", (175, 340),
     "images/objects/hall/jewelboxopen.png", (170, 314)),
    ("store room's long cabin", "images/objects/store/longcabin.png", (314, 234),
     "images/objects/store/longcabinopen.png", (311, 236)),
    ("rod box close-up", "images/objects/bathroom/bathboxscene.png", (420, 124),
     "images/objects/bathroom/bathboxopen.png", (415, 124)),
    ("house front's mystery box", "images/objects/scene1/mysteryboxclose.png", (525, 425),
     "images/objects/scene1/mysteryboxopen.png", (525, 425)),
    ("mystery box close-up", "images/objects/scene1/mysteryboxclosebig.png", (300, 220),
     "images/objects/scene1/mysteryboxopenbig.png", (300, 220)),
]


def footprint(picture_file, centre):
    """(base line, base width, base centre) in screen units of the picture placed at centre."""
    with Image.open(picture_file) as picture:
        alpha = picture.convert("RGBA").getchannel("A").point(lambda a: 255 if a >= OPAQUE else 0)
    box = alpha.getbbox()
    if box is None:
        raise ValueError(f"{picture_file} has no opaque pixel")
    bottom = box[3] - 1
    base = alpha.crop((0, bottom + 1 - BASE_ROWS, alpha.width, bottom + 1)).getbbox()
    left, right = base[0], base[2]
    x0 = centre[0] - alpha.width / 2
    y0 = centre[1] - alpha.height / 2
    return (y0 + bottom + 1, right - left, x0 + (left + right) / 2)


def disagreements(images, pairs=STATE_PAIRS):
    """One line for every pair whose footprints differ by more than TOLERANCE, and every figure."""
    faults, figures = [], []
    for what, closed, closed_at, opened, opened_at in pairs:
        shut = footprint(images / closed, closed_at)
        open_ = footprint(images / opened, opened_at)
        figures.append(f"{what}: base {shut[0]:.0f} / {open_[0]:.0f}, width {shut[1]:.0f} / {open_[1]:.0f}, "
                       f"centre {shut[2]:.0f} / {open_[2]:.0f}")
        for name, a, b in zip(("base line", "base width", "centre"), shut, open_):
            if abs(a - b) > TOLERANCE:
                faults.append(f"{what}: the {name} is {a:.0f} closed ({closed}) and {b:.0f} opened ({opened})")
    return faults, figures


def self_check():
    """The measure itself, on drawn rectangles: a thing that rises, narrows or slides is caught."""
    import tempfile
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)

        def draw(name, size, rect, shadow=None):
            picture = Image.new("RGBA", size, (0, 0, 0, 0))
            if shadow:
                picture.paste((0, 0, 0, 90), shadow)
            picture.paste((120, 80, 40, 255), rect)
            picture.save(root / name)

        draw("closed.png", (100, 80), (10, 20, 90, 70), shadow=(0, 70, 100, 80))
        draw("same.png", (100, 160), (10, 60, 90, 150))      # taller, standing on the same base
        draw("risen.png", (100, 80), (10, 10, 90, 60))
        draw("narrow.png", (100, 80), (25, 20, 75, 70))
        draw("slid.png", (100, 80), (20, 20, 100, 70))
        cases = [
            ("same base, taller", "same.png", (50, 0), True),
            ("risen", "risen.png", (50, 40), False),
            ("narrower", "narrow.png", (50, 40), False),
            ("slid right", "slid.png", (50, 40), False),
            ("slid within tolerance", "closed.png", (53, 40), True),
        ]
        wrong = []
        for what, opened, centre, holds in cases:
            faults, _ = disagreements(root, [(what, "closed.png", (50, 40), opened, centre)])
            if (not faults) != holds:
                wrong.append(f"{what}: expected {'agreement' if holds else 'a fault'}, found {faults or 'none'}")
        return wrong


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--images", required=True, type=Path, help="the folder the build made the pictures in")
    parser.add_argument("--figures", action="store_true", help="print every pair's footprint figures")
    args = parser.parse_args(argv)
    wrong = self_check()
    faults, figures = disagreements(args.images)
    if args.figures:
        print("\n".join(figures))
    for line in wrong + faults:
        print(line, file=sys.stderr)
    return 1 if wrong or faults else 0


if __name__ == "__main__":
    sys.exit(main())
