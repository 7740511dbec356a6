"""The street network as scenery: asphalt, pavements, kerbs, the avenue's median,
junctions with kerbed corners and zebra crossings, the roundabout and the bridge."""

import math

from city_common import *  # noqa: F401,F403
from streets import (BRIDGE_RAMP, parapet_offset, parapet_spans, CANAL_WIDTH, CANAL_Z, ROUNDABOUT_ISLAND, ROUNDABOUT_REACH, arms,
                     bridge_height, corner_centres, is_roundabout, junctions, pavement_of, reach, road_half,
                     segments)

ZEBRA = "#e8e8e8"
MEDIAN = "#7fa36a"
WATER = "#3f7fa8"


def flat_box(name, centre, size_x, size_z, height, y, colour, **extra):
    return obj(name, [mesh("box", (size_x, height, size_z), colour, castShadows=False, **extra)],
               position=vec(centre[0], y, centre[1]))


def segment_scenery(s):
    """Asphalt, pavements and kerbs of one stretch; the avenue's two carriageways and its median."""
    length = s.end - s.start
    mid = (s.start + s.end) / 2
    yaw = 0 if s.axis == "x" else 90
    half = road_half(s.axis, s.line)
    pave = pavement_of(s.axis, s.line)
    parts = []

    def along_box(name, across, width, height, y, colour, **extra):
        c = s.point(mid, across)
        size = (width, height, length)
        return obj(name, [mesh("box", size, colour, castShadows=False, **extra)], position=vec(c[0], y, c[1]),
                   euler=[0, yaw, 0])

    if s.is_bridge():
        parts += bridge_scenery(s, half)
    elif half > ROAD_HALF:
        carriage = half - AVENUE_MEDIAN_HALF
        for side in (-1, 1):
            parts.append(along_box("Carriageway%d" % side, side * (AVENUE_MEDIAN_HALF + carriage / 2), carriage, 0.02,
                                   0.01, "#ffffff", texture="road", tiling=carriage))
        parts.append(along_box("Median", 0, 2 * AVENUE_MEDIAN_HALF, 0.14, 0.07, MEDIAN))
    else:
        parts.append(along_box("Asphalt", 0, 2 * half, 0.02, 0.01, "#ffffff", texture="road", tiling=2 * half))
    for side in (-1, 1):
        parts.append(along_box("Pavement%d" % side, side * (half + pave / 2), pave, PAVEMENT_TOP, PAVEMENT_TOP / 2,
                               PAVEMENT_COLOUR, texture="pavement", tiling=2.0))
        parts.append(along_box("Kerb%d" % side, side * (half + 0.15), 0.3, 0.1, 0.05, KERB_COLOUR, texture="kerb",
                               tiling=1.0))
    name = "Street_%s%d_%d_%d" % (s.axis, int(s.line), int(s.a[0]), int(s.a[1]))
    return obj(name, children=parts)


def bridge_scenery(s, half):
    """Two ramps and a deck over the canal, with parapets from 10 m up each ramp (a long bus turning at
    the bridge's foot swings its front corner over the ramp's first metres); the deck and ramps carry
    the bus."""
    parts = []
    yaw = 0 if s.axis == "x" else 90
    width = 2 * half + 2.0
    pieces = [("RampIn", s.start, s.start + BRIDGE_RAMP), ("Deck", s.start + BRIDGE_RAMP, s.end - BRIDGE_RAMP),
              ("RampOut", s.end - BRIDGE_RAMP, s.end)]
    thickness = 0.5
    for name, a, b in pieces:
        length = math.hypot(b - a, bridge_height(s, b) - bridge_height(s, a))
        slope = math.degrees(math.atan2(bridge_height(s, b) - bridge_height(s, a), b - a))
        mid = (a + b) / 2
        top = (bridge_height(s, a) + bridge_height(s, b)) / 2
        c = s.point(mid)
        # The slab's top face is the road: its centre sits half a thickness below.
        parts.append(obj(name, [mesh("box", (width, thickness, length + 0.05), "#ffffff", texture="road",
                                     tiling=2 * half, castShadows=False),
                                box_collider((width, thickness, length + 0.05))],
                         position=vec(c[0], top - thickness / 2 - 0.01, c[1]), euler=[-slope, yaw, 0]))
    for name, a, b in parapet_spans(s):
        length = math.hypot(b - a, bridge_height(s, b) - bridge_height(s, a))
        slope = math.degrees(math.atan2(bridge_height(s, b) - bridge_height(s, a), b - a))
        top = (bridge_height(s, a) + bridge_height(s, b)) / 2
        for side in (-1, 1):
            e = s.point((a + b) / 2, side * parapet_offset(s))
            parts.append(obj(name + "Parapet%d" % side,
                             [mesh("box", (0.3, 0.9, length + 0.05), "#b8b2a6"), box_collider((0.3, 0.9, length + 0.05))],
                             position=vec(e[0], top + 0.45, e[1]), euler=[-slope, yaw, 0]))
    return parts


def canal():
    """The park's canal, under the bridge; low walls keep cars out of it."""
    x0, x1 = LINES[0] + STREET_HALF + 4, LINES[2] - STREET_HALF - 4
    centre = ((x0 + x1) / 2, CANAL_Z)
    length = x1 - x0
    walls = [flat_box("Water", centre, length, CANAL_WIDTH, 0.02, 0.03, WATER, unlit=False)]
    for side in (-1, 1):
        z = CANAL_Z + side * (CANAL_WIDTH / 2 + 0.2)
        walls.append(obj("Wall%d" % side, [mesh("box", (length, 0.5, 0.4), "#9c968a"),
                                          box_collider((length, 0.5, 0.4))], position=vec(centre[0], 0.25, z)))
    return obj("Canal", children=walls)


def junction_scenery(j):
    if is_roundabout(j):
        return roundabout_scenery(j)
    x, z = j
    present = arms(j)
    ns_half = road_half("x", x)
    rx, rz = reach(j, "E"), reach(j, "N")
    xmin = x - (rx if "W" in present else ns_half)
    xmax = x + (rx if "E" in present else ns_half)
    zmin = z - (rz if "S" in present else ROAD_HALF)
    zmax = z + (rz if "N" in present else ROAD_HALF)
    parts = [flat_box("Asphalt", ((xmin + xmax) / 2, (zmin + zmax) / 2), xmax - xmin, zmax - zmin, 0.02, 0.011, ASPHALT)]
    for i, (cx, cz) in enumerate(corner_centres(j)):
        parts.append(obj("Corner%d" % i, [mesh("cylinder", (2 * CORNER_RADIUS, PAVEMENT_TOP, 2 * CORNER_RADIUS),
                                                PAVEMENT_COLOUR, texture="pavement", tiling=2.0, castShadows=False)],
                         position=vec(cx, PAVEMENT_TOP / 2 + 0.004, cz)))
    # Where the street ends at the city's edge the pavement runs on past the junction.
    edge_pave = 2 * PAVEMENT
    if "W" not in present:
        parts.append(flat_box("EdgeW", (x - ns_half - edge_pave / 2, z), edge_pave, 2 * rz, PAVEMENT_TOP,
                              PAVEMENT_TOP / 2, PAVEMENT_COLOUR, texture="pavement", tiling=2.0))
    if "E" not in present:
        parts.append(flat_box("EdgeE", (x + ns_half + edge_pave / 2, z), edge_pave, 2 * rz, PAVEMENT_TOP,
                              PAVEMENT_TOP / 2, PAVEMENT_COLOUR, texture="pavement", tiling=2.0))
    if "S" not in present:
        parts.append(flat_box("EdgeS", (x, z - ROAD_HALF - edge_pave / 2), 2 * rx, edge_pave, PAVEMENT_TOP,
                              PAVEMENT_TOP / 2, PAVEMENT_COLOUR, texture="pavement", tiling=2.0))
    if "N" not in present:
        parts.append(flat_box("EdgeN", (x, z + ROAD_HALF + edge_pave / 2), 2 * rx, edge_pave, PAVEMENT_TOP,
                              PAVEMENT_TOP / 2, PAVEMENT_COLOUR, texture="pavement", tiling=2.0))
    parts.append(obj("Zebras", children=zebras(j, present, ns_half, rx, rz)))
    return obj("Junction_%d_%d" % (int(x), int(z)), children=parts)


def zebras(j, present, ns_half, rx, rz):
    x, z = j
    stripes = []
    for heading in present:
        across_ns = heading in ("N", "S")
        sign = 1 if heading in ("N", "E") else -1
        # A crossing lies 2 m inside the junction's edge, its stripes 1.8 m apart across the street.
        at = (z + sign * (rz - 2.0)) if across_ns else (x + sign * (rx - 2.0))
        start, end = (x - ns_half, x + ns_half) if across_ns else (z - ROAD_HALF, z + ROAD_HALF)
        k, pos = 0, start + 0.9
        while pos < end - 0.5:
            centre, size = ((pos, at), (0.9, 3.0)) if across_ns else ((at, pos), (3.0, 0.9))
            stripes.append(flat_box("Zebra%s%d" % (heading, k), centre, size[0], size[1], 0.005, 0.024, ZEBRA))
            pos += 1.8
            k += 1
    return stripes


def roundabout_scenery(j):
    x, z = j
    return obj("Roundabout_%d_%d" % (int(x), int(z)), children=[
        obj("Asphalt", [mesh("cylinder", (2 * ROUNDABOUT_REACH, 0.02, 2 * ROUNDABOUT_REACH), ASPHALT,
                             castShadows=False)], position=vec(x, 0.011, z)),
        obj("Kerb", [mesh("cylinder", (2 * ROUNDABOUT_ISLAND, 0.2, 2 * ROUNDABOUT_ISLAND), KERB_COLOUR, castShadows=False)],
            position=vec(x, 0.1, z)),
        obj("Island", [mesh("cylinder", (2 * ROUNDABOUT_ISLAND - 0.6, 0.24, 2 * ROUNDABOUT_ISLAND - 0.6), "#5f9a4c",
                            castShadows=False),
                       box_collider((1.3 * ROUNDABOUT_ISLAND, 1.0, 1.3 * ROUNDABOUT_ISLAND), (0, 0.5, 0))],
            position=vec(x, 0.12, z)),
    ])


def street_network():
    """Every stretch and junction of the city, and the canal under the bridge."""
    return obj("Streets", children=[segment_scenery(s) for s in segments()] +
               [junction_scenery(j) for j in junctions()] + [canal()])

