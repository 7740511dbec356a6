#!/usr/bin/env python3
"""Writes every generated scene and template of the game.

The build runs this before anything that reads the assets, so the generated
files are never kept in git (they are listed in .gitignore); a change to a
generator or its tables is all a commit holds. The generators run in this
order because later ones read what earlier ones write (the menus show the
vehicle templates, the city and the stunt courses place them).

Run it by hand after changing a generator:
    python3 assets/make_assets.py
"""

import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GENERATORS = [
    "assets/prefabs/vehicles/make_vehicles.py",
    "assets/prefabs/city/make_city.py",
    "assets/prefabs/stunt/make_courses.py",
    "tools/menus/make_menu_scenes.py",
]


def main():
    for generator in GENERATORS:
        result = subprocess.run([sys.executable, os.path.join(ROOT, generator)], cwd=ROOT,
                                stdout=subprocess.DEVNULL)
        if result.returncode != 0:
            sys.exit(f"make_assets: {generator} failed with status {result.returncode}")


if __name__ == "__main__":
    main()
