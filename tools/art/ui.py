"""The UI kit: panels, buttons, icon buttons, stars, lock, stamp, item-bar slots, merge slot,
tutorial hand and tap ring, badges, bubbles and cards. Everything under data/Image/UI/."""

import math

from palette import (GREY, GREY_DEEP, MINT, MINT_DEEP, PINK, PINK_DEEP, PINK_LIGHT, PINK_PALE, RED,
                     SKY, SKY_DEEP, WHITE, YELLOW, YELLOW_DEEP)
from svgkit import document, place_emoji, rasterise, rounded_rect

W = WHITE


def panel(name, width, height, shows):
    border = 14
    band = min(170, height // 5)
    body = (
        rounded_rect(8, 16, width - 16, height - 20, 60, "#000", extra='opacity="0.12"')
        + rounded_rect(border / 2, border / 2, width - border, height - border - 8, 56, PINK_PALE, PINK, border)
        + f'<clipPath id="c"><rect x="{border}" y="{border}" width="{width - 2 * border}" '
        f'height="{height - 2 * border}" rx="48"/></clipPath>'
        + f'<rect x="0" y="0" width="{width}" height="{band}" fill="{PINK_LIGHT}" clip-path="url(#c)"/>'
        + dots(width, band)
    )
    rasterise(document(width, height, body), f"UI/{name}.png", width, height, shows)


def dots(width, band):
    """A row of small hearts along the panel's header band."""
    hearts = ""
    for i in range(6):
        x = width * (i + 0.5) / 6
        hearts += heart(x, band - 22, 9, W, 'opacity="0.8"')
    return hearts


def heart(cx, cy, r, fill, extra=""):
    return (f'<path d="M{cx} {cy + r * 1.6} C{cx - r * 2.4} {cy} {cx - r * 1.2} {cy - r * 1.6} {cx} {cy - r * 0.5} '
            f'C{cx + r * 1.2} {cy - r * 1.6} {cx + r * 2.4} {cy} {cx} {cy + r * 1.6}Z" fill="{fill}" {extra}/>')


def pill_button(name, fill, shade, width=420, height=140, shows=""):
    r = (height - 16) / 2
    body = (
        rounded_rect(4, 16, width - 8, height - 18, r, shade)
        + rounded_rect(4, 4, width - 8, height - 20, r, fill, W, 6)
        + rounded_rect(30, 16, width - 60, (height - 20) * 0.32, (height - 20) * 0.16, W, extra='opacity="0.35"')
    )
    rasterise(document(width, height, body), f"UI/{name}.png", width, height, shows)


def round_button(glyph, fill=PINK, shade=PINK_DEEP, size=150):
    c = size / 2
    return (
        f'<circle cx="{c}" cy="{c + 6}" r="{c - 6}" fill="{shade}"/>'
        f'<circle cx="{c}" cy="{c - 2}" r="{c - 8}" fill="{fill}" stroke="{W}" stroke-width="6"/>'
        f'<ellipse cx="{c}" cy="{c * 0.55}" rx="{c * 0.55}" ry="{c * 0.2}" fill="{W}" opacity="0.25"/>'
        f'<g transform="translate({c} {c - 2})">{glyph}</g>'
    )


# Glyphs drawn in white around (0, 0), about 70 px across, for 150 px round buttons.
def g_back():
    return f'<path d="M18 -30 L-20 0 L18 30" fill="none" stroke="{W}" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>'


def g_next():
    return f'<path d="M-14 -30 L24 0 L-14 30" fill="none" stroke="{W}" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>'


def g_play():
    return f'<path d="M-16 -30 L30 0 L-16 30Z" fill="{W}" stroke="{W}" stroke-width="8" stroke-linejoin="round"/>'


def g_close():
    return f'<path d="M-24 -24 L24 24 M24 -24 L-24 24" stroke="{W}" stroke-width="16" stroke-linecap="round"/>'


def g_home():
    return (f'<path d="M-34 -2 L0 -32 L34 -2" fill="none" stroke="{W}" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M-22 -6 V30 H-6 V12 H6 V30 H22 V-6" fill="{W}" stroke="{W}" stroke-width="4" stroke-linejoin="round"/>')


def g_replay():
    return (f'<path d="M26 8 A28 28 0 1 1 18 -20" fill="none" stroke="{W}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M4 -34 L28 -26 L20 -2Z" fill="{W}" stroke="{W}" stroke-width="4" stroke-linejoin="round"/>')


def g_share():
    return (f'<path d="M-20 0 L18 -22 M-20 0 L18 22" stroke="{W}" stroke-width="8"/>'
            f'<circle cx="-20" cy="0" r="12" fill="{W}"/><circle cx="20" cy="-24" r="12" fill="{W}"/>'
            f'<circle cx="20" cy="24" r="12" fill="{W}"/>')


def g_settings():
    teeth = ""
    for i in range(8):
        a = i * 45
        teeth += f'<rect x="-8" y="-36" width="16" height="18" rx="3" fill="{W}" transform="rotate({a})"/>'
    return teeth + f'<circle r="24" fill="{W}"/><circle r="10" fill="{PINK}"/>'


def g_hint():
    return (f'<path d="M0 -36 A24 24 0 0 1 14 8 V16 H-14 V8 A24 24 0 0 1 0 -36Z" fill="{W}"/>'
            f'<rect x="-12" y="20" width="24" height="7" rx="3" fill="{W}"/>'
            f'<rect x="-8" y="30" width="16" height="6" rx="3" fill="{W}"/>'
            f'<path d="M-8 -16 A12 12 0 0 1 4 -26" fill="none" stroke="{YELLOW}" stroke-width="5" stroke-linecap="round"/>')


def speaker():
    return f'<path d="M-32 -10 H-18 L0 -28 V28 L-18 10 H-32Z" fill="{W}" stroke="{W}" stroke-width="4" stroke-linejoin="round"/>'


def g_sound_on():
    return speaker() + (f'<path d="M10 -12 A16 16 0 0 1 10 12 M18 -24 A30 30 0 0 1 18 24" fill="none" '
                        f'stroke="{W}" stroke-width="7" stroke-linecap="round"/>')


def slash():
    return (f'<path d="M-30 -30 L30 30" stroke="{PINK_DEEP}" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M-30 -30 L30 30" stroke="{W}" stroke-width="7" stroke-linecap="round"/>')


def g_sound_off():
    return speaker() + f'<path d="M10 -10 L30 10 M30 -10 L10 10" stroke="{W}" stroke-width="7" stroke-linecap="round"/>'


def note():
    return (f'<ellipse cx="-14" cy="22" rx="13" ry="10" fill="{W}" transform="rotate(-20 -14 22)"/>'
            f'<rect x="-4" y="-32" width="8" height="54" fill="{W}"/>'
            f'<path d="M0 -32 C14 -26 24 -18 20 -2 C18 -14 10 -18 0 -18Z" fill="{W}"/>')


def g_music_on():
    return note()


def g_music_off():
    return note() + slash()


def g_video():
    return (f'<rect x="-34" y="-22" width="48" height="44" rx="10" fill="{W}"/>'
            f'<path d="M16 -6 L34 -18 V18 L16 6Z" fill="{W}"/><path d="M-18 -10 L2 0 L-18 10Z" fill="{PINK}"/>')


def g_trophy():
    return (f'<path d="M-22 -30 H22 V-6 A22 22 0 0 1 -22 -6Z" fill="{W}"/>'
            f'<path d="M-22 -24 H-34 A14 14 0 0 0 -18 2 M22 -24 H34 A14 14 0 0 1 18 2" fill="none" stroke="{W}" stroke-width="6"/>'
            f'<rect x="-5" y="14" width="10" height="12" fill="{W}"/><rect x="-18" y="26" width="36" height="8" rx="3" fill="{W}"/>')


def g_grid():
    return "".join(f'<rect x="{x}" y="{y}" width="28" height="28" rx="7" fill="{W}"/>'
                   for x in (-32, 4) for y in (-32, 4))


def g_plus():
    return f'<path d="M0 -28 V28 M-28 0 H28" stroke="{W}" stroke-width="14" stroke-linecap="round"/>'


def g_menu():
    return "".join(f'<rect x="-30" y="{y}" width="60" height="12" rx="6" fill="{W}"/>' for y in (-28, -6, 16))


ICON_BUTTONS = [
    ("icon_back", g_back, "back button (round, arrow left)"),
    ("icon_next", g_next, "next button (round, arrow right)"),
    ("icon_play", g_play, "play button (round, triangle)"),
    ("icon_close", g_close, "close button (round, cross)"),
    ("icon_home", g_home, "home / level selection button"),
    ("icon_replay", g_replay, "replay button (round, circular arrow)"),
    ("icon_share", g_share, "share button"),
    ("icon_settings", g_settings, "settings button (gear)"),
    ("icon_hint", g_hint, "hint button (light bulb)"),
    ("icon_sound_on", g_sound_on, "effects on (speaker with waves)"),
    ("icon_sound_off", g_sound_off, "effects off (speaker with cross)"),
    ("icon_music_on", g_music_on, "music on (note)"),
    ("icon_music_off", g_music_off, "music off (note struck through)"),
    ("icon_video", g_video, "rewarded video button (camera with play mark)"),
    ("icon_achievement", g_trophy, "achievement gallery button (trophy)"),
    ("icon_items", g_grid, "item gallery button (grid of squares)"),
    ("icon_menu", g_menu, "menu / pause button (three bars)"),
    ("icon_merge", g_plus, "merge button (plus)"),
]


def icon_buttons():
    for name, glyph, shows in ICON_BUTTONS:
        rasterise(document(150, 150, round_button(glyph())), f"UI/{name}.png", 150, 150, shows)
    rasterise(document(150, 150, round_button(g_next(), MINT, MINT_DEEP)), "UI/icon_next_mint.png", 150, 150,
              "next button in mint (success panel)")
    rasterise(document(150, 150, round_button("", PINK, PINK_DEEP)), "UI/button_round.png", 150, 150,
              "blank round pink button")
    for name, glyph, shows in (("page_prev", g_back, "gallery page button, previous"),
                               ("page_next", g_next, "gallery page button, next")):
        rasterise(document(120, 120, round_button(glyph(), SKY, SKY_DEEP, 120).replace("translate(60 58)",
                                                                                        "translate(60 58) scale(0.8)")),
                  f"UI/{name}.png", 120, 120, shows)


def star_path(cx, cy, outer, inner_radius):
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner_radius
        a = math.radians(-90 + i * 36)
        points.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(points) + "Z"


def stars():
    for name, fill, edge, shows in (("star_on", YELLOW, YELLOW_DEEP, "star, earned"),
                                    ("star_off", GREY, GREY_DEEP, "star, not earned")):
        body = (f'<path d="{star_path(60, 64, 54, 24)}" fill="{edge}" stroke="{edge}" stroke-width="10" stroke-linejoin="round"/>'
                f'<path d="{star_path(60, 60, 50, 22)}" fill="{fill}" stroke="{W}" stroke-width="5" stroke-linejoin="round"/>'
                f'<path d="M44 44 L52 30" stroke="{W}" stroke-width="6" stroke-linecap="round" opacity="0.6"/>')
        rasterise(document(120, 120, body), f"UI/{name}.png", 120, 120, shows)


def lock_and_stamp():
    rasterise(document(160, 160, place_emoji("locked", 0, 0, 160)), "UI/lock.png", 160, 160, "padlock on a locked chapter")
    body = (f'<g transform="rotate(-14 130 130)">'
            f'<circle cx="130" cy="130" r="112" fill="none" stroke="{RED}" stroke-width="14"/>'
            f'<circle cx="130" cy="130" r="92" fill="none" stroke="{RED}" stroke-width="5"/>'
            f'{heart(130, 100, 28, RED)}'
            f'<path d="M92 178 L118 202 L170 150" fill="none" stroke="{RED}" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'
            f'</g>')
    rasterise(document(260, 260, f'<g opacity="0.9">{body}</g>'), "UI/stamp_clear.png", 260, 260,
              "completion stamp (red ring with heart and tick), drawn over a finished chapter")


def slots():
    def slot(fill, edge, width=6):
        return (rounded_rect(6, 10, 138, 136, 30, "#000", extra='opacity="0.12"')
                + rounded_rect(6, 4, 138, 136, 30, fill, edge, width)
                + rounded_rect(18, 16, 114, 112, 22, W, extra='opacity="0.55"'))

    rasterise(document(150, 150, slot(PINK_LIGHT, PINK)), "UI/slot.png", 150, 150, "item-bar slot, empty")
    rasterise(document(150, 150, slot(PINK_LIGHT, YELLOW_DEEP, 10)), "UI/slot_selected.png", 150, 150,
              "item-bar slot, highlighted while its item is dragged")
    bar = (rounded_rect(10, 14, 1060, 196, 50, "#000", extra='opacity="0.12"')
           + rounded_rect(10, 6, 1060, 196, 50, W, PINK, 8)
           + rounded_rect(30, 20, 1020, 40, 20, PINK_LIGHT, extra='opacity="0.7"'))
    rasterise(document(1080, 220, bar), "UI/item_bar.png", 1080, 220,
              "item bar background, bottom of the level screen (holds 6 slots of 150 px)")
    merge = (f'<circle cx="90" cy="94" r="82" fill="#000" opacity="0.12"/>'
             f'<circle cx="90" cy="88" r="82" fill="{PINK_LIGHT}" stroke="{MINT}" stroke-width="8" stroke-dasharray="18 10"/>'
             f'<path d="M90 60 V116 M62 88 H118" stroke="{MINT}" stroke-width="12" stroke-linecap="round"/>')
    rasterise(document(180, 180, merge), "UI/merge_slot.png", 180, 180, "merge slot (dashed ring with plus)")


def tutorial_marks():
    rasterise(document(160, 160, place_emoji("backhand-index-pointing-up-light", 0, 0, 160)), "UI/hand.png", 160, 160,
              "tutorial hand, finger tip at the top centre (80, 8)")
    ring = (f'<circle cx="100" cy="100" r="84" fill="none" stroke="{W}" stroke-width="12" opacity="0.9"/>'
            f'<circle cx="100" cy="100" r="84" fill="none" stroke="{PINK}" stroke-width="6"/>'
            f'<circle cx="100" cy="100" r="52" fill="{PINK}" opacity="0.25"/>')
    rasterise(document(200, 200, ring), "UI/tap_ring.png", 200, 200, "tap ring (scaled and faded by the tutorial)")


def badges():
    rasterise(document(48, 48, f'<circle cx="24" cy="24" r="20" fill="{RED}" stroke="{W}" stroke-width="5"/>'),
              "UI/badge_dot.png", 48, 48, "red dot badge (something new)")
    body = (f'<circle cx="36" cy="36" r="31" fill="{RED}" stroke="{W}" stroke-width="6"/>'
            f'<rect x="31" y="16" width="10" height="27" rx="5" fill="{W}"/><circle cx="36" cy="53" r="6" fill="{W}"/>')
    rasterise(document(72, 72, body), "UI/badge_alert.png", 72, 72, "red badge with exclamation mark")
    body = (f'<circle cx="36" cy="36" r="31" fill="{MINT}" stroke="{W}" stroke-width="6"/>'
            f'<path d="M22 37 L32 47 L51 27" fill="none" stroke="{W}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>')
    rasterise(document(72, 72, body), "UI/badge_tick.png", 72, 72, "mint badge with tick (done)")


def bubbles():
    speech = (rounded_rect(8, 12, 504, 230, 60, "#000", extra='opacity="0.1"')
              + f'<path d="M120 236 L96 296 L184 236Z" fill="{W}" stroke="{PINK}" stroke-width="6" stroke-linejoin="round"/>'
              + rounded_rect(8, 6, 504, 230, 60, W, PINK, 6)
              + f'<path d="M124 230 L184 230" stroke="{W}" stroke-width="10"/>')
    rasterise(document(520, 300, speech), "UI/speech_bubble.png", 520, 300,
              "speech bubble, tail at bottom left (110, 296); text area x 40..480, y 30..210")
    desc = rounded_rect(6, 6, 628, 188, 40, "#FFFFFFE6", PINK_DEEP, 5)
    rasterise(document(640, 200, desc), "UI/desc_bubble.png", 640, 200,
              "description bubble (item or object text), text area x 30..610, y 24..176")


def cards_and_toggles():
    card = (rounded_rect(8, 14, 284, 360, 36, "#000", extra='opacity="0.12"')
            + rounded_rect(8, 6, 284, 360, 36, W, PINK, 8)
            + rounded_rect(26, 24, 248, 248, 24, PINK_LIGHT))
    rasterise(document(300, 380, card), "UI/chapter_card.png", 300, 380,
              "level-selection card: picture area x 26..274, y 24..272, label and stars below")
    locked = card.replace(W, "#F2EDF0").replace(PINK_LIGHT, GREY).replace(PINK, GREY_DEEP)
    rasterise(document(300, 380, locked), "UI/chapter_card_locked.png", 300, 380, "level-selection card, locked (grey)")
    for name, fill, knob_x, shows in (("toggle_on", MINT, 150, "settings switch, on"),
                                      ("toggle_off", GREY, 50, "settings switch, off")):
        body = (rounded_rect(4, 8, 192, 88, 44, fill, W, 6)
                + f'<circle cx="{knob_x}" cy="52" r="34" fill="{W}"/>'
                + f'<circle cx="{knob_x}" cy="52" r="34" fill="none" stroke="#000" stroke-opacity="0.1" stroke-width="3"/>')
        rasterise(document(200, 104, body), f"UI/{name}.png", 200, 104, shows)


def ribbons():
    for name, fill, shade, shows in (("ribbon_success", MINT, MINT_DEEP, "title ribbon of the success panel"),
                                     ("ribbon_failed", SKY, SKY_DEEP, "title ribbon of the failure panel"),
                                     ("ribbon_title", PINK, PINK_DEEP, "title ribbon of the other panels")):
        body = (f'<path d="M10 60 L90 60 L90 180 L10 180 L50 120Z" fill="{shade}"/>'
                f'<path d="M790 60 L710 60 L710 180 L790 180 L750 120Z" fill="{shade}"/>'
                + rounded_rect(70, 20, 660, 140, 30, fill, W, 8)
                + rounded_rect(100, 34, 600, 30, 15, W, extra='opacity="0.3"'))
        rasterise(document(800, 200, body), f"UI/{name}.png", 800, 200, shows + " (text drawn over it, centre 400, 90)")


def start_screen_marks():
    logo = (heart(200, 190, 100, PINK_DEEP) + heart(200, 180, 92, PINK, f'stroke="{W}" stroke-width="10"')
            + place_emoji("droplet", 230, 60, 120) + place_emoji("sparkles", 40, 40, 100))
    rasterise(document(400, 400, logo), "UI/logo.png", 400, 400, "game logo mark (heart with a drop), start screen")
    rasterise(document(200, 200, heart(100, 95, 50, PINK, f'stroke="{W}" stroke-width="8"')), "UI/heart.png", 200, 200,
              "pink heart (loading panel, decorations)")
    dim = '<rect width="16" height="16" fill="#000" opacity="0.55"/>'
    rasterise(document(16, 16, dim), "UI/dim.png", 16, 16, "translucent black, stretched behind panels")
    white = '<rect width="16" height="16" fill="#FFF"/>'
    rasterise(document(16, 16, white), "UI/white.png", 16, 16, "plain white, stretched (camera flash, fades)")


def build():
    panel("panel_large", 960, 1280, "large panel (result, achievement and item galleries)")
    panel("panel_medium", 900, 900, "medium panel (hint, settings)")
    panel("panel_small", 800, 520, "small panel (confirmations, item obtained)")
    pill_button("button_pink", PINK, PINK_DEEP, shows="wide button, pink (main action), text centre")
    pill_button("button_mint", MINT, MINT_DEEP, shows="wide button, mint (go on / next)")
    pill_button("button_yellow", YELLOW, YELLOW_DEEP, shows="wide button, yellow (rewarded video, hint)")
    pill_button("button_grey", GREY, GREY_DEEP, shows="wide button, grey (disabled)")
    pill_button("button_small_pink", PINK, PINK_DEEP, 280, 110, "small button, pink")
    icon_buttons()
    stars()
    lock_and_stamp()
    slots()
    tutorial_marks()
    badges()
    bubbles()
    cards_and_toggles()
    ribbons()
    start_screen_marks()
