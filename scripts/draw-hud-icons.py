#!/usr/bin/python3
# Draws the on-screen controls in one style into data/sprites/Fishing.png and its sheet
# Fishing.json: the round badge every button sits on, the cast, exit and pull glyphs, the
# joystick's ring and knob, the booster's highlight ring, the small count dot and the journal
# and quests buttons' glyphs, the settings cog and the frame-rate line's battery and infinity.
# One palette and one outline weight for all of them, so the controls read as one set.
# The output is byte-for-byte the same on every run.
#
#   /usr/bin/python3 scripts/draw-hud-icons.py [output-folder]   (default: data/ of the repository)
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

# The palette and the line weights every control shares.
INK = rgb("#0c1a28")        # the outline round every shape
SEA = rgb("#1d3b57")        # the badge's face
SEA_LIGHT = rgb("#2f5d86")  # the badge's lit top
RIM = rgb("#f3ead2")        # the badge's rim and the glyphs
GLYPH = rgb("#fbf6e9")
DIM = rgb("#8797ab")        # a glyph that is not ready yet
ACCENT = rgb("#f29a2e")     # warm parts: the reel, the highlight
RED = rgb("#e5483a")
OUTLINE = 3.0               # the outline's width at 128 px
RIM_WIDTH = 6.0


def inked(cr, fill, width=OUTLINE):
    """Fills the current path over a dark outline of the shared weight."""
    cr.set_source_rgb(*INK)
    cr.set_line_width(width * 2)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.stroke_preserve()
    cr.set_source_rgb(*fill)
    cr.fill()


def inked_line(cr, points, colour, width):
    """A rounded stroke with the shared outline round it."""
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    for w, c in ((width + 2 * OUTLINE, INK), (width, colour)):
        cr.move_to(*points[0])
        for p in points[1:]:
            cr.line_to(*p)
        cr.set_source_rgb(*c)
        cr.set_line_width(w)
        cr.stroke()


def badge(cr, size, face=SEA, lit=SEA_LIGHT, alpha=0.92):
    """The round badge: a dark outline, a cream rim, a face lit from above."""
    c, r = size / 2, size / 2 - 2
    cr.arc(c, c, r, 0, 2 * math.pi)
    cr.set_source_rgba(*INK, alpha)
    cr.fill()
    cr.arc(c, c, r - OUTLINE, 0, 2 * math.pi)
    cr.set_source_rgba(*RIM, 1)
    cr.fill()
    g = cairo.LinearGradient(0, c - r, 0, c + r)
    g.add_color_stop_rgba(0, *lit, alpha)
    g.add_color_stop_rgba(1, *face, alpha)
    cr.arc(c, c, r - OUTLINE - RIM_WIDTH, 0, 2 * math.pi)
    cr.set_source(g)
    cr.fill()


def draw_badge(cr):
    badge(cr, 128)


def cast_glyph(cr, rod, line, float_top, float_bottom):
    # The rod from the bottom left, its reel, the line hanging to a float.
    inked_line(cr, [(26, 106), (84, 22)], rod, 7)
    cr.arc(36, 90, 9, 0, 2 * math.pi)
    inked(cr, rod)
    cr.arc(36, 90, 3, 0, 2 * math.pi)
    cr.set_source_rgb(*INK)
    cr.fill()
    pts = [(84, 22)] + [(84 + 14 * math.sin(i / 12 * math.pi / 2), 22 + i * 4.6) for i in range(1, 13)]
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.move_to(*pts[0])
    for p in pts[1:]:
        cr.line_to(*p)
    cr.set_source_rgb(*line)
    cr.set_line_width(2.5)
    cr.stroke()
    fx, fy, fr = 98, 86, 12
    cr.arc(fx, fy, fr, 0, 2 * math.pi)
    inked(cr, float_bottom)
    cr.arc(fx, fy, fr, math.pi, 2 * math.pi)
    cr.close_path()
    cr.set_source_rgb(*float_top)
    cr.fill()
    cr.arc(fx, fy, fr, 0, 2 * math.pi)
    cr.set_source_rgb(*INK)
    cr.set_line_width(OUTLINE)
    cr.stroke()
    inked_line(cr, [(fx, fy - fr - 2), (fx, fy - fr - 8)], float_top, 3)


def draw_cast(cr):
    cast_glyph(cr, GLYPH, GLYPH, RED, GLYPH)


def draw_cast_wait(cr):
    cast_glyph(cr, DIM, DIM, rgb("#9a7e7a"), DIM)


def draw_exit(cr):
    # A cross of two rounded bars: leave the minigame.
    inked_line(cr, [(38, 38), (90, 90)], GLYPH, 14)
    inked_line(cr, [(90, 38), (38, 90)], GLYPH, 14)


def draw_pull(cr):
    # The reel's crank on its badge, turned as the player pulls: a warm wheel with spokes
    # and a knob near the rim, so its turning shows.
    badge(cr, 128)
    c = 64
    cr.arc(c, c, 38, 0, 2 * math.pi)
    inked(cr, ACCENT)
    cr.arc(c, c, 27, 0, 2 * math.pi)
    cr.set_source_rgb(*rgb("#c46a16"))
    cr.fill()
    for i in range(3):
        a = -math.pi / 2 + i * 2 * math.pi / 3
        inked_line(cr, [(c, c), (c + 30 * math.cos(a), c + 30 * math.sin(a))], ACCENT, 6)
    cr.arc(c, c, 8, 0, 2 * math.pi)
    inked(cr, GLYPH)
    cr.arc(c, c - 28, 10, 0, 2 * math.pi)
    inked(cr, GLYPH)


def draw_joystick_ring(cr):
    # The pad: a see-through disc, a cream rim and a chevron for each way to walk.
    c, r = 128, 124
    cr.arc(c, c, r, 0, 2 * math.pi)
    cr.set_source_rgba(*INK, 0.55)
    cr.fill()
    cr.arc(c, c, r - OUTLINE * 2, 0, 2 * math.pi)
    cr.set_source_rgba(*SEA, 0.45)
    cr.fill()
    cr.arc(c, c, r - OUTLINE * 2 - RIM_WIDTH / 2, 0, 2 * math.pi)
    cr.set_source_rgba(*RIM, 0.95)
    cr.set_line_width(RIM_WIDTH)
    cr.stroke()
    for i in range(4):
        a = i * math.pi / 2
        tip = (c + 104 * math.cos(a), c + 104 * math.sin(a))
        side = a + math.pi / 2
        back = (c + 88 * math.cos(a), c + 88 * math.sin(a))
        left = (back[0] + 12 * math.cos(side), back[1] + 12 * math.sin(side))
        right = (back[0] - 12 * math.cos(side), back[1] - 12 * math.sin(side))
        inked_line(cr, [left, tip, right], RIM, 5)


def draw_joystick_knob(cr):
    # The knob under the thumb: cream, lit from above, with the shared outline.
    c, r = 64, 60
    cr.arc(c, c, r, 0, 2 * math.pi)
    cr.set_source_rgb(*INK)
    cr.fill()
    g = cairo.RadialGradient(c - 14, c - 18, 6, c, c, r)
    g.add_color_stop_rgb(0, 1, 1, 1)
    g.add_color_stop_rgb(1, *rgb("#cfc3a6"))
    cr.arc(c, c, r - OUTLINE, 0, 2 * math.pi)
    cr.set_source(g)
    cr.fill()
    cr.arc(c, c, r * 0.55, 0, 2 * math.pi)
    cr.set_source_rgba(*INK, 0.25)
    cr.set_line_width(OUTLINE)
    cr.stroke()


def draw_highlight(cr):
    # A warm glowing ring round a button that wants pressing.
    c = 64
    g = cairo.RadialGradient(c, c, 40, c, c, 64)
    g.add_color_stop_rgba(0, *ACCENT, 0)
    g.add_color_stop_rgba(0.55, *rgb("#ffd25a"), 0.95)
    g.add_color_stop_rgba(1, *ACCENT, 0)
    cr.arc(c, c, 64, 0, 2 * math.pi)
    cr.set_source(g)
    cr.fill()


def draw_journal(cr):
    # The fish journal: an open book on the badge, lines of notes on its left page and a
    # fish on its right.
    badge(cr, 128)
    for side in (-1, 1):
        cr.move_to(64, 44)
        cr.curve_to(64 + side * 14, 36, 64 + side * 30, 36, 64 + side * 38, 40)
        cr.line_to(64 + side * 38, 88)
        cr.curve_to(64 + side * 30, 84, 64 + side * 14, 84, 64, 92)
        cr.close_path()
        inked(cr, GLYPH)
    cr.set_source_rgb(*DIM)
    cr.set_line_width(3)
    for i in range(4):
        y = 52 + i * 9
        cr.move_to(34, y)
        cr.line_to(58, y + 1)
        cr.stroke()
    cr.move_to(70, 64)
    cr.curve_to(76, 55, 88, 55, 94, 64)
    cr.curve_to(88, 73, 76, 73, 70, 64)
    cr.close_path()
    cr.move_to(94, 64)
    cr.line_to(101, 57)
    cr.line_to(101, 71)
    cr.close_path()
    inked(cr, ACCENT, width=1.5)


def draw_quests(cr):
    # The quests: a scroll of tasks on the badge, two ticked and one still open.
    badge(cr, 128)
    cr.rectangle(40, 34, 48, 62)
    inked(cr, GLYPH)
    for y in (34, 96):
        cr.rectangle(34, y - 5, 60, 10)
        inked(cr, RIM)
    for i, done in enumerate((True, True, False)):
        y = 50 + i * 15
        if done:
            inked_line(cr, [(45, y), (49, y + 4), (56, y - 4)], ACCENT, 3)
        else:
            cr.rectangle(45, y - 4, 9, 8)
            inked(cr, GLYPH, width=1.2)
        cr.set_source_rgb(*DIM)
        cr.set_line_width(3)
        cr.move_to(61, y)
        cr.line_to(82, y)
        cr.stroke()


def draw_settings(cr):
    # The settings: a cog on the badge, eight teeth round a hub with a hole.
    badge(cr, 128)
    teeth = 8
    cr.new_path()
    for i in range(teeth * 2):
        a0 = (i - 0.5) * math.pi / teeth
        a1 = (i + 0.5) * math.pi / teeth
        r = 36 if i % 2 == 0 else 27
        cr.arc(64, 64, r, a0, a1)
    cr.close_path()
    inked(cr, GLYPH)
    cr.arc(64, 64, 11, 0, 2 * math.pi)
    inked(cr, SEA, width=1.5)


def draw_battery(cr):
    # Saving the battery: a battery lying on its side, two bars of three lit.
    cr.rectangle(8, 18, 44, 28)
    inked(cr, GLYPH)
    cr.rectangle(52, 26, 5, 12)
    inked(cr, GLYPH, width=1.5)
    for i in range(3):
        cr.rectangle(13 + i * 13, 23, 10, 18)
        cr.set_source_rgb(*(ACCENT if i < 2 else DIM))
        cr.fill()


def draw_infinity(cr):
    # No frame-rate cap: the infinity sign.
    points = []
    for i in range(65):
        t = i / 64 * 2 * math.pi
        d = 1 + math.sin(t) ** 2
        points.append((32 + 22 * math.cos(t) / d, 32 + 22 * math.sin(t) * math.cos(t) / d))
    inked_line(cr, points, GLYPH, 6)


def draw_dot(cr):
    # The small round badge a count sits on.
    badge(cr, 64, face=INK, lit=SEA, alpha=1)


# name, cell size, drawing
SPRITES = [
    ("badge", 128, draw_badge),
    ("cast", 128, draw_cast),
    ("cast_wait", 128, draw_cast_wait),
    ("exit", 128, draw_exit),
    ("pull", 128, draw_pull),
    ("joystick_knob", 128, draw_joystick_knob),
    ("highlight", 128, draw_highlight),
    ("dot", 64, draw_dot),
    ("joystick_ring", 256, draw_joystick_ring),
    ("journal", 128, draw_journal),
    ("quests", 128, draw_quests),
    ("settings", 128, draw_settings),
    ("battery", 64, draw_battery),
    ("infinity", 64, draw_infinity),
]


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else HERE.parent / "data"
    # Small cells in rows along the top, the ring among them, the journal below.
    width, height = 640, 512
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    sprites, x, y, row_height = [], 0, 0, 0
    for name, size, draw in SPRITES:
        if x + size > width:
            x, y, row_height = 0, y + row_height, 0
        cr = cairo.Context(surface)
        cr.rectangle(x, y, size, size)
        cr.clip()
        cr.translate(x, y)
        draw(cr)
        sprites.append((name, x, y, size))
        x, row_height = x + size, max(row_height, size)
    surface.flush()
    (out / "sprites").mkdir(parents=True, exist_ok=True)
    (out / "sprites" / "Fishing.png").write_bytes(
        item_icons.png_bytes(width, height, item_icons.straight_rgba(surface)))
    lines = ",\n".join('    { "name": "%s", "rect": [%d, %d, %d, %d] }' % (n, x, y, s, s) for n, x, y, s in sprites)
    (out / "sprites" / "Fishing.json").write_text(
        '{\n  "texture": "sprites/Fishing.png",\n  "sprites": [\n' + lines + "\n  ]\n}\n")


if __name__ == "__main__":
    main()
