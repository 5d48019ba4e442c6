"""Feet and blows: steps on floorboards and on gravel, a ladder, creaking planks, a hammer."""

import synth
from sounds.parts import HOLLOW_WOOD, METAL, WOOD, creak, grains, knock
from sounds.registry import recipe

FLOOR = [(f * 0.75, g, tc * 1.2) for f, g, tc in HOLLOW_WOOD]
PLANK_BODY = ((170, 1.0, 0.025), (390, 0.7, 0.015), (880, 0.35, 0.008))


def _step_on_wood(rnd, weight):
    """A shoe on a wooden floor: the heel lands with a thump, the sole follows a moment later."""
    track = synth.Track(0.35)
    track.add(0.0, knock(rnd, FLOOR, 0.3, thump=1.2, contact=0.35, brightness=2200), weight)
    track.add(0.075, knock(rnd, WOOD, 0.2, thump=0.3, contact=0.3, brightness=2800), 0.45 * weight)
    scuff = synth.multiply(synth.bandpass(synth.noise(0.07, rnd), 1300, 0.9), synth.percussive(0.07, 0.01, 0.02))
    track.add(0.08, scuff, 0.15 * weight)
    return track.samples


@recipe("footstep")
def footsteps(seconds, rnd):
    """Two steps across floorboards, the second board giving a small creak."""
    track = synth.Track(seconds)
    track.add(0.03, _step_on_wood(rnd, 1.0))
    track.add(0.5, _step_on_wood(rnd, 0.9))
    board = creak(rnd, 0.18, [(0, 70.0), (0.18, 50.0)], PLANK_BODY, loudness=[(0, 0.0), (0.04, 0.5), (0.18, 0.0)])
    track.add(0.56, board, 0.35)
    return synth.reverb(track.samples, decay=0.6, mix=0.15)


def _step_on_gravel(rnd, weight):
    """Gravel and grass underfoot: a dull thud and a crunch of many small stones rolling over each
    other, heel to toe."""
    length = 0.22
    roll = [(0, 0.0), (0.02, 1.0), (0.08, 0.5), (0.13, 0.9), (0.22, 0.0)]
    fine = grains(rnd, length, 2600, 3800, length=0.002, loudness=roll, q=1.0)
    coarse = grains(rnd, length, 500, 1400, length=0.004, loudness=roll, q=1.2)
    grass = synth.multiply(synth.bandpass(synth.noise(length, rnd), 5000, 0.8), synth.envelope(roll, length))
    thud = synth.multiply(synth.lowpass(synth.noise(0.08, rnd), 180), synth.percussive(0.08, 0.004, 0.02))
    mix = synth.add(synth.scale(fine, 1.0), synth.scale(coarse, 0.8), synth.scale(grass, 0.08), synth.scale(thud, 0.8))
    return synth.scale(mix, weight)


@recipe("walk")
def walk(seconds, rnd):
    """Four steps along a gravel and grass path."""
    track = synth.Track(seconds)
    for k, at in enumerate((0.02, 0.26, 0.5, 0.74)):
        track.add(at + rnd.uniform(-0.01, 0.01), _step_on_gravel(rnd, 1.0 if k % 2 == 0 else 0.8))
    return synth.reverb(track.samples, decay=0.3, mix=0.08)


@recipe("ladder")
def ladder(seconds, rnd):
    """Climbing a wooden ladder: a hand grips a rung, a foot lands on the next, which creaks."""
    track = synth.Track(seconds)
    rung = [(f * 1.4, g, tc) for f, g, tc in WOOD]
    for at in (0.04, 0.54, 1.04):
        track.add(at, knock(rnd, rung, 0.12, contact=0.5, brightness=3500), 0.35)
        track.add(at + 0.16, knock(rnd, rung, 0.22, thump=0.7, contact=0.5, brightness=3000))
        track.add(at + 0.2, creak(rnd, 0.22, [(0, 75.0), (0.22, 50.0)], PLANK_BODY,
                                  loudness=[(0, 0.0), (0.04, 0.8), (0.22, 0.0)]), 0.4)
    return synth.reverb(track.samples, decay=0.35, mix=0.1)


@recipe("planks")
def planks(seconds, rnd):
    """Weight on old planks: two long, low creaks."""
    track = synth.Track(seconds)
    track.add(0.0, creak(rnd, 0.34, [(0, 34.0), (0.15, 22.0), (0.34, 40.0)], PLANK_BODY, jitter=0.2,
                         loudness=[(0, 0.0), (0.05, 1.0), (0.25, 0.8), (0.34, 0.0)]))
    track.add(0.36, creak(rnd, 0.32, [(0, 28.0), (0.32, 55.0)], [(f * 1.2, g, tc) for f, g, tc in PLANK_BODY],
                          jitter=0.2, loudness=[(0, 0.0), (0.06, 0.8), (0.32, 0.0)]))
    return synth.reverb(track.samples, decay=0.4, mix=0.12)


@recipe("hammer")
def hammer(seconds, rnd):
    """Three hammer blows on wood: the steel head rings briefly over a hard wooden knock."""
    track = synth.Track(seconds)
    head = [(f * 1.1, g, tc * 0.3) for f, g, tc in METAL]
    for at, force in ((0.02, 1.0), (0.35, 0.9), (0.68, 1.0)):
        track.add(at, knock(rnd, WOOD, 0.25, thump=1.0, contact=1.0, brightness=7000), force)
        track.add(at, knock(rnd, head, 0.12, contact=0.2, brightness=9000), 0.3 * force)
    return synth.reverb(track.samples, decay=0.45, mix=0.12)
