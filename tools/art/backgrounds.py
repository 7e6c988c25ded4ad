"""Backgrounds: one flat pastel scene per level setting, 1080 x 1920, opaque.

Each is a few flat bands (sky or wall, ground or floor) with emoji scenery kept small and soft,
so that the cast and props stand out. The floor line sits at y = 1380: characters stand with
their feet between 1380 and 1560; y 0..180 stays calm for the top bar, y 1700..1920 for the
item bar. Files: Image/Backgrounds/bg_<place>.png.
"""

from svgkit import document, place_emoji, rasterise

W, H = 1080, 1920
FLOOR = 1380


def bands(*stops):
    """Horizontal flat bands: (top y, colour) pairs, each band runs to the next one's top."""
    out = ""
    for i, (top, colour) in enumerate(stops):
        bottom = stops[i + 1][0] if i + 1 < len(stops) else H
        out += f'<rect x="0" y="{top}" width="{W}" height="{bottom - top}" fill="{colour}"/>'
    return out


def soft(body, opacity=0.9):
    return f'<g opacity="{opacity}">{body}</g>'


def dots(colour, y0, y1, step=120, r=6):
    """A sparse polka-dot wallpaper."""
    out = ""
    for row, y in enumerate(range(y0 + step // 2, y1, step)):
        for x in range(step // 2 + (row % 2) * step // 2, W, step):
            out += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{colour}"/>'
    return out


def stripes(colour, y0, y1, width=60):
    return "".join(f'<rect x="{x}" y="{y0}" width="{width}" height="{y1 - y0}" fill="{colour}"/>'
                   for x in range(0, W, width * 2))


def floorboards(y0, colour, line):
    out = f'<rect x="0" y="{y0}" width="{W}" height="{H - y0}" fill="{colour}"/>'
    for y in range(y0 + 90, H, 110):
        out += f'<rect x="0" y="{y}" width="{W}" height="6" fill="{line}"/>'
    return out


def skirting(y0):
    return f'<rect x="0" y="{y0 - 24}" width="{W}" height="24" fill="#FFFFFF"/>'


def park():
    return (bands((0, "#CDEBFF"), (900, "#DDF3FF"), (FLOOR - 200, "#BFE8B5"), (FLOOR + 120, "#A8DCA0"))
            + soft(place_emoji("cloud", 80, 260, 260) + place_emoji("cloud", 700, 420, 220), 0.8)
            + soft(place_emoji("deciduous-tree", -40, 760, 420) + place_emoji("deciduous-tree", 760, 820, 360), 0.95)
            + place_emoji("house-with-garden", 420, 890, 280)
            + soft(place_emoji("tulip", 120, 1500, 90) + place_emoji("blossom", 880, 1540, 80)
                   + place_emoji("herb", 560, 1600, 80) + place_emoji("tulip", 960, 1460, 70)))


def noodle_shop():
    return (bands((0, "#FFE9D6"), (FLOOR, "#E8C4A0"))
            + stripes("#FFDFC4", 0, FLOOR - 500)
            + f'<rect x="0" y="{FLOOR - 500}" width="{W}" height="500" fill="#F6D2B0"/>'
            + f'<rect x="0" y="{FLOOR - 520}" width="{W}" height="30" fill="#C98B5E"/>'
            + place_emoji("red-paper-lantern", 120, 220, 200) + place_emoji("red-paper-lantern", 760, 220, 200)
            + f'<rect x="340" y="260" width="400" height="300" rx="24" fill="#FFFFFF" stroke="#C98B5E" stroke-width="14"/>'
            + place_emoji("steaming-bowl", 420, 300, 110) + place_emoji("oden", 560, 300, 110)
            + place_emoji("sushi", 420, 420, 110) + place_emoji("bento-box", 560, 420, 110)
            + f'<rect x="0" y="{FLOOR - 60}" width="{W}" height="60" fill="#B07247"/>'
            + floorboards(FLOOR, "#E8C4A0", "#D8B08A"))


def garden():
    return (bands((0, "#D6F0FF"), (FLOOR - 260, "#C8EBB8"), (FLOOR + 100, "#B5E0A5"))
            + soft(place_emoji("sun", 600, 230, 170) + place_emoji("cloud", 60, 200, 220), 0.85)
            + place_emoji("deciduous-tree", 560, 520, 620)
            + f'<path d="M0 {FLOOR - 200} H1080" stroke="#FFFFFF" stroke-width="0"/>'
            + "".join(f'<rect x="{x}" y="{FLOOR - 190}" width="26" height="170" rx="10" fill="#FFFFFF"/>' for x in range(20, 560, 70))
            + f'<rect x="0" y="{FLOOR - 150}" width="560" height="22" fill="#FFFFFF"/>'
            + soft(place_emoji("strawberry", 120, 1480, 80) + place_emoji("strawberry", 260, 1540, 70)
                   + place_emoji("herb", 380, 1500, 90) + place_emoji("blossom", 900, 1560, 80)))


def bedroom():
    return (bands((0, "#FFEAF2"), (FLOOR, "#F2D5C4"))
            + dots("#FFD3E4", 0, FLOOR - 24)
            + skirting(FLOOR)
            + floorboards(FLOOR, "#F2D5C4", "#E6C2AE")
            + place_emoji("bed", 600, 980, 460)
            + place_emoji("framed-picture", 120, 360, 200)
            + place_emoji("potted-plant", 60, 1100, 260))


def living_room():
    return (bands((0, "#EAF4FF"), (FLOOR, "#E2D2C2"))
            + stripes("#E0EEFF", 0, FLOOR - 24, 50)
            + skirting(FLOOR)
            + floorboards(FLOOR, "#E2D2C2", "#D4C0AE")
            + place_emoji("couch-and-lamp", 40, 900, 480)
            + f'<rect x="640" y="{FLOOR - 260}" width="380" height="260" rx="20" fill="#C9A27E"/>'
            + f'<rect x="660" y="{FLOOR - 240}" width="340" height="90" rx="12" fill="#B58A63"/>'
            + place_emoji("framed-picture", 700, 300, 220))


def beach():
    return (bands((0, "#BDE8FF"), (760, "#9FDCF5"), (980, "#7FCDEB"), (1160, "#FFE7B8"), (FLOOR + 200, "#FFDFA6"))
            + f'<path d="M0 1160 Q135 1120 270 1160 T540 1160 T810 1160 T1080 1160 V1190 H0Z" fill="#FFFFFF" opacity="0.8"/>'
            + soft(place_emoji("cloud", 80, 200, 220) + place_emoji("cloud", 740, 320, 180), 0.85)
            + place_emoji("palm-tree", -60, 700, 520)
            + soft(place_emoji("spiral-shell", 820, 1560, 90) + place_emoji("crab", 140, 1600, 90)
                   + place_emoji("spiral-shell", 560, 1640, 70)))


def street():
    return (bands((0, "#D9ECFF"), (FLOOR - 120, "#CFC8D8"), (FLOOR, "#BDB5C8"))
            + place_emoji("convenience-store", 40, 700, 460) + place_emoji("house", 560, 760, 420)
            + f'<rect x="0" y="{FLOOR - 120}" width="{W}" height="20" fill="#FFFFFF"/>'
            + "".join(f'<rect x="{x}" y="{FLOOR + 200}" width="120" height="20" rx="8" fill="#FFFFFF"/>' for x in range(40, W, 240)))


def classroom():
    return (bands((0, "#FFF6E0"), (FLOOR, "#E8D2B0"))
            + f'<rect x="120" y="300" width="840" height="460" rx="20" fill="#3F7A5A" stroke="#C98B5E" stroke-width="24"/>'
            + f'<path d="M200 420 q80 -60 160 0 M440 400 h200" stroke="#FFFFFF" stroke-width="10" fill="none" opacity="0.7" stroke-linecap="round"/>'
            + skirting(FLOOR)
            + floorboards(FLOOR, "#E8D2B0", "#DCC29C")
            + place_emoji("books", 80, 1000, 200) + place_emoji("potted-plant", 860, 1060, 200))


def night():
    return (bands((0, "#2C2F5A"), (900, "#3C3F72"), (FLOOR, "#4A4A70"))
            + place_emoji("crescent-moon", 760, 160, 220)
            + "".join(place_emoji("star", x, y, 50) for x, y in ((120, 200), (400, 120), (600, 360), (220, 520), (900, 560)))
            + place_emoji("derelict-house", 300, 800, 520))


def start():
    return (bands((0, "#FFE3EE"), (1300, "#FFD3E4"))
            + dots("#FFFFFF", 0, H, 140, 10)
            + soft(place_emoji("cloud", 60, 260, 240) + place_emoji("cloud", 760, 480, 220), 0.9)
            + soft(place_emoji("two-hearts", 820, 1500, 160) + place_emoji("sparkling-heart", 100, 1600, 140), 0.9))


def select():
    return bands((0, "#FFF4F8"), (H - 300, "#FFE3EE")) + dots("#FFE3EE", 0, H - 300, 110, 8)


def kitchen():
    tiles = "".join(f'<rect x="{x}" y="{y}" width="116" height="76" fill="#FFFFFF" opacity="0.5"/>'
                    for y in range(FLOOR - 560, FLOOR - 300, 84) for x in range(4, W, 124))
    return (bands((0, "#FFF1E0"), (FLOOR, "#E8D6C4"))
            + f'<rect x="0" y="{FLOOR - 560}" width="{W}" height="260" fill="#D6F0E6"/>' + tiles
            + f'<rect x="0" y="{FLOOR - 300}" width="{W}" height="300" fill="#F6D2B0"/>'
            + f'<rect x="0" y="{FLOOR - 320}" width="{W}" height="30" fill="#C98B5E"/>'
            + "".join(f'<rect x="{x}" y="{FLOOR - 260}" width="220" height="220" rx="14" fill="#FBE2CA"/>' for x in (40, 300, 560, 820))
            + f'<rect x="120" y="240" width="340" height="300" rx="20" fill="#BDE8FF" stroke="#FFFFFF" stroke-width="18"/>'
            + place_emoji("cloud", 180, 300, 140) + place_emoji("potted-plant", 380, 430, 110)
            + place_emoji("pot-of-food", 620, FLOOR - 440, 130) + place_emoji("cooking", 800, FLOOR - 430, 120)
            + floorboards(FLOOR, "#E8D6C4", "#D8C2AE"))


def haunted_house():
    web = ('<path d="M0 0 L220 0 M0 0 L0 220 M0 0 L180 180 M60 0 Q50 50 0 60 M130 0 Q110 110 0 130 M200 0 Q170 170 0 200" '
           'stroke="#8C84B0" stroke-width="4" fill="none" opacity="0.7"/>')
    return (bands((0, "#3A3358"), (FLOOR, "#4A3F5C"))
            + stripes("#40385F", 0, FLOOR - 24, 70)
            + f'<g transform="translate({W} 0) scale(-1 1)">{web}</g>' + web
            + f'<rect x="360" y="280" width="360" height="440" rx="180" fill="#2C2F5A" stroke="#6B5F8A" stroke-width="20"/>'
            + place_emoji("crescent-moon", 480, 360, 140)
            + soft(place_emoji("candle", 100, FLOOR - 260, 150) + place_emoji("candle", 840, FLOOR - 260, 150)
                   + place_emoji("jack-o-lantern", 120, 1520, 120) + place_emoji("headstone", 860, 1500, 130), 0.9)
            + f'<rect x="0" y="{FLOOR - 24}" width="{W}" height="24" fill="#2A2540"/>'
            + floorboards(FLOOR, "#4A3F5C", "#3E3450"))


def meadow():
    return (bands((0, "#CDEBFF"), (FLOOR - 300, "#C8EBB8"), (FLOOR + 100, "#B5E0A5"))
            + soft(place_emoji("sun", 800, 130, 180) + place_emoji("cloud", 80, 240, 240), 0.85)
            + f'<path d="M0 {FLOOR - 300} Q270 {FLOOR - 420} 540 {FLOOR - 300} T1080 {FLOOR - 300}Z" fill="#B5E0A5"/>'
            + soft(place_emoji("deciduous-tree", 640, 560, 480) + place_emoji("evergreen-tree", 20, 760, 300), 0.95)
            + soft(place_emoji("blossom", 100, 1500, 80) + place_emoji("tulip", 300, 1580, 70) + place_emoji("herb", 820, 1520, 90)
                   + place_emoji("blossom", 960, 1600, 70) + place_emoji("sunflower", 560, 1560, 90)))


def farm():
    rows = "".join(f'<rect x="0" y="{y}" width="{W}" height="40" rx="20" fill="#B98A5E"/>' for y in range(FLOOR + 60, H - 200, 110))
    return (bands((0, "#D6F0FF"), (FLOOR - 260, "#C8EBB8"), (FLOOR, "#C9A27E"))
            + soft(place_emoji("cloud", 640, 220, 240) + place_emoji("sun-with-face", 80, 140, 170), 0.85)
            + place_emoji("house-with-garden", 700, FLOOR - 560, 320)
            + "".join(f'<rect x="{x}" y="{FLOOR - 190}" width="24" height="170" rx="10" fill="#FFFFFF"/>' for x in range(20, 620, 70))
            + f'<rect x="0" y="{FLOOR - 150}" width="620" height="22" fill="#FFFFFF"/>' + rows
            + soft("".join(place_emoji("herb", x, y, 70) for x, y in ((120, 1470), (420, 1580), (760, 1470), (940, 1580), (260, 1690 - 120))), 0.9))


def castle():
    return (bands((0, "#3C3F72"), (700, "#5A5C9A"), (FLOOR - 120, "#7C7FB8"), (FLOOR, "#8E8AB0"))
            + place_emoji("full-moon-face", 120, 200, 170)
            + "".join(place_emoji("star", x, y, 44) for x, y in ((420, 160), (700, 260), (900, 140), (320, 420), (960, 480)))
            + place_emoji("castle", 470, 560, 520)
            + f'<path d="M0 {FLOOR} Q540 {FLOOR - 60} 1080 {FLOOR} V{H} H0Z" fill="#C9B8D8"/>'
            + soft(place_emoji("sparkles", 80, 1500, 90) + place_emoji("sparkles", 900, 1560, 80), 0.8))


def forest():
    return (bands((0, "#D9F2E0"), (FLOOR - 220, "#A8D9A0"), (FLOOR + 120, "#96CC8C"))
            + soft("".join(place_emoji("evergreen-tree", x, y, s) for x, y, s in ((-80, 520, 420), (220, 620, 340), (620, 560, 380), (860, 660, 300))), 0.85)
            + place_emoji("deciduous-tree", 300, 640, 560)
            + soft(place_emoji("brown-mushroom", 120, 1500, 80) + place_emoji("mushroom", 860, 1560, 80) + place_emoji("fallen-leaf", 520, 1600, 70)
                   + place_emoji("herb", 700, 1480, 80)))


def water(top, bottom, colour, deep):
    """A flat band of water behind the floor line, lighter at the far side, with a few wave marks."""
    waves = "".join(f'<path d="M{x} {top + dy} q30 -18 60 0 t60 0" stroke="#FFFFFF" stroke-width="6" fill="none" opacity="0.5"/>'
                    for x, dy in ((80, 60), (560, 110), (260, 190), (760, 240)) if top + dy < bottom - 20)
    middle = (top + bottom) // 2
    return (f'<rect x="0" y="{top}" width="{W}" height="{bottom - top}" fill="{colour}"/>'
            f'<rect x="0" y="{middle}" width="{W}" height="{bottom - middle}" fill="{deep}"/>' + waves)


def waterside(sky, far, water_colours, bank, scenery):
    """Sky, far land, water from y 1000 down to just behind the floor line, a bank to stand on in front."""
    return (bands((0, sky), (760, far)) + scenery
            + water(1000, FLOOR - 40, *water_colours)
            + f'<path d="M0 {FLOOR - 60} Q540 {FLOOR - 20} 1080 {FLOOR - 60} V{H} H0Z" fill="{bank}"/>'
            + soft(place_emoji("herb", 20, FLOOR - 130, 110) + place_emoji("herb", 960, FLOOR - 120, 100)
                   + place_emoji("blossom", 820, 1560, 70), 0.9))


def pond():
    scenery = (soft(place_emoji("cloud", 80, 220, 240) + place_emoji("sun", 800, 140, 170), 0.85)
               + soft(place_emoji("deciduous-tree", 700, 500, 380) + place_emoji("evergreen-tree", -20, 580, 300), 0.95))
    return waterside("#CDEBFF", "#BFE8B5", ("#A8DEFA", "#8FD3FF"), "#A8DCA0", scenery)


def pond_night():
    scenery = (place_emoji("crescent-moon", 760, 160, 200)
               + "".join(place_emoji("star", x, y, 44) for x, y in ((120, 200), (400, 120), (560, 380), (240, 520)))
               + soft(place_emoji("deciduous-tree", 700, 500, 380) + place_emoji("evergreen-tree", -20, 580, 300), 0.6))
    return waterside("#2C2F5A", "#3C4A6A", ("#4A6A9A", "#3C5A8A"), "#4A5A7A", scenery)


def river():
    scenery = soft(place_emoji("cloud", 640, 200, 240) + place_emoji("mountain", -40, 420, 420)
                   + place_emoji("mountain", 560, 480, 360), 0.8)
    return waterside("#D6F0FF", "#BFE8B5", ("#8FD3FF", "#6FB8E6"), "#E8D2B0", scenery)


def karaoke_room():
    return (bands((0, "#3A2E5C"), (FLOOR, "#5B4B9A"))
            + dots("#4A3D73", 0, FLOOR - 24, 110, 10)
            + place_emoji("mirror-ball", 440, 160, 200)
            + f'<path d="M540 160 L240 {FLOOR} H380Z M540 160 L840 {FLOOR} H700Z" fill="#FFB3CC" opacity="0.18"/>'
            + soft(place_emoji("musical-notes", 80, 420, 140) + place_emoji("musical-note", 860, 380, 120) + place_emoji("sparkles", 120, 800, 100)
                   + place_emoji("sparkles", 880, 760, 100), 0.8)
            + f'<rect x="0" y="{FLOOR - 24}" width="{W}" height="24" fill="#FF7EB3"/>'
            + f'<rect x="0" y="{FLOOR}" width="{W}" height="{H - FLOOR}" fill="#4A3D7A"/>'
            + dots("#5B4B9A", FLOOR, H, 140, 14))


def gallery():
    frames = "".join(f'<rect x="{x}" y="360" width="220" height="280" rx="8" fill="#FFFFFF" stroke="#E0B07A" stroke-width="16"/>'
                     + place_emoji(name, x + 40, 430, 140) for x, name in ((100, "framed-picture"), (430, "dress"), (760, "artist-palette")))
    return (bands((0, "#FFF8F0"), (FLOOR, "#E8DCD4"))
            + f'<rect x="0" y="200" width="{W}" height="20" fill="#F2E6DA"/>' + frames
            + skirting(FLOOR) + floorboards(FLOOR, "#E8DCD4", "#DCCCC2")
            + place_emoji("potted-plant", 20, FLOOR - 260, 240))


BACKGROUNDS = {
    "park": (park, "park with a house and trees (rain scenes: groups 5, 25; the dove: group 19)"),
    "noodle_shop": (noodle_shop, "noodle shop with lanterns and menu board (group 1)"),
    "garden": (garden, "garden with a big tree and a fence (groups 2, 9)"),
    "bedroom": (bedroom, "pink bedroom, wall space for a window prop on the left (group 3)"),
    "beach": (beach, "sunny beach with sea and palm (groups 4, 18)"),
    "living_room": (living_room, "living room with sofa and TV cabinet on the right (groups 6, 23)"),
    "street": (street, "shopping street with a shop and a house (group 7)"),
    "kitchen": (kitchen, "kitchen and dining corner with a window (groups 8, 21)"),
    "haunted_house": (haunted_house, "haunted house: dark room, cobwebs, candles (group 10)"),
    "meadow": (meadow, "sunny picnic meadow with a big tree (groups 11, 20)"),
    "farm": (farm, "vegetable field with a fence and a farmhouse (group 12)"),
    "castle": (castle, "castle under the night sky with a road (group 13)"),
    "forest": (forest, "forest clearing with a big tree (group 14)"),
    "classroom": (classroom, "classroom with a blackboard (group 15)"),
    "pond": (pond, "pond by day (group 16)"),
    "pond_night": (pond_night, "pond at night with the moon (group 16 after nightfall)"),
    "river": (river, "river bank with mountains (group 17)"),
    "karaoke": (karaoke_room, "karaoke room with a mirror ball (group 22)"),
    "gallery": (gallery, "gallery / boutique with framed pictures (group 24)"),
    "night": (night, "night with moon and an old house (ghost scenes)"),
    "start": (start, "start screen, pink with clouds and hearts"),
    "select": (select, "level selection and galleries, pale pink dots"),
}


def rain():
    streaks = ""
    for i in range(140):
        x = (i * 397) % W
        y = (i * 661) % (H - 200)
        streaks += f'<path d="M{x} {y} l-14 60" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.7"/>'
    return streaks


def overlays():
    """Full-screen layers the weather scenes show over the background."""
    rasterise(document(W, H, rain()), "Props/yu.png", W, H, "rain streaks over the whole screen")
    rasterise(document(W, H, f'<rect width="{W}" height="{H}" fill="#5A6478" opacity="0.35"/>'), "Props/hui.png",
              W, H, "grey overcast veil over the whole screen")


def build():
    for name, (draw, shows) in BACKGROUNDS.items():
        rasterise(document(W, H, draw()), f"Backgrounds/bg_{name}.png", W, H, shows, opaque=True)
    overlays()
