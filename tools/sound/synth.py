"""The instruments and the mixing desk. Every sound is built from sines and seeded noise."""

import wave
from functools import lru_cache

import numpy as np

RATE = 44100
TAU = 2 * np.pi
LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_class(name):
    return LETTERS[name[0]] + name[1:].count("#") - name[1:].count("b")


def pitch(name):
    """The MIDI number of a note such as "F#4"."""
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def faded(sound, attack, release):
    """Rounds off both ends, so that nothing starts or stops with a click."""
    t = np.arange(sound.shape[-1]) / RATE
    ramp = np.minimum(t / attack, t[::-1] / release).clip(0, 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def filtered(sound, response):
    frequencies = np.fft.rfftfreq(sound.shape[-1], 1 / RATE) + 1e-3
    return np.fft.irfft(np.fft.rfft(sound) * response(frequencies), sound.shape[-1])


def noise(seconds, low, high, seed=0):
    white = np.random.default_rng(seed).standard_normal(samples(seconds))
    band = filtered(white, lambda f: 1 / (1 + (low / f) ** 4) / (1 + (f / high) ** 4))
    return band / (3 * band.std())


def glide(frequencies):
    """The phase of a tone whose frequency is given sample by sample."""
    return TAU * np.cumsum(frequencies) / RATE


def ring(seconds, modes):
    """A struck object, from the (frequency, level, decay per second) of each of its modes."""
    t = clock(seconds)
    # Modes that all start in phase pile up into a spike that only eats headroom.
    sound = sum(
        level * np.exp(-decay * t) * np.sin(TAU * f * t + 0.4 * n * n)
        for n, (f, level, decay) in enumerate(modes)
    )
    return faded(sound, 0.002, min(0.07, seconds / 2))


def string(f, seconds, *, struck_at, tone, decay, damping, stiffness=0.0):
    """A string set going `struck_at` of the way along. Partials above `tone` Hz fall away."""
    modes = []
    for n in range(1, min(24, int(8000 / f)) + 1):
        partial = f * n * np.sqrt(1 + stiffness * (n * n - 1))
        level = np.sin(np.pi * n * struck_at) / n / (1 + (partial / tone) ** 2)
        modes.append((partial, level, decay + damping * partial / 1000))
    return ring(seconds + 0.07, modes)


@lru_cache(None)
def guitar(note, seconds):
    sound = string(hertz(note), seconds, struck_at=0.19, tone=2600, decay=1.3, damping=2.6)
    return sound + 0.12 * ring(seconds + 0.07, [(104, 1, 38), (207, 0.8, 45), (395, 0.5, 60)])


@lru_cache(None)
def banjo(note, seconds):
    sound = string(hertz(note), seconds, struck_at=0.09, tone=3800, decay=5, damping=2.8)
    return sound + 0.1 * ring(seconds + 0.07, [(310, 1, 70), (720, 0.7, 90), (1480, 0.5, 130)])


@lru_cache(None)
def bass(note, seconds):
    sound = string(hertz(note), seconds, struck_at=0.22, tone=600, decay=1.7, damping=11)
    return faded(sound, 0.009, 0.08)


@lru_cache(None)
def piano(note, seconds):
    """A saloon upright: the three strings of each key disagree by a few cents."""
    voice = dict(struck_at=0.125, tone=3000, decay=1.5, damping=1.5, stiffness=0.00025)
    strings = ((-0.08, 0.6), (0, 1), (0.08, 0.6))
    sound = sum(level * string(hertz(note + off), seconds, **voice) for off, level in strings)
    return sound / 2 + 0.06 * ring(seconds + 0.07, [(170, 1, 60), (930, 0.6, 110), (2300, 0.4, 170)])


def breath(note, seconds, partials, scoop, vibrato, air):
    """A blown note: it slides up to pitch, and the vibrato comes in only when it is held."""
    t = clock(seconds + 0.05)
    wobble = np.sin(TAU * 5.3 * t) * ((t - 0.2) / 0.4).clip(0, 1)
    phase = glide(hertz(note - scoop * np.exp(-t / 0.035) + vibrato * wobble))
    opening = 1 - 0.4 * np.exp(-t / 0.06) + 0.07 * wobble
    sound = sum(level * opening**n * np.sin(n * phase) for n, level in enumerate(partials, 1))
    sound += air * noise(seconds + 0.05, hertz(note), 3 * hertz(note), note)
    return faded(sound * (0.6 + 0.4 * np.exp(-t / 0.8)), 0.035, 0.09)


@lru_cache(None)
def harmonica(note, seconds):
    n = np.arange(1, 13)
    f = n * hertz(note)
    cupped_hands = (1 + 1.3 * np.exp(-(((f - 1500) / 600) ** 2))) / (1 + (f / 3000) ** 4)
    return breath(note, seconds, cupped_hands * np.where(n % 2, 1, 0.6) / n**1.25, 0.5, 0.06, 0.04)


@lru_cache(None)
def whistle(note, seconds):
    return breath(note + 12, seconds, (1, 0.04, 0.015), 0.8, 0.2, 0.04)


def brush(seconds, attack, seed):
    return faded(noise(seconds, 1500, 6500, seed) * np.exp(-4 * clock(seconds) / seconds), attack, 0.03)


def hoof(f):
    return ring(0.09, [(f, 1, 65), (f * 1.58, 0.45, 95), (f * 2.7, 0.2, 150)])


def mix(*parts, seconds=None):
    """Sums (start, level, sound) parts, cut to `seconds` when that is given."""
    out = np.zeros(max(samples(start) + len(sound) for start, _, sound in parts) + 1)
    for start, level, sound in parts:
        out[samples(start) : samples(start) + len(sound)] += level * sound
    if seconds is None:
        return out
    return np.pad(out, (0, samples(seconds)))[: samples(seconds)]


def room(sound, wet, seed=0):
    """Adds the echo of a small wooden hall. The length stays the same."""
    t = clock(1.2)
    echo = noise(1.2, 220, 3500, seed) * np.exp(-6.5 * t) * (t > 0.014)
    echo /= np.sqrt(np.sum(echo**2))
    size = 1 << (len(sound) + len(echo)).bit_length()
    tail = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(echo, size))
    return sound + wet * tail[: len(sound)]


def levelled(sound, lufs):
    """Scales a sound to a loudness, by a close fit to the K-weighting curve and with no gate."""
    heard = filtered(sound, lambda f: (1 + 0.58 / (1 + (1600 / f) ** 3)) / (1 + (38 / f) ** 2))
    now = 10 * np.log10(np.sum(np.mean(heard**2, axis=-1))) - 0.691
    return sound * 10 ** ((lufs - now) / 20)


def limited(sound, ceiling):
    """Rounds off the rare peak that nears the ceiling, and leaves everything quieter untouched."""
    knee = 0.7 * ceiling
    excess = sound - sound.clip(-knee, knee)
    return sound - excess + (ceiling - knee) * np.tanh(excess / (ceiling - knee))


def write_wav(path, sound):
    if np.abs(sound).max() >= 1:
        raise ValueError(f"{path} would clip")
    channels = np.atleast_2d(sound)
    with wave.open(str(path), "wb") as file:
        file.setparams((len(channels), 2, RATE, 0, "NONE", ""))
        file.writeframes(np.round(channels.T * 32767).astype("<i2").tobytes())
