"""A small synthesiser for the game's sounds, in plain Python: oscillators, noise, envelopes,
filters, delay lines and a reverb, working on lists of floats in -1..1 at RATE samples a second.

Signals are plain lists so that recipes can slice, add and multiply them freely. The inner loops
are written so that CPython does most of the work in C: wavetable oscillators index a table from
accumulated phases, and feedback delay lines are computed one delay length at a time (each block
only needs the block before it), so only the one-pole and state-variable filters run per sample.

Anything that has to loop (the music, the rain) is rendered on a circle: notes that run past the
end wrap to the start (Track(loop=True)), and filters and reverbs run over two copies of the loop
and keep the second (periodic()), so the last sample leads into the first exactly as any two
neighbouring samples do."""

import array
import itertools
import math
import operator
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

RATE = 44100
NYQUIST = RATE / 2
TAU = 2 * math.pi


def count(seconds):
    """Samples in a stretch of time."""
    return max(0, int(round(seconds * RATE)))


def seconds_of(signal):
    return len(signal) / RATE


# ---------------------------------------------------------------------------------------------
# Curves: a parameter is a number, a list of (time, value) breakpoints, or one value per sample.

def curve(points, n, exponential=False):
    """One value per sample through (time, value) breakpoints, held flat outside them; exponential
    curves move evenly in ratio (for pitches and cut-offs), others in steps of equal size."""
    points = sorted(points)
    out = []
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        a, b = min(n, count(t0)), min(n, count(t1))
        if len(out) < a:
            out.extend([v0] * (a - len(out)))
        steps = b - a
        if steps <= 0:
            continue
        if exponential:
            ratio = (v1 / v0) ** (1 / steps)
            out.extend(v0 * ratio ** i for i in range(steps))
        else:
            slope = (v1 - v0) / steps
            out.extend(v0 + slope * i for i in range(steps))
    last = points[-1][1]
    out.extend([last] * (n - len(out)))
    return out[:n]


def _per_sample(value, n, exponential):
    """None for a constant (the caller keeps the number), otherwise a list of n values."""
    if isinstance(value, (int, float)):
        return None
    if value and isinstance(value[0], tuple):
        return curve(value, n, exponential)
    values = list(value[:n])
    return values + [values[-1]] * (n - len(values))


# ---------------------------------------------------------------------------------------------
# Envelopes

def envelope(points, seconds):
    """A linear envelope through (time, level) breakpoints."""
    return curve(points, count(seconds))


def adsr(seconds, attack=0.01, decay=0.1, sustain=0.7, release=0.1):
    """Attack, decay to the sustain level, hold, and a release that ends with the sound."""
    hold = max(attack + decay, seconds - release)
    return envelope([(0, 0.0), (attack, 1.0), (attack + decay, sustain), (hold, sustain), (seconds, 0.0)], seconds)


def percussive(seconds, attack=0.002, time_constant=0.1):
    """A quick rise and an exponential fall, reaching silence at the end."""
    n = count(seconds)
    a = max(1, count(attack))
    k = math.exp(-1 / (time_constant * RATE))
    tail = max(1, n - a)
    fall = [k ** i * (1 - i / tail) ** 0.5 for i in range(tail)]
    return ([i / a for i in range(a)] + fall)[:n]


# ---------------------------------------------------------------------------------------------
# Oscillators

_TABLE_SIZE = 8192
_MASK = _TABLE_SIZE - 1
_SINE = [math.sin(TAU * i / _TABLE_SIZE) for i in range(_TABLE_SIZE)]

# Harmonic amplitudes of each wave shape, k = 1, 2, 3, ...
_SHAPES = {
    "sine": lambda k: 1.0 if k == 1 else 0.0,
    "saw": lambda k: 1.0 / k,
    "square": lambda k: 1.0 / k if k % 2 else 0.0,
    "triangle": lambda k: (1.0 if k % 4 == 1 else -1.0) / (k * k) if k % 2 else 0.0,
    # a voice's source falls off faster than a saw: it is brighter than a sine, softer than a saw
    "glottal": lambda k: 1.0 / k ** 1.5,
    # a reedy tone with weak even harmonics
    "reed": lambda k: (1.0 if k % 2 else 0.35) / k,
    # flute and organ-like: a few soft overtones
    "soft": lambda k: (1.0, 0.35, 0.18, 0.08, 0.04)[k - 1] if k <= 5 else 0.0,
}
_HARMONIC_STEPS = (1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96)
_tables = {}


def _table(shape, top_frequency):
    """The shape's single cycle holding only harmonics below Nyquist at the highest pitch it plays,
    so gliding saws and squares do not alias."""
    room = max(1, int(NYQUIST * 0.9 / max(1.0, top_frequency)))
    harmonics = max(s for s in _HARMONIC_STEPS if s <= room)
    key = (shape, harmonics)
    if key not in _tables:
        amplitude = _SHAPES[shape]
        table = [0.0] * _TABLE_SIZE
        for k in range(1, harmonics + 1):
            a = amplitude(k)
            if a:
                table = [t + a * _SINE[(k * i) & _MASK] for i, t in enumerate(table)]
        peak = max(abs(t) for t in table) or 1.0
        _tables[key] = [t / peak for t in table]
    return _tables[key]


def _vibrato_curve(freqs, n, vibrato):
    rate, depth, delay = (tuple(vibrato) + (0.0,))[:3]
    d0 = count(delay)
    ramp = max(1, count(0.3))
    w = TAU * rate / RATE
    return [f * (1 + depth * min(1.0, max(0, i - d0) / ramp) * math.sin(w * i)) for i, f in enumerate(freqs)]


def osc(freq, seconds, shape="sine", phase=0.0, vibrato=None):
    """A band-limited oscillator. freq: Hz, breakpoints (exponential) or one value per sample;
    vibrato: (rate Hz, depth as a fraction of the pitch[, delay s]); phase in cycles."""
    n = count(seconds)
    freqs = _per_sample(freq, n, exponential=True)
    if vibrato:
        freqs = _vibrato_curve(freqs or [float(freq)] * n, n, vibrato)
    top = max(freqs) if freqs else freq
    table = _table(shape, top)
    scale = _TABLE_SIZE / RATE
    start = (phase % 1.0) * _TABLE_SIZE
    if freqs is None:
        step = freq * scale
        return [table[int(start + i * step) & _MASK] for i in range(n)]
    phases = itertools.accumulate((f * scale for f in freqs), initial=start)
    return [table[int(p) & _MASK] for p in itertools.islice(phases, n)]


def noise(seconds, rnd, color="white"):
    """White, pink (equal energy per octave) or brown (deep rumble) noise, peak about 1."""
    n = count(seconds)
    white = [rnd.random() * 2 - 1 for _ in range(n)]
    if color == "white":
        return white
    if color == "pink":
        b0 = b1 = b2 = 0.0
        out = []
        for x in white:  # three leaky integrators spread over the audible range
            b0 = 0.99765 * b0 + x * 0.0990460
            b1 = 0.96300 * b1 + x * 0.2965164
            b2 = 0.57000 * b2 + x * 1.0526913
            out.append((b0 + b1 + b2 + x * 0.1848) * 0.25)
        return out
    if color == "brown":
        y, out = 0.0, []
        for x in white:
            y = 0.996 * y + 0.04 * x
            out.append(y)
        return normalise(out, 1.0)
    raise ValueError(color)


# ---------------------------------------------------------------------------------------------
# Filters

def lowpass(x, cutoff):
    """One-pole low-pass; cutoff in Hz (a number, breakpoints or per-sample values)."""
    n = len(x)
    cut = _per_sample(cutoff, n, exponential=True)
    y, out = 0.0, []
    if cut is None:
        k = 1 - math.exp(-TAU * min(cutoff, NYQUIST) / RATE)
        for s in x:
            y += k * (s - y)
            out.append(y)
        return out
    for s, c in zip(x, cut):
        y += (1 - math.exp(-TAU * c / RATE)) * (s - y)
        out.append(y)
    return out


def highpass(x, cutoff):
    """One-pole high-pass: what the low-pass takes away."""
    return list(map(operator.sub, x, lowpass(x, cutoff)))


def _svf(x, freq, q, take):
    """State-variable filter (trapezoidal form, stable at any setting); freq may move, the
    coefficients follow it every 32 samples."""
    n = len(x)
    freqs = _per_sample(freq, n, exponential=True)
    qs = _per_sample(q, n, exponential=True)
    k = 1.0 / (q if qs is None else qs[0])
    ic1 = ic2 = 0.0
    out = [0.0] * n
    block = 32
    for start in range(0, n, block):
        f = freq if freqs is None else freqs[start]
        if qs is not None:
            k = 1.0 / qs[start]
        g = math.tan(math.pi * min(f, NYQUIST * 0.98) / RATE)
        a1 = 1.0 / (1.0 + g * (g + k))
        a2 = g * a1
        a3 = g * a2
        for i in range(start, min(n, start + block)):
            v3 = x[i] - ic2
            v1 = a1 * ic1 + a2 * v3
            v2 = ic2 + a2 * ic1 + a3 * v3
            ic1 = 2 * v1 - ic1
            ic2 = 2 * v2 - ic2
            out[i] = take(x[i], v1, v2, k)
    return out


def bandpass(x, freq, q=4.0):
    """Resonant band-pass with unit gain at its centre: q sets how narrow (and how ringing)."""
    return _svf(x, freq, q, lambda s, band, low, k: k * band)


def resonant_lowpass(x, freq, q=0.707):
    """Two-pole low-pass; a q above 0.7 lifts the frequencies near the cut-off."""
    return _svf(x, freq, q, lambda s, band, low, k: low)


def formants(x, bands):
    """A parallel bank of band-passes, bands = [(freq, q, gain)], each freq fixed or moving: the
    shape of a mouth or a body on a buzzing source."""
    out = [0.0] * len(x)
    for freq, q, gain in bands:
        out = list(map(operator.add, out, scale(bandpass(x, freq, q), gain)))
    return out


# ---------------------------------------------------------------------------------------------
# Delay lines

def comb(x, seconds, feedback, damping=0.0):
    """Feedback delay: y[n] = x[n] + feedback * y[n-d], the fed-back sound softened by averaging
    two neighbouring samples (damping 0..1). Computed a delay length at a time: every sample a
    block needs lies in the blocks before it."""
    d = max(2, count(seconds))
    y = list(x)
    a, b = feedback * (1 - damping), feedback * damping
    for s in range(d, len(y), d):
        e = min(len(y), s + d)
        later = y[s - d:e - d]
        earlier = y[s - d - 1:e - d - 1] if s > d else [0.0] + later[:-1]
        y[s:e] = [v + a * p + b * q for v, p, q in zip(y[s:e], later, earlier)]
    return y


def allpass(x, seconds, gain=0.6):
    """Schroeder all-pass: spreads echoes into a smear without colouring the sound."""
    d = max(1, count(seconds))
    y = [-gain * v for v in x[:d]]
    for s in range(d, len(x), d):
        e = min(len(x), s + d)
        y.extend(-gain * v + p + gain * q for v, p, q in zip(x[s:e], x[s - d:e - d], y[s - d:e - d]))
    return y[:len(x)]


def echo(x, seconds, feedback=0.35, mix=0.4, damping=0.3):
    """Repeats of the sound every `seconds`, each quieter and duller."""
    wet = comb(x, seconds, feedback, damping)
    return [v + mix * (w - v) for v, w in zip(x, wet)]


# Delay times of the reverb's combs and all-passes (seconds at size 1): mutually prime lengths,
# so their echoes never line up into a flutter.
_COMBS = (0.0297, 0.0371, 0.0411, 0.0437, 0.0253, 0.0337)
_ALLPASSES = ((0.0050, 0.7), (0.0017, 0.7), (0.0071, 0.5))


def reverb(x, decay=1.2, size=1.0, damping=0.35, mix=0.25, predelay=0.0):
    """A room: parallel feedback combs tuned so the sound falls 60 dB in `decay` seconds, then
    all-passes to thicken the echoes; mix is the share of the reverberant sound."""
    wet = [0.0] * len(x)
    source = delay(x, predelay) if predelay else x
    for c in _COMBS:
        d = c * size
        g = 10 ** (-3 * d / decay)
        wet = list(map(operator.add, wet, comb(source, d, g, damping)))
    for d, g in _ALLPASSES:
        wet = allpass(wet, d * size, g)
    wet = highpass(wet, 120)  # the room does not boom
    gain = mix / math.sqrt(len(_COMBS))
    return [(1 - mix) * v + gain * w for v, w in zip(x, wet)]


def delay(x, seconds):
    """The sound later, same length (the end falls off)."""
    d = count(seconds)
    return ([0.0] * d + list(x))[:len(x)]


def periodic(process, x, settle=None):
    """Runs a filter or reverb over a loop as if the loop had always been playing: it first hears
    the loop's last `settle` seconds (the whole loop if not given; enough for what it does to
    die away), and what rings on past the end is heard at the start."""
    n = len(x)
    lead = n if settle is None else min(n, count(settle))
    return process(list(x[n - lead:]) + list(x))[lead:]


# ---------------------------------------------------------------------------------------------
# Arithmetic on signals

def scale(x, gain):
    return [v * gain for v in x]


def multiply(x, y):
    """Sample by sample (an envelope on a tone); the shorter one decides the length."""
    return list(map(operator.mul, x, y))


def add(*signals):
    """Sample by sample, as long as the longest."""
    n = max(len(s) for s in signals)
    out = [0.0] * n
    for s in signals:
        out[:len(s)] = map(operator.add, out[:len(s)], s)
    return out


def fit(x, seconds, fade=0.005):
    """Exactly `seconds` long: padded with silence, or cut with a short fade so the cut does not
    click."""
    n = count(seconds)
    if len(x) <= n:
        return list(x) + [0.0] * (n - len(x))
    out = list(x[:n])
    f = min(n, count(fade))
    for i in range(f):
        out[n - f + i] *= 1 - (i + 1) / f
    return out


def fade(x, fade_in=0.0, fade_out=0.0):
    out = list(x)
    a, b = min(len(out), count(fade_in)), min(len(out), count(fade_out))
    for i in range(a):
        out[i] *= i / a
    for i in range(b):
        out[len(out) - 1 - i] *= i / b
    return out


def soft_clip(x, drive=1.0):
    """Rounds off peaks as an overdriven speaker or throat does, adding grit."""
    return [math.tanh(drive * v) for v in x]


def tremolo(x, rate, depth, phase=0.0):
    """Amplitude wobble: rate Hz (or breakpoints), depth 0..1."""
    wobble = osc(rate, seconds_of(x), phase=phase)
    return [v * (1 - depth * (0.5 + 0.5 * w)) for v, w in zip(x, wobble)]


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def normalise(x, level=0.89):
    top = peak(x)
    return scale(x, level / top) if top > 0 else list(x)


class Track:
    """A mixing bus: parts are added at a time with a gain. A looping track is a circle: a part
    that runs past the end carries on from the start."""

    def __init__(self, seconds=None, loop=False, samples=None):
        self.samples = [0.0] * (samples if samples is not None else count(seconds))
        self.loop = loop

    def add(self, at, part, gain=1.0):
        """Adds a part starting `at` seconds."""
        return self.add_at_sample(count(at), part, gain)

    def add_at_sample(self, start, part, gain=1.0):
        n = len(self.samples)
        if self.loop:
            start %= n
        if gain != 1.0:
            part = scale(part, gain)
        offset = 0
        while offset < len(part) and start < n:
            take = min(len(part) - offset, n - start)
            self.samples[start:start + take] = map(operator.add, self.samples[start:start + take],
                                                   part[offset:offset + take])
            offset += take
            if not self.loop:
                break
            start = 0
        return self


# ---------------------------------------------------------------------------------------------
# Output

def pcm16(x):
    """Little-endian 16-bit samples, clamped."""
    data = array.array("h", (int(round(max(-1.0, min(1.0, v)) * 32767)) for v in x))
    if sys.byteorder != "little":
        data.byteswap()
    return data.tobytes()


def write_wav(x, destination):
    with wave.open(str(destination), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm16(x))


def write_mp3(x, destination, lame="lame", bitrate=96, ceiling=0.95):
    """Mono MP3 at RATE through the lame encoder. lame writes the number of samples it padded at
    each end into the file's info tag, and decoders that honour it (SDL's, lame --decode) give back
    exactly the samples written, which is what lets a loop join itself. Encoding can overshoot a
    peak, so the file is decoded once and, if it would pass the ceiling, made again quieter."""
    with tempfile.TemporaryDirectory() as scratch:
        source, decoded = Path(scratch) / "sound.wav", Path(scratch) / "decoded.wav"
        for _ in range(2):
            write_wav(x, source)
            subprocess.run([lame, "--quiet", "--noreplaygain", "-m", "m", "--resample", str(RATE / 1000),
                            "-b", str(bitrate), "-q", "2", str(source), str(destination)], check=True)
            subprocess.run([lame, "--quiet", "--decode", str(destination), str(decoded)], check=True)
            top = _wav_peak(decoded)
            if top <= ceiling:
                return
            x = scale(x, 0.97 * ceiling / top)


def _wav_peak(path):
    with wave.open(str(path), "rb") as sound:
        data = array.array("h", sound.readframes(sound.getnframes()))
    if sys.byteorder != "little":
        data.byteswap()
    return max((abs(v) for v in data), default=0) / 32768
