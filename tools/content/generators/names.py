"""Reads the hand-written lists under content/names/."""


def read_names(out, name, count):
    """The list's entries, one to a line. Blank lines and lines that start with # are skipped."""
    lines = (out.content / "names" / f"{name}.txt").read_text(encoding="utf-8").splitlines()
    names = [line for line in lines if line and not line.startswith("#")]
    if len(names) != count or len(set(names)) != count:
        raise ValueError(f"names/{name}.txt must hold {count} names, all different")
    return names
