"""The 600 towns: their names, their places on the map's pages and what it takes to leave them."""

import random

from .names import read_names

PAGES = 40
TOWNS_PER_PAGE = 15
TOWNS_PER_AREA = 60
TOWNS_PER_STRETCH = 6
SMALL, LARGE, CAPITAL = 1, 2, 3

FIRST_PAGE_MULTIPLIERS = (500, 6, 7, 8, 9, 10, 7, 8, 9, 10, 11, 15, 8, 9, 10)
STRETCH_MULTIPLIERS = (11, 12, 14, 15, 17, 24)

# Towns in each of the trail's five bends, and where the towns of such a bend stand.
BENDS = ((3, 3, 3, 3, 3), (3, 2, 4, 3, 3), (3, 3, 4, 2, 3), (2, 4, 3, 3, 3), (3, 3, 3, 4, 2))
COLUMNS = {2: (375, 165), 3: (435, 270, 105), 4: (455, 332, 208, 85)}


def town_type(town):
    """Each stretch of the trail ends in a large town, and each area in its capital."""
    if (town + 1) % TOWNS_PER_AREA == 0:
        return CAPITAL
    return LARGE if (town + 1) % TOWNS_PER_STRETCH == 0 else SMALL


def settler_share(town):
    return 0.1 if town_type(town) == SMALL else 0.5


def target_multiplier(town):
    """The product over an area has to stay below 1e78."""
    if town < len(FIRST_PAGE_MULTIPLIERS):
        return FIRST_PAGE_MULTIPLIERS[town]
    area, place = divmod(town, TOWNS_PER_AREA)
    # With nobody to help, an area's first town is as much work as the game's.
    if place == 0:
        return FIRST_PAGE_MULTIPLIERS[0]
    return STRETCH_MULTIPLIERS[town % TOWNS_PER_STRETCH] + area // 3


def positions(page):
    """The trail winds from right to left: down one page and up the next, so that they join."""
    rng = random.Random(page)
    places = []
    for row, count in enumerate(BENDS[page % len(BENDS)]):
        y = 178 + 149 * (4 - row if page % 2 else row)
        sway = rng.choice((-1, 1))
        play = 6 if count == 4 else 20
        for x in COLUMNS[count][:: -1 if row % 2 else 1]:
            places.append((x + rng.randint(-play, play), y + sway * rng.randint(12, 22)))
            sway = -sway
    return places


def page_image(page):
    return f"map_{page + 1:03}"


def generate(out):
    names = read_names(out, "towns", PAGES * TOWNS_PER_PAGE)
    pages = []
    for page in range(PAGES):
        towns = [
            {
                "name": names[town],
                "x": x,
                "y": y,
                "type": town_type(town),
                "settlerPercent": settler_share(town),
                "targetMultiplier": target_multiplier(town),
            }
            for town, (x, y) in enumerate(positions(page), page * TOWNS_PER_PAGE)
        ]
        pages.append({"image": page_image(page), "towns": towns})
    out.table("towns", {"pages": pages})
