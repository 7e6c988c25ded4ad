#!/usr/bin/env python3
"""Regenerates every picture under data/Image/ and its manifest from tools/art/sources/.

    make_images.py            everything (the picture folders are emptied first)
    make_images.py cast props only those parts; the manifest keeps the other parts' entries
"""

import shutil
import sys

sys.dont_write_bytecode = True  # keep tools/art free of __pycache__

import backgrounds
import cast
import props
import results
import story_cast
import story_props
import svgkit
import ui

# Each part writes into its own folders; a full build empties them first so no stale picture stays.
FOLDERS = ["UI", "Backgrounds", "Cast", "Icon", "Props", "Items", "Result"]


def main(parts):
    builders = {"ui": [ui.build], "backgrounds": [backgrounds.build], "cast": [cast.build, story_cast.build],
                "props": [props.build, story_props.build], "results": [results.build]}
    if not parts:
        for folder in FOLDERS:
            shutil.rmtree(svgkit.IMAGE / folder, ignore_errors=True)
    for name, steps in builders.items():
        if not parts or name in parts:
            for build in steps:
                build()
    if parts:
        svgkit.keep_manifest_entries_except(parts)
    print(f"{svgkit.write_manifest().relative_to(svgkit.ROOT)} written")


if __name__ == "__main__":
    main(sys.argv[1:])
