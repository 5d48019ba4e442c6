"""The three music loops: the main menu (calm and mysterious), the game (a gentle adventure) and the
ending (warm, coming home). Each is a score written out below in sections of a few bars, so that
a loop of a minute and a half changes as it goes (the parts come and go, a second tune and other
chords take over in the middle) before it comes round to its start. The instruments of parts.py
play onto buses that are mixed on a circle, so the loop runs on for ever without a seam: a note
or an echo that sounds past the last bar is heard over the first."""

import synth
from sounds.parts import CELESTA, arpeggio_cycle, bass, flute, midi, pad_voice, phrase, pluck, soft_piano, struck
from sounds.registry import recipe


class Score:
    """A loop of `bars` bars at `bpm`; parts are played onto named buses by beat."""

    def __init__(self, bpm, bars, rnd, beats_per_bar=4):
        self.beat = 60.0 / bpm
        self.bar_beats = beats_per_bar
        self.length = synth.count(bars * beats_per_bar * self.beat)
        self.rnd = rnd
        self.buses = {}

    def seconds(self, beats):
        return beats * self.beat

    def play(self, bus, beat, sound, gain=1.0, loose=0.0):
        """Puts a note on a bus at a beat; loose adds up to that many seconds of human unevenness."""
        track = self.buses.setdefault(bus, synth.Track(samples=self.length, loop=True))
        at = round(self.seconds(beat) * synth.RATE + self.rnd.uniform(0, loose) * synth.RATE)
        track.add_at_sample(at, list(sound), gain)

    def bus(self, name):
        return self.buses.get(name, synth.Track(samples=self.length, loop=True)).samples

    def melody(self, bus, first_bar, text, instrument, gain):
        for beat, note, beats in phrase(text):
            sound = instrument(note, round(self.seconds(beats) + 0.15, 2))
            self.play(bus, first_bar * self.bar_beats + beat, sound, gain, loose=0.006)


def _notes(text):
    return text.split()


def _mix(score, levels, space):
    """Adds the buses at their levels and puts the whole in a room, all on the circle."""
    mixed = synth.add(*[synth.scale(score.bus(name), gain) for name, gain in levels.items()])
    decay = space["decay"]
    return synth.periodic(lambda x: synth.reverb(x, decay=decay, size=space.get("size", 1.0), mix=space["mix"],
                                                 damping=space.get("damping", 0.35)), mixed, settle=decay * 1.5)


def _soft(bus_samples, cutoff):
    return synth.periodic(lambda x: synth.lowpass(synth.lowpass(x, cutoff), cutoff), bus_samples, settle=0.1)


# ---------------------------------------------------------------------------------------------
# Main menu: D minor, slow. Low pads under a celesta that turns over the chords; a lone wind
# melody in the second section; in the third, the relative major with a lower, second tune, before
# the dominant leads back to the first bar.

MENU_CHORDS = [  # pad voicing, bass
    ("D3 F3 A3 E4", "D2"), ("Bb2 D3 F3 A3", "Bb1"), ("G2 Bb2 D3 A3", "G1"), ("A2 D3 E3 A3", "A1"),
    ("D3 F3 A3 C4", "D2"), ("C3 F3 A3 C4", "C2"), ("Bb2 D3 F3 E4", "Bb1"), ("A2 C#3 G3 E4", "A1"),
]
MENU_BRIDGE = [
    ("F3 A3 C4 E4", "F2"), ("C3 E3 G3 C4", "C2"), ("Bb2 D3 F3 A3", "Bb1"), ("F3 A3 C4 F4", "F2"),
    ("G2 Bb2 D3 F3", "G1"), ("D3 F3 A3 C4", "D2"), ("E3 G3 Bb3 D4", "E2"), ("A2 C#3 E3 G3", "A1"),
]
MENU_RESOLUTION = "A2 C#3 E3 A3"
MENU_BELLS = ([0, None, 2, 1, None, 3, 2, None], [None, 1, 3, None, 2, None, 1, 0])
MENU_SPARSE_BELLS = ([0, None, None, 2, None, None, 1, None], [None, None, 3, None, None, 1, None, None])
MENU_MELODY = "A4:2 G4:1 F4:1 E4:1.5 F4:.5 C4:2 D4:1 E4:1 F4:1 A4:1 G4:2 E4:1 C#4:1 D4:3 -:1"
MENU_SECOND_TUNE = ("G4:2 E4:1 F4:1 G4:3 -:1 A4:1 Bb4:1 A4:1 G4:1 F4:2 D4:2 "
                    "E4:1 F4:1 G4:1 A4:1 Bb4:2 A4:2 C#4:3 -:1")
# (chords, bells, whether the fourth bar suspends and resolves)
MENU_SECTIONS = [(MENU_CHORDS, MENU_BELLS, True), (MENU_CHORDS, MENU_BELLS, True), (MENU_BRIDGE, MENU_SPARSE_BELLS, False)]


@recipe("bg", loop=True, level=0.8, bitrate=96)
def menu_music(seconds, rnd):
    score = Score(63, sum(len(chords) for chords, _, _ in MENU_SECTIONS), rnd)
    bar = score.seconds(4)
    k = 0
    for chords, bells, suspends in MENU_SECTIONS:
        for j, (chord, root) in enumerate(chords):
            first = k * 4
            tones = halves = _notes(chord)
            if suspends and j == 3:  # the suspension resolves halfway through the bar
                halves = _notes(MENU_RESOLUTION)
                for half, notes in enumerate((tones, halves)):
                    for note in notes:
                        score.play("pad", first + 2 * half, pad_voice(note, round(bar / 2 + 1.0, 2), 0.8, 1.0), 0.5)
            else:
                for note in tones:
                    score.play("pad", first, pad_voice(note, round(bar + 1.2, 2), 1.2, 1.4), 0.5)
            score.play("bass", first, pad_voice(root, round(bar + 1.0, 2), 1.0, 1.2, "sine", 0.0), 0.9)
            for step, index in enumerate(bells[j % 2]):
                if index is not None:  # the chord's own notes an octave up
                    notes = tones if step < 4 else halves
                    note = midi(notes[index % len(notes)]) + 12
                    score.play("bells", first + step * 0.5, struck(note, 2.6, 1.6, CELESTA), 0.5, loose=0.008)
            k += 1
    score.melody("lead", 8 + 4, MENU_MELODY, flute, 0.55)
    score.melody("low", 17, MENU_SECOND_TUNE, lambda note, s: soft_piano(midi(note) - 12, s + 0.8), 0.6)
    levels = {"pad": 0.22, "bass": 0.14, "bells": 0.24, "lead": 0.42, "low": 0.3}
    score.buses["pad"].samples = _soft(score.bus("pad"), 900)
    return _mix(score, levels, {"decay": 3.2, "size": 1.3, "mix": 0.38})


# ---------------------------------------------------------------------------------------------
# In the game: G major, walking pace. A harp-like arpeggio and a bouncing bass under a celesta
# motif; a wooden flute takes the tune in the second section, a bridge in E minor follows with the
# harp broken more slowly, and the harp alone leads home. No drum keeps time: a soft low thump
# marks only some bars of the second section, so nothing ticks on through an hour of play.

GAME_CHORDS = [
    ("G3 B3 D4 G4", "G2"), ("F#3 A3 D4 F#4", "F#2"), ("E3 G3 B3 E4", "E2"), ("C3 G3 D4 E4", "C2"),
    ("G3 B3 D4 G4", "G2"), ("D3 F#3 A3 D4", "D2"), ("C3 E3 G3 C4", "C2"), ("D3 F#3 A3 D4", "D2"),
    ("E3 G3 B3 E4", "E2"), ("C3 E3 G3 C4", "C2"), ("D3 G3 B3 D4", "D2"), ("D3 F#3 A3 C4", "D2"),
]
GAME_BRIDGE = [
    ("E3 G3 B3 E4", "E2"), ("B2 D#3 F#3 B3", "B1"), ("C3 E3 G3 B3", "C2"), ("A2 C3 E3 A3", "A1"),
    ("E3 G3 B3 E4", "E2"), ("C3 E3 G3 C4", "C2"), ("A2 C3 E3 G3", "A1"), ("D3 F#3 A3 C4", "D2"),
]
GAME_MOTIF = "D5:1.5 G5:.5 -:2 F#5:1.5 A5:.5 -:2 G5:1.5 B5:.5 -:2 E5:1.5 G5:.5 -:2"
GAME_MELODY = ("B4:1 D5:1 G5:1.5 F#5:.5 E5:1 D5:1 A4:2 C5:1 E5:1 G5:1 E5:1 F#5:2 -:1 D5:1 "
               "G5:1.5 F#5:.5 E5:1 B4:1 C5:1 E5:1 A5:1.5 G5:.5 G5:1 D5:1 B4:1 G4:1 F#4:1 A4:1 D5:2")
GAME_BRIDGE_TUNE = ("B4:3 G4:1 F#4:2 D#4:2 E4:3 G4:1 A4:2 C5:2 B4:3 -:1 G4:2 E4:2 "
                    "C5:2 B4:1 A4:1 G4:2 E4:2 D4:4")
# (chords, harp steps per bar, pad, thump on these bars of the section)
GAME_SECTIONS = [
    (GAME_CHORDS, 8, True, ()),
    (GAME_CHORDS, 8, True, (0, 2, 4, 5, 8, 10)),
    (GAME_BRIDGE, 4, True, ()),
    (GAME_CHORDS[4:], 8, False, ()),
]


def _fifth(root):
    return midi(root) + 7


@recipe("gamemusic", loop=True, level=0.8, bitrate=96)
def game_music(seconds, rnd):
    score = Score(96, sum(len(section[0]) for section in GAME_SECTIONS), rnd)
    bar = score.seconds(4)
    kick = _soft_kick()
    k = 0
    for chords, steps, pad, thumps in GAME_SECTIONS:
        for j, (chord, root) in enumerate(chords):
            first = k * 4
            tones = _notes(chord)
            for step, note in enumerate(arpeggio_cycle(tones, steps)):
                beat = first + step * 4 / steps
                score.play("harp", beat, pluck(note, 1.3 if steps == 8 else 2.0, 1.0, 0.8),
                           0.55 if step % 2 else 0.7, loose=0.006)
            if pad:
                for note in tones[:3]:
                    score.play("pad", first, pad_voice(note, round(bar + 0.8, 2), 0.5, 0.9, "triangle"), 0.35)
            walk = ((0, root, 1.4), (1.5, _fifth(root), 0.45), (2, root, 1.4), (3.5, _fifth(root) - 12, 0.45))
            for beat, note, length in (walk if steps == 8 else walk[::2]):
                score.play("bass", first + beat, bass(note, round(score.seconds(length), 2)), 0.8)
            if j in thumps:
                score.play("drums", first, kick, 0.6)
            k += 1
    score.melody("motif", 0, GAME_MOTIF, lambda note, s: struck(note, s + 1.0, 1.2, CELESTA), 0.4)
    score.melody("motif", 8, GAME_MOTIF, lambda note, s: struck(note, s + 1.0, 1.2, CELESTA), 0.3)
    score.melody("lead", 12 + 4, GAME_MELODY, flute, 0.55)
    score.melody("lead", 24, GAME_BRIDGE_TUNE, flute, 0.5)
    score.melody("motif", 32 + 4, GAME_MOTIF, lambda note, s: struck(note, s + 1.0, 1.2, CELESTA), 0.35)
    score.buses["pad"].samples = _soft(score.bus("pad"), 1200)
    levels = {"harp": 0.3, "pad": 0.12, "bass": 0.22, "drums": 0.2, "motif": 0.25, "lead": 0.45}
    return _mix(score, levels, {"decay": 1.8, "mix": 0.25})


def _soft_kick():
    length = 0.3
    n = synth.count(length)
    body = synth.osc(synth.curve([(0, 120.0), (0.05, 62.0), (length, 50.0)], n, True), length)
    return synth.multiply(body, synth.percussive(length, 0.002, 0.09))


# ---------------------------------------------------------------------------------------------
# The ending: F major, unhurried. Strings and a felt piano; the warm tune comes in the second
# section, a second one over other chords in the third, and the piano alone comes home to F.

END_CHORDS = [
    ("F3 A3 C4 F4", "F2"), ("E3 G3 C4 E4", "E2"), ("D3 F3 A3 D4", "D2"), ("Bb2 D3 F3 Bb3", "Bb1"),
    ("A2 C3 F3 A3", "A1"), ("G2 Bb2 D3 F3", "G1"), ("C3 E3 G3 Bb3", "C2"), ("F3 A3 C4 F4", "F2"),
]
END_BRIDGE = [
    ("Bb2 D3 F3 A3", "Bb1"), ("C3 E3 G3 C4", "C2"), ("A2 C3 E3 A3", "A1"), ("D3 F3 A3 C4", "D2"),
    ("G2 Bb2 D3 F3", "G1"), ("C3 E3 G3 Bb3", "C2"), ("F3 A3 C4 F4", "F2"), ("C3 E3 G3 Bb3", "C2"),
]
END_SUSPENSION = "C3 F3 G3 C4"
END_OPEN_FIFTH = "C3 G3 Bb3"  # the strings hold under both halves of the bar
END_MELODY = ("A4:1 C5:1 F5:2 E5:1.5 D5:.5 C5:2 D5:1 F5:1 A5:2 G5:1.5 F5:.5 D5:2 "
              "C5:1 F5:1 A5:1.5 G5:.5 F5:1 D5:1 Bb4:2 C5:1 F5:1 E5:1 G5:1 A5:3 -:1")
END_SECOND_TUNE = ("F5:2 D5:1 C5:1 D5:2 -:1 C5:1 E5:2 C5:1 A4:1 C5:3 -:1 "
                   "D5:1 F5:1 A5:2 G5:1 F5:1 D5:2 E5:1 F5:1 G5:2 E5:1 C5:1 -:2")
# (chords, strings and cello, the bar of the suspended fourth)
END_SECTIONS = [(END_CHORDS, True, 6), (END_CHORDS, True, 6), (END_BRIDGE, True, None), (END_CHORDS[4:], False, 2)]


@recipe("endmusic", loop=True, level=0.8, bitrate=96)
def ending_music(seconds, rnd):
    score = Score(72, sum(len(section[0]) for section in END_SECTIONS), rnd)
    bar = score.seconds(4)
    k = 0
    for chords, strings, suspended_bar in END_SECTIONS:
        for j, (chord, root) in enumerate(chords):
            first = k * 4
            tones = _notes(chord)
            if j == suspended_bar:  # a suspended fourth first, then the dominant that leads home
                for step, note in enumerate(arpeggio_cycle(_notes(END_SUSPENSION), 4)):
                    score.play("piano", first + step * 0.5, soft_piano(note, 2.0), 0.5, loose=0.008)
                for step, note in enumerate(arpeggio_cycle(tones, 4)):
                    score.play("piano", first + 2 + step * 0.5, soft_piano(note, 2.0), 0.5, loose=0.008)
            else:
                for step, note in enumerate(arpeggio_cycle(tones, 8)):
                    score.play("piano", first + step * 0.5, soft_piano(note, 2.0), 0.55 if step % 4 == 0 else 0.42,
                               loose=0.008)
            if strings:
                for note in (tones if j != suspended_bar else _notes(END_OPEN_FIFTH)):
                    score.play("strings", first, pad_voice(note, round(bar + 1.0, 2), 0.8, 1.2, "saw", 0.005), 0.35)
            score.play("cello", first, pad_voice(root, round(bar + 0.6, 2), 0.3, 0.8, "saw", 0.002), 0.7)
            k += 1
    score.melody("lead", 8, END_MELODY, flute, 0.6)
    score.melody("lead", 16, END_SECOND_TUNE, flute, 0.5)
    score.buses["strings"].samples = _soft(score.bus("strings"), 1500)
    score.buses["cello"].samples = _soft(score.bus("cello"), 700)
    levels = {"piano": 0.3, "strings": 0.16, "cello": 0.26, "lead": 0.4}
    return _mix(score, levels, {"decay": 2.4, "mix": 0.3, "damping": 0.45})
