#!/bin/sh
# Regenerates every picture, font subset and sound under data/ from the committed sources,
# then the contact sheet and the mock level under docs/. Needs rsvg-convert (librsvg2-bin),
# ImageMagick, sox with libsox-fmt-base, pyftsubset (fonttools) and fonts-noto-cjk; fetches nothing.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
export PYTHONDONTWRITEBYTECODE=1  # keep tools/art free of __pycache__
python3 make_images.py
python3 chapters03_05.py  # chapters 3-5: their extra props and result pictures
python3 chapter09_10_results.py  # chapters 9-10: the result pictures the shared set lacks
python3 chapter06_08_art.py  # chapters 6-8: their extra cast and result pictures
python3 chapters11_13_results.py  # result pictures of chapters 11-13
python3 chapter14_17_art.py  # chapters 14, 15 and 17: their extra result pictures
python3 chapters19_24.py  # chapters 19-24: their extra result picture
python3 make_sounds.py
python3 make_fonts.py  # last: the font subsets cover the texts of data/**/*.json, the manifest included
python3 make_docs.py
python3 app_icon.py  # the desktop package's icons, packaging/linux/icons/
du -sh "$here/../../data"
