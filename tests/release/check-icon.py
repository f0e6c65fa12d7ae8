#!/usr/bin/env python3
"""Checks that an .ico file carries the program's icon at every size Windows
asks for: 16, 20, 24, 32, 40, 48, 64 and 256 pixels, each square, each once,
and each image whole within the file; 256 PNG-compressed, the others as
bitmaps of 32 bits.

Usage: check-icon.py FILE.ico
"""
import struct
import sys

SIZES = [16, 20, 24, 32, 40, 48, 64, 256]
PNG = b"\x89PNG\r\n\x1a\n"


def problems(data):
    if len(data) < 6:
        return ["too short for an icon directory"]
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1:
        return ["not an icon file"]
    if len(data) < 6 + 16 * count:
        return [f"too short for {count} directory entries"]
    found = []
    issues = []
    for i in range(count):
        width, height, _, _, _, bits, size, offset = struct.unpack_from("<BBBBHHII", data,
                                                                        6 + 16 * i)
        width = width or 256
        height = height or 256
        found.append(width)
        if width != height:
            issues.append(f"image {i} is {width} x {height}")
        if offset + size > len(data):
            issues.append(f"image {i} of {width} pixels lies beyond the end of the file")
            continue
        image = data[offset:offset + size]
        if width == 256 and not image.startswith(PNG):
            issues.append("the 256-pixel image is not PNG-compressed")
        if width != 256 and bits != 32:
            issues.append(f"the {width}-pixel image has {bits} bits a pixel")
    if sorted(found) != SIZES:
        issues.append(f"sizes {sorted(found)}, expected {SIZES}")
    return issues


def main():
    with open(sys.argv[1], "rb") as f:
        issues = problems(f.read())
    for issue in issues:
        print(f"FAIL: {sys.argv[1]}: {issue}")
    print(f"icon sizes: {0 if issues else 1} passed, {1 if issues else 0} failed")
    return 1 if issues else 0


if __name__ == "__main__":
    sys.exit(main())
