"""The four animals of the dial lock: 1 a dog, 2 a cat, 3 a frog, 4 a cow. Each call is a buzzing
throat shaped by a mouth (parts.voice), pitched and sized for the animal."""

import synth
from sounds.parts import voice
from sounds.registry import recipe


def _bark(rnd, pitch):
    length = 0.2
    sound = voice(rnd, length, [(0, pitch * 0.7), (0.03, pitch * 1.15), (0.09, pitch), (length, pitch * 0.6)],
                  [(0, "a"), (0.05, "aw"), (0.15, "o")], [(0, 0.0), (0.012, 1.0), (0.08, 0.75), (length, 0.0)],
                  scale_formants=1.1, breath=0.45, vibrato=None, shape="saw")
    return synth.soft_clip(synth.scale(synth.normalise(sound, 1.0), 2.5))


@recipe("animal1")
def dog(seconds, rnd):
    """A dog barking twice: "woof, woof"."""
    track = synth.Track(seconds)
    track.add(0.04, _bark(rnd, 440.0)).add(0.42, _bark(rnd, 470.0), 0.9)
    return synth.reverb(track.samples, decay=0.5, mix=0.12)


@recipe("animal2")
def cat(seconds, rnd):
    """A cat's meow: a thin "mi" opening into "aa" and closing to "ow", the pitch rising and
    falling."""
    length = 0.85
    sound = voice(rnd, length, [(0, 470.0), (0.15, 640.0), (0.42, 720.0), (0.7, 520.0), (length, 420.0)],
                  [(0, "i"), (0.1, "e"), (0.3, "a"), (0.6, "aw"), (0.8, "u")],
                  [(0, 0.0), (0.06, 0.6), (0.3, 1.0), (0.65, 0.8), (length, 0.0)],
                  scale_formants=1.55, breath=0.06, vibrato=(6.5, 0.015))
    return synth.Track(seconds).add(0.05, synth.reverb(sound, decay=0.4, mix=0.1)).samples


def _ribbit(rnd, pitch):
    """A frog's "rib-bit": two bursts of throat pulses resonating in its vocal sac."""
    track = synth.Track(0.3)
    for at, length, f0 in ((0.0, 0.11, pitch), (0.15, 0.08, pitch * 1.25)):
        throat = synth.osc([(0, f0), (length, f0 * 0.92)], length, "saw")
        pulses = synth.tremolo(throat, 32.0, 0.95)
        sac = synth.formants(pulses, [(480, 4, 1.0), (1100, 6, 0.6), (2100, 8, 0.25)])
        env = synth.envelope([(0, 0.0), (0.01, 1.0), (length * 0.7, 0.9), (length, 0.0)], length)
        track.add(at, synth.soft_clip(synth.scale(synth.multiply(sac, env), 4.0)))
    return track.samples


@recipe("animal3")
def frog(seconds, rnd):
    """A frog croaking "ribbit, ribbit" by the water."""
    track = synth.Track(seconds)
    track.add(0.04, _ribbit(rnd, 105.0)).add(0.5, _ribbit(rnd, 100.0), 0.9)
    return synth.reverb(track.samples, decay=0.7, mix=0.18)


@recipe("animal4")
def cow(seconds, rnd):
    """A cow's long, low moo: lips closed at first, the mouth opening to "oo-aa" and closing again."""
    length = 0.95
    sound = voice(rnd, length, [(0, 112.0), (0.18, 138.0), (0.6, 130.0), (length, 92.0)],
                  [(0, "m"), (0.16, "u"), (0.35, "o"), (0.6, "aw"), (0.85, "u")],
                  [(0, 0.0), (0.12, 0.7), (0.4, 1.0), (0.8, 0.8), (length, 0.0)],
                  scale_formants=0.72, breath=0.12, vibrato=(4.0, 0.01), shape="saw")
    sound = synth.soft_clip(synth.scale(synth.normalise(sound, 1.0), 1.6))
    return synth.Track(seconds).add(0.02, synth.reverb(sound, decay=0.6, mix=0.12)).samples
