"""The game's sounds and music, synthesised by ../synth.py from one recipe per file of the
manifest. The recipes live in family modules (doors, steps, nature, ...) and register themselves
by file stem; render() plays a row's recipe, write() stores it as the file its extension names.

Seamless loops: a looping recipe renders on a circle (notes and echoes that run past the end
carry on at the start, filters see the loop as if it had always played), so the last sample leads
into the first like any other pair. The MP3 encoder pads the start and end, and records how much
in the file's info tag; the game's decoder and lame --decode remove that padding again, giving
back exactly the samples written."""

import hashlib
import random
import zlib
from pathlib import Path

import synth
from sounds.registry import RECIPES

from sounds import animals, doors, handwork, interface, jingles, machines, music, nature, steps, voices  # noqa: F401

_HERE = Path(__file__).resolve().parent
# What every sound is made with besides its own recipe.
_SHARED = [Path(synth.__file__).resolve(), _HERE / "__init__.py", _HERE / "registry.py", _HERE / "parts.py"]


ONSET = 0.0005  # seconds
TAIL = 0.03


class NoRecipe(LookupError):
    pass


def recipe_for(row):
    try:
        return RECIPES[row.stem]
    except KeyError:
        raise NoRecipe(f"{row.path}: no sound recipe under tools/assets/sounds/ makes it") from None


def render(row):
    """The row's samples at synth.RATE: a one-shot sound exactly as long as the manifest says, a
    loop as long as its recipe makes it."""
    r = recipe_for(row)
    rnd = random.Random(zlib.crc32(row.stem.encode()))
    samples = r.make(row.seconds, rnd)
    if not r.loop:
        # A one-shot starts from silence and its room's echo has died by the end of the file.
        samples = synth.fade(synth.fit(samples, row.seconds), ONSET, TAIL)
    return synth.normalise(samples, r.level)


def write(row, destination, lame="lame"):
    r = recipe_for(row)
    samples = render(row)
    if row.extension == "wav":
        synth.write_wav(samples, destination)
    else:
        synth.write_mp3(samples, destination, lame, r.bitrate)


def fingerprint(row):
    """What the row's file is made from: a change to any of it, and nothing else, remakes it."""
    r = recipe_for(row)
    digest = hashlib.sha256()
    for source in [*_SHARED, r.source]:
        digest.update(source.read_bytes())
    digest.update(f"{row.path}\t{row.kind}\t{row.seconds}\t{synth.RATE}\t{r.bitrate}".encode())
    return digest.hexdigest()
