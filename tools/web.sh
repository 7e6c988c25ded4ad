#!/bin/sh
# The game in a browser. Installs what it needs, builds the libraries from Debian's sources once
# (build/web-deps/, tools/web/build_deps.sh), then the game with Emscripten into build/web/
# (index.html and its files), and:
#   tools/web.sh          serves build/web/ on http://127.0.0.1:8000/ until Ctrl-C
#   tools/web.sh build    only builds
#   tools/web.sh test     runs the browser tests in headless Chromium (tests/web/README.md)
#   tools/web.sh bench    prints the page's figures beside the desktop's (bench/web_bench.mjs)
set -eu
cd "$(dirname "$0")/.."
what=${1:-serve}
case "$what" in
    serve | build) tools/install-deps.sh web ;;
    test | bench) tools/install-deps.sh web-test ;;
    *)
        echo "usage: tools/web.sh [build|test|bench]" >&2
        exit 2
        ;;
esac
# emcc runs under the first python3 on the PATH unless told, and its optimizer finds Debian's
# acorn only through NODE_PATH.
export EMSDK_PYTHON=/usr/bin/python3 NODE_PATH=/usr/share/nodejs
tools/web/build_deps.sh
cmake --preset web >/dev/null
cmake --build --preset web -j"$(nproc)"
echo "web page: build/web/"

# The browser tests and the bench drive Debian's Chromium through playwright-core from npm
# (no browser of its own), installed into build/web-test/ from tests/web/package.json.
node_packages() {
    mkdir -p build/web-test
    cp tests/web/package.json tests/web/package-lock.json build/web-test/
    (cd build/web-test && npm ci --no-audit --no-fund --silent)
}

case "$what" in
    serve) exec node tests/web/serve.mjs build/web 8000 ;;
    test)
        node_packages
        # One test file at a time (Node 18, Debian's, runs files side by side otherwise): the
        # game runs in real time, and a page starved of the processor plays late.
        for test_file in tests/web/*.test.mjs; do
            node --test "$test_file"
        done
        ;;
    bench)
        node_packages
        node bench/web_bench.mjs
        ;;
esac
