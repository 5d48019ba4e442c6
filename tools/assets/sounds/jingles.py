"""Short musical cues: the welcome when the house opens, the jingle of a solved puzzle, and the
house's eerie sting."""

import synth
from sounds.parts import BELL, CELESTA, hz, pad_voice, pluck, struck
from sounds.registry import recipe


@recipe("welcome")
def welcome(seconds, rnd):
    """A warm, welcoming chime: bells climbing a major chord and ringing on together."""
    track = synth.Track(seconds)
    for k, note in enumerate(("E5", "G5", "C6", "E6")):
        track.add(0.02 + 0.16 * k, list(struck(note, seconds - 0.5, 1.1, BELL)), 0.5 if k < 3 else 0.6)
    track.add(0.7, list(struck("C5", seconds - 0.8, 1.3, BELL)), 0.35)
    out = synth.reverb(track.samples, decay=1.6, mix=0.3)
    return synth.fade(out, 0.0, 0.3)


@recipe("complete")
def complete(seconds, rnd):
    """Success: a quick rising run on plucked strings landing on a bright chord, with a sparkle of
    celesta above."""
    track = synth.Track(seconds)
    for k, note in enumerate(("C5", "E5", "G5")):
        track.add(0.01 + 0.075 * k, list(pluck(note, 0.5, 1.2)), 0.6)
    for note in ("C5", "E5", "G5", "C6"):
        track.add(0.24, list(pluck(note, seconds - 0.3, 1.3, 1.2)), 0.45)
    for k, note in enumerate(("G6", "C7", "E7")):
        track.add(0.26 + 0.06 * k, list(struck(note, 0.8, 0.5, CELESTA)), 0.22)
    out = synth.reverb(track.samples, decay=1.0, mix=0.22)
    return synth.fade(out, 0.0, 0.25)


@recipe("house")
def house_sting(seconds, rnd):
    """Something is not right here: a low, rubbing minor second swells up under a thin glassy
    tone that sags out of tune."""
    track = synth.Track(seconds)
    for note in ("A2", "Bb2", "E3"):
        track.add(0.0, list(pad_voice(note, seconds, 0.9, 0.8, "soft", 0.006)), 0.4)
    n = synth.count(seconds)
    glass = synth.osc(synth.curve([(0, hz("E6")), (0.8, hz("E6")), (seconds, hz("E6") * 0.96)], n, True), seconds,
                      vibrato=(3.0, 0.004))
    glass = synth.tremolo(glass, 5.5, 0.5)
    track.add(0.0, synth.multiply(glass, synth.envelope([(0, 0.0), (1.0, 1.0), (seconds, 0.0)], seconds)), 0.18)
    out = synth.lowpass(track.samples, 2500)
    out = synth.echo(out, 0.23, feedback=0.45, mix=0.35)  # it answers back from the empty rooms
    out = synth.reverb(out, decay=2.5, size=1.4, mix=0.45)
    return synth.fade(out, 0.2, 0.5)
