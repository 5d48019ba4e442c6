"""Sounds of the game's own controls and of paper: button clicks, the keypad beep, the error buzz,
the colour lock's click, turning a page and writing."""

import synth
from sounds.parts import knock, grains
from sounds.registry import recipe


@recipe("click")
def click(seconds, rnd):
    """A small plastic button: a bright tick and its short ring."""
    press = knock(rnd, [(3300, 0.6, 0.004), (5200, 0.35, 0.003), (1250, 0.45, 0.006)], 0.05, contact=0.9,
                  brightness=9000)
    release = knock(rnd, [(2900, 0.4, 0.003), (1400, 0.3, 0.004)], 0.03, contact=0.5, brightness=7000)
    return synth.Track(seconds).add(0.0, press).add(0.055, release, 0.35).samples


@recipe("beep")
def beep(seconds, rnd):
    """A keypad's confirming beep: a steady piezo tone, square at heart but rounded off."""
    length = 0.12
    tone = synth.add(synth.scale(synth.osc(1480, length, "square"), 0.5), synth.osc(1480, length))
    tone = synth.lowpass(tone, 3800)
    env = synth.envelope([(0, 0.0), (0.004, 1.0), (length - 0.012, 0.9), (length, 0.0)], length)
    return synth.multiply(tone, env)


@recipe("buzz")
def buzz(seconds, rnd):
    """The error: two low, rasping buzzes, the second lower ("uh-uh")."""
    track = synth.Track(seconds)
    for at, pitch in ((0.0, 116.0), (0.23, 98.0)):
        length = 0.18
        raw = synth.add(synth.osc(pitch, length, "saw"), synth.osc(pitch * 1.013, length, "square"))
        rasp = synth.soft_clip(synth.scale(raw, 1.6), 1.5)
        body = synth.add(synth.bandpass(rasp, 700, 0.9), synth.scale(synth.lowpass(rasp, 1800), 0.6))
        env = synth.envelope([(0, 0.0), (0.006, 1.0), (length - 0.03, 0.85), (length, 0.0)], length)
        track.add(at, synth.multiply(body, env))
    return track.samples


@recipe("colorclick")
def colorclick(seconds, rnd):
    """A soft mechanical detent: a knob clicks into place, press and settle."""
    body = [(1650, 0.7, 0.006), (2900, 0.4, 0.004), (820, 0.5, 0.008)]
    track = synth.Track(seconds)
    track.add(0.0, knock(rnd, body, 0.04, contact=0.35, brightness=4000))
    track.add(0.028, knock(rnd, [(f * 0.9, g, tc) for f, g, tc in body], 0.04, contact=0.2, brightness=3000), 0.55)
    return synth.lowpass(track.samples, 6000)


@recipe("snap")
def page_turn(seconds, rnd):
    """A page turned over: paper swishing through the air, fluttering, and laying down with a flap."""
    length = 0.26
    air = synth.bandpass(synth.noise(length, rnd, "pink"), [(0, 1400.0), (0.12, 4200.0), (0.26, 2200.0)], 0.8)
    air = synth.tremolo(air, [(0, 28.0), (0.26, 45.0)], 0.5)
    swish = synth.multiply(air, synth.envelope([(0, 0.0), (0.09, 1.0), (0.17, 0.6), (0.26, 0.0)], length))
    crinkle = grains(rnd, length, 900, 5200, loudness=[(0, 0.3), (0.1, 1.0), (0.2, 0.2)], q=1.2)
    flap = synth.multiply(synth.bandpass(synth.noise(0.06, rnd), 650, 1.2), synth.percussive(0.06, 0.003, 0.015))
    track = synth.Track(seconds)
    track.add(0.0, swish).add(0.0, crinkle, 0.8).add(0.2, flap, 0.9)
    return track.samples


@recipe("writing")
def writing(seconds, rnd):
    """A pen scribbling words: strokes of scratchy friction, each as fast as the hand, and short
    gaps between words."""
    track = synth.Track(seconds)
    t = 0.08
    while t < seconds - 0.25:
        for _ in range(rnd.randint(3, 6)):
            length = rnd.uniform(0.07, 0.2)
            if t + length > seconds - 0.1:
                break
            pitch = rnd.uniform(2600, 4600)
            drift = [(0, pitch), (length, pitch * rnd.uniform(0.7, 1.3))]
            stroke = synth.bandpass(synth.noise(length, rnd), drift, 1.3)
            grain = grains(rnd, length, 2500, 6500, length=0.001, q=1.5)
            speed = synth.envelope([(0, 0.0), (length * 0.3, 1.0), (length * 0.7, 0.8), (length, 0.0)], length)
            track.add(t, synth.multiply(synth.add(stroke, synth.scale(grain, 0.6)), speed), rnd.uniform(0.6, 1.0))
            t += length + rnd.uniform(0.015, 0.06)
        t += rnd.uniform(0.14, 0.3)
    return synth.highpass(track.samples, 900)
