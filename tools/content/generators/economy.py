"""The economy's tables: the main game's here, and through `economy()` those of the events.

Pioneers grow as profit^(7/16), so for a steady pace everything else together has to grow as
cash^0.5625. A factor v every d levels adds ln v / (d ln GROWTH): the lists below give 0.349, and
the upgrades give the rest. After any change, run dustvale-balance: see docs/balance.md.
"""

import math
from dataclasses import dataclass

from . import outlaws, pioneers, upgrades

GROWTH = 1.07
# The last hundred before a level's price overflows.
TOP_LEVEL = int(math.log(1e307, GROWTH)) // 100 * 100
CYCLE_PROFITS = (1, 10, 140, 2_000, 28_000, 400_000, 5_500_000, 75_000_000, 1_000_000_000, 15_000_000_000)
CYCLE_SECONDS = (1, 2, 4, 8, 16, 30, 50, 80, 120, 180)
# From level 500 on, every hundred levels multiply a row's profit by this.
HUNDREDS_BONUS = 7
CATCH_UP_LEVELS = (150, 250, 350, 450)

# Twin businesses share a row: the first ten are those of the east, and the rest turn up on the way.
BUSINESSES = (
    "Outhouse", "Barber Shop", "Laundry", "General Store", "Livery Stable",
    "Blacksmith", "Saloon", "Hotel", "Bank", "Gold Mine",
    "Undertaker", "Bakery", "Post Office", "Sawmill", "Cattle Ranch",
    "Newspaper", "Telegraph Office", "Opera House", "Oil Well", "Railroad Depot",
)  # fmt: skip


@dataclass(frozen=True)
class Area:
    businesses: tuple
    price_factor: int = 1
    bar: str = "#7cc24f"
    bar_shadow: str = "#4c8f30"


AREAS = (
    Area((0, 1, 2, 3, 4, 5, 6, 7, 8, 9)),
    Area((0, 11, 12, 3, 14, 5, 6, 7, 8, 9), 2, "#a3bd3a", "#6d8422"),
    Area((10, 1, 2, 13, 4, 15, 6, 7, 8, 9), 2, "#45b3a4", "#277c72"),
    Area((10, 1, 12, 3, 14, 5, 16, 7, 18, 9), 3, "#e2843c", "#a2551f"),
    Area((0, 11, 2, 13, 4, 15, 6, 17, 8, 19), 3, "#4fae6a", "#2c7744"),
    Area((10, 11, 12, 13, 4, 5, 16, 7, 8, 9), 4, "#5aa9e0", "#33719f"),
    Area((0, 1, 12, 3, 14, 15, 16, 7, 18, 19), 5, "#a58ad8", "#6e56a0"),
    Area((10, 11, 2, 3, 14, 5, 6, 17, 18, 9), 6, "#e06c75", "#a03f49"),
    Area((0, 1, 12, 13, 4, 15, 16, 17, 8, 19), 7, "#5fb548", "#387a2a"),
    Area((10, 11, 2, 13, 14, 15, 6, 17, 18, 19), 8, "#3fb5cf", "#227b90"),
)


def slug(name):
    return name.lower().replace(" ", "-")


def business(name, slot, twin=False):
    """A western twin is dearer and slower than the business it replaces, and pays for both."""
    cost, profit, seconds = (1.6, 2, 1.5) if twin else (1, 1, 1)
    return {
        "name": name,
        "key": name.upper().replace(" ", "_"),
        "cost": round(5 * 12**slot * cost),
        "profit": CYCLE_PROFITS[slot] * profit,
        "seconds": CYCLE_SECONDS[slot] * seconds,
        "growth": GROWTH,
        "picture": f"businesses/{slug(name)}",
        "accent": f"businesses/{slug(name)}-accent",
        "icon": f"business-icons/{slug(name)}",
    }


def bonus(level, every=None, **effect):
    """`time` or `profit` is the factor. It goes to the row so far `ahead`, to a `slot`, or else to all."""
    repeat = {"every": every, "count": (TOP_LEVEL - level) // every + 1} if every else {}
    return {"level": level, **repeat, **effect}


OWN_BONUSES = (
    *(bonus(level, time=0.5, ahead=0) for level in (25, 50, 100, 200, 300, 400)),
    bonus(75, profit=2, ahead=1),
    bonus(500, every=100, profit=HUNDREDS_BONUS, ahead=0),
    bonus(550, every=1000, profit=2, ahead=1),
)
MASS_BONUSES = (bonus(25, profit=2), bonus(100, time=0.5), bonus(200, every=200, profit=2))


def catch_up_bonuses(slot, rows):
    """For the same cash, the last row would earn thousands of times what the first does. These close
    the gap, so that every row and every upgrade stays worth buying."""

    def earnings(row):
        design = business("", row)
        return design["profit"] / design["seconds"] / design["cost"] ** math.log(HUNDREDS_BONUS, GROWTH**100)

    gap = earnings(rows - 1) / earnings(slot)
    for done, level in enumerate(CATCH_UP_LEVELS):
        factor = round(gap ** (1 / (len(CATCH_UP_LEVELS) - done)))
        gap /= factor
        if factor > 1:
            yield bonus(level, profit=factor, ahead=0)


def economy(names, areas, own_bonuses=OWN_BONUSES, mass_bonuses=MASS_BONUSES):
    """One mode's tables. Business n stands in row n, or in that of its twin when there are more than rows."""
    rows = len(areas[0].businesses)
    return {
        "businesses": [business(name, id % rows, twin=id >= rows) for id, name in enumerate(names)],
        "bonusLists": [*([*own_bonuses, *catch_up_bonuses(slot, rows)] for slot in range(rows)), mass_bonuses],
        "areas": [
            {
                "businesses": area.businesses,
                "priceFactor": area.price_factor,
                "bar": area.bar,
                "barShadow": area.bar_shadow,
                "bonusLists": list(range(rows + 1)),
            }
            for area in areas
        ],
        "allBusinessesIcon": "business-icons/all",
        "pioneerIcon": "business-icons/pioneer",
    }


def generate(out):
    gangs = outlaws.main_game_gangs(out, map(slug, BUSINESSES))
    for name, text in upgrades.upgrade_tables(AREAS, upgrades.main_game_names(len(BUSINESSES))).items():
        out.text_table(name, text)
    out.table(
        "economy",
        economy(BUSINESSES, AREAS)
        | outlaws.outlaw_tables(gangs, outlaws.outlaw_costs(len(AREAS[0].businesses)))
        | pioneers.pioneer_tables(pioneers.main_game_stops()),
    )
