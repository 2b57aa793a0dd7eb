#!/usr/bin/python3
# Draws the store window's art into data/sprites/Store.png and its sheet Store.json: the four
# pearl packs (a heap that grows with the pack), the free video's screen with its play sign,
# and the no-connection mark (a signal crossed out). The output is byte-for-byte the same on
# every run.
#
#   /usr/bin/python3 scripts/draw-store-icons.py [output-folder]   (default: data/ of the repository)
#
# Needs python3-cairo (scripts/install-deps.sh).
import importlib.util, math, pathlib, sys

import cairo

HERE = pathlib.Path(__file__).resolve().parent
# The PNG writer is the item icons' own.
_spec = importlib.util.spec_from_file_location("item_icons", HERE / "draw-item-icons.py")
item_icons = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(item_icons)
rgb = item_icons.rgb

INK = rgb("#0c1a28")
PEARL_EDGE = rgb("#7a6a9a")
SCREEN = rgb("#1d3b57")
SCREEN_LIGHT = rgb("#2f5d86")
GLYPH = rgb("#fbf6e9")
ACCENT = rgb("#f29a2e")
RED = rgb("#e5483a")
SIZE = 128


def pearl(cr, x, y, r):
    cr.arc(x, y, r, 0, 2 * math.pi)
    grad = cairo.RadialGradient(x - r / 3, y - r / 3, r / 12, x, y, r)
    grad.add_color_stop_rgb(0, 1, 1, 1)
    grad.add_color_stop_rgb(0.5, 0.92, 0.9, 0.98)
    grad.add_color_stop_rgb(1, 0.7, 0.66, 0.86)
    cr.set_source(grad)
    cr.fill_preserve()
    cr.set_source_rgb(*PEARL_EDGE)
    cr.set_line_width(max(1.5, r / 12))
    cr.stroke()
    cr.arc(x - r * 0.35, y - r * 0.4, r * 0.22, 0, 2 * math.pi)
    cr.set_source_rgba(1, 1, 1, 0.9)
    cr.fill()


def heap(rows, r):
    """Pearls in rows from the bottom up, each row one shorter, centred."""
    def draw(cr):
        y = SIZE - 8 - r
        for count in rows:
            width = count * 2 * r * 0.92
            x0 = (SIZE - width) / 2 + r
            for i in range(count):
                pearl(cr, x0 + i * 2 * r * 0.92, y, r)
            y -= 2 * r * 0.8
    return draw


def draw_video(cr):
    # A rounded screen with a play sign.
    x, y, w, h, k = 10, 22, 108, 80, 14
    cr.new_sub_path()
    cr.arc(x + w - k, y + k, k, -math.pi / 2, 0)
    cr.arc(x + w - k, y + h - k, k, 0, math.pi / 2)
    cr.arc(x + k, y + h - k, k, math.pi / 2, math.pi)
    cr.arc(x + k, y + k, k, math.pi, 3 * math.pi / 2)
    cr.close_path()
    grad = cairo.LinearGradient(0, y, 0, y + h)
    grad.add_color_stop_rgb(0, *SCREEN_LIGHT)
    grad.add_color_stop_rgb(1, *SCREEN)
    cr.set_source_rgb(*INK)
    cr.set_line_width(6)
    cr.stroke_preserve()
    cr.set_source(grad)
    cr.fill()
    cr.move_to(52, 42)
    cr.line_to(84, 62)
    cr.line_to(52, 82)
    cr.close_path()
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.set_source_rgb(*INK)
    cr.set_line_width(6)
    cr.stroke_preserve()
    cr.set_source_rgb(*ACCENT)
    cr.fill()
    pearl(cr, 104, 104, 16)


def draw_no_connection(cr):
    # Three signal arcs and a dot, crossed out in red.
    cx, cy = 64, 92
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    for radius in (22, 42, 62):
        for width, colour in ((14, INK), (8, GLYPH)):
            cr.arc(cx, cy, radius, math.pi * 1.25, math.pi * 1.75)
            cr.set_source_rgb(*colour)
            cr.set_line_width(width)
            cr.stroke()
    cr.arc(cx, cy, 8, 0, 2 * math.pi)
    cr.set_source_rgb(*GLYPH)
    cr.fill()
    for width, colour in ((16, INK), (10, RED)):
        cr.move_to(20, 20)
        cr.line_to(108, 108)
        cr.set_source_rgb(*colour)
        cr.set_line_width(width)
        cr.stroke()


SPRITES = [
    ("pearls_1", heap([1], 30)),
    ("pearls_2", heap([3, 2], 18)),
    ("pearls_3", heap([4, 3, 2], 14)),
    ("pearls_4", heap([5, 4, 3, 2], 12)),
    ("video", draw_video),
    ("no_connection", draw_no_connection),
]


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else HERE.parent / "data"
    width, height = SIZE * 4, SIZE * 2
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    sprites = []
    for index, (name, draw) in enumerate(SPRITES):
        x, y = (index % 4) * SIZE, (index // 4) * SIZE
        cr = cairo.Context(surface)
        cr.rectangle(x, y, SIZE, SIZE)
        cr.clip()
        cr.translate(x, y)
        draw(cr)
        sprites.append((name, x, y))
    surface.flush()
    (out / "sprites").mkdir(parents=True, exist_ok=True)
    (out / "sprites" / "Store.png").write_bytes(item_icons.png_bytes(width, height, item_icons.straight_rgba(surface)))
    lines = ",\n".join('    { "name": "%s", "rect": [%d, %d, %d, %d] }' % (n, x, y, SIZE, SIZE) for n, x, y in sprites)
    (out / "sprites" / "Store.json").write_text('{\n  "texture": "sprites/Store.png",\n  "sprites": [\n' + lines + "\n  ]\n}\n")


if __name__ == "__main__":
    main()
