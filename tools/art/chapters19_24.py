#!/usr/bin/env python3
"""The result pictures chapters 19 and 24 (scene groups 21 and 24) need beyond the shared
set: the straw on the wrong lead, the juicer that breaks, the exhibit knocked off its stand. Run after make_images.py (which empties the picture folders); the
manifest keeps every other entry.
"""

import sys

sys.dont_write_bytecode = True  # keep tools/art free of __pycache__

import backgrounds
import results
import svgkit
from svgkit import rasterise

# name: (background, figures (who, pose, x), things (prop, x, y, size), what it shows)
RESULTS = {
    "g21_no7": (backgrounds.kitchen, [("nvzhu", "straw", -20), ("nanzhu", "scared", 250)], [],
                "group 21 fail: she takes the straw herself, he backs away frightened"),
    "g21_no8": (backgrounds.kitchen, [("nvzhu", "cry", -20), ("nanzhu", "surprised", 250)],
                [("liekai", 200, 380, 170)], "group 21 fail: the twin-tailed girl breaks the juicer"),
    "g24_no4": (backgrounds.gallery, [("nanzhu", "shocked", 250)],
                [("zhanping", 20, 300, 250), ("texiao", 40, 250, 150)],
                "group 24 fail: the exhibit touched and knocked over, he is mortified"),
}


def build():
    for name, (background, figures, things, shows) in RESULTS.items():
        rasterise(results.scene(background, figures, things), f"Result/{name}.png", results.SIZE, results.SIZE, shows)


if __name__ == "__main__":
    build()
    svgkit.keep_manifest_entries_except(["chapters19_24"])
    print(f"{svgkit.write_manifest().relative_to(svgkit.ROOT)} written")
