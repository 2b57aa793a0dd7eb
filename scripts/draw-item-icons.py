#!/usr/bin/python3
# Draws every item's icon (fish, baits, rods, tools, boosters, currencies, chests) from the
# description tables below into one 128 px atlas: data/sprites/Items.png and its sheet Items.json.
# The output is byte-for-byte the same on every run: the PNG is encoded here, without time stamps.
#
#   /usr/bin/python3 scripts/draw-item-icons.py [output-folder]   (default: data/ of the repository)
#
# Needs python3-cairo (scripts/install-deps.sh).
import json, math, pathlib, struct, sys, zlib

import cairo

CELL = 128
COLUMNS = 10


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def shade(colour, factor):
    return tuple(max(0.0, min(1.0, c * factor)) for c in colour)


# ---------------------------------------------------------------------------------------------
# Fish: body shape, colours, fins, pattern. A secret fish glows; a rare fish wears a gold rim.
# shape: length and height as parts of the cell, hump (where the back is highest, 0 nose .. 1 tail)
# tail: fork | round | lunate | straight | eel;  dorsal: none | low | tall | sail | spiky | long
# pattern: none | stripes (across) | band (along) | spots | bars | belly
SHAPES = {
    "torpedo": dict(length=0.78, height=0.26, hump=0.40, belly=0.9),
    "deep":    dict(length=0.66, height=0.46, hump=0.45, belly=1.0),
    "slim":    dict(length=0.84, height=0.18, hump=0.50, belly=0.8),
    "round":   dict(length=0.56, height=0.50, hump=0.50, belly=1.1),
    "arrow":   dict(length=0.86, height=0.20, hump=0.65, belly=0.7),
    "humped":  dict(length=0.74, height=0.36, hump=0.30, belly=0.8),
    "flat":    dict(length=0.70, height=0.56, hump=0.50, belly=1.0),
}

FISH = [
    # name           shape      body       belly      fins       tail        dorsal   pattern    pattern colour
    ("Fish1",         "torpedo", "#8fa3b0", "#e6ecef", "#6b7f8c", "fork",     "low",   "none",    None),
    ("Fish2",         "deep",    "#d9a13b", "#f6e3b0", "#c0702a", "round",    "tall",  "bars",    "#6e4a1c"),
    ("Fish3",         "slim",    "#5f8f4e", "#dfe8b8", "#3f6a34", "fork",     "long",  "band",    "#2d4a25"),
    ("Fish4",         "round",   "#e8d26a", "#fff6c8", "#d8a530", "round",    "spiky", "spots",   "#8a6a1a"),
    ("Fish5",         "arrow",   "#7d8a3c", "#e5e2b0", "#5d6a2a", "straight", "low",   "spots",   "#e8e6a8"),
    ("Fish6",         "humped",  "#b56a8a", "#f3d4de", "#8a4566", "fork",     "tall",  "belly",   "#f3d4de"),
    ("Fish7",         "torpedo", "#3f74c2", "#d6e6f8", "#2a4f8a", "lunate",   "low",   "stripes", "#1e3a66"),
    ("Fish8",         "deep",    "#c43c3c", "#f7c8b8", "#8e2222", "fork",     "spiky", "none",    None),
    ("Fish9",         "flat",    "#8a7252", "#e2d3b8", "#6a5438", "round",    "long",  "spots",   "#4a3820"),
    ("Fish10",        "slim",    "#40b8b0", "#d8f5f2", "#2a857f", "lunate",   "low",   "band",    "#f4e04a"),
    ("Fish11",        "round",   "#f08a2a", "#ffe0b8", "#ffffff", "round",    "low",   "bars",    "#ffffff"),
    ("Fish12",        "humped",  "#546070", "#c8d0d8", "#3a4452", "straight", "sail",  "none",    None),
    ("Fish13",        "torpedo", "#a7c83a", "#f0f8c8", "#7a9a20", "fork",     "tall",  "stripes", "#4a6a10"),
    ("Fish14",        "deep",    "#7a4ab0", "#e0d0f4", "#5a2f8a", "lunate",   "sail",  "spots",   "#f0e0ff"),
    ("Fish15",        "arrow",   "#c8c8c0", "#ffffff", "#8a8a82", "fork",     "spiky", "band",    "#3a3a38"),
    ("Fish16",        "flat",    "#e86aa0", "#ffd8e8", "#b83a72", "round",    "tall",  "stripes", "#ffffff"),
    ("Fish17",        "slim",    "#2f4f3a", "#a8c8a0", "#e0a030", "eel",      "long",  "spots",   "#e0a030"),
    ("Fish18",        "humped",  "#d8b84a", "#fff2c0", "#3a6ac8", "lunate",   "low",   "belly",   "#3a6ac8"),
    ("Secret_fish1",  "deep",    "#30e0ff", "#e0ffff", "#ff40d0", "lunate",   "sail",  "stripes", "#ff40d0"),
    ("Secret_fish2",  "arrow",   "#ff3a3a", "#ffe040", "#ffb020", "fork",     "spiky", "band",    "#ffe040"),
    ("Secret_fish3",  "round",   "#a040ff", "#f0d8ff", "#40ffa0", "round",    "tall",  "spots",   "#40ffa0"),
    ("Secret_fish4",  "torpedo", "#202838", "#5a6a8a", "#40a0ff", "fork",     "sail",  "spots",   "#a0e0ff"),
    ("Rare_fish1",    "flat",    "#f4c430", "#fff8d8", "#e08020", "lunate",   "spiky", "bars",    "#b05010"),
    ("Rare_fish2",    "slim",    "#e0e8f0", "#ffffff", "#5080c0", "fork",     "sail",  "band",    "#5080c0"),
    ("Rare_fish3",    "humped",  "#20a060", "#c8f0d8", "#f0f040", "round",    "spiky", "stripes", "#f0f040"),
    ("Rare_fish4",    "deep",    "#1a1a1a", "#5a5a5a", "#e03030", "fork",     "tall",  "spots",   "#ffd040"),
]


def star_path(cr, cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / points
        (cr.move_to if i == 0 else cr.line_to)(cx + r * math.cos(a), cy + r * math.sin(a))
    cr.close_path()


def fish_body_path(cr, nose, tail, top, bottom, hump, cy):
    length = tail - nose
    peak = nose + length * hump
    cr.move_to(nose, cy)
    cr.curve_to(nose, cy - top * 0.7, peak - length * 0.25, cy - top, peak, cy - top)
    cr.curve_to(peak + length * 0.3, cy - top, tail - length * 0.1, cy - top * 0.3, tail, cy - top * 0.18)
    cr.line_to(tail, cy + bottom * 0.18)
    cr.curve_to(tail - length * 0.1, cy + bottom * 0.3, peak + length * 0.3, cy + bottom, peak, cy + bottom)
    cr.curve_to(peak - length * 0.25, cy + bottom, nose, cy + bottom * 0.7, nose, cy)
    cr.close_path()


def draw_fish(cr, name, shape, body, belly, fins, tail_kind, dorsal, pattern, pattern_colour):
    s = SHAPES[shape]
    body, belly, fins = rgb(body), rgb(belly), rgb(fins)
    outline = shade(body, 0.4)
    secret, rare = name.startswith("Secret"), name.startswith("Rare")
    cy = 66
    tail_room = 26 if tail_kind != "eel" else 4  # how far the tail reaches past the body
    length = min(CELL * s["length"], CELL - 8 - tail_room)
    nose = (CELL - length - tail_room) / 2
    tail = nose + length
    top = CELL * s["height"] / 2
    bottom = top * s["belly"]

    if secret:  # a glowing halo and sparkles: nothing else looks like this
        glow = cairo.RadialGradient(64, 64, 8, 64, 64, 64)
        glow.add_color_stop_rgba(0, *fins, 0.85)
        glow.add_color_stop_rgba(0.6, *body, 0.35)
        glow.add_color_stop_rgba(1, *body, 0)
        cr.set_source(glow)
        cr.arc(64, 64, 64, 0, 2 * math.pi)
        cr.fill()
        for (x, y, r) in ((18, 20, 9), (110, 22, 7), (104, 108, 8), (22, 104, 6)):
            star_path(cr, x, y, r, r * 0.35, 4, 0)
            cr.set_source_rgb(1, 1, 0.85)
            cr.fill()

    # tail
    cr.new_path()
    tx, th = tail - 2, max(top, 16) * 1.05
    if tail_kind == "fork":
        cr.move_to(tx, cy)
        cr.line_to(tx + 24, cy - th)
        cr.line_to(tx + 16, cy)
        cr.line_to(tx + 24, cy + th)
    elif tail_kind == "round":
        cr.move_to(tx, cy - 4)
        cr.curve_to(tx + 30, cy - th, tx + 30, cy + th, tx, cy + 4)
    elif tail_kind == "lunate":
        cr.move_to(tx, cy)
        cr.curve_to(tx + 10, cy - th * 0.6, tx + 20, cy - th, tx + 26, cy - th * 1.1)
        cr.curve_to(tx + 16, cy - th * 0.4, tx + 16, cy + th * 0.4, tx + 26, cy + th * 1.1)
        cr.curve_to(tx + 20, cy + th, tx + 10, cy + th * 0.6, tx, cy)
    elif tail_kind == "straight":
        cr.move_to(tx, cy - 3)
        cr.line_to(tx + 22, cy - th * 0.9)
        cr.line_to(tx + 22, cy + th * 0.9)
        cr.line_to(tx, cy + 3)
    else:  # eel: a fin running round the tip
        cr.move_to(tx - 10, cy - top * 0.4)
        cr.curve_to(tx + 8, cy - top * 0.9, tx + 10, cy + top * 0.9, tx - 10, cy + top * 0.4)
    cr.close_path()
    cr.set_source_rgb(*fins)
    cr.fill_preserve()
    cr.set_source_rgb(*outline)
    cr.set_line_width(2.5)
    cr.stroke()

    # dorsal fin
    length_px = tail - nose
    cr.new_path()
    base = cy - top * 0.92
    if dorsal == "low":
        cr.move_to(nose + length_px * 0.35, base)
        cr.curve_to(nose + length_px * 0.45, base - 12, nose + length_px * 0.6, base - 12, nose + length_px * 0.68, base + 2)
    elif dorsal == "tall":
        cr.move_to(nose + length_px * 0.35, base)
        cr.line_to(nose + length_px * 0.5, base - 24)
        cr.line_to(nose + length_px * 0.62, base + 2)
    elif dorsal == "sail":
        cr.move_to(nose + length_px * 0.22, base + 2)
        cr.curve_to(nose + length_px * 0.3, base - 40, nose + length_px * 0.7, base - 34, nose + length_px * 0.8, base + 4)
    elif dorsal == "spiky":
        x0, x1 = nose + length_px * 0.28, nose + length_px * 0.72
        cr.move_to(x0, base + 2)
        n = 5
        for i in range(n):
            cr.line_to(x0 + (x1 - x0) * (i + 0.5) / n, base - 18)
            cr.line_to(x0 + (x1 - x0) * (i + 1) / n, base + 1)
    elif dorsal == "long":
        cr.move_to(nose + length_px * 0.25, base + 2)
        cr.curve_to(nose + length_px * 0.3, base - 10, nose + length_px * 0.85, base - 8, nose + length_px * 0.95, cy - top * 0.2)
    if dorsal != "none":
        cr.close_path()
        cr.set_source_rgb(*fins)
        cr.fill_preserve()
        cr.set_source_rgb(*outline)
        cr.set_line_width(2.5)
        cr.stroke()
    # belly fin
    cr.new_path()
    bx = nose + length_px * 0.42
    cr.move_to(bx, cy + bottom * 0.85)
    cr.line_to(bx + 8, cy + bottom * 0.85 + 12)
    cr.line_to(bx + 16, cy + bottom * 0.8)
    cr.close_path()
    cr.set_source_rgb(*fins)
    cr.fill_preserve()
    cr.set_source_rgb(*outline)
    cr.set_line_width(2)
    cr.stroke()

    # body: colour over a lighter belly, then the pattern clipped to the body
    fish_body_path(cr, nose, tail, top, bottom, s["hump"], cy)
    gradient = cairo.LinearGradient(0, cy - top, 0, cy + bottom)
    gradient.add_color_stop_rgb(0, *shade(body, 0.85))
    gradient.add_color_stop_rgb(0.45, *body)
    gradient.add_color_stop_rgb(1, *belly)
    cr.set_source(gradient)
    cr.fill_preserve()
    cr.save()
    cr.clip()
    if pattern != "none":
        pc = rgb(pattern_colour)
        cr.set_source_rgb(*pc)
        if pattern == "stripes":
            for i in range(1, 5):
                x = nose + length_px * (0.18 + i * 0.15)
                cr.rectangle(x, cy - top, 5, top + bottom)
            cr.fill()
        elif pattern == "bars":
            for i in range(3):
                x = nose + length_px * (0.25 + i * 0.22)
                cr.rectangle(x, cy - top, 9, top + bottom)
            cr.fill()
        elif pattern == "band":
            cr.rectangle(nose, cy - top * 0.15, length_px, top * 0.3 + 2)
            cr.fill()
        elif pattern == "belly":
            cr.rectangle(nose, cy + bottom * 0.2, length_px, bottom)
            cr.fill()
        elif pattern == "spots":
            for i, (fx, fy) in enumerate(((0.35, -0.4), (0.5, 0.1), (0.62, -0.5), (0.75, -0.1),
                                          (0.45, -0.75), (0.85, -0.35), (0.28, 0.05))):
                cr.arc(nose + length_px * fx, cy + top * fy, 3.5 if i % 2 else 4.5, 0, 2 * math.pi)
                cr.fill()
    cr.restore()
    fish_body_path(cr, nose, tail, top, bottom, s["hump"], cy)
    if rare:  # a gold rim
        cr.set_source_rgb(1.0, 0.84, 0.2)
        cr.set_line_width(5)
        cr.stroke_preserve()
    cr.set_source_rgb(*outline)
    cr.set_line_width(2.5)
    cr.stroke()

    # gill and eye
    gx = nose + length_px * 0.2
    cr.arc(gx + 10, cy, top * 0.55, math.pi * 0.7, math.pi * 1.3)
    cr.set_source_rgb(*shade(body, 0.55))
    cr.set_line_width(2)
    cr.stroke()
    ex, ey, er = nose + length_px * 0.1 + 3, cy - top * 0.3, max(4.5, top * 0.16)
    cr.arc(ex, ey, er, 0, 2 * math.pi)
    cr.set_source_rgb(1, 1, 1)
    cr.fill_preserve()
    cr.set_source_rgb(*outline)
    cr.set_line_width(1.5)
    cr.stroke()
    cr.arc(ex - 0.5, ey, er * 0.55, 0, 2 * math.pi)
    cr.set_source_rgb(0.05, 0.05, 0.08)
    cr.fill()


# ---------------------------------------------------------------------------------------------
# Baits: what the bait is, in the colours of its tier.
BAITS = [
    # name          kind          main       second     count
    ("worms_1",     "worm",       "#e89a8a", "#c06a5e", 1),
    ("worms_2",     "worm",       "#c83a3a", "#8a1a1a", 2),
    ("worms_3",     "maggots",    "#f4ecd0", "#c8b88a", 3),
    ("worms_4",     "worm",       "#40c8f0", "#f0f8ff", 3),
    ("bugs_1",      "grasshopper", "#7ac23a", "#4a8a1a", 1),
    ("bugs_2",      "beetle",     "#7a4a22", "#3a220e", 1),
    ("bugs_3",      "fly",        "#3a3a4a", "#a8d8ff", 1),
    ("bugs_4",      "beetle",     "#f0c030", "#30a070", 1),
    ("product_1",   "bread",      "#e8b870", "#fff0d0", 1),
    ("product_2",   "corn",       "#f8d830", "#d8a010", 5),
    ("product_3",   "cheese",     "#f8d860", "#e0a820", 1),
    ("product_4",   "dough",      "#f0e0c8", "#c89a70", 3),
    ("delicacy_1",  "shrimp",     "#f08060", "#c04a30", 1),
    ("delicacy_2",  "squid",      "#f0d0e0", "#b07090", 1),
    ("delicacy_3",  "roe",        "#f04020", "#ffd0a0", 9),
    ("delicacy_4",  "shell",      "#f8f0f8", "#b0a0d0", 1),
    ("unknown",     "unknown",    "#8a9aa8", "#ffffff", 1),
]


def outline_fill(cr, fill, line, width=3):
    cr.set_source_rgb(*fill)
    cr.fill_preserve()
    cr.set_source_rgb(*line)
    cr.set_line_width(width)
    cr.stroke()


def outlined_stroke(cr, colour, line, width, line_width):
    """Strokes the current path as a band of colour inside a darker rim."""
    cr.set_source_rgb(*line)
    cr.set_line_width(line_width)
    cr.stroke_preserve()
    cr.set_source_rgb(*colour)
    cr.set_line_width(width)
    cr.stroke()


def draw_bait(cr, kind, main, second, count):
    main, second = rgb(main), rgb(second)
    dark = shade(second, 0.6)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    if kind == "worm":
        for i in range(count):
            oy = 64 + (i - (count - 1) / 2) * 26
            cr.move_to(18, oy)
            for k in range(1, 5):
                cr.curve_to(18 + k * 23 - 15, oy - 16 * (1 if k % 2 else -1),
                            18 + k * 23 - 8, oy - 16 * (1 if k % 2 else -1), 18 + k * 23, oy)
            outlined_stroke(cr, main, dark, 12 if count == 1 else 8.5, 17 if count == 1 else 13)
            cr.arc(103, oy, 3, 0, 2 * math.pi)
            cr.set_source_rgb(*second)
            cr.fill()
    elif kind == "maggots":
        for i, (x, y, a) in enumerate(((40, 48, -0.4), (84, 52, 0.5), (62, 86, 0.1))):
            cr.save()
            cr.translate(x, y)
            cr.rotate(a)
            cr.scale(1, 0.55)
            cr.arc(0, 0, 26, 0, 2 * math.pi)
            cr.restore()
            outline_fill(cr, main, dark)
            for k in (-12, -4, 4, 12):
                cr.move_to(x + k * math.cos(a) - 8 * math.sin(a) * 0.9, y + k * math.sin(a) + 8 * math.cos(a) * 0.9)
                cr.line_to(x + k * math.cos(a) + 8 * math.sin(a) * 0.9, y + k * math.sin(a) - 8 * math.cos(a) * 0.9)
            cr.set_source_rgb(*second)
            cr.set_line_width(2)
            cr.stroke()
    elif kind == "grasshopper":
        cr.move_to(60, 70)
        cr.line_to(96, 36)
        cr.line_to(112, 96)
        cr.set_source_rgb(*dark)
        cr.set_line_width(6)
        cr.stroke()
        cr.save()
        cr.translate(62, 70)
        cr.scale(1, 0.45)
        cr.arc(0, 0, 44, 0, 2 * math.pi)
        cr.restore()
        outline_fill(cr, main, dark)
        cr.arc(24, 62, 14, 0, 2 * math.pi)
        outline_fill(cr, main, dark)
        cr.arc(20, 58, 4, 0, 2 * math.pi)
        cr.set_source_rgb(0, 0, 0)
        cr.fill()
        cr.move_to(16, 50)
        cr.curve_to(10, 24, 30, 14, 44, 12)
        cr.set_source_rgb(*dark)
        cr.set_line_width(3)
        cr.stroke()
    elif kind == "beetle":
        for side in (-1, 1):
            for k in (-18, 0, 18):
                cr.move_to(64, 66 + k)
                cr.line_to(64 + side * 48, 66 + k + 10)
        cr.set_source_rgb(0.1, 0.08, 0.05)
        cr.set_line_width(5)
        cr.stroke()
        cr.arc(64, 30, 14, 0, 2 * math.pi)
        outline_fill(cr, dark, (0.05, 0.05, 0.05))
        cr.save()
        cr.translate(64, 72)
        cr.scale(0.8, 1)
        cr.arc(0, 0, 38, 0, 2 * math.pi)
        cr.restore()
        outline_fill(cr, main, (0.1, 0.08, 0.05))
        cr.move_to(64, 42)
        cr.line_to(64, 110)
        cr.set_source_rgb(*second)
        cr.set_line_width(4)
        cr.stroke()
        for x, y in ((50, 62), (78, 62), (52, 88), (76, 88)):
            cr.arc(x, y, 5, 0, 2 * math.pi)
            cr.set_source_rgb(*second)
            cr.fill()
    elif kind == "fly":
        for x, a in ((38, -0.5), (90, 0.5)):
            cr.save()
            cr.translate(x, 44)
            cr.rotate(a)
            cr.scale(0.6, 1)
            cr.arc(0, 0, 30, 0, 2 * math.pi)
            cr.restore()
            cr.set_source_rgba(*second, 0.85)
            cr.fill_preserve()
            cr.set_source_rgb(0.3, 0.4, 0.5)
            cr.set_line_width(2)
            cr.stroke()
        cr.save()
        cr.translate(64, 76)
        cr.scale(0.6, 1)
        cr.arc(0, 0, 32, 0, 2 * math.pi)
        cr.restore()
        outline_fill(cr, main, (0.05, 0.05, 0.08))
        cr.arc(64, 40, 16, 0, 2 * math.pi)
        outline_fill(cr, main, (0.05, 0.05, 0.08))
        for x in (54, 74):
            cr.arc(x, 36, 8, 0, 2 * math.pi)
            cr.set_source_rgb(0.8, 0.1, 0.1)
            cr.fill()
    elif kind == "bread":
        cr.move_to(22, 112)
        cr.line_to(22, 56)
        cr.curve_to(10, 20, 118, 20, 106, 56)
        cr.line_to(106, 112)
        cr.close_path()
        outline_fill(cr, main, shade(main, 0.55), 5)
        cr.move_to(34, 104)
        cr.line_to(34, 60)
        cr.curve_to(26, 34, 102, 34, 94, 60)
        cr.line_to(94, 104)
        cr.close_path()
        cr.set_source_rgb(*second)
        cr.fill()
    elif kind == "corn":
        positions = ((40, 44), (84, 44), (62, 64), (40, 88), (86, 88))
        for x, y in positions[:count]:
            cr.move_to(x, y - 20)
            cr.curve_to(x + 22, y - 20, x + 18, y + 18, x, y + 18)
            cr.curve_to(x - 18, y + 18, x - 22, y - 20, x, y - 20)
            outline_fill(cr, main, second)
            cr.arc(x - 2, y - 6, 4, 0, 2 * math.pi)
            cr.set_source_rgb(1, 1, 0.85)
            cr.fill()
    elif kind == "cheese":
        cr.move_to(14, 96)
        cr.line_to(114, 96)
        cr.line_to(114, 64)
        cr.line_to(30, 36)
        cr.line_to(14, 66)
        cr.close_path()
        outline_fill(cr, main, shade(second, 0.7), 4)
        for x, y, r in ((44, 74, 8), (80, 80, 6), (96, 66, 5), (62, 58, 4)):
            cr.arc(x, y, r, 0, 2 * math.pi)
            cr.set_source_rgb(*second)
            cr.fill()
    elif kind == "dough":
        for x, y, r in ((44, 80, 26), (86, 80, 24), (64, 44, 24))[:count]:
            cr.arc(x, y, r, 0, 2 * math.pi)
            grad = cairo.RadialGradient(x - r * 0.4, y - r * 0.4, 2, x, y, r)
            grad.add_color_stop_rgb(0, 1, 1, 0.95)
            grad.add_color_stop_rgb(1, *main)
            cr.set_source(grad)
            cr.fill_preserve()
            cr.set_source_rgb(*second)
            cr.set_line_width(3)
            cr.stroke()
    elif kind == "shrimp":
        cr.arc(64, 68, 38, math.pi * 0.9, math.pi * 2.25)
        cr.set_source_rgb(*second)
        cr.set_line_width(30)
        cr.stroke()
        cr.arc(64, 68, 38, math.pi * 0.9, math.pi * 2.25)
        cr.set_source_rgb(*main)
        cr.set_line_width(22)
        cr.stroke()
        for k in range(6):
            a = math.pi * (1.05 + k * 0.2)
            cr.move_to(64 + 27 * math.cos(a), 68 + 27 * math.sin(a))
            cr.line_to(64 + 49 * math.cos(a), 68 + 49 * math.sin(a))
        cr.set_source_rgb(*second)
        cr.set_line_width(2.5)
        cr.stroke()
        cr.move_to(84, 104)
        cr.line_to(108, 118)
        cr.line_to(110, 96)
        cr.close_path()
        outline_fill(cr, main, second)
        cr.move_to(28, 66)
        cr.curve_to(10, 40, 20, 20, 40, 10)
        cr.set_source_rgb(*second)
        cr.set_line_width(2.5)
        cr.stroke()
        cr.arc(34, 60, 4, 0, 2 * math.pi)
        cr.set_source_rgb(0, 0, 0)
        cr.fill()
    elif kind == "squid":
        for k in range(5):
            x = 40 + k * 12
            cr.move_to(x, 70)
            cr.curve_to(x - 8, 90, x + 8, 100, x - 2, 120)
        cr.set_source_rgb(*second)
        cr.set_line_width(7)
        cr.stroke()
        cr.move_to(64, 8)
        cr.curve_to(100, 30, 96, 60, 92, 76)
        cr.line_to(36, 76)
        cr.curve_to(32, 60, 28, 30, 64, 8)
        cr.close_path()
        outline_fill(cr, main, second, 4)
        for x in (52, 76):
            cr.arc(x, 62, 6, 0, 2 * math.pi)
            cr.set_source_rgb(0.1, 0.1, 0.2)
            cr.fill()
    elif kind == "roe":
        for i in range(count):
            x, y = 40 + (i % 3) * 24 + (12 if (i // 3) % 2 else 0), 40 + (i // 3) * 22
            cr.arc(x, y, 12, 0, 2 * math.pi)
            grad = cairo.RadialGradient(x - 4, y - 4, 1, x, y, 12)
            grad.add_color_stop_rgb(0, *second)
            grad.add_color_stop_rgb(1, *main)
            cr.set_source(grad)
            cr.fill_preserve()
            cr.set_source_rgb(*shade(main, 0.5))
            cr.set_line_width(1.5)
            cr.stroke()
    elif kind == "shell":
        cr.move_to(64, 112)
        for k in range(7):
            a = math.pi * (1.0 + k / 6)
            cr.line_to(64 + 52 * math.cos(a), 84 + 60 * math.sin(a))
        cr.close_path()
        outline_fill(cr, main, second, 4)
        for k in range(1, 6):
            a = math.pi * (1.0 + k / 6)
            cr.move_to(64, 110)
            cr.line_to(64 + 48 * math.cos(a), 84 + 56 * math.sin(a))
        cr.set_source_rgb(*second)
        cr.set_line_width(3)
        cr.stroke()
        cr.arc(64, 96, 12, 0, 2 * math.pi)
        grad = cairo.RadialGradient(60, 92, 1, 64, 96, 12)
        grad.add_color_stop_rgb(0, 1, 1, 1)
        grad.add_color_stop_rgb(1, 0.85, 0.8, 0.95)
        cr.set_source(grad)
        cr.fill()
    else:  # unknown: a question mark on a grey disc
        cr.arc(64, 64, 52, 0, 2 * math.pi)
        outline_fill(cr, main, shade(main, 0.55), 4)
        draw_question(cr, second)


def draw_question(cr, colour):
    cr.arc(64, 48, 18, math.pi * 1.05, math.pi * 2.3)
    cr.curve_to(70, 70, 64, 70, 64, 80)
    cr.set_source_rgb(*colour)
    cr.set_line_width(11)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.stroke()
    cr.arc(64, 98, 7, 0, 2 * math.pi)
    cr.fill()


# ---------------------------------------------------------------------------------------------
# Rods: three materials of five tiers each. Each tier has its own blank colour; the tier within
# a material is the number of rings on the blank, and the reel grows with it.
ROD_MATERIALS = [
    # grip       reel       ring
    ("#6a4020", "#8a8a8a", "#3a2410"),   # bamboo
    ("#202830", "#c8ccd0", "#e8f0ff"),   # fibreglass
    ("#7a1010", "#f0c030", "#f0c030"),   # carbon and gold
]
ROD_BLANKS = [
    "#f0c850", "#70b030", "#e86030", "#f4f0e0", "#2a1a0a",   # bamboo
    "#2a6ae0", "#30d070", "#e03030", "#9a40d0", "#f08a10",   # fibreglass
    "#202020", "#4a8ac8", "#c03080", "#30a060", "#e8c040",   # carbon; the last all gold
]


def draw_rod(cr, tier):
    grip, reel, ring = (rgb(c) for c in ROD_MATERIALS[(tier - 1) // 5])
    blank = rgb(ROD_BLANKS[tier - 1])
    rings = (tier - 1) % 5 + 1
    x0, y0, x1, y1 = 22, 110, 112, 14
    dx, dy = x1 - x0, y1 - y0
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    # the line, from the tip down
    cr.move_to(x1, y1)
    cr.curve_to(118, 40, 116, 70, 110, 100)
    cr.set_source_rgb(0.85, 0.9, 0.95)
    cr.set_line_width(1.5)
    cr.stroke()
    # the blank, thinner toward the tip
    cr.move_to(x0, y0)
    cr.line_to(x1, y1)
    cr.set_source_rgb(*shade(blank, 0.5))
    cr.set_line_width(13)
    cr.stroke()
    cr.move_to(x0, y0)
    cr.line_to(x1, y1)
    cr.set_source_rgb(*blank)
    cr.set_line_width(9)
    cr.stroke()
    # the grip
    cr.move_to(x0, y0)
    cr.line_to(x0 + dx * 0.26, y0 + dy * 0.26)
    cr.set_source_rgb(*grip)
    cr.set_line_width(14)
    cr.stroke()
    # the tier's rings
    for k in range(rings):
        t = 0.40 + k * 0.11
        cx, cy = x0 + dx * t, y0 + dy * t
        cr.arc(cx, cy, 6.5, 0, 2 * math.pi)
        cr.set_source_rgb(*ring)
        cr.fill_preserve()
        cr.set_source_rgb(0.05, 0.05, 0.05)
        cr.set_line_width(1.5)
        cr.stroke()
    # the reel
    rx, ry, rr = x0 + dx * 0.28 + 4, y0 + dy * 0.28 + 12, 10 + rings * 1.6
    cr.arc(rx, ry, rr, 0, 2 * math.pi)
    cr.set_source_rgb(*blank)
    cr.fill_preserve()
    cr.set_source_rgb(*shade(reel, 0.4))
    cr.set_line_width(3)
    cr.stroke()
    cr.arc(rx, ry, rr * 0.5, 0, 2 * math.pi)
    cr.set_source_rgb(*reel)
    cr.fill()
    if tier == 15:  # the last rod shines
        star_path(cr, 100, 34, 14, 5, 4, 0)
        cr.set_source_rgb(1, 1, 0.8)
        cr.fill()


# ---------------------------------------------------------------------------------------------
# Tools, the booster and the game's own pictures.
def draw_hand(cr):
    skin, line = rgb("#f0c8a0"), rgb("#a06a40")
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    for x, top in ((40, 30), (56, 18), (72, 18), (88, 28)):
        cr.move_to(x, 80)
        cr.line_to(x, top)
        outlined_stroke(cr, skin, line, 12, 17)
    cr.move_to(32, 84)
    cr.line_to(14, 64)
    outlined_stroke(cr, skin, line, 12, 17)
    cr.move_to(30, 70)
    cr.curve_to(30, 124, 98, 124, 98, 70)
    cr.line_to(98, 56)
    cr.line_to(30, 56)
    cr.close_path()
    outline_fill(cr, skin, line, 2.5)


def draw_hook(cr, colour=rgb("#c8d0d8"), dark=rgb("#505a64")):
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    for width, c in ((17, dark), (11, colour)):
        cr.move_to(72, 16)
        cr.line_to(72, 80)
        cr.arc(56, 80, 16, 0, math.pi)
        cr.line_to(40, 66)
        cr.set_source_rgb(*c)
        cr.set_line_width(width)
        cr.stroke()
    cr.move_to(40, 58)
    cr.line_to(30, 74)
    cr.line_to(40, 72)
    cr.close_path()
    outline_fill(cr, colour, dark, 2)
    cr.arc(72, 14, 8, 0, 2 * math.pi)
    cr.set_source_rgb(*dark)
    cr.set_line_width(4)
    cr.stroke()


def draw_shovel(cr):
    cr.translate(10, 12)
    cr.scale(0.85, 0.85)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.move_to(28, 100)
    cr.line_to(90, 38)
    outlined_stroke(cr, rgb("#a87040"), rgb("#5a3a1a"), 7, 12)
    cr.move_to(18, 92)
    cr.line_to(36, 110)
    cr.set_source_rgb(*rgb("#3a2410"))
    cr.set_line_width(10)
    cr.stroke()
    cr.save()
    cr.translate(98, 30)
    cr.rotate(-math.pi / 4)
    cr.move_to(-16, 8)
    cr.line_to(16, 8)
    cr.line_to(16, -16)
    cr.curve_to(16, -30, 0, -38, 0, -38)
    cr.curve_to(0, -38, -16, -30, -16, -16)
    cr.close_path()
    cr.restore()
    outline_fill(cr, rgb("#b8c0c8"), rgb("#4a525a"), 3)


def draw_bag(cr):
    cr.move_to(34, 40)
    cr.curve_to(6, 60, 8, 118, 64, 118)
    cr.curve_to(120, 118, 122, 60, 94, 40)
    cr.close_path()
    outline_fill(cr, rgb("#c89a5a"), rgb("#6a4a20"), 4)
    cr.move_to(34, 40)
    cr.line_to(94, 40)
    cr.line_to(86, 26)
    cr.line_to(42, 26)
    cr.close_path()
    outline_fill(cr, rgb("#a87a3a"), rgb("#6a4a20"), 4)
    cr.move_to(36, 42)
    cr.line_to(92, 42)
    cr.set_source_rgb(*rgb("#c83a2a"))
    cr.set_line_width(6)
    cr.stroke()
    star_path(cr, 64, 82, 18, 8)
    cr.set_source_rgb(*rgb("#f0d070"))
    cr.fill()


def draw_hatchet(cr):
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.move_to(36, 112)
    cr.line_to(80, 24)
    outlined_stroke(cr, rgb("#b07a40"), rgb("#5a3a1a"), 8, 13)
    cr.move_to(70, 26)
    cr.line_to(108, 20)
    cr.curve_to(118, 40, 114, 62, 104, 70)
    cr.line_to(64, 46)
    cr.close_path()
    outline_fill(cr, rgb("#9aa4ae"), rgb("#3a424a"), 3)
    cr.move_to(106, 22)
    cr.curve_to(116, 40, 112, 60, 102, 68)
    cr.set_source_rgb(0.95, 0.97, 1)
    cr.set_line_width(3)
    cr.stroke()


def draw_pistol(cr):
    cr.move_to(16, 36)
    cr.line_to(112, 36)
    cr.line_to(112, 58)
    cr.line_to(64, 58)
    cr.line_to(56, 104)
    cr.line_to(30, 104)
    cr.line_to(36, 58)
    cr.line_to(16, 58)
    cr.close_path()
    outline_fill(cr, rgb("#f08a20"), rgb("#6a3008"), 4)
    cr.rectangle(20, 40, 88, 6)
    cr.set_source_rgb(*rgb("#ffd080"))
    cr.fill()
    cr.move_to(60, 58)
    cr.curve_to(60, 78, 76, 78, 78, 58)
    cr.set_source_rgb(*rgb("#6a3008"))
    cr.set_line_width(4)
    cr.stroke()
    for x, y in ((118, 30), (120, 47), (118, 64)):
        cr.move_to(x - 2, y)
        cr.line_to(x + 6, y)
    cr.set_source_rgb(*rgb("#ffe040"))
    cr.set_line_width(4)
    cr.stroke()


def draw_coin(cr):
    cr.arc(64, 64, 52, 0, 2 * math.pi)
    outline_fill(cr, rgb("#f4c430"), rgb("#a06a10"), 5)
    cr.arc(64, 64, 38, 0, 2 * math.pi)
    cr.set_source_rgb(*rgb("#d8a020"))
    cr.set_line_width(4)
    cr.stroke()
    star_path(cr, 64, 66, 24, 10)
    cr.set_source_rgb(*rgb("#fff0a0"))
    cr.fill()


def draw_pearl(cr):
    cr.arc(64, 64, 48, 0, 2 * math.pi)
    grad = cairo.RadialGradient(48, 46, 4, 64, 64, 48)
    grad.add_color_stop_rgb(0, 1, 1, 1)
    grad.add_color_stop_rgb(0.5, 0.92, 0.9, 0.98)
    grad.add_color_stop_rgb(1, 0.7, 0.66, 0.86)
    cr.set_source(grad)
    cr.fill_preserve()
    cr.set_source_rgb(*rgb("#7a6a9a"))
    cr.set_line_width(3)
    cr.stroke()
    cr.arc(46, 44, 10, 0, 2 * math.pi)
    cr.set_source_rgba(1, 1, 1, 0.9)
    cr.fill()


def draw_star(cr):
    star_path(cr, 64, 68, 58, 24)
    outline_fill(cr, rgb("#ffd030"), rgb("#b07a00"), 5)


def draw_rod_card(cr):
    cr.save()
    cr.translate(64, 64)
    cr.rotate(-0.12)
    cr.rectangle(-36, -52, 72, 104)
    cr.restore()
    outline_fill(cr, rgb("#3a6ab0"), rgb("#f0f4ff"), 5)
    cr.save()
    cr.translate(14, 14)
    cr.scale(0.78, 0.78)
    draw_rod(cr, 8)
    cr.restore()


def draw_open_location(cr):
    cr.move_to(64, 118)
    cr.curve_to(30, 74, 22, 58, 22, 46)
    cr.arc(64, 46, 42, math.pi, 2 * math.pi)
    cr.curve_to(106, 58, 98, 74, 64, 118)
    cr.close_path()
    outline_fill(cr, rgb("#40b050"), rgb("#1a5a24"), 4)
    cr.arc(64, 46, 18, 0, 2 * math.pi)
    cr.set_source_rgb(1, 1, 1)
    cr.fill()


def draw_locked(cr):
    cr.arc(64, 52, 26, math.pi, 2 * math.pi)
    cr.set_source_rgb(*rgb("#8a929a"))
    cr.set_line_width(12)
    cr.stroke()
    cr.rectangle(24, 52, 80, 62)
    outline_fill(cr, rgb("#e0a830"), rgb("#7a5010"), 4)
    cr.arc(64, 78, 9, 0, 2 * math.pi)
    cr.set_source_rgb(*rgb("#3a2a10"))
    cr.fill()
    cr.rectangle(60, 80, 8, 18)
    cr.fill()


# The lootbox chests by tier: wood, iron, gold, gems.
CHESTS = [
    ("lootBox_1", "#a0683a", "#5a3a1a", "#8a8a8a"),
    ("lootBox_2", "#7a8a9a", "#3a4450", "#d0d8e0"),
    ("lootBox_3", "#d8a020", "#7a5008", "#fff0a0"),
    ("lootBox_4", "#7a30b0", "#3a1060", "#40f0e0"),
]


def draw_chest(cr, wood, dark, metal):
    wood, dark, metal = rgb(wood), rgb(dark), rgb(metal)
    cr.rectangle(14, 58, 100, 56)
    outline_fill(cr, wood, dark, 4)
    cr.move_to(14, 58)
    cr.curve_to(14, 18, 114, 18, 114, 58)
    cr.close_path()
    outline_fill(cr, shade(wood, 1.15), dark, 4)
    for x in (30, 98):
        cr.rectangle(x - 5, 30, 10, 84)
        cr.set_source_rgb(*metal)
        cr.fill()
    cr.rectangle(14, 54, 100, 9)
    cr.set_source_rgb(*metal)
    cr.fill()
    cr.rectangle(54, 52, 20, 24)
    outline_fill(cr, metal, dark, 3)
    cr.arc(64, 62, 4, 0, 2 * math.pi)
    cr.set_source_rgb(*dark)
    cr.fill()


ICONS = [("fish/" + row[0], (lambda r: lambda cr: draw_fish(cr, *r))(row)) for row in FISH]
ICONS += [("baits/" + row[0], (lambda r: lambda cr: draw_bait(cr, *r[1:]))(row)) for row in BAITS]
ICONS += [("rods/regular_%d" % t, (lambda t: lambda cr: draw_rod(cr, t))(t)) for t in range(1, 16)]
ICONS += [
    ("tools/none", draw_hand),
    ("tools/tool_hook", draw_hook),
    ("tools/tool_shovel", draw_shovel),
    ("tools/tool_bag", draw_bag),
    ("tools/tool_hatchet", draw_hatchet),
    ("boosters/pistol", draw_pistol),
    ("coin", draw_coin),
    ("pearl", draw_pearl),
    ("star", draw_star),
    ("rodCard", draw_rod_card),
    ("fishin_hook", lambda cr: draw_hook(cr, rgb("#f0d060"), rgb("#7a5a10"))),
    ("open_location", draw_open_location),
    ("locked", draw_locked),
]
ICONS += [(row[0], (lambda r: lambda cr: draw_chest(cr, *r[1:]))(row)) for row in CHESTS]


def straight_rgba(surface):
    """Cairo keeps premultiplied native-endian ARGB; the sheet wants straight RGBA rows."""
    width, height, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    data = bytes(surface.get_data())
    little = sys.byteorder == "little"
    rows = []
    for y in range(height):
        row = bytearray()
        line = data[y * stride:y * stride + width * 4]
        for x in range(width):
            p = line[x * 4:x * 4 + 4]
            b, g, r, a = (p[0], p[1], p[2], p[3]) if little else (p[3], p[2], p[1], p[0])
            if a == 0:
                row += b"\0\0\0\0"
            else:
                row += bytes((min(255, (r * 255 + a // 2) // a), min(255, (g * 255 + a // 2) // a),
                              min(255, (b * 255 + a // 2) // a), a))
        rows.append(bytes(row))
    return rows


def png_bytes(width, height, rows):
    raw = b"".join(b"\0" + row for row in rows)

    def chunk(kind, payload):
        return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "data"
    rows_of_cells = (len(ICONS) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * CELL, rows_of_cells * CELL
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    sprites = []
    for index, (name, draw) in enumerate(ICONS):
        x, y = (index % COLUMNS) * CELL, (index // COLUMNS) * CELL
        cr = cairo.Context(surface)
        cr.rectangle(x, y, CELL, CELL)
        cr.clip()
        cr.translate(x, y)
        draw(cr)
        sprites.append({"name": name, "rect": [x, y, CELL, CELL]})
    surface.flush()
    # A fish's second icon (journal, messages, cells) is the same picture under its own name.
    rect_of = {s["name"]: s["rect"] for s in sprites}
    sprites += [{"name": "fish/%s_extra" % row[0], "rect": rect_of["fish/" + row[0]]} for row in FISH]
    (out / "sprites").mkdir(parents=True, exist_ok=True)
    (out / "sprites" / "Items.png").write_bytes(png_bytes(width, height, straight_rgba(surface)))
    lines = ",\n".join('    { "name": "%s", "rect": [%d, %d, %d, %d] }' % (s["name"], *s["rect"]) for s in sprites)
    (out / "sprites" / "Items.json").write_text(
        '{\n  "texture": "sprites/Items.png",\n  "sprites": [\n' + lines + "\n  ]\n}\n")


if __name__ == "__main__":
    main()
