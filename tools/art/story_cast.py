"""The cast as the chapters of scene groups 7-24 show them: in costumes, with things in hand, in
reaction poses (fallen, seated, scared), and a few pairs drawn together.

Single figures: Image/Cast/<who>_<what>.png on the 360 x 540 cast canvas (feet at (180, 530)).
Pairs: Image/Cast/duo_<what>.png, 600 x 540, two figures overlapping, feet on the same line.
"""

from cast import CAST, HAND_X, HAND_Y, HEIGHT, WIDTH, character, hat_svg
from svgkit import document, place_emoji, rasterise

DUO_WIDTH = 600


# Things worn on the head or body, in canvas px (the head spans x 55..305, y 0..250).
def cat_ears(colour):
    ears = ""
    for outer, inner in (("90,78 104,-4 164,36", "106,58 112,14 146,38"), ("270,78 256,-4 196,36", "254,58 248,14 214,38")):
        ears += f'<polygon points="{outer}" fill="{colour}"/><polygon points="{inner}" fill="#FFB3CC"/>'
    tail = f'<path d="M236 430 C320 440 330 360 300 320" stroke="{colour}" stroke-width="20" fill="none" stroke-linecap="round"/>'
    return tail + ears


def beret(colour="#E84A6A"):
    return (f'<ellipse cx="186" cy="34" rx="118" ry="36" fill="{colour}"/>'
            f'<rect x="182" y="-6" width="10" height="18" rx="4" fill="{colour}"/>')


def maid_headband():
    frills = "".join(f'<circle cx="{x}" cy="{36 - abs(x - 180) // 8}" r="14" fill="#FFFFFF"/>' for x in range(110, 260, 24))
    return f'<path d="M96 56 Q180 4 264 56" stroke="#2B2B33" stroke-width="10" fill="none"/>{frills}'


def maid_apron():
    return ('<path d="M138 270 H222 L236 420 Q180 434 124 420Z" fill="#FFFFFF"/>'
            '<path d="M124 420 Q180 434 236 420 L240 432 Q180 448 120 432Z" fill="#F2F2F2"/>'
            '<path d="M150 290 q30 18 60 0" stroke="#FF7EB3" stroke-width="6" fill="none"/>')


def ghost_sheet():
    return ('<path d="M180 -10 C60 -10 40 120 44 250 L36 500 Q70 470 100 504 Q130 470 160 504 Q190 470 220 504 '
            'Q250 470 280 504 Q310 470 330 500 L318 250 C322 120 300 -10 180 -10Z" fill="#FFFFFF" opacity="0.97"/>'
            '<ellipse cx="136" cy="140" rx="18" ry="26" fill="#2B2B33"/><ellipse cx="224" cy="140" rx="18" ry="26" fill="#2B2B33"/>'
            '<ellipse cx="180" cy="210" rx="22" ry="16" fill="#2B2B33"/>')


def wig():
    return ('<path d="M62 120 C50 20 140 -20 200 -6 C290 10 320 70 300 130 C280 80 240 60 180 62 C120 64 80 90 62 120Z" fill="#5A3A2A"/>'
            '<path d="M150 2 C180 -30 250 -24 260 20 C230 0 190 0 150 2Z" fill="#7A5238"/>')


def bald_shine():
    return '<ellipse cx="140" cy="44" rx="30" ry="14" fill="#FFFFFF" opacity="0.7"/>'


def messy_hair(colour="#F2892B"):
    spikes = "".join(f'<path d="M{x} 40 L{x + 16 + (i % 2) * 10} {-26 + (i % 3) * 14} L{x + 36} 44Z" fill="{colour}"/>'
                     for i, x in enumerate(range(70, 270, 32)))
    return spikes + place_emoji("dashing-away", 20, 20, 70, flip=True)


def heart_shirt():
    return place_emoji("red-heart", 150, 280, 60)


def rainbow_skirt():
    colours = ["#FF6B6B", "#FFB347", "#FFE066", "#7ED957", "#5AB8FF", "#A57CFF"]
    clip = '<clipPath id="skirt"><path d="M122 240 Q180 226 238 240 L268 430 Q180 450 92 430Z"/></clipPath>'
    bands = "".join(f'<rect x="80" y="{240 + i * 34}" width="200" height="34" fill="{c}"/>' for i, c in enumerate(colours))
    return f'<defs>{clip}</defs><g clip-path="url(#skirt)">{bands}</g>'


def bear_hood():
    return ('<circle cx="86" cy="40" r="40" fill="#A8754A"/><circle cx="86" cy="40" r="20" fill="#F2C7A5"/>'
            '<circle cx="274" cy="40" r="40" fill="#A8754A"/><circle cx="274" cy="40" r="20" fill="#F2C7A5"/>'
            '<ellipse cx="180" cy="340" rx="50" ry="60" fill="#F2C7A5"/>')


def bump():
    return '<ellipse cx="220" cy="22" rx="30" ry="22" fill="#FFB3A0"/><ellipse cx="214" cy="16" rx="10" ry="6" fill="#FFFFFF" opacity="0.6"/>'


def bee_stings():
    return ('<circle cx="120" cy="170" r="16" fill="#FF8A8A"/><circle cx="236" cy="150" r="13" fill="#FF8A8A"/>'
            '<circle cx="190" cy="96" r="11" fill="#FF8A8A"/>') + place_emoji("honeybee", 250, 10, 70) + place_emoji("honeybee", 10, 60, 56, flip=True)


def sick_face():
    return '<ellipse cx="180" cy="150" rx="110" ry="90" fill="#7BC96F" opacity="0.35"/>' + place_emoji("sweat-droplets", 250, 60, 70)


def scared():
    return place_emoji("sweat-droplets", 250, 40, 80) + place_emoji("high-voltage", 20, 30, 60)


def idea():
    return place_emoji("light-bulb", 260, -6, 90)


def held(name, size=110, dx=-70, dy=-80, flip=False):
    return place_emoji(name, HAND_X + dx, HAND_Y + dy, size, flip=flip)


def straw():
    return '<path d="M186 212 L236 150" stroke="#FF5A8A" stroke-width="9" stroke-linecap="round"/>'


def juice_glass(colour, with_straw=False):
    glass = (f'<path d="M{HAND_X - 70} {HAND_Y - 90} h70 l-8 96 h-54Z" fill="#FFFFFF" opacity="0.8"/>'
             f'<path d="M{HAND_X - 66} {HAND_Y - 70} h62 l-6 74 h-50Z" fill="{colour}"/>')
    if with_straw:
        glass += f'<path d="M{HAND_X - 30} {HAND_Y - 60} l24 -70" stroke="#FF5A8A" stroke-width="8" stroke-linecap="round"/>'
    return glass


CHEF = hat_svg({"chef": True})
MAID = dict(top="#3A3A4A", bottom="dress", collar="#FFFFFF", shoes="#2B2B33")
COUPLE = dict(top="#FFFFFF", collar="#FF7EB3")
BEAR = dict(top="#A8754A", bottom="#A8754A", collar="#A8754A", shoes="#7A5238")
DULL = dict(top="#9A9A8A", bottom="#6E6E66", collar="#9A9A8A", shoes="#5A5A55")

# (who, file suffix, pose, mood or None, outfit changes, drawn on top, what it shows)
VARIANTS = [
    # Group 7: the stone trips a lead; the second female lead leaves to shop.
    ("nvzhu", "fall", "fall", None, {}, "", "female lead fallen over a stone"),
    ("nanzhu", "fall", "fall", None, {}, "", "male lead fallen over a stone"),
    ("nver", "fall", "fall", None, {}, "", "second female lead fallen over a stone"),
    ("nver", "shopping", "walk", "happy", {}, held("shopping-bags", 130, -80, -60), "second female lead off to shop, bags in hand"),
    ("nanzhu", "shopping", "walk", "idle", {}, held("shopping-bags", 130, -80, -60), "male lead walking off to shop"),
    # Group 8: the takeaway and the chef hat.
    ("nvzhu", "think", "idle", "shy", {}, idea(), "female lead with a bright idea"),
    ("nvzhu", "chefhat", "hold", "happy", {}, CHEF, "female lead in a chef hat, pleased"),
    ("nvzhu", "cook", "hold", "surprised", {}, CHEF + held("cooking", 130, -90, -70) + place_emoji("dashing-away", 250, 120, 80),
     "female lead in a chef hat, cooking in a smoking pan"),
    ("nanzhu", "chefhat", "idle", "cry", {}, CHEF, "male lead wearing the chef hat, sulking"),
    ("nanzhu", "ramen", "hold", "happy", {}, held("steaming-bowl", 120, -80, -70), "male lead eating takeaway ramen"),
    ("nanzhu", "refuse", "angry", None, {}, place_emoji("cross-mark", 250, 120, 90), "male lead refusing to eat"),
    ("naner", "delivery", "walk", "happy", {"top": "#FFD35C"}, held("takeout-box", 120, -80, -60), "second male lead delivering a takeaway"),
    # Group 9: cat ears.
    ("nvzhu", "catears", "idle", None, {}, cat_ears("#4A2F2A"), "female lead with cat ears and tail"),
    ("nvzhu", "catleap", "happy", "surprised", {}, cat_ears("#4A2F2A"), "cat-eared female lead leaping"),
    ("nvzhu", "catpounce", "fall", "happy", {}, cat_ears("#4A2F2A"), "cat-eared female lead landing from a pounce"),
    ("nanzhu", "catears", "idle", None, {}, cat_ears("#F2892B"), "male lead with cat ears and tail"),
    ("nanzhu", "catpounce", "happy", "love", {}, cat_ears("#F2892B"), "cat-eared male lead pouncing, delighted"),
    ("nanzhu", "catangry", "angry", None, {}, cat_ears("#F2892B"), "cat-eared male lead, cross"),
    # Group 10: the haunted house.
    ("nanzhu", "scared", "surprised", "cry", {}, scared(), "male lead scared stiff"),
    ("nvzhu", "scared", "cry", None, {}, scared(), "female lead scared and crying"),
    ("nanzhu", "lantern", "hold", "happy", {}, held("red-paper-lantern", 120, -80, -110), "male lead holding up a lantern"),
    ("nanzhu", "lanternflee", "walk", "cry", {}, held("red-paper-lantern", 110, -70, -80) + scared(), "male lead running off with the lantern"),
    ("nvzhu", "lantern", "hold", "cry", {}, held("red-paper-lantern", 120, -80, -110), "female lead alone with the lantern, frightened"),
    ("nvzhu", "ghost", "idle", "happy", {}, ghost_sheet(), "female lead dressed up as a ghost in a sheet"),
    # Group 11: the picnic.
    ("nvzhu", "sit", "sit", "happy", {}, "", "female lead sitting, happy"),
    ("nanzhu", "sit", "sit", "happy", {}, "", "male lead sitting, happy"),
    ("nver", "sit", "sit", "happy", {}, "", "second female lead sitting down uninvited"),
    ("nver", "flowers", "walk", "happy", {}, held("bouquet", 120, -80, -80), "second female lead leaving with flowers"),
    ("nver", "stung", "walk", "cry", {}, bee_stings(), "second female lead stung by bees, fleeing"),
    ("nanzhu", "laugh", "happy", None, {}, held("strawberry", 80, -60, -230), "male lead laughing, eating wild strawberries"),
    ("nanzhu", "sick", "sit", "dizzy", {}, sick_face(), "male lead sitting, sick from the wild berries"),
    ("nanzhu", "jump", "happy", "surprised", {}, "", "male lead jumping for the basket"),
    # Group 12: the rabbit and the phone.
    ("nanzhu", "phone", "hold", "happy", {}, held("mobile-phone", 100, -60, -70), "male lead with his phone back"),
    # Group 13: the carriage.
    ("nvzhu", "princess", "happy", None, {"top": "#8FD3FF", "collar": "#FFFFFF", "shoes": "#BDE8FF"}, place_emoji("crown", 130, -40, 100),
     "female lead as Cinderella, blue gown"),
    # Group 14: the beetles.
    ("nanzhu", "beetle", "hold", "happy", {}, held("beetle", 110, -70, -70), "male lead showing a beetle"),
    ("nanzhu", "goldbeetle", "happy", "love", {}, place_emoji("beetle", 230, 150, 110) + place_emoji("sparkles", 280, 110, 60),
     "male lead delighted with the golden beetle"),
    ("nanzhu", "lost", "cry", None, {}, bump() + place_emoji("beetle", 240, 380, 90), "male lead beaten in the beetle fight"),
    ("naner", "beetle", "hold", "happy", {}, held("beetle", 110, -70, -70), "second male lead showing his beetle"),
    # Group 15: the study hour.
    ("nvzhu", "study", "sit", "idle", {}, held("books", 110, -80, -30), "female lead sitting with her books"),
    ("nanzhu", "sulk", "idle", "cry", {}, place_emoji("anger-symbol", 250, 10, 70), "male lead sulking"),
    ("nanzhu", "poster", "hold", "happy", {}, held("fork-and-knife-with-plate", 110, -70, -80), "male lead inviting her to dinner"),
    # Group 16: the pond at night.
    ("nvzhu", "moon", "happy", "happy", {}, place_emoji("crescent-moon", 120, -70, 120), "female lead lifting the moon, casting night"),
    ("meimei", "doll", "happy", None, {}, held("rabbit", 110, -70, -40), "little sister hugging her rabbit doll"),
    # Group 17: the river.
    ("nanzhu", "fall_water", "wet", None, {}, '<rect x="0" y="380" width="360" height="160" fill="#7FCDEB" opacity="0.85"/>'
     + place_emoji("water-wave", 10, 370, 110) + place_emoji("water-wave", 220, 380, 110), "male lead fallen into the river"),
    ("nanzhu", "glove", "happy", None, {}, held("gloves", 100, -70, -220), "male lead happy with his glove back"),
    # Group 18: the beach with the crab.
    ("baobiao", "pinched", "cry", None, {}, place_emoji("crab", 170, 380, 120) + place_emoji("collision", 230, 330, 70),
     "bodyguard pinched by a crab"),
    ("baobiao", "drag", "walk", "angry", {}, "", "bodyguard striding off, dragging someone"),
    ("nanzhu", "beaten", "dizzy", None, {}, bump(), "male lead knocked about"),
    # Group 19: the dove.
    ("nanzhu", "hit", "dizzy", None, {}, bump() + place_emoji("red-question-mark", 270, 60, 70), "male lead hit on the head, puzzled"),
    ("nanzhu", "puzzled", "idle", "surprised", {}, place_emoji("red-question-mark", 270, 10, 80), "male lead puzzled"),
    ("nanzhu", "heart", "hold", "love", {}, held("red-heart", 100, -60, -70), "male lead receiving a heart, in love"),
    # Group 20: the wig.
    ("baobiao", "wig", "idle", None, {}, wig(), "bodyguard in a wig"),
    ("baobiao", "bald", "surprised", None, {}, bald_shine() + place_emoji("dashing-away", 250, 40, 80), "bodyguard with his wig blown off"),
    ("baobiao", "hairpin", "walk", "shy", {}, place_emoji("ribbon", 200, -10, 90), "bodyguard with a pink hair ornament, coy"),
    ("nanzhu", "messy", "angry", None, {}, messy_hair(), "male lead with wind-messed hair"),
    ("nanzhu", "scratched", "cry", None, {}, '<path d="M120 150 l40 20 M116 170 l40 20 M216 140 l36 24" stroke="#E03A3A" stroke-width="5" stroke-linecap="round"/>',
     "male lead scratched by the cat"),
    # Group 21: the juice.
    ("nvzhu", "maid", "happy", None, MAID, maid_headband() + maid_apron(), "female lead in a maid outfit"),
    ("nanzhu", "maid", "shy", None, MAID, maid_headband() + maid_apron(), "male lead squeezed into a maid outfit"),
    ("nvzhu", "beret", "happy", None, {}, beret(), "female lead in a red beret"),
    ("nanzhu", "beret", "shy", None, {}, beret(), "male lead in a red beret, embarrassed"),
    ("nanzhu", "straw", "idle", "happy", {}, straw(), "male lead with a straw, ready to drink"),
    ("nvzhu", "straw", "idle", "happy", {}, straw(), "female lead with a straw"),
    ("nanzhu", "tomatojuice", "hold", "love", {}, straw() + juice_glass("#E8402F"), "male lead sipping tomato juice, happy"),
    ("nanzhu", "badjuice", "hold", "dizzy", {}, juice_glass("#3A2E2E") + sick_face(), "male lead after the black juice"),
    ("nanzhu", "orangejuice", "hold", "angry", {}, juice_glass("#FFA53A"), "male lead with orange juice, unimpressed"),
    # Group 22: karaoke.
    ("nanzhu", "mic", "sing", None, {}, held("microphone", 100, -60, -90), "male lead singing into a microphone"),
    ("nvzhu", "mic", "sing", None, {}, held("microphone", 100, -60, -90), "female lead singing into a microphone"),
    ("nanzhu", "withcat", "hold", "love", {}, held("cat", 130, -90, -60), "male lead cuddling a cat"),
    ("nvzhu", "withcat", "hold", "love", {}, held("cat", 130, -90, -60), "female lead cuddling a cat"),
    ("naner", "withcat", "walk", "happy", {}, held("cat", 130, -90, -60), "second male lead walking off with the cat"),
    # Group 23: the little sister and the game.
    ("baobiao", "game", "walk", "happy", {}, held("video-game", 100, -70, -60), "bodyguard walking off to play a game"),
    ("meimei", "game", "walk", "happy", {}, held("video-game", 100, -70, -60), "little sister off to play a game"),
    ("nanzhu", "duck", "hold", "happy", {}, held("duck", 110, -70, -70), "male lead with a rubber duck"),
    # Group 24: the outfits.
    ("nvzhu", "couple", "happy", None, dict(COUPLE, bottom="dress"), heart_shirt(), "female lead in the couple outfit"),
    ("nanzhu", "couple", "happy", None, dict(COUPLE, bottom="#4FA8E0"), heart_shirt(), "male lead in the couple outfit"),
    ("nvzhu", "bear", "cry", None, BEAR, bear_hood(), "female lead in a bear costume, upset"),
    ("nvzhu", "rainbow", "cry", None, {}, rainbow_skirt(), "female lead in a garish rainbow dress, crying"),
    ("nvzhu", "dull", "cry", None, DULL, "", "female lead in a drab tracksuit, crying"),
    ("nanzhu", "shocked", "surprised", None, {}, place_emoji("sweat-droplets", 260, 50, 70), "male lead shocked"),
]

# Pairs: file suffix, (left who, pose, mood, extra), (right ...), what it shows.
DUOS = [
    ("funv", ("nvzhu", "sit", "shy", place_emoji("two-hearts", 200, 60, 70)), ("nanzhu", "hold", "love", ""),
     "male lead helping the fallen female lead up"),
    ("funan", ("nanzhu", "sit", "cry", ""), ("nvzhu", "hold", "idle", ""), "female lead helping the fallen male lead up"),
    ("nanzhuna", ("nvzhu", "idle", "shy", ""), ("nanzhu", "hold", "happy", held("red-paper-lantern", 120, -80, -110)),
     "male lead holding the lantern, female lead close beside him"),
    ("zuo", ("nvzhu", "sit", "happy", ""), ("nanzhu", "sit", "love", ""), "the leads seated side by side"),
    ("sanren", ("nvzhu", "sit", "angry", ""), ("nver", "sit", "happy", ""), "the second female lead squeezed in beside her"),
    ("xiao", ("nvzhu", "happy", "happy", ""), ("nanzhu", "happy", "love", ""), "the leads laughing together"),
]


def variant(who, pose, mood, outfit, extra):
    spec = dict(CAST[who], **outfit)
    return character(who, pose, extra, spec=spec, mood=mood)


def build():
    for who, suffix, pose, mood, outfit, extra, shows in VARIANTS:
        rasterise(document(WIDTH, HEIGHT, variant(who, pose, mood, outfit, extra)), f"Cast/{who}_{suffix}.png",
                  WIDTH, HEIGHT, shows)
    for suffix, left, right, shows in DUOS:
        body = variant(left[0], left[1], left[2], {}, left[3])
        body += f'<g transform="translate({DUO_WIDTH - WIDTH} 0)">{variant(right[0], right[1], right[2], {}, right[3])}</g>'
        rasterise(document(DUO_WIDTH, HEIGHT, body), f"Cast/duo_{suffix}.png", DUO_WIDTH, HEIGHT, shows)
