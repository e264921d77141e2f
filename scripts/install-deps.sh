#!/usr/bin/env bash
# Installs what Clipwright needs to build, run and test on Debian 12.
set -euo pipefail
packages=(
  gcc g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins qt6-svg-dev libgl-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libavformat-dev libavcodec-dev libavfilter-dev libswscale-dev libswresample-dev libavutil-dev
  libopencore-amrnb-dev libmpv-dev libxcb-shape0-dev
  fonts-liberation fonts-wqy-microhei
  googletest libgtest-dev
  ffmpeg xvfb xauth x11-apps x11-utils libx11-dev imagemagick xdotool openbox dbus time
  desktop-file-utils appstream dpkg-dev debhelper file procps passwd lintian parallel
  at-spi2-core python3-pyatspi
  util-linux mount coreutils libc-bin
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # Another program may hold apt's locks (unattended-upgrades does on a fresh desktop).
  # apt-get waits for dpkg's lock itself (DPkg::Lock::Timeout); the lock of the package
  # lists is tried again here. After five minutes the script says what blocked it.
  wait_s=300
  apt_get() { # apt-get with its arguments; retries while another program holds a lock
    local deadline=$((SECONDS + wait_s)) errors status told=
    errors=$(mktemp)
    while true; do
      status=0
      $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$wait_s" "$@" \
        2> >(tee "$errors" >&2) || status=$?
      wait # for tee
      [ "$status" -eq 0 ] && { rm -f "$errors"; return 0; }
      if ! grep -qE 'Could not get lock|Unable to (acquire|lock)' "$errors"; then
        rm -f "$errors"
        echo "install-deps.sh: apt-get $1 failed (exit $status); see its messages above." >&2
        exit 1
      fi
      if [ "$SECONDS" -ge "$deadline" ]; then
        rm -f "$errors"
        echo "install-deps.sh: another program has held apt's lock for $((wait_s / 60))" \
          "minutes (unattended-upgrades or a software updater?). Let it finish, then run" \
          "this script again." >&2
        exit 1
      fi
      [ -n "$told" ] || echo "install-deps.sh: another program holds apt's lock;" \
        "waiting up to $((wait_s / 60)) minutes for it..." >&2
      told=1
      sleep 5
    done
  }
  apt_get update
  apt_get install -y --no-install-recommends "${missing[@]}"
fi
