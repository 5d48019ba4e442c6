"""The table of recipes: each family module registers its sounds here by file stem."""

import sys
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


@dataclass(frozen=True)
class Recipe:
    stem: str
    make: Callable  # (seconds, rnd) -> samples; a loop may choose its own length
    loop: bool  # rendered on a circle, its length is the recipe's own
    level: float  # peak after normalising
    bitrate: int  # MP3 kilobits a second
    source: Path  # the module that holds the recipe, so a change there remakes it


RECIPES = {}


def recipe(stem, loop=False, level=0.89, bitrate=80):
    def register(make):
        if stem in RECIPES:
            raise ValueError(f"two recipes for {stem}")
        source = Path(sys.modules[make.__module__].__file__).resolve()
        RECIPES[stem] = Recipe(stem, make, loop, level, bitrate, source)
        return make
    return register
