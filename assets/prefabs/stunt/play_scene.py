"""The stunt play scene "GamePlay" and its templates: the HUD (the city's
HUD with the stunt controls and texts, in the same look), the group of the
fourteen stunt vehicles with their stunt behaviours, and the scene itself,
whose StuntCourse builds the chosen course when it opens."""

import copy
import os

import sys

from course_layout import DECK_TOP
from scene_objects import obj, read_json

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from game_texts import Fill, text_fields  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CITY_HUD = os.path.join(HERE, "..", "city", "hud.json")
STUNT_VEHICLES = 14
DIALOGS = "Canvas:StuntLevelDialogs"


def find(node, name):
    if node.get("name") == name:
        return node
    for child in node.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None


def component(node, kind):
    return next(c for c in node["components"] if c["type"] == kind)


def show(text_component, value):
    """Puts `value` (a key of the table of texts, its words, or data) on a Text component in place of its own."""
    for field in ("text", "textKey", "textFills"):
        text_component.pop(field, None)
    text_component.update(text_fields(value))


def text(value, size, colour="#ffffff", **extra):
    return dict({"type": "Text"}, **text_fields(value), fontSize=size, color=colour, alignment="MiddleCenter", **extra)


def text_of(node):
    return component(find(node, "Label") or node, "Text")


def rebind(node, method):
    component(node, "Button")["onClick"] = [{"target": DIALOGS, "method": method}]


def ui(name, anchor, position, size, components, children=None, active=None, pivot=None):
    rect = {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "sizeDelta": size}
    if pivot:
        rect["pivot"] = pivot
    return obj(name, [rect] + components, children, position=position, active=active)


def label(words, size, colour="#1a1a1a"):
    return obj("Label", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-10, -10]},
                         text(words, size, colour)])


def banner(name, words, colour, y, active=False):
    return ui(name, [0.5, 0.5], [0, y, 0], [760, 100], [text(words, 64, colour, outlineWidth=2)], active=active)


def radio_button(hud):
    """A round button like the pause button, under the other round ones, with a note on it."""
    radio = copy.deepcopy(find(hud, "PauseButton"))
    radio["name"] = "RadioButton"
    radio["position"] = [30, -360, 0]  # under the reset and camera buttons
    component(radio, "Button")["onClick"] = [{"target": "Canvas:SoundManager", "method": "Radio"}]
    radio["components"] = [c for c in radio["components"] if c["type"] != "KeyPress"]  # P stays the pause's
    radio["children"] = [label("♪", 44, "#ffffff")]
    return radio


def no_passengers(complete):
    """A course carries no passengers: the reward and the time left share the dialog's width."""
    for name in ("PassengersCaption", "PassengersText"):
        find(complete, name)["active"] = False
    for name, x in (("Reward", -130), ("TimeLeft", 130)):
        for part in ("Caption", "Text"):
            find(complete, name + part)["position"][0] = x


def fall_title(fail):
    """The fail dialog's title after a fall; the fall script shows it in place of the time-out's."""
    title = find(fail, "Title")
    fell = copy.deepcopy(title)
    fell["name"] = "FallTitle"
    fell["active"] = False
    show(component(fell, "Text"), "Course failed")
    panel = find(fail, "Panel")
    panel["children"].insert(panel["children"].index(title) + 1, fell)


def stunt_hud():
    """The city HUD, its dialogs bound to the stunt course's buttons, plus the nitro bar, radio and texts."""
    hud = copy.deepcopy(read_json(CITY_HUD))
    hud["components"].append({"type": "StuntLevelDialogs"})
    hud["components"].append({"type": "SoundManager", "enabled": False,
                              "GameSounds": ["Canvas/Music/Sunny", "Canvas/Music/Rain", "Canvas/Music/Snow", "Canvas/Music/Dance"]})
    show(find(hud, "ObjectiveText")["components"][1], "")
    # The city's nitro button is already held down and let go through the level controller; a ring
    # turns under its label.
    nitro = find(hud, "NitroButton")
    nitro["children"].insert(0, ui("Ring", [0.5, 0.5], [0, 4, 0], [92, 92], [
        {"type": "Image", "color": "#ffffffb0", "sprite": "ring", "fillMethod": "Radial", "fillOrigin": "Top",
         "fillAmount": 0.7, "raycastTarget": False},
        {"type": "buttonRotate"}]))
    complete = find(hud, "GameCompleteDialog")
    complete["components"] = [c for c in complete["components"] if c["type"] != "GameCompleteScript"]
    show(component(find(complete, "Title"), "Text"), "Course complete!")
    no_passengers(complete)
    rebind(find(complete, "NextButton"), "NextButtonClicked")
    rebind(find(complete, "HomeButton"), "HomeButtonClicked")
    fail = find(hud, "GameFailDialog")
    fail["components"] = [c for c in fail["components"] if c["type"] != "GameFailScript"]
    show(component(find(fail, "Hint"), "Text"), "Fell off or out of time. Try again!")
    fall_title(fail)
    rebind(find(fail, "RestartButton"), "RestartButtonClicked")
    rebind(find(fail, "HomeButton"), "HomeButtonClicked")
    rebind(find(find(hud, "PauseDialog"), "HomeButton"), "HomeButtonClicked")
    show(component(find(hud, "CompleteBanner"), "Text"), "Finish!")
    find(hud, "MinimapFrame")["active"] = False  # no map of a stunt course
    if find(hud, "NextStopPanel"):
        find(hud, "NextStopPanel")["active"] = False  # no stops on a stunt course: the lives show there
    # Under the dialogs, so that a dialog covers them as it covers the city's controls.
    dialogs_from = next(i for i, child in enumerate(hud["children"]) if child["name"] == "ObjectiveDialog")
    hud["children"][dialogs_from:dialogs_from] = [
        ui("NitroBar", [1, 0], [-40, 420, 0], [130, 26], [{"type": "Image", "color": "#0d1b2acc"}],
           [ui("Fill", [0, 0.5], [0, 0, 0], [130, 26],
               [{"type": "Image", "color": "#39d0ff", "fillMethod": "Horizontal", "fillAmount": 1.0}], pivot=[0, 0.5])],
           pivot=[1, 0]),
        radio_button(hud),
        ui("NitroHint", [0.5, 0], [0, 150, 0], [700, 60],
           [text("Boost zones fire the nitro. Hold NITRO after a pickup!", 28, outlineWidth=1), {"type": "offme"}],
           active=False),
        ui("Lives", [0, 1], [140, -120, 0], [260, 50], [
            {"type": "Image", "color": "#17324dcc"},
            text(Fill("stunt.lives", lives=3), 30),
            {"type": "LivesText"}], pivot=[0, 1]),
        banner("StuntBanner", "Course complete!", "#3ddc84", 200),
        banner("FailedImage", "You fell!", "#ff4d4d", 120),
        obj("Music", [], [obj(name, [{"type": "AudioSource", "clip": clip, "loop": True, "playOnAwake": True, "volume": 0.45}],
                              active=False)
                          for name, clip in (("Sunny", "music_sunny"), ("Rain", "music_rain"), ("Snow", "music_snow"),
                                             ("Dance", "music_dance"))]),
    ]
    return hud


def vehicle_rig(index):
    """Stunt vehicle `index` (1-based) with what the stunt course asks of the player's vehicle."""
    return {
        "template": f"vehicles/stunt{index:02d}",
        "active": False,
        "set": {":RigidbodyPause.pause": True},
        "components": [
            {"type": "StuntFinalPosition", "completeText": "Canvas/StuntBanner", "FinalCompleteCutscene": "FinalCompleteCutscene",
             "hiddenDuringCutscene": ["Canvas/NitroButton", "Canvas/NitroBar", "Canvas/RadioButton",
                                      "Canvas/CameraButton"],
             "shownDuringCutscene": ["Canvas/Joystick"]},
            {"type": "StuntFailScript", "failedimage": "Canvas/FailedImage",
             "fallTitle": "Canvas/GameFailDialog/Panel/FallTitle", "timeUpTitle": "Canvas/GameFailDialog/Panel/Title"},
            {"type": "BreakBarriersScript"},
            {"type": "VehicleNitro", "nitrobar": "Canvas/NitroBar/Fill", "Car1AfterBurner1": "./AfterBurnerL",
             "Car1AfterBurner2": "./AfterBurnerR", "startLook": 60, "EndLook": 75},
            {"type": "HandleTyreGrip", "enabled": False},
            {"type": "StuntZoneEffect", "car1com": "./StuntStar", "startingdistance": 9, "enddistance": 16},
        ],
        "children": [
            obj(f"AfterBurner{side}", [{"type": "ParticleEmitter", "preset": "sparks", "rate": 90, "speed": 4,
                                         "startColor": [1.0, 0.55, 0.1, 1.0], "area": [0.1, 0.1, 0.1]}],
                position=[x, 0.55, -2.1], euler=[-90, 0, 0], active=False)
            for side, x in (("L", -0.45), ("R", 0.45))
        ] + [obj("StuntStar", [{"type": "MeshRenderer", "mesh": "cylinder", "size": [0.5, 0.08, 0.5], "color": "#ffd60a",
                                 "unlit": True}], position=[0, 2.0, 0])],
    }


def vehicle_group():
    return obj("Cars", tag="Cars", position=[0, DECK_TOP + 0.4, 0],
               children=[vehicle_rig(i) for i in range(1, STUNT_VEHICLES + 1)])


def play_scene():
    return {
        "comment": "The stunt play scene: StuntCourse builds the course of the chosen environment and level when it opens.",
        "environment": {"sky": [0.36, 0.62, 0.95], "horizon": [0.86, 0.92, 0.97]},
        "objects": [
            {"template": "city/level_systems", "set": {
                # The stunt screen has no camera or horn button of the city's.
                "GameManager:GameplayScript.GameButtons": [
                    "Canvas/LeftButton", "Canvas/RightButton", "Canvas/Steering", "Canvas/Accelerator", "Canvas/Brake",
                    "Canvas/PauseButton", "Canvas/ResetButton", "Canvas/SpeedMeter", "Canvas/StopCarButton"],
                "GameManager:VehicleManager.choiceKey": "",
                "Sounds/GPSound:AudioSource.playOnAwake": False}},
            {"template": "city/main_camera", "set": {":FollowCamera.distance": 9, ":FollowCamera.height": 3.6,
                                                       ":FollowCamera.lookHeight": 1.2, ":Camera.farClip": 900}},
            # The finish cutscene's view turns about its viewpoint with the on-screen stick shown while it plays.
            obj("FinalCompleteCutscene", [], [
                obj("View", [{"type": "Camera", "fieldOfView": 55, "depth": 1, "farClip": 900},
                             {"type": "CameraFollowExample", "RotateJoystick": "Canvas/Joystick:Joystick", "RotationSpeed": 40}])],
                active=False),
            {"template": "stunt/vehicle_group"},
            {"template": "stunt/hud", "set": {
                "ObjectiveDialog/Panel/ObjectiveText:Text.textKey": "stunt.drive_the_course_to"}},
            obj("Course", [{"type": "StuntCourse"}]),
        ],
    }
