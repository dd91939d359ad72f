#!/usr/bin/env bash
# Runs every fuzz target for a bounded time, starting from the corpus kept
# here and the seeds made at build time. A crash, leak, hang, memory blow-up
# or undefined behaviour fails the run and shows the input that caused it.
# usage: fuzz/run.sh BUILD_DIR [SECONDS_PER_TARGET]   (BUILD_DIR configured with DRILLRUN_FUZZ=ON)
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-60}
kept=$(cd "$(dirname "$0")" && pwd)/corpus
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

status=0
for target in decode_table question_files decode_line packer unpack drill terminal_frames gift_reader moodle_xml_reader csv_reader; do
  work=$build/fuzz/work/$target
  rm -rf "$work/artifacts"
  mkdir -p "$work/corpus" "$work/artifacts"
  echo "fuzzing $target for ${seconds} s"
  # New inputs go to the work corpus, so the kept one only changes by hand;
  # a target may have no kept inputs or no seeds made for it yet.
  corpora=("$work/corpus")
  [ -d "$kept/$target" ] && corpora+=("$kept/$target")
  [ -d "$build/fuzz/seeds/$target" ] && corpora+=("$build/fuzz/seeds/$target")
  if "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
      "${corpora[@]}" >"$work/log" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units)' "$work/log" || true
    continue
  fi
  status=1
  echo "fuzz_$target FAILED; the end of its log ($work/log):"
  tail -n 60 "$work/log"
  for reproducer in "$work"/artifacts/*; do
    [ -e "$reproducer" ] || continue
    size=$(stat -c %s "$reproducer")
    echo "reproducer: $reproducer ($size bytes; rerun with $build/fuzz/fuzz_$target $reproducer)"
    head -c 4096 "$reproducer" | od -A x -t x1z -v
    [ "$size" -le 4096 ] || echo "... (the first 4096 of $size bytes)"
  done
done
exit $status
