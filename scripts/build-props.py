#!/usr/bin/python3
# Builds the islands' props from the recipes below into data/templates/islands/Islands.json:
# the camp's hut, fire and flag, palms, bushes and rocks, the boat's hull, the barriers and the
# zone boards' faces, and the looks and hit sounds of the mineable bush, log and spot of ground.
# Each prop is the engine's shapes put together (parts with their own colours), lit like the
# terrain.
# Everything else in the islands file is kept as it is; colliders keep the boxes they had, so
# the walking paths stay where they were.
#
#   /usr/bin/python3 scripts/build-props.py [output-folder]   (default: data/ of the repository)
#
# The output is byte-for-byte the same on every run (CTest props-match-their-script).
import copy, json, math, pathlib, sys

HERE = pathlib.Path(__file__).resolve().parent
ISLANDS = "templates/islands/Islands.json"

# ---------------------------------------------------------------------------------------------
# Colours
BARK = [0.47, 0.33, 0.19]
BARK_DARK = [0.36, 0.24, 0.13]
FROND = [0.20, 0.56, 0.22]
FROND_DARK = [0.13, 0.42, 0.16]
COCONUT = [0.35, 0.22, 0.10]
LEAF = [0.24, 0.52, 0.20]
LEAF_LIGHT = [0.36, 0.64, 0.26]
BERRY = [0.85, 0.16, 0.22]
STONE = [0.52, 0.52, 0.55]
STONE_DARK = [0.40, 0.40, 0.44]
STONE_LIGHT = [0.64, 0.63, 0.62]
PLANK = [0.62, 0.43, 0.25]
PLANK_DARK = [0.45, 0.30, 0.17]
THATCH = [0.80, 0.64, 0.32]
THATCH_DARK = [0.66, 0.50, 0.24]
SOIL = [0.30, 0.20, 0.12]
SOIL_LIGHT = [0.42, 0.30, 0.18]
SAND = [0.93, 0.86, 0.62]
CUT_WOOD = [0.90, 0.76, 0.52]
RED = [0.80, 0.18, 0.14]
WHITE = [0.95, 0.94, 0.90]
BLACK = [0.10, 0.10, 0.11]
FLAME = [1.0, 0.58, 0.12]
FLAME_CORE = [1.0, 0.88, 0.35]
HULL = [0.40, 0.25, 0.14]
HULL_STRIPE = [0.85, 0.80, 0.66]


def r(v):
    """Rounds so the file stays short and the same on every machine."""
    return [round(x, 3) for x in v]


def part(name, shape, position, scale, colour, rotation=None, shader=None):
    """One drawn piece: a shape with its own colour, placed within its prop."""
    material = {"_color": r(colour)}
    if shader:
        material["_shader"] = shader
    obj = {"name": name, "transform": {"position": r(position)}}
    if rotation:
        obj["transform"]["rotation"] = r(rotation)
    obj["transform"]["scale"] = r(scale)
    obj["components"] = [{"type": "MeshRenderer", "_shape": shape, "_material": material}]
    return obj


def group(name, position, children, rotation=None, layer=None, collider=None, mesh=None, scale=1.0,
          components=()):
    """A prop: its parts below one object, with the collider (size, centre, in metres) it stands in
    the way with. `mesh` names the mesh its lit parts are baked into; a shared mesh is drawn at
    each prop's own scale."""
    obj = {"name": name}
    if layer:
        obj["layer"] = layer
    obj["transform"] = {"position": r(position)}
    if rotation:
        obj["transform"]["rotation"] = r(rotation)
    if scale != 1.0:
        obj["transform"]["scale"] = r([scale] * 3)
    if collider:
        size, centre = collider
        obj["components"] = [{"type": "BoxCollider", "_size": r([x / scale for x in size]),
                              "_center": r([x / scale for x in centre])}]
    if components:
        obj.setdefault("components", []).extend(components)
    obj["children"] = children
    if mesh:
        obj["_bake"] = mesh
    return obj


# ---------------------------------------------------------------------------------------------
# Recipes: each returns the parts of one prop, its origin on the ground.

def palm(height=4.4, lean=9, turn=0):
    """A curved trunk of rings leaning one way, coconuts and drooping fronds at its top."""
    parts, x, y = [], 0.0, 0.0
    rings = 6
    for i in range(rings):
        h = height / rings
        t = i / (rings - 1)
        radius = 0.32 - 0.12 * t
        x += math.sin(math.radians(lean)) * h * (0.4 + t)
        parts.append(part("Trunk%d" % i, "Cylinder", [x, y + h / 2, 0], [radius * 2, h / 2 + 0.04, radius * 2],
                          BARK if i % 2 == 0 else BARK_DARK, [0, 0, -lean * (0.4 + t)]))
        y += h
    top = [x, y, 0]
    for i, a in enumerate((20, 140, 260)):
        ca = math.radians(a)
        parts.append(part("Coconut%d" % i, "Sphere", [top[0] + 0.22 * math.cos(ca), top[1] - 0.2, 0.22 * math.sin(ca)],
                          [0.3, 0.3, 0.3], COCONUT))
    fronds = 7
    for i in range(fronds):
        yaw = turn + i * 360 / fronds
        cy, sy = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
        for j, (reach, drop, pitch, width) in enumerate(((0.8, 0.05, 12, 0.7), (1.9, -0.35, 34, 0.55))):
            parts.append(part("Frond%d_%d" % (i, j), "Box", [top[0] + sy * reach, top[1] + drop, cy * reach],
                              [width, 0.05, 1.3], FROND if (i + j) % 2 == 0 else FROND_DARK, [pitch, yaw, 0]))
    parts.append(part("Crown", "Sphere", [top[0], top[1], 0], [0.55, 0.4, 0.55], FROND_DARK))
    return parts


def bush(size=1.0, berries=False, seed=0):
    """Overlapping leafy balls, lighter on top; berries mark the one that gives baits."""
    parts = []
    blobs = [(0, 0.45, 0, 1.0), (0.4, 0.35, 0.2, 0.75), (-0.35, 0.35, 0.25, 0.7), (0.1, 0.35, -0.4, 0.72),
             (0.05, 0.8, 0.05, 0.62)]
    for i, (x, y, z, s) in enumerate(blobs):
        parts.append(part("Leaves%d" % i, "Sphere", [x * size, y * size, z * size], [s * size] * 3,
                          LEAF_LIGHT if i == len(blobs) - 1 else LEAF))
    if berries:
        spots = [(0.45, 0.55, 0.35), (-0.5, 0.5, 0.2), (0.2, 0.9, -0.3), (-0.1, 0.75, 0.5), (0.5, 0.4, -0.35),
                 (-0.3, 0.95, -0.1), (0.0, 0.35, 0.62)]
        for i, (x, y, z) in enumerate(spots[: 5 + seed % 3]):
            parts.append(part("Berry%d" % i, "Sphere", [x * size, y * size, z * size], [0.16, 0.16, 0.16], BERRY))
    return parts


def rock(size, seed):
    """A heap of three or four grey stones, the biggest one dark at its foot."""
    rnd = [(0.0, 0.35, 0.0, 1.0, 0.75, 0.9), (0.45, 0.2, 0.3, 0.6, 0.45, 0.55), (-0.4, 0.18, -0.25, 0.55, 0.4, 0.6),
           (0.1, 0.62, -0.1, 0.55, 0.4, 0.5)]
    colours = [STONE, STONE_DARK, STONE_LIGHT, STONE_LIGHT]
    parts = []
    for i, (x, y, z, sx, sy, sz) in enumerate(rnd[: 3 + seed % 2]):
        parts.append(part("Stone%d" % i, "Sphere", [x * size, y * size, z * size], [sx * size, sy * size, sz * size],
                          colours[(i + seed) % len(colours)], [0, (seed * 37 + i * 71) % 360, 0]))
    return parts


def hut():
    """The camp's hut: plank walls between corner posts, a door facing the fire, a thatched roof."""
    w, h, d = 3.0, 2.4, 3.0
    parts = [part("Walls", "Box", [0, h / 2, 0], [w - 0.1, h, d - 0.1], PLANK)]
    for i, y in enumerate((0.4, 1.0, 1.6, 2.2)):  # dark seams between the planks
        parts.append(part("Seam%d" % i, "Box", [0, y, 0], [w - 0.04, 0.06, d - 0.04], PLANK_DARK))
    for i, (x, z) in enumerate(((1, 1), (1, -1), (-1, 1), (-1, -1))):
        parts.append(part("Corner%d" % i, "Box", [x * w / 2, h / 2, z * d / 2], [0.24, h + 0.05, 0.24], BARK_DARK))
    parts.append(part("Door", "Box", [w / 2 + 0.01, 0.85, 0], [0.06, 1.7, 0.9], PLANK_DARK))
    parts.append(part("DoorFrame", "Box", [w / 2 + 0.005, 0.9, 0], [0.05, 1.85, 1.1], BARK_DARK))
    parts.append(part("Handle", "Sphere", [w / 2 + 0.06, 0.9, 0.3], [0.1, 0.1, 0.1], [0.85, 0.7, 0.3]))
    for i, z in enumerate((-0.95, 0.95)):
        parts.append(part("Window%d" % i, "Box", [w / 2 + 0.01, 1.55, z], [0.05, 0.5, 0.45], [0.16, 0.2, 0.26]))
        parts.append(part("Shutter%d" % i, "Box", [w / 2 + 0.02, 1.55, z], [0.04, 0.6, 0.08], BARK_DARK))
    return parts


def hut_roof():
    """Two thatched slopes meeting at a ridge, overhanging the walls."""
    parts = []
    for i, side in enumerate((1, -1)):
        parts.append(part("Slope%d" % i, "Box", [side * 0.95, 0.55, 0], [2.3, 0.14, 3.8], THATCH, [0, 0, side * -30]))
        parts.append(part("Fringe%d" % i, "Box", [side * 1.95, -0.02, 0], [0.3, 0.1, 3.85], THATCH_DARK, [0, 0, side * -30]))
    parts.append(part("Ridge", "Cylinder", [0, 1.15, 0], [0.22, 1.95, 0.22], THATCH_DARK, [90, 0, 0]))
    parts.append(part("GableFront", "Box", [0, 0.45, 1.45], [2.6, 0.9, 0.06], PLANK_DARK))
    parts.append(part("GableBack", "Box", [0, 0.45, -1.45], [2.6, 0.9, 0.06], PLANK_DARK))
    return parts


def fire_pit():
    """A ring of stones round crossed logs and a glowing flame."""
    parts = []
    for i in range(9):
        a = math.radians(i * 40)
        parts.append(part("Stone%d" % i, "Sphere", [0.62 * math.cos(a), 0.1, 0.62 * math.sin(a)], [0.32, 0.24, 0.3],
                          STONE_DARK if i % 2 else STONE, [0, i * 40, 0]))
    parts.append(part("Ash", "Cylinder", [0, 0.02, 0], [1.0, 0.02, 1.0], [0.2, 0.18, 0.17]))
    for i, yaw in enumerate((0, 60, 120)):
        parts.append(part("Log%d" % i, "Cylinder", [0, 0.15, 0], [0.13, 0.42, 0.13], BARK_DARK, [0, yaw, 70]))
    # Tongues of flame leaning out from the middle, a bright core low among them.
    for i, (yaw, lean, height) in enumerate(((0, 14, 0.95), (120, 18, 0.75), (240, 16, 0.7), (60, 8, 0.6))):
        a = math.radians(yaw)
        parts.append(part("Flame%d" % i, "Sphere", [0.09 * math.sin(a), 0.2 + height / 2.4, 0.09 * math.cos(a)],
                          [0.3, height, 0.3], FLAME if i % 2 == 0 else RED, [lean * math.cos(a), 0, -lean * math.sin(a)],
                          shader="Unlit"))
    parts.append(part("FlameCore", "Sphere", [0, 0.32, 0], [0.3, 0.42, 0.3], FLAME_CORE, shader="Unlit"))
    return parts


def flag():
    """The pirates' black flag with white crossed bones on a pole."""
    return [
        part("Pole", "Cylinder", [0, 2.5, 0], [0.12, 2.5, 0.12], BARK_DARK),
        part("Knob", "Sphere", [0, 5.05, 0], [0.22, 0.22, 0.22], [0.85, 0.7, 0.3]),
        part("Cloth", "Box", [0.65, 4.4, 0], [1.2, 0.75, 0.04], BLACK),
        part("Skull", "Sphere", [0.65, 4.52, 0], [0.26, 0.24, 0.07], WHITE),
        part("BoneA", "Box", [0.65, 4.3, 0], [0.55, 0.06, 0.06], WHITE, [0, 0, 28]),
        part("BoneB", "Box", [0.65, 4.3, 0], [0.55, 0.06, 0.06], WHITE, [0, 0, -28]),
    ]


def barrier(length, along_z):
    """Two posts and red and white planks across the way: closed until the zone is bought."""
    yaw = 90 if along_z else 0
    parts = []
    for i, s in enumerate((-1, 1)):
        parts.append(part("Post%d" % i, "Box", [0, 1.2, 0], [0.26, 2.4, 0.26], BARK_DARK))
        parts[-1]["transform"]["position"] = r([0, 1.2, s * (length / 2 - 0.15)] if along_z else [s * (length / 2 - 0.15), 1.2, 0])
    for i, y in enumerate((0.6, 1.25, 1.9)):
        parts.append(part("Plank%d" % i, "Box", [0, y, 0], [length - 0.1, 0.34, 0.1], RED if i % 2 == 0 else WHITE, [0, yaw, 0]))
    # A round "no way" sign on the planks, its face across the way.
    parts.append(part("Sign", "Cylinder", [0, 1.25, 0], [0.7, 0.09, 0.7], WHITE, [0, 0, 90] if along_z else [90, 0, 0]))
    parts.append(part("SignBar", "Box", [0, 1.25, 0], [0.5, 0.14, 0.22], RED, [0, yaw, 0]))
    return parts


def boat():
    """The boat round the deck: a dark hull with a pale stripe, a pointed bow, low gunwales,
    a cabin at the stern, the mast with its sail and a lookout."""
    # The deck is the ground box (x 25..35, z -2..10, top at y 2); the bridge meets it at z = 10.
    parts = [
        part("Hull", "Box", [30, 0.9, 4], [10.3, 1.9, 12.2], HULL),
        part("Stripe", "Box", [30, 1.55, 4], [10.36, 0.22, 12.26], HULL_STRIPE),
        part("Bow", "Box", [30, 0.95, -2.6], [7.2, 1.9, 7.2], HULL, [0, 45, 0]),
        part("BowDeck", "Box", [30, 1.99, -2.6], [7.0, 0.04, 7.0], PLANK, [0, 45, 0]),
        part("Bowsprit", "Cylinder", [30, 2.6, -7.3], [0.16, 1.3, 0.16], BARK_DARK, [60, 0, 0]),
    ]
    for i, x in enumerate((25.15, 34.85)):  # gunwales along the sides
        parts.append(part("Gunwale%d" % i, "Box", [x, 2.25, 4], [0.22, 0.5, 12.0], PLANK_DARK))
    for i, x in enumerate((26.2, 33.8)):  # the stern rail, open in the middle for the bridge
        parts.append(part("Stern%d" % i, "Box", [x, 2.25, 9.9], [2.2, 0.5, 0.22], PLANK_DARK))
    for i in range(6):
        parts.append(part("DeckSeam%d" % i, "Box", [26.0 + i * 1.6, 2.005, 4], [0.05, 0.01, 11.8], PLANK_DARK))
    parts += [
        part("Barrel", "Cylinder", [33.8, 2.45, 8.6], [0.7, 0.45, 0.7], PLANK_DARK),
        part("BarrelHoop", "Cylinder", [33.8, 2.6, 8.6], [0.74, 0.05, 0.74], STONE_DARK),
        part("Crate", "Box", [26.2, 2.35, 0.2], [0.8, 0.7, 0.8], PLANK),
    ]
    return parts


def mast():
    """The mast on the deck with its yard, sail and lookout."""
    return [
        part("Pole", "Cylinder", [0, 3.0, 0], [0.25, 3.0, 0.25], BARK),
        part("Yard", "Cylinder", [0, 5.2, 0.25], [0.12, 1.7, 0.12], BARK_DARK, [0, 0, 90]),
        part("Sail", "Box", [0, 3.7, 0.3], [3.0, 2.9, 0.05], [0.95, 0.93, 0.86]),
        part("SailPatch", "Box", [0.5, 3.4, 0.27], [0.7, 0.6, 0.04], [0.86, 0.8, 0.68]),
        part("Lookout", "Cylinder", [0, 5.9, 0], [0.8, 0.15, 0.8], PLANK_DARK),
        part("Pennant", "Box", [0.45, 6.45, 0], [0.8, 0.3, 0.03], RED),
    ]


def cabin():
    """A small cabin at the boat's stern with a red roof."""
    return [
        part("Walls", "Box", [0, 0.7, 0], [3.2, 1.4, 2.6], PLANK),
        part("Roof", "Box", [0, 1.45, 0], [3.5, 0.14, 2.9], RED),
        part("Window", "Box", [1.62, 0.8, 0], [0.05, 0.5, 0.8], [0.16, 0.2, 0.26]),
        part("Door", "Box", [0, 0.6, -1.31], [0.8, 1.2, 0.05], PLANK_DARK),
    ]



# ---------------------------------------------------------------------------------------------
# Baking: a prop's lit parts become one mesh in data/meshes/ (one draw instead of one per part),
# with each part's colour on its vertices. The shapes are the engine's unit shapes, with fewer
# sides than the renderer's (the props are low and many).
SIDES = 8


def unit_box():
    quads = [((-1, -1, -1), (2, 0, 0), (0, 2, 0), (0, 0, -1)), ((1, -1, 1), (-2, 0, 0), (0, 2, 0), (0, 0, 1)),
             ((-1, -1, 1), (0, 0, -2), (0, 2, 0), (-1, 0, 0)), ((1, -1, -1), (0, 0, 2), (0, 2, 0), (1, 0, 0)),
             ((-1, 1, -1), (2, 0, 0), (0, 0, 2), (0, 1, 0)), ((-1, -1, 1), (2, 0, 0), (0, 0, -2), (0, -1, 0))]
    verts, tris = [], []
    for corner, along, up, normal in quads:
        c = [x * 0.5 for x in corner]
        a = [x * 0.5 for x in along]
        u = [x * 0.5 for x in up]
        base = len(verts)
        for k in ((0, 0), (1, 0), (1, 1), (0, 1)):
            verts.append(([c[i] + a[i] * k[0] + u[i] * k[1] for i in range(3)], list(normal)))
        tris += [(base, base + 1, base + 2), (base, base + 2, base + 3)]
    return verts, tris


def lathe(profile, verts, tris):
    base = len(verts)
    for radius, height, nr, ny in profile:
        for k in range(SIDES + 1):
            a = 2 * math.pi * k / SIDES
            n = [nr * math.cos(a), ny, nr * math.sin(a)]
            length = math.sqrt(sum(x * x for x in n)) or 1
            verts.append(([radius * math.cos(a), height, radius * math.sin(a)], [x / length for x in n]))
    cols = SIDES + 1
    for ring in range(len(profile) - 1):
        for k in range(SIDES):
            a = base + ring * cols + k
            tris += [(a, a + 1, a + cols + 1), (a, a + cols + 1, a + cols)]


def disc(height, up, verts, tris):
    centre = len(verts)
    n = [0, 1 if up else -1, 0]
    verts.append(([0, height, 0], n))
    for k in range(SIDES + 1):
        a = 2 * math.pi * k / SIDES
        verts.append(([0.5 * math.cos(a), height, 0.5 * math.sin(a)], n))
    for k in range(SIDES):
        tris.append((centre, centre + 1 + k, centre + 2 + k))


def unit_sphere():
    verts, tris = [], []
    rings = SIDES // 2
    lathe([(0.5 * math.cos(t), 0.5 * math.sin(t), math.cos(t), math.sin(t))
           for t in (-math.pi / 2 + math.pi * r / rings for r in range(rings + 1))], verts, tris)
    return verts, tris


def unit_cylinder():
    verts, tris = [], []
    lathe([(0.5, -1, 1, 0), (0.5, 1, 1, 0)], verts, tris)
    disc(1, True, verts, tris)
    disc(-1, False, verts, tris)
    return verts, tris


UNIT = {"Box": unit_box(), "Sphere": unit_sphere(), "Cylinder": unit_cylinder()}


def rotation(degrees):
    """Yaw about Y, pitch about X, roll about Z, applied roll first: R = Ry Rx Rz."""
    x, y, z = (math.radians(d) for d in degrees)
    cx, sx, cy, sy, cz, sz = math.cos(x), math.sin(x), math.cos(y), math.sin(y), math.cos(z), math.sin(z)
    ry = [[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]
    rx = [[1, 0, 0], [0, cx, -sx], [0, sx, cx]]
    rz = [[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]
    mul = lambda a, b: [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]
    return mul(mul(ry, rx), rz)


def apply(m, v):
    return [sum(m[i][k] * v[k] for k in range(3)) for i in range(3)]


def bake(parts, offset=(0, 0, 0)):
    """The parts (with their places relative to the prop) as one mesh: vertices
    [x, y, z, nx, ny, nz, r, g, b] and triangles wound as the engine's shapes are."""
    vertices, triangles = [], []
    for p in parts:
        renderer = p["components"][0]
        verts, tris = UNIT[renderer["_shape"]]
        t = p["transform"]
        rot = rotation(t.get("rotation", [0, 0, 0]))
        scale, pos = t["scale"], [t["position"][i] + offset[i] for i in range(3)]
        colour = renderer["_material"]["_color"][:3]
        base = len(vertices)
        for v, n in verts:
            world = apply(rot, [v[i] * scale[i] for i in range(3)])
            normal = apply(rot, [n[i] / scale[i] if scale[i] else 0 for i in range(3)])
            length = math.sqrt(sum(x * x for x in normal)) or 1
            vertices.append([round(world[i] + pos[i], 4) for i in range(3)] +
                            [round(x / length, 4) for x in normal] + [round(c, 4) for c in colour])
        for a, b, c in tris:
            pa, pb, pc = (vertices[base + i][:3] for i in (a, b, c))
            e1 = [pb[i] - pa[i] for i in range(3)]
            e2 = [pc[i] - pa[i] for i in range(3)]
            face = [e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]]
            nsum = [vertices[base + a][3 + i] + vertices[base + b][3 + i] + vertices[base + c][3 + i] for i in range(3)]
            # Seen from the front a face runs clockwise: its cross product points against its normals.
            if sum(face[i] * nsum[i] for i in range(3)) > 0:
                b, c = c, b
            triangles += [base + a, base + b, base + c]
    return vertices, triangles


def mesh_text(vertices, triangles):
    rows = ",\n".join("  [" + ", ".join(fmt(x) for x in v) + "]" for v in vertices)
    tri_rows = ",\n".join("  " + ", ".join(str(i) for i in triangles[k:k + 30]) for k in range(0, len(triangles), 30))
    return '{\n "vertices": [\n' + rows + '\n ],\n "triangles": [\n' + tri_rows + "\n ]\n}\n"


def fmt(x):
    text = ("%.4f" % x).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class Meshes:
    """The meshes one run writes, by name."""

    def __init__(self):
        self.files = {}

    def merge(self, obj, name, offset=(0, 0, 0)):
        """Bakes obj's lit, untextured parts into the mesh `name` drawn by obj itself; the rest stay parts."""
        lit = [c for c in obj["children"] if is_bakeable(c)]
        if not lit:
            return
        vertices, triangles = bake(lit, offset)
        text = mesh_text(vertices, triangles)
        if self.files.get(name, text) != text:
            raise SystemExit("two props share the mesh %s but not its parts" % name)
        self.files[name] = text
        obj["children"] = [c for c in obj["children"] if not is_bakeable(c)]
        obj.setdefault("components", []).insert(0, {"type": "MeshRenderer", "_mesh": name})
        if not obj["children"]:
            del obj["children"]


def is_bakeable(obj):
    if "children" in obj or len(obj.get("components", [])) != 1:
        return False
    renderer = obj["components"][0]
    return renderer["type"] == "MeshRenderer" and renderer.get("_shape") in UNIT and "_shader" not in renderer["_material"]


# ---------------------------------------------------------------------------------------------
# Where the props stand. Those that stand in the way keep a collider; the rest are walked past.
# Old names are kept where code or saved scenes know them.

def decoration(old):
    kept = {c["name"]: c for c in old["children"]}
    children = [
        group("Hut", [24, 2.0, 34], hut(), layer="Obstacle", collider=([3, 2.4, 3], [0, 1.2, 0]), mesh="props/Hut"),
        group("HutRoof", [24, 4.4, 34], hut_roof(), mesh="props/HutRoof"),
        # The fire is the camp's trader: its box reaches eye height so the view ray rests on it
        # from beside the fire, and the trader's bubble floats above the flames.
        group("FirePit", [30, 2.0, 31], fire_pit(), layer="Obstacle", collider=([1.4, 1.35, 1.4], [0, 0.675, 0]),
              mesh="props/FirePit",
              components=[{"type": "GenericLookAtTarget", "_cursorID": "TraderCursor", "_lookAtObjectType": "trader"},
                          {"type": "__CampFireObjectView", "viewPivot": [0, 1.35, 0]}]),
        group("Flag", [36, 2.0, 36], flag(), mesh="props/Flag"),
        group("Rock1", [14, 1.75, 66], rock(1.0, 1), layer="Obstacle", collider=([3, 2.5, 3], [0, 1.25, 0]),
              mesh="props/Rock", scale=3.0),
        group("Rock2", [25, 1.8, 68], rock(1.0, 1), rotation=[0, 140, 0], layer="Obstacle",
              collider=([2.4, 2, 2.4], [0, 1.0, 0]), mesh="props/Rock", scale=2.4),
        kept["Pond"],
        group("Boat", [0, 0, 0], boat(), mesh="props/Boat"),
        group("Mast", [30, 2.0, 5], mast(), layer="Obstacle", collider=([0.2, 6, 0.2], [0, 3, 0]), mesh="props/Mast"),
        group("Cabin", [27.2, 2.0, 7.6], cabin(), layer="Obstacle", collider=([3.2, 1.4, 2.6], [0, 0.7, 0]),
              mesh="props/Cabin"),
    ]
    # Palms, bushes and stones about the islands, away from the walking paths: one model each,
    # turned and sized for each place.
    palms = [("Palm1", [64, 2.0, 36], 4.6, 10), ("Palm2", [18.5, 2.0, 19.0], 4.0, 120),
             ("Palm3", [42.5, 2.0, 18.5], 4.8, 240), ("Palm4", [70.5, 2.0, 41.0], 4.2, 60),
             ("Palm5", [50.0, 2.0, 20.0], 4.5, 180), ("Palm6", [61.0, 2.0, 19.5], 3.9, 15),
             ("Palm7", [58.0, 2.0, 50.5], 4.3, 99), ("Palm8", [17.5, 2.0, 42.5], 4.1, 210)]
    for name, at, height, yaw in palms:
        children.append(group(name, at, palm(), rotation=[0, yaw, 0], layer="Obstacle",
                              collider=([0.6, 3.0, 0.6], [0, 1.5, 0]), mesh="props/Palm", scale=height / 4.4))
    bushes = [("Shrub1", [41.0, 2.0, 21.0], 1.1), ("Shrub2", [18.0, 2.0, 37.5], 0.9), ("Shrub3", [72.0, 2.0, 21.0], 1.0),
              ("Shrub4", [30.0, 2.0, 71.0], 1.2), ("Shrub5", [40.0, 2.0, 70.0], 0.9), ("Shrub6", [44.0, 2.0, 39.0], 0.8),
              ("Shrub7", [9.0, 2.0, 70.0], 1.0), ("Shrub8", [59.0, 2.0, 70.0], 1.1)]
    for i, (name, at, size) in enumerate(bushes):
        children.append(group(name, at, bush(), rotation=[0, i * 47 % 360, 0], mesh="props/Shrub", scale=size))
    stones = [("Stones1", [8.5, 1.9, 50.5], 1.0), ("Stones2", [29.5, 1.9, 52.0], 0.8), ("Stones3", [20.0, 1.9, 70.5], 1.2),
              ("Stones4", [72.0, 1.9, 33.0], 0.7), ("Stones5", [43.0, 1.9, 66.0], 0.8), ("Stones6", [16.5, 1.9, 26.0], 0.7)]
    for i, (name, at, size) in enumerate(stones):
        children.append(group(name, at, rock(1.0, 4), rotation=[0, i * 83 % 360, 0], mesh="props/Stones", scale=size))
    children.append(kept["Jetties"])
    old["children"] = children


# The looks of the three mineables, their origin on the ground. Each shows what strikes it:
# berries on the bush (the hook picks them), a pale cut in the log (the hatchet), a mound with
# a cross on the spot of ground (the shovel).
def mineable_bush():
    return bush(0.8, berries=True)


def mineable_log():
    parts = [part("Trunk", "Cylinder", [0, 0.3, 0], [0.6, 0.8, 0.6], BARK, [0, 0, 90])]
    for i, x in enumerate((-0.8, 0.8)):
        parts.append(part("End%d" % i, "Cylinder", [x, 0.3, 0], [0.5, 0.02, 0.5], CUT_WOOD, [0, 0, 90]))
        parts.append(part("Ring%d" % i, "Cylinder", [x * 1.005, 0.3, 0], [0.26, 0.02, 0.26], BARK_DARK, [0, 0, 90]))
    parts.append(part("Cut", "Box", [0.15, 0.58, 0], [0.22, 0.1, 0.5], CUT_WOOD, [0, 0, 20]))
    parts.append(part("Branch", "Cylinder", [-0.35, 0.7, 0.1], [0.14, 0.22, 0.14], BARK_DARK, [20, 0, 25]))
    parts.append(part("Mushroom", "Sphere", [0.45, 0.62, 0.22], [0.22, 0.1, 0.22], [0.9, 0.35, 0.2]))
    parts.append(part("Moss", "Sphere", [-0.2, 0.55, -0.18], [0.5, 0.12, 0.3], LEAF))
    return parts


def mineable_ground():
    parts = [part("Mound", "Sphere", [0, 0.0, 0], [1.1, 0.3, 1.1], SOIL),
             part("Top", "Sphere", [0, 0.06, 0], [0.8, 0.2, 0.8], SOIL_LIGHT)]
    for i in range(6):
        a = math.radians(i * 60 + 15)
        parts.append(part("Clod%d" % i, "Sphere", [0.5 * math.cos(a), 0.03, 0.5 * math.sin(a)], [0.2, 0.14, 0.18], SOIL))
    parts.append(part("CrossA", "Box", [0, 0.17, 0], [0.65, 0.03, 0.13], SAND, [0, 45, 0]))
    parts.append(part("CrossB", "Box", [0, 0.17, 0], [0.65, 0.03, 0.13], SAND, [0, -45, 0]))
    return parts


MINEABLE_LOOKS = {"Bush": mineable_bush, "Log": mineable_log, "Ground": mineable_ground}
# What a tool's strike sounds like on each: its hit box carries the sound.
MINEABLE_HIT_SOUNDS = {"Bush": ["BushHit"], "Log": ["WoodHit"], "Ground": ["GroundHit"]}


def mineable_view(mineable):
    view = next(c for c in mineable["children"] if c["name"] == "View")
    kind = next(k for k in MINEABLE_LOOKS if mineable["name"].startswith(k))
    # The view keeps its place (the bait drops from there); its parts stand on the ground below it.
    at = view["transform"]["position"]
    view["transform"] = {"position": at}
    view.pop("components", None)
    view["children"] = MINEABLE_LOOKS[kind]()
    for p in view["children"]:
        p["transform"]["position"] = r([p["transform"]["position"][0], p["transform"]["position"][1] - at[1],
                                        p["transform"]["position"][2]])
    view["_bake"] = "props/Mineable" + kind
    hit_box = next(c for c in mineable["children"] if c["name"] == "HitBox")
    hit_box["components"] = [c for c in hit_box["components"] if c["type"] != "AudioIdentifier"]
    hit_box["components"].append({"type": "AudioIdentifier", "_audioID": MINEABLE_HIT_SOUNDS[kind]})


def gate(gate_obj):
    children = {c["name"]: c for c in gate_obj["children"]}
    board = children["Board"]
    # The board's wood; the name and price are painted on its two faces in the player's language.
    board["components"][0]["_material"] = {"_color": r(PLANK_DARK)}
    board["components"] = [c for c in board["components"] if c["type"] != "ZoneBoardSign"]
    path = "/Islands/Zones/%s/Gate/Board" % gate_obj["_zone"]
    board["components"].append({"type": "ZoneBoardSign", "_board": {"ref": path, "component": "ZoneUnlockerView"},
                                "_faces": [{"ref": path + "/Front", "component": "MeshRenderer"},
                                           {"ref": path + "/Back", "component": "MeshRenderer"}]})
    board["children"] = [
        part("Front", "Quad", [0, 0, -0.52], [0.96, 0.94, 1], WHITE),
        part("Back", "Quad", [0, 0, 0.52], [0.96, 0.94, 1], WHITE, [0, 180, 0]),
    ]
    barrier_obj = children["Barrier"]
    pos, scale = barrier_obj["transform"]["position"], barrier_obj["transform"].get("scale", [1, 1, 1])
    if "scale" in barrier_obj["transform"]:  # first run: the box becomes a fence with the same collider
        along_z = scale[2] > scale[0]
        barrier_obj["transform"] = {"position": r([pos[0], pos[1] - scale[1] / 2, pos[2]])}
        barrier_obj["components"] = [{"type": "BoxCollider", "_size": r(scale), "_center": r([0, scale[1] / 2, 0])}]
        barrier_obj["_fence"] = [max(scale[0], scale[2]), along_z]
    length, along_z = barrier_obj.pop("_fence", None) or fence_of(barrier_obj)
    barrier_obj["children"] = barrier(length, along_z)
    barrier_obj["components"] = [c for c in barrier_obj["components"] if c["type"] != "MeshRenderer"]
    barrier_obj["_bake"] = "props/Barrier%s%s" % ("AlongZ" if along_z else "AlongX", fmt(length))


def fence_of(barrier_obj):
    size = next(c for c in barrier_obj["components"] if c["type"] == "BoxCollider")["_size"]
    return max(size[0], size[2]), size[2] > size[0]


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else HERE.parent / "data"
    source = HERE.parent / "data" / ISLANDS
    islands = json.loads(source.read_text())
    root = islands["object"]
    by_name = {c["name"]: c for c in root["children"]}
    decoration(by_name["Decoration"])
    for zone in by_name["Zones"]["children"]:
        for c in zone["children"]:
            if c["name"] == "Mineables":
                for m in c["children"]:
                    mineable_view(m)
            if c["name"] == "Gate":
                c["_zone"] = zone["name"]
                gate(c)
                del c["_zone"]
    meshes = Meshes()
    bake_marked(root, meshes)
    target = out / ISLANDS
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(json.dumps(islands, indent=1, ensure_ascii=False) + "\n")
    for name, text in sorted(meshes.files.items()):
        file = out / "meshes" / (name + ".json")
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)


def bake_marked(obj, meshes):
    """Bakes every prop marked with the mesh it takes, deepest first."""
    for child in obj.get("children", []):
        bake_marked(child, meshes)
    name = obj.pop("_bake", None)
    if name:
        meshes.merge(obj, name)


if __name__ == "__main__":
    main()
