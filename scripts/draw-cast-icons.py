#!/usr/bin/env python3
# Draws the cast button's two icons (a rod with its line and float) into one sheet.
import math, struct, zlib

S = 64  # each icon is S x S
W, H = 2 * S, S
px = [[(0, 0, 0, 0)] * W for _ in range(H)]

def blend(x, y, c, a):
    if not (0 <= x < W and 0 <= y < H) or a <= 0: return
    r, g, b, da = px[y][x]
    a = min(1.0, a)
    na = a + da / 255 * (1 - a)
    if na <= 0: return
    mix = lambda s, d: int((s * a + d * (da / 255) * (1 - a)) / na)
    px[y][x] = (mix(c[0], r), mix(c[1], g), mix(c[2], b), int(na * 255))

def seg(ox, x0, y0, x1, y1, width, c):
    for y in range(H):
        for x in range(ox, ox + S):
            px_, py_ = x - ox + 0.5, y + 0.5
            dx, dy = x1 - x0, y1 - y0
            t = max(0, min(1, ((px_ - x0) * dx + (py_ - y0) * dy) / (dx * dx + dy * dy)))
            d = math.hypot(px_ - (x0 + t * dx), py_ - (y0 + t * dy))
            blend(x, y, c, width / 2 + 0.5 - d)

def disc(ox, cx, cy, rad, c):
    for y in range(H):
        for x in range(ox, ox + S):
            d = math.hypot(x - ox + 0.5 - cx, y + 0.5 - cy)
            blend(x, y, c, rad + 0.5 - d)

def icon(ox, rod, line, float_top, float_bottom):
    seg(ox, 10, 56, 44, 8, 5, rod)            # the rod
    disc(ox, 16, 48, 5, rod)                   # its reel
    pts = [(44, 8)] + [(44 + 8 * math.sin(i / 10 * math.pi / 2), 8 + i * 3.2) for i in range(1, 11)]
    for a, b in zip(pts, pts[1:]):
        seg(ox, a[0], a[1], b[0], b[1], 1.6, line)
    disc(ox, 52, 44, 6, float_bottom)          # the float
    for y in range(H):                         # its red top half
        for x in range(ox, ox + S):
            d = math.hypot(x - ox + 0.5 - 52, y + 0.5 - 44)
            if y + 0.5 < 44: blend(x, y, float_top, 6 + 0.5 - d)

icon(0, (250, 250, 245), (235, 240, 250), (235, 60, 45), (250, 250, 245))        # cast
icon(S, (150, 156, 165), (150, 156, 165), (150, 110, 105), (150, 156, 165))      # cast_wait

raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in px)
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)) + \
      chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
open(__import__("pathlib").Path(__file__).resolve().parent.parent / "data/sprites/Fishing.png", "wb").write(png)
