#!/usr/bin/python3
# Draws the world markers into data/sprites/Markers.png and its sheet Markers.json: the round
# pin shown over a marked object and the arrow that points to it from the screen's border.
# Both are drawn light on a dark outline so the marker colour tints them; the HUD's palette and
# outline weight (scripts/draw-hud-icons.py). The output is byte-for-byte the same on every run.
#
#   /usr/bin/python3 scripts/draw-markers.py [output-folder]   (default: data/ of the repository)
#
# Needs python3-cairo (scripts/install-deps.sh).
import importlib.util, math, pathlib, sys

import cairo

HERE = pathlib.Path(__file__).resolve().parent
_spec = importlib.util.spec_from_file_location("hud_icons", HERE / "draw-hud-icons.py")
hud = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(hud)
WHITE = (1.0, 1.0, 1.0)


def draw_pin(cr):
    # A ring with a dot inside: reads as "here" at any scale.
    cr.arc(64, 64, 44, 0, 2 * math.pi)
    cr.arc_negative(64, 64, 28, 2 * math.pi, 0)
    hud.inked(cr, WHITE)
    cr.arc(64, 64, 14, 0, 2 * math.pi)
    hud.inked(cr, WHITE)


def draw_arrow(cr):
    # Points up; the marker turns it toward its object.
    cr.move_to(64, 14)
    cr.line_to(104, 84)
    cr.line_to(64, 68)
    cr.line_to(24, 84)
    cr.close_path()
    hud.inked(cr, WHITE)


SPRITES = [("pin", 128, draw_pin), ("arrow", 128, draw_arrow)]


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else HERE.parent / "data"
    width, height = 256, 128
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    sprites = []
    for index, (name, size, draw) in enumerate(SPRITES):
        cr = cairo.Context(surface)
        cr.rectangle(index * size, 0, size, size)
        cr.clip()
        cr.translate(index * size, 0)
        draw(cr)
        sprites.append((name, index * size, 0, size))
    surface.flush()
    (out / "sprites").mkdir(parents=True, exist_ok=True)
    (out / "sprites" / "Markers.png").write_bytes(
        hud.item_icons.png_bytes(width, height, hud.item_icons.straight_rgba(surface)))
    lines = ",\n".join('    { "name": "%s", "rect": [%d, %d, %d, %d] }' % (n, x, y, s, s) for n, x, y, s in sprites)
    (out / "sprites" / "Markers.json").write_text(
        '{\n  "texture": "sprites/Markers.png",\n  "sprites": [\n' + lines + "\n  ]\n}\n")


if __name__ == "__main__":
    main()
