"""The main menu's settings: the steering scheme, the driving camera and the graphics quality,
each kept in the store by a StoreChoice and ticked while chosen; the music and sound volume on
sliders kept in the store by a StoreSlider."""

from ui_kit import *  # noqa: F401,F403
from reward_panels import close_button, find_child, self_switch, side_button, switch

PANEL = "Canvas/SettingsPanel"


def choice(name, key, value, caption, x, y):
    b = button(name, rect(size=(190, 64)), caption, BLUE, [click(PANEL + "/Panel/" + name + ":StoreChoice", "Choose")],
               position=(x, y), size=24, extra_components=[{"type": "StoreChoice", "key": key, "value": value,
                                                             "tick": "./Tick"}])
    b["children"].append(element("Tick", rect((1, 1), (1, 1), (0.5, 0.5), (34, 34)),
                                 [image(GREEN, picture("round"), raycast=False)], position=(-6, -6), active=False))
    return b


def row(title, y, options):
    kids = [label(title + "Title", title, 28, INK, "MiddleLeft", rect_component=rect(size=(220, 50)),
                  position=(-300, y))]
    for i, (name, key, value, caption) in enumerate(options):
        kids.append(choice(name, key, value, caption, -80 + 210 * i, y))
    return kids


def volume_row(title, y, name, key):
    """A caption and a slider from 0 to 1 whose value is the stored volume."""
    # The handle spans the slider's height: 28 + 16 = 44 tall.
    handle = element("Handle", rect(size=(44, 16)), [image(WHITE, picture("round"), raycast=False)])
    slider = element(name, rect(size=(520, 28)),
                     [image("#c9d3e0", picture("round")),
                      {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 1, "fillRect": "./Fill",
                       "handleRect": "./Handle"},
                      {"type": "StoreSlider", "key": key}],
                     [element("Fill", fill_rect(), [image(GREEN, picture("round"), raycast=False)]), handle],
                     position=(130, y))
    return [label(title + "Title", title, 28, INK, "MiddleLeft", rect_component=rect(size=(220, 50)),
                  position=(-300, y)), slider]


def settings_panel():
    body = (row("Steering", 130, [("ButtonsChoice", "Controls", 1, "Buttons"), ("WheelChoice", "Controls", 2, "Wheel")])
            + row("Camera", 50, [("FollowChoice", "CameraView", 0, "Follow"), ("SeatChoice", "CameraView", 1, "Driver"),
                                 ("HighChoice", "CameraView", 2, "High")])
            + row("Graphics", -30, [("LowChoice", "GraphicsQuality", 0, "Low"),
                                   ("MediumChoice", "GraphicsQuality", 1, "Medium"),
                                   ("HighQualityChoice", "GraphicsQuality", 2, "High")])
            + volume_row("Music", -115, "MusicSlider", "MusicVolume")
            + volume_row("Sound", -190, "SoundSlider", "SoundVolume"))
    body.append(close_button(PANEL))
    # The back key closes it as its close button does.
    return element("SettingsPanel", fill_rect(), [back_action("./Panel/CloseButton:Button")],
                   [blocker(), panel("Panel", (900, 560), "Settings", body)], active=False)


def add_settings(scene):
    """A SETTINGS button under the left-hand buttons of the main menu, and its panel."""
    canvas = next(o for o in scene["objects"] if o["name"] == "Canvas")
    find_child(canvas, "MainMenuButtons")["children"].append(
        side_button("SettingsButton", "SETTINGS", GREY, [CLICK_SOUND, self_switch()], 0, -90, None,
                    [switch([PANEL], ["Canvas/MainMenuButtons"])]))
    at = [c["name"] for c in canvas["children"]].index("RateUsDialog")
    canvas["children"].insert(at, settings_panel())
    return scene
