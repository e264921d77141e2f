#!/usr/bin/env bash
# Runs the tests that start the program (end to end, under Xvfb) as a user runs the README's
# test command on a desktop: with the desktop's session packages installed (dbus-x11,
# at-spi2-core, xdg-desktop-portal), a session bus running, XDG_RUNTIME_DIR set to the
# session's folder and DISPLAY naming the desktop's screen. The packages this script
# installed are removed again afterwards, so the machine stays as bare as it was.
#
#   test-desktop.sh [ctest arguments, default: -L e2e]
set -euo pipefail
cd "$(dirname "$0")/.."
desktop=(dbus-x11 at-spi2-core xdg-desktop-portal)
added=()
for p in "${desktop[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || added+=("$p")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
session=$(mktemp -d)
bus_pid=
screen_pid=
cleanup() {
  [ -n "$bus_pid" ] && kill "$bus_pid" 2> /dev/null || true
  [ -n "$screen_pid" ] && kill "$screen_pid" 2> /dev/null || true
  rm -rf "$session"
  if [ ${#added[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y "${added[@]}" > /dev/null || true
  fi
}
trap cleanup EXIT
if [ ${#added[@]} -gt 0 ]; then
  $sudo apt-get update > /dev/null
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${added[@]}" > /dev/null
fi

# The desktop's session: its runtime folder, its bus and its screen.
chmod 700 "$session"
export XDG_RUNTIME_DIR="$session"
eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 | {
  read -r address
  read -r pid
  echo "export DBUS_SESSION_BUS_ADDRESS='$address'; bus_pid=$pid"
})"
Xvfb :97 -screen 0 1024x768x24 -nolisten tcp > /dev/null 2>&1 &
screen_pid=$!
export DISPLAY=:97

if [ "$#" -eq 0 ]; then
  set -- -L e2e
fi
bash scripts/test.sh "$@"
