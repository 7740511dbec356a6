"""The stunt garage scene ("LEVEL", assets/scenes/stunt_garage.json) and its
display cars (assets/prefabs/menus/stunt_showcase01.json ... 14), written by
make_menu_scenes.py.

The display cars are the stunt vehicle templates (assets/prefabs/vehicles/
stuntNN.json) without their physics, turning on the spot; the stats
cards read the vehicles' own table in make_vehicles.py, so the card tells the
truth about the car on the track. Prices are in docs/stunt-prices.md.
"""

import os
import sys

from ui_kit import (Fill, BLUE, CLICK_SOUND, GOLD, GREEN, GREY, INK, ORANGE, RED, WHITE, back_action, back_button, blocker,
                    button, camera, canvas, click, click_sound, dialog, dialog_button, element, fill_rect, image,
                    label, loading_overlay, panel, picture, rect, stat_row, text, visual_copy)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
VEHICLES = os.path.join(ROOT, "assets", "prefabs", "vehicles")
sys.path.insert(0, VEHICLES)
from make_vehicles import STUNTS, stunt  # noqa: E402

# "$" prices of stunt vehicles 1 to 14 (docs/stunt-prices.md has the reasoning).
STUNT_PRICES = [0, 1000, 2000, 3000, 4500, 6000, 7500, 9000, 11000, 13000, 15000, 18000, 22000, 26000]
# "Locksunny" at which vehicles 2 to 11 come for free (the garage's own table, for the cards).
FREE_AT = {2: 3, 3: 6, 4: 8, 5: 11, 6: 14, 7: 17, 8: 20, 9: 23, 10: 26, 11: 29}

ENVIRONMENTS = [("Sunny", "SUNNY", "stunt_sunny", "#f2a516", "Bright ramps over the bay"),
                ("Rainy", "RAINY", "stunt_rainy", "#3b6ea8", "Slick tracks under a dark sky"),
                ("Snow", "SNOW", "stunt_snow", "#5f8fb8", "Icy jumps in the mountains")]
COURSES = 30

# Course lists: the lists' own canvas is laid out for 1664 x 936 units, so that a
# page of four courses (375 units each) fills the list's 1560-unit window and the
# scroll offsets the list keeps (4 courses a page, 2 on the last) show whole pages.
LIST_SCREEN = [1664, 936]
LIST_WINDOW = (1560, 400)
COURSE_STEP = 375
COURSE_FIRST_X = 190
COURSE_SIZE = 300
LIST_CONTENT_WIDTH = 9729 + LIST_WINDOW[0]

G = "LEVEL:MyCarSelection"
L = "LevelSelect:Select_level"


def gcall(method, arg=None):
    return click(G, method, arg)


def lcall(method, arg=None):
    return click(L, method, arg)


def showcase(index, vehicle):
    root = visual_copy(vehicle)
    root["name"] = "StuntShowcase%02d" % index
    root["components"] = [{"type": "BusRotation"}]
    return root


# --- the carousel -----------------------------------------------------------------------------

def spec_card(index, row):
    name, _length, _width, _height, mass, top, t50, _radius, drive, _colour, _trim = row
    grip = 0.9 if drive == "all" else 0.7
    grip_word = "All-wheel drive" if drive == "all" else "Rear-wheel drive"
    quickest = 3.3

    number = index + 1
    price = STUNT_PRICES[index]
    if index == 0:
        how = "Always yours"
    elif number in FREE_AT:
        how = Fill("stunt_garage.price_or_free", price=price, courses=FREE_AT[number])
    else:
        how = "$%d" % price
    return element("Spec%02d" % number, rect((0, 1), (0, 1), (0, 1), (380, 360)),
                   [image([0.04, 0.08, 0.18, 0.85], picture("panel"), raycast=False)], [
                       label("Number", Fill("stunt_garage.car_number", number=number), 20, GOLD, "MiddleLeft",
                             rect_component=rect((0, 1), (1, 1), (0.5, 1), (-40, 30)), position=(0, -16)),
                       label("Name", name.upper(), 38, WHITE, "MiddleLeft", outline=2,
                             rect_component=rect((0, 1), (1, 1), (0.5, 1), (-40, 50)), position=(0, -44)),
                       stat_row("Top speed", Fill("common.speed", speed=top), top / 220.0, -104, GREEN),
                       stat_row("Acceleration", Fill("stunt_garage.acceleration_time", seconds="%.1f" % t50), quickest / t50, -164, ORANGE),
                       stat_row("Grip", grip_word, grip, -224, BLUE),
                       label("Mass", Fill("stunt_garage.mass", mass=mass), 20, "#d7e3f4", "MiddleLeft",
                             rect_component=rect((0, 1), (1, 1), (0.5, 1), (-40, 28)), position=(0, -266)),
                       label("How", how, 20, GOLD, "MiddleLeft",
                             rect_component=rect((0, 1), (1, 1), (0.5, 1), (-40, 52)), position=(0, -296)),
                   ], position=(24, -120), active=(index == 0))


def arrows():
    def arrow(name, anchor_x, x, method, flip, interactable):
        b = button(name, rect((anchor_x, 0.5), (anchor_x, 0.5), (0.5, 0.5), (100, 100)), "", BLUE,
                   [CLICK_SOUND, gcall(method)], position=(x, 0), face="round", extra_children=[
                       element("Icon", rect(size=(60, 60)), [image(WHITE, picture("arrow"), raycast=False)],
                               euler=(0, 0, 180) if flip else None)])
        b["components"][2]["interactable"] = interactable
        return b
    return [arrow("LeftButton", 0, 470, "PreviousVehicle", True, False),
            arrow("RightButton", 1, -80, "NextVehicle", False, True)]


def picker():
    """A row of numbered chips along the bottom: a tap shows that car at once."""
    chips = []
    for i in range(len(STUNTS)):
        chips.append(button("Pick%02d" % (i + 1), rect((0, 0.5), (0, 0.5), (0, 0.5), (58, 58)), str(i + 1), GREY,
                            [gcall("SelectGun", i)], position=(i * 64, 0), size=24, face="round"))
    # Above the strip a banner takes along the bottom edge once the loading overlay has been up.
    return element("Picker", rect((0, 0), (0, 0), (0, 0), (64 * len(STUNTS), 64)), [], chips, position=(24, 84))


def shop():
    """The bar under the car: price, lock, buy or play, ranks and the car list."""
    price = element("Price", rect((1, 0), (1, 0), (1, 0), (330, 70)), [image([0.04, 0.08, 0.18, 0.85], picture("button"))],
                    [label("Text", "$0", 36, GOLD, outline=2)], position=(-24, 238))
    lock = element("Lock", rect((1, 0), (1, 0), (1, 0), (330, 60)), [], [
        element("Icon", rect((0, 0.5), (0, 0.5), (0, 0.5), (52, 52)), [image(WHITE, picture("lock"), raycast=False)],
                position=(20, 0)),
        label("Text", "LOCKED", 30, WHITE, outline=2, rect_component=rect((0, 0), (1, 1), (0.5, 0.5), (-80, 0)),
              position=(30, 0)),
    ], position=(-24, 176), active=False)
    buy = button("BuyButton", rect((1, 0), (1, 0), (1, 0), (330, 96)), "BUY", ORANGE,
                 [CLICK_SOUND, gcall("BuyGuns")], position=(-24, 76), size=40, icon="coin", active=False)
    play = button("PlayButton", rect((1, 0), (1, 0), (1, 0), (330, 96)), "PLAY", GREEN,
                  [CLICK_SOUND, gcall("Play")], position=(-24, 76), size=44)
    ranks = button("RankButton", rect((1, 1), (1, 1), (1, 1), (180, 70)), "RANK", BLUE,
                   [CLICK_SOUND, gcall("rank")], position=(-24, -120), size=26, icon="star")
    cars = button("CarsButton", rect((1, 1), (1, 1), (1, 1), (180, 70)), "ALL CARS", BLUE,
                  [CLICK_SOUND, click("Canvas/playerpanel/Shop:ObjectSwitch", "Switch")], position=(-24, -200), size=24)
    return element("Shop", fill_rect(), [{"type": "ObjectSwitch", "show": ["Canvas/playerpanel/GunPenal"],
                                          "hide": ["."]}], [price, lock, buy, play, ranks, cars])


def car_list_panel():
    """The vehicle detail panel: every car, its top speed and how it is had."""
    rows = []
    for i, row in enumerate(STUNTS):
        number = i + 1
        price = "always yours" if i == 0 else "$%d" % STUNT_PRICES[i]
        free = Fill("stunt_garage.free_after", courses=FREE_AT[number]) if number in FREE_AT else ""
        col, line = i % 2, i // 2
        rows.append(element("Car%02d" % number, rect((0, 1), (0, 1), (0, 1), (470, 44)), [], [
            label("Name", Fill("stunt_garage.car_row", number=number, name=row[0], speed=row[5]), 21, "#2c3e50", "MiddleLeft",
                  rect_component=rect((0, 1), (1, 1), (0.5, 1), (0, 26))),
            label("Price", price, 21, INK, "MiddleRight", rect_component=rect((0, 1), (1, 1), (0.5, 1), (0, 26))),
            label("Free", free, 16, GREY, "MiddleRight", rect_component=rect((0, 0), (1, 0), (0.5, 0), (0, 18))),
        ], position=(40 + 490 * col, -92 - 46 * line)))
    rows.append(button("CloseButton", rect((1, 1), (1, 1), (0.5, 0.5), (80, 80)), "X", RED,
                       [CLICK_SOUND, gcall("nobuy")], position=(-16, -16), size=36, face="round"))
    return element("GunPenal", fill_rect(), [back_action("./Panel/CloseButton:Button")],
                   [blocker(), panel("Panel", (1040, 440), "All cars", rows)], active=False)


def rank_panel():
    def line(name, caption, key, y, prefix=""):
        return element(name, rect((0, 1), (1, 1), (0.5, 1), (-80, 44)), [], [
            label("Caption", caption, 28, "#2c3e50", "MiddleLeft"),
            element("Value", fill_rect(), [text("0", 30, INK, "MiddleRight"),
                                           {"type": "StoreValueText", "key": key, "prefix": prefix, "text": "."}]),
        ], position=(0, y))
    body = [
        line("Sunny", "Sunny courses finished", "Locksunny", -100),
        line("Rainy", "Rainy courses finished", "Lockrainy", -150),
        line("Snow", "Snow courses finished", "Locksnow", -200),
        line("Money", "Stunt money", "TotalEarnig", -250, "$ "),
        label("Hint", "Finish courses to climb the ranks and earn money.", 22, GREY,
              rect_component=rect((0, 1), (1, 1), (0.5, 1), (-80, 40)), position=(0, -300)),
        button("CloseButton", rect((1, 1), (1, 1), (0.5, 0.5), (80, 80)), "X", RED,
               [CLICK_SOUND, gcall("resume")], position=(-16, -16), size=36, face="round"),
    ]
    return element("rankpanel", fill_rect(), [back_action("./Panel/CloseButton:Button")],
                   [blocker(), panel("Panel", (720, 400), "Your rank", body)],
                   active=False)


def notice(name, message, y, size=(600, 100), x=0):
    """A short message over the screen; it lets touches through to what lies below."""
    return element(name, rect((0.5, 0), (0.5, 0), (0.5, 0), size),
                   [image([0.05, 0.08, 0.15, 0.92], picture("button"), raycast=False)],
                   [label("Text", message, 26, GOLD)], position=(x, y), active=False)


def pop_animator(states):
    """A short grow-in for each named state, after an idle entry state that moves nothing."""
    clips = [{"name": "idle", "length": 0.1, "loop": False, "tracks": []}]
    entries = [{"name": "Idle", "clip": "idle"}]
    for state in states:
        clips.append({"name": state, "length": 0.25, "loop": False, "tracks": [
            {"path": "", "property": "scale", "keys": [[0, [0.92, 0.92, 1]], [0.25, [1, 1, 1]]]}]})
        entries.append({"name": state, "clip": state})
    return {"type": "Animator", "states": entries, "clips": clips}


def player_panel():
    cards = [spec_card(i, row) for i, row in enumerate(STUNTS)]
    heading = label("Heading", "CHOOSE YOUR CAR", 44, WHITE, outline=3,
                    rect_component=rect((0.5, 1), (0.5, 1), (0.5, 1), (560, 80)), position=(-40, -24))
    back = back_button([gcall("playeselctback"), gcall("Back")])
    # Low and narrow enough to clear the card, the price, BUY and the car numbers.
    # Over the floor between the card, the car numbers and PLAY.
    cash = notice("insuficientCash", "Not enough money.\nFinish stunt courses to earn more.", 152, size=(500, 96), x=30)
    return element("playerpanel", fill_rect(), [pop_animator(["playerselecton", "backplayer"]),
                                                back_action("./BackButton:Button")],
                   [heading, back] + cards + arrows() + [picker(), shop(), cash, car_list_panel(), rank_panel()],
                   active=False)


# --- the menu ---------------------------------------------------------------------------------

def menu_panel():
    title = label("Title", "STUNT GARAGE", 72, GOLD, outline=4,
                  rect_component=rect((0.5, 1), (0.5, 1), (0.5, 1), (900, 110)), position=(0, -40), outline_color="#5a2d00")
    line = label("Line", "Fourteen cars, ninety courses, three kinds of weather.", 28, WHITE, outline=2,
                 rect_component=rect((0.5, 1), (0.5, 1), (0.5, 1), (1000, 50)), position=(0, -150))
    play = button("PlayButton", rect((0, 0), (0, 0), (0, 0), (380, 120)), "PLAY", GREEN,
                  [CLICK_SOUND, gcall("playbtn")], position=(60, 200), size=60)
    links = [
        button("RateButton", rect((0, 0), (0, 0), (0, 0), (200, 70)), "RATE US", ORANGE, [CLICK_SOUND, gcall("RateUs")],
               position=(60, 100), size=24, icon="star"),
        button("MoreButton", rect((0, 0), (0, 0), (0, 0), (200, 70)), "MORE GAMES", BLUE,
               [CLICK_SOUND, gcall("MoreApps")], position=(270, 100), size=22),
        button("PrivacyButton", rect((0, 0), (0, 0), (0, 0), (200, 70)), "PRIVACY", GREY,
               [CLICK_SOUND, gcall("Privacy")], position=(480, 100), size=22),
    ]
    exit_button = button("ExitButton", rect((1, 1), (1, 1), (1, 1), (96, 96)), "X", RED,
                         [CLICK_SOUND, gcall("Exit")], position=(-24, -20), size=44, face="round")
    home = back_button([CLICK_SOUND, gcall("Bact_To_MainMenu")], name="HomeButton")
    return element("MenuPanel", fill_rect(), [back_action("./HomeButton:Button")],
                   [title, line, play] + links + [exit_button, home])


def exit_panel():
    return dialog("Exitpanel", "Quit Busline?", "Your stunt cars will wait in the garage.",
                  [dialog_button("YesButton", "YES", RED, [CLICK_SOUND, gcall("Yes")], -150),
                   dialog_button("NoButton", "NO", GREEN, [CLICK_SOUND, gcall("No")], 150)], back="NoButton")


# --- the environment choice ---------------------------------------------------------------------

def environment_card(index, env):
    name, title, art, colour, line = env
    lock = element("Envlock%d" % index, fill_rect(), [image([0.02, 0.03, 0.08, 0.72], picture("panel"), raycast=False)], [
        element("Icon", rect(size=(130, 130)), [image(WHITE, picture("lock"), raycast=False)], position=(0, 85)),
        element("Strip", rect((0, 0), (1, 0), (0.5, 0), (0, 74)), [image([0.02, 0.03, 0.08, 1.0], raycast=False)],
                [label("Text", Fill("stunt_garage.opens_after", courses=5 * index), 22, GOLD, outline=2)],
                position=(0, 12)),
    ], active=index != 0)
    children = [
        element("Art", rect((0.5, 1), (0.5, 1), (0.5, 1), (340, 220)), [image(WHITE, picture(art), raycast=False)],
                position=(0, -20)),
        label("Title", title, 40, WHITE, outline=3, rect_component=rect((0, 0), (1, 0), (0.5, 0), (-20, 60)),
              position=(0, 86)),
        label("Line", line, 22, "#f0f4ff", rect_component=rect((0, 0), (1, 0), (0.5, 0), (-30, 50)), position=(0, 36)),
        lock,
    ]
    return element(name + "Button", rect(size=(380, 420)),
                   [image(colour, picture("panel")),
                    {"type": "Button", "onClick": [CLICK_SOUND, gcall("SelectMode", index)],
                     "pressedColor": [0.8, 0.8, 0.8, 1]}],
                   children, position=(-400 + 400 * index, -20))


def mode_panel():
    cards = [environment_card(i, env) for i, env in enumerate(ENVIRONMENTS)]
    lock_notice = notice("EnvLockNotice", "", 24, size=(900, 84))
    return element("ModePanel", fill_rect(), [pop_animator(["closeanim"]), back_action("./BackButton:Button")], [
        element("Shade", fill_rect(), [image([0.02, 0.04, 0.1, 0.72])]),
        label("Heading", "PICK THE WEATHER", 44, WHITE, outline=3,
              rect_component=rect((0.5, 1), (0.5, 1), (0.5, 1), (600, 80)), position=(-40, -24)),
        back_button([CLICK_SOUND, gcall("Mode_Back")]),
    ] + cards + [lock_notice], active=False)


# --- the course lists -----------------------------------------------------------------------------

def course_button(env, index, colour):
    x = COURSE_FIRST_X + index * COURSE_STEP
    # The course in focus: a gold frame round the slot.
    edges = [element("Top", rect((0, 1), (1, 1), (0.5, 1), (0, 12)), [image(GOLD, raycast=False)]),
             element("Bottom", rect((0, 0), (1, 0), (0.5, 0), (0, 12)), [image(GOLD, raycast=False)]),
             element("Left", rect((0, 0), (0, 1), (0, 0.5), (12, 0)), [image(GOLD, raycast=False)]),
             element("Right", rect((1, 0), (1, 1), (1, 0.5), (12, 0)), [image(GOLD, raycast=False)])]
    highlight = element("Highlight", fill_rect(), [], edges, active=False)
    # A locked course still shows its number: a dark veil with a lock badge in its corner.
    lock = element("Lock", fill_rect(), [image([0.03, 0.04, 0.09, 0.62], picture("panel"))], [
        element("Icon", rect((1, 1), (1, 1), (0.5, 0.5), (64, 64)), [image(WHITE, picture("lock"), raycast=False)],
                position=(-30, -30)),
        label("Text", "LOCKED", 26, "#aab4c4", rect_component=rect((0, 0), (1, 0), (0.5, 0), (0, 40)),
              position=(0, 24)),
    ])
    number = text(str(index + 1), 110, WHITE, "MiddleCenter", 4)
    number["raycastTarget"] = True  # the number is the button's face: the whole slot takes the tap
    course = element("Level%02d" % (index + 1), fill_rect(), [
        number,
        {"type": "Button", "onClick": [CLICK_SOUND, lcall("Select_levels", index)], "pressedColor": [0.8, 0.8, 0.8, 1]},
    ], [highlight, lock])
    return element("Slot%02d" % (index + 1), rect((0, 0.5), (0, 0.5), (0.5, 0.5), (COURSE_SIZE, COURSE_SIZE)),
                   [image(colour, picture("panel"), raycast=False)], [course], position=(x, 0))


def course_list(env_index, env):
    name, title, _art, colour, line = env
    courses = [course_button(name, i, colour) for i in range(COURSES)]
    content = element("Content", rect((0, 0.5), (0, 0.5), (0, 0.5), (LIST_CONTENT_WIDTH, LIST_WINDOW[1])), [], courses)
    window = element("List", rect(size=LIST_WINDOW), [
        image([0.02, 0.04, 0.1, 0.55], picture("panel")),
        {"type": "ScrollView", "content": "./Content", "horizontal": True, "vertical": False}], [content],
        position=(0, -10))
    play = button("PlayButton", rect((0.5, 0), (0.5, 0), (0.5, 0), (420, 120)), "PLAY", GREEN,
                  [CLICK_SOUND, gcall("Loading"), lcall("Next_Scene")], position=(0, 110), size=60)  # above a banner strip
    return element(name + "Levels", fill_rect(), [back_action("./BackButton:Button")], [
        element("Picture", fill_rect(), [image(WHITE, picture(env[2]))]),
        element("Tint", fill_rect(), [image([0.02, 0.05, 0.12, 0.6])]),
        label("Heading", title + " COURSES", 64, WHITE, outline=3,
              rect_component=rect((0.5, 1), (0.5, 1), (0.5, 1), (1000, 100)), position=(0, -30)),
        label("Hint", "Drag the list, tap a course, then Play. Finish a course to open the next.", 30, "#dfe6f0",
              rect_component=rect((0.5, 1), (0.5, 1), (0.5, 1), (1400, 50)), position=(0, -130)),
        window,
        play,
        button("BackButton", rect((0, 1), (0, 1), (0, 1), (120, 120)), "", BLUE, [CLICK_SOUND, lcall("Back")],
               position=(30, -26), face="round", extra_children=[
                   element("Icon", rect(size=(70, 70)), [image(WHITE, picture("back"), raycast=False)])]),
    ], active=False)


def list_canvas():
    lists = [course_list(i, env) for i, env in enumerate(ENVIRONMENTS)]
    course_notice = notice("CourseNotice", "This course is still being built. Try another one soon!", 200,
                           size=(1200, 100))
    return {"name": "LevelCanvas",
            "components": [{"type": "Canvas", "sortingOrder": 5, "referenceResolution": LIST_SCREEN}],
            "children": lists + [course_notice]}


# --- the loading overlay, the stage and the scene ------------------------------------------------------

def loading_panel():
    """The loading overlay with its cosmetic bar (0 to 1) and percentage."""
    percent = label("Percent", "0%", 30, WHITE, outline=2,
                    rect_component=rect((0.5, 0), (0.5, 0), (0.5, 0), (200, 40)), position=(0, 165))
    return loading_overlay("LoadingPanel", [{"type": "Vexa_LoadingAd"}], canvas_name="LoadingCanvas", art="stunt_sunny",
                           tip="Tip: hold nitro before a jump, let go once you are in the air.", bar_max=1,
                           extra=[percent])


def stage():
    def box(name, position, size, colour, mesh="box", euler=None, **extra):
        comp = {"type": "MeshRenderer", "mesh": mesh, "size": size, "color": colour}
        comp.update(extra)
        obj = {"name": name, "position": position, "components": [comp]}
        if euler:
            obj["euler"] = euler
        return obj
    objects = [
        box("Floor", [0, -0.25, 0], [60, 0.5, 60], "#2b2f36"),
        box("BackWall", [0, 5, 14], [60, 10.5, 0.5], "#39414f"),
        box("WallStripe", [0, 3.2, 13.7], [60, 0.5, 0.2], "#e63946", unlit=True),
        box("WallStripe2", [0, 3.9, 13.7], [60, 0.2, 0.2], "#ffd21f", unlit=True),
        box("Ramp", [-7.5, 0.6, 8], [4, 1.2, 6], "#f2b400", mesh="ramp", euler=[0, 90, 0]),
        box("Ramp2", [8, 0.6, 9], [4, 1.2, 6], "#f2b400", mesh="ramp", euler=[0, -90, 0]),
        {"name": "Turntable", "position": [0, 0.05, 4], "components": [
            {"type": "MeshRenderer", "mesh": "cylinder", "size": [7.5, 0.25, 7.5], "color": "#4a5260"}], "children": [
            {"name": "Rim", "components": [
                {"type": "MeshRenderer", "mesh": "cylinder", "size": [7.9, 0.18, 7.9], "color": "#e63946"}]}]},
    ]
    for x in (-9, -3, 3, 9):
        objects.append(box("Lamp", [x, 9.6, 6], [3, 0.2, 1], "#fff3d0", unlit=True))
    return objects


def stunt_garage_scene(write_json, prefabs):
    showcases = []
    for i, row in enumerate(STUNTS):
        template = showcase(i + 1, stunt(i + 1, row))
        write_json(os.path.join(prefabs, "menus", "stunt_showcase%02d.json" % (i + 1)),
                   "Stunt garage display of stunt vehicle %d, the %s: the car's look without its physics." % (i + 1, row[0]),
                   template)
        showcases.append({"template": "menus/stunt_showcase%02d" % (i + 1), "name": "Car%02d" % (i + 1),
                          "active": False})
    paths = {
        "totalEarningTxt": "Canvas/Money/Amount:Text",
        "GunPrice": "Canvas/playerpanel/Shop/Price/Text:Text",
        "playButton": "Canvas/playerpanel/Shop/PlayButton",
        "Lock": "Canvas/playerpanel/Shop/Lock",
        "BuyButton": "Canvas/playerpanel/Shop/BuyButton",
        "LoadingPanel": "LoadingCanvas/LoadingPanel",
        "insuficientCash": "Canvas/playerpanel/insuficientCash",
        "ModePanel": "Canvas/ModePanel",
        # The carousel is the vehicle choice: Play hides it and the weather's Back shows it again.
        "PlayerSelectionpanel": "Canvas/playerpanel",
        "Mainpanel": "Canvas/Mainpanel",
        "playerpanel": "Canvas/playerpanel",
        "MenuPanel": "Canvas/Mainpanel/MenuPanel",
        "Exitpanel": "Canvas/Mainpanel/Exitpanel",
        "leftButton": "Canvas/playerpanel/LeftButton:Button",
        "rightButton": "Canvas/playerpanel/RightButton:Button",
        "GunList": ["StuntVehicles/Car%02d" % (i + 1) for i in range(len(STUNTS))],
        "LevelSelectionpanel": ["LevelCanvas/%sLevels" % env[0] for env in ENVIRONMENTS],
        "GunsPrice": STUNT_PRICES,
        "Specifications": ["Canvas/playerpanel/Spec%02d" % (i + 1) for i in range(len(STUNTS))],
        "Envlock": ["Canvas/ModePanel/%sButton/Envlock%d" % (env[0], i) for i, env in enumerate(ENVIRONMENTS)],
        "loadingslider": "LoadingCanvas/LoadingPanel/Slider:Slider",
        "loadingtext": "LoadingCanvas/LoadingPanel/Percent:Text",
        "Shop": "Canvas/playerpanel/Shop",
        "GunPenal": "Canvas/playerpanel/GunPenal",
        "rankpanel": "Canvas/playerpanel/rankpanel",
        "SoundSource": "BackSound:AudioSource",
        "myclips": ["button_click"],
        "CarPosition": "CarPosition",
        "partic": "CarPosition/Sparkle",
        "MySource": "PickSound:AudioSource",
        "EnvLockNotice": "Canvas/ModePanel/EnvLockNotice",
        "EnvLockText": "Canvas/ModePanel/EnvLockNotice/Text:Text",
    }
    money = element("Money", rect((1, 1), (1, 1), (1, 1), (260, 70)), [image([0.04, 0.08, 0.18, 0.85], picture("button"))],
                    [element("Amount", fill_rect(), [text("$ 0", 34, GOLD, "MiddleCenter", 2)])], position=(-140, -24))
    main_panel = element("Mainpanel", fill_rect(), [pop_animator(["MainMenuAnim"])], [menu_panel(), exit_panel()])
    levels = "LevelCanvas/%sLevels/List/Content/Slot%02d/Level%02d"
    select_level = {"type": "Select_level", "mode2lock": "Canvas/ModePanel/RainyButton/Envlock1",
                    "mode3lock": "Canvas/ModePanel/SnowButton/Envlock2",
                    "Scroller": "LevelCanvas/SunnyLevels/List:ScrollView",
                    "Scrollerrainy": "LevelCanvas/RainyLevels/List:ScrollView",
                    "Scrollersnow": "LevelCanvas/SnowLevels/List:ScrollView",
                    "CourseNotice": "LevelCanvas/CourseNotice"}
    for field, env in (("LevelsSunny", "Sunny"), ("LevelsRainy", "Rainy"), ("LevelsSnow", "Snow")):
        select_level[field] = [levels % (env, i + 1, i + 1) for i in range(COURSES)]
    return {
        "comment": "The stunt garage: menu, the fourteen stunt cars on the turntable, buying, the weather choice "
                   "and the three course lists.",
        "environment": {"sky": "#1c2028", "ambient": [0.5, 0.5, 0.56],
                        "sun": {"direction": [-0.3, -1.0, 0.5], "intensity": 0.9, "shadows": True}},
        "objects": [
            camera("#1c2028", position=(-1.4, 3.0, -7.0), euler=(13, 0, 0), fov=42),
            click_sound(),
            {"name": "BackSound", "components": [{"type": "AudioSource", "clip": "button_click", "pitch": 0.7}]},
            {"name": "PickSound", "components": [{"type": "AudioSource", "clip": "button_click", "pitch": 1.3}]},
        ] + stage() + [
            {"name": "StuntVehicles", "children": showcases},
            {"name": "CarPosition", "position": [0, 0.18, 4], "euler": [0, 215, 0], "children": [
                {"name": "Sparkle", "position": [0, 0.2, 0], "components": [
                    {"type": "ParticleEmitter", "preset": "burst"}]}]},
            canvas([main_panel, player_panel(), mode_panel(), money]),
            list_canvas(),
            loading_panel(),
            {"name": "LEVEL", "components": [dict({"type": "MyCarSelection"}, **paths)]},
            {"name": "LevelSelect", "components": [select_level]},
        ],
    }


# --- the ways in from the city menus -------------------------------------------------------------

def enter_stunts():
    return click(".:StuntModeEntrance", "OpenStuntGarage")


def main_menu_stunts_button():
    """Just above Play on the main menu (the service buttons stand on both sides): the stunt garage."""
    badge = element("Badge", rect((1, 1), (1, 1), (0.5, 0.5), (110, 44)), [image(RED, picture("button"),
                                                                                raycast=False)],
                    [label("Text", "NEW", 22, WHITE, outline=2)], position=(-14, -6), euler=(0, 0, -12))
    return button("StuntsButton", rect((0.5, 0), (0.5, 0), (0.5, 0), (300, 86)), "STUNTS", ORANGE,
                  [enter_stunts()], position=(0, 392), size=38, extra_children=[badge],
                  extra_components=[{"type": "StuntModeEntrance"}])


def mode_selection_stunts_card(mode_card, x):
    """The mode selection's third card."""
    card = mode_card("StuntsButton", "STUNTS", "Ramps in sun, rain and snow", "stunt_sunny", "#d9480f", [enter_stunts()], x,
                     badge="NEW")
    card["components"].append({"type": "StuntModeEntrance"})
    for child in card["children"]:
        if child["name"] == "Badge":
            child["position"] = [-95, -10, 0]  # the last card: keep the badge on the screen
    return card
