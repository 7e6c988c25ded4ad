"""The application icon of the desktop package: the start screen's logo mark (a heart with a
drop) on a rounded pink tile, as a scalable SVG and as PNGs in the sizes desktops look for.
Writes packaging/linux/icons/ and the Android launcher icons (android/app/src/main/res/); the
pictures are not game data, so they stay out of the manifest.
"""

import pathlib
import subprocess
import tempfile

from palette import PINK, PINK_DEEP, PINK_PALE, WHITE
from svgkit import ROOT, document, place_emoji, rounded_rect
from ui import heart

OUT = ROOT / "packaging" / "linux" / "icons"
SIZES = (32, 48, 64, 128, 256, 512)
ANDROID_RES = ROOT / "android" / "app" / "src" / "main" / "res"
ANDROID_SIZES = {"mdpi": 48, "hdpi": 72, "xhdpi": 96, "xxhdpi": 144, "xxxhdpi": 192}


def icon_svg():
    tile = rounded_rect(16, 16, 480, 480, 110, PINK_PALE, PINK, 14)
    mark = (heart(256, 282, 132, PINK_DEEP) + heart(256, 268, 122, PINK, f'stroke="{WHITE}" stroke-width="14"')
            + place_emoji("droplet", 300, 80, 150) + place_emoji("sparkles", 66, 70, 120))
    return document(512, 512, tile + mark)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    svg = OUT / "lovedrops.svg"
    svg.write_text(icon_svg(), encoding="utf-8")
    targets = [(size, OUT / f"lovedrops_{size}.png") for size in SIZES]
    targets += [(size, ANDROID_RES / f"mipmap-{density}" / "ic_launcher.png")
                for density, size in ANDROID_SIZES.items()]
    with tempfile.TemporaryDirectory() as scratch:
        for size, target in targets:
            raw = pathlib.Path(scratch) / f"{size}.png"
            subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), str(svg), "-o", str(raw)], check=True)
            target.parent.mkdir(parents=True, exist_ok=True)
            subprocess.run(["convert", str(raw), "-strip", "-define", "png:compression-level=9", str(target)],
                           check=True)


if __name__ == "__main__":
    main()
