#!/bin/sh
# Builds the Debian package (build/package/lovedrops_<version>_<arch>.deb) and checks it the way
# a player would meet it: lintian and the AppStream and desktop-entry validators find no error,
# the unpacked package holds every data file, and the unpacked game, with only its unpacked
# data, prints its version and plays a chapter to its ending. Fails on any fault.
set -eu
cd "$(dirname "$0")/.."
repo=$(pwd)
tools/install-deps.sh package
cmake --preset package >/dev/null
cmake --build --preset package -j"$(nproc)"
(cd build/package && rm -f ./*.deb && cpack -G DEB >/dev/null)
deb=$(ls build/package/lovedrops_*.deb)
echo "built $deb"

# lintian prints E: for errors; warnings are reported but do not fail.
lintian --fail-on error "$deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
desktop-file-validate "$root"/usr/share/applications/*.desktop

# Every data file the game reads is in the package (the notes for authors, *.md, are not).
(cd data && find . -type f ! -name '*.md' | sort) >"$root/expected"
(cd "$root/usr/share/lovedrops" && find . -type f | sort) >"$root/packaged"
if ! diff -u "$root/expected" "$root/packaged"; then
    echo "the package's data differs from data/ (above)" >&2
    exit 1
fi

game="$root/usr/games/lovedrops"
"$game" --version
# Played from a folder outside the source tree, so nothing but the unpacked data can be found.
(cd "$root" && env -u LOVEDROPS_DATA "$game" --scenario "$repo/tests/scenarios/ch01_yu_zhong_lang_man.scenario")
echo "package checked: $deb"
