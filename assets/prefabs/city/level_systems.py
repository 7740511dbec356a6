"""Templates of a level's systems: the controller, vehicle choice, input relay, sun
and sounds, the driving camera, the bus marker and the group of the ten buses."""

from city_common import *  # noqa: F401,F403
from on_foot import bus_door_parts

def sounds():
    def source(name, clip, **extra):
        c = {"type": "AudioSource", "clip": clip}
        c.update(extra)
        return obj(name, [c])
    return obj("Sounds", children=[
        source("GPSound", "music_city", loop=True, playOnAwake=True, volume=0.45),
        source("LevelCompleteSound", "level_complete"),
        source("LevelFailsound", "level_fail"),
        source("buttonclick", "button_click"),
        source("HornSound", "horn_loop", loop=True, volume=0.8),
        source("CityAmbience", "city_ambience", loop=True, playOnAwake=True, volume=0.35),
        obj("EngineSound", [{"type": "AudioSource", "clip": "engine_loop", "loop": True},
                            {"type": "EngineSound"}]),
        obj("BusSounds", [{"type": "AudioSource"}, {"type": "BusSoundEffects", "screech": "./Screech:AudioSource"}],
            [obj("Screech", [{"type": "AudioSource", "clip": "tyre_screech", "loop": True}])]),
    ])


def level_systems():
    """The controller, the vehicle choice, the input relay, cameras, sun and sounds of a level."""
    return obj("LevelSystems", children=[
        obj("GameManager", [
            {"type": "GameplayScript",
             "GameButtons": ["Canvas/LeftButton", "Canvas/RightButton", "Canvas/Steering", "Canvas/Accelerator",
                             "Canvas/Brake", "Canvas/PauseButton", "Canvas/ResetButton", "Canvas/SpeedMeter",
                             "Canvas/StopCarButton", "Canvas/CameraButton", "Canvas/HornButton"],
             "TimeText": "Canvas/TimePanel/TimeText", "GameCompleteDialog": "Canvas/GameCompleteDialog",
             "GameFailDialog": "Canvas/GameFailDialog", "RewardText": "Canvas/GameCompleteDialog/Panel/RewardText",
             "completeText": "Canvas/CompleteBanner", "pausedialouge": "Canvas/PauseMenu/PauseDialog",
             "nitrobutton": "Canvas/NitroButton", "resetbutton": "Canvas/ResetButton", "check": False},
            {"type": "VehicleManager"},
        ]),
        obj("InputController", [{"type": "DrivenBusInput"}, {"type": "BusDoors"}, {"type": "BusLamps"},
                                {"type": "AudioSource", "volume": 0.8}]),
        obj("Sun", [{"type": "Light", "intensity": 0.9, "shadowDistance": 110}], euler=[52, -35, 0]),
        sounds(),
    ])


def main_camera():
    return obj("MainCamera", [{"type": "Camera", "fieldOfView": 60, "farClip": 700},
                              {"type": "FollowCamera", "distance": 15, "height": 6.5, "lookHeight": 2.0},
                              {"type": "CameraViewSwitch"}],
               tag="MainCamera")


def bus_marker():
    """The minimap: the bus marker turns with the bus; the map camera looks down from above it."""
    unroll = obj("Unroll", children=[
        # An arrowhead seen from above: a white-edged chevron that points the way the bus faces.
        obj("Arrow", [mesh("box", (3.0, 0.6, 5.0), "#ff3b30", unlit=True, castShadows=False)], children=[
            obj("HeadL", [mesh("box", (1.6, 0.62, 6.0), "#ffffff", unlit=True, castShadows=False)],
                position=vec(-1.7, 0, 2.2), euler=[0, 35, 0]),
            obj("HeadR", [mesh("box", (1.6, 0.62, 6.0), "#ffffff", unlit=True, castShadows=False)],
                position=vec(1.7, 0, 2.2), euler=[0, -35, 0]),
        ], euler=[0, 0, 0]),
        obj("MinimapCamera", [{"type": "Camera", "fieldOfView": 60, "depth": 1, "clearFlags": "SolidColor",
                               "clearColor": [0.16, 0.2, 0.18, 1], "farClip": 200,
                               "viewportPosition": [0.775, 0.64], "viewportSize": [0.205, 0.33]}],
            position=vec(0, 55, 0), euler=[90, 0, 0]),
    ], euler=[0, 0, -90])
    return obj("BusMarker", [{"type": "CarPointerScript"}], [unroll], position=vec(0, 25, 0))


def bus_group():
    """"Cars": the ten buses, all hidden and held still until the objective dialog's OK; the
    vehicle manager shows the chosen one."""
    buses = []
    for n in range(1, 11):
        buses.append({
            "template": "vehicles/bus%02d" % n,
            "active": False,
            "set": {":RigidbodyPause.pause": True},
            "children": [obj("CheckpointSensor", [box_collider((1.0, 1.0, 1.0), (0, 0, 0))], tag="checkpoint",
                             position=vec(0, 1.9, 0))] + bus_door_parts(),
        })
    return obj("Cars", children=buses, tag="Cars")
