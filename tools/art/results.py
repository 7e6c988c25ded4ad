"""Result pictures: the framed scene shown on the success or failure panel of each ending
(the pictures the level scripts call spYES, spNO, spNO2 ... spNO6). 600 x 600,
Image/Result/<name>.png, named g<group>_<yes|no|no2 ...>."""

import backgrounds
import props
import story_cast
from cast import character
from story_props import drawing_of
from svgkit import document, place, rasterise

SIZE = 600


# A figure's pose may also be one of the story variants (story_cast.py), e.g. ("nvzhu", "catears").
VARIANTS = {(who, suffix): (pose, mood, outfit, extra) for who, suffix, pose, mood, outfit, extra, _ in story_cast.VARIANTS}


# Or one of the cast pictures with a prop or costume (props.py), e.g. ("nvzhu", "parasol").
WITH_PROPS = {(who, suffix) for who, _, suffix, *_ in props.WITH_PROPS}


def figure(who, pose):
    if (who, pose) in VARIANTS:
        return story_cast.variant(who, *VARIANTS[(who, pose)])
    if (who, pose) in WITH_PROPS:
        return props.cast_with(who, pose)
    return character(who, pose)


def scene(background, figures, things=()):
    """A square window on a background with characters (who, pose, x) and props (name, x, y, size)."""
    bg = f'<g transform="translate(-240 -1020) scale(1)">{background()}</g>'
    drawn = "".join(f'<g transform="translate({x} 80) scale(0.95)">{figure(who, pose)}</g>' for who, pose, x in figures)
    drawn += "".join(place(drawing_of(name), x, y, size) for name, x, y, size in things)
    frame = f'<rect x="6" y="6" width="{SIZE - 12}" height="{SIZE - 12}" rx="40" fill="none" stroke="#FFFFFF" stroke-width="12"/>'
    clip = f'<clipPath id="r"><rect x="0" y="0" width="{SIZE}" height="{SIZE}" rx="44"/></clipPath>'
    return document(SIZE, SIZE, f'<g clip-path="url(#r)">{bg}{drawn}</g>{frame}', clip)


RESULTS = {
    # Scene group 1 (chapter 18), one picture per ending: spNO of each scripted object.
    "g01_yes": (backgrounds.noodle_shop, [("nvzhu", "happy", -20), ("nanzhu", "love", 250)], [("lamian", 220, 400, 160)],
                "group 1 win: the leads eat ramen together"),
    "g01_no": (backgrounds.noodle_shop, [("nvzhu", "cry", -20), ("nver", "angry", 250)], [("lamian", 220, 420, 140)],
               "group 1 fail: the rivals join the table"),
    "g01_no2": (backgrounds.noodle_shop, [("dianzhang", "angry", 120)], [("jiuwei", 380, 330, 200), ("huo", 20, 380, 150)],
                "group 1 fail: a tug at the fox tails, and the cook is furious"),
    "g01_no3": (backgrounds.noodle_shop, [("nvzhu", "cos", -20), ("nanzhu", "surprised", 250)], [("lamian", 220, 430, 120)],
                "group 1 fail: she wears the magical-girl costume herself"),
    "g01_no4": (backgrounds.noodle_shop, [("nanzhu", "cos", 120)], [("shengqi", 400, 60, 110), ("lamian", 420, 430, 120)],
                "group 1 fail: the orange head squeezed into the costume"),
    "g01_no5": (backgrounds.noodle_shop, [("naner", "cos", -20), ("nver", "surprised", 250)], [("qian", 230, 430, 100)],
                "group 1 fail: the second lead in the costume"),
    # Scene group 2 (chapter 23).
    "g02_yes": (backgrounds.garden, [("nvzhu", "love", -20), ("nanzhu", "happy", 250)], [("caomei", 230, 180, 120)],
                "group 2 win: strawberries for her"),
    "g02_no": (backgrounds.garden, [("nvzhu", "cry", -20), ("nanzhu", "walk", 250)], [("caomei", 230, 440, 100)],
               "group 2 fail: the snake is gone, but so is he; she got no strawberry"),
    "g02_no2": (backgrounds.garden, [("naner", "shy", 120)], [("caomei", 400, 200, 110)],
                "group 2 fail: the strawberry goes to the wrong boy"),
    "g02_no3": (backgrounds.garden, [("nanzhu", "hold", -20), ("nvzhu", "surprised", 250)],
                [("shuzhi", 230, 250, 130), ("she", 230, 440, 120)], "group 2 fail: the orange head waves the branch"),
    "g02_no4": (backgrounds.garden, [("nanzhu", "dizzy", 120)], [("caomei", 420, 200, 110)],
                "group 2 fail: the strawberry makes the orange head dizzy"),
    "g02_no5": (backgrounds.garden, [("nvzhu", "stick", 120)], [("she", 20, 430, 140)],
                "group 2 fail: she swings the branch at the snake herself"),
    # Scene group 3 (chapter 22).
    "g03_yes": (backgrounds.bedroom, [("nvzhu", "happy", -40), ("nanzhu", "hold", 270)], [("huasu", 225, 410, 150)],
                "group 3 win: a bright photo with flowers"),
    "g03_no": (backgrounds.bedroom, [("nvzhu", "idle", 120)], [("chuangkai", 380, 40, 190), ("huaping", 30, 420, 130)],
               "group 3 fail: a bright photo, but the vase is empty"),
    "g03_no2": (backgrounds.bedroom, [("nvzhu", "surprised", 120)], [("chuang", 380, 60, 180)],
                "group 3 fail: a dark, dull photo"),
    "g03_no3": (backgrounds.bedroom, [("nvzhu", "cry", -20), ("nanzhu", "camera", 250)], [],
                "group 3 fail: the camera in her face, and she cries"),
    "g03_no4": (backgrounds.bedroom, [("nvzhu", "surprised", 120)], [("chuang", 380, 60, 180), ("huasu", 30, 410, 140)],
                "group 3 fail: flowers in the vase, but a dark photo"),
    "g03_no5": (backgrounds.bedroom, [("nvzhu", "surprised", -20), ("nanzhu", "camera", 250)],
                [("chuangkai", 380, 40, 170), ("huasu", 220, 420, 120)],
                "group 3 fail: the window opened only after the shutter, she blinks"),
    # Scene group 4 (chapter 16).
    "g04_yes": (backgrounds.beach, [("nvzhu", "parasol", 120)], [("taiyanghua", 20, 20, 150), ("ronghua", 400, 440, 140)],
                "group 4 win: safe from the sun under her parasol"),
    "g04_no": (backgrounds.beach, [("nvzhu", "tanned", 120)], [("taiyang", 380, 20, 180)], "group 4 fail: sunburnt"),
    "g04_no2": (backgrounds.beach, [("nanzhu", "dizzy", 120)], [("mugun", 380, 300, 160)], "group 4 fail: he is hit by the stick"),
    "g04_no3": (backgrounds.beach, [("nvzhu", "swimsuit", -20), ("nanzhu", "nosebleed", 250)], [("taiyanghua", 220, 20, 130)],
                "group 4 fail: she sunbathes in her swimsuit, he cannot look"),
    "g04_no4": (backgrounds.beach, [("nanzhu", "swimsuit", -20), ("nvzhu", "surprised", 250)], [],
                "group 4 fail: the swimsuit on the wrong person"),
    "g04_no5": (backgrounds.beach, [("nvzhu", "stick", 120)], [("suibing", 20, 400, 160)],
                "group 4 fail: she smashes the ice with the stick"),
    # Scene group 5 (chapter 1).
    "g05_yes": (backgrounds.park, [("nvzhu", "happy", -20), ("nanzhu", "love", 250)], [("kaisan", 160, 0, 260)],
                "group 5 win: sharing an umbrella in the rain"),
    "g05_no": (backgrounds.park, [("nvzhu", "cry", 120)], [("san", 400, 300, 150)], "group 5 fail: an umbrella, but no rain yet"),
    "g05_no2": (backgrounds.park, [("nvzhu", "wet", 120)], [("wuyun", 300, 0, 240), ("hua", 400, 380, 130)],
                "group 5 fail: flowers in the rain, and she is soaked"),
    "g05_no3": (backgrounds.park, [("nvzhu", "cry", 120)], [("hua", 400, 320, 140)],
                "group 5 fail: flowers for her, but it is not the moment"),
    "g05_no4": (backgrounds.park, [("nanzhu", "umbrella", -20), ("nvzhu", "idle", 250)], [],
                "group 5 fail: the umbrella goes to him before the rain"),
    "g05_no5": (backgrounds.park, [("nanzhu", "umbrella", -20), ("nvzhu", "wet", 250)], [("wuyun", 260, 0, 220)],
                "group 5 fail: he keeps the umbrella in the rain, she is soaked"),
    "g05_no6": (backgrounds.park, [("nver", "umbrella", -20), ("nvzhu", "idle", 250)], [],
                "group 5 fail: the rival gets the umbrella before the rain"),
    "g05_no7": (backgrounds.park, [("nver", "umbrella", -20), ("nvzhu", "wet", 250)], [("wuyun", 260, 0, 220)],
                "group 5 fail: the rival stays dry, she is soaked"),
    # Scene group 6 (chapter 2).
    "g06_yes": (backgrounds.living_room, [("nvzhu", "happy", -20), ("nanzhu", "happy", 250)], [("youxi", 220, 380, 140)],
                "group 6 win: playing games together"),
    "g06_no": (backgrounds.living_room, [("nvzhu", "angry", 120)], [("yaogan", 40, 380, 140), ("huo", 400, 300, 160)],
               "group 6 fail: the joystick is the wrong controller"),
    "g06_no2": (backgrounds.living_room, [("nvzhu", "angry", 120)],
                [("dianshi", 380, 200, 200), ("youxidie", 420, 420, 100), ("yaogan", 30, 400, 130)],
                "group 6 fail: the disc is in, but the joystick is still the wrong controller"),
    "g06_no3": (backgrounds.living_room, [("nvzhu", "angry", -20), ("nanzhu", "sit", 250)], [("youxidie", 230, 300, 110)],
                "group 6 fail: the disc goes to him, and he plays on"),
    "g06_no4": (backgrounds.living_room, [("nvzhu", "angry", -20), ("nanzhu", "sit", 250)], [("youxi", 230, 120, 120), ("huo", 400, 40, 130)],
                "group 6 fail: the controller before he is out of the way"),
    # Scene group 25 (the tutorial).
    "g25_yes": (backgrounds.park, [("nvzhu", "happy", -20), ("nanzhu", "love", 250)],
                [("kaisan", 160, 0, 260), ("fengche", 450, 40, 130)], "tutorial win: the windmill brought the rain, and one umbrella for two"),
    # Scene groups 7-24.
    "g07_yes": (backgrounds.street, [("nvzhu", "shy", -20), ("nanzhu", "love", 250)], [("aixin", 230, 60, 120)],
                "group 7 win: he helps her up after her fall"),
    "g07_no": (backgrounds.street, [("nvzhu", "fall", 120)], [("shitou", 420, 440, 110)], "group 7 fail: she trips and lies there"),
    "g07_no2": (backgrounds.street, [("nanzhu", "cry", -20), ("nvzhu", "idle", 250)], [("shitou", 240, 460, 100)],
                "group 7 fail: she has to help him up"),
    "g07_no3": (backgrounds.street, [("nanzhu", "fall", 120)], [("texiao", 380, 300, 140)], "group 7 fail: the orange head trips"),
    "g08_yes": (backgrounds.kitchen, [("nvzhu", "chefhat", -20), ("nanzhu", "ramen", 250)], [("chashao", 240, 120, 100)],
                "group 8 win: he eats the takeaway ramen she passed off as her own cooking"),
    "g08_no": (backgrounds.kitchen, [("nanzhu", "refuse", 120)], [("danfan", 380, 320, 180)], "group 8 fail: dark cuisine"),
    "g09_yes": (backgrounds.garden, [("nvzhu", "happy", -20), ("nanzhu", "catpounce", 250)], [("hudie", 230, 60, 120)],
                "group 9 win: the cat-eared orange head plays"),
    "g09_no": (backgrounds.garden, [("nanzhu", "catangry", 120)], [("he", 30, 380, 180), ("huo", 420, 40, 120)],
               "group 9 fail: the cat boy sulks by the box"),
    "g09_no2": (backgrounds.garden, [("nvzhu", "catleap", 120)], [("hudie", 400, 60, 140)],
                "group 9 fail: the cat girl chases the butterfly instead"),
    "g10_yes": (backgrounds.haunted_house, [("nvzhu", "shy", -20), ("nanzhu", "lantern", 250)], [("xiang2", 230, 400, 110)],
                "group 10 win: he holds up the lantern, she holds on to him"),
    "g10_no": (backgrounds.haunted_house, [("nanzhu", "scared", 250)], [("guisq", 20, 60, 260)], "group 10 fail: the ghost is furious"),
    "g10_no2": (backgrounds.haunted_house, [("nvzhu", "lantern", 120)], [("gui", 400, 40, 180)],
                "group 10 fail: she is left alone with the lantern"),
    "g11_yes": (backgrounds.meadow, [("nvzhu", "sit", -20), ("nanzhu", "sit", 250)], [("canhe2", 200, 420, 180)],
                "group 11 win: a picnic for two"),
    "g11_no": (backgrounds.meadow, [("nvzhu", "sit", -60), ("nver", "sit", 130), ("nanzhu", "sit", 320)], [("canhe2", 220, 440, 150)],
               "group 11 fail: a picnic for three"),
    "g11_no2": (backgrounds.meadow, [("nanzhu", "sick", 120)], [("caomie2", 420, 420, 130)], "group 11 fail: sick from wild berries"),
    "g12_yes": (backgrounds.farm, [("nvzhu", "happy", -20), ("nanzhu", "phone", 250)], [("tuzi_empty", 200, 380, 200), ("luobo", 260, 420, 90)],
                "group 12 win: the phone is back, the rabbit munches its carrot"),
    "g12_no": (backgrounds.farm, [("nanzhu", "cry", 120)], [("tuzisq", 360, 200, 240), ("shoujihuai", 40, 420, 140)],
               "group 12 fail: the angry rabbit and a broken phone"),
    "g13_yes": (backgrounds.castle, [], [("che", 80, 120, 440), ("aixin", 420, 60, 120)], "group 13 win: riding in the pumpkin carriage together"),
    "g13_no": (backgrounds.castle, [("nvzhu", "cry", 120)], [("languadui", 380, 420, 160)], "group 13 fail: they part ways"),
    "g13_no2": (backgrounds.castle, [("nvzhu", "surprised", -20)], [("ruan", 240, 280, 300)], "group 13 fail: the horse collapses"),
    "g14_yes": (backgrounds.forest, [("nvzhu", "happy", -20), ("nanzhu", "goldbeetle", 250)], [], "group 14 win: the golden beetle"),
    "g14_no": (backgrounds.forest, [("nanzhu", "lost", 120)], [("chonghuo", 380, 260, 200)], "group 14 fail: beaten in the beetle fight"),
    "g15_yes": (backgrounds.classroom, [("nvzhu", "happy", -20), ("nanzhu", "poster", 250)], [("biao", 220, 40, 150)],
                "group 15 win: a dinner date after the study hour"),
    "g15_no": (backgrounds.classroom, [("nanzhu", "walk", 120)], [("biao", 400, 40, 160)], "group 15 fail: he leaves alone, sulking"),
    "g15_no2": (backgrounds.classroom, [("nanzhu", "angry", 120)], [("shu_ben", 400, 300, 150)], "group 15 fail: he is fed up with books"),
    "g16_yes": (backgrounds.pond_night, [("meimei", "doll", -20), ("nanzhu", "happy", 250)], [("meirenyu", 200, 160, 220)],
                "group 16 win: the mermaid brings back the rabbit doll"),
    "g16_no": (backgrounds.pond, [("meimei", "cry", 120)], [("longxia", 400, 380, 150)], "group 16 fail: a crayfish instead of the doll"),
    "g16_no2": (backgrounds.pond_night, [("nanzhu", "puzzled", 250)], [("meirenyu_wen", 20, 160, 260)], "group 16 fail: the mermaid is puzzled"),
    "g17_yes": (backgrounds.river, [("nvzhu", "happy", -20), ("nanzhu", "glove", 250)], [("lxna", 180, 340, 220)],
                "group 17 win: the big lobster brings back the glove"),
    "g17_no": (backgrounds.river, [("nvzhu", "cry", 120)], [("pang", 380, 320, 200)], "group 17 fail: the glove is lost in the river"),
    "g18_yes": (backgrounds.beach, [], [("zuochuan", 100, 120, 400), ("pangxie", 420, 420, 130)], "group 18 win: the duck boat for two"),
    "g18_no": (backgrounds.beach, [("nvzhu", "cry", -20), ("baobiao", "drag", 250)], [("yan2", 200, 40, 180)],
               "group 18 fail: the bodyguard takes him away"),
    "g19_yes": (backgrounds.park, [("nvzhu", "happy", -20), ("nanzhu", "heart", 250)], [("daoai", 200, 20, 200)],
                "group 19 win: the dove delivers her heart"),
    "g19_no": (backgrounds.park, [("nanzhu", "hit", 120)], [("daoshi", 380, 40, 180)], "group 19 fail: the dove brings a pebble"),
    "g19_no2": (backgrounds.park, [("nanzhu", "puzzled", 120)], [("gechi", 380, 360, 180)], "group 19 fail: the dove eats the cherries"),
    "g20_yes": (backgrounds.meadow, [("nanzhu", "happy", -20), ("baobiao", "bald", 250)], [("jf", 220, 40, 150)],
                "group 20 win: the fan blows the wig away"),
    "g20_no": (backgrounds.meadow, [("nanzhu", "messy", 120)], [("shanzi", 400, 300, 150)], "group 20 fail: his hair is ruined"),
    "g20_no2": (backgrounds.meadow, [("baobiao", "hairpin", -20), ("nvzhu", "happy", 250)], [("aixin", 240, 80, 100)],
                "group 20 fail: the coy bodyguard goes off with her"),
    "g21_yes": (backgrounds.kitchen, [("nvzhu", "beret", -20), ("nanzhu", "tomatojuice", 250)], [("aixin", 240, 60, 100)],
                "group 21 win: he drinks her tomato juice"),
    "g21_no": (backgrounds.kitchen, [("nanzhu", "badjuice", 120)], [("liekai", 400, 360, 160)], "group 21 fail: the juice goes wrong"),
    "g21_no2": (backgrounds.kitchen, [("nanzhu", "surprised", 120)], [("xhsz", 400, 360, 140)], "group 21 fail: juice but nothing to drink it with"),
    "g21_no3": (backgrounds.kitchen, [("nanzhu", "orangejuice", 120)], [], "group 21 fail: orange juice is not what he wanted"),
    "g21_no4": (backgrounds.kitchen, [("nanzhu", "angry", 120)], [("czhi", 400, 360, 140)], "group 21 fail: orange juice, no straw"),
    "g21_no5": (backgrounds.kitchen, [("nanzhu", "maid", 120)], [], "group 21 fail: the male lead in the maid outfit"),
    "g21_no6": (backgrounds.kitchen, [("nanzhu", "beret", 120)], [], "group 21 fail: the beret on the wrong head"),
    "g22_yes": (backgrounds.karaoke_room, [("nvzhu", "mic", -20), ("nanzhu", "mic", 250)], [("fen", 220, 40, 160)],
                "group 22 win: the right song, sung together"),
    "g22_no": (backgrounds.karaoke_room, [("nanzhu", "withcat", 120)], [("maohua", 420, 60, 140)], "group 22 fail: busy with the cat"),
    "g22_no2": (backgrounds.karaoke_room, [("nvzhu", "withcat", -20), ("nanzhu", "mic", 250)], [("diangeji", 220, 40, 160)],
                "group 22 fail: the wrong song; she would rather cuddle the cat"),
    "g22_no3": (backgrounds.karaoke_room, [("nanzhu", "cry", 120)], [("diangeji", 400, 300, 170)], "group 22 fail: a song at the wrong moment"),
    "g23_yes": (backgrounds.living_room, [("nvzhu", "happy", -20), ("nanzhu", "duck", 250)], [("aixin", 240, 60, 100)],
                "group 23 win: alone at last, with the rubber duck"),
    "g23_no": (backgrounds.living_room, [("nanzhu", "angry", 120)], [("pengzai", 400, 300, 180)], "group 23 fail: he is annoyed"),
    "g24_yes": (backgrounds.gallery, [("nvzhu", "couple", -20), ("nanzhu", "couple", 250)], [("shanyao", 200, 20, 200)],
                "group 24 win: the couple outfits"),
    "g24_no": (backgrounds.gallery, [("nvzhu", "bear", -20), ("nanzhu", "shocked", 250)], [], "group 24 fail: a costume ball"),
    "g24_no2": (backgrounds.gallery, [("nvzhu", "dull", -20), ("nanzhu", "shocked", 250)], [], "group 24 fail: a drab outfit, she cries"),
    "g24_no3": (backgrounds.gallery, [("nvzhu", "rainbow", -20), ("nanzhu", "shocked", 250)], [], "group 24 fail: the rainbow dress"),
}


def build():
    for name, (background, figures, things, shows) in RESULTS.items():
        rasterise(scene(background, figures, things), f"Result/{name}.png", SIZE, SIZE, shows)
