#!/bin/sh
# Makes the README's screenshots, docs/screenshots/*.png, with the game running headless from
# an empty store of its own, in English and without ads. A shot is taken some seconds of game
# time after boot, or after the end of a scenario in tools/screenshots/ that walks to the
# screen (format: tests/scenarios/README.md). Builds the debug game first.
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
for chapter in 1 2 3 4 5 16 18 19 20 21 22 23 24 25; do
    shot level_$chapter 0.5 level_$chapter
done
