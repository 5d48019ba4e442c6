#!/usr/bin/env python3
"""Writes every image and sound of the asset manifest into the build tree (images/ and music/
under --out). Every image is rendered from its drawn source under assets/art/ (svg_art.py); an image
without one fails the build. Only files that are missing or older than what they are made from are
written, so a rebuild with nothing changed takes a moment."""

import argparse
import json
import multiprocessing
import os
import shutil
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, str(Path(__file__).resolve().parent))

import asset_manifest  # noqa: E402
import sounds  # noqa: E402
import svg_art  # noqa: E402

# What each sound was last made from (sounds.fingerprint): a sound is made again only when its
# recipe, the synthesiser or its manifest row changed.
SOUND_INPUTS_FILE = ".sound-inputs.json"


def _outdated(row, out_root, newest_source):
    for path, _, _ in row.outputs():
        target = out_root / path
        if not target.exists() or target.stat().st_mtime < newest_source:
            return True
    return False


def _load_inputs(out_root, name):
    try:
        origins = json.loads((out_root / name).read_text(encoding="utf-8"))
    except (OSError, ValueError):
        return {}
    return origins if isinstance(origins, dict) else {}


def _sound_input(row):
    try:
        return sounds.fingerprint(row)
    except sounds.NoRecipe:
        return None  # always made, so the build reports the missing recipe


def _image_newest(row, manifest_time, force):
    """When the row's image inputs last changed: its source, its parts and the renderer."""
    if force:
        return float("inf")
    source = svg_art.source_for(row)
    if source is None:
        return float("inf")  # the build reports the missing source
    try:
        return max(manifest_time, svg_art.newest_input(source))
    except (OSError, svg_art.ArtError):
        return float("inf")  # the build reports the fault


def _sound_stale(row, out_root, sound_inputs, force):
    made_from = sound_inputs.get(row.path)
    return force or made_from is None or made_from != _sound_input(row) or not (out_root / row.path).exists()


def _stale(row, out_root, sound_inputs, manifest_time, force):
    if row.is_sound:
        return _sound_stale(row, out_root, sound_inputs, force)
    return _outdated(row, out_root, _image_newest(row, manifest_time, force))


def _write_atomically(destination, writer):
    destination.parent.mkdir(parents=True, exist_ok=True)
    scratch = destination.with_name(f".{destination.name}.{os.getpid()}.part")
    try:
        writer(scratch)
        os.replace(scratch, destination)
    finally:
        if scratch.exists():
            scratch.unlink()


def _build(job):
    row, out_root, lame = job
    if row.is_sound:
        try:
            _write_atomically(out_root / row.path, lambda f: sounds.write(row, f, lame))
        except sounds.NoRecipe as error:
            return row.path, str(error)
        return row.path, None
    source = svg_art.source_for(row)
    if source is None:
        return row.path, f"{row.path}: no drawn source {svg_art.source_path(row)}"
    try:
        svg_art.build(row, source, out_root, _write_atomically)
    except svg_art.ArtError as error:
        return row.path, str(error)
    return row.path, None


def _cost(row):
    """Rough work per row, so the largest jobs start first and the pool finishes together."""
    return row.seconds * 2e6 if row.is_sound else row.width * row.height


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--manifest", required=True, type=Path)
    parser.add_argument("--out", required=True, type=Path, help="folder that receives images/ and music/")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--lame", default="lame", help="the MP3 encoder")
    parser.add_argument("--force", action="store_true", help="write every file again")
    args = parser.parse_args(argv)

    started = time.monotonic()
    try:
        rows = asset_manifest.load(args.manifest)
    except (OSError, asset_manifest.ManifestError) as error:
        print(f"generate.py: {error}", file=sys.stderr)
        return 1
    if any(r.extension == "mp3" for r in rows) and not shutil.which(args.lame):
        print(f"generate.py: the MP3 encoder {args.lame!r} is not installed (Debian package lame)", file=sys.stderr)
        return 1
    if svg_art.renderer_missing():
        print(f"generate.py: {svg_art.RENDERER} is not installed (Debian package librsvg2-bin)", file=sys.stderr)
        return 1
    sound_inputs = _load_inputs(args.out, SOUND_INPUTS_FILE)
    manifest_time = args.manifest.stat().st_mtime
    todo = sorted((r for r in rows if _stale(r, args.out, sound_inputs, manifest_time, args.force)),
                  key=_cost, reverse=True)
    by_path = {r.path: r for r in rows}
    sound_inputs = {p: i for p, i in sound_inputs.items() if p in by_path and by_path[p].is_sound}
    failures = []
    if todo:
        with multiprocessing.Pool(max(1, min(args.jobs, len(todo)))) as pool:
            for path, failure in pool.imap_unordered(_build, [(r, args.out, args.lame) for r in todo]):
                if failure:
                    failures.append(failure)
                    sound_inputs.pop(path, None)  # made again on the next build
                elif by_path[path].is_sound:
                    sound_inputs[path] = _sound_input(by_path[path])
    args.out.mkdir(parents=True, exist_ok=True)
    (args.out / SOUND_INPUTS_FILE).write_text(json.dumps(sound_inputs, indent=0, sort_keys=True), encoding="utf-8")
    files = sum(len(r.outputs()) for r in todo)
    print(f"assets: {len(rows)} manifest rows, {len(todo)} rebuilt ({files} files) "
          f"in {time.monotonic() - started:.1f} s")
    for failure in failures:
        print(f"generate.py: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
