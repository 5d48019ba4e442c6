"""Doors, lids, drawers and locks: hinges creak (friction slipping at a varying rate through the
wood's resonances), latches click, wood knocks and thumps."""

import synth
from sounds.parts import HOLLOW_WOOD, METAL, WOOD, creak, grains, knock
from sounds.registry import recipe

# The resonances a creak excites: a big door rings low, a cabinet or box higher.
DOOR_BODY = ((260, 0.5, 0.02), (540, 1.0, 0.012), (1180, 0.7, 0.008), (2350, 0.35, 0.005))
CABINET_BODY = tuple((f * 1.5, g, tc * 0.8) for f, g, tc in DOOR_BODY)
HINGE_BODY = ((1800, 1.0, 0.006), (3150, 0.6, 0.004), (900, 0.4, 0.008))


def _scaled(body, factor, ring=1.0):
    return [(f * factor, g, tc * ring) for f, g, tc in body]


def _latch(rnd, weight=1.0):
    """A latch or bolt clicking: a short bright metal knock."""
    return knock(rnd, _scaled(METAL, 1.0, 0.25 * weight), 0.06, contact=0.6, brightness=8000)


@recipe("dooropen")
def door_open(seconds, rnd):
    """A heavy old door: the latch, a long creak that rises and falls as the door swings, the air
    it pushes, and a soft bump as it stops."""
    track = synth.Track(seconds)
    track.add(0.0, _latch(rnd, 1.4), 0.7)
    swing = 1.55
    sound = creak(rnd, swing, [(0, 38.0), (0.35, 85.0), (0.7, 62.0), (1.05, 135.0), (1.3, 95.0), (1.55, 70.0)],
                  DOOR_BODY, jitter=0.12, loudness=[(0, 0.0), (0.15, 0.8), (0.6, 0.55), (1.1, 1.0), (1.55, 0.0)])
    track.add(0.12, sound)
    air = synth.multiply(synth.lowpass(synth.noise(1.2, rnd, "pink"), 260),
                         synth.envelope([(0, 0.0), (0.6, 1.0), (1.2, 0.0)], 1.2))
    track.add(0.5, air, 0.5)
    track.add(1.74, knock(rnd, HOLLOW_WOOD, 0.25, thump=0.8, contact=0.2, brightness=2500), 0.6)
    return synth.reverb(track.samples, decay=1.1, mix=0.22)


@recipe("cabinopen")
def cabinet_open(seconds, rnd):
    """A cabinet door: a little catch, a short, higher creak and a light tap against its stop."""
    track = synth.Track(seconds)
    track.add(0.0, _latch(rnd, 0.8), 0.5)
    track.add(0.06, creak(rnd, 0.55, [(0, 90.0), (0.25, 170.0), (0.55, 120.0)], CABINET_BODY, jitter=0.1,
                          loudness=[(0, 0.0), (0.1, 0.9), (0.4, 0.7), (0.55, 0.0)]))
    track.add(0.7, knock(rnd, WOOD, 0.2, contact=0.3, brightness=3000), 0.45)
    return synth.reverb(track.samples, decay=0.6, mix=0.15)


@recipe("slidingdoor")
def sliding_door(seconds, rnd):
    """A door running on rollers: a rumble that speeds up and slows down, the hiss of the rail, and
    the thud as it meets the frame."""
    travel = 0.8
    speed = [(0, 0.0), (0.25, 1.0), (0.55, 0.9), (0.8, 0.0)]
    rumble = synth.lowpass(synth.noise(travel, rnd, "brown"), 320)
    rumble = synth.tremolo(rumble, [(0, 9.0), (0.3, 20.0), (0.8, 8.0)], 0.5)
    rail = synth.bandpass(synth.noise(travel, rnd), 1900, 1.2)
    body = synth.add(rumble, synth.scale(rail, 0.25))
    track = synth.Track(seconds)
    track.add(0.0, synth.multiply(body, synth.envelope(speed, travel)))
    track.add(0.8, knock(rnd, HOLLOW_WOOD, 0.2, thump=1.0, contact=0.25, brightness=2500), 0.8)
    return synth.reverb(track.samples, decay=0.5, mix=0.15)


@recipe("lockdoor")
def locked_door(seconds, rnd):
    """Someone tries a locked door: the handle clacks and the door knocks in its frame, again and
    again."""
    track = synth.Track(seconds)
    for at, force in ((0.0, 1.0), (0.13, 0.8), (0.29, 1.0), (0.44, 0.6)):
        track.add(at, _latch(rnd, 1.2), 0.8 * force)
        track.add(at + 0.012, knock(rnd, _scaled(HOLLOW_WOOD, 0.9), 0.18, thump=0.9, contact=0.3, brightness=2000),
                  force)
    return synth.reverb(track.samples, decay=0.7, mix=0.18)


@recipe("drawerlock")
def locked_drawer(seconds, rnd):
    """A drawer tugged against its lock: quick wooden clacks with the lock's tongue ticking."""
    track = synth.Track(seconds)
    for at, force in ((0.0, 1.0), (0.1, 0.75), (0.2, 0.95), (0.35, 0.55)):
        track.add(at, knock(rnd, _scaled(WOOD, 1.6), 0.12, contact=0.5, brightness=4500), force)
        track.add(at + 0.006, knock(rnd, _scaled(METAL, 1.3, 0.15), 0.04, contact=0.3, brightness=9000), 0.35 * force)
    return synth.reverb(track.samples, decay=0.4, mix=0.12)


@recipe("cabinlocked")
def locked_cabinet(seconds, rnd):
    """A knock on a locked cabinet: two hollow knocks on its door, and the lock rattling once."""
    track = synth.Track(seconds)
    track.add(0.0, knock(rnd, HOLLOW_WOOD, 0.25, thump=0.4, contact=0.5, brightness=3500))
    track.add(0.19, knock(rnd, HOLLOW_WOOD, 0.25, thump=0.4, contact=0.5, brightness=3500), 0.9)
    track.add(0.215, _latch(rnd, 0.6), 0.25)
    return synth.reverb(track.samples, decay=0.5, mix=0.15)


@recipe("draweropen")
def drawer_open(seconds, rnd):
    """A wooden drawer pulled out: runners rubbing wood on wood, what lies inside shifting, and the
    knock at the end of its travel."""
    pull = 0.55
    speed = [(0, 0.0), (0.08, 1.0), (0.4, 0.8), (0.55, 0.1)]
    rub = synth.bandpass(synth.noise(pull, rnd, "pink"), 750, 0.7)
    chatter = creak(rnd, pull, [(0, 160.0), (0.3, 260.0), (0.55, 190.0)], _scaled(WOOD, 2.2, 0.5), jitter=0.3)
    body = synth.add(rub, synth.scale(chatter, 0.5))
    track = synth.Track(seconds)
    track.add(0.0, synth.multiply(body, synth.envelope(speed, pull)))
    track.add(0.15, grains(rnd, 0.4, 60, 3000, length=0.006, q=1.5), 0.4)
    track.add(0.57, knock(rnd, WOOD, 0.2, thump=0.5, contact=0.4, brightness=3500), 0.8)
    return synth.reverb(track.samples, decay=0.5, mix=0.12)


@recipe("boxopen")
def box_open(seconds, rnd):
    """A small lid lifted: a thin hinge squeak, then the lid falling back onto its stop."""
    track = synth.Track(seconds)
    track.add(0.0, knock(rnd, _scaled(WOOD, 1.4), 0.1, contact=0.4), 0.4)
    track.add(0.05, creak(rnd, 0.38, [(0, 170.0), (0.2, 280.0), (0.38, 230.0)], HINGE_BODY, jitter=0.08,
                          loudness=[(0, 0.0), (0.06, 1.0), (0.3, 0.7), (0.38, 0.0)]), 0.8)
    track.add(0.5, knock(rnd, _scaled(WOOD, 1.2), 0.2, thump=0.3, contact=0.4, brightness=3500), 0.7)
    return synth.reverb(track.samples, decay=0.5, mix=0.12)


@recipe("openinventory")
def chest_open(seconds, rnd):
    """The chest's heavy lid: its catch, a low creak as it swings up, and a dull knock."""
    track = synth.Track(seconds)
    track.add(0.0, _latch(rnd, 0.9), 0.5)
    track.add(0.03, creak(rnd, 0.32, [(0, 55.0), (0.15, 105.0), (0.32, 80.0)], _scaled(DOOR_BODY, 1.15),
                          jitter=0.12, loudness=[(0, 0.0), (0.05, 1.0), (0.25, 0.8), (0.32, 0.0)]))
    track.add(0.36, knock(rnd, HOLLOW_WOOD, 0.14, thump=0.3, contact=0.2, brightness=2500), 0.45)
    return synth.reverb(track.samples, decay=0.4, mix=0.12)


@recipe("closeinventory")
def chest_close(seconds, rnd):
    """The chest's lid let down: a short falling creak, the lid landing with a thud and the catch."""
    track = synth.Track(seconds)
    track.add(0.0, creak(rnd, 0.15, [(0, 110.0), (0.15, 60.0)], _scaled(DOOR_BODY, 1.15), jitter=0.12,
                         loudness=[(0, 0.0), (0.03, 0.7), (0.15, 0.3)]), 0.6)
    track.add(0.17, knock(rnd, HOLLOW_WOOD, 0.3, thump=1.0, contact=0.4, brightness=2200))
    track.add(0.19, _latch(rnd, 0.8), 0.35)
    return synth.reverb(track.samples, decay=0.45, mix=0.15)
