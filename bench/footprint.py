#!/usr/bin/env python3
"""Measures the real program on a late game: time to launch, memory and processor.

Needs an X display with a window manager, or the window could not be minimised.
"""

import argparse
import os
import statistics
import subprocess
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

LOGO_SECONDS = 3.5
LAUNCHES = 5
WATCH_SECONDS = 20


@contextmanager
def running(programs, folder):
    """Yields the game once its town is on screen, and the seconds that that took."""
    log = folder / "dustvale.log"
    log.write_text("")
    started = time.monotonic()
    game = subprocess.Popen([programs / "dustvale", "--data-dir", folder], stderr=subprocess.DEVNULL)
    try:
        while "On screen: Main" not in log.read_text():
            if game.poll() is not None or time.monotonic() - started > 60:
                raise SystemExit("The game did not reach its town")
            time.sleep(0.005)
        yield game, time.monotonic() - started
    finally:
        game.terminate()
        game.wait()


def processor_percent(game):
    def seconds_used():
        fields = Path(f"/proc/{game.pid}/stat").read_text().split()
        return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")

    before = seconds_used()
    time.sleep(WATCH_SECONDS)
    return 100 * (seconds_used() - before) / WATCH_SECONDS


def resident_megabytes(game):
    return int(Path(f"/proc/{game.pid}/statm").read_text().split()[1]) * os.sysconf("SC_PAGE_SIZE") / 1e6


def on_window(*command):
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Dustvale$", *command], check=True)
    time.sleep(2)


def report(what, figure, limit, unit):
    print(f"{what:<52}{figure:8.2f} {unit:<3}(at most {limit}){'' if figure <= limit else '  MISSED'}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("programs", type=Path, help="the folder of the built programs")
    programs = parser.parse_args().programs

    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        scenario = Path(__file__).with_name("late-game.play")
        subprocess.run([programs / "dustvale-script", "--data-dir", folder, scenario], check=True)

        launches = []
        for _ in range(LAUNCHES):
            with running(programs, folder) as (_, seconds):
                launches.append(seconds - LOGO_SECONDS)
                time.sleep(1)
        report("launch to a playable town, less the logo's wait", statistics.median(launches), 0.6, "s")

        with running(programs, folder) as (game, _):
            time.sleep(2)
            on_window("windowfocus", "--sync", "key", "Escape")  # puts the newspaper away
            report("processor with ten rows running", processor_percent(game), 6, "%")
            report("resident memory in the town", resident_megabytes(game), 120, "MB")
            on_window("windowminimize")
            report("processor while minimised", processor_percent(game), 0.5, "%")


if __name__ == "__main__":
    main()
