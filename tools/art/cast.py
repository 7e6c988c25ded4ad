"""The cast: an emoji head (recoloured, its face edited per mood) on a flat body we draw.

Every character is drawn on a 360 x 540 canvas, feet at the bottom centre (180, 530), head
250 px wide at the top. Poses change the arms; moods change the face and add marks (tears,
blush, notes). Files: Image/Cast/<who>_<pose>.png, portraits Image/Icon/<who>.png.
"""

import re

from svgkit import document, emoji, inner, place, place_emoji, rasterise

WIDTH, HEIGHT = 360, 540
HEAD_X, HEAD_Y, HEAD_SIZE = 55, 0, 250
UNIT = HEAD_SIZE / 32.0

SKIN = "#FFD7C2"
SKIN_SHADE = "#F4C6AD"
TAN = {"#ffd7c2": "#C98B5E", "#f4c6ad": "#B07247", "#e5af93": "#9C5E38"}

# who -> head emoji, hair colour (None keeps it), outfit, shown name.
CAST = {
    "nvzhu": dict(head="girl-light", hair="#4A2F2A", top="#FF8FB8", bottom="dress", shoes="#E8508A",
                  collar="#FFFFFF", shows="female lead, twin tails, pink dress"),
    "nanzhu": dict(head="boy-light", hair="#F2892B", top="#5AA9E6", bottom="#3B4A6B", shoes="#FFFFFF",
                   collar="#FFFFFF", shows="male lead, orange hair, blue hoodie"),
    "naner": dict(head="man-light", hair="#2E3A59", top="#8E6CCF", bottom="#5C5F6E", shoes="#3A3A3A",
                  collar="#FFFFFF", shows="second male lead, dark blue hair, purple shirt"),
    "nver": dict(head="woman-light", hair="#C98A4B", top="#FFD35C", bottom="dress", shoes="#F2A93B",
                 collar="#FFFFFF", shows="second female lead, honey-blonde long hair, yellow dress"),
    "baobiao": dict(head="man-bald-light", hair=None, top="#2B2B33", bottom="#2B2B33", shoes="#111111",
                    collar="#FFFFFF", tie="#C0392B", glasses="sun", shows="bodyguard, black suit, sunglasses"),
    "meimei": dict(head="child-light", hair="#4A2F2A", top="#6FD3B5", bottom="dress", shoes="#FF7EB3",
                   collar="#FFFFFF", bow="#FF7EB3", scale=0.82, shows="little sister, mint dress, pink bow"),
    "laoshi": dict(head="woman-light", hair="#3A3A3A", top="#A0785A", bottom="#4E4A5A", shoes="#3A3A3A",
                   collar="#F5EBDD", glasses="round", shows="teacher, glasses, brown cardigan"),
    "dianzhang": dict(head="man-beard-light", hair="#5A3A2A", top="#D9534F", bottom="#4A4A4A", shoes="#3A3A3A",
                      collar="#FFFFFF", apron="#FFFFFF", chef=True, shows="shop owner (noodle cook), chef hat, apron"),
    "daoshi": dict(head="old-man-light", hair=None, top="#F2C94C", bottom="dress", shoes="#3A3A3A",
                   collar="#C0392B", shows="Taoist priest, yellow robe"),
    "fashi": dict(head="man-white-hair-light", hair=None, top="#5B4B9A", bottom="dress", shoes="#3A3A3A",
                  collar="#F2C94C", wizard=True, shows="mage, purple robe, pointed hat"),
    "funv": dict(head="woman-light", hair="#7A3B2E", top="#C0392B", bottom="dress", shoes="#111111",
                 collar="#F2C94C", shows="rich lady, red dress"),
    "funan": dict(head="man-light", hair="#222222", top="#F5F5F5", bottom="#2B2B33", shoes="#111111",
                  collar="#2B2B33", tie="#2B2B33", shows="rich young man, white suit"),
    "nvwu": dict(head="woman-light", hair="#6B3FA0", top="#3A2E5C", bottom="dress", shoes="#111111",
                 collar="#6FD3B5", witch=True, shows="witch, pointed hat, dark robe"),
}

POSES = ["idle", "happy", "cry", "shy", "angry", "surprised", "wet", "sing", "dizzy", "hold", "walk"]
# Extra poses only some characters need.
EXTRA_POSES = {"nvzhu": ["tanned", "love", "sleep"], "nanzhu": ["love", "sleep"], "naner": ["love"]}

PATH = re.compile(r'<path fill="([^"]+)" d="([^"]+)"/>')


def split_head(svg_text):
    """The head's paths as [fill, d] pairs in drawing order."""
    return [list(match) for match in PATH.findall(inner(svg_text))]


def head_svg(spec, mood):
    parts = split_head(emoji(spec["head"]))
    brows = len(parts) - 1
    mouth = next(i for i, (fill, _) in enumerate(parts) if fill.lower().startswith("#99083"))
    eye_parts = [i for i in range(mouth + 1, brows) if parts[i][0].lower() in ("#fff", "#7d4533", "#000")]
    if spec.get("hair") and parts[0][0] == "#212121":
        parts[0][0] = spec["hair"]
    if mood == "wet" and spec.get("hair"):
        parts[0][0] = darker(spec["hair"])
    if mood == "tanned":
        for part in parts:
            part[0] = TAN.get(part[0].lower(), part[0])
    drop = set()
    extra_face = ""
    eye_y = 18.4 if spec["head"] in ("girl-light", "boy-light", "child-light") else 17.8
    mouth_y = 23.6
    if mood in ("happy", "sing", "sleep", "love", "dizzy"):
        drop |= set(eye_parts)
        if mood == "love":
            extra_face += heart_eye(11.6, eye_y) + heart_eye(20.4, eye_y)
        elif mood == "dizzy":
            extra_face += spiral(11.6, eye_y) + spiral(20.4, eye_y)
        elif mood == "sleep":
            extra_face += closed_eye(11.6, eye_y, down=True) + closed_eye(20.4, eye_y, down=True)
        else:
            extra_face += closed_eye(11.6, eye_y) + closed_eye(20.4, eye_y)
    if mood in ("happy", "love"):
        drop.add(mouth)
        extra_face += (f'<path d="M12.6 {mouth_y - 1} Q16 {mouth_y + 4.2} 19.4 {mouth_y - 1}Z" fill="#990839"/>'
                       f'<path d="M14 {mouth_y + 1.4} Q16 {mouth_y + 0.2} 18 {mouth_y + 1.4} Q16 {mouth_y + 2.8} 14 {mouth_y + 1.4}Z" fill="#F06A8A"/>')
    if mood in ("cry", "wet", "angry", "dizzy"):
        drop.add(mouth)
        extra_face += f'<path d="M13.2 {mouth_y + 1.2} Q16 {mouth_y - 1.4} 18.8 {mouth_y + 1.2}" fill="none" stroke="#990839" stroke-width="1" stroke-linecap="round"/>'
    if mood in ("surprised", "sing"):
        drop.add(mouth)
        extra_face += f'<ellipse cx="16" cy="{mouth_y}" rx="1.5" ry="1.9" fill="#990839"/>'
    if mood == "shy":
        drop.add(mouth)
        extra_face += f'<path d="M14 {mouth_y} q1 -0.8 2 0 t2 0" fill="none" stroke="#990839" stroke-width="0.8" stroke-linecap="round"/>'
    if mood in ("shy", "love", "happy"):
        opacity = "0.75" if mood == "shy" else "0.45"
        extra_face += (f'<ellipse cx="8.8" cy="{eye_y + 3}" rx="2" ry="1.1" fill="#FF7E9E" opacity="{opacity}"/>'
                       f'<ellipse cx="23.2" cy="{eye_y + 3}" rx="2" ry="1.1" fill="#FF7E9E" opacity="{opacity}"/>')
    if mood == "angry":
        drop.add(brows)
        extra_face += (f'<path d="M9 {eye_y - 4.2} L13.6 {eye_y - 2.4} M23 {eye_y - 4.2} L18.4 {eye_y - 2.4}" '
                       f'stroke="#3A2A2A" stroke-width="1.1" stroke-linecap="round"/>'
                       f'<ellipse cx="16" cy="20" rx="11" ry="9" fill="#FF5A5A" opacity="0.12"/>')
    if mood == "cry":
        drop.add(brows)
        extra_face += (f'<path d="M9.4 {eye_y - 3} L13.4 {eye_y - 4.2} M22.6 {eye_y - 3} L18.6 {eye_y - 4.2}" '
                       f'stroke="#3A2A2A" stroke-width="0.9" stroke-linecap="round"/>'
                       f'<path d="M10.4 {eye_y + 1} q-0.9 3 -0.4 6 q1 0.6 1.6 0 q0.3 -3 -1.2 -6Z" fill="#6EC6FF" opacity="0.9"/>'
                       f'<path d="M21.6 {eye_y + 1} q0.9 3 0.4 6 q-1 0.6 -1.6 0 q-0.3 -3 1.2 -6Z" fill="#6EC6FF" opacity="0.9"/>')
    if spec.get("glasses") == "sun":
        extra_face += (f'<path d="M7.6 {eye_y - 2} H15 V{eye_y + 0.6} Q14.6 {eye_y + 2.6} 11.4 {eye_y + 2.4} Q8 {eye_y + 2.4} 7.6 {eye_y}Z '
                       f'M17 {eye_y - 2} H24.4 V{eye_y} Q24 {eye_y + 2.4} 20.6 {eye_y + 2.4} Q17.4 {eye_y + 2.6} 17 {eye_y + 0.6}Z" fill="#1A1A1A"/>'
                       f'<path d="M15 {eye_y - 1.4} H17" stroke="#1A1A1A" stroke-width="0.8"/>')
    if spec.get("glasses") == "round":
        extra_face += (f'<circle cx="11.6" cy="{eye_y}" r="2.9" fill="none" stroke="#6B4A3A" stroke-width="0.7"/>'
                       f'<circle cx="20.4" cy="{eye_y}" r="2.9" fill="none" stroke="#6B4A3A" stroke-width="0.7"/>'
                       f'<path d="M14.5 {eye_y} H17.5" stroke="#6B4A3A" stroke-width="0.7"/>')
    body = "".join(f'<path fill="{fill}" d="{d}"/>' for i, (fill, d) in enumerate(parts) if i not in drop)
    return body + extra_face


def darker(colour):
    value = int(colour[1:], 16)
    r, g, b = (value >> 16) & 255, (value >> 8) & 255, value & 255
    return "#%02X%02X%02X" % (int(r * 0.7), int(g * 0.7), int(b * 0.8))


def closed_eye(x, y, down=False):
    curve = f"M{x - 2} {y} Q{x} {y + 1.8} {x + 2} {y}" if down else f"M{x - 2} {y + 0.6} Q{x} {y - 1.6} {x + 2} {y + 0.6}"
    return f'<path d="{curve}" fill="none" stroke="#3A2A2A" stroke-width="0.9" stroke-linecap="round"/>'


def heart_eye(x, y):
    return (f'<path d="M{x} {y + 2} C{x - 3.4} {y} {x - 1.8} {y - 2.6} {x} {y - 0.9} '
            f'C{x + 1.8} {y - 2.6} {x + 3.4} {y} {x} {y + 2}Z" fill="#F0506E"/>')


def spiral(x, y):
    return (f'<path d="M{x} {y} m0.4 0 a0.4 0.4 0 1 1 -0.8 0 a0.9 0.9 0 1 1 1.8 0 a1.5 1.5 0 1 1 -3 0 '
            f'a2 2 0 1 1 4 0" fill="none" stroke="#3A2A2A" stroke-width="0.55"/>')


ARM_POSES = {
    # (left shoulder angle, right shoulder angle) in degrees from hanging straight down.
    "down": (12, -12),
    "up": (150, -150),
    "hold": (12, -55),
    "hips": (40, -40),
    "face": (150, -150),
    "walk": (-18, 24),
}


def arm(x, y, angle, sleeve, skin, length=120, bent=False):
    hand_y = length - 4
    elbow = ""
    if bent:  # hands on hips: forearm folded back towards the body
        return (f'<g transform="translate({x} {y}) rotate({angle})">'
                f'<rect x="-17" y="-8" width="34" height="70" rx="17" fill="{sleeve}"/>'
                f'<g transform="translate(0 58) rotate({-angle * 2.2})"><rect x="-15" y="-6" width="30" height="56" rx="15" fill="{skin}"/>'
                f'<circle cx="0" cy="50" r="17" fill="{skin}"/></g></g>')
    return (f'<g transform="translate({x} {y}) rotate({angle})">{elbow}'
            f'<rect x="-17" y="-8" width="34" height="{length - 20}" rx="17" fill="{skin}"/>'
            f'<rect x="-18" y="-8" width="36" height="{length * 0.55}" rx="17" fill="{sleeve}"/>'
            f'<circle cx="0" cy="{hand_y}" r="18" fill="{skin}"/></g>')


def body_svg(spec, pose, mood):
    skin = TAN["#ffd7c2"] if mood == "tanned" else SKIN
    top, bottom, shoes = spec["top"], spec["bottom"], spec["shoes"]
    arms = {"idle": "down", "happy": "up", "sing": "hold", "hold": "hold", "angry": "hips",
            "cry": "down", "shy": "down", "walk": "walk", "fall": "up"}.get(pose, "down")
    left, right = ARM_POSES[arms]
    out = ""
    # Legs and shoes; seated, the thighs point at the viewer, so only knees and shins show.
    stride = 22 if pose == "walk" else 0
    spread, leg_top, leg_height, shoe_y = (14, 400, 70, 468) if pose == "sit" else (0, 390, 120, 514)
    leg_fill = skin if bottom == "dress" else bottom
    out += (f'<rect x="{136 - stride - spread}" y="{leg_top}" width="38" height="{leg_height}" rx="18" fill="{leg_fill}"/>'
            f'<rect x="{186 + stride + spread}" y="{leg_top}" width="38" height="{leg_height}" rx="18" fill="{leg_fill}"/>'
            f'<ellipse cx="{152 - stride - spread}" cy="{shoe_y}" rx="30" ry="16" fill="{shoes}"/>'
            f'<ellipse cx="{208 + stride + spread}" cy="{shoe_y}" rx="30" ry="16" fill="{shoes}"/>')
    # Arms behind the torso when hanging, in front when raised.
    bent = arms == "hips"
    right_length = 100 if arms == "hold" else 120
    back_arms = arm(112, 262, left, top, skin, bent=bent) + arm(248, 262, right, top, skin, right_length, bent)
    if arms in ("down", "walk", "hips", "hold"):
        out += back_arms
    # Torso: dress or shirt.
    if bottom == "dress":
        out += (f'<path d="M122 240 Q180 226 238 240 L268 430 Q180 450 92 430Z" fill="{top}"/>'
                f'<path d="M100 404 Q180 424 260 404 L268 430 Q180 450 92 430Z" fill="#FFFFFF" opacity="0.45"/>')
    else:
        out += (f'<path d="M118 240 Q180 226 242 240 L250 400 Q180 412 110 400Z" fill="{top}"/>'
                f'<rect x="112" y="380" width="136" height="34" rx="14" fill="{bottom}"/>')
    out += f'<path d="M150 236 L180 266 L210 236Z" fill="{spec["collar"]}"/>'
    if spec.get("tie"):
        out += f'<path d="M174 252 L186 252 L190 330 L180 344 L170 330Z" fill="{spec["tie"]}"/>'
    if spec.get("apron"):
        out += f'<path d="M140 280 H220 L226 420 Q180 430 134 420Z" fill="{spec["apron"]}"/>'
    if arms in ("up", "face"):
        out += back_arms
    return out


def hat_svg(spec):
    if spec.get("chef"):
        return (f'<g><ellipse cx="140" cy="30" rx="42" ry="34" fill="#FFFFFF"/><ellipse cx="220" cy="30" rx="42" ry="34" fill="#FFFFFF"/>'
                f'<ellipse cx="180" cy="14" rx="48" ry="38" fill="#FFFFFF"/><rect x="112" y="30" width="136" height="44" rx="10" fill="#F2F2F2"/></g>')
    if spec.get("wizard") or spec.get("witch"):
        colour = "#5B4B9A" if spec.get("wizard") else "#2A2140"
        return (f'<path d="M180 -60 L250 60 H110Z" fill="{colour}"/>'
                f'<ellipse cx="180" cy="62" rx="110" ry="18" fill="{colour}"/>'
                f'<rect x="120" y="44" width="120" height="12" fill="#F2C94C"/>')
    if spec.get("bow"):
        colour = spec["bow"]
        return (f'<path d="M232 40 L262 22 L262 62Z M232 40 L206 22 L206 62Z" fill="{colour}"/>'
                f'<circle cx="234" cy="42" r="9" fill="{colour}"/>')
    return ""


def mood_of(pose):
    return {"idle": "idle", "hold": "idle", "walk": "idle", "hips": "angry", "sit": "idle", "fall": "dizzy"}.get(pose, pose)


# Poses outside POSES that the story variants use: "sit" (seated, 46 px lower, feet at y 484 of the
# figure, drawn 46 px down so they still touch y 530) and "fall" (lying on the floor, head left).
SIT_DROP = 46
FALL = "translate(0 141) translate(180 270) scale(0.66) rotate(-90) translate(-180 -270)"


def marks_svg(mood):
    if mood == "sing":
        return place_emoji("musical-notes", 260, 40, 90) + place_emoji("musical-note", 10, 110, 60)
    if mood == "angry":
        return place_emoji("anger-symbol", 250, 10, 80)
    if mood == "wet":
        drops = "".join(place_emoji("droplet", x, y, 46) for x, y in ((40, 40), (270, 70), (300, 200), (20, 190), (150, -6)))
        return drops
    if mood == "dizzy":
        return place_emoji("dizzy", 230, 0, 90) + place_emoji("dizzy", 40, 10, 70, flip=True)
    if mood == "surprised":
        return place_emoji("red-exclamation-mark", 270, 10, 70)
    if mood == "love":
        return place_emoji("red-heart", 270, 20, 60) + place_emoji("pink-heart", 30, 40, 50)
    if mood == "happy":
        return place_emoji("sparkles", 270, 20, 70)
    if mood == "sleep":
        return place_emoji("zzz", 260, 0, 80)
    if mood == "shy":
        return place_emoji("two-hearts", 270, 40, 60)
    return ""


def character(who, pose, holding="", spec=None, mood=None):
    """The inner SVG of one character in a 360 x 540 canvas; `holding` is drawn at the right hand,
    over the head. `spec` replaces the character's outfit, `mood` the face the pose gives."""
    spec = spec or CAST[who]
    mood = mood or mood_of(pose)
    scale = spec.get("scale", 1.0)
    head = place(head_svg(spec, mood), HEAD_X, HEAD_Y, HEAD_SIZE)
    drawn = body_svg(spec, pose, mood) + head + hat_svg(spec) + holding + marks_svg(mood)
    if pose == "sit":
        drawn = f'<g transform="translate(0 {SIT_DROP})">{drawn}</g>'
    if pose == "fall":
        drawn = f'<g transform="{FALL}">{drawn}</g>'
    if scale != 1.0:
        drawn = (f'<g transform="translate({WIDTH / 2 * (1 - scale):.1f} {HEIGHT * (1 - scale):.1f}) '
                 f'scale({scale})">{drawn}</g>')
    return drawn


# Where a held prop goes: the right hand in the "hold" pose (canvas px).
HAND_X, HAND_Y = 330, 320


def build():
    for who, spec in CAST.items():
        for pose in POSES + EXTRA_POSES.get(who, []):
            rasterise(document(WIDTH, HEIGHT, character(who, pose)), f"Cast/{who}_{pose}.png", WIDTH, HEIGHT,
                      f"{spec['shows']}: {pose}")
        portrait = place(head_svg(spec, "idle"), 8, 8, 240)
        circle = '<circle cx="128" cy="128" r="124" fill="#FFE3EE" stroke="#FF7EB3" stroke-width="8"/>'
        clip = '<clipPath id="p"><circle cx="128" cy="128" r="120"/></clipPath>'
        rasterise(document(256, 256, circle + f'<g clip-path="url(#p)">{portrait}</g>', clip), f"Icon/{who}.png",
                  256, 256, f"portrait of the {spec['shows'].split(',')[0]}")
