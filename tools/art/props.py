"""Props (scene objects), item-bar icons and the cast holding or wearing props.

Props:  Image/Props/<name>.png, square unless noted, 120-300 px.
Items:  Image/Items/item_<id>.png, 128 x 128, the picture of item <id> in the bar and galleries.
Cast with props: Image/Cast/<who>_<what>.png on the 360 x 540 cast canvas.
"""

import beach_parasol
from cast import CAST, HAND_X, HAND_Y, HEIGHT, WIDTH, character
from svgkit import document, emoji, inner, place, place_emoji, rasterise

ITEM_SIZE = 128


def recolour(name, mapping):
    body = inner(emoji(name))
    for old, new in mapping.items():
        body = body.replace(f'fill="{old}"', f'fill="{new}"')
    return body


# Our own drawings, on a 32-unit grid like the emoji, in the same flat style.
def windmill_blades():
    colours = ["#FF7EB3", "#8FD3FF", "#FFD35C", "#6FD3B5"]
    blades = "".join(f'<path d="M16 16 L16 2 Q24 4 22 12Z" fill="{c}" transform="rotate({i * 90} 16 16)"/>'
                     for i, c in enumerate(colours))
    return blades + '<circle cx="16" cy="16" r="2.2" fill="#FFFFFF" stroke="#E8508A" stroke-width="0.8"/>'


def windmill_pole():
    return ('<rect x="15" y="4" width="2.4" height="27" rx="1.2" fill="#B07B4F"/>'
            '<ellipse cx="16.2" cy="30.5" rx="6" ry="1.2" fill="#000" opacity="0.15"/>')


def vase(flowers=False):
    body = ('<path d="M11 14 Q9 20 11 27 Q16 30 21 27 Q23 20 21 14 Q19 12 19 10 H13 Q13 12 11 14Z" fill="#8FD3FF"/>'
            '<path d="M12.6 10 H19.4 V8.6 H12.6Z" fill="#4FA8E0"/>'
            '<path d="M13 17 Q12 21 13.4 25" stroke="#FFFFFF" stroke-width="1" fill="none" opacity="0.7"/>')
    if flowers:
        body = place_emoji("tulip", 4, -4, 16) + place_emoji("tulip", 12, -6, 16, flip=True) + \
            place_emoji("rose", 8, -2, 15) + body
    return body


def stick():
    return ('<path d="M5 27 L27 5" stroke="#9C6B3F" stroke-width="3.4" stroke-linecap="round"/>'
            '<path d="M18 14 L22 16" stroke="#9C6B3F" stroke-width="1.6" stroke-linecap="round"/>'
            '<path d="M9 22 L13 25" stroke="#7A5230" stroke-width="1" stroke-linecap="round"/>')


def branch():
    return (stick() + place_emoji("herb", 16, 0, 12) + place_emoji("herb", 4, 8, 10, flip=True))


def ice_block(broken=False):
    if broken:
        return "".join(f'<path d="M{x} {y} l4 -3 l4 2 l-1 5 l-5 1Z" fill="#BFE9FF" stroke="#FFFFFF" stroke-width="0.6"/>'
                       for x, y in ((4, 24), (12, 26), (20, 23), (9, 19), (17, 18)))
    return ('<rect x="5" y="9" width="22" height="19" rx="3" fill="#BFE9FF"/>'
            '<rect x="5" y="9" width="22" height="5" rx="2" fill="#E6F7FF"/>'
            '<path d="M9 17 L12 14 M20 22 L24 18" stroke="#FFFFFF" stroke-width="1.2" stroke-linecap="round"/>')


def puddle():
    return ('<ellipse cx="16" cy="25" rx="13" ry="4" fill="#8FD3FF" opacity="0.8"/>'
            '<ellipse cx="13" cy="24" rx="5" ry="1.2" fill="#FFFFFF" opacity="0.6"/>')


def light_beam():
    return ('<path d="M14 0 H18 L28 32 H4Z" fill="#FFF3B0" opacity="0.75"/>'
            '<path d="M15 0 H17 L21 32 H11Z" fill="#FFFFFF" opacity="0.6"/>')


def window(opened):
    frame = '<rect x="3" y="3" width="26" height="26" rx="2" fill="#FFFFFF"/>'
    if opened:
        return (frame + '<rect x="5" y="5" width="22" height="22" fill="#BDE8FF"/>'
                + place_emoji("sun", 16, 6, 9) + place_emoji("cloud", 6, 12, 10)
                + '<path d="M5 5 L1 7 V27 L5 27Z M27 5 L31 7 V27 L27 27Z" fill="#F3D9E2"/>')
    return (frame + '<rect x="5" y="5" width="22" height="22" fill="#5C6C8C"/>'
            + '<rect x="15" y="5" width="2" height="22" fill="#FFFFFF"/><rect x="5" y="15" width="22" height="2" fill="#FFFFFF"/>'
            + '<path d="M5 5 H16 V27 H5Z" fill="#F28FB0" opacity="0.85"/><path d="M16 5 H27 V27 H16Z" fill="#F7A8C4" opacity="0.85"/>')


def cable():
    return '<path d="M2 26 C10 10 20 34 30 14" stroke="#3A3A3A" stroke-width="1.6" fill="none" stroke-linecap="round"/>'


def aura():
    return ('<ellipse cx="16" cy="16" rx="15" ry="15" fill="#FFD35C" opacity="0.25"/>'
            '<ellipse cx="16" cy="16" rx="11" ry="11" fill="#FFB03B" opacity="0.25"/>') + \
        place_emoji("high-voltage", 4, 4, 10) + place_emoji("high-voltage", 20, 16, 9, flip=True)


def costume():
    return recolour("dress", {"#46a4fb": "#FF7EB3", "#6b438b": "#E8508A"}) + place_emoji("magic-wand", 16, 14, 16)


def fox_tails():
    return "".join(place_emoji("fox", 2 + i * 6, 10 - abs(i - 2) * 2, 12) for i in range(5))


def own(drawing):
    """A drawing of ours, on the same 32-unit grid as the emoji."""
    return drawing


# name -> (drawing in 32 units, size px, what it shows)
PROPS = {
    # Scene group 25 and 5: rain and umbrella.
    "fengcheye": (own(windmill_blades()), 220, "windmill blades (turn about their centre)"),
    "fengche": (own(windmill_pole()), 300, "windmill pole (the blades sit on its top)"),
    "wuyun": (recolour("cloud", {"#b4acbc": "#7D7A8C", "#f3eef8": "#A8A3B8"}), 300, "dark rain cloud"),
    "yun": (inner(emoji("cloud")), 260, "white cloud"),
    "san": (inner(emoji("closed-umbrella")), 200, "closed umbrella (pickable)"),
    "kaisan": (inner(emoji("umbrella")), 280, "open umbrella"),
    "hua": (inner(emoji("bouquet")), 180, "bouquet of flowers"),
    # Scene group 1: noodle shop.
    "lamian": (inner(emoji("steaming-bowl")), 200, "bowl of ramen"),
    "jiuwei": (own(fox_tails()), 260, "nine fox tails (costume tails)"),
    "shengqi": (inner(emoji("anger-symbol")), 160, "anger mark"),
    "huo": (inner(emoji("fire")), 200, "fire"),
    "qian": (inner(emoji("yen-banknote")), 160, "banknotes"),
    "cos": (own(costume()), 200, "magical-girl costume with wand"),
    # Scene group 2: the tree, the branch and the snake.
    "shuzhi": (own(branch()), 220, "tree branch"),
    "she": (inner(emoji("snake")), 200, "snake"),
    "shu": (inner(emoji("deciduous-tree")), 300, "tree"),
    "caomei": (inner(emoji("strawberry")), 160, "strawberry"),
    "xin": (inner(emoji("love-letter")), 160, "love letter"),
    # Scene group 3: window, vase, camera.
    "chuang": (own(window(False)), 300, "window, closed, curtains drawn"),
    "chuangkai": (own(window(True)), 300, "window, open, sunny sky"),
    "huaping": (own(vase()), 200, "empty vase"),
    "huasu": (own(vase(True)), 200, "vase with flowers"),
    "xiangji": (inner(emoji("camera")), 160, "camera"),
    "shanguang": (inner(emoji("camera-with-flash")), 160, "camera with flash"),
    "yujinxiang": (inner(emoji("tulip")), 160, "tulip"),
    # Scene group 4: beach in the sun.
    "taiyangsan": (inner(emoji("umbrella-on-ground")), 280, "beach parasol"),
    "yongyi": (inner(emoji("bikini")), 160, "swimsuit"),
    "mugun": (own(stick()), 200, "wooden stick"),
    "bingkuai": (own(ice_block()), 200, "block of ice"),
    "suibing": (own(ice_block(True)), 200, "crushed ice"),
    "ronghua": (own(puddle()), 200, "puddle of melted ice"),
    "xiangrikui": (inner(emoji("sunflower")), 240, "sunflower"),
    "taiyanghua": (inner(emoji("sun-with-face")), 240, "smiling sun flower (turns)"),
    "taiyang": (inner(emoji("sun")), 240, "sun"),
    "guang": (own(light_beam()), 240, "beam of light"),
    # Scene group 6: the game console.
    "youxi": (inner(emoji("video-game")), 180, "game controller"),
    "youxidie": (inner(emoji("optical-disk")), 160, "game disc"),
    "yaogan": (inner(emoji("joystick")), 160, "joystick (the wrong controller)"),
    "quanji": (inner(emoji("boxing-glove")), 200, "boxing glove"),
    "texiao": (inner(emoji("collision")), 240, "impact burst"),
    "xian": (own(cable()), 240, "cable"),
    "zhanli": (own(aura()), 300, "power aura"),
    "dianshi": (inner(emoji("television")), 260, "television"),
    # General.
    "aixin": (inner(emoji("red-heart")), 160, "red heart"),
    "shandian": (inner(emoji("high-voltage")), 160, "lightning"),
    "shuidi": (inner(emoji("droplet")), 120, "water drop"),
    "yanlei": (inner(emoji("sweat-droplets")), 120, "sweat drops"),
    "feng": (inner(emoji("dashing-away")), 160, "gust of wind"),
    "liwu": (inner(emoji("wrapped-gift")), 180, "gift box"),
}

# Item id -> (prop it is drawn from, what it is).
ITEMS = {
    101: ("hua", "bouquet of flowers"),
    102: ("san", "umbrella"),
    103: ("youxidie", "game disc"),
    104: ("yaogan", "joystick, the wrong controller"),
    150: ("yongyi", "swimsuit"),
    151: ("taiyangsan", "beach parasol"),
    152: ("mugun", "wooden stick"),
    153: ("qian", "money"),
    154: ("cos", "magical-girl costume"),
    173: ("xiangji", "camera"),
    174: ("yujinxiang", "tulip for the vase"),
    175: ("shuzhi", "tree branch"),
    176: ("caomei", "strawberry"),
}


def item_icon(drawing):
    return (f'<circle cx="64" cy="64" r="60" fill="#FFFFFF" opacity="0.0"/>' + place(drawing, 10, 10, 108))


# Cast holding or wearing things: (who, pose, file suffix, drawing, x, y, size, flip, what).
WITH_PROPS = [
    ("nvzhu", "happy", "umbrella", "umbrella", 160, -30, 210, False, "female lead under an open umbrella, happy"),
    ("nver", "idle", "umbrella", "umbrella", 160, -30, 210, False, "second female lead under an open umbrella"),
    ("nanzhu", "surprised", "umbrella", "closed-umbrella", HAND_X - 70, HAND_Y - 120, 150, False,
     "male lead holding a closed umbrella, puzzled"),
    ("nanzhu", "hold", "camera", "camera", HAND_X - 70, HAND_Y - 80, 110, False, "male lead taking a photo"),
    ("nanzhu", "hold", "flowers", "bouquet", HAND_X - 60, HAND_Y - 90, 120, False, "male lead holding out flowers"),
    ("nvzhu", "hold", "flowers", "bouquet", HAND_X - 60, HAND_Y - 90, 120, False, "female lead holding flowers"),
    ("nvzhu", "angry", "stick", None, HAND_X - 110, HAND_Y - 150, 170, False, "female lead swinging a stick"),
    ("naner", "hold", "branch", None, HAND_X - 100, HAND_Y - 150, 170, False, "second male lead swinging a branch"),
    ("naner", "walk", "snake", "snake", 170, 250, 150, False, "second male lead walking off with the snake"),
    ("nvzhu", "happy", "strawberry", "strawberry", HAND_X - 60, 100, 90, False, "female lead happy with a strawberry"),
    ("nanzhu", "hold", "strawberry", "strawberry", HAND_X - 50, HAND_Y - 60, 90, False, "male lead offering a strawberry"),
    ("nvzhu", "sing", "controller", "video-game", HAND_X - 80, HAND_Y - 70, 120, False, "female lead playing a game"),
    ("nvzhu", "hold", "parasol", None, 0, 0, 0, False, "female lead holding a beach parasol over her shoulder"),
    ("nvzhu", "idle", "swimsuit", None, 0, 0, 0, False, "female lead in a swimsuit"),
    ("nanzhu", "shy", "swimsuit", None, 0, 0, 0, False, "male lead in swimming trunks, embarrassed"),
    ("nanzhu", "shy", "nosebleed", None, 0, 0, 0, False, "male lead covering his face, blushing"),
    ("nvzhu", "happy", "cos", None, 0, 0, 0, False, "female lead in the magical-girl costume"),
    ("nver", "happy", "cos", None, 0, 0, 0, False, "second female lead in the magical-girl costume"),
    ("nanzhu", "shy", "cos", None, 0, 0, 0, False, "male lead squeezed into the magical-girl costume"),
    ("naner", "shy", "cos", None, 0, 0, 0, False, "second male lead squeezed into the magical-girl costume"),
]


def dressed(who, pose, suffix):
    """Costume variants change the outfit instead of adding a prop."""
    spec = dict(CAST[who])
    if suffix == "swimsuit":
        spec.update(top="#FF5A8A" if who == "nvzhu" else "#FFD7C2", bottom="dress" if who == "nvzhu" else "#4FA8E0",
                    collar="#FFD7C2")
    if suffix == "cos":
        spec.update(top="#FF9CC8", bottom="dress", collar="#FFFFFF", shoes="#E8508A")
    CAST["_tmp"] = spec
    extra = ""
    if suffix == "cos":
        extra = place_emoji("magic-wand", HAND_X - 90, HAND_Y - 60, 110) + place_emoji("ribbon", 150, 215, 60)
    if suffix == "nosebleed":
        extra = '<path d="M176 165 q4 14 0 22" stroke="#E03A3A" stroke-width="6" fill="none" stroke-linecap="round"/>'
    drawing = character("_tmp", pose, extra)
    del CAST["_tmp"]
    return drawing


def build():
    for name, (drawing, size, shows) in PROPS.items():
        rasterise(document(size, size, place(drawing, 0, 0, size)), f"Props/{name}.png", size, size, shows)
    for item_id, (prop, shows) in ITEMS.items():
        rasterise(document(ITEM_SIZE, ITEM_SIZE, item_icon(PROPS[prop][0])), f"Items/item_{item_id}.png",
                  ITEM_SIZE, ITEM_SIZE, f"item {item_id}: {shows} (bar icon)")
    for who, pose, suffix, source, x, y, size, flip, shows in WITH_PROPS:
        rasterise(document(WIDTH, HEIGHT, cast_with(who, suffix)), f"Cast/{who}_{suffix}.png", WIDTH, HEIGHT, shows)


def cast_with(who, suffix):
    """The drawing of Cast/<who>_<suffix> of WITH_PROPS (also used in the result pictures)."""
    who, pose, suffix, source, x, y, size, flip, _ = next(e for e in WITH_PROPS if e[0] == who and e[2] == suffix)
    own_drawings = {"stick": stick(), "branch": branch()}
    if suffix == "parasol":  # behind her, so it never hides her face
        return beach_parasol.parasol_behind() + character(who, pose)
    if source is None and suffix in own_drawings:
        return character(who, pose, place(own_drawings[suffix], x, y, size, flip=flip))
    if source is None:
        return dressed(who, pose, suffix)
    return character(who, pose, place_emoji(source, x, y, size, flip=flip))
