"""Templates of a level's systems: the controller, vehicle choice, input relay, sun
and sounds, the driving camera, the bus marker and the group of the ten buses."""

from city_common import *  # noqa: F401,F403
from minimap import ARROW_Y, bus_arrow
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
    """The bus on the minimap: an arrow over the bus that turns with it, on the map's layer (the
    marker keeps a z angle of 90, which its child undoes)."""
    unroll = obj("Unroll", children=[bus_arrow()], euler=[0, 0, -90])
    return obj("BusMarker", [{"type": "CarPointerScript"}], [unroll], position=vec(0, ARROW_Y, 0))


def bus_group():
    """"Cars": the ten buses, all hidden and held still until the objective dialog's OK; the
    vehicle manager shows the chosen one."""
    buses = []
    for n in range(1, 11):
        buses.append({
            "template": "vehicles/bus%02d" % n,
            "name": "Bus%02d" % n,  # as the template names it, and reachable by a level's "set"
            "active": False,
            "set": {":RigidbodyPause.pause": True},
            "children": [obj("CheckpointSensor", [box_collider((1.0, 1.0, 1.0), (0, 0, 0))], tag="checkpoint",
                             position=vec(0, 1.9, 0))] + bus_door_parts(),
        })
    return obj("Cars", children=buses, tag="Cars")
