#!/usr/bin/env bash
# Pictures per byte: Clipwright's H.264 Normal (constant quality under the level's cap)
# beside the same job at the average bitrate it used before, `ffmpeg -crf 23` at the same
# frame size and, where Debian's handbrake-cli is installed, HandBrake's "Fast 480p30", on
# a still real clip (4:3), a moving real clip, a portrait phone-shaped clip made from it and
# a hard generated one. Prints one table row per clip and tool: frame, size, video kbit/s,
# time and SSIM against the source scaled to the output's frame.
#
#   bench/quality.sh [build folder]     (real clips: Debian's opencv-doc)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
app="$PWD/$build/Clipwright"
data=/usr/share/doc/opencv-doc/examples/data
[ -x "$app/clipwright-cli" ] || { echo "build the program first" >&2; exit 1; }
[ -f "$data/vtest.avi" ] || { echo "install opencv-doc for the real clips" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$app" "$work/app"
rm -f "$work/app/log.txt" "$work/app/Config/"*.ini

ffmpeg -v error -f lavfi -i "testsrc2=size=1280x720:rate=30,noise=alls=40:allf=t" -t 30 \
  -c:v libx264 -preset ultrafast -qp 0 "$work/hard.mkv"
# A portrait phone clip: the moving clip's middle, 9:16, at 1080x1920.
ffmpeg -v error -i "$data/Megamind.avi" -vf "crop=ih*9/16:ih,scale=1080:1920,setsar=1" \
  -c:v libx264 -preset veryfast -crf 12 -c:a copy "$work/portrait.mkv"
clips=("still 4:3|$data/vtest.avi" "moving|$data/Megamind.avi" "portrait 9:16|$work/portrait.mkv"
  "hard|$work/hard.mkv")

ssim() { # output, source
  local size
  size=$(ffprobe -v error -select_streams v:0 -show_entries stream=width,height -of csv=p=0:s=x "$1")
  ffmpeg -v info -i "$1" -i "$2" -filter_complex \
    "[1:v]scale=${size/x/:}:flags=bicubic,setsar=1[ref];[0:v]setsar=1[out];[out][ref]ssim" \
    -f null - 2>&1 | sed -n 's/.*All:\([0-9.]*\).*/\1/p' | tail -1
}
row() { # clip, tool, output, seconds, source
  local bytes kbits frame
  bytes=$(stat -c %s "$3")
  kbits=$(ffprobe -v error -select_streams v:0 -show_entries stream=bit_rate -of csv=p=0 "$3")
  frame=$(ffprobe -v error -select_streams v:0 -show_entries stream=width,height -of csv=p=0:s=x "$3")
  printf '| %s | %s | %s | %s | %.0f | %.1f | %s |\n' "$1" "$2" "$frame" \
    "$(awk -v b="$bytes" 'BEGIN { printf "%.2f MB", b / 1048576 }')" "$((kbits / 1000))" "$4" "$(ssim "$3" "$5")"
}
timed() { # command...: prints the seconds it took
  local start end
  start=$(date +%s.%N)
  "$@" > /dev/null 2>&1
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", e - s }'
}

echo "| clip | tool | frame | size | video kbit/s | seconds | SSIM |"
echo "|---|---|---|---|---|---|---|"
for entry in "${clips[@]}"; do
  name=${entry%%|*} source=${entry#*|}
  out="$work/${name%% *}"
  mkdir -p "$out"
  t=$(timed "$work/app/clipwright-cli" -t h264 -q normal -o "$out/cw" "$source")
  produced=$(ls "$out/cw/"*)
  row "$name" "Clipwright H.264 Normal" "$produced" "$t" "$source"
  # The same job at the average bitrate it used before: its command line without -crf and
  # with the former cap of 1.5 times the bitrate.
  line=$(grep -a 'parameter: ' "$work/app/log.txt" | tail -1 | tr -d '\r' | sed 's/.*parameter: //')
  rate=$(echo "$line" | sed -n 's/.* -b \([0-9]*\).*/\1/p')
  before=$(echo "$line" | sed "s/ -crf [0-9]* -maxrate [0-9]*/ -maxrate $((rate * 3 / 2))/" |
    sed "s#\"$out/cw/[^\"]*\"#\"$out/before.mp4\"#")
  t=$(timed bash -c "cd '$work/app' && $before")
  row "$name" "the same at its average bitrate" "$out/before.mp4" "$t" "$source"
  size=$(ffprobe -v error -select_streams v:0 -show_entries stream=width,height -of csv=p=0:s=x "$produced")
  t=$(timed ffmpeg -v error -y -i "$source" -vf "scale=${size/x/:}" -c:v libx264 -crf 23 \
    -c:a aac "$out/ffmpeg.mp4")
  row "$name" "ffmpeg -crf 23, same size" "$out/ffmpeg.mp4" "$t" "$source"
  if command -v HandBrakeCLI > /dev/null; then
    t=$(timed HandBrakeCLI -i "$source" -o "$out/handbrake.mp4" -Z "Fast 480p30")
    row "$name" "HandBrake Fast 480p30" "$out/handbrake.mp4" "$t" "$source"
  fi
done
