"""The traffic cars and the level's traffic: the car template (body, wheels the
traffic spins, the stop zone, the walking path to its driver's door), the
police car with its flashing lights, and the "Traffic" object that fills the
lanes with cars."""

from city_common import *  # noqa: F401,F403

CAR_COLOURS = ["#b03030", "#2f5d8a", "#e8e4d8", "#333333", "#4f7f3a", "#d9a21b", "#7a7f88", "#8c4fa0"]
STOP_ZONE = (7.0, 3.0, 13.0)   # the traffic stop's zone round a car: the bus alongside or behind it


def wheel(name, x, z):
    return obj(name, children=[obj("Tyre", [mesh("cylinder", (0.6, 0.25, 0.6), "#1b1b1b")], euler=[0, 0, 90]),
                               obj("Hub", [mesh("box", (0.27, 0.3, 0.12), "#9aa0a6")])],
               position=vec(x, 0.3, z))


def driver_door_path():
    """Chevrons on the road from behind the car to its driver's door (the left side), hidden until the stop."""
    chevrons = [{"template": "city/guide_chevron", "name": "Chevron%d" % i, "position": vec(-2.0, 0.03, -7.0 + 2.0 * i)}
                for i in range(4)]
    return obj("parking pathParent", children=[obj("Path", children=chevrons, active=False)])


GLASS = "#22303c"
TRIM = "#2a2d31"


def car_lamps(half_width=0.9, front=2.15, rear=-2.15, head_y=0.75, tail_y=0.8):
    """Head and tail lights, and the brake lights the traffic shows while the car slows or stands."""
    lamps = []
    brakes = []
    for side, name in ((-1, "Left"), (1, "Right")):
        x = side * (half_width - 0.3)
        lamps.append(obj("Headlight" + name, [mesh("box", (0.38, 0.14, 0.05), "#fff6d8", unlit=True)],
                         position=vec(x, head_y, front + 0.01)))
        lamps.append(obj("Taillight" + name, [mesh("box", (0.32, 0.14, 0.05), "#7a1414", unlit=True)],
                         position=vec(x, tail_y, rear - 0.01)))
        brakes.append(obj("Brake" + name, [mesh("box", (0.36, 0.18, 0.05), "#ff2a2a", unlit=True)],
                          position=vec(x, tail_y, rear - 0.04)))
    return lamps + [obj("BrakeLights", children=brakes, active=False)]


def wheels():
    return [wheel("WheelFL", -0.85, 1.3), wheel("WheelFR", 0.85, 1.3),
            wheel("WheelRL", -0.85, -1.3), wheel("WheelRR", 0.85, -1.3)]


def body(colour, height=1.4, painted=True):
    """The car's one solid box (switched on by the traffic) on "Body"; the traffic paints Body's mesh,
    so a car in fixed colours (taxi, police car, van) keeps its paint on a child instead."""
    collider = dict(box_collider((1.8, height, 4.3), (0, height / 2 - 0.55, 0)), enabled=False)
    if painted:
        return obj("Body", [mesh("box", (1.8, 0.8, 4.3), colour), collider], position=vec(0, 0.6, 0))
    return obj("Body", [collider], children=[obj("Paint", [mesh("box", (1.8, 0.8, 4.3), colour)])],
               position=vec(0, 0.6, 0))


def saloon_cabin():
    return [obj("Cabin", [mesh("box", (1.6, 0.6, 2.2), GLASS)], position=vec(0, 1.3, -0.2)),
            obj("Bumpers", [mesh("box", (1.84, 0.16, 4.4), TRIM)], position=vec(0, 0.32, 0))]


def car_body(colour, extra_children=()):
    """A saloon: bonnet, cabin and boot. Body, cabin and wheels come first: scenes reach the children
    after them by index."""
    cabin, bumpers = saloon_cabin()
    return [body(colour), cabin] + wheels() + list(extra_children) + [bumpers] + car_lamps()


def hatchback_body(colour):
    """A hatchback: a short bonnet and the cabin running to a steep tail."""
    return [body(colour),
            obj("Cabin", [mesh("box", (1.62, 0.66, 2.5), GLASS)], position=vec(0, 1.32, -0.75)),
            obj("Hatch", [mesh("wedge", (1.62, 0.5, 0.5), GLASS)], position=vec(0, 1.25, 0.75)),
            obj("Bumpers", [mesh("box", (1.84, 0.16, 4.4), TRIM)], position=vec(0, 0.32, 0)),
            ] + wheels() + car_lamps(tail_y=0.95)


def van_body():
    """A white delivery van: a tall box behind a short bonnet, with a band along its side."""
    return [body("#eceae4", height=2.1, painted=False),
            obj("Box", [mesh("box", (1.86, 1.15, 3.3), "#eceae4")], position=vec(0, 1.55, -0.5)),
            obj("Windscreen", [mesh("box", (1.7, 0.6, 0.05), GLASS)], position=vec(0, 1.5, 1.18)),
            obj("Band", [mesh("box", (1.88, 0.18, 3.3), "#2f6db5")], position=vec(0, 1.3, -0.5)),
            obj("Bumpers", [mesh("box", (1.84, 0.16, 4.4), TRIM)], position=vec(0, 0.32, 0)),
            ] + wheels() + car_lamps(tail_y=1.0)


def taxi_body():
    """A yellow taxi: a saloon with its lit roof sign."""
    sign = obj("RoofSign", [mesh("box", (0.7, 0.22, 0.3), "#fff3b0", unlit=True)], position=vec(0, 1.71, -0.2))
    chequer = obj("Chequer", [mesh("box", (1.82, 0.12, 2.2), "#1d1d1d")], position=vec(0, 0.75, -0.2))
    cabin, bumpers = saloon_cabin()
    return [body("#f2c12e", painted=False), cabin] + wheels() + [sign, chequer, bumpers] + car_lamps()


def police_body(light_bar, extra_children=()):
    """A police patrol car: white with a blue band and a light bar on the roof."""
    stripe = obj("Stripe", [mesh("box", (1.82, 0.2, 3.0), "#1f4fa8")], position=vec(0, 0.6, 0))
    cabin, bumpers = saloon_cabin()
    return [body("#f2f2f2", painted=False), cabin] + wheels() + [light_bar, stripe] + list(extra_children) + [
        bumpers] + car_lamps()


def dark_light_bar():
    """The light bar of a police car on patrol: its lamps dark."""
    return obj("LightBar", [mesh("box", (1.2, 0.15, 0.35), "#1d1f22")], children=[
        obj("Blue", [mesh("box", (0.5, 0.18, 0.3), "#1c3c8c")], position=vec(-0.32, 0.05, 0)),
        obj("Red", [mesh("box", (0.5, 0.18, 0.3), "#8c1c1c")], position=vec(0.32, 0.05, 0)),
    ], position=vec(0, 1.7, -0.2))


def traffic_components(stoppable=True):
    components = [
        {"type": "RigidBody", "isKinematic": True, "useGravity": False, "mass": 1200},
        box_collider(STOP_ZONE, (0, 1.5, -2.0), trigger=True),
        {"type": "TrafficDriver"},
        {"type": "wheelrotation", "wheelFR": "./WheelFR", "wheelFL": "./WheelFL", "wheelRR": "./WheelRR",
         "wheelRL": "./WheelRL"},
    ]
    if stoppable:
        components.append({"type": "TrafficStop", "stopcarButton": "Canvas/StopCarButton",
                           "stopcarbuttonimage": "Canvas/StopCarButton:Image",
                           "parkingpath": "./parking pathParent/Path", "car": "."})
    return components


def traffic_car():
    """A saloon traffic car, 4.3 m long along local z; the traffic sets its colour."""
    return obj("TrafficCar", traffic_components(), car_body("#b03030", [driver_door_path()]))


def traffic_hatchback():
    return obj("TrafficCar", traffic_components(), hatchback_body("#2f5d8a") + [driver_door_path()])


def traffic_van():
    return obj("TrafficCar", traffic_components(), van_body() + [driver_door_path()])


def traffic_taxi():
    return obj("TrafficCar", traffic_components(), taxi_body() + [driver_door_path()])


def traffic_police():
    return obj("TrafficCar", traffic_components(), police_body(dark_light_bar(), [driver_door_path()]))


# The shapes of the traffic, each as often as it stands in the list: the traffic picks one per car
# from its seed.
TRAFFIC_SHAPES = ["city/traffic_car", "city/traffic_car", "city/traffic_car", "city/traffic_hatchback",
                  "city/traffic_hatchback", "city/traffic_van", "city/traffic_van", "city/traffic_taxi",
                  "city/traffic_taxi", "city/traffic_police"]


def police_car():
    """A police car: white and blue with a light bar whose blue and red flares flash; nobody stops it."""
    lights = obj("LightBar", [mesh("box", (1.2, 0.15, 0.35), "#1d1f22"),
                              {"type": "LensFlayerHandlerScript", "car1BL": "./Blue", "car1RL": "./Red"}], children=[
        obj("Blue", [mesh("box", (0.5, 0.18, 0.3), "#2f6bff", unlit=True),
                     {"type": "LensFlare", "color": [0.3, 0.45, 1.0, 1.0], "size": 160, "enabled": False}],
            position=vec(-0.32, 0.05, 0)),
        obj("Red", [mesh("box", (0.5, 0.18, 0.3), "#ff2f2f", unlit=True),
                    {"type": "LensFlare", "color": [1.0, 0.25, 0.2, 1.0], "size": 160, "enabled": False}],
            position=vec(0.32, 0.05, 0)),
    ], position=vec(0, 1.7, -0.2))
    return obj("PoliceCar", traffic_components(stoppable=False), police_body(lights, [driver_door_path()]))


def traffic(stoppable=False, cars=()):
    """The level's traffic: added cars (stoppable or not) and `cars` placed by the level."""
    return obj("Traffic", [
        {"type": "TrafficCars", "carTemplate": "city/traffic_car", "carTemplates": TRAFFIC_SHAPES,
         "stoppable": stoppable, "seed": 3, "colours": CAR_COLOURS},
        {"type": "EnableTrafficColliders", "trafficCars": []},
    ], list(cars))
