"""The level's screen canvas: driving controls, time, gauge, ring, countdown,
objective, minimap and the pause, complete and fail dialogs."""

from city_common import *  # noqa: F401,F403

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
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align}
    c.update(extra)
    return c


def label(value, size, color="#ffffff", inset=(-10, -10), **extra):
    return obj("Label", [rect((0, 0), (1, 1), inset), text(value, size, color, **extra)])


def ui(name, amin, amax, size, pos, comps, children=None, pivot=None, active=None, turn=None):
    return obj(name, [rect(amin, amax, size, pivot)] + comps, children, position=[pos[0], pos[1], 0], active=active,
               euler=[0, 0, turn] if turn is not None else None)


def relay(method, arg):
    return [{"target": "InputController:DrivenBusInput", "method": method, "arg": arg}]


def hold_control(name, amin, pos, size, method, value, caption, colour, pivot):
    return ui(name, amin, amin, size, pos, [
        image(colour),
        {"type": "PointerEvents", "onPointerDown": relay(method, value), "onPointerUp": relay(method, 0.0)},
    ], [label(caption, 54, "#1a1a1a")], pivot=pivot)


def button(name, amin, pos, size, target, method, caption, colour="#f2c230", font=34, active=None, pivot=None,
           text_colour="#1a1a1a"):
    # A control whose episode binds it later has no target yet.
    listeners = [{"target": target, "method": method}] if target else []
    return ui(name, amin, amin, size, pos, [image(colour), {"type": "Button", "onClick": listeners}],
              [label(caption, font, text_colour)], pivot=pivot, active=active)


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
    ticks = []
    for i, value in enumerate(range(0, 301, 50)):
        angle = math.radians(130 - 40 * i)
        ticks.append(ui("Tick%d" % value, (0.5, 0.5), (0.5, 0.5), (60, 30),
                        (r(-72 * math.sin(angle), 1), r(72 * math.cos(angle), 1)), [text(str(value), 18, "#dddddd")]))
    needle = ui("Needle", (0.5, 0.5), (0.5, 0.5), (8, 80), (0, 0), [image("#ff3b30", raycastTarget=False)],
                pivot=(0.5, 0.0))
    return ui("SpeedMeter", (0.5, 0), (0.5, 0), (220, 220), (0, 120), [
        image("#1c1f24e0", "circle", raycastTarget=False),
        {"type": "SpeedMeter", "busSpeedText": "./Speed", "needle": "./Zero/Needle"},
    ], ticks + [
        # The needle's zero: pointing at the "0" label, 130 degrees anticlockwise from straight up.
        ui("Zero", (0.5, 0.5), (0.5, 0.5), (0, 0), (0, 0), [], [needle], turn=130),
        ui("Speed", (0.5, 0.5), (0.5, 0.5), (120, 50), (0, -40), [text("0", 34, "#ffffff")]),
        ui("Unit", (0.5, 0.5), (0.5, 0.5), (120, 30), (0, -72), [text("km/h", 16, "#aaaaaa")]),
    ], pivot=(0.5, 0.5))


def panel(width, height, children, colour="#17324dee"):
    return ui("Panel", (0.5, 0.5), (0.5, 0.5), (width, height), (0, 0), [image(colour)], children)


def dim():
    return ui("Dim", (0, 0), (1, 1), (0, 0), (0, 0), [image("#00000090")])


def title(value, y, size=52, colour="#ffffff"):
    return ui("Title", (0.5, 0.5), (0.5, 0.5), (640, 80), (0, y), [text(value, size, colour, outlineWidth=2)])


def objective_dialog():
    return ui("ObjectiveDialog", (0, 0), (1, 1), (0, 0), (0, 0), [], [
        dim(),
        panel(760, 420, [
            title("Objective", 140, 48, "#f2c230"),
            ui("ObjectiveText", (0.5, 0.5), (0.5, 0.5), (660, 200), (0, 10), [text("", 30, "#ffffff", wrap=True)]),
            button("OkButton", (0.5, 0.5), (0, -140), (220, 80), "Canvas:ObjectiveDialogScript", "OkButtonClicked", "OK"),
        ]),
    ])


def pause_dialog():
    pause = "Canvas/PauseMenu:PauseMenuScript"
    def option(name, method, caption, y, tick):
        return button(name, (0.5, 0.5), (-60, y), (300, 70), pause, method, caption, "#dfe7ef", 28)
    return ui("PauseMenu", (0, 0), (1, 1), (0, 0), (0, 0), [
        {"type": "PauseMenuScript", "PauseDialog": "./PauseDialog", "buttonsTick": "./PauseDialog/Panel/ButtonsTick",
         "steeringTick": "./PauseDialog/Panel/SteeringTick", "LeftButton": "Canvas/LeftButton",
         "RightButton": "Canvas/RightButton", "Steering": "Canvas/Steering"},
    ], [ui("PauseDialog", (0, 0), (1, 1), (0, 0), (0, 0), [], [
        dim(),
        panel(700, 560, [
            title("Paused", 220),
            button("ResumeButton", (0.5, 0.5), (0, 120), (320, 80), pause, "ResumeButtonClicked", "Resume", "#3ddc84"),
            button("RestartButton", (0.5, 0.5), (-170, 20), (300, 76), pause, "RestartButtonClicked", "Restart"),
            button("HomeButton", (0.5, 0.5), (170, 20), (300, 76), pause, "HomeButtonClicked", "Home"),
            ui("SteeringTitle", (0.5, 0.5), (0.5, 0.5), (600, 40), (0, -60), [text("Steering", 28, "#cfe3f7")]),
            option("ButtonsOption", "ButtonsOptionClicked", "Two buttons", -120, "ButtonsTick"),
            option("SteeringOption", "SteeringOptionClicked", "Steering wheel", -200, "SteeringTick"),
            ui("ButtonsTick", (0.5, 0.5), (0.5, 0.5), (60, 60), (150, -120), [image("#3ddc84")],
               [label("OK", 22, "#0b3d1f", (0, 0))], active=False),
            ui("SteeringTick", (0.5, 0.5), (0.5, 0.5), (60, 60), (150, -200), [image("#3ddc84")],
               [label("OK", 22, "#0b3d1f", (0, 0))], active=False),
        ]),
    ], active=False)])


def complete_dialog():
    return ui("GameCompleteDialog", (0, 0), (1, 1), (0, 0), (0, 0), [{"type": "GameCompleteScript"}], [
        dim(),
        panel(720, 460, [
            title("Level complete!", 150, 56, "#3ddc84"),
            ui("RewardCaption", (0.5, 0.5), (0.5, 0.5), (400, 50), (0, 60), [text("Reward", 30, "#cfe3f7")]),
            ui("RewardText", (0.5, 0.5), (0.5, 0.5), (400, 80), (0, 5), [text("0", 64, "#f2c230", outlineWidth=2)]),
            button("NextButton", (0.5, 0.5), (150, -140), (260, 86), "Canvas/GameCompleteDialog:GameCompleteScript",
                   "NextButtonClicked", "Next", "#3ddc84"),
            button("HomeButton", (0.5, 0.5), (-150, -140), (260, 86), "Canvas/GameCompleteDialog:GameCompleteScript",
                   "HomeButtonClicked", "Home"),
        ]),
    ], active=False)


def fail_dialog():
    return ui("GameFailDialog", (0, 0), (1, 1), (0, 0), (0, 0), [{"type": "GameFailScript"}], [
        dim(),
        panel(720, 420, [
            title("Time is up!", 130, 56, "#ff6b5a"),
            ui("Hint", (0.5, 0.5), (0.5, 0.5), (620, 80), (0, 30), [text("The passengers missed their bus.", 30, "#ffffff")]),
            button("RestartButton", (0.5, 0.5), (150, -120), (260, 86), "Canvas/GameFailDialog:GameFailScript",
                   "RestartButtonClicked", "Restart", "#3ddc84"),
            button("HomeButton", (0.5, 0.5), (-150, -120), (260, 86), "Canvas/GameFailDialog:GameFailScript",
                   "HomeButtonClicked", "Home"),
        ]),
    ], active=False)


def minimap_frame():
    # The map camera draws into the top right corner (0.775..0.98 x 0.64..0.97 of the screen).
    x0, y0, x1, y1 = 0.775, 0.64, 0.98, 0.97
    t = 6
    bars = [
        ui("Top", (x0, y1), (x1, y1), (2 * t, t), (0, 0), [image("#f2c230")], pivot=(0.5, 0)),
        ui("Bottom", (x0, y0), (x1, y0), (2 * t, t), (0, 0), [image("#f2c230")], pivot=(0.5, 1)),
        ui("Left", (x0, y0), (x0, y1), (t, 0), (0, 0), [image("#f2c230")], pivot=(1, 0.5)),
        ui("Right", (x1, y0), (x1, y1), (t, 0), (0, 0), [image("#f2c230")], pivot=(0, 0.5)),
        ui("MapLabel", (x0, y0), (x1, y0), (0, 30), (0, -36), [text("MAP", 20, "#f2c230")], pivot=(0.5, 0)),
    ]
    return ui("MinimapFrame", (0, 0), (1, 1), (0, 0), (0, 0), [], bars)


def hud():
    """The level's screen: driving controls, time, gauge, ring, countdown, objective and the three dialogs."""
    steer_size = (170, 170)
    children = [
        hold_control("LeftButton", (0, 0), (30, 30), steer_size, "SetSteerInput", -1.0, "<", "#e8eef4", (0, 0)),
        hold_control("RightButton", (0, 0), (220, 30), steer_size, "SetSteerInput", 1.0, ">", "#e8eef4", (0, 0)),
        steering_wheel(),
        hold_control("Accelerator", (1, 0), (-40, 30), (140, 240), "SetRaceInput", 1.0, "GO", "#7bd88f", (1, 0)),
        hold_control("Brake", (1, 0), (-200, 30), (140, 170), "SetRaceInput", -1.0, "||", "#ff8a80", (1, 0)),
        button("PauseButton", (0, 1), (30, -30), (90, 90), "Canvas/PauseMenu:PauseMenuScript", "PauseButtonClicked",
               "II", "#dfe7ef", 40, pivot=(0, 1)),
        button("ResetButton", (0, 1), (30, -140), (90, 90), "InputController:DrivenBusInput", "ResetCar",
               "R", "#dfe7ef", 40, pivot=(0, 1)),
        speed_meter(),
        button("StopCarButton", (1, 0), (-380, 30), (150, 110), None, None, "STOP",
               "#ff5a4f", 30, active=False, pivot=(1, 0)),
        # Controls of the on-foot episodes, shown by them: leave and board the bus, walk.
        button("ExitBusButton", (1, 0), (-380, 160), (150, 90), None, None, "EXIT", "#dfe7ef", 28, active=False,
               pivot=(1, 0)),
        button("EnterBusButton", (0.5, 0), (0, 230), (300, 100), None, None, "Board the bus", "#f2c230", 32,
               active=False),
        ui("Joystick", (0, 0), (0, 0), (220, 220), (60, 40), [image("#ffffff50", "circle"), {"type": "Joystick", "handle": "./Knob"}],
           [ui("Knob", (0.5, 0.5), (0.5, 0.5), (90, 90), (0, 0), [image("#ffffffc0", "circle", raycastTarget=False)])],
           pivot=(0, 0), active=False),
        button("NitroButton", (1, 0), (-40, 300), (130, 110), "GameManager:GameplayScript", "NitroButtonClickedDown",
               "NITRO", "#6ec6ff", 26, active=False, pivot=(1, 0)),
        ui("TimePanel", (0, 1), (0, 1), (260, 80), (140, -30), [image("#17324dcc")], [
            ui("TimeCaption", (0, 0), (0, 1), (90, 0), (10, 0), [text("TIME", 22, "#cfe3f7")], pivot=(0, 0.5)),
            ui("TimeText", (1, 0), (1, 1), (160, 0), (-10, 0), [text("", 44, "#ffffff", outlineWidth=1)], pivot=(1, 0.5)),
        ], pivot=(0, 1)),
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
            title("Traffic fine", 130, 50, "#f2c230"),
            ui("FineText", (0.5, 0.5), (0.5, 0.5), (620, 140), (0, 20),
               [text("This car was parked in the bus lane. Write the driver a ticket.", 30, "#ffffff", wrap=True)]),
            button("OkButton", (0.5, 0.5), (0, -120), (260, 80), on_foot, "OkButtonclicked", "Write ticket"),
        ]),
    ], active=False)


def dance_dialog(on_foot):
    """After the ticket: does the officer dance with the fined driver?"""
    return ui("DanceDialog", (0, 0), (1, 1), (0, 0), (0, 0), [], [
        dim(),
        panel(720, 380, [
            title("Ticket written!", 120, 50, "#3ddc84"),
            ui("DanceText", (0.5, 0.5), (0.5, 0.5), (620, 100), (0, 20),
               [text("The driver takes it well. Dance with them?", 30, "#ffffff", wrap=True)]),
            button("YesButton", (0.5, 0.5), (150, -110), (240, 80), on_foot, "DanceDialogYesButtonClicked", "Dance",
                   "#3ddc84"),
            button("NoButton", (0.5, 0.5), (-150, -110), (240, 80), on_foot, "DanceDialogNoButtonClicked", "No thanks"),
        ]),
    ], active=False)


def on_foot_button_bindings(on_foot, walker, stop_car):
    """The hud's exit, board and stop-car buttons bound to a level's on-foot controller, walker and traffic stop."""
    bindings = {"ExitBusButton:Button.onClick": [{"target": on_foot, "method": "ExitCarClicked"}],
                "EnterBusButton:Button.onClick": [{"target": walker, "method": "EnterButtonClicked"}]}
    if stop_car:
        bindings["StopCarButton:Button.onClick"] = [{"target": stop_car, "method": "StopCarClicked"}]
    return bindings


def hotel_dialog(bay):
    """At the hotel: hand the bus to the valet."""
    return ui("HotelDialog", (0, 0), (1, 1), (0, 0), (0, 0), [], [
        dim(),
        panel(720, 380, [
            title("At the hotel", 120, 50, "#f2c230"),
            ui("HotelText", (0.5, 0.5), (0.5, 0.5), (620, 120), (0, 20),
               [text("Get out and give the key to the valet by the door. He parks the bus.", 30, "#ffffff", wrap=True)]),
            button("OkButton", (0.5, 0.5), (0, -110), (220, 80), bay, "OKhotelparkingobjectivedialougeclicked", "OK"),
        ]),
    ], active=False)


def valet_dialog(valet):
    return ui("ValetDialog", (0, 0), (1, 1), (0, 0), (0, 0), [], [
        dim(),
        panel(720, 360, [
            title("Valet parking", 110, 50, "#f2c230"),
            ui("ValetText", (0.5, 0.5), (0.5, 0.5), (620, 100), (0, 15),
               [text("Hand the key over. Then drive the bus into the valet bay as the valet.", 30, "#ffffff", wrap=True)]),
            button("OkButton", (0.5, 0.5), (0, -105), (260, 80), valet, "parkingboyokbuttonclicked", "Give the key"),
        ]),
    ], active=False)
