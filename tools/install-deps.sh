#!/bin/sh
# Installs the Debian packages the game needs to build, run and test, if any are missing.
# Usage: tools/install-deps.sh [play|test|package|web|web-test]
set -e

packages="build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev \
libsdl2-mixer-dev nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev"
if [ "$1" = test ]; then
    # Mesa's EGL: the window tests run on SDL's offscreen video driver, which loads it; Xvfb:
    # one window test runs on an X server without a window manager.
    # The JDK: the JNI bridge's tests run on a real JVM, with Java stand-ins compiled by javac.
    # clang: CI builds and tests with it too (.ci/run).
    # python3: the include layers test runs tools/include_cycles.py.
    # libclang-rt-14-dev: clang's sanitizer and libFuzzer libraries (the fuzz preset), only
    # recommended by Debian 12's clang and so not installed with it here.
    packages="$packages libgtest-dev libbenchmark-dev libegl-mesa0 libgl1-mesa-dri xvfb \
openjdk-17-jdk-headless clang libclang-rt-14-dev python3"
fi
if [ "$1" = package ]; then
    # The Debian package's checks: lintian, AppStream and desktop-entry validators.
    packages="$packages dpkg-dev lintian appstream desktop-file-utils"
fi

if [ "$1" = web ] || [ "$1" = web-test ]; then
    # The browser build (tools/web.sh): Debian's emcc, with the acorn parser its optimizer needs
    # (found through NODE_PATH), dpkg-dev and tcl to unpack and prepare the libraries' Debian
    # sources, nlohmann-json's headers; Node.js and npm serve the page and drive the browser.
    packages="cmake pkg-config emscripten node-acorn dpkg-dev tcl xz-utils nlohmann-json3-dev"
    command -v node >/dev/null 2>&1 || packages="$packages nodejs"
    command -v npm >/dev/null 2>&1 || packages="$packages npm"
    # The browser tests run in Debian's Chromium, headless.
    [ "$1" = web-test ] && packages="$packages chromium"
fi

if [ "$(id -u)" -eq 0 ]; then
    sudo=""
else
    sudo="sudo"
fi

# The web build builds its libraries from Debian's source packages: apt-get source needs a
# deb-src entry for the archive this machine already uses.
if [ "$1" = web ] || [ "$1" = web-test ]; then
    sources=/etc/apt/sources.list.d/lovedrops-deb-src.sources
    if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        echo "Adding the deb-src entries of this machine's Debian archive: $sources"
        {
            for list in /etc/apt/sources.list.d/*.sources; do
                [ -e "$list" ] || continue
                awk 'BEGIN { RS = ""; ORS = "\n\n" } /(^|\n)Types: *deb( |\n|$)/ {
                    sub(/Types: *deb/, "Types: deb-src"); print }' "$list"
            done
        } | $sudo tee "$sources.new" >/dev/null
        if [ -e /etc/apt/sources.list ]; then
            sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list |
                $sudo tee "${sources%.sources}.list" >/dev/null
        fi
        $sudo mv "$sources.new" "$sources"
        $sudo apt-get update -qq
    fi
fi

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        missing="$missing $p"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
