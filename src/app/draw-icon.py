#!/usr/bin/env python3
"""Draws the program's icon at one size as XPM: the rounded blue square with
its dark edge, its eight bands of blue from light to dark, and the white
letter Ya. The shapes are given on a grid of 32 and each pixel takes the
colour of the shape under its centre, so every size is drawn sharp, without
blur, at its own resolution.

Usage: draw-icon.py SIZE OUTPUT.xpm
"""
import sys

EDGE = "#16408C"
# The bands from top to bottom and the grid rows where each ends.
BANDS = [("#5A9AF5", 6), ("#4F91F0", 9), ("#4588EA", 13), ("#3B7FE3", 16),
         ("#3277DB", 19), ("#2A6ED2", 23), ("#2366C9", 26), ("#1D5FC0", 32)]
WHITE = "#FFFFFF"


def in_rounded_square(x, y, low, high, radius):
    """Whether (x, y) lies in the square [low, high) with rounded corners."""
    if not (low <= x < high and low <= y < high):
        return False
    cx = min(max(x, low + radius), high - radius)
    cy = min(max(y, low + radius), high - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def in_letter(x, y):
    """The letter Ya: a stem on the right, a bowl to its left and a leg."""
    if 20 <= x < 23 and 7 <= y < 25:
        return True
    # The bowl: a ring with rounded left corners.
    if 9 <= x < 23 and 7 <= y < 16:
        outer = not ((x < 11 and y < 9 and (x - 11) ** 2 + (y - 9) ** 2 > 4) or
                     (x < 11 and y >= 14 and (x - 11) ** 2 + (y - 14) ** 2 > 4))
        inner = 12 <= x < 20 and 9 <= y < 14
        return outer and not inner
    # The leg, from below the bowl's middle down to the left.
    if 16 <= y < 25:
        left = 14 - (y - 16) * 0.5
        return left <= x < left + 3.6
    return False


def colour_at(x, y, edge):
    if not in_rounded_square(x, y, 1, 31, 6):
        return None
    if not in_rounded_square(x, y, 1 + edge, 31 - edge, 6 - edge):
        return EDGE
    if in_letter(x, y):
        return WHITE
    for colour, end in BANDS:
        if y < end:
            return colour
    return BANDS[-1][0]


def main():
    size = int(sys.argv[1])
    unit = 32 / size
    # The edge is one pixel of the grid, and never thinner than a pixel.
    edge = max(1.0, unit)
    colours = {}
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            colour = colour_at((px + 0.5) * unit, (py + 0.5) * unit, edge)
            if colour is None:
                row.append(".")
                continue
            if colour not in colours:
                colours[colour] = "abcdefghijk"[len(colours)]
            row.append(colours[colour])
        rows.append("".join(row))
    with open(sys.argv[2], "w", encoding="ascii") as out:
        out.write("/* XPM */\nstatic char *quorbel[] = {\n")
        out.write(f'"{size} {size} {len(colours) + 1} 1",\n". c None",\n')
        for colour, key in colours.items():
            out.write(f'"{key} c {colour}",\n')
        out.write(",\n".join(f'"{row}"' for row in rows))
        out.write("\n};\n")


if __name__ == "__main__":
    main()
