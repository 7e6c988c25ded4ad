#!/bin/sh
# Makes the README's screenshots, docs/screenshots/*.png, with the game running headless from
# an empty store of its own, in English and without ads. A shot is taken some seconds of game
# time after boot, or after the end of a scenario in tools/screenshots/ that walks to the
# screen (format: tests/scenarios/README.md); a grid of the main screens per language; and a
# contact sheet of every chapter's first screen, every panel and every ending picture
# (docs/contact_sheet_screens.png), so that one look shows a scene that is off. Builds the debug
# game and tests first; needs ImageMagick (montage) for the grids and the sheet.
set -e
cd "$(dirname "$0")/.."
cmake --preset debug >/dev/null
cmake --build --preset debug -j4 --target lovedrops game_tests
game=build/debug/game/lovedrops
out=docs/screenshots
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# shot NAME SECONDS [SCENARIO]: docs/screenshots/NAME.png, SECONDS after boot or after the
# scenario tools/screenshots/SCENARIO.scenario.
shot() {
    if [ -n "$3" ]; then
        set -- "$1" "$2" --scenario "tools/screenshots/$3.scenario"
    else
        set -- "$1" "$2" --store "$scratch/$1.sqlite"
    fi
    if ! "$game" --headless --no-native --language en "$3" "$4" \
        --screenshot "$2" "$out/$1.png" >"$scratch/$1.log" 2>&1; then
        cat "$scratch/$1.log"
        echo "screenshots: $1 failed" >&2
        exit 1
    fi
    echo "$out/$1.png"
}

shot start_panel 3
shot level_selection 1.5 level_selection
shot settings_panel 1 settings_panel
shot achievement_gallery 1 achievement_gallery
shot play_screen 1 play_screen
# Every chapter that has a start scenario in tools/screenshots/, and every panel.
for scenario in tools/screenshots/level_*.scenario tools/screenshots/panel_*.scenario; do
    screen=$(basename "$scenario" .scenario)
    shot "$screen" 0.5 "$screen"
done

# drop_SYSTEMLANGUAGE.png: chapter 1's umbrella held over the heroine, with the drop ring (the
# game test that checks the ring saves the frame).
drop_shot() {
    if ! LANGUAGE="$1" LANG="$1.UTF-8" LOVEDROPS_SHOT_DIR="$scratch" build/debug/tests/game_tests \
        --gtest_filter='DropHighlightTest.*' >"$scratch/drop.log" 2>&1; then
        cat "$scratch/drop.log"
        echo "screenshots: the drop ring in $1 failed" >&2
        exit 1
    fi
    mv "$scratch/drop_target.png" "$2"
}
drop_shot en_US "$out/drop_target.png"
echo "$out/drop_target.png"

# One picture per language, docs/screenshots/grid_<language>.png: the start screen, level
# selection, chapter 22 with the banner advertisement (so with the desktop native part), its
# success panel with the ending's title, the gallery's large view, the tip view with its clue
# revealed and an item held over what would take it, side by side at a third of their size.
for language in zh-Hans:CN:zh_CN zh-Hant:CT:zh_TW en:EN:en_US ja:JP:ja_JP ko:KR:ko_KR; do
    code=${language%%:*}
    rest=${language#*:}
    name=${rest%%:*}
    locale=${rest#*:}
    frames=""
    for part in grid_start:0.3 level_selection:1.5 grid_level:0.3 grid_result:0.3 grid_gallery:0.3 \
        grid_tip:0.3; do
        scenario=${part%%:*}
        frame="$scratch/${name}_$scenario.png"
        if ! "$game" --headless --language "$code" --scenario "tools/screenshots/$scenario.scenario" \
            --screenshot "${part##*:}" "$frame" >"$scratch/$name.log" 2>&1; then
            cat "$scratch/$name.log"
            echo "screenshots: $name $scenario failed" >&2
            exit 1
        fi
        frames="$frames $frame"
    done
    drop_shot "$locale" "$scratch/${name}_drop.png"
    frames="$frames $scratch/${name}_drop.png"
    # shellcheck disable=SC2086 # one word per frame
    montage $frames -tile 7x1 -geometry 360x640+6+6 -background '#5A3A4A' -depth 8 \
        -define png:compression-level=9 "$out/grid_$name.png"
    echo "$out/grid_$name.png"
done

# The contact sheet: every chapter's first screen (the tutorial is level_25) and every panel,
# then every ending picture, each under its name.
screens=""
for chapter in $(seq 1 25); do screens="$screens $out/level_$chapter.png"; done
for panel in "$out"/panel_*.png; do screens="$screens $panel"; done
# shellcheck disable=SC2086 # one word per file
montage -label '%t' $screens -tile 8x -geometry 216x384+6+6 -pointsize 16 -background '#FFF4F8' \
    -depth 8 "$scratch/sheet_screens.png"
montage -label '%t' data/Image/Result/*.png -tile 12x -geometry 150x150+4+4 -pointsize 12 \
    -background '#FFF4F8' -depth 8 "$scratch/sheet_endings.png"
montage "$scratch/sheet_screens.png" "$scratch/sheet_endings.png" -tile 1x -geometry +0+12 \
    -background '#FFF4F8' -depth 8 -define png:compression-level=9 docs/contact_sheet_screens.png
echo docs/contact_sheet_screens.png
