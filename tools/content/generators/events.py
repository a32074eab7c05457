"""The five timed events: each one's tables and texts for its bundles, and the trophies that ship with the game.

An event's pictures, outlaws and colours are in content/bundles/Events/<code>/, and its words in
content/Translations/events/<code>/<language>.lang.

Pioneers grow only with the logarithm of an event's profits, so its cash upgrades come far closer
together than the main game's, and carry most of the growth.
"""

import json
import math
from dataclasses import dataclass, replace
from itertools import accumulate

from . import economy, outlaws, pioneers, upgrades

ROWS = 8
UPGRADE_NAMES = 12
TROPHIES = 5
SETTLER_SHARE = 0.1
# Profits P are worth log_B(A P + 1)^C pioneers.
CURVE = {"A": 1e-6, "B": 10, "C": 3}
PIONEER_UPGRADES = replace(upgrades.PIONEERS, first=10, step=10, last=1e4)


@dataclass(frozen=True)
class Event:
    """The nth milestone asks for K L^n + n^M pioneers. K L must be whole, as the first target is."""

    layout: str
    milestones: int
    K: float
    L: float
    M: float
    # The step of the cash upgrades' ladder, after its first rounds. The smaller, the quicker the late milestones.
    upgrade_step: float
    # Stretches every cycle and what it pays, which is always a whole sum.
    cycle: int = 1
    per_pioneer: float = 2

    @property
    def code(self):
        return f"event_{self.layout}"

    def key(self, name):
        return f"{self.code}_{name}"

    def keys(self, name, count):
        return tuple(self.key(f"{name}_{number}") for number in range(count))

    def targets(self):
        return [self.K * self.L**n + n**self.M for n in range(1, self.milestones + 1)]


EVENTS = (
    Event("bandtour", 12, K=30, L=1.5, M=3.5, upgrade_step=11.5),
    Event("duel", 18, K=24, L=1.25, M=3, upgrade_step=8),
    Event("railroad", 18, K=40, L=1.25, M=3, upgrade_step=8, cycle=3),
    Event("riverboat", 10, K=20, L=2, M=4, upgrade_step=9.5, cycle=2),
    Event("themepark", 12, K=36, L=1.5, M=3.6, upgrade_step=10.5, per_pioneer=3),
)


def read_json(path):
    return json.loads(path.read_text(encoding="utf-8"))


def business_tables(event, area, english):
    keys = event.keys("business", ROWS)
    tables = economy.economy([english[key] for key in keys], [area])
    for row, business in enumerate(tables["businesses"]):
        del business["accent"]
        business |= {"key": keys[row], "picture": f"businesses/{row}", "icon": f"business-icons/{row}"}
        business["seconds"] *= event.cycle
        business["profit"] *= event.cycle
    return tables


def upgrade_tables(event, area):
    keys = event.keys("upgrade", UPGRADE_NAMES)
    names = upgrades.Names(tuple((key,) for key in keys[:ROWS]), keys[ROWS:], (event.key("upgrade_pioneers"),))
    cash = replace(upgrades.CASH, step=event.upgrade_step, last=1e60, early_steps=(50, 100))
    return upgrades.upgrade_tables([area], names, cash, PIONEER_UPGRADES)


def outlaw_tables(theme):
    gangs = [outlaws.gang(row, names) for row, names in enumerate(theme["outlaws"])]
    quick_buy = [{"name": theme["quickBuy"], "portrait": "outlaws/quick-buy"}] * len(outlaws.ROLES)
    costs = outlaws.outlaw_costs(ROWS, quick_buy=10, accountant=20, discount=200, steps=(2, 2))
    return outlaws.outlaw_tables([*gangs, quick_buy, quick_buy], costs)


def pioneer_tables(event):
    return pioneers.pioneer_tables(
        [(SETTLER_SHARE, target) for target in event.targets()],
        words=map(event.key, ("pioneer", "pioneers", "settlers")),
        curve=CURVE | {"K": event.K, "L": event.L, "M": event.M},
        per_pioneer=event.per_pioneer,
        per_settler=event.per_pioneer / 2,
    )


def event_data(event, theme, texts):
    colors = theme["colors"]
    area = economy.Area(tuple(range(ROWS)), bar=colors["bar"], bar_shadow=colors["barShadow"])
    levels = theme.get("levelMilestones", [])
    return {
        "layout": event.layout,
        "economy": business_tables(event, area, texts["en_US"])
        | upgrade_tables(event, area)
        | outlaw_tables(theme)
        | pioneer_tables(event),
        "colors": colors,
        "words": {name: event.key(name) for name in ("cash", "outlaws", "host")},
        "milestones": event.keys("milestone", event.milestones),
        "quotes": event.keys("quote", event.milestones if levels else 0),
        "levels": list(zip(levels, event.keys("title", len(levels)))),
    }


def poster_border(color):
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 227 268">'
        f'<rect x="3" y="3" width="221" height="262" fill="none" stroke="{color}" stroke-width="6"/></svg>'
    )


def trophy_profits(event):
    """Round sums, spread along the milestones so that the best comes with the last."""
    needed = list(accumulate(event.targets()[:-1]))
    steps = (needed[math.ceil(len(needed) * (trophy + 1) / TROPHIES) - 1] for trophy in range(TROPHIES))
    profits = (CURVE["B"] ** count ** (1 / CURVE["C"]) / CURVE["A"] for count in steps)
    return [float(10 ** math.floor(math.log10(exact))) for exact in profits]


def trophies(out, event):
    """They stay on the desk when the event's bundles are long gone, so their pictures ship with the game."""
    files = out.bundles[f"Events/{event.code}"]
    icons = [f"trophies/{event.code}-{trophy}" for trophy in range(TROPHIES)]
    for trophy, name in enumerate(icons):
        out.picture(name, files.pop(f"trophies/{trophy}.svg"))
    emblem = f"trophies/{event.code}"
    out.picture(emblem, out.bundles[f"Events/{event.code}_info"]["icon.svg"])
    profits = trophy_profits(event)
    return {"code": event.code, "name": event.key("name"), "emblem": emblem, "profits": profits, "icons": icons}


def generate(out):
    for event in EVENTS:
        bundle = f"Events/{event.code}"
        theme = json.loads(out.bundles[bundle].pop("theme.json"))
        languages = sorted((out.content / "Translations" / "events" / event.code).glob("*.lang"))
        texts = {file.stem: read_json(file)["data"] for file in languages}
        out.bundled(bundle, "EventData.json", event_data(event, theme, texts))
        out.bundled(bundle, "Translations.json", texts)
        out.bundled(bundle, "poster.svg", poster_border(theme["colors"]["accent"]))
    out.table("event-trophies", [trophies(out, event) for event in EVENTS])
