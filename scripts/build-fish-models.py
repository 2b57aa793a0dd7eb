#!/usr/bin/python3
# Builds every fish's small model from the same description its icon is drawn from (the FISH
# and SHAPES tables of draw-item-icons.py): the body a lathe along X whose height, belly and
# hump follow the body shape, the tail and fins flat shapes seen from both sides, the colours
# and the pattern in the vertices' colours, spots and the eye as small discs on the flanks, and
# a secret fish ringed by sparkles as its icon is. Writes data/meshes/fish/<name>.json and the
# object templates data/templates/fish/Fish_<name>.json that show them. The output is the same
# byte for byte on every run.
#
#   /usr/bin/python3 scripts/build-fish-models.py [output-folder]   (default: data/ of the repository)
#
# The model lies along X with its nose towards -X, so a camera looking along +Z sees it as the
# card does; its back is +Y and its flanks face -Z and +Z. It is about 0.3 m long, the size of
# the capsules it replaces, so it fits the rod's fish holder.
import importlib.util, json, math, pathlib, sys

HERE = pathlib.Path(__file__).resolve().parent
_spec = importlib.util.spec_from_file_location("item_icons", HERE / "draw-item-icons.py")
icons = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(icons)
FISH, SHAPES, rgb, shade = icons.FISH, icons.SHAPES, icons.rgb, icons.shade

METRES_PER_PIXEL = 0.0024   # the icon's pixels to the model's metres: a torpedo's body is 0.23 m
STATIONS = 11              # rings along the body, nose to tail root
RING = 12                  # vertices round each ring
PX = 128                   # the icon's cell
CENTRE_Y = 66              # the icon's middle line


# --- the body's outline, t from the nose (0) to the tail root (1) ------------------------------
def back_line(t, hump):
    """Height of the back over the middle line, as a part of the highest."""
    if t <= hump:
        return 0.12 + 0.88 * math.sin(0.5 * math.pi * t / hump) ** 0.7
    return 0.18 + 0.82 * math.cos(0.5 * math.pi * (t - hump) / (1 - hump)) ** 1.2


def width_line(t):
    """Half the thickness, as a part of the thickest: broadest behind the head, thin at the tail."""
    return 0.25 + 0.75 * math.sin(math.pi * min(1.0, t) ** 0.8) ** 0.7


class Mesh:
    def __init__(self):
        self.vertices = []   # [x, y, z, nx, ny, nz, r, g, b]
        self.triangles = []  # (a, b, c)

    def vertex(self, p, n, c):
        self.vertices.append([*p, *n, *c])
        return len(self.vertices) - 1

    def triangle(self, a, b, c):
        """Adds a, b, c turned so that it faces the way its vertices' normals point (the world
        is left-handed: a front face runs clockwise seen from its front)."""
        pa, pb, pc = (self.vertices[i][:3] for i in (a, b, c))
        n = [sum(self.vertices[i][3 + k] for i in (a, b, c)) for k in range(3)]
        face = cross(sub(pb, pa), sub(pc, pa))
        if dot(face, n) > 0:
            b, c = c, b
        self.triangles.append((a, b, c))

    def flat(self, outline, centre, z, colour, normal_z):
        """A flat fan in the plane z = const facing -Z and +Z: outline and centre are (x, y)."""
        for side in (-1, 1):
            n = (0.0, 0.0, float(side) if normal_z is None else normal_z * side)
            c = self.vertex((centre[0], centre[1], z + side * 0.0004), n, colour)
            ring = [self.vertex((x, y, z + side * 0.0004), n, colour) for (x, y) in outline]
            for i in range(len(ring) - 1):
                self.triangle(c, ring[i], ring[i + 1])


def sub(a, b):
    return [a[i] - b[i] for i in range(3)]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def dot(a, b):
    return sum(a[i] * b[i] for i in range(3))


def normalised(v):
    length = math.sqrt(dot(v, v)) or 1.0
    return [c / length for c in v]


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def bezier(p0, p1, p2, p3, steps=6):
    points = []
    for i in range(1, steps + 1):
        t = i / steps
        u = 1 - t
        points.append(tuple(u * u * u * p0[k] + 3 * u * u * t * p1[k] + 3 * u * t * t * p2[k] + t * t * t * p3[k]
                            for k in range(2)))
    return points


# --- one fish -----------------------------------------------------------------------------------
def build_fish(name, shape, body, belly, fins, tail_kind, dorsal, pattern, pattern_colour):
    s = SHAPES[shape]
    body, belly, fins = rgb(body), rgb(belly), rgb(fins)
    pc = rgb(pattern_colour) if pattern_colour else None
    k = METRES_PER_PIXEL
    # The icon's measures, in its pixels (see draw_fish): body length, height over and under
    # the middle line, and how far the tail reaches past the body.
    tail_room = 26 if tail_kind != "eel" else 4
    body_px = min(PX * s["length"], PX - 8 - tail_room)
    top_px = PX * s["height"] / 2
    bottom_px = top_px * s["belly"]
    length, top, bottom = body_px * k, top_px * k, bottom_px * k
    half_width = max(0.012, min(0.024, top * 0.5))
    # The middle of nose to tail tip sits on the object's origin.
    nose_x = -(body_px + tail_room) / 2 * k
    mesh = Mesh()

    def bands_across():
        if pattern == "stripes":
            return [(0.18 + i * 0.15, 0.18 + i * 0.15 + 5 / body_px) for i in range(1, 5)]
        if pattern == "bars":
            return [(0.25 + i * 0.22, 0.25 + i * 0.22 + 9 / body_px) for i in range(3)]
        return []

    def colour_at(t, height):
        """The skin's colour: the icon's gradient from a darker back to the belly colour, then
        the pattern; height runs from -1 (belly) to 1 (back)."""
        v = (1 - height) / 2
        # The icon's gradient darkens the back and pales to the belly round the body colour
        # at 0.45; the model keeps the body colour over the middle of the flank, which the
        # small model's few vertices would otherwise blur away.
        if v < 0.2:
            colour = mix(shade(body, 0.85), body, v / 0.2)
        elif v < 0.7:
            colour = body
        else:
            colour = mix(body, belly, (v - 0.7) / 0.3)
        if pattern == "band" and abs(height) < 0.2:
            colour = pc
        elif pattern == "belly" and height < -0.25:
            colour = pc
        elif any(a <= t < b for (a, b) in bands_across()):
            colour = pc
        return tuple(round(c, 3) for c in colour)

    # Stations along the body, evenly spread plus both edges of each band across it; angles
    # round the ring, evenly spread plus the edges of a band along the flank or of the belly.
    # At an edge the vertices are doubled, so the colour changes sharply without more triangles.
    stations = sorted(set([round(i / (STATIONS - 1), 4) for i in range(1, STATIONS)] +
                          [round(e, 4) for band in bands_across() for e in band]))
    edges = []
    if pattern == "band":
        edges = [math.asin(0.2), -math.asin(0.2), math.pi - math.asin(0.2), math.pi + math.asin(0.2)]
    elif pattern == "belly":
        edges = [-math.asin(0.25), math.pi + math.asin(0.25)]
    angles = sorted(set(round((2 * math.pi * i / RING) % (2 * math.pi), 5) for i in range(RING)) |
                    set(round(a % (2 * math.pi), 5) for a in edges))

    def extent(t, angle):
        return (top if math.sin(angle) >= 0 else bottom) * back_line(t, s["hump"]), half_width * width_line(t)

    def surface(t, angle):
        """The point of the skin and its outward normal."""
        h, w = extent(t, angle)
        p = (nose_x + length * t, h * math.sin(angle), w * math.cos(angle))
        # The ellipse's normal across, tipped forward or back by how fast the body narrows.
        t0, t1 = max(0.0, t - 0.01), min(1.0, t + 0.01)
        (h0, w0), (h1, w1) = extent(t0, angle), extent(t1, angle)
        r0 = math.hypot(h0 * math.sin(angle), w0 * math.cos(angle))
        r1 = math.hypot(h1 * math.sin(angle), w1 * math.cos(angle))
        slope = (r1 - r0) / (length * (t1 - t0))
        across = normalised([0, math.sin(angle) * w, math.cos(angle) * h])
        return p, normalised([-slope, across[1], across[2]])

    def ring(t, colour_t):
        """Per angle the vertex coloured as the face before it and the one after it (one
        vertex where they agree)."""
        row = []
        for angle in angles:
            p, n = surface(t, angle)
            below, above = colour_at(colour_t, math.sin(angle - 1e-4)), colour_at(colour_t, math.sin(angle + 1e-4))
            a = mesh.vertex(p, n, below)
            row.append((a, a if below == above else mesh.vertex(p, n, above)))
        return row

    rings = []
    for t in stations:
        before, after = max(0.0, t - 1e-4), min(1.0, t + 1e-4)
        if all(colour_at(before, math.sin(a)) == colour_at(after, math.sin(a)) for a in angles):
            row = ring(t, t)
            rings.append((row, row))
        else:
            rings.append((ring(t, before), ring(t, after)))
    count = len(angles)
    nose = mesh.vertex((nose_x, 0.0, 0.0), (-1.0, 0.0, 0.0), colour_at(0.0, 0.0))
    for i in range(count):
        mesh.triangle(nose, rings[0][0][i][1], rings[0][0][(i + 1) % count][0])
    for r in range(len(rings) - 1):
        a_row, b_row = rings[r][1], rings[r + 1][0]
        for i in range(count):
            j = (i + 1) % count
            mesh.triangle(a_row[i][1], b_row[i][1], b_row[j][0])
            mesh.triangle(a_row[i][1], b_row[j][0], a_row[j][0])
    # The tail root, closed by a small cap that the tail hides.
    cap = mesh.vertex((nose_x + length, 0.0, 0.0), (1.0, 0.0, 0.0), colour_at(1.0, 0.0))
    for i in range(count):
        mesh.triangle(cap, rings[-1][1][(i + 1) % count][0], rings[-1][1][i][1])

    # The flat parts, outlined as the icon draws them: x in pixels from the nose, y in pixels
    # up from the middle line.
    def at(x, y):
        return (nose_x + x * k, y * k)

    th = max(top_px, 16) * 1.05
    tx = body_px - 2
    if tail_kind == "fork":
        tail = [(tx, 4), (tx + 24, th), (tx + 16, 0), (tx + 24, -th), (tx, -4), (tx, 4)]
        centre = (tx + 8, 0)
    elif tail_kind == "round":
        tail = [(tx, 4)] + bezier((tx, 4), (tx + 30, th), (tx + 30, -th), (tx, -4)) + [(tx, 4)]
        centre = (tx + 6, 0)
    elif tail_kind == "lunate":
        tail = ([(tx, 0)] + bezier((tx, 0), (tx + 10, th * 0.6), (tx + 20, th), (tx + 26, th * 1.1)) +
                bezier((tx + 26, th * 1.1), (tx + 16, th * 0.4), (tx + 16, -th * 0.4), (tx + 26, -th * 1.1)) +
                bezier((tx + 26, -th * 1.1), (tx + 20, -th), (tx + 10, -th * 0.6), (tx, 0)))
        centre = (tx + 6, 0)
    elif tail_kind == "straight":
        tail = [(tx, 3), (tx + 22, th * 0.9), (tx + 22, -th * 0.9), (tx, -3), (tx, 3)]
        centre = (tx + 8, 0)
    else:  # eel: a fin running round the tip
        tail = ([(tx - 10, top_px * 0.4)] +
                bezier((tx - 10, top_px * 0.4), (tx + 8, top_px * 0.9), (tx + 10, -top_px * 0.9), (tx - 10, -top_px * 0.4)) +
                [(tx - 10, top_px * 0.4)])
        centre = (tx - 4, 0)
    mesh.flat([at(*p) for p in tail], at(*centre), 0.0, fins, None)

    # The back fin follows the back: each point stands as far over the back as the icon's stood
    # over the fin's base line.
    base = top_px * 0.92

    def on_back(points):
        return [(nose_x + x * k, top * back_line(min(1.0, max(0.0, x / body_px)), s["hump"]) * 0.85 + (y - base) * k)
                for (x, y) in points]

    L = body_px
    fin = None
    if dorsal == "low":
        fin = [(L * 0.35, base)] + bezier((L * 0.35, base), (L * 0.45, base + 12), (L * 0.6, base + 12), (L * 0.68, base - 2))
    elif dorsal == "tall":
        fin = [(L * 0.35, base), (L * 0.5, base + 24), (L * 0.62, base - 2)]
    elif dorsal == "sail":
        fin = [(L * 0.22, base - 2)] + bezier((L * 0.22, base - 2), (L * 0.3, base + 40), (L * 0.7, base + 34), (L * 0.8, base - 4))
    elif dorsal == "spiky":
        x0, x1 = L * 0.28, L * 0.72
        fin = [(x0, base - 2)]
        for i in range(5):
            fin += [(x0 + (x1 - x0) * (i + 0.5) / 5, base + 18), (x0 + (x1 - x0) * (i + 1) / 5, base - 1)]
    elif dorsal == "long":
        fin = [(L * 0.25, base - 2)] + bezier((L * 0.25, base - 2), (L * 0.3, base + 10), (L * 0.85, base + 8), (L * 0.95, top_px * 0.2))
    if fin:
        foot = on_back([((fin[0][0] + fin[-1][0]) / 2, base - 3)])[0]
        mesh.flat(on_back(fin + [fin[0]]), foot, 0.0, fins, None)
    # The belly fin hangs under the body a little before its middle.
    bx = L * 0.42
    under = [(nose_x + x * k, -(bottom * back_line(min(1.0, x / body_px), s["hump"]) * 0.85 + y * k))
             for (x, y) in ((bx, 0), (bx + 8, 12), (bx + 16, 0), (bx, 0))]
    mesh.flat(under, ((under[0][0] + under[2][0]) / 2, under[0][1] + 2 * k), 0.0, fins, None)

    # Discs laid on both flanks: the spots, and the eye with its pupil. height: where on the
    # flank, -1 the belly's edge .. 1 the back's.
    def disc(t, height, radius, colour, lift):
        height = max(-0.9, min(0.9, height))
        for angle in (math.asin(height), math.pi - math.asin(height)):
            p, n = surface(t, angle)
            n = normalised([n[0] * 0.3, n[1] * 0.5, n[2]])
            centre = [p[i] + n[i] * lift for i in range(3)]
            u = normalised(cross(n, [0, 1, 0]))
            v = cross(n, u)
            c = mesh.vertex(centre, n, colour)
            rim = [mesh.vertex([centre[i] + radius * (math.cos(a) * u[i] + math.sin(a) * v[i]) for i in range(3)], n, colour)
                   for a in (2 * math.pi * j / 6 for j in range(7))]
            for j in range(6):
                mesh.triangle(c, rim[j], rim[j + 1])

    def flank_height(t, y_px):
        """The icon's height over the middle line (pixels, up) as a place on the flank."""
        reach = (top_px if y_px >= 0 else bottom_px) * back_line(t, s["hump"])
        return y_px / reach

    if pattern == "spots":
        for i, (fx, fy) in enumerate(((0.35, -0.4), (0.5, 0.1), (0.62, -0.5), (0.75, -0.1),
                                      (0.45, -0.75), (0.85, -0.35), (0.28, 0.05))):
            # The icon's y grows downwards: fy < 0 is above the middle line.
            disc(fx, flank_height(fx, -fy * top_px), (3.5 if i % 2 else 4.5) * k, pc, 0.0012)
    eye_t = (body_px * 0.1 + 3) / body_px
    eye_r = max(4.5, top_px * 0.16) * k
    disc(eye_t, flank_height(eye_t, top_px * 0.3), eye_r, (1.0, 1.0, 1.0), 0.0012)
    disc(eye_t - 0.5 / body_px, flank_height(eye_t, top_px * 0.3), eye_r * 0.55, (0.05, 0.05, 0.08), 0.002)

    # A secret fish is ringed by four sparkles, where its card shows them.
    if name.startswith("Secret"):
        nose_cell = (PX - body_px - tail_room) / 2
        for (x, y, r) in ((18, 20, 9), (110, 22, 7), (104, 108, 8), (22, 104, 6)):
            cx, cy = nose_x + (x - nose_cell) * k, (CENTRE_Y - y) * k
            star = [(cx + (r if j % 2 == 0 else r * 0.35) * k * math.cos(j * math.pi / 4),
                     cy + (r if j % 2 == 0 else r * 0.35) * k * math.sin(j * math.pi / 4)) for j in range(9)]
            mesh.flat(star, (cx, cy), 0.0, (1.0, 1.0, 0.85), None)
    return mesh


# --- writing ------------------------------------------------------------------------------------
def number(value, places):
    text = ("%." + str(places) + "f") % value
    text = text.rstrip("0").rstrip(".") if "." in text else text
    return "0" if text in ("-0", "") else text


def mesh_text(mesh):
    lines = []
    for v in mesh.vertices:
        lines.append("  [" + ", ".join([number(c, 5) for c in v[:3]] + [number(c, 4) for c in normalised(v[3:6])] +
                                       [number(min(1.0, max(0.0, c)), 3) for c in v[6:]]) + "]")
    indices = [str(i) for tri in mesh.triangles for i in tri]
    rows = [", ".join(indices[i:i + 24]) for i in range(0, len(indices), 24)]
    return ('{\n "vertices": [\n' + ",\n".join(lines) + '\n ],\n "triangles": [\n  ' + ",\n  ".join(rows) + "\n ]\n}\n")


def template_text(name):
    template = {"object": {"name": "Fish_" + name, "children": [
        {"name": "Body", "components": [
            {"type": "MeshRenderer", "_mesh": "fish/" + name, "_material": {"_color": [1, 1, 1]}}]}]}}
    return json.dumps(template, indent=1) + "\n"


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else HERE.parent / "data"
    (out / "meshes" / "fish").mkdir(parents=True, exist_ok=True)
    (out / "templates" / "fish").mkdir(parents=True, exist_ok=True)
    for row in FISH:
        mesh = build_fish(*row)
        (out / "meshes" / "fish" / (row[0] + ".json")).write_text(mesh_text(mesh))
        (out / "templates" / "fish" / ("Fish_" + row[0] + ".json")).write_text(template_text(row[0]))


if __name__ == "__main__":
    main()
