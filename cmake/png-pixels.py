#!/usr/bin/env python3
"""Writes the pixels of a PNG as they lie in memory, for a program to use without decoding.

    png-pixels.py <image.png> <output>

The output is width x height pixels, row after row from the top, each as red, green, blue and
alpha bytes (Qt's QImage::Format_RGBA8888), and nothing else: the program knows the size. Reads
8-bit RGBA images without interlacing, which is what the program's icons are; stops on others.
"""
import struct
import sys
import zlib


def chunks(png):
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("png-pixels: not a PNG")
    at = 8
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at : at + 8])
        yield kind, png[at + 8 : at + 8 + length]
        at += 12 + length  # length, kind, data, CRC


def paeth(left, up, up_left):
    guess = left + up - up_left
    distances = abs(guess - left), abs(guess - up), abs(guess - up_left)
    if distances[0] <= distances[1] and distances[0] <= distances[2]:
        return left
    return up if distances[1] <= distances[2] else up_left


def unfilter(kind, line, previous, step):
    """Undoes one row's filter in place; each byte is predicted from the byte of the same colour
    in the pixel to its left, the byte above it and the one above that left one."""
    for i in range(len(line)):
        left = line[i - step] if i >= step else 0
        up = previous[i]
        up_left = previous[i - step] if i >= step else 0
        if kind == 1:
            line[i] = (line[i] + left) & 0xFF
        elif kind == 2:
            line[i] = (line[i] + up) & 0xFF
        elif kind == 3:
            line[i] = (line[i] + (left + up) // 2) & 0xFF
        elif kind == 4:
            line[i] = (line[i] + paeth(left, up, up_left)) & 0xFF
        elif kind != 0:
            sys.exit(f"png-pixels: unknown filter {kind}")


def main():
    source, output = sys.argv[1:]
    with open(source, "rb") as file:
        png = file.read()
    header, compressed = None, b""
    for kind, data in chunks(png):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", data)
        elif kind == b"IDAT":
            compressed += data
    if header is None:
        sys.exit(f"png-pixels: {source} has no header")
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        sys.exit(f"png-pixels: {source} is not 8-bit RGBA without interlacing")

    step, stride = 4, width * 4
    rows = zlib.decompress(compressed)
    pixels = bytearray()
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)  # each row begins with its filter's number
        line = bytearray(rows[start + 1 : start + 1 + stride])
        unfilter(rows[start], line, previous, step)
        pixels += line
        previous = line
    with open(output, "wb") as file:
        file.write(pixels)


if __name__ == "__main__":
    main()
