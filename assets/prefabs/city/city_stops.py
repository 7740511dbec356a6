"""The city's bus stops: named lay-bys on the streets, each on the right of the way
the bus drives past it. Levels stop at some of them; all of them have a lay-by and
a shelter in the shared city. A few lay-bys are no bus stops (LAYBYS): the hotel's
garage, where the valet parks the bus."""

from city_common import *  # noqa: F401,F403
from streets import Segment, neighbour, road_half

# name: (junction (i, j) the stretch starts at, heading along it[, metres on from the
# middle]). The bay is in the middle of the stretch, on the right; the clock tower's
# stands a little further on, clear of the way out of the roundabout.
CITY_STOPS = {
    "Maple Road": ((0, 1), "N"),
    "Garden Lane": ((1, 2), "E"),
    "Elm Street": ((1, 3), "S"),
    "City Hall": ((2, 2), "N"),
    "Central Avenue": ((3, 1), "N"),
    "Market Square": ((3, 3), "W"),
    "Bank Street": ((4, 2), "W"),
    "Avenue North": ((3, 4), "S"),
    "Central Station": ((2, 1), "E"),
    "Station Square": ((3, 0), "N"),
    "Harbour Gate": ((4, 0), "N"),
    "Dock Road": ((5, 2), "S"),
    "Quayside": ((6, 0), "N"),
    "Warehouse Row": ((4, 2), "E"),
    "Grand Hotel": ((5, 4), "W"),
    "Hotel Parade": ((4, 3), "N"),
    "Seaview Road": ((6, 4), "S"),
    "Old Market": ((2, 5), "E"),
    "Cathedral Lane": ((3, 4), "N"),
    "Clock Tower": ((2, 4), "E", 5.0),
    "Lakeside": ((0, 5), "E"),
    "Park Road": ((2, 5), "W"),
    "Canal Walk": ((0, 4), "N"),
    "Stadium": ((4, 6), "E"),
    "Arena Way": ((5, 5), "N"),
}


# Lay-bys without a shelter, in the same form. The garage's is well past the corner, so that a
# long bus has come straight out of the turn before it swings in.
LAYBYS = {
    "Hotel Garage": ((4, 4), "N", 6.0),
}


def place_entry(name):
    return CITY_STOPS[name] if name in CITY_STOPS else LAYBYS[name]


def junction_at(index):
    return (LINES[index[0]], LINES[index[1]])


def stop_segment(name):
    start, heading = place_entry(name)[:2]
    a = junction_at(start)
    return Segment(a, neighbour(a, heading))


def bay_offset(segment):
    """Bay centre from the street's centre line: the lay-by overlaps the road's edge a little."""
    return road_half(segment.axis, segment.line) + BAY_WIDTH / 2 - 0.4


def bay_along(name):
    s = stop_segment(name)
    entry = place_entry(name)
    return (s.start + s.end) / 2 + (entry[2] if len(entry) > 2 else 0.0)


def bay_of(name):
    """(x, z, heading) of the named stop's bay centre."""
    s = stop_segment(name)
    x, z = s.point(bay_along(name), bay_offset(s))
    return (x, z, s.heading)


def all_bays():
    """The lay-bys of the city: its stops' and the ones the levels' buses start in."""
    return [bay_of(name) for name in list(CITY_STOPS) + list(LAYBYS)] + start_bays()


def start_bays():
    from levels_table import LEVELS
    from routes import start_bay
    return sorted({start_bay(row[0], row[1]) for row in LEVELS.values() if row[0] is not None})


def bay_scenery():
    out = []
    for name in CITY_STOPS:
        x, z, heading = bay_of(name)
        out.append({"template": "city/bus_bay", "name": "Bay " + name, "position": vec(x, 0, z),
                    "euler": [0, heading_of(HEADING_VECTORS[heading]), 0]})
    for name in LAYBYS:
        x, z, heading = bay_of(name)
        out.append(garage_layby("Layby " + name, x, z, heading))
    for k, (x, z, heading) in enumerate(start_bays()):
        # Where a level's bus waits: a lay-by with no shelter, its centre nearer the bus's back.
        out.append(obj("Layby%d" % k, [mesh("box", (BAY_WIDTH, 0.065, BAY_LENGTH), ASPHALT, castShadows=False)],
                       position=vec(x, 0.0325, z), euler=[0, heading_of(HEADING_VECTORS[heading]), 0]))
    return obj("BusBays", children=out)


def garage_layby(name, x, z, heading):
    """The hotel's garage bay: a lay-by with a striped edge and a sign in the hotel's colours."""
    return obj(name, children=[
        obj("Surface", [mesh("box", (BAY_WIDTH, 0.065, BAY_LENGTH), ASPHALT, castShadows=False)],
            position=vec(0, 0.0325, 0)),
        obj("Edge", [mesh("box", (0.25, 0.07, BAY_LENGTH - 1.0), "#f2c230", castShadows=False)],
            position=vec(BAY_WIDTH / 2 - 0.2, 0.035, 0)),
        obj("SignPost", [mesh("box", (0.12, 2.8, 0.12), "#4a4f55")], position=vec(2.6, 1.4, BAY_LENGTH / 2 - 2.0)),
        obj("Sign", [mesh("box", (0.08, 0.9, 1.6), "#7b2d26", unlit=True)], position=vec(2.6, 2.9, BAY_LENGTH / 2 - 2.0)),
        obj("SignMark", [mesh("box", (0.1, 0.5, 0.5), "#ffd27a", unlit=True)], position=vec(2.6, 2.9, BAY_LENGTH / 2 - 2.0)),
    ], position=vec(x, 0, z), euler=[0, heading_of(HEADING_VECTORS[heading]), 0])


HEADING_VECTORS = {"N": (0, 1), "E": (1, 0), "S": (0, -1), "W": (-1, 0)}
