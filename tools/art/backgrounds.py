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
            + soft(place_emoji("sun", 820, 120, 180) + place_emoji("cloud", 60, 200, 220), 0.85)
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


BACKGROUNDS = {
    "park": (park, "park with a house and trees (rain scenes: groups 5, 25)"),
    "noodle_shop": (noodle_shop, "noodle shop with lanterns and menu board (group 1)"),
    "garden": (garden, "garden with a big tree and a fence (group 2)"),
    "bedroom": (bedroom, "pink bedroom, wall space for a window prop on the left (group 3)"),
    "beach": (beach, "sunny beach with sea and palm (group 4)"),
    "living_room": (living_room, "living room with sofa and TV cabinet on the right (group 6)"),
    "street": (street, "street with shops"),
    "classroom": (classroom, "classroom with a blackboard"),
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
