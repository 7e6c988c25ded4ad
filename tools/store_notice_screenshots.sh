#!/bin/sh
# Makes docs/screenshots/store_notices.png: the notice a player gets at start in each of the five
# languages (columns: CN, CT, EN, JP, KR) for a damaged store, a store in a read-only folder
# and a store on a full disk (rows), each the top of the start screen 1.5 s after boot, headless.
# The read-only folder and the full disk are a read-only bind mount and a 2 MB tmpfs in a mount
# namespace of the game's own (unshare; as root, or with user namespaces). Builds the debug game
# first; needs sqlite3 and ImageMagick (montage).
set -e
cd "$(dirname "$0")/.."
cmake --preset debug >/dev/null
cmake --build --preset debug -j4 --target lovedrops
game=$(pwd)/build/debug/game/lovedrops
out=docs/screenshots
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if [ "$(id -u)" = 0 ]; then namespace="unshare --mount"; else namespace="unshare --map-root-user --mount"; fi

# seed STORE: a store of 200 entries, several pages long.
seed() {
    sqlite3 "$1" "PRAGMA journal_mode = WAL;
        CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)
        INSERT INTO entries SELECT 'Item' || i, hex(randomblob(30)) FROM n;" >/dev/null
}

# shoot PROBLEM LANGUAGE FRAME: the start screen with the notice for PROBLEM.
shoot() {
    folder="$scratch/$1-$2"
    mkdir -p "$folder"
    store="$folder/store.sqlite"
    run="$game --headless --no-native --language $2 --store $store --screenshot 1.5 $3"
    case $1 in
    damaged) # one page of entries overwritten
        seed "$store"
        dd if=/dev/zero of="$store" bs=4096 seek=3 count=1 conv=notrunc 2>/dev/null
        $run ;;
    readonly)
        seed "$store"
        $namespace sh -c "mount --bind '$folder' '$folder' &&
            mount -o remount,ro,bind '$folder' '$folder' && exec $run" ;;
    full)
        $namespace sh -c "mount -t tmpfs -o size=2m tmpfs '$folder' &&
            sqlite3 '$store' 'CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
                INSERT INTO entries VALUES (1, 1)' &&
            { dd if=/dev/zero of='$folder/filler' bs=4096 2>/dev/null;
              dd if=/dev/zero of='$folder/filler' bs=1 oflag=append conv=notrunc 2>/dev/null; true; } &&
            exec $run" ;;
    esac >"$folder.log" 2>&1 || { cat "$folder.log"; echo "store notices: $1 $2 failed" >&2; exit 1; }
}

frames=""
for problem in damaged readonly full; do
    for language in zh-Hans zh-Hant en ja ko; do
        frame="$scratch/$problem-$language.png"
        shoot "$problem" "$language" "$frame"
        frames="$frames ${frame}[1080x440+0+280]"  # the top of the screen, where the notice shows
    done
done
# shellcheck disable=SC2086 # one word per frame
montage $frames -tile 5x3 -geometry 540x220+4+4 -background '#5A3A4A' -depth 8 \
    -define png:compression-level=9 "$out/store_notices.png"
echo "$out/store_notices.png"
