"""Weather and water: thunder, the rain loop, dripping water, a gust of wind."""

import math

import synth
from sounds.parts import damped, tick
from sounds.registry import recipe


@recipe("thunder")
def thunder(seconds, rnd):
    """A near thunderclap: a tearing crack, then a deep rumble that rolls in waves and fades."""
    track = synth.Track(seconds)
    crack_length = 0.35
    crack = synth.highpass(synth.noise(crack_length, rnd), 250)
    crack = synth.multiply(crack, synth.percussive(crack_length, 0.004, 0.07))
    rip = synth.Track(crack_length)
    for _ in range(40):  # the branches of the bolt, each its own snap
        at = rnd.uniform(0, 0.16)
        rip.add(at, tick(rnd, 0.006, rnd.uniform(2000, 7000)), rnd.uniform(0.3, 1.0))
    track.add(0.0, crack, 0.6).add(0.0, rip.samples, 0.4)

    # The rumble reaches well above the lowest octaves, which small speakers cannot play.
    rumble = synth.noise(seconds, rnd, "brown")
    rumble = synth.lowpass(synth.lowpass(rumble, [(0, 1600.0), (seconds, 260.0)]), 900)
    waves = [0.0] * len(rumble)
    for _ in range(9):  # echoes off hills and clouds arrive as swells
        at, rise, fall = rnd.uniform(0.05, 2.2), rnd.uniform(0.08, 0.3), rnd.uniform(0.5, 1.0)
        swell = synth.envelope([(0, 0.0), (at, 0.0), (at + rise, rnd.uniform(0.5, 1.0)), (at + rise + fall, 0.0)],
                               seconds)
        waves = list(map(max, waves, swell))
    fall_off = synth.envelope([(0, 1.0), (seconds * 0.7, 0.7), (seconds, 0.0)], seconds)
    track.add(0.0, synth.multiply(synth.multiply(rumble, waves), fall_off), 3.0)
    return synth.reverb(track.samples, decay=2.4, size=1.5, mix=0.3)


def _drop(rnd, bright):
    """One raindrop hitting leaves or a roof: a tiny tick, now and then a small wet plip."""
    hit = tick(rnd, rnd.uniform(0.002, 0.006), bright)
    if rnd.random() < 0.08:
        pitch = rnd.uniform(2000, 4500)
        plip = damped(pitch, 0.03, 0.006, rnd.random())
        hit = synth.add(hit, synth.scale(plip, 0.4))
    return hit


@recipe("rain", loop=True)
def rain(seconds, rnd):
    """Steady rain that loops: a soft hiss of distant rain and thousands of nearby drops. Drawn on a
    circle, so the loop has no seam."""
    n = synth.count(seconds)
    hiss = synth.noise(seconds, rnd, "pink")
    hiss = synth.periodic(lambda x: synth.bandpass(synth.highpass(x, 500), 2500, 0.5), hiss)
    drops = synth.Track(samples=n, loop=True)
    for _ in range(int(700 * seconds)):
        drops.add_at_sample(rnd.randrange(n), _drop(rnd, rnd.uniform(2500, 9000)), rnd.uniform(0.05, 0.5))
    body = synth.add(synth.scale(hiss, 0.5), drops.samples)
    return synth.periodic(lambda x: synth.reverb(synth.lowpass(x, 9000), decay=0.8, mix=0.25), body)


def _water_drop(rnd, pitch, size):
    """A drop falling into water: the trapped bubble rings up in pitch as it closes."""
    length = 0.12
    n = synth.count(length)
    rise = synth.curve([(0, pitch), (0.03, pitch * 1.9), (length, pitch * 2.1)], n, exponential=True)
    bubble = synth.osc(rise, length)
    ring = synth.percussive(length, 0.001, 0.022 * size)
    splash = tick(rnd, 0.004, 5000)
    return synth.add(synth.multiply(bubble, ring), synth.scale(splash, 0.25))


@recipe("waterdrops")
def water_drops(seconds, rnd):
    """Water dripping into a full basin, drop by drop, in a tiled room."""
    track = synth.Track(seconds)
    t = 0.1
    while t < seconds - 0.3:
        size = rnd.uniform(0.7, 1.3)
        track.add(t, _water_drop(rnd, rnd.uniform(650, 1250) / size, size), rnd.uniform(0.6, 1.0))
        if rnd.random() < 0.4:  # a smaller droplet thrown back up
            track.add(t + rnd.uniform(0.06, 0.12), _water_drop(rnd, rnd.uniform(1400, 2000), 0.5), 0.3)
        t += rnd.uniform(0.4, 0.75)
    return synth.reverb(track.samples, decay=0.8, mix=0.25, predelay=0.012)


@recipe("wind")
def wind(seconds, rnd):
    """A gust: air roaring up and dying away, with a thin whistle riding on it."""
    air = synth.noise(seconds, rnd, "pink")
    sweep = [(0, 320.0), (seconds * 0.4, 900.0), (seconds * 0.7, 620.0), (seconds, 380.0)]
    roar = synth.bandpass(air, sweep, 1.8)
    whistle = synth.bandpass(air, [(t, f * 2.3) for t, f in sweep], 14)
    low = synth.lowpass(air, 160)
    body = synth.add(roar, synth.scale(whistle, 0.35), synth.scale(low, 0.8))
    flutter = [0.8 + 0.2 * math.sin(2 * math.pi * (1.3 * i / synth.RATE) + math.sin(5.1 * i / synth.RATE))
               for i in range(len(body))]
    gust = synth.envelope([(0, 0.0), (seconds * 0.4, 1.0), (seconds * 0.65, 0.75), (seconds, 0.0)], seconds)
    return synth.multiply(synth.multiply(body, flutter), gust)
