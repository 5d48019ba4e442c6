"""Reads assets/manifest.tsv: one row per image or sound file that the game names."""

import re
from dataclasses import dataclass
from pathlib import Path

COLUMNS = ["path", "width", "height", "kind", "area", "seconds", "description"]

IMAGE_KINDS = {
    "background", "object", "item", "slot", "hotspot", "overlay", "button", "button-pressed",
    "icon", "sprite-sheet", "panel", "picture", "tile", "thumbnail",
}
SOUND_KINDS = {"sound", "sound-loop", "music"}
# A one-shot or a sound loop lasts at most a minute; a music loop, which plays on for the whole game
# and is held decoded while it plays, at most two.
LONGEST_SOUND = 60
LONGEST_LOOP = 120

# Paths are data: only plain lower-case relative names under images/ or music/ are accepted, so a
# row can never write outside the output folder.
_SAFE_PATH = re.compile(r"^(images/[a-z0-9_/-]+\.(png|jpg)|music/[a-z0-9_-]+\.(mp3|wav))$")

# Scaled copies of every image: the suffix goes before the extension, and each side is the plain
# size times num/den, rounded half up.
VARIANTS = [("-iphone3", 1, 2), ("-ipad2", 16, 15), ("-ipad3", 32, 15)]


def scaled(length, num, den):
    return max(1, (2 * length * num + den) // (2 * den))


def variant_path(path, suffix):
    stem, dot, ext = path.rpartition(".")
    return f"{stem}{suffix}{dot}{ext}"


class ManifestError(ValueError):
    pass


@dataclass(frozen=True)
class Row:
    path: str
    width: int
    height: int
    kind: str
    area: str
    seconds: float
    description: str

    @property
    def is_sound(self):
        return self.kind in SOUND_KINDS

    @property
    def stem(self):
        return self.path.rsplit("/", 1)[1].rsplit(".", 1)[0]

    @property
    def extension(self):
        return self.path.rsplit(".", 1)[1]

    def outputs(self):
        """Every file this row puts into the build tree, with its pixel size (0 x 0 for sounds)."""
        if self.is_sound:
            return [(self.path, 0, 0)]
        files = [(self.path, self.width, self.height)]
        for suffix, num, den in VARIANTS:
            files.append((variant_path(self.path, suffix),
                          scaled(self.width, num, den), scaled(self.height, num, den)))
        return files


def _parse(fields, line_no):
    def fail(why):
        raise ManifestError(f"manifest line {line_no}: {why}")

    if len(fields) != len(COLUMNS):
        fail(f"expected {len(COLUMNS)} tab-separated columns, found {len(fields)}")
    path, width, height, kind, area, seconds, description = fields
    if not _SAFE_PATH.match(path) or "//" in path:
        fail(f"refused path {path!r}")
    if kind not in IMAGE_KINDS | SOUND_KINDS:
        fail(f"unknown kind {kind!r}")
    try:
        w, h, s = int(width), int(height), float(seconds)
    except ValueError:
        fail("width, height and seconds must be numbers")
    is_sound = kind in SOUND_KINDS
    if is_sound != path.startswith("music/"):
        fail(f"kind {kind!r} does not fit {path}")
    longest = LONGEST_LOOP if kind == "music" else LONGEST_SOUND
    if is_sound and (w or h or not 0 < s <= longest):
        fail(f"a sound has width and height 0 and a length of up to {longest} seconds")
    if not is_sound and (w <= 0 or h <= 0 or s):
        fail("an image has a positive size and seconds 0")
    if not re.match(r"^[a-z]+$", area):
        fail(f"area must be one short word, not {area!r}")
    if not description.strip():
        fail("empty description")
    return Row(path, w, h, kind, area, s, description.strip())


def load(manifest_file):
    lines = Path(manifest_file).read_text(encoding="utf-8").splitlines()
    if not lines or lines[0].split("\t") != COLUMNS:
        raise ManifestError("manifest must start with the header " + "\\t".join(COLUMNS))
    rows, seen = [], set()
    for line_no, line in enumerate(lines[1:], start=2):
        if not line.strip():
            continue
        row = _parse(line.split("\t"), line_no)
        if row.path in seen:
            raise ManifestError(f"manifest line {line_no}: duplicate path {row.path}")
        seen.add(row.path)
        rows.append(row)
    return rows
