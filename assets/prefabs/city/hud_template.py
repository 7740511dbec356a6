"""The level's screen canvas: driving controls, time, gauge, ring, countdown,
objective, minimap and the pause, complete and fail dialogs."""

import os
import sys

from city_common import *  # noqa: F401,F403

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from game_texts import Fill, text_fields  # noqa: E402,F401

def rect(amin, amax, size, pivot=None):
    c = {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "sizeDelta": list(size)}
    if pivot:
        c["pivot"] = list(pivot)
    return c


def image(color, sprite=None, **extra):
    c = {"type": "Image", "color": color}
    if sprite:
        c["sprite"] = sprite
    c.update(extra)
    return c


def text(value, size, color="#ffffff", align="MiddleCenter", **extra):
    """A text: `value` is a key of the table, its words, a Fill, or data (see assets/game_texts.py)."""
    c = dict({"type": "Text"}, **text_fields(value), fontSize=size, color=color, alignment=align)
    c.update(extra)
    return c


def text_set(path, value):
    """The template "set" entries that show `value` on the Text at `path` of the canvas."""
    return {"%s:Text.%s" % (path, field): v for field, v in text_fields(value).items()}


def label(value, size, color="#ffffff", inset=(-10, -10), **extra):
    return obj("Label", [rect((0, 0), (1, 1), inset), text(value, size, color, **extra)])


def ui(name, amin, amax, size, pos, comps, children=None, pivot=None, active=None, turn=None):
    return obj(name, [rect(amin, amax, size, pivot)] + comps, children, position=[pos[0], pos[1], 0], active=active,
               euler=[0, 0, turn] if turn is not None else None)


# The look of the menus' controls: a raised rounded face tinted by colour,
# with a white icon or a white caption on the menus' dark outline.
FACE = "../images/button"
ROUND_FACE = "../images/round"
PANEL_FACE = "../images/panel"
INK = "#0d2c6b"
GREEN = "#3cb44b"
RED = "#e0413a"
BLUE = "#2f7fd6"
GOLD = "#ffd21f"
CONTROL_PRESSED = [0.75, 0.75, 0.75, 1]


def control_face(colour, face=FACE):
    """The face every control of the level shares."""
    return image(colour, face)


def control_mark(caption, icon, font, size, inset=(-16, -16)):
    """What a control shows: its icon picture (square, centred, a little above the face's lip), else its
    caption in white on the dark outline."""
    if icon:
        side = round(0.72 * min(size))
        return obj("Icon", [rect((0.5, 0.5), (0.5, 0.5), (side, side)),
                            image("#ffffff", "../images/" + icon, raycastTarget=False)], position=[0, 4, 0])
    return label(caption, font, "#ffffff", inset, outlineWidth=2, outlineColor=INK)


# The keys a desktop player presses the controls with (the names of platform/input.h).
GAME_KEYS = {"escape", "return", "left", "right", "up", "down", "w", "a", "s", "d", "h", "c", "p", "e", "space"}


def key_press(*keys):
    """Keys that press a control as a finger at its centre would, pressed look and all."""
    assert set(keys) <= GAME_KEYS, keys
    return {"type": "KeyPress", "keys": list(keys)}


def relay(method, arg):
    return [{"target": "InputController:DrivenBusInput", "method": method, "arg": arg}]


def hold_control(name, amin, pos, size, method, value, icon, colour, pivot, keys, face=FACE, turn=None):
    mark = control_mark(None, icon, 0, size)
    if turn is not None:
        mark["euler"] = [0, 0, turn]
    return ui(name, amin, amin, size, pos, [
        control_face(colour, face),
        {"type": "PointerEvents", "onPointerDown": relay(method, value), "onPointerUp": relay(method, 0.0)},
        {"type": "Selectable", "pressedColor": CONTROL_PRESSED},  # the pressed look while held
        key_press(*keys),
    ], [mark], pivot=pivot)


# The menus' click, for controls whose handler plays none of its own.
CLICK = {"target": "LevelSystems/Sounds/buttonclick:AudioSource", "method": "Play"}


def button(name, amin, pos, size, target, method, caption, colour=GOLD, font=34, active=None, pivot=None,
           icon=None, face=FACE, click=False, keys=()):
    # A control whose episode binds it later has no target yet.
    listeners = [{"target": target, "method": method}] if target else []
    if click:
        listeners.append(CLICK)
    components = [control_face(colour, face), {"type": "Button", "onClick": listeners, "pressedColor": CONTROL_PRESSED}]
    if keys:
        components.append(key_press(*keys))
    return ui(name, amin, amin, size, pos, components, [control_mark(caption, icon, font, size)], pivot=pivot,
              active=active)


def held_button(name, amin, pos, size, target, down, up, caption, colour, font, keys, active=None, pivot=None):
    """A button held down: one method when the finger comes down on it, another when it lifts."""
    events = {"type": "PointerEvents", "onPointerDown": [{"target": target, "method": down}],
              "onPointerUp": [{"target": target, "method": up}]}
    return ui(name, amin, amin, size, pos, [control_face(colour), events,
                                            {"type": "Selectable", "pressedColor": CONTROL_PRESSED}, key_press(*keys)],
              [control_mark(caption, None, font, size)], pivot=pivot, active=active)


def horn_button():
    """Sounds the horn for as long as it is held."""
    horn = "LevelSystems/Sounds/HornSound:AudioSource"
    return ui("HornButton", (1, 0), (1, 0), (110, 110), (-220, 220), [
        control_face(GOLD, ROUND_FACE),
        {"type": "PointerEvents", "onPointerDown": [{"target": horn, "method": "Play"}],
         "onPointerUp": [{"target": horn, "method": "Stop"}]},
        {"type": "Selectable", "pressedColor": CONTROL_PRESSED},
        key_press("h"),
    ], [control_mark(None, "horn", 0, (110, 110))], pivot=(1, 0))


def steering_wheel():
    spokes = [
        ui("SpokeH", (0.5, 0.5), (0.5, 0.5), (200, 22), (0, 0), [image("#2b2b2b", raycastTarget=False)]),
        ui("SpokeV", (0.5, 0.5), (0.5, 0.5), (22, 100), (0, -50), [image("#2b2b2b", raycastTarget=False)]),
        ui("Hub", (0.5, 0.5), (0.5, 0.5), (70, 70), (0, 0), [image("#c0392b", "circle", raycastTarget=False)]),
        ui("TopMark", (0.5, 0.5), (0.5, 0.5), (18, 30), (0, 104), [image("#f2c230", raycastTarget=False)]),
    ]
    wheel = ui("WheelPicture", (0.5, 0.5), (0.5, 0.5), (240, 240), (0, 0), [image("#222222", "ring")], spokes)
    return ui("Steering", (0, 0), (0, 0), (260, 260), (170, 165), [
        {"type": "SteeringWheel", "UI_Element": "./WheelPicture", "InputController": "InputController"},
    ], [wheel], active=False)


def speed_meter():
    # The needle turns 0.8 degrees per unit shown: 0 to 120 spans 96 degrees, centred on straight up.
    ticks, numbers = [], []
    for i, value in enumerate(range(0, 121, 20)):
        turn = 48 - 16 * i
        angle = math.radians(turn)
        ticks.append(ui("Mark%d" % value, (0.5, 0.5), (0.5, 0.5), (5, 16),
                        (r(-96 * math.sin(angle), 1), r(96 * math.cos(angle), 1)),
                        [image("#ffffff", raycastTarget=False)], turn=turn))
        if value % 40 == 0:
            numbers.append(ui("Tick%d" % value, (0.5, 0.5), (0.5, 0.5), (60, 30),
                            (r(-72 * math.sin(angle), 1), r(72 * math.cos(angle), 1)), [text(str(value), 20, "#dddddd")]))
    needle = ui("Needle", (0.5, 0.5), (0.5, 0.5), (8, 80), (0, 0), [image("#ff3b30", raycastTarget=False)],
                pivot=(0.5, 0.0))
    return ui("SpeedMeter", (0.5, 0), (0.5, 0), (220, 220), (0, 120), [
        image("#1c1f24e0", "circle", raycastTarget=False),
        {"type": "SpeedMeter", "busSpeedText": "./Speed", "needle": "./Zero/Needle"},
    ], ticks + [
        # The needle's zero: pointing at the "0" label, 48 degrees anticlockwise from straight up.
        ui("Zero", (0.5, 0.5), (0.5, 0.5), (0, 0), (0, 0), [], [needle], turn=48),
        # The numbers are drawn over the needle, so the one it points at (0 at a stand) stays readable.
    ] + numbers + [
        ui("Speed", (0.5, 0.5), (0.5, 0.5), (120, 50), (0, -40), [text("0", 34, "#ffffff")]),
        ui("Unit", (0.5, 0.5), (0.5, 0.5), (120, 30), (0, -72), [text("km/h", 16, "#aaaaaa")]),
    ], pivot=(0.5, 0.5))


def panel(width, height, children, colour="#f4f6fa"):
    """The menus' rounded dialog panel."""
    return ui("Panel", (0.5, 0.5), (0.5, 0.5), (width, height), (0, 0), [image(colour, PANEL_FACE)], children)


def dim():
    return ui("Dim", (0, 0), (1, 1), (0, 0), (0, 0), [image("#00000090")])


def title(value, y, size=52, colour=INK):
    return ui("Title", (0.5, 0.5), (0.5, 0.5), (640, 80), (0, y), [text(value, size, colour)])


def objective_dialog():
    return ui("ObjectiveDialog", (0, 0), (1, 1), (0, 0), (0, 0), [], [
        dim(),
        panel(760, 420, [
            title("Objective", 140, 48),
            ui("ObjectiveText", (0.5, 0.5), (0.5, 0.5), (660, 200), (0, 10), [text("", 30, "#2c3e50", wrap=True)]),
            button("OkButton", (0.5, 0.5), (0, -140), (220, 80), "Canvas:ObjectiveDialogScript", "OkButtonClicked", "OK",
                   keys=("return",)),
        ]),
    ])


def setting_choice(name, key, value, caption, x, y, width=140):
    """One option of a setting kept in the store, with a tick on its corner while chosen."""
    b = button(name, (0.5, 0.5), (x, y), (width, 60), "Canvas/PauseMenu/PauseDialog/Panel/" + name + ":StoreChoice",
               "Choose", caption, BLUE, 24)
    b["components"].append({"type": "StoreChoice", "key": key, "value": value, "tick": "./Tick"})
    b["children"].append(ui("Tick", (1, 1), (1, 1), (30, 30), (-4, -4), [image(GREEN, ROUND_FACE, raycastTarget=False)],
                            active=False))
    return b


def volume_slider(name, caption, key, x, y):
    """A caption and a slider from 0 to 1 showing, and setting at once, the stored volume."""
    handle = ui("Handle", (0, 0), (0, 0), (40, 14), (0, 0),  # 40 tall over the slider
                [image("#ffffff", ROUND_FACE, raycastTarget=False)])
    return [
        ui(name + "Caption", (0.5, 0.5), (0.5, 0.5), (120, 36), (x - 200, y), [text(caption, 26, "#2c3e50")]),
        ui(name, (0.5, 0.5), (0.5, 0.5), (260, 26), (x, y), [
            image("#c9d3e0", ROUND_FACE),
            {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 1, "fillRect": "./Fill",
             "handleRect": "./Handle"},
            {"type": "StoreSlider", "key": key},
        ], [ui("Fill", (0, 0), (1, 1), (0, 0), (0, 0), [image(GREEN, ROUND_FACE, raycastTarget=False)]), handle]),
    ]


def pause_dialog():
    pause = "Canvas/PauseMenu:PauseMenuScript"
    right = 230  # the settings column

    def option(name, method, caption, y):
        return button(name, (0.5, 0.5), (right - 40, y), (280, 60), pause, method, caption, BLUE, 26)

    def heading(name, caption, y):
        return ui(name, (0.5, 0.5), (0.5, 0.5), (420, 36), (right, y), [text(caption, 26, "#2c3e50")])

    def tick(name, y):
        return ui(name, (0.5, 0.5), (0.5, 0.5), (50, 50), (right + 140, y), [image(GREEN, ROUND_FACE)],
                  [label("OK", 18, "#ffffff", (0, 0))], active=False)

    views = [setting_choice("FollowView", "CameraView", 0, "Follow", right - 150, -50),
             setting_choice("SeatView", "CameraView", 1, "Driver", right, -50),
             setting_choice("HighView", "CameraView", 2, "High", right + 150, -50)]
    quality = [setting_choice("LowQuality", "GraphicsQuality", 0, "Low", right - 150, -170),
               setting_choice("MediumQuality", "GraphicsQuality", 1, "Medium", right, -170),
               setting_choice("HighQuality", "GraphicsQuality", 2, "High", right + 150, -170)]
    return ui("PauseMenu", (0, 0), (1, 1), (0, 0), (0, 0), [
        {"type": "PauseMenuScript", "PauseDialog": "./PauseDialog", "buttonsTick": "./PauseDialog/Panel/ButtonsTick",
         "steeringTick": "./PauseDialog/Panel/SteeringTick", "LeftButton": "Canvas/LeftButton",
         "RightButton": "Canvas/RightButton", "Steering": "Canvas/Steering"},
        {"type": "PauseKey", "pauseButton": "Canvas/PauseButton"},
    ], [ui("PauseDialog", (0, 0), (1, 1), (0, 0), (0, 0), [], [
        dim(),
        panel(1000, 600, [
            title("Paused", 240),
            button("ResumeButton", (0.5, 0.5), (-250, 110), (320, 86), pause, "ResumeButtonClicked", "Resume", GREEN,
                   keys=("return", "p")),
            button("RestartButton", (0.5, 0.5), (-250, 0), (320, 80), pause, "RestartButtonClicked", "Restart"),
            button("HomeButton", (0.5, 0.5), (-250, -110), (320, 80), pause, "HomeButtonClicked", "Home", BLUE),
            heading("SteeringTitle", "Steering", 170),
            option("ButtonsOption", "ButtonsOptionClicked", "Two buttons", 125),
            option("SteeringOption", "SteeringOptionClicked", "Steering wheel", 55),
            tick("ButtonsTick", 125),
            tick("SteeringTick", 55),
            heading("ViewTitle", "Camera", 0),
        ] + views + [heading("QualityTitle", "Graphics", -120)] + quality
          + volume_slider("MusicSlider", "Music", "MusicVolume", -230, -245)
          + volume_slider("SoundSlider", "Sound", "SoundVolume", 280, -245)),
    ], active=False)])


def summary_figure(name, caption, x, value_colour):
    """A caption over a big number, side by side with the others in the complete dialog."""
    return [
        ui(name + "Caption", (0.5, 0.5), (0.5, 0.5), (220, 40), (x, 60), [text(caption, 26, "#2c3e50")]),
        ui(name + "Text", (0.5, 0.5), (0.5, 0.5), (220, 70), (x, 5),
           [text("0", 50, value_colour, **({"outlineWidth": 2, "outlineColor": INK} if value_colour == GOLD else {}))]),
    ]


def complete_dialog():
    done = "Canvas/GameCompleteDialog:GameCompleteScript"
    figures = (summary_figure("Reward", "Reward", -230, GOLD) + summary_figure("TimeLeft", "Time left", 0, INK)
               + summary_figure("Passengers", "Passengers", 230, INK))
    return ui("GameCompleteDialog", (0, 0), (1, 1), (0, 0), (0, 0), [
        {"type": "GameCompleteScript"},
        {"type": "LevelSummary", "timeLeftText": "./Panel/TimeLeftText:Text",
         "passengersText": "./Panel/PassengersText:Text"},
    ], [
        dim(),
        panel(760, 460, [
            title("Level complete!", 150, 56, GREEN),
        ] + figures + [
            button("NextButton", (0.5, 0.5), (150, -140), (260, 86), done, "NextButtonClicked", "Next", GREEN,
                   keys=("return",)),
            button("HomeButton", (0.5, 0.5), (-150, -140), (260, 86), done, "HomeButtonClicked", "Home", BLUE),
        ]),
    ], active=False)


def fail_dialog():
    return ui("GameFailDialog", (0, 0), (1, 1), (0, 0), (0, 0), [{"type": "GameFailScript"}], [
        dim(),
        panel(720, 420, [
            title("Time is up!", 130, 56, RED),
            ui("Hint", (0.5, 0.5), (0.5, 0.5), (620, 80), (0, 30), [text("The passengers missed their bus.", 30, "#2c3e50")]),
            button("RestartButton", (0.5, 0.5), (150, -120), (260, 86), "Canvas/GameFailDialog:GameFailScript",
                   "RestartButtonClicked", "Restart", GREEN, keys=("return",)),
            button("HomeButton", (0.5, 0.5), (-150, -120), (260, 86), "Canvas/GameFailDialog:GameFailScript",
                   "HomeButtonClicked", "Home", BLUE),
        ]),
    ], active=False)


def minimap_frame():
    # Round the corner of the screen the map's camera draws into.
    from minimap import VIEWPORT_POSITION, VIEWPORT_SIZE
    x0, y0 = VIEWPORT_POSITION
    x1, y1 = x0 + VIEWPORT_SIZE[0], y0 + VIEWPORT_SIZE[1]
    t = 6
    bars = [
        ui("Top", (x0, y1), (x1, y1), (2 * t, t), (0, 0), [image("#f2c230")], pivot=(0.5, 0)),
        ui("Bottom", (x0, y0), (x1, y0), (2 * t, t), (0, 0), [image("#f2c230")], pivot=(0.5, 1)),
        ui("Left", (x0, y0), (x0, y1), (t, 0), (0, 0), [image("#f2c230")], pivot=(1, 0.5)),
        ui("Right", (x1, y0), (x1, y1), (t, 0), (0, 0), [image("#f2c230")], pivot=(0, 0.5)),
        ui("MapLabel", (x0, y0), (x1, y0), (0, 30), (0, -36), [text("MAP", 20, "#f2c230")], pivot=(0.5, 0)),
    ]
    return ui("MinimapFrame", (0, 0), (1, 1), (0, 0), (0, 0), [], bars)


# The first of the HUD's dialogs: what a level adds to its canvas (the doors
# buttons, an episode's controls) goes before it, so the dialogs cover it.
HUD_DIALOGS = "ObjectiveDialog"


def hud():
    """The level's screen: driving controls, time, gauge, ring, countdown, objective and the three dialogs."""
    steer_size = (170, 170)
    children = [
        hold_control("LeftButton", (0, 0), (30, 30), steer_size, "SetSteerInput", -1.0, "arrow", BLUE, (0, 0),
                     ("left", "a"), ROUND_FACE, turn=180),
        hold_control("RightButton", (0, 0), (220, 30), steer_size, "SetSteerInput", 1.0, "arrow", BLUE, (0, 0),
                     ("right", "d"), ROUND_FACE),
        steering_wheel(),
        hold_control("Accelerator", (1, 0), (-40, 30), (140, 240), "SetRaceInput", 1.0, "pedal_go", GREEN, (1, 0),
                     ("up", "w")),
        hold_control("Brake", (1, 0), (-200, 30), (140, 170), "SetRaceInput", -1.0, "pedal_brake", RED, (1, 0),
                     ("down", "s")),
        button("PauseButton", (0, 1), (30, -30), (90, 90), "Canvas/PauseMenu:PauseMenuScript", "PauseButtonClicked",
               "", BLUE, pivot=(0, 1), icon="pause", face=ROUND_FACE, keys=("p",)),
        button("ResetButton", (0, 1), (30, -140), (90, 90), "InputController:DrivenBusInput", "ResetCar",
               "", BLUE, pivot=(0, 1), icon="reset", face=ROUND_FACE, click=True, keys=("return",)),
        button("CameraButton", (0, 1), (30, -250), (90, 90), "MainCamera:CameraViewSwitch", "NextView",
               "", BLUE, pivot=(0, 1), icon="camera", face=ROUND_FACE, click=True, keys=("c",)),
        speed_meter(),
        horn_button(),
        button("StopCarButton", (1, 0), (-380, 30), (150, 110), None, None, "STOP",
               "#ff5a4f", 30, active=False, pivot=(1, 0)),
        # Controls of the on-foot episodes, shown by them: leave and board the bus, walk.
        button("ExitBusButton", (1, 0), (-380, 160), (150, 90), None, None, "EXIT", BLUE, 28, active=False,
               pivot=(1, 0), keys=("e",)),
        button("EnterBusButton", (0.5, 0), (0, 230), (300, 100), None, None, "Board the bus", GOLD, 32,
               active=False, keys=("e",)),
        ui("Joystick", (0, 0), (0, 0), (220, 220), (60, 40), [image("#ffffff50", "circle"), {"type": "Joystick", "handle": "./Knob"}],
           [ui("Knob", (0.5, 0.5), (0.5, 0.5), (90, 90), (0, 0), [image("#ffffffc0", "circle", raycastTarget=False)])],
           pivot=(0, 0), active=False),
        held_button("NitroButton", (1, 0), (-40, 300), (130, 110), "GameManager:GameplayScript",
                    "NitroButtonClickedDown", "NitroButtonClickedUp", "NITRO", "#6ec6ff", 26, ("space",), active=False,
                    pivot=(1, 0)),
        ui("TimePanel", (0, 1), (0, 1), (260, 80), (140, -30), [image("#17324dcc")], [
            ui("TimeCaption", (0, 0), (0, 1), (90, 0), (10, 0), [text("TIME", 22, "#cfe3f7")], pivot=(0, 0.5)),
            ui("TimeText", (1, 0), (1, 1), (160, 0), (-10, 0), [text("", 44, "#ffffff", outlineWidth=1)], pivot=(1, 0.5)),
        ], pivot=(0, 1)),
        ui("NextStopPanel", (0, 1), (0, 1), (360, 50), (140, -120), [
            {"type": "NextStopIndicator", "stopText": "./Box/StopText:Text", "box": "./Box",
             "missedHint": "Canvas/MissedStopHint"},
        ], [
            ui("Box", (0, 0), (1, 1), (0, 0), (0, 0), [image("#17324dcc")], [
                ui("StopText", (0, 0), (1, 1), (-20, 0), (0, 0), [text("", 26, "#ffffff", "MiddleLeft")]),
            ]),
        ], pivot=(0, 1)),
        ui("MissedStopHint", (0.5, 1), (0.5, 1), (760, 70), (0, -80), [image(RED + "e0", FACE)], [
            label("You drove past the stop: back up into its bay", 28, "#ffffff", (-20, -8), outlineWidth=2,
                  outlineColor=INK),
        ], pivot=(0.5, 1), active=False),
        minimap_frame(),
        ui("GamePlayAd", (0.5, 1), (0.5, 1), (0, 0), (0, 0), [], [
            ui("Promo", (0.5, 1), (0.5, 1), (420, 46), (0, -14), [image("#8b2f8fd0")],
               [label("Busline Stunts: jump the ramps!", 22, "#ffffff", (0, 0))], pivot=(0.5, 1)),
        ]),
        ui("ParkingRing", (0.5, 0.5), (0.5, 0.5), (170, 170), (0, 90), [
            image("#3ddc84", "ring", fillMethod="Radial", fillOrigin="Top", fillAmount=0, raycastTarget=False)],
           active=False),
        ui("CompleteBanner", (0.5, 0.5), (0.5, 0.5), (600, 90), (0, 200), [text("Final stop!", 60, "#3ddc84", outlineWidth=2)],
           active=False),
        ui("CountText", (0.5, 0.5), (0.5, 0.5), (400, 200), (0, 60), [text("", 100, "#ffffff", outlineWidth=3)]),
        ui("CountSounds", (0, 0), (0, 0), (0, 0), (0, 0), [], [
            obj("Sound3", [{"type": "AudioSource", "clip": "countdown_3", "playOnAwake": True, "enabled": False}]),
            obj("Sound2", [{"type": "AudioSource", "clip": "countdown_2", "playOnAwake": True, "enabled": False}]),
            obj("Sound1", [{"type": "AudioSource", "clip": "countdown_1", "playOnAwake": True, "enabled": False}]),
            obj("SoundGo", [{"type": "AudioSource", "clip": "countdown_go", "playOnAwake": True, "enabled": False}]),
        ]),
        objective_dialog(),
        pause_dialog(),
        complete_dialog(),
        fail_dialog(),
    ]
    return obj("Canvas", [
        {"type": "Canvas"},
        {"type": "CountDown", "enabled": False, "timeLeft": 3.4, "text": "./CountText",
         "audio3": "./CountSounds/Sound3", "audio2": "./CountSounds/Sound2", "audio1": "./CountSounds/Sound1",
         "audiogo": "./CountSounds/SoundGo"},
        {"type": "ObjectiveDialogScript", "ObjectiveDialog": "./ObjectiveDialog"},
    ], children)


# --- on-foot episodes: the levels that have them add these to the canvas --------------------

def fine_dialog(on_foot):
    """The traffic fine: opens when the driver reaches the stopped car's door; OK writes the ticket."""
    return ui("ChallanDialog", (0, 0), (1, 1), (0, 0), (0, 0), [], [
        dim(),
        panel(720, 400, [
            title("Traffic fine", 130, 50),
            ui("FineText", (0.5, 0.5), (0.5, 0.5), (620, 140), (0, 20),
               [text("episode.this_car_was_parked", 30, "#2c3e50", wrap=True)]),
            button("OkButton", (0.5, 0.5), (0, -120), (260, 80), on_foot, "OkButtonclicked", "Write ticket",
                   click=True, keys=("return",)),
        ]),
    ], active=False)


def dance_dialog(on_foot):
    """After the ticket: does the officer dance with the fined driver?"""
    return ui("DanceDialog", (0, 0), (1, 1), (0, 0), (0, 0), [], [
        dim(),
        panel(720, 380, [
            title("Ticket written!", 120, 50),
            ui("DanceText", (0.5, 0.5), (0.5, 0.5), (620, 100), (0, 20),
               [text("The driver takes it well. Dance with them?", 30, "#2c3e50", wrap=True)]),
            button("YesButton", (0.5, 0.5), (150, -110), (240, 80), on_foot, "DanceDialogYesButtonClicked", "Dance",
                   "#3ddc84", click=True, keys=("return",)),
            button("NoButton", (0.5, 0.5), (-150, -110), (240, 80), on_foot, "DanceDialogNoButtonClicked", "No thanks",
                   click=True),
        ]),
    ], active=False)


def on_foot_button_bindings(on_foot, walker, stop_car):
    """The hud's exit, board and stop-car buttons bound to a level's on-foot controller, walker and traffic stop;
    each clicks like the menus' buttons."""
    bindings = {"ExitBusButton:Button.onClick": [{"target": on_foot, "method": "ExitCarClicked"}, CLICK],
                "EnterBusButton:Button.onClick": [{"target": walker, "method": "EnterButtonClicked"}, CLICK]}
    if stop_car:
        bindings["StopCarButton:Button.onClick"] = [{"target": stop_car, "method": "StopCarClicked"}, CLICK]
    return bindings


def hotel_dialog(bay):
    """At the hotel: hand the bus to the valet."""
    return ui("HotelDialog", (0, 0), (1, 1), (0, 0), (0, 0), [], [
        dim(),
        panel(720, 380, [
            title("At the hotel", 120, 50),
            ui("HotelText", (0.5, 0.5), (0.5, 0.5), (620, 120), (0, 20),
               [text("Get out and give the key to the valet by the door. He parks the bus.", 30, "#2c3e50", wrap=True)]),
            button("OkButton", (0.5, 0.5), (0, -110), (220, 80), bay, "OKhotelparkingobjectivedialougeclicked", "OK",
                   click=True, keys=("return",)),
        ]),
    ], active=False)


def valet_dialog(valet):
    return ui("ValetDialog", (0, 0), (1, 1), (0, 0), (0, 0), [], [
        dim(),
        panel(720, 360, [
            title("Valet parking", 110, 50),
            ui("ValetText", (0.5, 0.5), (0.5, 0.5), (620, 100), (0, 15),
               [text("episode.hand_the_key_over", 30, "#2c3e50", wrap=True)]),
            button("OkButton", (0.5, 0.5), (0, -105), (260, 80), valet, "parkingboyokbuttonclicked", "Give the key",
                   click=True, keys=("return",)),
        ]),
    ], active=False)
