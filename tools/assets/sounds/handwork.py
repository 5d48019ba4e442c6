"""Things done by hand in the jungle and the house: scrubbing with a brush, cutting a string, a
rope creaking, a stone statue pushed and knocked."""

import synth
from sounds.parts import STONE, creak, grains, knock, tick
from sounds.registry import recipe

ROPE_BODY = ((210, 1.0, 0.02), (480, 0.6, 0.012), (950, 0.3, 0.006))


@recipe("rub")
def rub(seconds, rnd):
    """A stiff brush scrubbed back and forth: each stroke a rush of bristles, brighter one way."""
    track = synth.Track(seconds)
    for k, at in enumerate((0.02, 0.38, 0.74, 1.1)):
        length = 0.32
        band = 3000.0 if k % 2 == 0 else 2200.0
        bristles = grains(rnd, length, 7000, band * 1.6, length=0.0015, q=0.9)
        hush = synth.bandpass(synth.noise(length, rnd), band, 1.0)
        stroke = synth.envelope([(0, 0.0), (0.06, 1.0), (0.22, 0.8), (length, 0.0)], length)
        track.add(at, synth.multiply(synth.add(bristles, synth.scale(hush, 0.5)), stroke))
    return synth.reverb(track.samples, decay=0.3, mix=0.08)


@recipe("ropecut")
def rope_cut(seconds, rnd):
    """A taut string snapping: a sharp crack, the loose end whipping away, a short falling twang."""
    track = synth.Track(seconds)
    track.add(0.02, tick(rnd, 0.004, 9000))
    whip_length = 0.14
    whip = synth.bandpass(synth.noise(whip_length, rnd), [(0, 3200.0), (whip_length, 600.0)], 2.5)
    track.add(0.025, synth.multiply(whip, synth.percussive(whip_length, 0.005, 0.04)), 0.6)
    twang_length = 0.35
    twang = synth.lowpass(synth.osc([(0, 195.0), (twang_length, 150.0)], twang_length, "saw"), 1800)
    track.add(0.025, synth.multiply(twang, synth.percussive(twang_length, 0.002, 0.07)), 0.5)
    return synth.reverb(track.samples, decay=0.5, mix=0.12)


@recipe("ropesound")
def rope_creak(seconds, rnd):
    """A loaded rope swaying: two slow, fibrous creaks."""
    track = synth.Track(seconds)
    for at, rate in ((0.0, [(0, 24.0), (0.2, 42.0), (0.45, 28.0)]), (0.5, [(0, 30.0), (0.25, 38.0), (0.45, 22.0)])):
        pull = [(0, 0.0), (0.1, 1.0), (0.35, 0.7), (0.45, 0.0)]
        sound = creak(rnd, 0.45, rate, ROPE_BODY, jitter=0.35, loudness=pull)
        fibres = grains(rnd, 0.45, 160, 2400, length=0.002, loudness=[(0, 0.0), (0.1, 1.0), (0.45, 0.0)])
        track.add(at, synth.add(sound, synth.scale(fibres, 0.5)))
    return synth.reverb(track.samples, decay=0.4, mix=0.1)


@recipe("statuemove")
def statue_move(seconds, rnd):
    """A heavy stone statue dragged over stone: a rough grinding with grit crunching beneath it, and
    a thud as it stops."""
    drag = 1.25
    grind = synth.lowpass(synth.noise(drag, rnd, "brown"), 700)
    roughness = synth.lowpass(synth.noise(drag, rnd), 30)
    roughness = synth.normalise(roughness, 1.0)
    grind = [g * (0.6 + 0.4 * r) for g, r in zip(grind, roughness)]
    boom = synth.bandpass(grind, 150, 2.0)
    grit = grains(rnd, drag, 900, 2300, length=0.003, q=1.2)
    body = synth.add(grind, synth.scale(boom, 0.8), synth.scale(grit, 0.5))
    effort = synth.envelope([(0, 0.0), (0.15, 1.0), (0.7, 0.8), (1.1, 1.0), (drag, 0.0)], drag)
    track = synth.Track(seconds)
    track.add(0.0, synth.multiply(body, effort))
    track.add(1.23, knock(rnd, [(f * 0.4, g, tc * 2) for f, g, tc in STONE], 0.15, thump=1.0, contact=0.3,
                          brightness=2000), 0.7)
    return synth.reverb(track.samples, decay=1.0, mix=0.22)


@recipe("statueclick")
def statue_click(seconds, rnd):
    """Stone knocked on stone: hard, short and bright."""
    track = synth.Track(seconds)
    track.add(0.0, knock(rnd, STONE, 0.15, thump=0.4, contact=0.7, brightness=9000))
    return synth.reverb(track.samples, decay=0.8, mix=0.2)
