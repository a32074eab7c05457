"""The short sounds. The tuned ones keep to notes that belong to the keys of both tunes."""

import numpy as np

from synth import (banjo, bass, clock, faded, filtered, glide, guitar, harmonica, hertz, hoof, mix,
                   noise, piano, pitch, ring, room, samples)


def run(instrument, names, step, last):
    """Notes `step` seconds apart, the final one held for `last`. "+" joins notes into a chord."""
    chords = names.split()
    return mix(*[
        (index * step, 1, instrument(pitch(name), last if index == len(chords) - 1 else step * 1.3))
        for index, chord in enumerate(chords) for name in chord.split("+")
    ])


def bell(note, seconds):
    f = hertz(note)
    return ring(seconds + 0.3, [(f, 1, 6), (f * 2.01, 0.25, 11), (f * 3.02, 0.08, 18)])


def coin(name):
    f = hertz(pitch(name))
    clink = ring(0.25, [(f, 1, 22), (f * 1.71, 0.45, 30), (f * 2.43, 0.22, 45)])
    return mix((0, 0.7, clink), (0.06, 1, clink), (0.105, 0.3, clink))


def chirp(start, end, seconds, decay=4):
    t = clock(seconds)
    tone = np.sin(glide(start * (end / start) ** (t / seconds)))
    return faded(tone * np.exp(-decay * t / seconds), 0.003, seconds / 4)


def puff(seconds, low, high, seed=0):
    burst = noise(seconds, low, high, seed) * np.exp(-7 * clock(seconds) / seconds)
    return faded(burst, 0.002, seconds / 4)


def whoosh(seconds):
    low = faded(noise(seconds, 200, 700), seconds / 2, seconds / 2)
    return low + 0.7 * faded(noise(seconds, 700, 2200, 1), seconds / 2, seconds / 2) * np.hanning(len(low))


def shot(seed):
    crack = puff(0.12, 500, 2600 + 400 * seed, seed)
    return mix((0, 1, crack), (0, 0.7, puff(0.4, 90, 800, seed)), (0, 0.6, chirp(150 + 25 * seed, 55, 0.16)))


def ricochet(seed):
    whine = chirp(2000 + 300 * seed, 650 + 130 * seed, 0.45, 3)
    whine *= 1 + 0.35 * np.sin(2 * np.pi * (38 + 9 * seed) * clock(0.45))
    return mix((0, 1, puff(0.07, 600, 3500, seed)), (0.02, 0.35, whine))


def fuse():
    """An even sputter with no echo, so that it can loop."""
    sparks = np.abs(noise(3, 8, 45, 1))
    return faded(noise(3, 1800, 5000) * (0.3 + sparks), 0.005, 0.005)


def finished(sound, decibels):
    """Adds a little room and sets the level of the loudest tenth of a second."""
    wet = room(np.pad(sound, (0, samples(min(0.35, len(sound) / samples(1))))), 0.1)
    return at_level(faded(filtered(wet, lambda f: 1 / (1 + (30 / f) ** 4)), 0.001, 0.05), decibels)


def at_level(sound, decibels):
    loudest = np.sqrt(np.convolve(sound**2, np.ones(samples(0.1)) / samples(0.1)).max())
    return sound * min(10 ** (decibels / 20) / loudest, 0.6 / np.abs(sound).max())


def all_effects():
    tin_can = ring(0.35, [(620, 1, 20), (1010, 0.8, 16), (1590, 0.6, 24), (2480, 0.35, 32)])
    drawer = mix((0, 1, puff(0.08, 400, 2500)), (0, 0.6, hoof(330)))
    fanfare = mix(
        (0, 0.5, run(harmonica, "B3+D4 D4+G4 F#4+A4 G4+B4 E4+A4 G4+B4+D5", 0.14, 0.9)),
        (0, 0.8, run(banjo, "D4 G4 A4 B4 A4 G4+D5+G5", 0.14, 0.9)),
        (0.7, 1, bass(pitch("G2"), 0.9)),
    )
    dry = {
        "click": (hoof(720), -28),
        "pop-up": (mix((0, 1, chirp(300, 620, 0.11, 2)), (0.07, 0.5, run(guitar, "D5", 0, 0.15))), -25),
        "close": (mix((0, 1, chirp(520, 260, 0.1, 2)), (0.07, 0.6, hoof(380))), -26),
        "buy": (mix((0, 1, hoof(520)), (0.02, 0.4, coin("D6"))), -25),
        "hire": (mix((0, 1, run(guitar, "G3 D4 G4", 0.03, 0.6)),
                     (0.12, 0.6, run(harmonica, "E4+A4 G4+B4", 0.13, 0.4))), -20),
        "upgrade": (run(banjo, "D4 G4 B4 D5+G5", 0.07, 0.45), -21),
        "purchase": (mix((0, 1, drawer), (0.08, 0.5, run(bell, "D6+A6", 0, 0.4)), (0.18, 0.2, coin("B6"))), -22),
        "card-flip": (mix((0, 0.6, whoosh(0.12)), (0.09, 1, puff(0.05, 900, 4500))), -28),
        "reward": (mix((0, 1, run(bell, "G5 B5 A5 D6 E6 B5+G6", 0.08, 0.6)),
                       (0, 0.8, run(guitar, "G3+D4+B4", 0, 0.9))), -20),
        "fanfare": (fanfare, -18),
        "sack": (mix((0, 0.4, whoosh(0.35)), (0.28, 1, chirp(190, 70, 0.2)), (0.28, 0.6, puff(0.2, 150, 900)),
                     (0.31, 0.2, coin("A6")), (0.39, 0.14, coin("E6"))), -22),
        "metal-hit": (mix((0, 1, tin_can), (0, 1, puff(0.04, 800, 4000)), (0.19, 0.3, tin_can)), -23),
        "error": (run(guitar, "B3+B2 G3+G2", 0.13, 0.2), -23),
        "whoosh": (whoosh(0.4), -27),
        "piano-close-1": (run(piano, "D6 B5 A5 E5 D5 A4 A2+E4+A4 D3+A3+D4+D5", 0.1, 0.9), -20),
        "piano-close-2": (run(piano, "A4+A5 B4+B5 A4+A5 E4+E5 A2+A4 D2+D3+A4+D5", 0.14, 0.9), -20),
    }
    for n, name in enumerate(("G6", "A6", "B6"), 1):
        dry[f"coin-{n}"] = (coin(name), -28)
        dry[f"shot-{n}"] = (shot(n), -22)
        dry[f"ricochet-{n}"] = (ricochet(n), -25)
    for n, keys in enumerate(("G3+D4+G4", "A3+E4+A4", "B3+G4+B4", "D4+A4+D5", "E4+B4+E5"), 1):
        dry[f"piano-{n}"] = (run(piano, keys, 0, 0.45), -21)
    return {name: finished(*effect) for name, effect in dry.items()} | {"fuse": at_level(fuse(), -36)}
