"""The two tunes.

Bars are divided by "|". A bar holds one chord, or two that share it equally. A note is its name,
or "-" for a rest, and lasts one eighth unless ":" gives it more. Every section comes home to the
key chord and lets it ring out, so that any section can follow any other.
"""

from dataclasses import dataclass, replace

from synth import banjo, guitar, harmonica, whistle


@dataclass(frozen=True)
class Section:
    chords: str
    melody: str
    leads: tuple  # who has the melody in the first half, and who in the second
    backing: tuple  # any of "strum", "pick", "roll", "hooves" and "harmony"


@dataclass(frozen=True)
class Tune:
    tempo: int
    beats: int
    swing: float  # the share of a beat that its first eighth takes
    sections: dict


AMBLE_CHORUS = Section(
    "C | C | G | G | D7 | D7 | G | G7 | C | C | G B7 | Em | Am | D7 | G C | G",
    """E5:3 D5 C5:2 G4:2 | A4 C5:2 E5:4 - | D5:3 B4 G4:2 A4 B4 | D5:6 -:2 |
    C5:3 B4 A4:2 F#4:2 | A4 C5:2 D5:3 C5:2 | B4:2 G4 A4 B4:2 D5:2 | F5:4 D5:2 -:2 |
    E5:3 D5 C5:2 G4:2 | A4 C5:2 E5:3 G5:2 | D5:3 B4 D#5:2 F#5:2 | E5:6 - B4 |
    C5:2 E5 C5 A4:2 B4 C5 | D5:2 A4:2 C5 B4 A4:2 | G4:7 - | -:8""",
    (whistle, harmonica),
    ("strum", "roll", "harmony"),
)

MAIN_STREET_AMBLE = Tune(100, 4, 0.61, {
    "verse1": Section(
        "G | G | C | G | G | Em | A7 | D7 | G | G7 | C | Cm | G | A7 D7 | G C | G",
        """- D4 G4 A4 B4:3 A4 | B4 D5:2 B4 G4:4 | - E4 G4 A4 C5:2 B4 A4 | B4:3 G4 D4:3 - |
        - D4 G4 A4 B4:3 D5 | E5:2 D5 B4 G4:3 B4 | A4:2 C#5 E5:2 C#5 B4 G4 | A4:6 -:2 |
        - D4 G4 A4 B4:3 A4 | B4 D5:2 B4 F5:3 D5 | E5:3 C5 G4:2 A4 C5 | Eb5:3 C5 G4:2 A4:2 |
        B4:2 D5 B4 G4:2 A4 B4 | C#5:2 A4:2 C5 A4 F#4 A4 | G4:7 - | -:8""",
        (harmonica, harmonica),
        ("strum", "hooves"),
    ),
    "verse2": Section(
        "G | B7 | Em | G7 | C | G | Am | D7 | G | B7 | Em | C | G E7 | Am D7 | G C | G",
        """G4:2 B4 G4 D4 E4 G4:2 | F#4:2 A4 F#4 D#4:2 B3:2 | E4 F#4 G4 B4:3 A4 G4 | F4:4 - D4 E4 F4 |
        E4:2 G4 C5:3 A4 G4 | B4:2 G4 D4:3 E4 G4 | A4:2 C5 A4 E4:2 G4:2 | F#4:4 - D4 E4 F#4 |
        G4:2 B4 G4 D5 B4 G4:2 | F#4:2 A4 B4 D#5:2 B4:2 | E5 D5 B4 G4:3 A4 B4 | C5:4 - E5 D5 C5 |
        B4:2 D5 B4 G#4:2 B4:2 | C5 B4 A4 E4 F#4:2 A4:2 | G4:4 E4 G4 A4 E4 | G4:4 -:4""",
        (guitar, banjo),
        ("strum",),
    ),
    "chorus": AMBLE_CHORUS,
    "chorusB": replace(AMBLE_CHORUS, leads=(banjo, whistle), backing=("strum", "hooves", "harmony")),
    "middle8": Section(
        "Em | Em | Bm | Bm | C | G | Am | B7 | Em | G | C | A7 | Am | D7 | G C | G",
        """B4:6 G4 A4 | B4:2 E5:4 -:2 | D5:4 B4:2 A4:2 | F#4:6 -:2 |
        G4:4 E4:2 G4 A4 | B4:4 D5:3 - | C5:3 B4 A4:2 E4:2 | F#4:6 -:2 |
        B4:6 G4 A4 | B4:2 D5:4 -:2 | E5:4 C5:2 G4:2 | C#5:4 E5:3 - |
        E5:3 C5 A4:4 | F#4:2 A4:2 C5:2 A4:2 | G4:7 - | -:8""",
        (whistle, guitar),
        ("pick",),
    ),
})

WALTZ_CHORUS = Section(
    """G | G | D | D | A7 | A7 | D | D7 | G | G | D | Bm |
    E7 | E7 | A | A7 | G | Gm | D | B7 | Em | A7 | D | D""",
    """B4:2 D5:3 B4 | E5:2 D5:2 B4:2 | A4:3 B4 A4 F#4 | A4:4 -:2 |
    G4:2 A4:3 C#5 | E5:3 D5 C#5:2 | D5:2 A4:2 F#4:2 | C5:4 -:2 |
    B4:2 D5:3 B4 | G5:3 F#5 E5:2 | F#5:3 E5 D5 A4 | B4:4 -:2 |
    G#4:2 B4:3 D5 | E5:3 D5 B4:2 | C#5:3 B4 C#5 D5 | E5:4 -:2 |
    D5:3 B4 G4:2 | D5:3 Bb4 G4:2 | F#4:2 A4:2 D5:2 | D#5:4 B4:2 |
    E5:3 B4 G4:2 | A4:2 E5:3 C#5 | D5:6 | -:6""",
    (harmonica, whistle),
    ("strum", "roll", "harmony"),
)

LONG_TRAIL_WALTZ = Tune(120, 3, 0.56, {
    "verse1": Section(
        """D | D | G | D | Bm | Bm | Em | A7 | D | D7 | G | Em |
        D | Bm | E7 | A7 | D | F#7 | Bm | G | D | A7 | D | D""",
        """F#4:3 E4 F#4 A4 | D5:4 A4:2 | B4:3 A4 G4 B4 | A4:4 -:2 |
        F#4:3 E4 F#4 A4 | B4:2 D5:2 F#4:2 | G4:3 F#4 E4 G4 | E4:4 -:2 |
        F#4:3 E4 F#4 A4 | D5:4 C5:2 | B4:3 D5 E5 D5 | B4:4 -:2 |
        A4:2 D5:2 F#5:2 | F#5:3 E5 D5:2 | B4:3 G#4 B4 D5 | C#5:4 -:2 |
        D5:3 A4 F#4:2 | A#4:2 C#5:2 E5:2 | D5:3 C#5 B4:2 | G4:4 B4:2 |
        A4:3 F#4 D4:2 | E4:2 G4:3 E4 | D4:6 | -:6""",
        (guitar, harmonica),
        ("pick",),
    ),
    "verse2": Section(
        """D | F#m | G | D | G | D | E7 | A7 | D | F#m | G | B7 |
        Em | Em | A | A7 | D | D7 | G | Em | D | A7 | D | D""",
        """A4 F#4 A4 D5 F#5:2 | C#5:3 A4 F#4:2 | G4 B4 D5 B4 E5 D5 | A4:4 - A4 |
        B4 A4 G4 A4 B4 D5 | A4:2 F#4:2 D4:2 | E4 G#4 B4 G#4 D5 B4 | A4:4 -:2 |
        A4 F#4 A4 D5 F#5:2 | C#5:3 A4 C#5:2 | D5 B4 G4 B4 D5 E5 | D#5:4 -:2 |
        E5:3 B4 G4:2 | E4:2 G4:2 B4:2 | C#5:3 B4 A4:2 | G4:4 -:2 |
        F#4:2 A4:2 D5:2 | F#5:3 E5 D5 C5 | B4:4 D5:2 | E5:3 D5 B4:2 |
        A4:3 D5 F#5:2 | E5:2 A4:2 C#5:2 | D5:6 | -:6""",
        (banjo, guitar),
        ("strum", "hooves"),
    ),
    "chorus": WALTZ_CHORUS,
    "chorusB": replace(WALTZ_CHORUS, leads=(guitar, harmonica), backing=("strum", "harmony")),
    "middle8": Section(
        """Bm | Bm | F#m | F#m | G | D | Em | F#7 | Bm | Bm | A | A |
        G | D | C | A7 | G | A | F#m | Bm | Em | A7 | D | D""",
        """F#4:4 B4:2 | D5:4 C#5 B4 | C#5:4 A4:2 | F#4:4 -:2 |
        G4:4 B4:2 | A4:4 F#4:2 | E4:2 G4:2 B4:2 | A#4:4 -:2 |
        F#4:4 B4:2 | D5:4 F#5:2 | E5:4 C#5:2 | A4:4 -:2 |
        B4:4 D5:2 | A4:4 F#4:2 | G4:2 C5:2 E5:2 | C#5:4 -:2 |
        D5:4 B4:2 | E5:4 C#5:2 | C#5:2 A4:2 F#4:2 | B4:4 -:2 |
        G4:3 A4 B4:2 | A4:2 G4:2 E4:2 | D4:6 | -:6""",
        (whistle, guitar),
        ("pick",),
    ),
})

MUSIC_SETS = (MAIN_STREET_AMBLE, LONG_TRAIL_WALTZ)

# Played when the wagon reaches the ocean: ten seconds, with the last chord ringing out.
JOURNEYS_END = Tune(120, 4, 0.61, {
    "finale": Section(
        "G | C | G E7 | A7 D7 | G",
        """- D4 G4 A4 B4:3 D5 | E5:3 C5 G4:2 C5 E5 | D5:2 B4 D5 E5:3 D5 |
        C#5:2 E5:2 D5 E5 F#5:2 | G5:6 -:2""",
        (harmonica, harmonica),
        ("strum", "roll", "harmony"),
    ),
})
