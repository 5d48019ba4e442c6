"""The face the picture tools label their pictures with, found the way the platform finds fonts
(fontconfig, by family and style); Pillow's own small face when it is not installed."""

import subprocess

from PIL import ImageFont

FAMILY, STYLE = "DejaVu Sans", "Book"


def _installed_file():
    """The file of FAMILY in STYLE, or None when fontconfig has only a stand-in for it."""
    try:
        found = subprocess.run(["fc-match", "--format=%{family}\t%{style}\t%{file}", f"{FAMILY}:style={STYLE}"],
                               capture_output=True, text=True, check=True, timeout=30).stdout
    except (OSError, subprocess.SubprocessError):
        return None
    families, styles, path = (found.split("\t") + ["", "", ""])[:3]
    if FAMILY not in families.split(",") or STYLE not in styles.split(","):
        return None
    return path or None


_FILE = _installed_file()


def label_font(size):
    return ImageFont.truetype(_FILE, size) if _FILE else ImageFont.load_default()
