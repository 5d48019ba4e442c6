"""The two voices of the ending, sung without words: the mother calling her son awake, and the
boy's sleepy answer."""

import synth
from sounds.parts import voice
from sounds.registry import recipe

WOMAN = 1.18
CHILD = 1.32


def _syllables(rnd, seconds, parts, scale_formants, breath):
    """parts = [(start, length, pitch breakpoints relative to the start, vowels, loudness)]."""
    track = synth.Track(seconds)
    for start, length, pitch, vowels, loud in parts:
        envelope = [(0, 0.0), (0.04, loud), (length - 0.08, loud * 0.85), (length, 0.0)]
        track.add(start, voice(rnd, length, pitch, vowels, envelope, scale_formants, breath))
    return track.samples


@recipe("wakeup")
def wake_up_call(seconds, rnd):
    """The mother calls twice in the sing-song of calling someone from another room, high then
    falling a third: "he-ey ... he-ey, u-up"."""
    parts = [
        (0.10, 0.36, [(0, 380.0), (0.1, 392.0)], [(0, "e"), (0.3, "i")], 0.9),
        (0.48, 0.62, [(0, 335.0), (0.4, 330.0), (0.62, 300.0)], [(0, "a"), (0.25, "e"), (0.55, "i")], 1.0),
        (1.45, 0.32, [(0, 385.0), (0.1, 392.0)], [(0, "e"), (0.28, "i")], 0.9),
        (1.80, 0.34, [(0, 392.0), (0.3, 370.0)], [(0, "a"), (0.3, "e")], 0.95),
        (2.18, 0.7, [(0, 335.0), (0.35, 330.0), (0.7, 285.0)], [(0, "a"), (0.3, "o"), (0.6, "u")], 1.0),
    ]
    return synth.reverb(_syllables(rnd, seconds, parts, WOMAN, 0.07), decay=0.7, mix=0.2)


@recipe("boyvoice")
def boy_reply(seconds, rnd):
    """The boy, half asleep: a drowsy hum, a long yawn that sinks in pitch, and a mumbled
    "mm-hm"."""
    parts = [
        (0.08, 0.75, [(0, 290.0), (0.75, 270.0)], [(0, "m"), (0.75, "m")], 0.55),
        (0.95, 1.25, [(0, 320.0), (0.3, 390.0), (0.8, 300.0), (1.25, 240.0)],
         [(0, "a"), (0.45, "aw"), (0.9, "o"), (1.2, "m")], 1.0),
        (2.28, 0.2, [(0, 265.0)], [(0, "m"), (0.2, "m")], 0.6),
        (2.52, 0.28, [(0, 285.0), (0.28, 315.0)], [(0, "m"), (0.28, "m")], 0.65),
    ]
    sleepy = _syllables(rnd, seconds, parts, CHILD, 0.22)
    return synth.reverb(synth.lowpass(sleepy, 5000), decay=0.6, mix=0.18)
