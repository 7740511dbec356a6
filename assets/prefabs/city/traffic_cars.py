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


def car_body(colour, extra_children=()):
    return [
        obj("Body", [mesh("box", (1.8, 0.8, 4.3), colour), dict(box_collider((1.8, 1.4, 4.3), (0, 0.15, 0)), enabled=False)],
            position=vec(0, 0.6, 0)),
        obj("Cabin", [mesh("box", (1.6, 0.6, 2.2), "#22303c")], position=vec(0, 1.3, -0.2)),
        wheel("WheelFL", -0.85, 1.3), wheel("WheelFR", 0.85, 1.3),
        wheel("WheelRL", -0.85, -1.3), wheel("WheelRR", 0.85, -1.3),
    ] + list(extra_children)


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
    """A traffic car, 4.3 m long along local z; the traffic sets its colour."""
    return obj("TrafficCar", traffic_components(), car_body("#b03030", [driver_door_path()]))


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
    stripe = obj("Stripe", [mesh("box", (1.82, 0.2, 3.0), "#1f4fa8")], position=vec(0, 0.6, 0))
    return obj("PoliceCar", traffic_components(stoppable=False), car_body("#f2f2f2", [lights, stripe, driver_door_path()]))


def traffic(stoppable=False, cars=()):
    """The level's traffic: added cars (stoppable or not) and `cars` placed by the level."""
    return obj("Traffic", [
        {"type": "TrafficCars", "carTemplate": "city/traffic_car", "stoppable": stoppable, "seed": 3,
         "colours": CAR_COLOURS},
        {"type": "EnableTrafficColliders", "trafficCars": []},
    ], list(cars))
