"""The main menu's reward panels and service buttons, added to the main menu
scene that make_menu_scenes.py builds:

  - the daily reward panel (DailyReward): a row of seven day buttons that pay
    coins, one claim a day;
  - the reward calendar (DailyRewardsCalendar and its claim handler
    DailyRewardsInterface): seven days of buses and cash, one claim a day;
  - the buttons of the achievements and leaderboard service (Manager).

Kept apart from the menu script so the main menu's own layout stays as it is.
"""

from ui_kit import *  # noqa: F401,F403
from game_texts import TEXTS

MANAGER = "MainMenu:Manager"
DAILY = "Canvas/DailyRewardPanel"
CALENDAR = "Canvas/CalendarPanel"

# The shipped wait between two daily claims, in seconds.
SECONDS_BETWEEN_CLAIMS = 86400

# What the daily reward panel's days pay (the panel's own rule; shown on the buttons).
DAY_COINS = [500, 0, 1000, 0, 12000, 0, 0]

# The calendar's seven days: the key of the reward's name in the table of
# texts (matched by the claim handler, which knows which bus each reward gives,
# whatever its words), the amount its cell shows, its picture, and the bus it
# gives (0: coins). A bus's cell and pop-up call it by the reward's name.
CALENDAR_DAYS = [
    ("reward.bhugati_veyron", 1, "reward_bus2", 2),
    ("reward.500_gold_coins", 500, "coin", 0),
    ("reward.bhugati_chiron", 1, "reward_bus3", 3),
    ("reward.2000_gold_coins", 2000, "coin", 0),
    ("reward.mastang", 1, "reward_bus4", 4),
    ("reward.ferrari_enzo", 1, "reward_bus5", 5),
    ("reward.lambergini_roadster", 1, "reward_bus6", 6),
]


def switch(show=(), hide=()):
    return {"type": "ObjectSwitch", "show": list(show), "hide": list(hide)}


def self_switch():
    return click(".:ObjectSwitch", "Switch")


def close_button(panel_path):
    return button("CloseButton", rect((1, 1), (1, 1), (0.5, 0.5), (76, 76)), "X", RED, [CLICK_SOUND, self_switch()],
                  position=(-14, -14), size=36, face="round",
                  extra_components=[switch(["Canvas/MainMenuButtons"], [panel_path])])


def overlay(name, size, title, body, components=()):
    """A full-screen panel over the menu: a shade that takes the touches, a card, its close button."""
    card = panel("Panel", size, title, list(body) + [close_button("Canvas/" + name)])
    components = list(components) + [back_action("./Panel/CloseButton:Button")]
    return element(name, fill_rect(), components, [blocker(alpha=0.7), card], active=False)


# --- the daily reward panel ----------------------------------------------------------------------

def reward_effect():
    """The burst a claim shows: coins that grow and fade (copied on every claim)."""
    burst = {"name": "burst", "length": 1.2, "loop": False, "tracks": [
        {"path": "", "property": "scale", "keys": [[0, [0.3, 0.3, 1]], [0.4, [1.4, 1.4, 1]], [1.2, [2.0, 2.0, 1]]]},
        {"path": "Coin", "property": "Image.color.a", "keys": [[0, 1], [0.6, 1], [1.2, 0]]},
        {"path": "Glow", "property": "Image.color.a", "keys": [[0, 0.9], [1.2, 0]]}]}
    return element("RewardEffect", rect(size=(220, 220)), [
        {"type": "Animator", "states": [{"name": "Burst", "clip": "burst"}], "clips": [burst]}], [
        element("Glow", fill_rect(), [image([1, 0.85, 0.2, 0.9], "glow", raycast=False)]),
        element("Coin", rect(size=(120, 120)), [image(WHITE, picture("coin"), raycast=False)]),
    ], position=(0, 20), active=False)


def day_button(i):
    coins = DAY_COINS[i]
    caption = (Fill("menu.daily_day_coins", day=i + 1, coins=coins) if coins
               else Fill("menu.daily_day_streak", day=i + 1))
    marker = element("Claimed", fill_rect(), [image([0.05, 0.08, 0.16, 0.72], picture("button"), raycast=False)],
                     active=False)
    icon = element("Coin", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (46, 46)),
                   [image(WHITE, picture("coin" if coins else "star"), raycast=False)], position=(0, 18))
    day = button("Day%d" % (i + 1), rect(size=(138, 210)), caption, ORANGE if coins >= 12000 else BLUE,
                 [CLICK_SOUND, click(DAILY + ":DailyReward", "GetReward"), click(MANAGER, "unlockachievment")],
                 position=(-474 + 158 * i, 10), size=24, extra_children=[marker, icon])
    # Only the next day's button reacts, and the panel turns it on when its reward is open.
    next(c for c in day["components"] if c["type"] == "Button")["interactable"] = False
    return day


def daily_reward_panel():
    days = [day_button(i) for i in range(7)]
    body = days + [
        label("DisplayText", "", 34, INK, rect_component=rect((0.5, 0), (0.5, 0), (0.5, 0), (900, 60)),
              position=(0, 40)),
        label("Hint", "One reward a day. Come back on the fifth day for 12000 coins!", 22, GREY,
              rect_component=rect((0.5, 1), (0.5, 1), (0.5, 1), (900, 36)), position=(0, -96)),
        reward_effect(),
    ]
    component = {"type": "DailyReward", "secondsToWait": SECONDS_BETWEEN_CLAIMS,
                 "rewardButton": ["./Panel/Day%d:Button" % (i + 1) for i in range(7)],
                 "displayText": "./Panel/DisplayText:Text", "RewardPrefab": "./Panel/RewardEffect"}
    return overlay("DailyRewardPanel", (1180, 520), "Daily Reward", body, [component])


# --- the reward calendar --------------------------------------------------------------------

def calendar_cell(i):
    key, amount, art, bus = CALENDAR_DAYS[i]
    is_bus = bus != 0
    children = [
        element("Today", rect(size=(150, 236)), [image(GOLD, picture("panel"), raycast=False)], active=False),
        element("Face", rect(size=(136, 222)), [image("#1d3f7a", picture("panel"), raycast=False)]),
        label("DayText", Fill("menu.calendar_day", day=i + 1), 26, WHITE, rect_component=rect((0.5, 1), (0.5, 1), (0.5, 1), (130, 36)),
              position=(0, -12)),
        element("Picture", rect(size=(136, 76) if is_bus else (70, 70)), [image(WHITE, picture(art), raycast=False)],
                position=(0, 28)),
    ]
    if not is_bus:
        children.append(label("AmountText", str(amount), 30, GOLD, outline=2,
                              rect_component=rect((0.5, 0), (0.5, 0), (0.5, 0), (130, 40)), position=(0, 52)))
    name = TEXTS[key] if is_bus else "GOLD COINS"
    children.append(label("NameText", name, 17, WHITE, rect_component=rect((0.5, 0), (0.5, 0), (0.5, 0), (130, 44)),
                          position=(0, 10)))
    children.append(element("Claimed", rect(size=(136, 222)), [image([0.02, 0.05, 0.12, 0.7], picture("panel"),
                                                                     raycast=False)],
                            [label("Tick", "\u2713", 80, "#7dff8a", outline=3)], active=False))
    return element("Cell%d" % (i + 1), rect(size=(150, 236)), [], children, position=(-480 + 160 * i, 30))


def reward_popup():
    body = [
        element("Picture", rect(size=(240, 136)), [image(WHITE, picture("coin"), raycast=False)], position=(0, 40)),
        label("Message", "", 34, INK, rect_component=rect((0.5, 0), (0.5, 0), (0.5, 0), (640, 60)), position=(0, 120)),
        button("OkButton", rect((0.5, 0), (0.5, 0), (0.5, 0), (220, 80)), "OK", GREEN, [CLICK_SOUND, self_switch()],
               position=(0, 28), size=34, extra_components=[switch([], [CALENDAR + "/RewardPopup"])]),
    ]
    return element("RewardPopup", fill_rect(), [back_action("./Panel/OkButton:Button")],
                   [blocker(alpha=0.5), panel("Panel", (720, 460), "Reward!", body)], active=False)


def calendar_panel():
    cells = [calendar_cell(i) for i in range(7)]
    body = cells + [
        label("StatusText", "", 28, INK, rect_component=rect((0.5, 0), (0.5, 0), (0.5, 0), (900, 44)),
              position=(0, 130)),
        button("ClaimButton", rect((0.5, 0), (0.5, 0), (0.5, 0), (300, 90)), "CLAIM", GREEN,
               [CLICK_SOUND, click(CALENDAR + ":DailyRewardsCalendar", "ClaimPrize"), click(MANAGER, "unlockachievment1")],
               position=(0, 32), size=40),
    ]
    records = [{"key": key, "unit": TEXTS[key], "reward": amount, "sprite": picture(art)}
               for key, amount, art, _ in CALENDAR_DAYS]
    calendar = {"type": "DailyRewardsCalendar", "rewards": records,
                "cells": ["./Panel/Cell%d" % (i + 1) for i in range(7)],
                "claimButton": "./Panel/ClaimButton:Button", "statusText": "./Panel/StatusText:Text",
                "showNames": False, "resetAfterTwoDays": True}
    handler = {"type": "DailyRewardsInterface", "panelReward": "./RewardPopup",
               "imageReward": "./RewardPopup/Panel/Picture:Image", "textReward": "./RewardPopup/Panel/Message:Text",
               "calendar": ".:DailyRewardsCalendar"}
    obj = overlay("CalendarPanel", (1180, 600), "Reward Calendar", body, [calendar, handler])
    obj["children"].append(reward_popup())
    return obj


# --- the main menu's buttons --------------------------------------------------------------------

def side_button(name, caption, color, on_click, x_anchor, y, icon=None, components=()):
    pivot_x = 0 if x_anchor == 0 else 1
    return button(name, rect((x_anchor, 0.5), (x_anchor, 0.5), (pivot_x, 0.5), (290, 76)), caption, color, on_click,
                  position=(24 if x_anchor == 0 else -24, y), size=24, icon=icon,
                  extra_components=list(components))


def menu_buttons():
    def opens(panel_path):
        return [switch([panel_path], ["Canvas/MainMenuButtons"])]
    return [
        side_button("DailyRewardButton", "DAILY REWARD", ORANGE, [CLICK_SOUND, self_switch()], 0, 90, "coin",
                    opens(DAILY)),
        side_button("CalendarButton", "CALENDAR", GREEN, [CLICK_SOUND, self_switch()], 0, 0, "star",
                    opens(CALENDAR)),
        side_button("AchievementsButton", "ACHIEVEMENTS", BLUE, [CLICK_SOUND, click(MANAGER, "ShowAchievement")], 1,
                    90),
        side_button("LeaderboardButton", "LEADERBOARD", BLUE, [CLICK_SOUND, click(MANAGER, "ShowLeaderBoard")], 1,
                    0),
        side_button("PostScoreButton", "POST SCORE", GREY, [CLICK_SOUND, click(MANAGER, "PostScore")], 1, -90),
    ]


def score_notice():
    """What became of a posted score, under the title for a few seconds (shown by the Manager)."""
    return element("ScoreNotice", rect((0.5, 1), (0.5, 1), (0.5, 1), (820, 70)),
                   [image([0.04, 0.08, 0.18, 0.88], picture("panel"), raycast=False)],
                   [label("Message", "", 28, WHITE, inset=12)], position=(0, -250), active=False)


def find_child(obj, name):
    for child in obj.get("children", []):
        if child["name"] == name:
            return child
    raise KeyError(name)


def add_to_main_menu(scene):
    """Adds the panels, their buttons and the service's Manager to the main menu scene."""
    canvas = next(o for o in scene["objects"] if o["name"] == "Canvas")
    find_child(canvas, "MainMenuButtons")["children"].extend(menu_buttons())
    # The panels sit above the menu and below its dialogs.
    at = [c["name"] for c in canvas["children"]].index("RateUsDialog")
    canvas["children"][at:at] = [score_notice(), daily_reward_panel(), calendar_panel()]
    # Rating the game is worth an achievement.
    like = find_child(find_child(find_child(canvas, "RateUsDialog"), "Panel"), "LikeButton")
    like_button = next(c for c in like["components"] if c["type"] == "Button")
    like_button["onClick"].append(click(MANAGER, "unlockachievment2"))
    menu = next(o for o in scene["objects"] if o["name"] == "MainMenu")
    menu["components"].append({"type": "Manager", "scoreNotice": "Canvas/ScoreNotice",
                               "scoreNoticeText": "Canvas/ScoreNotice/Message:Text"})
    scene["comment"] += " The daily reward and calendar panels, and the achievements and leaderboard buttons."
    return scene
