"""Synthesises a short, recognisably different placeholder sound for each manifest row and writes
it in the format its extension names (WAV directly, MP3 through the lame encoder)."""

import math
import random
import struct
import subprocess
import tempfile
import wave
import zlib
from pathlib import Path

RATE = 22050
TAU = 2 * math.pi


def _midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def _envelope(n, attack, release, decay):
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    out = []
    for i in range(n):
        e = min(1.0, i / a, (n - i) / r)
        if decay:
            e *= math.exp(-decay * i / RATE)
        out.append(e)
    return out


def _wave(shape, phases):
    if shape == "sine":
        return [math.sin(p) for p in phases]
    if shape == "square":  # softened so it buzzes rather than clicks
        return [math.tanh(4 * math.sin(p)) for p in phases]
    if shape == "saw":
        return [2 * ((p / TAU) % 1.0) - 1 for p in phases]
    if shape == "triangle":
        return [2 * abs(2 * ((p / TAU) % 1.0) - 1) - 1 for p in phases]
    raise ValueError(shape)


def tone(duration, f0, f1=None, shape="sine", attack=0.005, release=0.03, decay=0.0, vibrato=(0, 0), amp=1.0):
    """A note gliding from f0 to f1 (exponentially), with an optional vibrato (rate, depth in Hz)."""
    n = max(1, int(duration * RATE))
    f1 = f1 or f0
    rate, depth = vibrato
    phases, phase = [], 0.0
    ratio = (f1 / f0) ** (1 / n)
    f = f0
    for i in range(n):
        wobble = depth * math.sin(TAU * rate * i / RATE) if depth else 0.0
        phase += TAU * (f + wobble) / RATE
        phases.append(phase)
        f *= ratio
    env = _envelope(n, attack, release, decay)
    return [amp * s * e for s, e in zip(_wave(shape, phases), env)]


def noise(duration, rnd, lowpass=None, highpass=None, attack=0.005, release=0.03, decay=0.0, amp=1.0):
    """White noise through one-pole low- and high-pass filters (cut-offs in Hz)."""
    n = max(1, int(duration * RATE))
    samples = [rnd.uniform(-1, 1) for _ in range(n)]
    if lowpass:
        k = 1 - math.exp(-TAU * lowpass / RATE)
        y, out = 0.0, []
        for s in samples:
            y += k * (s - y)
            out.append(y)
        peak = max(1e-9, max(abs(v) for v in out))
        samples = [v / peak for v in out]
    if highpass:
        k = math.exp(-TAU * highpass / RATE)
        prev_x = prev_y = 0.0
        out = []
        for s in samples:
            prev_y = k * (prev_y + s - prev_x)
            prev_x = s
            out.append(prev_y)
        samples = out
    env = _envelope(n, attack, release, decay)
    return [amp * s * e for s, e in zip(samples, env)]


def tremolo(samples, rate, depth):
    return [s * (1 - depth * (0.5 + 0.5 * math.sin(TAU * rate * i / RATE))) for i, s in enumerate(samples)]


class Mix:
    def __init__(self, seconds):
        self.samples = [0.0] * max(1, int(seconds * RATE))

    def add(self, at, part):
        start = int(at * RATE)
        room = len(self.samples) - start
        for i, s in enumerate(part[:max(0, room)]):
            self.samples[start + i] += s
        return self


def _knock(rnd, freq, amp=1.0, length=0.12):
    return [a + b for a, b in zip(tone(length, freq, freq * 0.7, decay=35, amp=amp),
                                  noise(length, rnd, lowpass=2500, decay=60, amp=0.6 * amp))]


def _creak(f0, f1, length, amp=0.6):
    return tremolo(tone(length, f0, f1, shape="saw", attack=0.05, release=0.1, amp=amp), 23, 0.7)


def _chime(notes, step, length, shape="sine"):
    mix = Mix(length)
    for k, note in enumerate(notes):
        mix.add(k * step, tone(min(1.0, length - k * step), _midi(note), shape=shape, decay=3, amp=0.5))
    return mix.samples


def _music(length, chords, arpeggio, pad_shape, lead_shape, lead_notes):
    """A loop: one chord per bar with a soft pad, an arpeggio and a lead line; every note ends before
    the loop does, so the end runs into the start without a click."""
    mix = Mix(length)
    bar = length / len(chords)
    for k, chord in enumerate(chords):
        start = k * bar
        for note in chord:
            mix.add(start, tone(bar, _midi(note - 12), shape=pad_shape, attack=0.25, release=0.35, amp=0.12))
        step = bar / arpeggio
        for j in range(arpeggio):
            note = chord[j % len(chord)] + (12 if j % (2 * len(chord)) >= len(chord) else 0)
            mix.add(start + j * step, tone(min(step * 1.6, length - start - j * step), _midi(note),
                                           shape="triangle", decay=5, release=0.04, amp=0.16))
        lead = lead_notes[k % len(lead_notes)]
        if lead:
            mix.add(start + bar * 0.5, tone(bar * 0.45, _midi(lead), shape=lead_shape, attack=0.05,
                                            release=0.15, vibrato=(5, 3), amp=0.14))
    return mix.samples


def _loop(part_maker, length, fade=0.25):
    """Makes a stationary sound loop: the tail beyond the loop is cross-faded into its start."""
    x = int(fade * RATE)
    b = part_maker(length + fade)
    n = int(length * RATE)
    out = b[:n]
    for i in range(min(x, len(b) - n)):
        t = i / x
        out[i] = b[i] * t + b[n + i] * (1 - t)
    return out


def _sequence(length, times, part):
    mix = Mix(length)
    for t in times:
        mix.add(t, part())
    return mix.samples


def _recipes():
    r = {}
    r["click"] = lambda L, g: Mix(L).add(0, tone(0.04, 2200, 1500, decay=80)).add(0, noise(0.01, g, amp=0.5)).samples
    r["beep"] = lambda L, g: tone(min(L, 0.18), 1000, shape="square", amp=0.5)
    r["buzz"] = lambda L, g: tremolo(tone(L, 110, 100, shape="square", release=0.05, amp=0.7), 12, 0.4)
    r["snap"] = lambda L, g: noise(0.06, g, highpass=2000, decay=60, release=0.01)
    r["colorclick"] = lambda L, g: tone(0.05, 1200, 900, shape="triangle", decay=60)
    r["writing"] = lambda L, g: tremolo(noise(L, g, lowpass=5000, highpass=1500, attack=0.05, release=0.2, amp=0.5), 7, 0.9)
    r["footstep"] = lambda L, g: _sequence(L, [0.05, 0.5], lambda: _knock(g, 90, length=0.2))
    r["walk"] = lambda L, g: _sequence(L, [0.0, 0.25, 0.5, 0.75],
                                       lambda: noise(0.12, g, lowpass=1800, highpass=300, decay=25, amp=0.7))
    r["ladder"] = lambda L, g: _sequence(L, [0.0, 0.5, 1.0], lambda: _knock(g, 420, length=0.15))
    r["welcome"] = lambda L, g: _chime([72, 76, 79, 84], 0.22, L)
    r["complete"] = lambda L, g: _chime([67, 72, 76, 79, 84], 0.12, L, shape="triangle")
    r["dooropen"] = lambda L, g: Mix(L).add(0, _creak(170, 260, L * 0.8)).add(L * 0.8, _knock(g, 110)).samples
    r["boxopen"] = lambda L, g: Mix(L).add(0, _creak(300, 480, L * 0.6, amp=0.5)).add(L * 0.65, _knock(g, 260)).samples
    r["cabinopen"] = lambda L, g: Mix(L).add(0, _creak(210, 320, L * 0.7)).add(L * 0.75, _knock(g, 180)).samples
    r["openinventory"] = lambda L, g: Mix(L).add(0, _creak(320, 460, L * 0.6, amp=0.4)).add(L * 0.6, _knock(g, 300, 0.6)).samples
    r["closeinventory"] = lambda L, g: Mix(L).add(0, _creak(460, 320, L * 0.5, amp=0.4)).add(L * 0.55, _knock(g, 220)).samples
    r["draweropen"] = lambda L, g: Mix(L).add(0, noise(L * 0.7, g, lowpass=600, attack=0.2, release=0.05, amp=0.7)).add(L * 0.72, _knock(g, 150)).samples
    r["slidingdoor"] = lambda L, g: noise(L, g, lowpass=900, highpass=150, attack=0.3, release=0.4, amp=0.8)
    r["waterdrops"] = lambda L, g: _sequence(L, [0.1, 0.7, 1.2, 1.6, 2.3, 2.6],
                                             lambda: tone(0.06, g.uniform(500, 800), 1600, decay=40, amp=0.7))
    r["ropecut"] = lambda L, g: Mix(L).add(0, noise(0.05, g, highpass=1500, decay=50)).add(0.03, tone(L - 0.05, 220, 200, vibrato=(9, 6), decay=8)).samples
    r["ropesound"] = lambda L, g: _creak(120, 150, L, amp=0.7)
    r["planks"] = lambda L, g: _creak(260, 190, L, amp=0.6)
    r["statuemove"] = lambda L, g: tremolo(noise(L, g, lowpass=250, attack=0.1, release=0.3), 4, 0.5)
    r["statueclick"] = lambda L, g: _knock(g, 250, length=0.2)
    r["hammer"] = lambda L, g: _sequence(L, [0.0, 0.33, 0.66], lambda: _knock(g, 150, length=0.25))
    r["rub"] = lambda L, g: tremolo(noise(L, g, lowpass=3000, highpass=600, attack=0.05, release=0.2, amp=0.6), 6, 0.8)
    r["spark"] = lambda L, g: _sequence(L, [g.uniform(0, L * 0.8) for _ in range(9)],
                                        lambda: noise(0.02, g, highpass=3000, decay=150))
    r["lockdoor"] = lambda L, g: _sequence(L, [0.0, 0.08, 0.16, 0.32, 0.4], lambda: _knock(g, 1900, 0.7, 0.06))
    r["drawerlock"] = lambda L, g: _sequence(L, [0.0, 0.1, 0.2, 0.3], lambda: _knock(g, 330, 0.8, 0.08))
    r["cabinlocked"] = lambda L, g: _sequence(L, [0.0, 0.25], lambda: _knock(g, 170, length=0.2))
    r["house"] = lambda L, g: [a + b for a, b in zip(tone(L, 110, attack=0.6, release=0.8, amp=0.4),
                                                      tone(L, 113, 120, attack=0.6, release=0.8, vibrato=(0.5, 2), amp=0.4))]
    r["wind"] = lambda L, g: tremolo(noise(L, g, lowpass=500, highpass=80, attack=0.6, release=0.8), 0.7, 0.6)
    r["motorstart"] = lambda L, g: Mix(L).add(0, _sequence(1.2, [i * 0.12 for i in range(10)], lambda: _knock(g, 70, 0.8, 0.1))).add(
        1.2, tremolo(tone(L - 1.2, 45, 70, shape="saw", attack=0.2, release=0.3, amp=0.8), 18, 0.5)).samples
    r["wakeup"] = lambda L, g: _sequence(L, [0.0, 0.3, 1.0, 1.3, 2.0, 2.3], lambda: tone(0.2, 880, shape="square", amp=0.5))
    r["boyvoice"] = lambda L, g: Mix(L).add(0.1, tone(0.7, 260, 200, shape="saw", attack=0.05, release=0.2, vibrato=(6, 8), amp=0.4)).add(
        1.0, tone(1.1, 240, 170, shape="saw", attack=0.05, release=0.3, vibrato=(5, 10), amp=0.4)).samples
    r["animal1"] = lambda L, g: _sequence(L, [0.05, 0.4], lambda: tone(0.18, 450, 260, shape="saw", decay=6, amp=0.7))
    r["animal2"] = lambda L, g: tone(L * 0.8, 520, 420, shape="triangle", attack=0.1, release=0.3, vibrato=(6, 30), amp=0.7)
    r["animal3"] = lambda L, g: _sequence(L, [0.05, 0.45], lambda: tremolo(tone(0.3, 95, 85, shape="square", amp=0.6), 25, 0.9))
    r["animal4"] = lambda L, g: tone(L * 0.9, 150, 115, shape="saw", attack=0.15, release=0.3, vibrato=(3, 4), amp=0.6)
    r["thunder"] = lambda L, g: Mix(L).add(0, noise(L, g, lowpass=300, attack=0.01, release=0.5, decay=1.2)).add(
        0, noise(0.4, g, lowpass=3000, decay=8, amp=0.6)).samples
    r["rain"] = lambda L, g: _loop(lambda n: noise(n, g, lowpass=4000, highpass=400, attack=0.0001, release=0.0001, amp=0.6), L)
    r["bg"] = lambda L, g: _music(L, [[57, 60, 64], [53, 57, 60], [48, 52, 55], [55, 59, 62]], 4, "sine", "sine",
                                  [76, None, 72, 71])
    r["gamemusic"] = lambda L, g: _music(L, [[62, 65, 69], [58, 62, 65], [53, 57, 60], [60, 64, 67]], 8, "triangle",
                                         "triangle", [None, 74, None, 72])
    r["endmusic"] = lambda L, g: _music(L, [[60, 64, 67], [55, 59, 62], [57, 60, 64], [53, 57, 60]], 6, "sine", "sine",
                                        [79, 74, 76, 72])
    return r


RECIPES = _recipes()


def _generic(name, length, rnd):
    """Any sound without a recipe of its own: a tone whose pitch comes from its name."""
    freq = 200 + zlib.crc32(name.encode()) % 800
    return tone(min(length, 1.0), freq, freq * 1.5, decay=3, amp=0.6)


def synthesise(row):
    """The row's sound as samples in -1..1, exactly row.seconds long."""
    rnd = random.Random(zlib.crc32(row.stem.encode()))
    recipe = RECIPES.get(row.stem)
    samples = recipe(row.seconds, rnd) if recipe else _generic(row.stem, row.seconds, rnd)
    n = int(row.seconds * RATE)
    samples = (samples + [0.0] * n)[:n]
    peak = max(1e-9, max(abs(s) for s in samples))
    return [s * 0.8 / peak for s in samples]


def _write_wav(samples, destination):
    with wave.open(str(destination), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))


def write(row, destination, lame="lame"):
    samples = synthesise(row)
    if row.extension == "wav":
        _write_wav(samples, destination)
        return
    with tempfile.TemporaryDirectory() as scratch:
        source = Path(scratch) / "sound.wav"
        _write_wav(samples, source)
        subprocess.run([lame, "--quiet", "-m", "m", "-b", "64", str(source), str(destination)], check=True)
