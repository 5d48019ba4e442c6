"""Renders the hand-drawn pictures: an SVG under assets/art/ at the image's own path, with ".svg"
for ".png"/".jpg" (assets/art/images/objects/hall/dooropen.svg), drawn in a viewBox of the
manifest size. rsvg-convert renders it at each of the row's four sizes from the same source; JPEGs
are flattened and encoded by Pillow.

A source may pull in shared pieces with a line <?part name?>: the body of assets/art/parts/name.svg
(everything inside its root <svg> element) is pasted in its place, so parts stay viewable SVG files
on their own. The renderer never has to follow a reference outside the document."""

import io
import re
import shutil
import subprocess
from pathlib import Path

ART_ROOT = Path(__file__).resolve().parents[2] / "assets" / "art"
PARTS_DIR = ART_ROOT / "parts"
RENDERER = "rsvg-convert"

_PART = re.compile(r"<\?part\s+([a-z0-9_-]+)\s*\?>")
_ROOT_OPEN = re.compile(r"<svg\b[^>]*>", re.S)
_ROOT_CLOSE = re.compile(r"</svg>\s*$", re.S)
_MAX_DEPTH = 8


class ArtError(RuntimeError):
    pass


def source_path(row):
    """Where the row's SVG source belongs."""
    stem = row.path.rsplit(".", 1)[0]
    return ART_ROOT / f"{stem}.svg"


def source_for(row):
    """The row's SVG source, or None when it has none yet."""
    source = source_path(row)
    return source if source.is_file() else None


def _parts():
    # The part names a source may ask for are the files present, never a path built from the text.
    return {p.stem: p for p in PARTS_DIR.glob("*.svg")} if PARTS_DIR.is_dir() else {}


def _body(text):
    opening = _ROOT_OPEN.search(text)
    closing = _ROOT_CLOSE.search(text)
    if not opening or not closing:
        raise ArtError("a part must be one <svg> element")
    return text[opening.end():closing.start()]


def compose(source):
    """The source's text with its parts pasted in, and every file that went into it."""
    parts = _parts()
    used = [source]

    def expand(text, where, depth):
        if depth > _MAX_DEPTH:
            raise ArtError(f"{where}: parts nest too deep")

        def paste(match):
            name = match.group(1)
            if name not in parts:
                raise ArtError(f"{where}: no part {name!r} in {PARTS_DIR}")
            used.append(parts[name])
            return expand(_body(parts[name].read_text(encoding="utf-8")), parts[name].name, depth + 1)

        return _PART.sub(paste, text)

    return expand(source.read_text(encoding="utf-8"), source.name, 0), used


def newest_input(source):
    """The time of the newest file a rendered picture depends on: its source, its parts, this
    renderer."""
    _, used = compose(source)
    return max(p.stat().st_mtime for p in [*used, Path(__file__)])


def renderer_missing():
    return shutil.which(RENDERER) is None


def _rasterise(svg_bytes, width, height, where):
    done = subprocess.run([RENDERER, "--width", str(width), "--height", str(height), "--format", "png"],
                          input=svg_bytes, capture_output=True, check=False)
    if done.returncode != 0 or not done.stdout:
        message = done.stderr.decode("utf-8", "replace").strip() or f"exit code {done.returncode}"
        raise ArtError(f"{where}: {RENDERER} failed: {message}")
    return done.stdout


def _save_jpeg(png_bytes, destination):
    from PIL import Image

    picture = Image.open(io.BytesIO(png_bytes)).convert("RGBA")
    flat = Image.new("RGB", picture.size, (0, 0, 0))
    flat.paste(picture, (0, 0), picture)
    flat.save(destination, "JPEG", quality=90)


def build(row, source, out_root, write_atomically):
    """Writes the row's four files from its SVG source."""
    try:
        text, _ = compose(source)
    except (OSError, UnicodeDecodeError) as error:
        raise ArtError(f"{source}: {error}") from error
    svg_bytes = text.encode("utf-8")
    for path, width, height in row.outputs():
        png = _rasterise(svg_bytes, width, height, source.relative_to(ART_ROOT))
        if row.extension == "jpg":
            write_atomically(out_root / path, lambda f, png=png: _save_jpeg(png, f))
        else:
            write_atomically(out_root / path, lambda f, png=png: Path(f).write_bytes(png))
