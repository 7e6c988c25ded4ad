#!/usr/bin/env python3
"""The pictures chapters 3-5 (scene groups 7-9) need beyond the shared sets: a few scene props
and the result pictures of the endings that had none of their own. Run after make_images.py
(which empties the picture folders); the manifest keeps every other entry.
"""

import sys

sys.dont_write_bytecode = True  # keep tools/art free of __pycache__

import backgrounds
import results
import svgkit
from story_props import thought
from svgkit import document, emoji, inner, place, place_emoji, rasterise


def refusal():
    """Speech bubble: a bowl crossed out, "I won't eat that"."""
    return (thought(inner(emoji("steaming-bowl"))) + place_emoji("cross-mark", 14, 10, 14))


def peeking_cat_head():
    """The top of the cat-eared male lead's head looking out of the pit: orange hair, ears, eyes."""
    ears = ('<polygon points="7,14 9,3 15,10" fill="#F2892B"/><polygon points="9,12 10,6 13,10" fill="#FFB3CC"/>'
            '<polygon points="25,14 23,3 17,10" fill="#F2892B"/><polygon points="23,12 22,6 19,10" fill="#FFB3CC"/>')
    head = ('<path d="M5 30 Q5 9 16 9 Q27 9 27 30Z" fill="#FFE0C7"/>'
            '<path d="M5 22 Q5 8 16 8 Q27 8 27 22 Q22 15 16 17 Q10 15 5 22Z" fill="#F2892B"/>')
    eyes = '<ellipse cx="12" cy="25" rx="1.6" ry="2.2" fill="#3B2A26"/><ellipse cx="20" cy="25" rx="1.6" ry="2.2" fill="#3B2A26"/>'
    return ears + head + eyes


# name -> (drawing in 32 units, size px, what it shows)
PROPS = {
    "buchi": (refusal(), 200, "speech bubble: a bowl crossed out (he won't eat it)"),
    "gouwudai": (inner(emoji("shopping-bags")), 160, "shopping bags (pickable)"),
    "keng_mao": (peeking_cat_head(), 160, "cat-eared male lead peeking out of the pit"),
}

# The endings' result pictures, as results.py draws them: (background, figures, things, shows).
RESULTS = {
    "g07_no4": (backgrounds.street, [("nver", "fall", 120)], [("shitou", 420, 440, 110), ("shengqi", 380, 120, 120)],
                "group 7 fail: the second female lead trips and is furious"),
    "g07_no5": (backgrounds.street, [("nvzhu", "cry", -20), ("nanzhu", "shopping", 250)], [("xiangfa", 400, 20, 150)],
                "group 7 fail: he goes shopping and leaves her crying"),
    "g08_no2": (backgrounds.kitchen, [("nvzhu", "cook", 120)], [("danfan", 380, 360, 180)],
                "group 8 fail: her own cooking burns"),
    "g08_no3": (backgrounds.kitchen, [("nanzhu", "chefhat", 120)], [("wenhao", 400, 60, 120)],
                "group 8 fail: the chef hat on the wrong head"),
    "g09_no3": (backgrounds.garden, [("nvzhu", "catears", 40)], [("maotou", 360, 300, 160), ("shengqi", 460, 260, 80), ("huo", 400, 150, 110)],
                "group 9 fail: the cat hisses at her"),
    "g09_no4": (backgrounds.garden, [("nvzhu", "cry", 120)], [("hudie", 430, 30, 110)],
                "group 9 fail: the butterfly flies away"),
}


def build():
    for name, (drawing, size, shows) in PROPS.items():
        rasterise(document(size, size, place(drawing, 0, 0, size)), f"Props/{name}.png", size, size, shows)
    for name, (background, figures, things, shows) in RESULTS.items():
        rasterise(results.scene(background, figures, things), f"Result/{name}.png", results.SIZE, results.SIZE, shows)


if __name__ == "__main__":
    build()
    svgkit.keep_manifest_entries_except(["chapters03_05"])
    print(f"{svgkit.write_manifest().relative_to(svgkit.ROOT)} written")
