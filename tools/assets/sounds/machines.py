"""Engines and electricity: the boat's outboard motor starting, an electric spark."""

import synth
from sounds.parts import knock, tick
from sounds.registry import recipe

CYLINDER = [(95, 1.0, 0.025), (190, 0.6, 0.018), (430, 0.35, 0.01), (900, 0.15, 0.006)]


def _cord_pull(rnd, length):
    """The starter cord whizzing out of its housing."""
    zip_ = synth.bandpass(synth.noise(length, rnd), [(0, 700.0), (length * 0.7, 2600.0), (length, 1800.0)], 2.0)
    whirr = synth.tremolo(zip_, [(0, 20.0), (length, 60.0)], 0.6)
    return synth.multiply(whirr, synth.envelope([(0, 0.0), (0.05, 1.0), (length * 0.7, 0.8), (length, 0.0)], length))


def _firing(rnd, loud=1.0):
    """One stroke of the engine: a muffled pop in the cylinder."""
    pop = knock(rnd, CYLINDER, 0.06, thump=0.6, contact=0.8, brightness=1800)
    return synth.scale(pop, loud)


@recipe("motorstart")
def motor_start(seconds, rnd):
    """An outboard motor: a pull on the cord that only coughs, a second pull that catches, the
    engine revving up and settling into a steady putter."""
    track = synth.Track(seconds)
    track.add(0.0, _cord_pull(rnd, 0.45), 0.5)
    for k in range(5):  # turning over without firing
        track.add(0.06 + 0.085 * k, _firing(rnd, 0.35))
    track.add(0.56, _firing(rnd, 0.9))
    track.add(1.0, _cord_pull(rnd, 0.42), 0.55)
    for k in range(4):
        track.add(1.05 + 0.075 * k, _firing(rnd, 0.45))
    # Running: the firing rate climbs to a rev and drops back to a steady idle.
    n = synth.count(seconds)
    rate = synth.curve([(0, 10.0), (1.35, 10.0), (1.45, 14.0), (2.0, 46.0), (2.35, 40.0), (2.9, 27.0),
                        (seconds, 28.0)], n, exponential=True)
    i = synth.count(1.38)
    while i < n:
        t = i / synth.RATE
        loud = min(1.0, 0.5 + (t - 1.38) * 1.5)
        track.add_at_sample(i, _firing(rnd, loud * rnd.uniform(0.8, 1.0)))
        i += int(synth.RATE / rate[i] * (1 + rnd.uniform(-0.06, 0.06)))
    engine = synth.resonant_lowpass(track.samples, 1400, 0.9)
    exhaust = synth.bandpass(synth.noise(seconds, rnd), 500, 1.0)
    running = synth.envelope([(0, 0.0), (1.4, 0.0), (2.0, 0.25), (2.4, 0.2), (seconds, 0.15)], seconds)
    out = synth.add(engine, synth.multiply(exhaust, running))
    return synth.fade(synth.reverb(out, decay=0.5, mix=0.12), 0.0, 0.35)


@recipe("spark")
def spark(seconds, rnd):
    """A short circuit: crackling bursts of electric snaps with the buzz of the arc between them."""
    track = synth.Track(seconds)
    for start, end, count in ((0.0, 0.13, 26), (0.24, 0.33, 16), (0.44, 0.5, 9)):
        for _ in range(count):
            track.add(rnd.uniform(start, end), tick(rnd, rnd.uniform(0.0008, 0.003), rnd.uniform(5000, 12000)),
                      rnd.uniform(0.3, 1.0))
        length = end - start + 0.03
        arc = synth.multiply(synth.highpass(synth.noise(length, rnd), 2500), synth.osc(120, length, "square"))
        arc = synth.multiply(arc, synth.envelope([(0, 0.0), (0.01, 1.0), (length - 0.02, 0.7), (length, 0.0)], length))
        track.add(start, arc, 0.35)
    out = synth.highpass(track.samples, 400)
    return synth.reverb(out, decay=0.6, mix=0.15)
