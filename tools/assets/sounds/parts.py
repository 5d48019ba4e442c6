"""Building blocks that several recipes share: struck and scraped things, voices, instruments."""

import functools
import itertools
import math
import operator

import synth
from synth import RATE, count

# ---------------------------------------------------------------------------------------------
# Pitch

_NOTE_OFFSETS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(note):
    """A note number from a name such as "C4", "F#3" or "Bb5" (A4 = 69), or a number kept as it is."""
    if isinstance(note, (int, float)):
        return note
    letter, rest = note[0].upper(), note[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + _NOTE_OFFSETS[letter] + shift


def hz(note):
    return 440.0 * 2 ** ((midi(note) - 69) / 12)


# ---------------------------------------------------------------------------------------------
# Struck things: a body rings in a few modes, each a sine that dies away on its own.

def damped(freq, seconds, time_constant, phase=0.0):
    """One mode: a sine falling by e every time_constant seconds."""
    n = count(seconds)
    if freq >= synth.NYQUIST * 0.95:
        return [0.0] * n
    k = math.exp(-1 / (time_constant * RATE))
    ring = itertools.accumulate(itertools.repeat(k, n - 1), operator.mul, initial=1.0)
    return list(map(operator.mul, synth.osc(freq, seconds, phase=phase), ring))


def modes(seconds, spectrum):
    """A sum of modes, spectrum = [(freq, gain, time constant)]. Each starts at rest, as a struck
    body does, so a hit never steps out of silence."""
    out = [0.0] * count(seconds)
    for freq, gain, tc in spectrum:
        ring = damped(freq, seconds, tc)
        out = list(map(operator.add, out, synth.scale(ring, gain)))
    return out


def tick(rnd, seconds=0.004, brightness=6000.0):
    """The contact noise of a hit: a few milliseconds of noise, duller for softer things."""
    burst = synth.noise(seconds, rnd)
    return synth.multiply(synth.lowpass(burst, brightness), synth.percussive(seconds, 0.0002, seconds / 3))


def knock(rnd, body, seconds=0.25, thump=0.0, contact=0.3, brightness=5000.0):
    """A knock on something: the contact tick, the body's modes and, for a heavy thing, a low
    thump. body = [(freq, gain, time constant)]; the modes are slightly detuned each time, as no
    two knocks are alike."""
    spectrum = [(f * (1 + rnd.uniform(-0.02, 0.02)), g, tc) for f, g, tc in body]
    out = synth.add(modes(seconds, spectrum), synth.scale(tick(rnd, 0.006, brightness), contact))
    if thump:
        low = synth.multiply(synth.osc([(0, 110.0), (0.06, 55.0)], seconds), synth.percussive(seconds, 0.001, 0.04))
        out = synth.add(out, synth.scale(low, thump))
    return out


WOOD = [(190, 1.0, 0.030), (415, 0.6, 0.018), (730, 0.35, 0.012), (1350, 0.15, 0.007)]
HOLLOW_WOOD = [(140, 1.0, 0.045), (330, 0.8, 0.03), (610, 0.4, 0.015), (1100, 0.2, 0.008)]
METAL = [(1870, 0.8, 0.09), (2950, 0.6, 0.07), (4330, 0.4, 0.05), (5710, 0.25, 0.04)]
STONE = [(1150, 0.7, 0.018), (2480, 0.5, 0.012), (3900, 0.35, 0.008), (420, 0.5, 0.02)]


# ---------------------------------------------------------------------------------------------
# Scraped things: friction sticks and slips, each slip a tiny knock; the rate of slips is the
# pitch of a creak.

@functools.lru_cache(maxsize=64)
def _slip(body, seconds):
    return tuple(modes(seconds, body))


def creak(rnd, seconds, rate, body, jitter=0.15, loudness=None, grain=0.03):
    """A creak. rate: slips a second as breakpoints; body: the resonances as (freq, gain, time
    constant) tuples; loudness: breakpoints of the force, 0..1."""
    n = count(seconds)
    rates = synth.curve(rate, n, exponential=True)
    force = synth.curve(loudness or [(0, 1.0)], n)
    track = synth.Track(samples=n + count(grain))
    shapes = [list(_slip(tuple((f * r, g, tc) for f, g, tc in body), grain)) for r in (0.97, 1.0, 1.04)]
    i = 0
    while i < n:
        if force[i] > 0.01:
            track.add_at_sample(i, shapes[rnd.randrange(3)], force[i] * rnd.uniform(0.6, 1.0))
        i += max(1, int(RATE / rates[i] * (1 + rnd.uniform(-jitter, jitter))))
    return track.samples[:n]


def grains(rnd, seconds, density, band, length=0.003, loudness=None, q=2.0):
    """Many tiny noise bursts at random times: gravel, leaves, bristles, crackle. density: bursts a
    second; band: the centre frequency in Hz of the filter the whole texture goes through."""
    n = count(seconds)
    force = synth.curve(loudness or [(0, 1.0)], n)
    track = synth.Track(samples=n)
    shape = synth.percussive(length, 0.0003, length / 4)
    for _ in range(int(density * seconds)):
        i = rnd.randrange(n)
        if force[i] > 0.01:
            g = force[i] * rnd.uniform(0.2, 1.0)
            burst = [rnd.random() * 2 - 1 for _ in shape]
            track.add_at_sample(i, synth.multiply(burst, shape), g)
    return synth.bandpass(track.samples, band, q)


# ---------------------------------------------------------------------------------------------
# Voices: a buzzing source shaped by a mouth's formants.

# Formant frequencies (Hz) of a grown man's vowels; women's and children's lie higher.
VOWELS = {
    "a": (730, 1090, 2440),
    "e": (530, 1840, 2480),
    "i": (300, 2250, 3000),
    "o": (570, 840, 2410),
    "u": (320, 870, 2240),
    "m": (260, 1050, 2300),  # lips closed: a hum
    "aw": (650, 950, 2500),
}
_FORMANT_WIDTHS = (90, 120, 170)  # Hz
_FORMANT_GAINS = (1.0, 0.55, 0.25)


def voice(rnd, seconds, pitch, vowels, loudness, scale_formants=1.0, breath=0.08, vibrato=(5.5, 0.012),
          shape="glottal"):
    """A sung or called sound without words. pitch: breakpoints in Hz; vowels: [(time, vowel)],
    glided between; loudness: breakpoints 0..1; scale_formants: 1 for a man, about 1.17 for a
    woman, 1.3 for a child."""
    n = count(seconds)
    jitter = synth.lowpass(synth.noise(seconds, rnd), 12)
    jitter = synth.scale(jitter, 0.03 / max(1e-9, synth.peak(jitter)))
    f0 = [f * (1 + j) for f, j in zip(synth.curve(pitch, n, exponential=True), jitter)]
    source = synth.osc(f0, seconds, shape, vibrato=vibrato)
    air = synth.highpass(synth.noise(seconds, rnd), 1500)
    source = [s + breath * a for s, a in zip(source, air)]
    bands = []
    for k in range(3):
        freqs = [(t, VOWELS[v][k] * scale_formants) for t, v in vowels]
        bands.append((freqs, VOWELS[vowels[0][1]][k] * scale_formants / _FORMANT_WIDTHS[k], _FORMANT_GAINS[k]))
    shaped = synth.formants(source, bands)
    nasal = [v for _, v in vowels]
    if "m" in nasal:  # closed lips let mostly the low hum through
        openness = synth.curve([(t, 0.25 if v == "m" else 1.0) for t, v in vowels], n)
        hum = synth.lowpass(source, 400)
        shaped = [o * s + (1 - o) * 0.9 * h for o, s, h in zip(openness, shaped, hum)]
    return synth.multiply(shaped, synth.curve(loudness, n))


# ---------------------------------------------------------------------------------------------
# Instruments for the jingles and the music. Notes are cached: a loop plays the same few many times.

# Struck bar or bell: partial ratios, gains and how long each rings (relative to the note).
BELL = ((1.0, 1.0, 1.0), (2.0, 0.45, 0.55), (3.0, 0.18, 0.3), (4.16, 0.22, 0.22), (5.43, 0.1, 0.14))
CELESTA = ((1.0, 1.0, 1.0), (2.0, 0.25, 0.4), (3.0, 0.08, 0.25), (4.0, 0.05, 0.12))
CHIME = ((1.0, 1.0, 1.0), (2.76, 0.5, 0.45), (5.40, 0.25, 0.25), (8.93, 0.12, 0.12))


@functools.lru_cache(maxsize=512)
def struck(note, seconds, ring=1.2, spectrum=BELL, attack=0.002):
    """A bell, celesta or chime note: modes ringing for ring x their share of time."""
    freq = hz(note)
    out = modes(seconds, [(freq * r, g, ring * d) for r, g, d in spectrum])
    env = synth.envelope([(0, 0.0), (attack, 1.0), (max(attack, seconds - 0.02), 1.0), (seconds, 0.0)], seconds)
    return tuple(synth.multiply(out, env))


@functools.lru_cache(maxsize=512)
def pluck(note, seconds, brightness=1.0, ring=0.9):
    """A plucked string (harp, guitar): harmonics that fade the faster the higher they are."""
    freq = hz(note)
    spectrum = []
    for k in range(1, 9):
        gain = abs(math.sin(k * math.pi * 0.23)) / k ** (1.1 / brightness)
        spectrum.append((freq * k, gain, ring / k ** 0.8))
    out = modes(seconds, spectrum)
    env = synth.envelope([(0, 0.0), (0.003, 1.0), (max(0.003, seconds - 0.03), 1.0), (seconds, 0.0)], seconds)
    return tuple(synth.multiply(out, env))


@functools.lru_cache(maxsize=512)
def soft_piano(note, seconds):
    """A felt piano: a pluck with a slower fall and a touch of hammer."""
    freq = hz(note)
    spectrum = [(freq * k * (1 + 0.0004 * k * k), 0.9 / k ** 1.3, 2.2 / k ** 0.7) for k in range(1, 7)]
    out = modes(seconds, spectrum)
    env = synth.envelope([(0, 0.0), (0.006, 1.0), (max(0.006, seconds - 0.08), 1.0), (seconds, 0.0)], seconds)
    return tuple(synth.multiply(out, env))


@functools.lru_cache(maxsize=256)
def flute(note, seconds, attack=0.08):
    """A soft wind lead with a vibrato that grows after the attack."""
    tone = synth.osc(hz(note), seconds, "soft", vibrato=(5.0, 0.006, 0.25))
    env = synth.adsr(seconds, attack, 0.15, 0.8, min(0.25, seconds * 0.4))
    return tuple(synth.multiply(tone, env))


@functools.lru_cache(maxsize=256)
def pad_voice(note, seconds, attack=0.6, release=0.8, shape="saw", detune=0.004):
    """One pad note: two slightly detuned oscillators, slow to rise and fall."""
    f = hz(note)
    a = synth.osc(f * (1 - detune), seconds, shape)
    b = synth.osc(f * (1 + detune), seconds, shape, phase=0.25)  # never in opposition, even undetuned
    env = synth.adsr(seconds, attack, 0.3, 0.85, release)
    return tuple(synth.multiply(synth.add(a, b), env))


@functools.lru_cache(maxsize=128)
def bass(note, seconds):
    """A round bass: a sine with a little triangle for presence."""
    f = hz(note)
    tone = synth.add(synth.osc(f, seconds), synth.scale(synth.osc(f, seconds, "triangle"), 0.3))
    env = synth.adsr(seconds, 0.015, 0.25, 0.6, min(0.2, seconds * 0.4))
    return tuple(synth.multiply(tone, env))


def arpeggio_cycle(tones, steps):
    """Up and down a chord: 1 2 3 4 3 2 1 2 ... for `steps` steps."""
    if len(tones) < 2:
        return list(tones) * steps
    cycle = list(tones) + list(tones[-2:0:-1])
    return [cycle[i % len(cycle)] for i in range(steps)]


def phrase(text):
    """Reads a melody written as "D5:1 F5:.5 -:.5 A5:2": note:beats, "-" a rest. Gives
    [(beat, note, beats)] with the beat each note starts on."""
    out, beat = [], 0.0
    for word in text.split():
        name, _, length = word.partition(":")
        beats = float(length or 1)
        if name != "-":
            out.append((beat, name, beats))
        beat += beats
    return out

