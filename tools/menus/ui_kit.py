"""Building blocks for the menu scene files: UI elements, buttons, panels,
dialogs and the loading overlay, as the JSON objects of docs/scene-files.md.

Positions are canvas units of the 1280 x 720 reference screen, y up. Texts
name their words by key in the game's table of texts (assets/game_texts.py).
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))
from game_texts import Fill, text_fields  # noqa: E402,F401

IMAGES = "../images/"  # pictures under assets/images, named from the renderer's picture folder

WHITE = "#ffffff"
INK = "#0d2c6b"        # outlines and dark text
GREEN = "#3cb44b"
ORANGE = "#f39c12"
RED = "#e0413a"
BLUE = "#2f7fd6"
GREY = "#6c7a89"
GOLD = "#ffd21f"


def picture(name):
    return IMAGES + name


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), size=(100, 100)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min),
            "anchorMax": list(anchor_max if anchor_max is not None else anchor_min),
            "pivot": list(pivot), "sizeDelta": list(size)}


def fill_rect(inset=0):
    return rect((0, 0), (1, 1), (0.5, 0.5), (-2 * inset, -2 * inset))


def element(name, rect_component, components=(), children=(), position=(0, 0), active=True, euler=None):
    obj = {"name": name}
    if not active:
        obj["active"] = False
    if tuple(position) != (0, 0):
        obj["position"] = [position[0], position[1], 0]
    if euler is not None:
        obj["euler"] = list(euler)
    obj["components"] = [rect_component] + list(components)
    if children:
        obj["children"] = list(children)
    return obj


def image(color=WHITE, sprite=None, raycast=True):
    c = {"type": "Image", "color": color}
    if sprite:
        c["sprite"] = sprite
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(value, size=28, color=WHITE, align="MiddleCenter", outline=0, outline_color=INK, wrap=True):
    """A text: `value` is a key of the table, its words, a Fill, or data (see assets/game_texts.py)."""
    c = dict({"type": "Text"}, **text_fields(value), fontSize=size, color=color, alignment=align)
    if outline:
        c["outlineWidth"] = outline
        c["outlineColor"] = outline_color
    if not wrap:
        c["wrap"] = False
    return c


def label(name, value, size=28, color=WHITE, align="MiddleCenter", outline=0, inset=0, rect_component=None,
          position=(0, 0), outline_color=INK):
    return element(name, rect_component or fill_rect(inset),
                   [text(value, size, color, align, outline, outline_color)], position=position)


def click(target, method, arg=None):
    b = {"target": target, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


CLICK_SOUND = click("buttonclick:AudioSource", "Play")


def button(name, rect_component, caption, color, on_click, position=(0, 0), size=34, icon=None, active=True,
           extra_children=(), extra_components=(), face="button"):
    """A raised button face tinted `color` with a caption (and an optional icon on its left)."""
    children = []
    if icon:
        children.append(element("Icon", rect((0, 0.5), (0, 0.5), (0, 0.5), (56, 56)),
                                [image(WHITE, picture(icon), raycast=False)], position=(22, 4)))
        caption_rect = rect((0, 0), (1, 1), (0.5, 0.5), (-70, -8))
        children.append(element("Label", caption_rect, [text(caption, size, WHITE, "MiddleCenter", 2)],
                                position=(32, 4)))
    elif caption:
        children.append(label("Label", caption, size, WHITE, outline=2, position=(0, 4)))
    children.extend(extra_children)
    components = [image(color, picture(face)),
                  {"type": "Button", "onClick": list(on_click), "pressedColor": [0.8, 0.8, 0.8, 1]}]
    components.extend(extra_components)
    return element(name, rect_component, components, children, position=position, active=active)


def back_button(on_click, name="BackButton"):
    return button(name, rect((0, 1), (0, 1), (0, 1), (96, 96)), "", BLUE, on_click, position=(24, -20),
                  face="round", extra_children=[
                      element("Icon", rect(size=(56, 56)), [image(WHITE, picture("back"), raycast=False)])])


def blocker(name="Shade", alpha=0.6):
    """A full-screen shade that takes every touch meant for what lies below it."""
    return element(name, fill_rect(), [image([0, 0, 0, alpha])])


def panel(name, size, title, children=(), position=(0, 0), color="#f4f6fa", title_color=INK):
    kids = [label("Title", title, 44, title_color, "MiddleCenter",
                  rect_component=rect((0, 1), (1, 1), (0.5, 1), (-40, 70)), position=(0, -24))]
    kids.extend(children)
    return element(name, rect(size=size), [image(color, picture("panel"))], kids, position=position)


def back_action(button=None):
    """What the back key does while this element is on top: press `button` (a path to a Button), or,
    with none, nothing at all (a loading overlay swallows the key)."""
    return {"type": "BackAction", "button": button}


def dialog(name, title, message, buttons, size=(720, 400), active=False, components=(), extra=(), back=None):
    body = [label("Message", message, 30, "#2c3e50", "MiddleCenter",
                  rect_component=rect((0, 0.5), (1, 0.5), (0.5, 0.5), (-80, 150)), position=(0, 30))]
    body.extend(buttons)
    body.extend(extra)
    components = list(components) + ([back_action("./Panel/" + back + ":Button")] if back else [])
    obj = element(name, fill_rect(), components, [blocker(), panel("Panel", size, title, body)], active=active)
    return obj


def dialog_button(name, caption, color, on_click, x, width=250):
    return button(name, rect((0.5, 0), (0.5, 0), (0.5, 0), (width, 90)), caption, color, on_click,
                  position=(x, 34), size=34)


def spinner(name="Spinner", size=90, position=(0, 0), anchor=(0.5, 0.5)):
    """The loading wheel: a ring of dots that keeps turning."""
    clip = {"name": "turn", "length": 1.2, "loop": True,
            "tracks": [{"path": "", "property": "rotation", "keys": [[0, [0, 0, 0]], [1.2, [0, 0, -360]]]}]}
    return element(name, rect(anchor, anchor, (0.5, 0.5), (size, size)),
                   [image(WHITE, picture("spinner"), raycast=False),
                    {"type": "Animator", "states": [{"name": "Turning", "clip": "turn"}], "clips": [clip]}],
                   position=position)


LOADING_TIP = "Tip: stop inside the marked bay so your passengers can get off."


def loading_overlay(name="Loading", components=(), canvas_name=None, art="splash", tip=LOADING_TIP, bar_max=100,
                    extra=()):
    """The loading screen: picture, title, turning wheel and the slider (0 to `bar_max`) that follows the load."""
    slider = element("Slider", rect((0.5, 0), (0.5, 0), (0.5, 0), (720, 30)),
                     [image("#1b2433"), {"type": "Slider", "minValue": 0, "maxValue": bar_max, "value": 0,
                                         "interactable": False, "fillRect": "./Fill"}],
                     [element("Fill", fill_rect(), [image(GOLD, raycast=False)])],
                     position=(0, 170))
    children = [
        element("Picture", fill_rect(), [image(WHITE, picture(art))]),
        element("Tint", fill_rect(), [image([0.02, 0.04, 0.1, 0.45])]),
        spinner(position=(0, 330), anchor=(0.5, 0)),
        label("Title", "LOADING", 54, WHITE, outline=3,
              rect_component=rect((0.5, 0), (0.5, 0), (0.5, 0), (600, 80)), position=(0, 220)),
        element("SliderFrame", rect((0.5, 0), (0.5, 0), (0.5, 0), (736, 46)), [image("#0b1020")], position=(0, 162)),
        slider,
        label("Tip", tip, 24, "#dfe6f0", rect_component=rect((0.5, 0), (0.5, 0), (0.5, 0), (1000, 40)),
              position=(0, 110)),
    ] + list(extra)
    return {"name": canvas_name or name + "Canvas", "components": [{"type": "Canvas", "sortingOrder": 50}],
            "children": [element(name, fill_rect(), list(components) + [back_action()], children, active=False)]}


def camera(color="#0b1530", position=(0, 0, -10), euler=None, fov=60):
    obj = {"name": "Main Camera", "tag": "MainCamera", "position": list(position),
           "components": [{"type": "Camera", "clearFlags": "SolidColor", "clearColor": color, "fieldOfView": fov}]}
    if euler is not None:
        obj["euler"] = list(euler)
    return obj


def click_sound():
    return {"name": "buttonclick", "components": [{"type": "AudioSource", "clip": "button_click", "volume": 0.8}]}


def canvas(children, name="Canvas", order=0, back=None):
    """A screen canvas; `back` names the child button the back key presses when nothing is over the screen."""
    components = [{"type": "Canvas", "sortingOrder": order}]
    if back:
        components.append(back_action("./" + back + ":Button"))
    return {"name": name, "components": components, "children": list(children)}


def stat_row(caption, value, share, y, color):
    """A line of an info card: the figure's name and value over a bar filled to `share` (0 to 1)."""
    return element("Stat" + caption.replace(" ", ""), rect((0, 1), (1, 1), (0.5, 1), (-40, 56)), [], [
        label("Name", caption, 22, "#d7e3f4", "MiddleLeft", rect_component=rect((0, 1), (1, 1), (0.5, 1), (0, 28))),
        label("Value", value, 22, WHITE, "MiddleRight", rect_component=rect((0, 1), (1, 1), (0.5, 1), (0, 28))),
        element("Track", rect((0, 0), (1, 0), (0.5, 0), (0, 14)), [image("#22324d", raycast=False)], position=(0, 6)),
        element("Bar", rect((0, 0), (min(share, 1.0), 0), (0.5, 0), (0, 14)), [image(color, raycast=False)],
                position=(0, 6)),
    ], position=(0, y))


def visual_copy(obj):
    """A template object's look without its physics: names, placement and mesh renderers only."""
    out = {"name": obj["name"]}
    for key in ("position", "euler", "scale", "active"):
        if key in obj:
            out[key] = obj[key]
    comps = [c for c in obj.get("components", []) if c["type"] == "MeshRenderer"]
    if comps:
        out["components"] = comps
    kids = [visual_copy(k) for k in obj.get("children", [])]
    if kids:
        out["children"] = kids
    return out
