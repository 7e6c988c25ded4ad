#!/usr/bin/env python3
"""The result pictures of chapters 9 and 10 that the shared set lacks, drawn as results.py
draws the others, added to data/Image/ and its manifest:

    Result/g13_no3.png  the female lead cries: the horse was teased (a tap on it)
    Result/g14_no2.png  the orange head loses the beetle contest with a plain beetle
"""

import sys

sys.dont_write_bytecode = True  # keep tools/art free of __pycache__

import backgrounds
import svgkit
from results import SIZE, scene
from svgkit import rasterise

RESULTS = {
    "g13_no3": (backgrounds.castle, [("nvzhu", "cry", -20)], [("ma3", 300, 250, 260)],
                "group 13 fail: the horse is teased and she cries"),
    "g14_no2": (backgrounds.forest, [("nanzhu", "cry", -20), ("naner", "beetle", 250)], [("chong", 90, 420, 120)],
                "group 14 fail: the orange head's plain beetle loses the contest"),
}


def main():
    for name, (background, figures, things, shows) in RESULTS.items():
        rasterise(scene(background, figures, things), f"Result/{name}.png", SIZE, SIZE, shows)
    svgkit.keep_manifest_entries_except(["results"])
    print(f"{svgkit.write_manifest().relative_to(svgkit.ROOT)} written")


if __name__ == "__main__":
    main()
