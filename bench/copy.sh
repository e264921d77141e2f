#!/usr/bin/env bash
# A 30-second cut from the middle of a 10-minute 1080p H.264/AAC phone clip, taken three ways
# through clipwright-cli: the lossless cut (-t copy) against H.264 at Superb; beside them
# ffmpeg's own stream copy of the same cut as a peer. Each row: the median wall time and CPU
# time (user + system) over the runs and the output's size; the last line is the lossless
# cut's share of the Superb conversion's time (budget: under 0.1).
#
#   bash bench/copy.sh [build dir, default build] [runs, default 3]
# The source is made on first use and kept in <build dir>/bench-media.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
build=${1:-build}
runs=${2:-3}
case $build in /*) ;; *) build="$PWD/$build" ;; esac
[ -x "$build/Clipwright/clipwright-cli" ] || { echo "no $build/Clipwright: build first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (package time)" >&2; exit 1; }
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "runs must be a positive number" >&2; exit 1; }

media="$build/bench-media"
mkdir -p "$media"
source_clip="$media/phone-10min-1080p.mp4"
if [ ! -s "$source_clip" ]; then
  echo "Making a 10-minute 1080p clip (a few minutes, once)..." >&2
  ffmpeg -v error -y -f lavfi -i "testsrc2=size=1920x1080:rate=30:duration=600" \
    -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=600" \
    -c:v libx264 -preset ultrafast -g 60 -pix_fmt yuv420p -b:v 12M -c:a aac -b:a 192k \
    -shortest "$source_clip.part"
  mv "$source_clip.part" "$source_clip"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A program folder of its own: the runs' log.txt stays out of the build.
mkdir -p "$work/Program/Config"
cp "$build/Clipwright/clipwright-cli" "$build/Clipwright/tcore" "$build/Clipwright/mcore" "$work/Program/"

# run_once NAME COMMAND...: prints "wall cpu bytes" of one run.
run_once() {
  local name=$1; shift
  rm -rf "$work/out"; mkdir -p "$work/out"
  /usr/bin/time -f '%e %U %S' -o "$work/time" "$@" >/dev/null 2>"$work/err" || {
    echo "$name failed:" >&2; cat "$work/err" >&2; exit 1; }
  read -r wall user sys <"$work/time"
  local bytes
  bytes=$(find "$work/out" -type f -printf '%s\n' | awk '{s += $1} END {print s + 0}')
  echo "$wall $(echo "$user + $sys" | bc) $bytes"
}

declare -A wall_of
row() { # row NAME COMMAND...
  local name=$1; shift
  local walls=() cpus=() bytes=0 i line
  for i in $(seq 1 "$runs"); do
    line=$(run_once "$name" "$@")
    read -r w c bytes <<<"$line"
    walls+=("$w"); cpus+=("$c")
  done
  wall_of[$name]=$(median "${walls[@]}")
  printf '%-28s %9s s %9s s %12s bytes\n' "$name" "${wall_of[$name]}" "$(median "${cpus[@]}")" "$bytes"
}

cli=("$work/Program/clipwright-cli" --start 5:00 --end 5:30 -o "$work/out")
printf '%-28s %11s %11s %18s\n' "30 s of 10 min, 1080p" "wall" "cpu" "output"
row "clipwright copy" "${cli[@]}" -t copy "$source_clip"
row "clipwright h264 superb" "${cli[@]}" -t h264 -q superb "$source_clip"
row "ffmpeg -c copy (peer)" ffmpeg -v error -y -ss 300 -i "$source_clip" -t 30 -c copy \
  -movflags faststart "$work/out/peer.mp4"
echo "copy / superb: $(echo "scale=4; ${wall_of[clipwright copy]} / ${wall_of[clipwright h264 superb]}" | bc)"
