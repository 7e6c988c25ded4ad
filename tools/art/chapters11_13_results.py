#!/usr/bin/env python3
"""Result pictures of chapters 11 to 13 (scene groups 15 to 17) that results.py does not draw:
the endings without a name of the three levels, and the fat lobster's sinking. Run after
make_images.py; keeps the manifest's other entries."""

import sys

sys.dont_write_bytecode = True  # keep tools/art free of __pycache__

import backgrounds
import svgkit
from results import SIZE, scene

RESULTS = {
    "g15_no3": (backgrounds.classroom, [("nvzhu", "idle", -20), ("nanzhu", "sulk", 250)], [("haibao", 230, 330, 130)],
                "group 15 fail: the poster while she still studies, he sulks"),
    "g16_no3": (backgrounds.pond, [("nanzhu", "puzzled", 120)], [("haila", 400, 320, 140)],
                "group 16 fail: the conch means nothing to him"),
    "g16_no4": (backgrounds.pond, [("meimei", "surprised", -20), ("nanzhu", "puzzled", 250)], [("yue", 220, 60, 130)],
                "group 16 fail: the moon handed to him, both stare"),
    "g17_no2": (backgrounds.river, [("nanzhu", "shocked", 120)], [("pang", 390, 360, 220)],
                "group 17 fail: the fat lobster sinks to the bottom"),
    "g17_no3": (backgrounds.river, [("nanzhu", "fall_water", 120)], [("yu1", 400, 200, 120)],
                "group 17 fail: he slips after the fish into the river"),
    "g17_no4": (backgrounds.river, [("nvzhu", "cry", 120)], [("chongzi", 400, 300, 140)],
                "group 17 fail: the worm makes her cry"),
}


def main():
    for name, (background, figures, things, shows) in RESULTS.items():
        svgkit.rasterise(scene(background, figures, things), f"Result/{name}.png", SIZE, SIZE, shows)
    svgkit.keep_manifest_entries_except(["results"])
    print(f"{svgkit.write_manifest().relative_to(svgkit.ROOT)} written")


if __name__ == "__main__":
    main()
