#!/bin/sh
# Builds the libraries the browser build links, for WebAssembly with Debian's emcc, from
# Debian 12's own source packages (apt-get source): zlib, libpng, FreeType, SQLite, SDL2,
# SDL2_image (PNG through libpng), SDL2_ttf and SDL2_mixer (Ogg Vorbis through its built-in
# stb_vorbis), plus the nlohmann-json headers. Emscripten's own SDL2 ports would download them
# at build time, which we never do.
#
# Each library lands once in build/web-deps/emscripten-<version>/<name>-<version>/ (include/,
# lib/), so a new Debian release of one of them rebuilds only that one; a folder counts once
# its ".built" mark is there, so a build that was cut short is done again. At the end
# web-deps.cmake, beside them, tells CMake where each one is.
# Usage: tools/web/build_deps.sh (from anywhere; needs what tools/install-deps.sh web installs)
set -eu
cd "$(dirname "$0")/../.."
repo=$(pwd)
jobs=$(nproc)
emscripten=$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')
cache="$repo/build/web-deps/emscripten-$emscripten"
mkdir -p "$cache/src"
# The same optimisation as the game's release build; no debug information.
flags="-O2"

# The version apt-get source would fetch of a source package, e.g. 2.26.5+dfsg-1.
source_version() {
    apt-get source --print-uris -qq "$1" | awk '$2 ~ /\.dsc$/ { print $2 }' |
        sed 's/^[^_]*_//; s/\.dsc$//; s/^[0-9]*://'
}

# Unpacks source package $1 (Debian's patches applied) into a fresh folder, prints its path.
unpack() {
    work="$cache/src/$1"
    rm -rf "$work"
    mkdir -p "$work"
    (cd "$work" && apt-get source -qq "$1" >/dev/null 2>&1) || {
        echo "web deps: apt-get source $1 failed (is there a deb-src entry?)" >&2
        exit 1
    }
    find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# cmake_build SOURCE PREFIX [cmake options...]: configure, build and install a CMake project.
cmake_build() {
    src=$1
    prefix=$2
    shift 2
    emcmake cmake -S "$src" -B "$src/web-build" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_FIND_ROOT_PATH="$roots" -DCMAKE_PREFIX_PATH="$roots" "$@" >"$src/configure.log" 2>&1 ||
        { tail -n 30 "$src/configure.log"; exit 1; }
    cmake --build "$src/web-build" -j"$jobs" >"$src/build.log" 2>&1 ||
        { tail -n 30 "$src/build.log"; exit 1; }
    cmake --install "$src/web-build" >/dev/null
}

# The prefixes built so far, for the libraries that need them.
roots=""
cmake_lines=""

# library NAME SOURCE_PACKAGE BUILD_FUNCTION: builds it unless its folder is already there.
library() {
    version=$(source_version "$2")
    [ -n "$version" ] || { echo "web deps: no source package $2" >&2; exit 1; }
    prefix="$cache/$1-$version"
    if [ ! -e "$prefix/.built" ]; then
        echo "web deps: building $1 $version"
        rm -rf "$prefix"
        mkdir -p "$prefix/include" "$prefix/lib"
        src=$(unpack "$2")
        "$3" "$src" "$prefix"
        rm -rf "$cache/src/$2"
        touch "$prefix/.built"
    fi
    roots="${roots:+$roots;}$prefix"
    variable=$(echo "$1" | tr 'a-z-' 'A-Z_')
    cmake_lines="${cmake_lines}set(LOVEDROPS_WEB_$variable \"$prefix\")
"
}

# emcc_archive PREFIX LIBRARY SOURCES...: compiles C files into PREFIX/lib/libLIBRARY.a.
emcc_archive() {
    prefix=$1
    name=$2
    shift 2
    objects=""
    for c in "$@"; do
        object="${c%.c}.o"
        emcc $flags -c "$c" -o "$object"
        objects="$objects $object"
    done
    # shellcheck disable=SC2086 # one word per object
    emar rcs "$prefix/lib/lib$name.a" $objects
}

build_zlib() {
    # zlib's configure would find unistd.h; the plain sources need to be told.
    (cd "$1" && flags="$flags -DHAVE_UNISTD_H" && emcc_archive "$2" z adler32.c compress.c crc32.c deflate.c gzclose.c gzlib.c \
        gzread.c gzwrite.c infback.c inffast.c inflate.c inftrees.c trees.c uncompr.c zutil.c)
    cp "$1/zlib.h" "$1/zconf.h" "$2/include/"
}

build_libpng() {
    cp "$1/scripts/pnglibconf.h.prebuilt" "$1/pnglibconf.h"
    (cd "$1" && flags="$flags -I$LOVEDROPS_ZLIB/include" &&
        emcc_archive "$2" png16 png.c pngerror.c pngget.c pngmem.c pngpread.c pngread.c \
            pngrio.c pngrtran.c pngrutil.c pngset.c pngtrans.c pngwio.c pngwrite.c pngwtran.c \
            pngwutil.c)
    cp "$1/png.h" "$1/pngconf.h" "$1/pnglibconf.h" "$2/include/"
    ln -s libpng16.a "$2/lib/libpng.a"
}

build_freetype() {
    # Our zlib (without it FreeType brings a copy of its own, which clashes with it at the
    # link); no bzip2, PNG glyphs, HarfBuzz or Brotli: the game's fonts are plain OpenType.
    cmake_build "$1" "$2" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
        -DZLIB_INCLUDE_DIR="$LOVEDROPS_ZLIB/include" -DZLIB_LIBRARY="$LOVEDROPS_ZLIB/lib/libz.a"
}

build_sqlite() {
    # The amalgamation (one sqlite3.c) is made by the source tree's own build, on the host.
    (cd "$1" && ./configure >/dev/null 2>&1 && make sqlite3.c >/dev/null 2>&1) ||
        { echo "web deps: sqlite3.c could not be made" >&2; exit 1; }
    # No threads in the page and no loadable extensions there. Exclusive locking: the page's
    # file system has no shared memory for the write-ahead log's index (the "-shm" file), which
    # SQLite then keeps in the connection's own memory; the page is the file's only user.
    (cd "$1" && flags="$flags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
        -DSQLITE_DEFAULT_LOCKING_MODE=1" &&
        emcc_archive "$2" sqlite3 sqlite3.c)
    cp "$1/sqlite3.h" "$2/include/"
}

build_sdl2() {
    cmake_build "$1" "$2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}

build_sdl2_image() {
    # PNG only, through libpng (which also saves the game's screenshots).
    cmake_build "$1" "$2" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
        -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_DEPS_SHARED=OFF \
        -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
        -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
        -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF \
        -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
        -DPNG_PNG_INCLUDE_DIR="$LOVEDROPS_LIBPNG/include" \
        -DPNG_LIBRARY="$LOVEDROPS_LIBPNG/lib/libpng16.a" \
        -DZLIB_INCLUDE_DIR="$LOVEDROPS_ZLIB/include" -DZLIB_LIBRARY="$LOVEDROPS_ZLIB/lib/libz.a"
}

build_sdl2_ttf() {
    cmake_build "$1" "$2" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
}

build_sdl2_mixer() {
    # Ogg Vorbis (all the game's sound) through the stb_vorbis that comes with SDL_mixer.
    cmake_build "$1" "$2" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
        -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF
}


library zlib zlib build_zlib
LOVEDROPS_ZLIB=$prefix
library libpng libpng1.6 build_libpng
LOVEDROPS_LIBPNG=$prefix
library freetype freetype build_freetype
library sqlite sqlite3 build_sqlite
library sdl2 libsdl2 build_sdl2
library sdl2-image libsdl2-image build_sdl2_image
library sdl2-ttf libsdl2-ttf build_sdl2_ttf
library sdl2-mixer libsdl2-mixer build_sdl2_mixer
# nlohmann-json is headers only: Debian's own, copied so that the build sees no other host
# header.
version=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)
prefix="$cache/nlohmann-json-$version"
if [ ! -e "$prefix/.built" ]; then
    mkdir -p "$prefix/include"
    cp -r /usr/include/nlohmann "$prefix/include/"
    touch "$prefix/.built"
fi
cmake_lines="${cmake_lines}set(LOVEDROPS_WEB_NLOHMANN_JSON \"$prefix\")
"

printf '# Written by tools/web/build_deps.sh: where each library of the browser build is.\n%s' \
    "$cmake_lines" >"$cache/web-deps.cmake.new"
mv "$cache/web-deps.cmake.new" "$cache/web-deps.cmake"
ln -sfn "emscripten-$emscripten/web-deps.cmake" "$repo/build/web-deps/web-deps.cmake"
echo "web deps: ready in $cache"
