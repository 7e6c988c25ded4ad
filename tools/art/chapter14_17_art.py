#!/usr/bin/env python3
"""Chapters 14, 15 and 17 (scene groups 18-20): one result picture for each ending that had
none of its own. Run after make_images.py; keeps the manifest's other entries."""

import sys

sys.dont_write_bytecode = True  # keep tools/art free of __pycache__

import backgrounds
import results
import svgkit
from svgkit import rasterise

# Result pictures, as in results.RESULTS: background, figures (who, pose, x), props (name, x, y, size).
RESULTS = {
    "g18_no2": (backgrounds.beach, [("baobiao", "happy", -90), ("nanzhu", "happy", 120), ("nvzhu", "happy", 330)],
                [("wang", 200, 380, 200), ("kaop", 230, 370, 140)], "group 18 fail: grilled crab for three"),
    "g19_no3": (backgrounds.park, [("nanzhu", "dizzy", 120)], [("texiao", 230, 10, 180), ("yingtao", 270, 40, 100)],
                "group 19 fail: the cherries hit him on the head"),
    "g20_no3": (backgrounds.meadow, [("nanzhu", "scratched", 40)], [("dang", 380, 360, 190), ("huo", 410, 200, 130)],
                "group 20 fail: one stalk too many, the cat flares up"),
    "g20_no4": (backgrounds.meadow, [("nanzhu", "angry", 120)], [("weibacao", 400, 200, 170), ("wenhao", 140, 10, 100)],
                "group 20 fail: foxtail grass tickles the male lead"),
}


def main():
    for name, (background, figures, things, shows) in RESULTS.items():
        rasterise(results.scene(background, figures, things), f"Result/{name}.png", results.SIZE, results.SIZE, shows)
    svgkit.keep_manifest_entries_except(["chapters 14-17"])
    print(f"{svgkit.write_manifest().relative_to(svgkit.ROOT)} written")


if __name__ == "__main__":
    main()
