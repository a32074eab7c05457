"""The lists of cash upgrades and pioneer upgrades, for any mode.

A list is a run of rounds. Over one round the price rises by `step` three times, and every row's
profit is multiplied three times: once by an upgrade of its own and twice by one for all. With v the
product of the three, that adds ln v / (3 ln step) to the economy's growth, or 7/16 of it when the
price is in pioneers. docs/balance.md says how the steps were chosen.

A save remembers an upgrade by its place in its list, so a released list may only grow at its end.
"""

import math
from collections import Counter
from dataclasses import dataclass
from itertools import chain, repeat

ALL_ROWS = 20000
PROFIT = 3
# More would make cycles far shorter than a frame.
SPEED_ROUNDS = 10


@dataclass(frozen=True)
class Names:
    """Translation keys: some for each business id, some for all rows and some for the pioneers."""

    by_business: tuple
    for_all: tuple
    for_pioneers: tuple


@dataclass(frozen=True)
class Ladder:
    first: float
    step: float
    last: float
    # The game's number for each kind of effect that the list has.
    kinds: dict
    # Where in a round the upgrades for all rows stand, from 0 to 1.
    for_all: tuple
    profit_for_all: int = PROFIT
    # The first rounds may have steps of their own.
    early_steps: tuple = ()

    def rounds(self):
        """Yields log10 of each round's first price, and how far that rises in the round."""
        digits = math.log10(self.first)
        for step in chain(self.early_steps, repeat(self.step)):
            if digits > math.log10(self.last):
                return
            yield digits, 3 * math.log10(step)
            digits += 3 * math.log10(step)


CASH = Ladder(
    first=1e4,
    step=380,
    last=1e300,
    kinds={"profit": 0, "time": 1, "levels": 2, "pioneers": 3},
    for_all=(0.33, 0.67),
    profit_for_all=2,
    # Wide while pioneers, level bonuses and outlaws set in, which would otherwise make the towns a blur.
    early_steps=(700, 1e6, 3e3, 8e3, 1500, 1e3, 1e3),
)
PIONEERS = Ladder(
    first=100,
    step=1000,
    last=1e131,
    kinds={"profit": 0, "levels": 1, "pioneers": 2},
    for_all=(-0.01, 0.47),
    profit_for_all=2,
)


def round_of(number, rows, area, ladder):
    """Yields (place in the round, kind, slot, value). The first round follows the rows as they open."""
    turn = (number + area) if number else 0
    stride = next(s for s in range(3 + number % 5, 99) if math.gcd(s, rows) == 1) if number else 1
    for place in range(rows):
        yield place / rows, "profit", (turn + place * stride) % rows, PROFIT
    for place in ladder.for_all:
        yield place, "profit", ALL_ROWS, ladder.profit_for_all
    if number % 4 == 3:
        yield 0.15, "levels", ALL_ROWS, 5
    else:
        yield 0.15, "levels", 3 * turn % rows, 25
    if "time" in ladder.kinds and number < SPEED_ROUNDS:
        yield 0.55, "time", (3 - number) % rows, 0.5
    if number % 2:
        yield 0.85, "pioneers", ALL_ROWS, 0.1


def area_lines(area, businesses, names, ladder):
    used = Counter()
    for number, (start, span) in enumerate(ladder.rounds()):
        for place, kind, slot, value in sorted(round_of(number, len(businesses), area, ladder)):
            digits = start + place * span
            if digits > math.log10(ladder.last):
                return
            if kind == "pioneers":
                pool = names.for_pioneers
            else:
                pool = names.for_all if slot == ALL_ROWS else names.by_business[businesses[slot]]
            grade, index = divmod(used[pool], len(pool))
            used[pool] += 1
            yield f"{10**digits:.1e} {ladder.kinds[kind]} {slot} {value} {grade + 1} {pool[index]}"


def upgrade_table(areas, names, ladder):
    """Thousands of lines, so plain text that the game reads without building a tree."""
    lines = ["variant"]
    for number, area in enumerate(areas):
        lines += ["area", *area_lines(number, area.businesses, names, ladder)]
    return "\n".join(lines)


def upgrade_tables(areas, names, cash=CASH, pioneers=PIONEERS):
    return {
        "cashUpgrades": upgrade_table(areas, names, cash),
        "pioneerUpgrades": upgrade_table(areas, names, pioneers),
    }


def main_game_names(business_count):
    def keys(group, count):
        return tuple(f"upgrade_name_{group}_{number + 1}" for number in range(count))

    return Names(tuple(keys(id, 3) for id in range(business_count)), keys("all", 12), keys("pioneers", 6))
