#!/bin/sh
# Runs every fuzz target (or those named) for SECONDS each, from its committed seeds
# (tests/fuzz/corpus/<target>/) and the generated deep-nesting seeds. What the fuzzer finds on
# the way is kept in BUILD/fuzz_corpus/<target>/, so a later run goes on from there; a crash's
# input lands in BUILD/fuzz_crashes/<target>/. Exits non-zero when any target crashed.
# Usage: tests/fuzz/run_fuzzers.sh BUILD SECONDS [JOBS] [TARGET...]
#   BUILD    the fuzz preset's build folder (build/fuzz)
#   SECONDS  fuzzing time of each target, per job
#   JOBS     fuzzing processes per target, side by side (default 1)
set -e
build=$(cd "${1:?usage: $0 BUILD SECONDS [JOBS] [TARGET...]}" && pwd)
seconds=${2:?usage: $0 BUILD SECONDS [JOBS] [TARGET...]}
jobs=${3:-1}
[ $# -ge 3 ] && shift 3 || shift $#
here=$(cd "$(dirname "$0")" && pwd)
targets=${*:-scene_file language_file ad_configuration scenario_parser data_table}

"$here/make_deep_seeds.sh" "$build/fuzz_corpus"
failed=""
for target in $targets; do
    program="$build/tests/fuzz/${target}_fuzz"
    work="$build/fuzz_corpus/$target"
    crashes="$build/fuzz_crashes/$target"
    mkdir -p "$work" "$crashes"
    # Limits of one run: 10 s (a hang), 2 GB of memory (a runaway allocation); inputs up to the
    # largest seed (the deep-nesting ones).
    set -- -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$crashes/"
    [ "$jobs" -gt 1 ] && set -- "$@" -jobs="$jobs" -workers="$jobs"
    echo "== $target: $seconds s x $jobs"
    if ! (cd "$crashes" && "$program" "$@" "$work" "$here/corpus/$target"); then
        failed="$failed $target"
    fi
done
if [ -n "$failed" ]; then
    echo "fuzzing found crashes in:$failed (inputs under $build/fuzz_crashes/)" >&2
    exit 1
fi
echo "fuzzing: no crash in $targets"
