#!/usr/bin/env python3
"""Renders the movies into content/. Needs NumPy, rsvg-convert and ffmpeg with VP9 and Opus."""

import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.append(str(ROOT / "tools" / "sound"))

import effects
import shots
import synth
from band import Take
from scores import JOURNEYS_END

FPS = 24


def leaving_town_sound():
    hooves = [(n * 0.205, 0.5 * 0.88**n, synth.hoof(780 if n % 2 else 590)) for n in range(19)]
    call = effects.run(synth.harmonica, "D4 G4 A4 B4 E5 D5", 0.28, 1.6)
    return hooves + [(0.4, 0.35, call), (1.8, 0.5, effects.run(synth.guitar, "G2 D3 G3 B3 D4", 0.04, 2))]


def ocean_sound():
    tune = Take(JOURNEYS_END, "finale").band_layer().mean(axis=0)
    bangs = [(when, 0.22, effects.puff(0.7, 60, 900, n)) for n, (when, *_) in enumerate(shots.FIREWORKS)]
    surf = [(start, 0.04, effects.whoosh(3.6)) for start in (1.5, 4, 6.5)]
    return [(0, 1, tune)] + bangs + surf


def dust_storm_sound():
    return [(0, 0.6, effects.whoosh(2.8)), (2.1, 0.4, effects.run(synth.banjo, "D4 E4 G4+B4", 0.12, 0.6))]


MOVIES = (
    ("bundles/map/assets/movies/resetvideo.mp4", 4, shots.leaving_town, leaving_town_sound),
    ("bundles/map/assets/movies/outro.mp4", 10, shots.reaching_the_ocean, ocean_sound),
    ("movies/reset.mp4", 3, shots.dust_storm, dust_storm_sound),
)


def draw(picture, path):
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 540 960" '
           f'stroke-linejoin="round" stroke-linecap="round">{picture}</svg>')
    subprocess.run(["rsvg-convert", "-w", "540", "-h", "960", "-o", path], input=svg.encode(), check=True)


def render(path, seconds, shot, sound):
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        for frame in range(seconds * FPS):
            draw(shot(frame / FPS), f"{folder}/{frame:03}.png")
        track = synth.faded(synth.room(synth.mix(*sound(), seconds=seconds), 0.1), 0.01, 0.25)
        synth.write_wav(f"{folder}/sound.wav", synth.levelled(track, -23))
        options = (f"-c:v libvpx-vp9 -crf 32 -b:v {3500 // seconds}k -cpu-used 3 -threads 2 -pix_fmt yuv420p "
                   "-colorspace smpte170m -color_primaries bt709 -color_trc bt709 -color_range tv "
                   "-c:a libopus -b:a 48k -movflags +faststart -fflags +bitexact")
        inputs = ["-framerate", str(FPS), "-i", f"{folder}/%03d.png", "-i", f"{folder}/sound.wav"]
        subprocess.run(["ffmpeg", "-v", "error", "-y", *inputs, *options.split(), path], check=True)


if __name__ == "__main__":
    for name, *movie in MOVIES:
        render(ROOT / "content" / name, *movie)
