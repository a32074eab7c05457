"""Composes pictures from the drawn SVG parts under content/."""

import re
from functools import cache

# The businesses' picture names by business id.
BUSINESS_SLUGS = """outhouse barber-shop laundry general-store livery-stable blacksmith saloon hotel
bank gold-mine undertaker bakery post-office sawmill cattle-ranch newspaper telegraph-office
opera-house oil-well railroad-depot""".split()

ROOT_ELEMENT = re.compile(r'<svg[^>]*viewBox="0 0 ([\d.]+) ([\d.]+)"[^>]*>(.*)</svg>', re.DOTALL)


@cache
def read_part(content, name):
    """The width, the height and the elements of a drawing."""
    found = ROOT_ELEMENT.search((content / f"{name}.svg").read_text(encoding="utf-8"))
    if not found:
        raise ValueError(f"{name}.svg needs a viewBox that starts at 0 0")
    return float(found[1]), float(found[2]), re.sub(r">\s+<", "><", found[3].strip())


class Picture:
    """Layers, from back to front. Parts are named by their path under content/, without ".svg"."""

    def __init__(self, out, width, height):
        self.content = out.content
        self.width = width
        self.height = height
        self.layers = []

    def add(self, element):
        self.layers.append(element)

    def fill(self, colour):
        self.add(f'<rect width="{self.width}" height="{self.height}" fill="{colour}"/>')

    def lay(self, name, colours=()):
        """A part drawn in the picture's own units. `colours` holds (drawn, wanted) pairs."""
        elements = read_part(self.content, name)[2]
        for drawn, wanted in colours:
            elements = elements.replace(drawn, wanted)
        self.add(elements)

    def place(self, name, x, y, width, mirrored=False):
        """A part scaled to `width`, with its centre at (x, y)."""
        drawn_width, drawn_height, elements = read_part(self.content, name)
        scale = width / drawn_width
        across = -scale if mirrored else scale
        left, top = x - across * drawn_width / 2, y - scale * drawn_height / 2
        transform = f"translate({left:.1f} {top:.1f}) scale({across:.3f} {scale:.3f})"
        self.add(f'<g transform="{transform}">{elements}</g>')

    def svg(self):
        root = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {self.width} {self.height}">'
        return "\n".join((root, *self.layers, "</svg>\n"))
