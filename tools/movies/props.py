"""The things the movies are drawn from, as SVG. Each stands on the origin and faces west (left)."""

import math
import random

INK, PAPER, SAND, WOOD = "#3b2314", "#fff4d6", "#e7b672", "#8c5a2b"
GREEN, RED, GOLD, TEAL = "#58a83a", "#d1462f", "#ffd451", "#6fb3b0"
PLANK, WINDOW = "#b47c42", "#ffe9a3"


def put(x, y, *parts, scale=1, turn=0, opacity=1):
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({scale:.3f})"
    return f'<g transform="{transform}" opacity="{opacity:.3f}">{"".join(parts)}</g>'


def shape(d, fill, outline=3):
    return f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{outline}"/>'


def line(d, colour=INK, width=3):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def limb(d, colour, width):
    return line(d, INK, width + 6) + line(d, colour, width)


def box(x, y, width, height, fill, outline=3):
    return shape(f"M{x} {y}h{width}v{height}h{-width}z", fill, outline)


def disc(x, y, r, fill, outline=0):
    return f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{r:.2f}" fill="{fill}" stroke="{INK}" stroke-width="{outline}"/>'


def shadow(x, radius):
    return f'<ellipse cx="{x}" rx="{radius}" ry="8" fill="{INK}" opacity=".22"/>'


def blend(start, end, amount):
    pairs = zip(bytes.fromhex(start[1:]), bytes.fromhex(end[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def sky(horizon, *colours):
    stops = "".join(f'<stop offset="{n / (len(colours) - 1)}" stop-color="{c}"/>' for n, c in enumerate(colours))
    return (f'<linearGradient id="sky" x2="0" y2="1">{stops}</linearGradient>'
            f'<rect width="540" height="{horizon}" fill="url(#sky)"/>')


def sun(colour):
    return put(0, 0, disc(0, 0, 135, colour), disc(0, 0, 105, colour), opacity=0.25) + disc(0, 0, 76, colour)


def cloud(colour):
    return shape("M-70 0a20 20 0 0 1 22-24a30 30 0 0 1 54-14a24 24 0 0 1 38 14a20 20 0 0 1 26 24z", colour, 0)


def butte(colour):
    return (shape("M-115 0l42-48l12-92h44l6 14h66l14 80l46 46z", colour, 0)
            + shape("M30-126h25l14 80l46 46h-62l-16-50z", blend(colour, INK, 0.13), 0))


def cactus():
    arms = limb("M0-36h-14q-10 0-10-10v-22M0-52h13q10 0 10-10v-20", GREEN, 11)
    return shadow(0, 30) + arms + limb("M0-8v-92", GREEN, 17) + line("M0-12v-84", "#3f8428", 2)


def redwood():
    boughs = "".join(put(0, -50 - 42 * n, shape("M-52 0q34-26 52-72q18 46 52 72q-52 14-104 0z", "#3f7f45"),
                         scale=1 - 0.15 * n) for n in range(4))
    return shadow(0, 40) + shape("M-14 0l5-60h18l5 60z", "#8c3b26") + boughs


def rock():
    return shape("M-22 0l6-15l16-7l15 8l7 14z", "#c08a5a") + line("M0-22l3 12", width=2)


def tuft():
    return line("M0 0l-9-13M0 0v-18M0 0l10-12", "#8f8a3a")


def window(x, y):
    return box(x, y, 26, 28, WINDOW) + line(f"M{x + 13} {y}v28M{x} {y + 14}h26", width=2)


def shop(colour, awning, height):
    front = f"M-62 0v{-height}h18v-12q44-26 88 0v12h18V0z"
    boards = "".join(f"M-60 {-y}h120" for y in range(14, height, 14))
    flaps = "".join(shape(f"M{-69 + 23 * n}-88h23v14a11.5 9 0 0 1-23 0z", PAPER if n % 2 else awning, 2)
                    for n in range(6))
    upstairs = window(-42, -132) + window(16, -132) if height > 150 else ""
    sign = put(0, -height + 6, box(-32, -14, 64, 24, PAPER), disc(0, -2, 6, GOLD, 2),
               line("M-24-2h11M13-2h11", awning))
    return (shadow(0, 78) + shape(front, colour) + line(boards, blend(colour, INK, 0.2), 1.5) + upstairs + sign
            + flaps + window(-46, -52) + box(6, -56, 32, 56, "#8c3b26") + disc(31, -26, 2, GOLD)
            + box(-70, -6, 140, 8, PLANK))


def water_tower():
    return (limb("M-30 0l8-170M30 0l-8-170M-28-30l52-60l-46-60M28-30l-52-60l46-60", WOOD, 3)
            + box(-36, -232, 72, 62, PLANK) + line("M-36-215h72M-36-187h72", width=2)
            + shape("M-44-232l44-28l44 28z", RED))


def town():
    return (put(72, -6, water_tower()) + put(-150, 0, shop(TEAL, RED, 122))
            + put(0, 0, shop("#c9694a", GOLD, 168)) + put(150, 0, shop("#7fa35c", "#e5a52c", 128)))


def wheel(radius, travelled):
    spokes = "".join(put(0, 0, line(f"M{-radius} 0H{radius}", INK, 3), turn=a) for a in range(0, 180, 45))
    rim = f"M{-radius} 0a{radius} {radius} 0 0 0 {2 * radius} 0a{radius} {radius} 0 0 0 {-2 * radius} 0"
    return put(0, -radius - 4, spokes, limb(rim, "#e5a52c", 4), disc(0, 0, 6, RED, 3),
               turn=-math.degrees(travelled / radius))


def horse(stride, pace):
    def leg(x, phase, colour):
        swing = 28 * pace * math.sin(stride + phase)
        bend = -42 * pace * max(0, math.cos(stride + phase))
        shin = put(0, 22, limb("M0 0v20", colour, 6), box(-6, 20, 10, 5, INK), turn=bend)
        return put(x, -48, limb("M0-4v26", colour, 9), shin, line("M0 12v12", colour, 7), turn=swing)

    coat, far_side = "#b5703a", "#8a5028"
    body = shape("M-34-52q-10-14-12-40l-18 10q-12 3-14-9l20-28l2-14l10 10q22 4 32 38h40q20 2 18 22"
                 "q-2 20-22 20h-40q-12 0-16-9z", coat)
    mane = shape("M-47-124q28-2 39 39l-12-1q-6-24-27-38z", INK)
    tail = put(42, -74, shape("M0 0q24-2 20 42q-16-10-20-42z", INK), turn=-14 * pace + 7 * math.sin(stride))
    face = disc(-55, -109, 2.8, INK) + disc(-72, -91, 1.6, INK) + line("M-67-104l10 17", RED)
    bob = 2 * pace * math.sin(2 * stride)
    return (leg(-14, math.pi, far_side) + leg(22, 0, far_side) + leg(-24, 0, coat) + leg(32, math.pi, coat)
            + put(0, bob, tail, body, mane, face, limb("M-14-85q-4 18-22 26", RED, 3)))


def driver(cheer):
    """`cheer` runs from 0, holding the reins, to 1, waving his hat."""
    hat = shape("M-11-2l3-16q8 4 16 0l3 16z", WOOD) + shape("M-23-6q23 9 46 0q-3 9-23 9t-23-9z", WOOD)
    arm = limb(f"M-2-21q{-12 - 14 * cheer} {6 - 8 * cheer} {-22 - 6 * cheer} {5 - 44 * cheer}", TEAL, 5)
    return (limb("M0-2h-18l-3 18", "#4a6a9a", 8) + shape("M-10 0v-26q10-10 21 0v26z", TEAL)
            + disc(0, -43, 12, "#f2c08f", 3) + disc(-5, -44, 1.8, INK) + line("M-9-38q5 4 10-2", width=2)
            + shape("M-10-31h20l-13 11z", RED, 2) + arm
            + put(-32 * cheer, -53 - 14 * cheer, hat, turn=-30 * cheer))


def wagon(travelled, pace=1, cheer=0):
    stride = travelled / 15
    cover = (shape("M-28-78q-20-50-6-92q24 9 42 2q22 8 42 0q22 8 42 0q16 5 36-2q14 42-6 92z", PAPER)
             + line("M8-165q-5 44 0 85M50-165v85M92-165q5 44 0 85", "#d6bf93") + box(62, -132, 18, 16, SAND, 2))
    bed = (shape("M-62-80H128l-8 38H-42l-4-20h-16z", PLANK) + line("M-44-61H123", WOOD, 2)
           + box(126, -84, 22, 30, WOOD) + line("M126-76h22M126-62h22", width=2))
    rocking = put(0, 1.6 * pace * math.sin(stride * 1.3), cover, bed, put(-48, -84, driver(cheer)))
    return (shadow(-20, 175) + put(-140, 0, horse(stride, pace)) + limb("M-42-50L-162-66", WOOD, 2)
            + line("M-200-92q70 14 128-8", width=1.5) + rocking
            + put(-10, 0, wheel(25, travelled)) + put(88, 0, wheel(32, travelled)))


def dust_trail(t):
    ages = [(t * 1.4 + n / 5) % 1 for n in range(5)]
    return "".join(put(118 + 90 * age, -6 - 24 * age, disc(0, 0, 6 + 17 * age, PAPER), opacity=0.6 * (1 - age))
                   for age in ages)


def dust_cloud(t):
    """A wall of dust 1,100 wide, centred on the origin, that is taller than the screen."""
    dice, puffs = random.Random(3), []
    for spread, colour in ((430, "#d9a262"), (300, SAND), (150, "#f3d39c")):
        layer = [(side * spread + dice.uniform(-45, 45) + 12 * math.sin(7 * t + y), y, dice.uniform(70, 105))
                 for y in range(-40, 1040, 90) for side in (-1, 1)]
        puffs += [disc(*puff, colour, 6 if spread == 430 else 0) for puff in layer]
        puffs += [box(-spread, -10, 2 * spread, 980, colour, 0)] + [disc(*puff, colour) for puff in layer]
    for _ in range(16):
        curl = line("M0 0a9 9 0 0 1 18 0a18 18 0 0 1-36 0a28 28 0 0 1 42-24", "#c08a4e", 4)
        puffs.append(put(dice.uniform(-400, 400), dice.uniform(40, 920), curl, turn=dice.uniform(0, 360) - 420 * t))
    return "".join(puffs)


def tumbleweed():
    dice = random.Random(1)
    twigs = [put(0, 0, limb(f"M-44 0q{dice.randint(20, 50)} {dice.randint(-62, -20)} 84-8l7 9", "#c9974f", 2),
                 turn=angle) for angle in range(0, 360, 28)]
    return "".join(twigs)


def firework(age, colour, climb):
    """A rocket that bursts at the origin at age 0, after rising `climb` in 0.6 s."""
    if age < -0.6 or age > 1.7:
        return ""
    if age < 0:
        y = climb * (age / 0.6) ** 2
        return line(f"M0 {y}v{-40 * age}", GOLD) + disc(0, y, 4, PAPER)
    reach, sparks = 125 * (1 - math.exp(-3.6 * age)), []
    for n in range(16):
        ray = line(f"M{reach * min(0.9, 0.45 + 0.4 * age)} 0H{reach}", colour, 5) + disc(reach + 9, 0, 3, PAPER)
        sparks += [put(0, 0, ray, turn=22.5 * n), put(0, 0, disc(reach * 0.55, 0, 4, colour), turn=22.5 * n + 11)]
    return put(0, 16 * age * age, *sparks, opacity=min(1, (1.7 - age) / 0.7))
