#!/usr/bin/env python3
"""Fails on any include in src/ that runs upward through the folder order.

The folders of src/, top to bottom:
    app > bar > about > {delivery, dragsource, accessible} > core > platform
        > ui > base
A file may include from its own folder and from any folder below it. The
bar may open the About window, which sits just below it. The three services
share one level and none includes another. Includes name a path under src/
("core/BarState.h"); one without a folder stays in the including file's
folder. A win32 subfolder ranks with its parent.
"""

import pathlib
import re
import sys

RANKS = {
    "app": 7,
    "bar": 6,
    "about": 5,
    "delivery": 4,
    "dragsource": 4,
    "accessible": 4,
    "core": 3,
    "platform": 2,
    "ui": 1,
    "base": 0,
}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = {".cpp", ".h", ".rc", ".in"}


def upward_includes(src):
    """Yields (file, line number, included path, reason) for each fault."""
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        relative = path.relative_to(src)
        own = relative.parts[0]
        if own not in RANKS:
            yield relative, 0, "", f"folder '{own}' has no place in the order"
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = match.group(1)
            target = included.split("/")[0] if "/" in included else own
            if target not in RANKS:
                # Generated headers (the version) and other include paths.
                continue
            if target == own:
                continue
            if RANKS[target] > RANKS[own]:
                yield relative, number, included, f"{own}/ includes from {target}/, above it"
            elif RANKS[target] == RANKS[own]:
                yield relative, number, included, f"{own}/ includes from {target}/, on its own level"


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    faults = list(upward_includes(src))
    for relative, number, included, reason in faults:
        where = f"src/{relative}:{number}" if number else f"src/{relative}"
        print(f"{where}: {reason}" + (f': "{included}"' if included else ""))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
