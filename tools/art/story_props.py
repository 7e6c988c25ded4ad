"""Props, creatures and item-bar icons of scene groups 7-24, in the style of props.py.

Props:  Image/Props/<name>.png, named as the scene objects the level scripts show (a scene object
        that is a character in some state uses a Cast/ picture instead, see story_cast.py).
Items:  Image/Items/item_<id>.png, 128 x 128.
"""

from props import ITEM_SIZE, item_icon, own, recolour, stick
from svgkit import document, emoji, inner, place, place_emoji, rasterise


def e(name, **kwargs):
    """One whole emoji on the 32-unit grid, optionally flipped or turned."""
    return place_emoji(name, 0, 0, 32, **kwargs) if kwargs else inner(emoji(name))


def group(*parts):
    return "".join(parts)


# Our own drawings, on the 32-unit grid of the emoji.
def thought(inside):
    return (recolour("thought-balloon", {}) + place(inside, 9, 6, 14))


def burst_bubble():
    pieces = "".join(f'<path d="M{x} {y} l3 -2 l2 3 l-3 2Z" fill="#FFFFFF" stroke="#CFC6CC" stroke-width="0.5"/>'
                     for x, y in ((6, 8), (22, 6), (26, 18), (8, 22), (15, 4), (17, 25)))
    return pieces + place_emoji("collision", 10, 10, 12)


def pit():
    return ('<ellipse cx="16" cy="20" rx="14" ry="6" fill="#7A5230"/><ellipse cx="16" cy="21" rx="11" ry="4" fill="#3E2A1A"/>')


def dust():
    return recolour("cloud", {"#b4acbc": "#D8C3A5", "#f3eef8": "#F2E6D2"})


def box(opened=True):
    flaps = ('<path d="M5 13 L1 8 H12 L14 13Z M27 13 L31 8 H20 L18 13Z" fill="#E0B07A"/>' if opened else "")
    return (flaps + '<rect x="5" y="13" width="22" height="15" rx="1" fill="#D49A5E"/>'
            '<rect x="5" y="13" width="22" height="3" fill="#B97D45"/><path d="M14 19 h4" stroke="#8A5A30" stroke-width="1"/>')


def paw():
    return ('<ellipse cx="16" cy="20" rx="7" ry="6" fill="#F2A15A"/><ellipse cx="16" cy="21" rx="3.6" ry="3" fill="#FFB3CC"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="2.2" fill="#FFB3CC"/>' for x, y in ((10.5, 13), (14.5, 11), (18.5, 11), (22.5, 13))))


def net(colour="#4FA8E0"):
    mesh = "".join(f'<path d="M{10 + i * 3} 4 V16" stroke="#FFFFFF" stroke-width="0.5"/>' for i in range(5))
    return (f'<path d="M16 15 L28 30" stroke="#B07B4F" stroke-width="2" stroke-linecap="round"/>'
            f'<ellipse cx="16" cy="9" rx="8" ry="7" fill="{colour}" opacity="0.55"/>{mesh}'
            f'<ellipse cx="16" cy="9" rx="8" ry="7" fill="none" stroke="{colour}" stroke-width="1.4"/>')


def sack():
    return ('<path d="M9 10 Q6 20 8 28 H24 Q26 20 23 10Z" fill="#C9A27E"/><path d="M11 10 Q16 6 21 10 L20 7 H12Z" fill="#A8825E"/>'
            '<path d="M10 8 H22" stroke="#7A5230" stroke-width="1.4"/><ellipse cx="16" cy="21" rx="5" ry="3" fill="#7A5230" opacity="0.6"/>')


def match():
    return ('<path d="M8 28 L20 10" stroke="#E8C49A" stroke-width="2.4" stroke-linecap="round"/>'
            '<ellipse cx="21" cy="8.6" rx="2.2" ry="2.6" fill="#C0392B"/>' + place_emoji("fire", 16, 0, 11))


def incense_burner():
    return ('<path d="M6 14 H26 Q26 26 16 27 Q6 26 6 14Z" fill="#B08A3E"/><rect x="5" y="12" width="22" height="3" rx="1.5" fill="#8A6A2A"/>'
            '<path d="M9 26 l-2 4 M23 26 l2 4" stroke="#8A6A2A" stroke-width="2" stroke-linecap="round"/>'
            '<path d="M4 15 q-3 3 1 5 M28 15 q3 3 -1 5" stroke="#8A6A2A" stroke-width="1.4" fill="none"/>')


def incense(lit):
    sticks = "".join(f'<path d="M{x} 30 L{x + dx} 6" stroke="#A0522D" stroke-width="1.2"/>' for x, dx in ((13, -2), (16, 0), (19, 2)))
    if not lit:
        return sticks
    tips = "".join(f'<circle cx="{x}" cy="6" r="1" fill="#FF5A2A"/>' for x in (11, 16, 21))
    smoke = "".join(f'<path d="M{x} 5 q-2 -2 0 -4 q2 -2 0 -4" stroke="#CFC6CC" stroke-width="0.9" fill="none" opacity="0.8"/>'
                    for x in (11, 16, 21))
    return sticks + tips + smoke


def with_mark(base, mark, x=18, y=0, size=14):
    return base + place_emoji(mark, x, y, size)


def bees():
    return place_emoji("honeybee", 2, 10, 13) + place_emoji("honeybee", 15, 3, 12, flip=True) + place_emoji("honeybee", 16, 17, 11)


def fan_waving():
    return place_emoji("folding-hand-fan", 4, 6, 20, rotate=-20) + place_emoji("dashing-away", 18, 10, 14, flip=True)


def picnic_cloth():
    checks = "".join(f'<rect x="{2 + i * 4}" y="{14 + j * 4}" width="4" height="4" fill="#F0506E"/>'
                     for i in range(7) for j in range(4) if (i + j) % 2 == 0)
    return f'<path d="M2 14 H30 V30 H2Z" fill="#FFFFFF"/>{checks}'


def fruit_basket():
    return (place_emoji("strawberry", 6, 4, 10) + place_emoji("tangerine", 15, 3, 11) + place_emoji("cherries", 10, 0, 10)
            + inner(emoji("basket")))


def berries():
    return place_emoji("strawberry", 2, 12, 14) + place_emoji("strawberry", 14, 14, 13, flip=True) + place_emoji("strawberry", 8, 6, 12)


def hook_pole():
    return ('<path d="M6 30 L24 6" stroke="#B07B4F" stroke-width="2.2" stroke-linecap="round"/>'
            '<path d="M24 6 q4 -4 6 0 q1 3 -2 4" stroke="#8A8A8A" stroke-width="1.6" fill="none" stroke-linecap="round"/>')


def tongs():
    return ('<path d="M6 28 L22 6 M10 30 L26 8" stroke="#A8B0BC" stroke-width="2" stroke-linecap="round"/>'
            '<circle cx="8" cy="29" r="2.4" fill="#7A8290"/>')


def shovel(dig=False):
    drawing = ('<path d="M16 2 V18" stroke="#B07B4F" stroke-width="2.4" stroke-linecap="round"/>'
               '<rect x="12" y="1" width="8" height="3" rx="1.4" fill="#8A5A30"/>'
               '<path d="M10 18 H22 V24 Q16 31 10 24Z" fill="#A8B0BC"/>')
    if dig:
        drawing += '<ellipse cx="16" cy="28" rx="12" ry="3" fill="#7A5230"/>' + place_emoji("dashing-away", 20, 18, 10)
    return drawing


def rabbit_ears():
    return ('<ellipse cx="16" cy="26" rx="13" ry="4" fill="#7A5230"/>'
            '<ellipse cx="12" cy="14" rx="3" ry="11" fill="#F2F2F2" transform="rotate(-10 12 24)"/>'
            '<ellipse cx="20" cy="14" rx="3" ry="11" fill="#F2F2F2" transform="rotate(10 20 24)"/>'
            '<ellipse cx="12" cy="15" rx="1.4" ry="8" fill="#FFB3CC" transform="rotate(-10 12 24)"/>'
            '<ellipse cx="20" cy="15" rx="1.4" ry="8" fill="#FFB3CC" transform="rotate(10 20 24)"/>')


def carrot_top():
    return ('<ellipse cx="16" cy="27" rx="12" ry="3.4" fill="#7A5230"/><path d="M14 26 Q16 22 18 26Z" fill="#F2892B"/>'
            + place_emoji("herb", 8, 10, 16))


def phone_bitten():
    return place_emoji("mobile-phone", 0, 4, 16, rotate=-25) + place_emoji("mobile-phone", 16, 8, 16, rotate=25) + \
        place_emoji("collision", 10, 2, 12)


def pumpkin(smashed=False):
    if smashed:
        return "".join(f'<path d="M{x} {y} q4 -5 8 0 q-4 3 -8 0Z" fill="#F2892B"/>' for x, y in ((3, 26), (12, 28), (20, 25), (8, 20), (18, 20))) + \
            '<path d="M15 14 q1 -4 4 -5" stroke="#3FAF8F" stroke-width="1.6" fill="none"/>'
    return ('<ellipse cx="10" cy="19" rx="7" ry="9" fill="#E8781E"/><ellipse cx="22" cy="19" rx="7" ry="9" fill="#E8781E"/>'
            '<ellipse cx="16" cy="19" rx="7" ry="10" fill="#F2892B"/><path d="M16 9 q0 -4 3 -6" stroke="#3FAF8F" stroke-width="2" fill="none" stroke-linecap="round"/>'
            '<path d="M18 7 q4 -2 6 1 q-3 2 -6 -1Z" fill="#6FD3B5"/>')


def wheel(cx, cy, r):
    spokes = "".join(f'<path d="M{cx} {cy} l{dx} {dy}" stroke="#F2C94C" stroke-width="0.7"/>'
                     for dx, dy in ((r, 0), (-r, 0), (0, r), (0, -r), (r * 0.7, r * 0.7), (-r * 0.7, -r * 0.7), (r * 0.7, -r * 0.7), (-r * 0.7, r * 0.7)))
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="#F2C94C" stroke-width="1.4"/>{spokes}'


def carriage():
    return (place(pumpkin(), 2, -2, 28) + '<path d="M11 14 q5 -4 10 0 v6 h-10Z" fill="#FFF3B0"/>'
            + wheel(8, 26, 5) + wheel(24, 26, 5) + '<path d="M3 22 H29" stroke="#F2C94C" stroke-width="1.2"/>')


def horse(step):
    """Walk frames 1-5: the horse bobs and tilts a little from frame to frame."""
    tilt = (-4, 0, 4, 0, -2)[step - 1]
    lift = (0, 1.4, 0, 1.4, 0.6)[step - 1]
    return f'<g transform="translate(0 {-lift}) rotate({tilt} 16 16)">{place_emoji("horse", 0, 0, 32, flip=True)}</g>'


def horse_down():
    return place_emoji("horse", 0, 8, 30, flip=True, rotate=80) + place_emoji("dizzy", 18, 0, 12)


def harness():
    return ('<path d="M2 18 Q16 8 30 18" stroke="#8A5A30" stroke-width="2" fill="none"/>'
            '<path d="M2 22 H30" stroke="#8A5A30" stroke-width="1.6"/><circle cx="16" cy="13" r="2" fill="#F2C94C"/>')


def board(back=False):
    face = '<rect x="3" y="5" width="26" height="15" rx="2" fill="#C98B5E"/><rect x="5" y="7" width="22" height="11" rx="1" fill="#E0B07A"/>'
    if back:
        return face + '<path d="M9 12.5 H20 M17 9.5 L21 12.5 L17 15.5" stroke="#5A3A2A" stroke-width="1.6" fill="none" stroke-linecap="round"/>'
    return face + place_emoji("jack-o-lantern", 11, 7, 10)


def post(flipped=False):
    lean = 4 if flipped else -4
    return f'<path d="M16 2 L{16 + lean} 30" stroke="#9C6B3F" stroke-width="3" stroke-linecap="round"/>'


def vine():
    leaves = "".join(place_emoji("herb", x, y, 9, flip=i % 2 == 1) for i, (x, y) in enumerate(((12, 22), (6, 14), (14, 8), (8, 2))))
    return '<path d="M16 32 C8 24 24 18 14 10 C8 6 18 2 14 0" stroke="#3FAF8F" stroke-width="1.8" fill="none"/>' + leaves


def watering_can():
    return ('<path d="M6 12 H20 V26 Q13 28 6 26Z" fill="#6FD3B5"/><path d="M20 16 L29 9 L30 11 L21 20Z" fill="#3FAF8F"/>'
            '<path d="M8 12 Q13 4 18 12" stroke="#3FAF8F" stroke-width="1.8" fill="none"/>'
            '<ellipse cx="29.5" cy="9.6" rx="1.6" ry="2.4" fill="#3FAF8F" transform="rotate(-40 29.5 9.6)"/>')


def beetle(colour=None):
    if colour is None:
        return inner(emoji("beetle"))
    return (place_emoji("beetle", 0, 0, 32) + f'<ellipse cx="16" cy="17" rx="10" ry="11" fill="{colour}" opacity="0.75"/>'
            + place_emoji("sparkles", 20, 0, 12))


def angry_beetle(on_fire=False):
    out = place_emoji("beetle", 0, 4, 28) + place_emoji("anger-symbol", 20, 0, 12)
    if on_fire:
        out = place_emoji("fire", 0, -4, 32) + out
    return out


def fight(frame):
    offset = 2 if frame == 2 else -2
    return (dust() + place_emoji("collision", 4 + offset, 6, 12) + place_emoji("star", 18 - offset, 4, 8)
            + place_emoji("beetle", 8 - offset, 14, 12) + place_emoji("dizzy", 20 + offset, 16, 9))


def beaten():
    return place_emoji("dizzy", 2, 4, 14) + place_emoji("adhesive-bandage", 16, 8, 12) + place_emoji("dashing-away", 8, 18, 12)


def duster():
    feathers = "".join(place_emoji("feather", 8 + dx, 0 + dy, 12, rotate=r) for dx, dy, r in ((-4, 2, -30), (0, 0, 0), (4, 2, 30)))
    return feathers + '<path d="M14 12 L20 30" stroke="#B07B4F" stroke-width="2.4" stroke-linecap="round"/>'


def leaves():
    return "".join(place_emoji(name, x, y, 14, rotate=r) for name, x, y, r in
                   (("fallen-leaf", 2, 16, 0), ("maple-leaf", 12, 14, 30), ("fallen-leaf", 18, 18, -40), ("leaf-fluttering-in-wind", 8, 8, 10)))


def clock_face():
    ticks = "".join(f'<path d="M16 4.4 V6.4" stroke="#5A3A4A" stroke-width="{1.2 if i % 3 == 0 else 0.6}" '
                    f'transform="rotate({i * 30} 16 16)"/>' for i in range(12))
    return ('<circle cx="16" cy="16" r="14" fill="#FF7EB3"/><circle cx="16" cy="16" r="12" fill="#FFFFFF"/>' + ticks
            + '<circle cx="16" cy="16" r="1.2" fill="#5A3A4A"/>')


def clock_hand(length, width, colour):
    """Drawn pointing at 12 from the centre of the same square as the clock, so it turns about the centre."""
    return f'<path d="M16 17.4 V{16 - length}" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>'


def sky_disc(night):
    if night:
        stars = "".join(place_emoji("star", x, y, 4) for x, y in ((6, 8), (22, 6), (8, 22), (24, 20)))
        return '<circle cx="16" cy="16" r="15" fill="#2C2F5A"/>' + stars + place_emoji("crescent-moon", 10, 8, 14)
    return '<circle cx="16" cy="16" r="15" fill="#BDE8FF"/>' + place_emoji("sun-with-face", 8, 6, 16) + place_emoji("cloud", 14, 16, 12)


def mermaid(holding=""):
    return place_emoji("woman-merpeople-light", 0, 0, 32) + holding


def plush_rabbit():
    return recolour("rabbit", {})  # the rabbit doll is the rabbit emoji, as a toy floats it


def floating(drawing):
    return place(drawing, 4, 2, 24) + '<path d="M1 26 q4 -3 8 0 t8 0 t8 0 t6 0" stroke="#4FA8E0" stroke-width="1.6" fill="none"/>'


def moon_reflection():
    return ('<ellipse cx="16" cy="18" rx="14" ry="6" fill="#4FA8E0" opacity="0.5"/>'
            + place_emoji("crescent-moon", 9, 7, 14) + '<path d="M6 24 h20" stroke="#FFFFFF" stroke-width="0.8" opacity="0.7"/>')


def lobster(scale, fat=False, holding=""):
    body = place_emoji("lobster", 16 - 16 * scale, 16 - 16 * scale, 32 * scale)
    if fat:
        body = f'<g transform="translate(16 16) scale(1.25 0.85) translate(-16 -16)">{body}</g>'
    return body + holding


def sinking(drawing):
    return f'<g opacity="0.55">{drawing}</g>' + place_emoji("water-wave", 2, 20, 12) + place_emoji("water-wave", 18, 22, 12)


def cane():
    return '<path d="M12 30 V10 Q12 3 18 3 Q24 3 24 9" stroke="#8A5A30" stroke-width="2.6" fill="none" stroke-linecap="round"/>'


def rods(bend):
    return (f'<g transform="rotate({bend} 4 30)"><path d="M4 30 L28 4" stroke="#3A3A3A" stroke-width="1.6" stroke-linecap="round"/>'
            '<path d="M28 4 V22" stroke="#CFC6CC" stroke-width="0.5"/></g><circle cx="7" cy="27" r="2" fill="#F0506E"/>')


def grill():
    bars = "".join(f'<path d="M{x} 14 V26" stroke="#6E6E66" stroke-width="0.9"/>' for x in range(6, 27, 3))
    return (place_emoji("fire", 8, 16, 16) + '<rect x="4" y="13" width="24" height="14" rx="2" fill="none" stroke="#3A3A3A" stroke-width="1.4"/>'
            + bars + '<path d="M8 27 L6 31 M24 27 L26 31" stroke="#3A3A3A" stroke-width="1.4"/>')


def grilled_crab():
    return recolour("crab", {"#f8312f": "#B8401E", "#ca0b4a": "#8A2E14"}) + place_emoji("dashing-away", 18, 0, 12, rotate=-90)


def sand_mound():
    return '<path d="M1 28 Q16 8 31 28Z" fill="#F2D29A"/><path d="M6 24 q3 -2 6 0 M18 20 q3 -2 6 0" stroke="#E0B878" stroke-width="0.8" fill="none"/>'


def duck_boat(riders=False):
    out = ('<ellipse cx="16" cy="28" rx="15" ry="3" fill="#7FCDEB"/>' + place_emoji("duck", 2, 2, 28))
    if riders:
        out = out[:0] + out + place_emoji("girl-light", 6, 4, 10) + place_emoji("boy-light", 14, 4, 10) + place_emoji("two-hearts", 20, 0, 8)
    return out


def dove_with(thing, size=9):
    return place_emoji("dove", 0, 0, 32) + place_emoji(thing, 2, 16, size)


def dove_eating():
    return place_emoji("dove", 0, 4, 28) + place_emoji("cherries", 0, 20, 10, rotate=20)


def cherry_pot():
    return place_emoji("potted-plant", 2, 4, 28) + place_emoji("cherries", 14, 4, 10)


def wig_piece():
    return ('<path d="M4 20 C2 6 14 2 18 3 C28 5 30 14 28 20 C24 14 20 12 16 12 C10 12 6 16 4 20Z" fill="#5A3A2A"/>'
            '<path d="M14 4 C16 0 24 0 25 6 C22 3 18 3 14 4Z" fill="#7A5238"/>')


def hair_ornament():
    return recolour("ribbon", {}) + place_emoji("sparkles", 18, 0, 10)


def cat_pose(name, **kwargs):
    return place_emoji(name, 0, 0, 32, **kwargs)


def foxtail():
    return ('<path d="M8 30 Q12 18 20 8" stroke="#8FBF5A" stroke-width="1.4" fill="none"/>'
            '<ellipse cx="22" cy="6" rx="2.6" ry="5" fill="#D9C77A" transform="rotate(35 22 6)"/>'
            + "".join(f'<path d="M{20 + i} {2 + i * 2} l2 -1" stroke="#C9B35E" stroke-width="0.5"/>' for i in range(4)))


def grass_clump():
    blades = "".join(f'<path d="M16 30 Q{8 + i * 4} 20 {4 + i * 6} {10 + (i % 2) * 4}" stroke="#5FB85A" stroke-width="1.6" fill="none"/>'
                     for i in range(5))
    return blades + place(foxtail(), 10, -2, 18)


def juicer(broken=False):
    jar = ('<path d="M9 4 H23 L21 18 H11Z" fill="#BDE8FF" opacity="0.85"/><rect x="8" y="2" width="16" height="3" rx="1.4" fill="#4FA8E0"/>'
           '<rect x="7" y="18" width="18" height="10" rx="3" fill="#FF7EB3"/><circle cx="16" cy="23" r="2" fill="#FFFFFF"/>')
    if broken:
        return (f'<g transform="rotate(-14 16 16)">{jar}</g>' + place_emoji("collision", 14, 0, 14)
                + '<path d="M12 8 L16 13 L14 16 M20 6 L18 12" stroke="#FFFFFF" stroke-width="1"/>')
    return jar


def juice(colour, with_straw=False):
    out = (f'<path d="M9 6 H23 L21 29 H11Z" fill="#FFFFFF" opacity="0.85"/><path d="M10 10 H22 L20.4 28 H11.6Z" fill="{colour}"/>'
           '<path d="M12 12 V25" stroke="#FFFFFF" stroke-width="0.8" opacity="0.6"/>')
    if with_straw:
        out = '<path d="M17 24 L23 1" stroke="#FF5A8A" stroke-width="1.6" stroke-linecap="round"/>' + out
    return out


def straw():
    return '<path d="M8 30 L22 4 H27" stroke="#FF5A8A" stroke-width="2.2" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'


def maid_dress():
    return (recolour("dress", {"#46a4fb": "#3A3A4A", "#6b438b": "#2B2B33"})
            + '<path d="M12 12 H20 L22 26 H10Z" fill="#FFFFFF"/>')


def beret_icon():
    return '<ellipse cx="16" cy="18" rx="13" ry="6" fill="#E84A6A"/><ellipse cx="16" cy="16" rx="11" ry="5" fill="#F06A86"/><rect x="15" y="9" width="2" height="4" rx="1" fill="#E84A6A"/>'


def karaoke(mood):
    screen = "#F0506E" if mood == "fire" else "#FFB3CC"
    out = (f'<rect x="3" y="4" width="26" height="18" rx="3" fill="#3A2E5C"/><rect x="5" y="6" width="22" height="14" rx="2" fill="{screen}"/>'
           '<rect x="8" y="22" width="16" height="7" rx="2" fill="#5B4B9A"/><circle cx="12" cy="25.5" r="2" fill="#8FD3FF"/>'
           '<circle cx="20" cy="25.5" r="2" fill="#8FD3FF"/>')
    if mood == "fire":
        return out + place_emoji("fire", 9, 5, 13)
    return out + place_emoji("sparkling-heart", 10, 6, 12)


def song(colour):
    return (f'<rect x="6" y="3" width="20" height="26" rx="2" fill="{colour}"/><rect x="8" y="5" width="16" height="22" rx="1" fill="#FFFFFF"/>'
            + place_emoji("musical-notes", 9, 9, 14))


def song_list():
    return (f'<rect x="7" y="3" width="18" height="26" rx="2" fill="#FF7EB3"/>'
            + "".join(f'<path d="M10 {8 + i * 4} H22" stroke="#FFFFFF" stroke-width="1.2"/>' for i in range(5))
            + place_emoji("pink-heart", 16, 18, 10))


def socket(sparkling=False):
    out = ('<rect x="6" y="6" width="20" height="20" rx="4" fill="#FFFFFF" stroke="#CFC6CC" stroke-width="1"/>'
           '<circle cx="12.5" cy="16" r="1.6" fill="#5A3A4A"/><circle cx="19.5" cy="16" r="1.6" fill="#5A3A4A"/>')
    return out + (place_emoji("sparkles", 14, 0, 16) if sparkling else "")


def exhibit():
    return ('<rect x="8" y="26" width="16" height="5" rx="1" fill="#E0D4DA"/><path d="M16 10 V26" stroke="#A89DA4" stroke-width="1.4"/>'
            + place_emoji("dress", 6, 2, 20) + place_emoji("sparkles", 22, 0, 8))


def sparkling_lights():
    return (place_emoji("sparkles", 0, 0, 16) + place_emoji("sparkles", 16, 12, 16, flip=True) + place_emoji("star", 4, 20, 8)
            + place_emoji("star", 22, 2, 7))


def outfit(top, bottom, heart=False):
    drawing = recolour("t-shirt", {"#00d26a": top, "#86d72f": top, "#c3ef3c": top, "#44911b": "#CFC6CC"})
    if heart:
        drawing += place_emoji("red-heart", 11, 10, 10)
    return drawing + (f'<rect x="9" y="26" width="14" height="4" rx="1" fill="{bottom}"/>' if bottom else "")


def couple_tees():
    return place(outfit("#FFFFFF", "", True), 0, 4, 22) + place(outfit("#FFFFFF", "", True), 10, 6, 22)


def rainbow_dress():
    colours = ["#FF6B6B", "#FFB347", "#FFE066", "#7ED957", "#5AB8FF", "#A57CFF"]
    clip = '<clipPath id="rb"><path d="M12 4 H20 L22 10 L27 28 H5 L10 10Z"/></clipPath>'
    bands = "".join(f'<rect x="0" y="{4 + i * 4}" width="32" height="4" fill="{c}"/>' for i, c in enumerate(colours))
    return f'<defs>{clip}</defs><g clip-path="url(#rb)">{bands}</g>'


def bear_costume():
    return ('<circle cx="9" cy="8" r="4" fill="#A8754A"/><circle cx="23" cy="8" r="4" fill="#A8754A"/>'
            '<circle cx="16" cy="14" r="9" fill="#A8754A"/><ellipse cx="16" cy="17" rx="4" ry="3" fill="#F2C7A5"/>'
            '<circle cx="13" cy="12" r="1.1" fill="#2B2B33"/><circle cx="19" cy="12" r="1.1" fill="#2B2B33"/>'
            '<path d="M8 22 H24 V30 H8Z" fill="#A8754A"/>')


def tracksuit():
    return outfit("#9A9A8A", "#6E6E66")


def handheld_game():
    return ('<rect x="4" y="9" width="24" height="15" rx="5" fill="#6FD3B5"/><rect x="10" y="11" width="12" height="9" rx="1" fill="#2C2F5A"/>'
            '<path d="M6.5 16.5 h3 M8 15 v3" stroke="#2B2B33" stroke-width="1"/><circle cx="25" cy="15" r="1.2" fill="#F0506E"/>'
            '<circle cx="23.5" cy="18" r="1.2" fill="#FFD35C"/>')


def menu():
    return ('<rect x="6" y="3" width="20" height="26" rx="2" fill="#FFFFFF" stroke="#F2A93B" stroke-width="1.2"/>'
            + place_emoji("steaming-bowl", 9, 5, 14) + '<path d="M9 22 H23 M9 25 H19" stroke="#CFC6CC" stroke-width="1.2"/>')


def restaurant_poster():
    return ('<rect x="5" y="3" width="22" height="26" rx="2" fill="#FFE3EE" stroke="#E8508A" stroke-width="1.2"/>'
            + place_emoji("fork-and-knife-with-plate", 8, 6, 16) + place_emoji("two-hearts", 16, 20, 8))


def chef_hat():
    return ('<ellipse cx="10" cy="12" rx="6" ry="5" fill="#FFFFFF"/><ellipse cx="22" cy="12" rx="6" ry="5" fill="#FFFFFF"/>'
            '<ellipse cx="16" cy="9" rx="7" ry="6" fill="#FFFFFF"/><rect x="8" y="13" width="16" height="9" rx="2" fill="#F2F2F2"/>'
            '<path d="M8 12 Q16 6 24 12" stroke="#E0E0E0" stroke-width="0.6" fill="none"/>')


def ghost_costume():
    return ('<path d="M16 3 C8 3 6 10 6 16 L5 29 Q8 27 10 29 Q13 27 16 29 Q19 27 22 29 Q25 27 27 29 L26 16 C26 10 24 3 16 3Z" fill="#FFFFFF" stroke="#CFC6CC" stroke-width="0.8"/>'
            '<ellipse cx="12.5" cy="13" rx="1.6" ry="2.2" fill="#2B2B33"/><ellipse cx="19.5" cy="13" rx="1.6" ry="2.2" fill="#2B2B33"/>')


def black_rice():
    return place_emoji("cooked-rice", 0, 4, 28) + '<ellipse cx="14" cy="15" rx="9" ry="5" fill="#2B2B2B" opacity="0.85"/>' + \
        place_emoji("dashing-away", 16, 0, 12, rotate=-90)


def charsiu():
    return '<path d="M6 14 Q16 8 26 14 L24 22 Q16 26 8 22Z" fill="#C0392B"/><path d="M8 16 Q16 12 24 16" stroke="#F2C94C" stroke-width="1" fill="none"/>'


def phone_waves():
    return "".join(f'<path d="M{10 + i * 5} 8 q4 8 0 16" stroke="#FF7EB3" stroke-width="1.6" fill="none" stroke-linecap="round"/>'
                   for i in range(3))


def stone():
    return place_emoji("rock", 4, 8, 24)


# name -> (drawing in 32 units, size px, what it shows)
PROPS = {
    # Group 7: the stone on the shopping street.
    "shitou": (own(stone()), 140, "stone on the pavement"),
    "xiangfa": (own(thought(inner(emoji("shopping-bags")))), 200, "thought bubble: shopping"),
    "xiangfa_love": (own(thought(inner(emoji("red-heart")))), 200, "thought bubble: a heart (the female lead's idea)"),
    "pomie": (own(burst_bubble()), 200, "a thought bubble bursting"),
    # Group 8: the phone and the takeaway.
    "dianhua": (e("telephone"), 180, "telephone"),
    "dianbo": (own(phone_waves()), 140, "phone-call waves"),
    "chashao": (own(charsiu()), 140, "slice of char siu on top of the ramen"),
    "mao": (own(chef_hat()), 160, "chef hat"),
    "danfan": (own(black_rice()), 180, "burnt, smoking fried rice (dark cuisine)"),
    "waimai": (e("takeout-box"), 160, "takeaway box"),
    "waimaidan": (own(menu()), 150, "takeaway menu"),
    # Group 9: cat ears, the butterfly and the pit.
    "hudie": (e("butterfly"), 150, "butterfly (breathes, flies its path)"),
    "keng": (own(pit()), 300, "pit in the ground"),
    "tukeng": (own(dust()), 300, "cloud of dust as the pit is filled"),
    "qiuq": (e("yarn"), 140, "ball of yarn"),
    "zhua1": (own(paw()), 140, "cat paw swiping"),
    "he": (own(box()), 240, "open cardboard box"),
    "maotou": (e("cat-face"), 160, "cat's head"),
    "liuxing": (own(place_emoji("star", 16, 0, 16) + '<path d="M2 30 L18 10" stroke="#FFD35C" stroke-width="2" stroke-linecap="round" opacity="0.7"/>'),
                180, "shooting star"),
    "wangzi": (own(net()), 180, "butterfly net"),
    "tudai": (own(sack()), 160, "sack of soil"),
    # Group 10: the haunted house.
    "xianglu": (own(incense_burner()), 200, "incense burner"),
    "xiang1": (own(incense(False)), 160, "incense sticks, unlit"),
    "xiang2": (own(incense(True)), 160, "incense sticks, lit and smoking"),
    "gui": (e("ghost"), 240, "ghost"),
    "gui2": (e("ghost", flip=True), 200, "second ghost, smaller"),
    "guisq": (own(with_mark(inner(emoji("ghost")), "anger-symbol", 20, 0, 12)), 240, "angry ghost"),
    "huochai": (own(match()), 140, "lit match"),
    "denglong": (e("red-paper-lantern"), 160, "lantern"),
    "guifu": (own(ghost_costume()), 160, "ghost costume (a white sheet)"),
    # Group 11: the picnic.
    "mifeng": (own(bees()), 200, "swarm of bees (breathes)"),
    "shanzi": (e("folding-hand-fan"), 160, "folding fan"),
    "dongshan": (own(fan_waving()), 220, "fan waving"),
    "canbu": (own(picnic_cloth()), 300, "picnic cloth"),
    "canhe": (e("bento-box"), 160, "lunch box, closed"),
    "canhe2": (own(e("bento-box") + place_emoji("sparkles", 20, 0, 12)), 200, "lunch box, opened out on the cloth"),
    "guolan": (own(fruit_basket()), 180, "fruit basket"),
    "caomie2": (own(berries()), 160, "wild strawberries"),
    "gouzi": (own(hook_pole()), 200, "long hooked pole"),
    # Group 12: the rabbits.
    "tuzi": (own(place_emoji("rabbit", 0, 0, 32) + place_emoji("mobile-phone", 2, 14, 12)), 300, "big rabbit clutching the phone"),
    "tuzi_empty": (e("rabbit"), 300, "big rabbit, paws empty"),
    "tuzisq": (own(with_mark(inner(emoji("rabbit")), "anger-symbol", 20, 0, 12)), 300, "angry big rabbit"),
    "tuziyao": (own(place_emoji("rabbit", 0, 0, 32) + place_emoji("mobile-phone", 2, 12, 12, rotate=-30) + place_emoji("collision", 0, 8, 10)),
                300, "big rabbit biting the phone"),
    "xiaotu": (e("rabbit-face"), 140, "baby rabbit dug up"),
    "erduo": (own(rabbit_ears()), 160, "rabbit ears sticking out of the ground"),
    "chanzi2": (own(shovel(True)), 180, "shovel digging"),
    "chanzi": (own(shovel()), 160, "shovel"),
    "yezi": (own(carrot_top()), 140, "carrot leaves sticking out of the soil"),
    "luobo": (e("carrot"), 140, "carrot"),
    "shouji": (e("mobile-phone"), 140, "mobile phone"),
    "shoujihuai": (own(phone_bitten()), 160, "phone bitten in two"),
    "jiazi": (own(tongs()), 150, "tongs"),
    # Group 13: the pumpkin carriage.
    "langua": (own(pumpkin()), 200, "pumpkin (grows on the vine)"),
    "languadui": (own(pumpkin(True)), 200, "smashed pumpkin"),
    "che": (own(carriage()), 300, "pumpkin carriage"),
    "ma1": (own(horse(1)), 260, "horse, walk frame 1"),
    "ma2": (own(horse(2)), 260, "horse, walk frame 2"),
    "ma3": (own(horse(3)), 260, "horse, walk frame 3"),
    "ma4": (own(horse(4)), 260, "horse, walk frame 4"),
    "ma5": (own(horse(5)), 260, "horse, walk frame 5"),
    "matao": (own(horse(1) + place(harness(), 6, 10, 16)), 260, "horse in harness, standing"),
    "ruan": (own(horse_down()), 260, "horse collapsed, dizzy"),
    "maju1": (own(harness()), 200, "harness, front"),
    "maju2": (own(harness()), 200, "harness, back"),
    "muban": (own(board()), 220, "wooden sign board, front"),
    "zhuan": (own(board(True)), 220, "wooden sign board, back with an arrow"),
    "gan": (own(post()), 220, "sign post"),
    "gan2": (own(post(True)), 220, "sign post, turned"),
    "shengzhang": (own(vine()), 300, "growing vine"),
    "shuihu2": (own(watering_can()), 180, "watering can"),
    "mofabang": (e("magic-wand"), 150, "magic wand"),
    # Group 14: the beetles.
    "chong": (own(beetle()), 160, "beetle"),
    "chongjin": (own(beetle("#FFD35C")), 160, "golden beetle, sparkling"),
    "sq": (own(angry_beetle()), 180, "angry beetle"),
    "chonghuo": (own(angry_beetle(True)), 220, "furious beetle in flames"),
    "dajia1": (own(fight(1)), 300, "beetle fight cloud, frame 1"),
    "dajia2": (own(fight(2)), 300, "beetle fight cloud, frame 2"),
    "da": (own(beaten()), 240, "after the fight: bruises and dizzy stars"),
    "jimao2": (own(duster()), 200, "feather duster sweeping"),
    "shuye": (own(leaves()), 240, "heap of fallen leaves"),
    "fengmi": (e("honey-pot"), 150, "honey pot"),
    "chongwang": (own(net("#6FD3B5")), 180, "bug net"),
    "shuzhi2": (own(stick()), 180, "twig"),
    # Group 15: the study hour.
    "biao": (own(clock_face()), 240, "wall clock without hands (the hands are biao_fen, biao_shi)"),
    "biao_fen": (own(clock_hand(10, 1.2, "#5A3A4A")), 240, "minute hand, points at 12, turns about the clock's centre"),
    "biao_shi": (own(clock_hand(6.5, 1.8, "#E8508A")), 240, "hour hand, points at 12, turns about the clock's centre"),
    "yizi": (e("chair"), 240, "chair"),
    "shu_ben": (e("books"), 150, "book"),
    "haibao": (own(restaurant_poster()), 180, "restaurant poster"),
    # Group 16: the pond.
    "baitian": (own(sky_disc(False)), 300, "day sky disc (turns away at nightfall)"),
    "yewan": (own(sky_disc(True)), 300, "night sky disc with the moon"),
    "daoyingyue": (own(moon_reflection()), 220, "the moon reflected in the pond"),
    "yue": (e("crescent-moon"), 150, "the moon, scooped up"),
    "tuzi_doll": (own(floating(plush_rabbit())), 200, "rabbit doll floating in the pond"),
    "yubao": (own(mermaid(place_emoji("rabbit", 14, 14, 14))), 280, "mermaid holding the rabbit doll"),
    "meirenyu": (own(mermaid()), 280, "mermaid rising from the water (scene object \"yu\")"),
    "meirenyu_wen": (own(mermaid(place_emoji("red-question-mark", 20, 0, 12))), 280, "mermaid, puzzled (scene object \"yuw\")"),
    "wenhao": (e("red-question-mark"), 140, "question mark"),
    "longxia": (own(lobster(0.6)), 160, "crayfish"),
    "yugan2": (own(rods(0)), 260, "fishing rod with line"),
    "shuipiao": (e("bucket"), 150, "bucket"),
    "haila": (e("spiral-shell"), 140, "conch shell"),
    # Group 17: the river.
    "shoutao": (own(floating(inner(emoji("gloves")))), 180, "glove floating on the river"),
    "lxna": (own(lobster(1.0, holding=place_emoji("gloves", 14, 0, 14))), 260, "big lobster carrying the glove"),
    "dalongxia": (own(lobster(1.0)), 260, "big lobster"),
    "panglongxia": (own(lobster(1.0, fat=True)), 260, "fat lobster"),
    "pang": (own(sinking(lobster(1.0, fat=True))), 260, "fat lobster sinking (drawn faded)"),
    "guai2": (own(cane()), 220, "walking cane reaching for the glove"),
    "yugan1": (own(rods(0)), 260, "fishing rod 1"),
    "yugan3": (own(rods(0)), 260, "fishing rod 3"),
    "yu1": (e("fish"), 140, "fish"),
    "yu2": (e("tropical-fish"), 140, "tropical fish"),
    "yu3": (e("blowfish"), 140, "blowfish"),
    "chongzi": (e("worm"), 140, "worm"),
    # Group 18: the beach and the crab.
    "pangxie": (e("crab"), 180, "crab"),
    "p2": (e("crab", rotate=-20), 180, "crab leaping"),
    "p3": (own(grill() + place_emoji("crab", 6, 2, 20)), 220, "crab on the grill"),
    "kaop": (own(grilled_crab()), 200, "grilled crab"),
    "wang": (own(grill()), 220, "barbecue grill"),
    "shadui": (own(sand_mound()), 240, "mound of sand"),
    "yan1": (own(dust()), 240, "cloud of dust, small"),
    "yan2": (own(dust() + place_emoji("collision", 10, 8, 14) + place_emoji("star", 4, 4, 8)), 280, "cloud of dust, a fight"),
    "zuochuan": (own(duck_boat(True)), 300, "yellow duck boat with the leads aboard"),
    "chuan": (own(duck_boat()), 280, "yellow duck boat"),
    "piao": (e("admission-tickets"), 150, "duck-boat tickets"),
    "chanzi_toy": (own(shovel()), 150, "toy spade"),
    # Group 19: the dove.
    "gezi": (e("dove", flip=True), 200, "dove, standing"),
    "fei": (e("dove", rotate=-15), 220, "dove flying"),
    "daoshi": (own(dove_with("rock")), 220, "dove flying with a pebble"),
    "daoai": (own(dove_with("red-heart", 10)), 220, "dove flying with a heart"),
    "gechi": (own(dove_eating()), 200, "dove pecking the cherries"),
    "j2": (e("rock"), 100, "pebble in flight"),
    "y2": (e("cherries"), 100, "cherries in flight"),
    "yingtao": (e("cherries"), 140, "cherries"),
    "huapen": (own(cherry_pot()), 240, "potted cherry shrub"),
    # Group 20: the wig.
    "jf": (own(wig_piece()), 180, "wig flying off"),
    "fashi": (own(hair_ornament()), 140, "hair ornament"),
    "fadian": (own(hair_ornament() + '<ellipse cx="16" cy="28" rx="10" ry="2" fill="#000" opacity="0.12"/>'), 160, "hair ornament lying on the counter"),
    "maozi": (e("cat"), 220, "cat"),
    "maotiao": (e("cat", rotate=-25), 220, "cat jumping"),
    "maodun": (own(cat_pose("cat-face") + '<ellipse cx="16" cy="30" rx="10" ry="2" fill="#000" opacity="0.12"/>'), 180, "cat crouching"),
    "dang": (own(place_emoji("cat", 0, 4, 28) + place_emoji("prohibited", 18, 0, 12)), 200, "cat blocking the way"),
    "maod": (e("smiling-cat-with-heart-eyes"), 180, "cat, purring and happy"),
    "maod2": (own(place_emoji("cat", 0, 0, 32) + place_emoji("two-hearts", 20, 0, 10)), 220, "cat rubbing against the male lead"),
    "weibacao": (own(foxtail()), 180, "foxtail stalk"),
    "caodian": (own(grass_clump()), 220, "clump of foxtail grass"),
    # Group 21: the juice.
    "zhaziji": (own(juicer()), 220, "juicer"),
    "liekai": (own(juicer(True)), 220, "broken juicer"),
    "xhsz": (own(juice("#E8402F")), 160, "glass of tomato juice"),
    "chengzhi": (own(juice("#FFA53A")), 160, "glass of orange juice"),
    "heizhi": (own(juice("#3A2E2E")), 160, "glass of black juice"),
    "xizhi": (own(juice("#E8402F", True)), 160, "tomato juice with a straw"),
    "czhi": (own(juice("#FFA53A", True)), 160, "orange juice with a straw"),
    "buzhi": (own(juice("#3A2E2E", True) + place_emoji("skull", 10, 14, 12)), 160, "black juice with a straw, undrinkable"),
    "xiguan": (own(straw()), 140, "drinking straw"),
    "nvpufu": (own(maid_dress()), 160, "maid outfit"),
    "maozi_beret": (own(beret_icon()), 140, "red beret"),
    "fanqie": (e("tomato"), 140, "tomato"),
    "juzi": (e("tangerine"), 140, "orange"),
    # Group 22: karaoke.
    "diangeji": (own(karaoke("fire")), 260, "karaoke machine showing flames (\"huo\")"),
    "fen": (own(karaoke("pink")), 260, "karaoke machine in pink love mode"),
    "huatong2": (e("microphone"), 140, "microphone"),
    "maohua": (own('<rect x="3" y="3" width="26" height="26" rx="2" fill="#E0B07A"/><rect x="5" y="5" width="22" height="22" fill="#FFF4F8"/>'
                   + place_emoji("cat-face", 8, 8, 16)), 200, "framed picture of a cat"),
    "gequ1": (own(song("#FF7EB3")), 150, "love-song card"),
    "gequ2": (own(song("#8FD3FF")), 150, "duet-song card"),
    "gedan": (own(song_list()), 150, "pink song list"),
    "yugan_snack": (own(place_emoji("fish", 2, 6, 20) + place_emoji("sparkles", 18, 0, 10)), 140, "fish-shaped cat treat"),
    # Group 23: the little sister and the game.
    "youxiji": (own(handheld_game()), 160, "handheld game console"),
    "xiaohuangya": (e("duck"), 160, "rubber duck"),
    "pengzai": (e("potted-plant"), 240, "potted plant"),
    # Group 24: the outfits.
    "shanyao": (own(sparkling_lights()), 240, "sparkling lights"),
    "chazuo": (own(socket()), 140, "wall socket"),
    "zhanping": (own(exhibit()), 300, "exhibit: a dress on a stand"),
    "qinglvzhuang": (own(couple_tees()), 180, "couple outfits, matching heart T-shirts"),
    "xiongfu": (own(bear_costume()), 180, "bear costume"),
    "caihongqun": (own(rainbow_dress()), 180, "rainbow dress"),
    "yundongfu": (own(tracksuit()), 180, "drab tracksuit"),
}

# Item id -> (prop it is drawn from, what it is).
ITEMS = {
    12: ("shuzhi2", "twig (pokes the beetle)"),
    13: ("xhsz", "tomato juice"),
    14: ("heizhi", "black juice"),
    15: ("chengzhi", "orange juice"),
    105: ("shitou", "stone"),
    106: ("xiangfa", "shopping-sale idea: shopping bags"),
    107: ("mao", "chef hat"),
    108: ("waimaidan", "takeaway menu"),
    109: ("wangzi", "butterfly net"),
    110: ("hudie", "the caught butterfly"),
    111: ("tudai", "sack of soil"),
    112: ("qiuq", "ball of yarn"),
    113: ("huochai", "lit match"),
    114: ("denglong", "lantern"),
    115: ("guifu", "ghost costume"),
    116: ("canhe", "lunch box"),
    117: ("shanzi", "folding fan"),
    118: ("caomie2", "wild strawberries"),
    119: ("gouzi", "long hooked pole"),
    120: ("jiazi", "tongs"),
    121: ("chanzi", "shovel"),
    122: ("luobo", "carrot"),
    123: ("shuihu2", "watering can"),
    124: ("mofabang", "magic wand"),
    125: ("langua", "pumpkin"),
    126: ("chong", "plain beetle"),
    127: ("chongjin", "golden beetle"),
    128: ("fengmi", "honey pot"),
    129: ("jimao2", "feather duster"),
    130: ("chongwang", "bug net"),
    131: ("shu_ben", "book"),
    132: ("haibao", "restaurant poster"),
    133: ("shuipiao", "bucket"),
    134: ("yue", "the moon, scooped from the pond"),
    135: ("yugan2", "fishing rod"),
    136: ("haila", "conch shell"),
    137: ("yu1", "fish"),
    138: ("yu2", "tropical fish"),
    139: ("yu3", "blowfish"),
    140: ("dalongxia", "big lobster"),
    141: ("panglongxia", "fat lobster"),
    142: ("chongzi", "worm"),
    143: ("guai2", "walking cane"),
    144: ("piao", "duck-boat tickets"),
    145: ("chanzi_toy", "toy spade"),
    146: ("pangxie", "crab"),
    147: ("j2", "pebble"),
    148: ("yingtao", "cherries"),
    149: ("aixin", "heart"),
    155: ("nvpufu", "maid outfit"),
    156: ("xiguan", "drinking straw"),
    157: ("maozi_beret", "red beret"),
    158: ("fanqie", "tomato"),
    159: ("juzi", "orange"),
    160: ("gequ1", "love song"),
    161: ("gequ2", "duet song"),
    162: ("maozi", "cat"),
    163: ("yugan_snack", "cat treat"),
    164: ("gedan", "pink song list"),
    165: ("weibacao", "foxtail stalk"),
    166: ("weibacao", "foxtail stalk (second)"),
    167: ("weibacao", "foxtail stalk (third)"),
    168: ("maod", "the purring cat"),
    169: ("shanzi", "folding fan"),
    170: ("fashi", "hair ornament"),
    171: ("youxiji", "handheld game console"),
    172: ("xiaohuangya", "rubber duck"),
    177: ("yundongfu", "drab tracksuit"),
    178: ("xiongfu", "bear costume"),
    179: ("caihongqun", "rainbow dress"),
    180: ("qinglvzhuang", "couple outfits"),
}


def drawing_of(name):
    """The 32-unit drawing of a prop of any scene group (the props of props.py included)."""
    import props
    return PROPS[name][0] if name in PROPS else props.PROPS[name][0]


def build():
    for name, (drawing, size, shows) in PROPS.items():
        rasterise(document(size, size, place(drawing, 0, 0, size)), f"Props/{name}.png", size, size, shows)
    for item_id, (prop, shows) in ITEMS.items():
        rasterise(document(ITEM_SIZE, ITEM_SIZE, item_icon(drawing_of(prop))), f"Items/item_{item_id}.png",
                  ITEM_SIZE, ITEM_SIZE, f"item {item_id}: {shows} (bar icon)")
