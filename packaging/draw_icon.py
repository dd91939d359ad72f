#!/usr/bin/env python3
"""Draws the menu icon, an AND gate on a dark tile, as drillrun.svg and a
48 x 48 drillrun.png beside this script. The two come from the one set of
shapes below; the PNG is written with zlib alone, so no image library is
needed. Run it again only when the drawing changes; both files are kept."""

import math
import pathlib
import struct
import zlib

SIZE = 48
TILE = "#1d2b3a"
GATE = "#f2c14e"

# The tile: a rounded square.
TILE_X, TILE_Y, TILE_SIDE, TILE_RADIUS = 2, 2, 44, 7
# The gate: a flat back from x 14 to 23, then a half disc of radius 11.
GATE_LEFT, GATE_TOP, GATE_BOTTOM, GATE_ARC_X = 14, 13, 35, 23
GATE_RADIUS = (GATE_BOTTOM - GATE_TOP) / 2
GATE_MIDDLE = (GATE_TOP + GATE_BOTTOM) / 2
# Two inputs and the output, as (x from, x to, y), each 4 wide.
WIRES = [(6, GATE_LEFT, 18), (6, GATE_LEFT, 30), (GATE_ARC_X + GATE_RADIUS, 42, GATE_MIDDLE)]
WIRE_WIDTH = 4


def svg():
    wires = " ".join(f"M{x0:g} {y:g} H{x1:g}" for x0, x1, y in WIRES)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
        f'  <rect x="{TILE_X}" y="{TILE_Y}" width="{TILE_SIDE}" height="{TILE_SIDE}" rx="{TILE_RADIUS}" fill="{TILE}"/>\n'
        f'  <path d="M{GATE_LEFT} {GATE_TOP} H{GATE_ARC_X} A{GATE_RADIUS:g} {GATE_RADIUS:g} 0 0 1 {GATE_ARC_X} {GATE_BOTTOM} '
        f'H{GATE_LEFT} Z" fill="{GATE}"/>\n'
        f'  <path d="{wires}" stroke="{GATE}" stroke-width="{WIRE_WIDTH}"/>\n'
        "</svg>\n"
    )


def in_tile(x, y):
    near_x = min(max(x, TILE_X + TILE_RADIUS), TILE_X + TILE_SIDE - TILE_RADIUS)
    near_y = min(max(y, TILE_Y + TILE_RADIUS), TILE_Y + TILE_SIDE - TILE_RADIUS)
    return math.hypot(x - near_x, y - near_y) <= TILE_RADIUS


def in_gate(x, y):
    if not GATE_TOP <= y <= GATE_BOTTOM or x < GATE_LEFT:
        return False
    return x <= GATE_ARC_X or math.hypot(x - GATE_ARC_X, y - GATE_MIDDLE) <= GATE_RADIUS


def in_wire(x, y):
    return any(x0 <= x <= x1 and abs(y - wy) <= WIRE_WIDTH / 2 for x0, x1, wy in WIRES)


def rgb(colour):
    return tuple(int(colour[i : i + 2], 16) for i in (1, 3, 5))


def pixel(px, py, samples=8):
    """The pixel's colour and cover, from samples x samples points in it."""
    tile = gate = 0
    for sy in range(samples):
        for sx in range(samples):
            x, y = px + (sx + 0.5) / samples, py + (sy + 0.5) / samples
            if in_gate(x, y) or in_wire(x, y):
                gate += 1
            elif in_tile(x, y):
                tile += 1
    covered = tile + gate
    if covered == 0:
        return (0, 0, 0, 0)
    mixed = [(t * tile + g * gate) // covered for t, g in zip(rgb(TILE), rgb(GATE))]
    return (*mixed, 255 * covered // (samples * samples))


def png():
    rows = b"".join(b"\0" + bytes(v for px in range(SIZE) for v in pixel(px, py)) for py in range(SIZE))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    here = pathlib.Path(__file__).resolve().parent
    (here / "drillrun.svg").write_text(svg())
    (here / "drillrun.png").write_bytes(png())
