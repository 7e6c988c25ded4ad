#!/usr/bin/env python3
"""docs/contact_sheet.png (every cast picture and portrait, labelled), docs/contact_sheet_items.png
(every item icon and prop, labelled) and docs/mock_level.png
(a 1080 x 1920 level screen put together from the delivered files only, with ImageMagick)."""

import json
import pathlib
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = ROOT / "data"
IMAGE = DATA / "Image"
DOCS = ROOT / "docs"
FONT = DATA / "fonts" / "LoveDrops-SC.otf"


def montage(files, target, tile, geometry, title):
    subprocess.run(["montage", "-font", str(FONT), "-pointsize", "14", "-background", "#FFF4F8", "-label", "%t",
                    *map(str, files), "-tile", tile, "-geometry", geometry, str(target)], check=True)
    subprocess.run(["convert", str(target), "-font", str(FONT), "-pointsize", "30", "-fill", "#E8508A",
                    "-background", "#FFF4F8", "-gravity", "north", "-splice", "0x60", "-annotate", "+0+14", title,
                    str(target)], check=True)


def stacked(parts, target):
    subprocess.run(["convert", *map(str, parts), "-background", "#FFF4F8", "-gravity", "center", "-append", "-strip",
                    "-depth", "8", "-define", "png:compression-level=9", str(target)], check=True)


def contact_sheet():
    """Two sheets: the whole cast would make one sheet too tall to read."""
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        montage(sorted((IMAGE / "Cast").glob("*.png")), scratch / "cast.png", "16x", "120x180+4+4",
                "Cast: every character in every pose and costume")
        montage(sorted((IMAGE / "Icon").glob("*.png")), scratch / "icons.png", "14x", "120x120+4+4", "Portraits (Image/Icon)")
        stacked([scratch / "cast.png", scratch / "icons.png"], DOCS / "contact_sheet.png")
        items = sorted((IMAGE / "Items").glob("*.png"), key=lambda path: int(path.stem.split("_")[1]))
        montage(items, scratch / "items.png", "16x", "110x110+4+4", "Item-bar icons")
        montage(sorted((IMAGE / "Props").glob("*.png")), scratch / "props.png", "16x", "110x110+4+4", "Props")
        stacked([scratch / "items.png", scratch / "props.png"], DOCS / "contact_sheet_items.png")


def mock_level():
    """The rain level as it stands before the win: rain, umbrella in the bar, hand on the lead."""
    layers = [
        ("Backgrounds/bg_park.png", 0, 0),
        ("Props/hui.png", 0, 0),
        ("Props/wuyun.png", 180, 260),
        ("Props/fengche.png", 780, 1060),
        ("Props/fengcheye.png", 820, 987),
        ("Cast/nanzhu_idle.png", 500, 920),
        ("Cast/nvzhu_idle.png", 140, 920),
        ("Props/yu.png", 0, 0),
        ("UI/icon_back.png", 30, 40),
        ("UI/icon_hint.png", 900, 40),
        ("UI/item_bar.png", 0, 1690),
    ]
    slots = [("UI/slot_selected.png", 60 + i * 162, 1722) if i == 0 else ("UI/slot.png", 60 + i * 162, 1722)
             for i in range(6)]
    layers += slots + [("Items/item_102.png", 71, 1733), ("UI/tap_ring.png", 210, 1080), ("UI/hand.png", 270, 1160),
                       ("UI/speech_bubble.png", 60, 600)]
    command = ["convert", "-size", "1080x1920", "xc:white"]
    for path, x, y in layers:
        command += [str(IMAGE / path), "-geometry", f"+{x}+{y}", "-composite"]
    command += ["-font", str(FONT), "-pointsize", "44", "-fill", "#5A3A4A", "-annotate", "+120+700",
                "把伞拖给她吧！", "-pointsize", "56", "-fill", "#FFFFFF", "-stroke", "#E8508A", "-strokewidth", "3",
                "-gravity", "north", "-annotate", "+0+70", "第 5 章", "-strip",
                "-depth", "8", "-define", "png:compression-level=9", str(DOCS / "mock_level.png")]
    subprocess.run(command, check=True)
    used = sorted({path for path, _, _ in layers})
    print("mock level uses:", json.dumps(used, ensure_ascii=False))


def main():
    DOCS.mkdir(exist_ok=True)
    contact_sheet()
    mock_level()


if __name__ == "__main__":
    main()
