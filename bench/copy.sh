#!/usr/bin/env bash
# Copying against converting, through clipwright-cli as a user runs it:
#   - a 30-second and a 5-minute cut from the middle of a 10-minute 1080p H.264/AAC phone clip,
#     taken as a lossless cut (-t copy), against copying the same number of bytes with head
#     (what the disk and the page cache cost), against H.264 at Superb, and beside them
#     ffmpeg's own stream copy as a peer;
#   - pass-through: a 2-minute 720p clip that already is what H.264 Excellent writes, copied
#     (the default) against --always-convert.
# Each row: the median wall time and CPU time (user + system) over the runs and the output's
# size; then the ratios the budgets name (lossless cut at most 2x the byte copy and under
# 0.05 of Superb; pass-through under 0.05 of the re-encode).
#
#   bash bench/copy.sh [build dir, default build] [runs, default 3]
# The sources are made on first use (some minutes) and kept in <build dir>/bench-media.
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
# make_clip FILE SIZE SECONDS VIDEO-BITRATE: H.264 at 30 fps with AAC stereo 48000 Hz.
make_clip() {
  [ -s "$1" ] && return
  echo "Making $(basename "$1") (once)..." >&2
  ffmpeg -v error -y -f lavfi -i "testsrc2=size=$2:rate=30:duration=$3" \
    -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=$3" \
    -c:v libx264 -preset ultrafast -g 60 -pix_fmt yuv420p -b:v "$4" -maxrate "$4" -bufsize "$4" \
    -c:a aac -b:a 128k -ac 2 -shortest -f mp4 "$1.part"
  mv "$1.part" "$1"
}
source_clip="$media/phone-10min-1080p.mp4"
fitting_clip="$media/phone-2min-720p.mp4"
make_clip "$source_clip" 1920x1080 600 12M
make_clip "$fitting_clip" 1280x720 120 2M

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
  printf '%-30s %9s s %9s s %12s bytes\n' "$name" "${wall_of[$name]}" "$(median "${cpus[@]}")" "$bytes"
}

ratio() { echo "scale=4; ${wall_of[$1]} / ${wall_of[$2]}" | bc; }
cli=("$work/Program/clipwright-cli" -o "$work/out")
printf '%-30s %11s %11s %18s\n' "" "wall" "cpu" "output"
for cut in "300 330" "150 450"; do
  read -r start end <<<"$cut"
  seconds=$((end - start))
  echo "-- $seconds s of 10 min, 1080p"
  row "copy $seconds s" "${cli[@]}" --start "$start" --end "$end" -t copy "$source_clip"
  bytes=$(find "$work/out" -type f -printf '%s')
  row "head -c (cut's bytes) $seconds s" bash -c "head -c $bytes '$source_clip' > '$work/out/bytes'"
  row "h264 superb $seconds s" "${cli[@]}" --start "$start" --end "$end" -t h264 -q superb "$source_clip"
  row "ffmpeg -c copy $seconds s (peer)" ffmpeg -v error -y -ss "$start" -i "$source_clip" -t "$seconds" \
    -c copy -movflags faststart "$work/out/peer.mp4"
done
echo "-- 2 min 720p at 2 Mbit/s into H.264 Excellent"
row "pass-through" "${cli[@]}" -t h264 -q excellent "$fitting_clip"
row "re-encode (--always-convert)" "${cli[@]}" --always-convert -t h264 -q excellent "$fitting_clip"
echo
echo "copy / byte copy:    30 s $(ratio "copy 30 s" "head -c (cut's bytes) 30 s"), 5 min $(ratio "copy 300 s" "head -c (cut's bytes) 300 s")"
echo "copy / superb:       30 s $(ratio "copy 30 s" "h264 superb 30 s"), 5 min $(ratio "copy 300 s" "h264 superb 300 s")"
echo "pass-through / re-encode: $(ratio "pass-through" "re-encode (--always-convert)")"
