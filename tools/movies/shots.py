"""Each movie's picture at `t` seconds. The game may hold the last frame, so each ends on a still."""

import math
import random

from props import (GOLD, INK, PAPER, SAND, blend, box, butte, cactus, cloud, disc, dust_cloud, dust_trail,
                   firework, line, put, redwood, rock, shape, sky, sun, town, tuft, tumbleweed, wagon)

HORIZON = 560
# When each rocket bursts, where, and in what colour.
FIREWORKS = (
    (4.6, 150, 250, GOLD), (5.3, 390, 170, "#ff7d66"), (6.0, 250, 330, "#8fe0d8"), (6.6, 120, 150, "#a5e072"),
    (7.2, 410, 320, GOLD), (8.0, 270, 180, "#ff9ec4"), (8.3, 110, 350, "#ff7d66"), (8.7, 430, 150, "#8fe0d8"),
    (9.2, 130, 190, "#a5e072"), (9.3, 400, 340, "#ff9ec4"), (9.45, 290, 150, GOLD),
)


def ease(t, start, end):
    x = min(1, max(0, (t - start) / (end - start)))
    return x * x * (3 - 2 * x)


def evening_sky(dusk):
    day, evening = ("#4fa8cc", "#a6cbbd", "#f7dc9c"), ("#5a4a8c", "#e8765a", "#ffd470")
    return sky(HORIZON + 2, *(blend(a, b, dusk) for a, b in zip(day, evening)))


def clouds(drift, colour):
    spots = ((90, 150, 1), (400, 250, 0.8), (300, 80, 0.55), (-90, 300, 0.7))
    return "".join(put(x + drift * size, y, cloud(colour), scale=size, opacity=0.85) for x, y, size in spots)


def desert(pan, dusk):
    far, near = blend("#e0976a", "#a85a62", dusk), blend("#cd764c", "#8c4650", dusk)
    return (put(330 + pan * 0.06, HORIZON + 1, butte(far), scale=0.75)
            + put(-40 + pan * 0.1, HORIZON + 1, butte(near), scale=0.9)
            + put(500 + pan * 0.1, HORIZON + 1, butte(near), scale=1.3)
            + box(0, HORIZON, 540, 400, blend(SAND, "#dc955a", dusk), 0))


def scrub(pan, top, bottom, west=-900):
    dice = random.Random(top)
    return "".join(put(x + pan, dice.uniform(top, bottom), dice.choice((rock, tuft, tuft))())
                   for x in range(west, 700, 85))


def road(colour):
    return shape("M0 715q140-14 270-4t270-4v105q-130 14-270 4t-270 6z", colour, 0)


def leaving_town(t):
    dusk, pan = ease(t, 0, 3.4), 600 * ease(t, -0.3, 3.6)
    away = ease(t, 1.7, 4.3)
    trail = shape("M540 707v110H330C60 800 90 690 150 620q26-34 12-60h14q30 30 20 66c-16 60 90 84 344 81z",
                  blend("#f3d39c", "#f0b97a", dusk), 0)
    street = box(530, 707, 700, 110, blend("#f3d39c", "#f0b97a", dusk), 0)
    x, y = 300 - 20 * t - 45 * away, 785 - 190 * away**1.4
    return (evening_sky(dusk) + put(170, 380 + 150 * dusk, sun(blend("#fff0bd", "#ffe58a", dusk)))
            + clouds(pan * 0.14, blend(PAPER, "#ffb98f", dusk)) + desert(pan, dusk)
            + put(pan - 600, 0, trail, street) + put(300 + pan, 690, town())
            + put(-170 + pan, 660, cactus(), scale=0.7) + put(-545 + pan, 640, cactus(), scale=0.5)
            + put(x, y, dust_trail(t), wagon(230 * t), scale=1.05 - 0.75 * away**1.2)
            + scrub(pan * 1.2, 850, 945) + put(-700 + pan * 1.3, 930, cactus(), scale=1.5))


def ocean(t, night):
    dice = random.Random(5)
    parts = [box(0, HORIZON, 540, 400, blend("#3f9db5", "#23447a", night), 0)]
    for row in range(9):
        half = 62 - 4 * row + 12 * math.sin(2.5 * t + 2 * row)
        glitter = line(f"M{150 - half} {HORIZON + 10 + 17 * row}h{2 * half}", "#ffe58a", 5)
        parts.append(put(0, 0, glitter, opacity=0.8 - 0.65 * night))
    for n in range(26):
        x, y = dice.uniform(0, 540) + 9 * math.sin(1.6 * t + n), dice.uniform(HORIZON + 15, 950)
        parts.append(put(x, y, line("M-18 0q9 7 18 0q9 7 18 0", PAPER), scale=(y - 440) / 380, opacity=0.55))
    return "".join(parts)


def shore(t, night):
    edge = "M1500 640H560q-190 6-290 56q-120 30-150 90q-50 70-10 190H1500z"
    sand = blend(SAND, "#b9865f", night)
    surf = put(-14 - 10 * math.sin(1.8 * t), -5, shape(edge, PAPER, 0), opacity=0.85)
    hills = shape("M520 642q90-110 220-70q120-120 300-50q200-80 460 0v120z", blend("#7fa35c", "#3f5f50", night), 0)
    starfish = shape("M0-14l4 10l11 1l-8 7l3 11l-10-6l-10 6l3-11l-8-7l11-1z", "#ff7d66", 2)
    trees = "".join(put(x, 660 + 12 * (n % 3), redwood(), scale=0.8 + 0.17 * (n % 3))
                    for n, x in enumerate(range(640, 1300, 105)))
    return surf + shape(edge, sand, 0) + hills + trees + put(190, 890, starfish) + scrub(700, 860, 945, -400)


def reaching_the_ocean(t):
    dusk, night = ease(t, -1.5, 3), ease(t, 3, 5.5)
    left = max(0, 1 - t / 4.2)
    to_go = 700 * left**1.6
    evening = sky(HORIZON + 2, *(blend(blend(a, b, dusk), c, night) for a, b, c in (
        ("#4fa8cc", "#5a4a8c", "#161c48"), ("#a6cbbd", "#e8765a", "#3a3374"), ("#f7dc9c", "#ffd470", "#c8687a"))))
    dice = random.Random(2)
    stars = [disc(dice.uniform(0, 540), dice.uniform(0, 430), dice.uniform(1, 2.4), PAPER) for _ in range(45)]
    rockets = [put(x, y, firework(t - when, colour, HORIZON - y)) for when, x, y, colour in FIREWORKS]
    cheer = ease(t, 4.4, 4.9) * (0.88 + 0.12 * math.sin(9 * t))
    party = put(0, 0, dust_trail(t), opacity=min(1, 3 * left)) + wagon(-1.2 * to_go, min(1, 4 * left), cheer)
    return (evening + put(0, 0, *stars, opacity=night) + put(150, 400 + 32 * t + 60 * night, sun("#ffe58a"))
            + put(0, 0, clouds(14 * t, blend(PAPER, "#ffb98f", dusk)), opacity=1 - night) + "".join(rockets)
            + ocean(t, night) + put(-to_go, 0, shore(t, night)) + put(375, 810, party, scale=0.95))


def dust_storm(t):
    """The dust hides the town, and clears to show empty lots staked out for a fresh start."""
    stake = shape("M-4 0v-44h8V0z", "#b47c42") + shape(f"M4-44l24 {8 + 2 * math.sin(9 * t)}L4-27z", "#d1462f", 2)
    lots = line("M65 668q68 12 137 0q68 12 137 0q68 12 137 0", INK, 2) + "".join(
        put(x, 690, stake) for x in (65, 202, 339, 476))
    roll = ease(t, -0.6, 3.1)
    weed_x, hop = 600 - 440 * roll, 70 * abs(math.sin(5 * math.pi * roll)) * (1 - roll**3)
    return (evening_sky(0) + put(170, 380, sun("#fff0bd")) + clouds(-14 * t, PAPER) + desert(0, 0)
            + road("#f3d39c") + (put(270, 690, town(), scale=1.1) if t < 1.5 else lots)
            + scrub(0, 850, 945, 30) + put(480, 930, cactus(), scale=1.4)
            + put(270 + 760 * (1.5 - t), 0, dust_cloud(t))
            + put(weed_x, 745 - hop, tumbleweed(), turn=-760 * roll, scale=1.1))
