#!/usr/bin/env python3
"""Chapters 6-8 (scene groups 10-12): the pictures their endings need beyond the shared art,
a fleeing male lead and one result picture per ending that had none of its own. Run after
make_images.py; keeps the manifest's other entries."""

import sys

sys.dont_write_bytecode = True  # keep tools/art free of __pycache__

import backgrounds
import results
import story_cast
import svgkit
from cast import HEIGHT, WIDTH
from svgkit import document, rasterise

# Single figures: (who, suffix, pose, mood, outfit, extra, shows), as in story_cast.VARIANTS.
FIGURES = [
    ("nanzhu", "flee", "walk", "cry", {}, story_cast.scared(), "male lead running away in fright"),
]

# Result pictures, as in results.RESULTS: background, figures (who, pose, x), props (name, x, y, size).
RESULTS = {
    "g10_no3": (backgrounds.haunted_house, [("nvzhu", "scared", -60), ("nanzhu", "lanternflee", 235)], [("gui", 190, 0, 140)],
                "group 10 fail: he runs off with the lantern, leaving her with the ghost"),
    "g10_no4": (backgrounds.haunted_house, [("nvzhu", "ghost", -20), ("nanzhu", "flee", 250)], [],
                "group 10 fail: the sheet ghost scares him away"),
    "g11_no3": (backgrounds.meadow, [("nver", "stung", 120)], [("mifeng", 380, 60, 200)],
                "group 11 fail: the bees chase the second female lead off"),
    "g12_no2": (backgrounds.farm, [("nanzhu", "shocked", -20)], [("tuzisq", 300, 120, 260), ("xiaotu", 200, 420, 130)],
                "group 12 fail: a baby rabbit dug up, its mother furious"),
    "g12_no3": (backgrounds.farm, [("nanzhu", "cry", -20)], [("tuzisq", 280, 140, 280), ("shouji", 360, 420, 110)],
                "group 12 fail: the phone wobbles, the rabbit gets angry"),
}


def main():
    for who, suffix, pose, mood, outfit, extra, shows in FIGURES:
        results.VARIANTS[(who, suffix)] = (pose, mood, outfit, extra)
        rasterise(document(WIDTH, HEIGHT, story_cast.variant(who, pose, mood, outfit, extra)),
                  f"Cast/{who}_{suffix}.png", WIDTH, HEIGHT, shows)
    for name, (background, figures, things, shows) in RESULTS.items():
        rasterise(results.scene(background, figures, things), f"Result/{name}.png", results.SIZE, results.SIZE, shows)
    svgkit.keep_manifest_entries_except(["chapters 6-8"])
    print(f"{svgkit.write_manifest().relative_to(svgkit.ROOT)} written")


if __name__ == "__main__":
    main()
