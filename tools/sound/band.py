"""Arranges a section of a tune for the band, and for the piano that joins it during a boost."""

import random
import re
from collections import defaultdict

import numpy as np

import synth
from synth import banjo, bass, guitar, piano

CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}
BAND_LUFS = -20.5
PIANO_LUFS = -24
# Together under full scale, so the layers cannot clip even if they start a moment apart.
BAND_CEILING = 0.55
PIANO_CEILING = 0.35
# Each player's loudness against the lead, in dB, and seat from left (-1) to right (1).
SEATS = {
    "lead": (0, 0.05), "second lead": (0, -0.05), "harmony": (-10, -0.4), "guitar": (-3.5, -0.4),
    "banjo": (-8, 0.5), "bass": (-3, 0), "brushes": (-17, 0.25), "hooves": (-19, -0.55),
}
# Figures, one entry an eighth: an index into the chord's notes, or None for a rest.
_ = None
BANJO_ROLLS = ((0, 1, 3, 0, 1, 3, 0, 2), (0, 2, 1, 3, 0, 2, 1, 3), (3, 1, 0, 3, 1, 0, 2, 3))
GUITAR_PICKING = (0, 2, 3, 4, 3, 2, 4, 3)
PIANO_RIFFS = ((_, 1, 2, 3, _, 2, 3, _), (3, _, 2, 1, _, 2, _, _), (0, 1, 3, 0, 1, 3, _, 2),
               (_, 3, _, 2, 3, _, 1, _))
PIANO_FILLS = ((0, 1, 2, 1, 2, 3, 4, 3), (4, 3, 2, 3, 2, 1, 0, 1))


def parse_chord(name):
    """A chord's pitch classes, root first."""
    root, shape = re.fullmatch("([A-G][#b]?)(.*)", name).groups()
    return [(synth.pitch_class(root) + step) % 12 for step in CHORD_SHAPES[shape]]


def voicing(chord, lowest, count):
    return [note for note in range(lowest, lowest + 36) if note % 12 in chord][:count]


class Take:
    """One performance of a section. Positions and lengths are counted in eighths."""

    def __init__(self, tune, name):
        self.tune = tune
        self.section = tune.sections[name]
        self.bar = 2 * tune.beats
        self.chords = []
        for bar in self.section.chords.split("|"):
            for chord in bar.split():
                self.chords += [parse_chord(chord)] * (self.bar // len(bar.split()))
        self.end = len(self.chords)
        self.final_chord = self.end - (4 if tune.beats == 4 else 6)
        self.seconds = self.time(self.end)
        self.feel = random.Random(f"{tune.tempo} {name}")
        self.players = defaultdict(list)

    def time(self, at):
        return (at // 2 + at % 2 * self.tune.swing) * 60 / self.tune.tempo

    def hit(self, player, at, sound, level=1.0, late=0.0):
        """Nobody plays like a clock: each note is a touch late, and a touch soft or loud."""
        start = self.time(at) + late + self.feel.uniform(0, 0.009)
        self.players[player].append((start, level * self.feel.uniform(0.86, 1.06), sound))

    def play(self, player, instrument, note, at, length, level=1.0, late=0.0):
        seconds = round(self.time(at + length) - self.time(at), 2)
        self.hit(player, at, instrument(note, seconds), level, late)

    def strike(self, player, instrument, notes, at, length, level, spread=0.0):
        for index, note in enumerate(notes):
            self.play(player, instrument, note, at, length, level, index * spread)

    def held(self, at, longest):
        """How long a note may ring before the chord changes under it."""
        ahead = self.chords[at : at + longest]
        return next((n for n, chord in enumerate(ahead) if chord != ahead[0]), len(ahead))

    def eighths(self, bar):
        return range(bar, min(bar + self.bar, self.final_chord))

    def is_strong(self, at):
        return at % self.bar == 0 or (self.tune.beats == 4 and at % 4 == 0)

    def bass_note(self, at):
        """The root, alternating with the fifth for as long as the chord stays."""
        stride = 4 if self.tune.beats == 4 else 6
        stayed = at >= stride and self.chords[at - stride] == self.chords[at]
        fifth = stayed and at // stride % 2 and at < self.final_chord
        return voicing([self.chords[at][2 if fifth else 0]], 36, 1)[0]

    def melody(self):
        at = 0
        for number, bar in enumerate(self.section.melody.split("|"), 1):
            for word in bar.split():
                name, _, length = word.partition(":")
                if name != "-":
                    yield at, int(length or 1), synth.pitch(name)
                at += int(length or 1)
            if at != number * self.bar:
                raise ValueError(f"bar {number} has the wrong length: {bar.strip()}")
        if at != self.end:
            raise ValueError("the melody and the chords differ in length")

    def play_lead(self):
        for at, length, note in self.melody():
            second_half = at >= self.end // 2
            instrument = self.section.leads[second_half]
            player = "second lead" if second_half else "lead"
            self.play(player, instrument, note, at, length, 0.85 if at % 2 else 1)
            if second_half and length > 1 and "harmony" in self.section.backing:
                below = voicing(self.chords[at], note - 9, 3)
                alto = max(other for other in below if other <= note - 3)
                self.play("harmony", synth.harmonica, alto, at, self.held(at, length))

    def play_bass(self):
        for at in range(0, self.final_chord, 2):
            ends_phrase = (at + 2) % (4 * self.bar) == 0
            if self.is_strong(at):
                self.play("bass", bass, self.bass_note(at), at, 3 if self.tune.beats == 4 else 4)
            elif ends_phrase:
                target = self.bass_note(at + 2)
                step = min(voicing(self.chords[at], 36, 5), key=lambda n: abs(n - target) or 12)
                self.play("bass", bass, step, at, 2, 0.75)
        self.play("bass", bass, self.bass_note(self.final_chord), self.final_chord, 4)

    def play_guitar(self):
        for at in range(self.final_chord):
            notes = voicing(self.chords[at], 50, 5)
            if "pick" in self.section.backing:
                note = notes[GUITAR_PICKING[at % self.bar]]
                self.play("guitar", guitar, note, at, self.held(at, 4), 0.75 if at % 2 else 1)
            elif self.is_strong(at):
                self.play("guitar", guitar, self.bass_note(at) + 12, at, 2, 0.9)
            elif at % 2 == 0:
                self.strike("guitar", guitar, notes[1:], at, 1, 0.6, 0.009)
            elif at % 4 == 3 and self.feel.random() < 0.55:
                self.strike("guitar", guitar, notes[:1:-1], at, 1, 0.3, 0.007)
        last_chord = voicing(self.chords[-1], 50, 6)
        self.strike("guitar", guitar, last_chord, self.final_chord, 5, 0.7, 0.028)

    def play_banjo(self):
        for bar in range(0, self.final_chord, self.bar):
            for at, index in zip(self.eighths(bar), self.feel.choice(BANJO_ROLLS)):
                note = voicing(self.chords[at], 55, 4)[index]
                self.play("banjo", banjo, note, at, self.held(at, 2), 0.7 if at % 2 else 1)

    def play_percussion(self):
        for at in range(self.final_chord + 1):
            seed = self.feel.randrange(1000)
            if self.is_strong(at):
                self.hit("brushes", at, synth.brush(0.4, 0.12, seed), 0.6)
            elif at % 2 == 0 or at % 4 == 3:
                self.hit("brushes", at, synth.brush(0.14, 0.005, seed), 0.4 if at % 2 else 1)
            if "hooves" in self.section.backing and at % 4 != 1:
                self.hit("hooves", at, synth.hoof(780 if at % 2 else 590), 0.6 if at % 2 else 1)

    def play_left_hand(self):
        for at in range(0, self.final_chord, 2):
            if self.is_strong(at):
                low = self.bass_note(at)
                self.strike("piano", piano, (low, low + 12), at, 2, 0.5)
            else:
                self.strike("piano", piano, voicing(self.chords[at], 55, 3), at, 1, 0.5, 0.003)

    def play_right_hand(self):
        """Ragged riffs above the melody, and a run where the melody rests at a phrase's end."""
        for bar in range(0, self.final_chord, self.bar):
            fills = bar // self.bar % 4 == 3
            figure = self.feel.choice(PIANO_FILLS if fills else PIANO_RIFFS)
            for at, index in zip(self.eighths(bar), figure):
                if index is None:
                    continue
                notes = voicing(self.chords[at], 67, 6)
                note = notes[index + 1]
                if at and note % 12 == self.chords[at][1] and self.feel.random() < 0.5:
                    self.hit("piano", at, piano(note - 1, 0.02), 0.5, -0.06)
                self.play("piano", piano, note, at, 1, 0.9)
                self.play("piano", piano, note - 12 if fills else notes[index], at, 1, 0.55)

    def play_piano_ending(self):
        notes = voicing(self.chords[-1], 67, 4)
        self.strike("piano", piano, (self.bass_note(self.final_chord), *notes), self.final_chord, 4, 0.5)
        for shake in range(1, 8):
            sound = piano(notes[3 * (shake % 2)], 0.12)
            self.hit("piano", self.final_chord, sound, 0.6 - 0.05 * shake, shake * 0.085)

    def track(self, player):
        return synth.mix(*self.players.pop(player), seconds=self.seconds)

    def mastered(self, channels, lufs, ceiling):
        # Both ends are silent, so the moment between two sections passes for a breath.
        stereo = np.array([synth.room(side, 0.14, seed) for seed, side in enumerate(channels)])
        return synth.limited(synth.levelled(synth.faded(stereo, 0.004, 0.25), lufs), ceiling)

    def band_layer(self):
        self.play_lead()
        self.play_bass()
        self.play_guitar()
        self.play_percussion()
        if "roll" in self.section.backing:
            self.play_banjo()
        stereo = 0
        for player in list(self.players):
            loudness, seat = SEATS[player]
            angle = (seat + 1) * np.pi / 4
            track = synth.levelled(self.track(player), loudness - (2 if "lead" in player else 0))
            stereo = stereo + np.outer((np.cos(angle), np.sin(angle)), track)
        return self.mastered(stereo, BAND_LUFS, BAND_CEILING)

    def piano_layer(self):
        self.play_left_hand()
        self.play_right_hand()
        self.play_piano_ending()
        return self.mastered([self.track("piano")] * 2, PIANO_LUFS, PIANO_CEILING)
