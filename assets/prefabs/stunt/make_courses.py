#!/usr/bin/env python3
"""Writes the stunt courses and the stunt play scene.

Courses (assets/prefabs/stunt/courses/<environment>_<nn>.json): ninety,
thirty per environment, from the table in course_table.py, laid out by
course_layout.py and built into objects by course_objects.py. The play
scene's templates (stunt/hud.json, stunt/vehicle_group.json) and the scene
assets/scenes/gameplay.json come from play_scene.py.

Run it from anywhere after changing a table:
    python3 assets/prefabs/stunt/make_courses.py
With --table it writes nothing and prints the rewards and times of the
ninety courses as docs/stunt-progress.md shows them.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from course_layout import lay_out, level_time  # noqa: E402
from course_objects import course_length, course_template  # noqa: E402
from course_table import all_courses  # noqa: E402
from play_scene import play_scene, stunt_hud, vehicle_group  # noqa: E402
from scene_objects import write_json  # noqa: E402

GENERATOR = "assets/prefabs/stunt/make_courses.py"
SCENES = os.path.join(HERE, "..", "..", "scenes")


def write_courses():
    for row in all_courses():
        course = lay_out(row)
        name = f"{row['environment']}_{row['index']:02d}"
        comment = (f"Stunt course {row['index'] + 1} of {row['environment']}: {course_length(course)} m, "
                   f"{course.jump_count} jumps, {len(course.checkpoints)} checkpoints, {level_time(course)} s, "
                   f"reward {row['reward']}.")
        write_json(os.path.join(HERE, "courses", name + ".json"), course_template(row, course), comment, GENERATOR)


def reward_and_time_table():
    """The table of docs/stunt-progress.md: each course's reward and time in the three environments."""
    cells = {}
    for row in all_courses():
        cells[(row["environment"], row["index"])] = f"{row['reward']} | {level_time(lay_out(row))} s"
    environments = ("sunny", "rainy", "snow")
    lines = ["| Course | Sunny reward | Sunny time | Rainy reward | Rainy time | Snow reward | Snow time |",
             "|---|---|---|---|---|---|---|"]
    for index in range(len(cells) // len(environments)):
        lines.append(f"| {index + 1} | " + " | ".join(cells[(e, index)] for e in environments) + " |")
    return "\n".join(lines) + "\n"


def main():
    if "--table" in sys.argv[1:]:
        sys.stdout.write(reward_and_time_table())
        return
    write_courses()
    write_json(os.path.join(HERE, "hud.json"), stunt_hud(),
               "The stunt play HUD: the city's driving controls and dialogs with the nitro bar, radio and stunt texts.", GENERATOR)
    write_json(os.path.join(HERE, "vehicle_group.json"), vehicle_group(),
               "\"Cars\": the fourteen stunt vehicles, hidden and held until play starts.", GENERATOR)
    write_json(os.path.join(SCENES, "gameplay.json"), play_scene(), "The stunt play scene \"GamePlay\".", GENERATOR)


if __name__ == "__main__":
    main()
