#!/bin/sh
# Developer tool, never run by the build: unpacks the Fluent emoji npm package into the
# git-ignored cache, from which svgkit.emoji() copies a newly named SVG into sources/fluent/
# once (then commit it). The build itself reads only sources/.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$here/cache"
cd "$here/cache"
[ -f fluentui-emoji-1.3.0.tgz ] || npm pack fluentui-emoji@1.3.0
rm -rf fluentui-emoji && mkdir fluentui-emoji
tar xzf fluentui-emoji-1.3.0.tgz -C fluentui-emoji --strip-components=1
echo "flat SVGs in $here/cache/fluentui-emoji/icons/flat"
