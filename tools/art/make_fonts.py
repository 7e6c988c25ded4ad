#!/usr/bin/env python3
"""Cuts the four language faces of the game out of Noto Sans CJK.

Each face keeps Latin, punctuation, a broad common set of its script (so most new texts are
covered without a rebuild) and every character that the game's texts use. The texts are read
from data/: language files data/Language/XX.txt go to the face of their language, tables and
scene files (data/**/*.json) go to the SC face, which draws them.

Run again whenever a text changes: tests/data checks that every text is covered by its face.
"""

import pathlib
import subprocess
import unicodedata
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = ROOT / "data"
NOTO = pathlib.Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")

# Face name -> index of that face inside the Noto collection (fc-scan lists them).
FACE_INDEX = {"SC": 2, "TC": 3, "JP": 0, "KR": 1}

# Language file -> face that draws it. English is drawn with the SC face's Latin.
LANGUAGE_FACE = {"CN": "SC", "CT": "TC", "EN": "SC", "JP": "JP", "KR": "KR"}


def code_range(first, last):
    return {chr(c) for c in range(first, last + 1)}


def double_byte_set(codec, rows, cells=range(0xA1, 0xFF)):
    """Every character a double-byte legacy codec decodes in the given lead-byte rows."""
    chars = set()
    for lead in rows:
        for trail in cells:
            try:
                chars.add(bytes([lead, trail]).decode(codec))
            except UnicodeDecodeError:
                pass
    return chars


def big5_common():
    chars = set()
    for code in range(0xA440, 0xC67F):
        try:
            chars.add(code.to_bytes(2, "big").decode("big5"))
        except UnicodeDecodeError:
            pass
    return chars


def shared_set():
    """Latin and the punctuation and symbols every face needs."""
    chars = code_range(0x20, 0x7E) | code_range(0xA0, 0xFF)
    chars |= code_range(0x2010, 0x2027) | code_range(0x2030, 0x203B)  # dashes, quotes, …, ‰, ※
    chars |= code_range(0x2190, 0x2193)  # arrows
    chars |= set("×÷±·•°№℃™©®★☆♥♡♪♫○●◎◇◆□■△▲▽▼✓✔✕✖❤")
    chars |= code_range(0x3000, 0x303F)  # CJK punctuation: 、。「」『』【】〜 …
    chars |= code_range(0xFF01, 0xFF5E)  # full-width ASCII forms
    chars |= code_range(0xFF5F, 0xFF65)
    chars |= set("￥￡￠")
    return chars


def common_set(face):
    if face == "SC":
        return double_byte_set("gb2312", range(0xB0, 0xD8))  # GB2312 level 1, 3755 hanzi
    if face == "TC":
        return big5_common()  # Big5 frequently used set, 5401 hanzi
    if face == "JP":
        kana = double_byte_set("euc_jp", [0xA1, 0xA4, 0xA5])  # JIS row 1 symbols, hiragana, katakana
        return kana | double_byte_set("euc_jp", range(0xB0, 0xD0))  # JIS level 1, 2965 kanji
    if face == "KR":
        return double_byte_set("euc_kr", range(0xB0, 0xC9))  # KS X 1001, 2350 hangul syllables
    raise ValueError(face)


def text_characters():
    """Characters the game's own texts use, per face."""
    per_face = {face: set() for face in FACE_INDEX}
    for language, face in LANGUAGE_FACE.items():
        path = DATA / "Language" / f"{language}.txt"
        if path.exists():
            # Only the texts: keys such as "Ending.情侣装" are never drawn, and Chinese keys
            # would put Chinese glyphs into the Korean and Japanese faces.
            for line in path.read_text(encoding="utf-8").splitlines():
                per_face[face] |= set(line.partition("=")[2])
    for path in sorted(DATA.rglob("*.json")):
        per_face["SC"] |= set(path.read_text(encoding="utf-8"))
    return per_face


def subset(face, chars, out_dir):
    printable = sorted(c for c in chars if unicodedata.category(c)[0] != "C")  # no control characters
    unicodes = ",".join(f"U+{ord(c):04X}" for c in printable)
    out = out_dir / f"LoveDrops-{face}.otf"
    subprocess.run(
        [
            "pyftsubset",
            str(NOTO),
            f"--font-number={FACE_INDEX[face]}",
            f"--unicodes={unicodes}",
            f"--output-file={out}",
            "--layout-features=kern,liga,vert,locl,palt,halt,vpal",
            "--no-hinting",
            "--drop-tables+=DSIG,VORG",
            "--name-IDs=*",
            "--name-legacy",
        ],
        check=True,
    )
    print(f"{out.relative_to(ROOT)}: {len(printable)} characters, {out.stat().st_size // 1024} KiB")


def main():
    out_dir = DATA / "fonts"
    out_dir.mkdir(parents=True, exist_ok=True)
    texts = text_characters()
    for face in FACE_INDEX:
        subset(face, shared_set() | common_set(face) | texts[face], out_dir)


if __name__ == "__main__":
    sys.exit(main())
