"""The map's pages: each area's ground and horizon, the trail through the towns, and scenery."""

import random
from itertools import pairwise, product
from typing import NamedTuple

from .drawing import Picture
from .towns import PAGES, TOWNS_PER_AREA, TOWNS_PER_PAGE, page_image, positions

WIDTH, HEIGHT = 540, 960
HORIZON = 104
FOREGROUND_HEIGHT = 100
PAGES_SHIPPED = 4  # These are shown before the bundle has arrived.
CELL = 8


class Area(NamedTuple):
    name: str
    ground: str
    shade: str
    large_scenery: str
    small_scenery: str
    foreground: str = ""


AREAS = (
    Area("red-mesa", "#ecbc7c", "#d8985c", "butte", "cactus cactus prickly-pear red-rocks skull"),
    Area("tallgrass-prairie", "#c8d478", "#a0b858", "oak windmill", "bison haystack sunflowers"),
    Area("muddy-river", "#b0bc78", "#94985c", "willow pond", "reeds reeds oak rocks", "river"),
    Area("badlands", "#d4b498", "#b49080", "ridge hoodoos", "dead-tree hoodoos skull red-rocks"),
    Area("pine-foothills", "#a4c47c", "#80a864", "hill pine", "pine pine pine stump cabin rocks"),
    Area("snowy-pass", "#eef4fa", "#bcd0e8", "peak", "snowy-pine " * 6 + "rocks snowman cabin"),
    Area("salt-flats", "#f6eee0", "#d8ccc0", "salt-heaps brine-pool", "crystals lost-wheel skull"),
    Area("painted-canyon", "#f0b088", "#d88878", "arch striped-mesa", "red-rocks cactus", "chasm"),
    Area("redwood-valley", "#88b474", "#649460", "redwood", "fern fern pine toadstool stump"),
    Area("golden-coast", "#f4d88c", "#dcbc68", "palm orange-tree", "poppies nuggets palm", "sea"),
)


def cells(left, top, right, bottom):
    columns = range(int(left) // CELL, int(right) // CELL + 1)
    return set(product(columns, range(int(top) // CELL, int(bottom) // CELL + 1)))


def waypoints(page):
    """The towns, a swing outwards at each bend, and the joins with the neighbouring pages."""
    towns = positions(page)
    entry, leave = (780, 180) if page % 2 else (180, 780)
    points = [(WIDTH + 30, entry), (WIDTH, entry), towns[0]]
    for (x, y), (next_x, next_y) in pairwise(towns):
        if abs(next_y - y) > 80:
            swing = min(x, next_x) - 48 if x < WIDTH / 2 else max(x, next_x) + 48
            points.append((swing, (y + next_y) / 2))
        points.append((next_x, next_y))
    if page == PAGES - 1:
        return [*points, towns[-1]]
    return [*points, (0, leave), (-30, leave)]


def smoothed(points, steps=10):
    """A Catmull-Rom curve through all the points but the first and the last."""

    def between(a, b, c, d, t):
        return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2

    curve = [
        tuple(between(*axis, step / steps) for axis in zip(*points[start : start + 4]))
        for start in range(len(points) - 3)
        for step in range(steps)
    ]
    return [*curve, points[-2]]


def draw_ground(picture, area, rng):
    picture.add(f'<path d="M0 {HORIZON}q135-12 270 0t270 0V{HEIGHT}H0z" fill="{area.ground}"/>')
    for _ in range(16):
        x, y, size = rng.randint(70, WIDTH - 70), rng.randint(140, 920), rng.randint(35, 70)
        picture.add(
            f'<ellipse cx="{x}" cy="{y}" rx="{size}" ry="{size // 3}" fill="{area.shade}"'
            ' opacity="0.25"/>'
        )
    tufts = "".join(
        f"M{rng.randint(8, WIDTH - 16)} {rng.randint(125, 950)}l-2-4m6 4v-6m4 6l2-4"
        for _ in range(90)
    )
    picture.add(stroke(tufts, area.shade, 1.5))


def stroke(path, colour, width, extra=""):
    return (
        f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}"'
        f' stroke-linecap="round" stroke-linejoin="round"{extra}/>'
    )


def draw_trail(picture, trail):
    path = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in trail)
    picture.add(stroke(path, "#a87848", 17))
    picture.add(stroke(path, "#fbe6b4", 13))
    picture.add(stroke(path, "#b4583a", 2.5, ' stroke-dasharray="6 9"'))


def reserved_cells(page, trail):
    """What scenery must leave free: the trail, the markers and the names below them."""
    reserved = set()
    for x, y in trail:
        reserved |= cells(x - 7, y - 7, x + 7, y + 7)
    for x, y in positions(page):
        reserved |= cells(x - 30, y - 30, x + 30, y + 30) | cells(x - 65, y + 30, x + 65, y + 54)
    return reserved


def scatter(area, taken, rng):
    """(foot, x, size, part) of the scenery, the large pieces getting the first pick of the room."""
    lowest = HEIGHT - (FOREGROUND_HEIGHT - 12 if area.foreground else 6)
    kinds = ((area.large_scenery, 62, 92, 260), (area.small_scenery, 34, 48, 240))
    for parts, smallest, largest, attempts in kinds:
        for _ in range(attempts):
            size = rng.randint(smallest, largest)
            x = rng.randint(size // 2, WIDTH - size // 2)
            foot = rng.randint(HORIZON + size // 2, lowest)
            room = cells(x - size * 0.4, foot - size * 0.8, x + size * 0.4, foot - size * 0.1)
            if taken.isdisjoint(room):
                taken |= room
                yield foot, x, size, rng.choice(parts.split())


def draw_page(out, page):
    area = AREAS[page * TOWNS_PER_PAGE // TOWNS_PER_AREA]
    rng = random.Random(page)
    mirrored = page % 2 == 1
    trail = smoothed(waypoints(page))
    picture = Picture(out, WIDTH, HEIGHT)
    picture.place(f"map-parts/horizon-{area.name}", WIDTH / 2, 56, WIDTH, mirrored)
    draw_ground(picture, area, rng)
    if area.foreground:
        middle = HEIGHT - FOREGROUND_HEIGHT / 2
        picture.place(f"map-parts/{area.foreground}", WIDTH / 2, middle, WIDTH, mirrored)
    draw_trail(picture, trail)
    for foot, x, size, part in sorted(scatter(area, reserved_cells(page, trail), rng)):
        picture.place(f"map-parts/{part}", x, foot - size / 2, size, rng.random() < 0.5)
    return picture.svg()


def generate(out):
    for page in range(PAGES):
        svg = draw_page(out, page)
        out.bundled("map", f"pages/{page_image(page)}.svg", svg)
        out.hosted(f"maps/{page_image(page)}.svg", svg)  # For the map editor.
        if page < PAGES_SHIPPED:
            out.picture(f"maps/{page + 1:03}", svg)
