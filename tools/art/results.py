"""Result pictures: the framed scene shown on the success or failure panel of each ending
(the pictures the level scripts call spYES, spNO, spNO2). 600 x 600, Image/Result/<name>.png,
named g<group>_<yes|no|no2>."""

import backgrounds
from cast import character
from props import PROPS
from svgkit import document, place, rasterise

SIZE = 600


def scene(background, figures, things=()):
    """A square window on a background with characters (who, pose, x) and props (name, x, y, size)."""
    bg = f'<g transform="translate(-240 -1020) scale(1)">{background()}</g>'
    drawn = "".join(f'<g transform="translate({x} 80) scale(0.95)">{character(who, pose)}</g>' for who, pose, x in figures)
    drawn += "".join(place(PROPS[name][0], x, y, size) for name, x, y, size in things)
    frame = f'<rect x="6" y="6" width="{SIZE - 12}" height="{SIZE - 12}" rx="40" fill="none" stroke="#FFFFFF" stroke-width="12"/>'
    clip = f'<clipPath id="r"><rect x="0" y="0" width="{SIZE}" height="{SIZE}" rx="44"/></clipPath>'
    return document(SIZE, SIZE, f'<g clip-path="url(#r)">{bg}{drawn}</g>{frame}', clip)


RESULTS = {
    "g01_yes": (backgrounds.noodle_shop, [("nvzhu", "happy", -20), ("nanzhu", "love", 250)], [("lamian", 220, 400, 160)],
                "group 1 win: the leads eat ramen together"),
    "g01_no": (backgrounds.noodle_shop, [("nvzhu", "cry", -20), ("nver", "angry", 250)], [("lamian", 220, 420, 140)],
               "group 1 fail: the rival joins the dinner"),
    "g02_yes": (backgrounds.garden, [("nvzhu", "love", -20), ("nanzhu", "happy", 250)], [("caomei", 230, 180, 120)],
                "group 2 win: strawberries for her"),
    "g02_no": (backgrounds.garden, [("nvzhu", "cry", 120)], [("she", 400, 380, 160)], "group 2 fail: she cries"),
    "g02_no2": (backgrounds.garden, [("naner", "shy", 120)], [("caomei", 400, 200, 110)],
                "group 2 fail: the strawberry goes to the wrong boy"),
    "g03_yes": (backgrounds.bedroom, [("nvzhu", "happy", -20), ("nanzhu", "hold", 250)], [("huasu", 40, 120, 150)],
                "group 3 win: a bright photo"),
    "g03_no": (backgrounds.bedroom, [("nvzhu", "angry", 120)], [("xiangji", 400, 200, 120)], "group 3 fail: bad photo"),
    "g03_no2": (backgrounds.bedroom, [("nvzhu", "surprised", 120)], [("chuang", 380, 60, 180)],
                "group 3 fail: a dark, dull photo"),
    "g04_yes": (backgrounds.beach, [("nvzhu", "happy", 120)], [("kaisan", 300, 0, 220)],
                "group 4 win: safe from the sun under the sunshade"),
    "g04_no": (backgrounds.beach, [("nvzhu", "tanned", 120)], [("taiyang", 380, 20, 180)], "group 4 fail: sunburnt"),
    "g04_no2": (backgrounds.beach, [("nanzhu", "dizzy", 120)], [("mugun", 380, 300, 160)], "group 4 fail: he is hurt"),
    "g05_yes": (backgrounds.park, [("nvzhu", "happy", -20), ("nanzhu", "love", 250)], [("kaisan", 160, 0, 260)],
                "group 5 and tutorial win: sharing an umbrella in the rain"),
    "g05_no": (backgrounds.park, [("nvzhu", "cry", 120)], [("san", 400, 300, 150)], "group 5 fail: no rain yet"),
    "g05_no2": (backgrounds.park, [("nvzhu", "wet", 120)], [("wuyun", 300, 0, 240)], "group 5 fail: soaked"),
    "g06_yes": (backgrounds.living_room, [("nvzhu", "happy", -20), ("nanzhu", "happy", 250)], [("youxi", 220, 380, 140)],
                "group 6 win: playing games together"),
    "g06_no": (backgrounds.living_room, [("nvzhu", "angry", 120)], [("huo", 400, 300, 160)], "group 6 fail: the wrong game"),
    "g06_no2": (backgrounds.living_room, [("nanzhu", "cry", 120)], [("quanji", 400, 260, 150)], "group 6 fail: knocked out"),
}


def build():
    for name, (background, figures, things, shows) in RESULTS.items():
        rasterise(scene(background, figures, things), f"Result/{name}.png", SIZE, SIZE, shows)
