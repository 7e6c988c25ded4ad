#!/bin/sh
# Installs the Debian packages the game needs to build, run and test, if any are missing.
# Usage: tools/install-deps.sh [play|test|package]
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

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        missing="$missing $p"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    sudo=""
else
    sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
