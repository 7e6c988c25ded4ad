#!/bin/sh
# Makes the README's screenshots, docs/screenshots/*.png, with the game running headless from
# an empty store of its own, in English and without ads. A shot is taken some seconds of game
# time after boot, or after the end of a scenario in tools/screenshots/ that walks to the
# screen (format: tests/scenarios/README.md); and a grid of the main screens per language (at
# the end). Builds the debug game first; needs ImageMagick (montage) for the grids.
set -e
cd "$(dirname "$0")/.."
cmake --preset debug >/dev/null
cmake --build --preset debug -j"$(nproc)" --target lovedrops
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
# Every chapter that has a start scenario in tools/screenshots/.
for scenario in tools/screenshots/level_*.scenario; do
    chapter=$(basename "$scenario" .scenario)
    shot "$chapter" 0.5 "$chapter"
done

# One picture per language, docs/screenshots/grid_<language>.png: the start screen, level
# selection, chapter 22 with the banner advertisement (so with the desktop native part), its
# success panel with the ending's title, the gallery's large view and the tip view with its
# clue revealed, side by side at a third of their size.
for language in zh-Hans:CN zh-Hant:CT en:EN ja:JP ko:KR; do
    code=${language%%:*}
    name=${language##*:}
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
    # shellcheck disable=SC2086 # one word per frame
    montage $frames -tile 6x1 -geometry 360x640+6+6 -background '#5A3A4A' -depth 8 \
        -define png:compression-level=9 "$out/grid_$name.png"
    echo "$out/grid_$name.png"
done
