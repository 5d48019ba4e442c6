#!/usr/bin/env python3
"""Writes every image and sound of the asset manifest into the build tree (images/ and music/
under --out). Only files that are missing or older than the manifest or this generator are
written, so a rebuild with nothing changed takes a moment."""

import argparse
import multiprocessing
import os
import shutil
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, str(Path(__file__).resolve().parent))

import asset_manifest  # noqa: E402

GENERATOR_FILES = sorted(Path(__file__).resolve().parent.glob("*.py"))


def _stale(row, out_root, newest_source):
    for path, _, _ in row.outputs():
        target = out_root / path
        if not target.exists() or target.stat().st_mtime < newest_source:
            return True
    return False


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
        import placeholder_sounds
        _write_atomically(out_root / row.path, lambda f: placeholder_sounds.write(row, f, lame))
        return row.path
    import placeholder_images
    picture = placeholder_images.render(row)
    for path, width, height in row.outputs():
        _write_atomically(out_root / path,
                          lambda f: placeholder_images.save(picture, (width, height), f, row.extension))
    return row.path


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
    newest = max(p.stat().st_mtime for p in [args.manifest, *GENERATOR_FILES])
    if args.force:
        newest = float("inf")
    if any(r.extension == "mp3" for r in rows) and not shutil.which(args.lame):
        print(f"generate.py: the MP3 encoder {args.lame!r} is not installed (Debian package lame)", file=sys.stderr)
        return 1
    todo = sorted((r for r in rows if _stale(r, args.out, newest)), key=_cost, reverse=True)
    if todo:
        with multiprocessing.Pool(max(1, min(args.jobs, len(todo)))) as pool:
            for _ in pool.imap_unordered(_build, [(r, args.out, args.lame) for r in todo]):
                pass
    files = sum(len(r.outputs()) for r in todo)
    print(f"assets: {len(rows)} manifest rows, {len(todo)} rebuilt ({files} files) "
          f"in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
