#!/bin/sh
# Writes the deep-nesting seeds into the working corpora under OUT (one folder per target, as
# run_fuzzers.sh lays them out): scene objects nested DEPTH levels deep through "children", a
# field value and table and ad-configuration members nested DEPTH arrays deep. Generated rather
# than committed: at the default depth of 10000 a file is a few hundred kilobytes.
# Usage: tests/fuzz/make_deep_seeds.sh OUT [DEPTH]
set -e
out=$1
depth=${2:-10000}
[ -n "$out" ] || { echo "usage: $0 OUT [DEPTH]" >&2; exit 2; }

# repeat TEXT: TEXT written DEPTH times.
repeat() {
    i=0
    while [ "$i" -lt "$depth" ]; do
        printf '%s' "$1"
        i=$((i + 1))
    done
}

mkdir -p "$out/scene_file" "$out/data_table" "$out/ad_configuration"
{
    printf '{"name":"Deep","objects":['
    repeat '{"name":"n","children":['
    repeat ']}'
    printf ']}'
} >"$out/scene_file/deep_children.json"
{
    printf '{"name":"DeepValue","objects":[{"name":"n","components":[{"type":"Image","picture":'
    repeat '['
    repeat ']'
    printf '}]}]}'
} >"$out/scene_file/deep_field_value.json"
{
    printf '{"itemDataAll":[{"itemGrounp":'
    repeat '['
    repeat ']'
    printf '}]}'
} >"$out/data_table/deep_lists.json"
{
    printf '{"Banner":'
    repeat '{"a":'
    printf '0'
    repeat '}'
    printf ',"CP":"CSJ","INFO":"CSJ","VIDEO":"CSJ"}'
} >"$out/ad_configuration/deep_objects.json"
