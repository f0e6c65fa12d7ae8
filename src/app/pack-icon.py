#!/usr/bin/env python3
"""Writes the program's .ico: the bitmap images of an icon file, and one PNG
image appended as the 256-pixel entry, the form Windows Vista and later read
for that size (ImageMagick stores every size as a bitmap in some releases).

Usage: pack-icon.py BITMAPS.ico IMAGE-256.png OUT.ico
"""
import struct
import sys

PNG = b"\x89PNG\r\n\x1a\n"


def main():
    bitmaps_path, png_path, out_path = sys.argv[1:4]
    with open(bitmaps_path, "rb") as f:
        data = f.read()
    with open(png_path, "rb") as f:
        png = f.read()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1:
        sys.exit(f"{bitmaps_path} is not an icon file")
    if not png.startswith(PNG):
        sys.exit(f"{png_path} is not a PNG image")
    entries = [struct.unpack_from("<BBBBHHII", data, 6 + 16 * i) for i in range(count)]
    images = [data[offset:offset + size] for *_, size, offset in entries]
    entries.append((0, 0, 0, 0, 1, 32, len(png), 0))
    images.append(png)

    offset = 6 + 16 * len(entries)
    directory = struct.pack("<HHH", 0, 1, len(entries))
    for (width, height, colours, zero, planes, bits, _, _), image in zip(entries, images):
        directory += struct.pack("<BBBBHHII", width, height, colours, zero, planes, bits,
                                 len(image), offset)
        offset += len(image)
    with open(out_path, "wb") as f:
        f.write(directory + b"".join(images))


if __name__ == "__main__":
    main()
