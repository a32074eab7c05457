#!/usr/bin/env python3
"""Renders the music and the effects into content/sound. Needs NumPy and oggenc."""

import subprocess
import tempfile
from pathlib import Path

from band import Take
from effects import all_effects
from scores import MUSIC_SETS
from synth import write_wav

SOUND = Path(__file__).resolve().parents[2] / "content" / "sound"


def write_ogg(path, sound):
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        write_wav(wav.name, sound)
        subprocess.run(["oggenc", "-Q", "-q", "1", "--serial", "1", "-o", path, wav.name], check=True)


def render_section(folder, tune, name):
    take = Take(tune, name)
    write_ogg(folder / f"{name}.ogg", take.band_layer())
    write_ogg(folder / f"{name}Piano.ogg", take.piano_layer())
    print(f"{folder.name}/{name}: {take.seconds:.3f} s")


def main():
    (SOUND / "effects").mkdir(parents=True, exist_ok=True)
    for name, sound in all_effects().items():
        write_wav(SOUND / "effects" / f"{name}.wav", sound)
    for number, tune in enumerate(MUSIC_SETS):
        for name in tune.sections:
            render_section(SOUND / "Music" / f"Area{number}", tune, name)


if __name__ == "__main__":
    main()
