"""The career's thirty levels as data: where the bus starts, the way it takes at each
junction, the stops, the look of the day, the traffic, the reward, and which levels
carry an episode on foot.

A route is a start (junction (i, j) by its street indices, heading) and a list of
steps: "N", "E", "S" or "W" is the way to take at the next junction; "stop NAME"
and "final NAME" pull into the bay of a city stop on the street ahead. The episode
levels end otherwise: "fine NAME" pulls up behind the car parked in that stop's bay
(the traffic fine), "hotel Grand Hotel" parks in the hotel's bay and "valet Hotel
Garage" is where the valet then parks the bus.

`slack` is the level time over the time a steady driver needs (the generator's
estimate): generous early, tighter later. Rewards rise by 250 a level so that a
player who finishes each level once and buys each bus as soon as the cash allows
buys the last bus at level 25 (docs/career-economy.md).
"""

LEVEL_REWARD_FIRST = 500
LEVEL_REWARD_STEP = 250


def reward(number):
    return LEVEL_REWARD_FIRST + LEVEL_REWARD_STEP * (number - 1)


# number: (start, heading, steps, look, traffic density, slack, episode)
LEVELS = {
    1: ((0, 1), "E", ["N", "E", "stop Garden Lane", "N", "final City Hall"], "day", 0.3, 2.0, None),
    2: ((0, 0), "N", ["N", "stop Maple Road", "N", "E", "S", "final Elm Street"], "day", 0.3, 1.95, None),
    3: ((0, 0), "N", ["N", "stop Maple Road", "E", "E", "fine Garden Lane"], "day", 0.35, 1.9, "fine"),
    4: ((5, 2), "N", ["N", "W", "hotel Grand Hotel", "N", "valet Hotel Garage"], "day", 0.35, 1.9, "hotel"),
    5: ((2, 0), "E", ["N", "stop Station Square", "N", "final Central Avenue"], "day", 0.4, 1.85, None),
    6: ((1, 1), "E", ["E", "stop Central Station", "N", "N", "W", "final Market Square"], "day", 0.45, 1.8, None),
    7: ((3, 0), "E", ["N", "stop Harbour Gate", "N", "E", "final Warehouse Row"], "day", 0.45, 1.8, None),
    8: ((3, 3), "E", ["N", "stop Hotel Parade", "N", "E", "S", "W", "hotel Grand Hotel", "N",
                       "valet Hotel Garage"], "day", 0.5, 1.75, "hotel"),
    9: ((0, 3), "N", ["N", "stop Canal Walk", "E", "stop Lakeside", "S", "E", "E", "final Clock Tower"],
        "day", 0.5, 1.75, None),
    10: ((0, 3), "N", ["N", "stop Canal Walk", "E", "stop Lakeside", "E", "E", "final Old Market"],
         "day", 0.55, 1.7, None),
    11: ((3, 5), "N", ["E", "E", "stop Stadium", "S", "S", "W", "final Grand Hotel"], "day", 0.55, 1.7, None),
    12: ((0, 2), "E", ["E", "stop Garden Lane", "N", "stop City Hall", "N", "N", "E", "fine Old Market"],
         "day", 0.6, 1.68, "fine"),
    13: ((5, 0), "E", ["N", "stop Quayside", "N", "W", "S", "stop Dock Road", "W", "N", "E", "final Warehouse Row"],
         "day", 0.6, 1.66, None),
    14: ((2, 3), "E", ["N", "N", "stop Cathedral Lane", "W", "S", "E", "final Clock Tower"],
         "day", 0.65, 1.64, None),
    15: ((0, 6), "E", ["S", "S", "W", "N", "stop Canal Walk", "E", "stop Lakeside", "E", "E", "final Old Market"],
         "day", 0.65, 1.62, None),
    16: ((2, 0), "E", ["E", "N", "stop Harbour Gate", "W", "W", "N", "N", "stop City Hall", "E", "N", "N",
                       "final Cathedral Lane"], "day", 0.7, 1.6, None),
    17: ((6, 3), "N", ["N", "W", "N", "stop Arena Way", "W", "S", "E", "S", "W", "hotel Grand Hotel", "N",
                       "valet Hotel Garage"], "day", 0.7, 1.58, "hotel"),
    18: ((1, 0), "W", ["N", "N", "stop Maple Road", "E", "E", "stop Garden Lane", "N", "stop City Hall", "W", "S",
                       "final Elm Street"], "day", 0.75, 1.56, None),
    19: ((4, 3), "W", ["W", "stop Market Square", "S", "E", "E", "E", "stop Warehouse Row", "N", "W", "N",
                       "stop Hotel Parade", "W", "S", "fine Avenue North"], "night", 0.75, 1.55, "fine"),
    20: ((3, 2), "E", ["E", "stop Warehouse Row", "S", "stop Dock Road", "E", "S", "W", "N", "W", "S", "W", "N",
                       "stop Station Square", "N", "final Central Avenue"], "night", 0.8, 1.54, None),
    21: ((2, 2), "N", ["N", "W", "N", "E", "E", "stop Old Market", "N", "W", "S", "W", "stop Park Road", "W", "S", "S",
                       "E", "S", "final Elm Street"], "rain", 0.8, 1.53, None),
    22: ((3, 4), "E", ["N", "N", "E", "stop Stadium", "S", "S", "W", "stop Grand Hotel", "S", "S", "E",
                       "stop Warehouse Row", "N", "N", "E", "S", "final Seaview Road"], "day", 0.85, 1.52, None),
    23: ((1, 0), "E", ["E", "N", "stop Station Square", "W", "N", "N", "stop City Hall", "E", "E", "S", "W",
                       "final Bank Street"], "rain", 0.85, 1.51, None),
    24: ((4, 4), "W", ["W", "N", "E", "stop Old Market", "S", "S", "stop Avenue North", "W", "stop Market Square",
                       "N", "E", "final Clock Tower"], "day", 0.9, 1.5, None),
    25: ((1, 1), "E", ["E", "stop Central Station", "E", "N", "E", "stop Warehouse Row", "E", "N", "N", "W", "W",
                       "hotel Grand Hotel", "N", "valet Hotel Garage"], "day", 0.9, 1.49, "hotel"),
    26: ((0, 0), "N", ["N", "stop Maple Road", "N", "E", "S", "stop Elm Street", "E", "stop Garden Lane", "N",
                       "stop City Hall", "N", "W", "N", "E", "E", "final Old Market"], "night", 0.95, 1.48, None),
    27: ((2, 2), "E", ["E", "E", "stop Warehouse Row", "S", "stop Dock Road", "W", "S", "E", "E", "N",
                       "stop Quayside", "N", "W", "W", "W", "stop Bank Street", "N", "N", "N", "fine Cathedral Lane"],
         "rain", 1.0, 1.47, "fine"),
    28: ((3, 5), "W", ["W", "stop Park Road", "N", "E", "E", "E", "E", "stop Stadium", "S", "S", "W",
                       "stop Grand Hotel", "S", "W", "W", "stop Market Square", "N", "E", "final Clock Tower"],
         "night", 1.05, 1.46, None),
    29: ((0, 3), "N", ["N", "stop Canal Walk", "E", "E", "E", "stop Old Market", "E", "E", "N",
                       "stop Arena Way", "W", "S", "S", "S", "S", "W", "stop Bank Street", "S", "S", "W", "N", "E",
                       "final Central Station"], "rain", 1.1, 1.45, None),
    30: ((0, 0), "N", ["N", "stop Maple Road", "N", "E", "E", "S", "S", "E", "stop Central Station", "E", "S", "E",
                       "N", "N", "E", "N", "N", "W", "W", "stop Grand Hotel", "N", "N", "E", "stop Stadium", "S",
                       "W", "W", "W", "W", "final Park Road"], "day", 1.2, 1.45, None),
}

# Levels whose traffic cars drive today. On the other levels the lanes and the traffic lights run but
# no cars drive yet: on long routes the scenario autopilot and the traffic cars can each wait for the
# other, and the career's scripted runs must finish.
CARS_DRIVE = {1, 2}
