#!/usr/bin/env bash
# The package as the README installs it serves every language: the CJK font and Qt's own
# translations are taken away first, then the package is installed with
# `apt-get install --no-install-recommends`, and the installed program is started under
# Xvfb in Chinese and in German and read through AT-SPI, as a screen reader does. Its
# Chinese captions must be covered by an installed font (else they show as boxes) and Qt's
# own file dialog must speak German. Afterwards the package is purged and the packages
# taken away are back, marked as they were.
#
#   run_package_languages.sh <build folder>
# Needs root (apt-get); exits 77 (skipped) without it, without the tools, or when a
# Clipwright package is installed on the machine (this test does not replace it).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?build folder}
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: installing a package needs root"
  exit 77
fi
for tool in apt-get apt-mark dpkg-deb cpack Xvfb xdotool fc-list dbus-run-session python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] && /usr/bin/python3 -c "import pyatspi" 2>/dev/null ||
  { echo "skipped: AT-SPI is missing"; exit 77; }
if dpkg-query -W -f '${Status}' clipwright 2>/dev/null | grep -q 'ok installed'; then
  echo "skipped: a Clipwright package is installed; this test does not replace it"
  exit 77
fi
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ "${CLIPWRIGHT_OWN_BUS:-}" != 1 ]; then
  CLIPWRIGHT_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
# shellcheck source=../e2e/x11_driver.sh
. "$here/../e2e/x11_driver.sh"

work=$(mktemp -d /tmp/clipwright-languages.XXXXXX)
chmod 755 "$work"
program=
bus=
installed=0
# The packages that give the languages their glyphs and Qt's dialogs their words; those the
# machine has are taken away before the install and given back afterwards.
language_packages=(fonts-wqy-microhei fonts-noto-cjk qt6-translations-l10n)
taken=()
manual=()
cleanup() {
  [ -n "$program" ] && kill -KILL "$program" 2> /dev/null || true
  [ -n "$bus" ] && kill "$bus" 2> /dev/null || true
  xd_stop_xvfb
  [ "$installed" -eq 1 ] && apt-get purge -y clipwright > "$work/purge.log" 2>&1 || true
  if [ "${#taken[@]}" -gt 0 ]; then
    apt-get install -y --no-install-recommends "${taken[@]}" > "$work/restore.log" 2>&1 ||
      { echo "could not give back ${taken[*]}" >&2; cat "$work/restore.log" >&2; }
    apt-mark auto "${taken[@]}" > /dev/null 2>&1 || true
    [ "${#manual[@]}" -eq 0 ] || apt-mark manual "${manual[@]}" > /dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
check() { # description, command...
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what" >&2; failures=$((failures + 1)); fi
}
fail() {
  echo "FAILED: $*" >&2
  xd_server_report >&2
  echo "--- program output" >&2
  cat "$work/stderr" >&2 2> /dev/null || true
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/deb" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/deb/clipwright_*.deb)

# ---- a machine without the language packages ----
for package in "${language_packages[@]}"; do
  dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || continue
  taken+=("$package")
  [ -n "$(apt-mark showmanual "$package")" ] && manual+=("$package")
done
if [ "${#taken[@]}" -gt 0 ]; then
  # Only these may go: a machine whose other packages need them keeps them, and the test
  # cannot show what the install brings.
  others=$(apt-get -s remove "${taken[@]}" | sed -n 's/^Remv \([^ ]*\).*/\1/p' |
    grep -vxF -f <(printf '%s\n' "${taken[@]}") || true)
  if [ -n "$others" ]; then
    taken=()
    echo "skipped: other packages need the language packages: $others"
    exit 77
  fi
  apt-get remove -y "${taken[@]}" > "$work/remove.log" 2>&1 ||
    { cat "$work/remove.log" >&2; exit 1; }
fi

# ---- the README's install ----
installed=1
apt-get install -y --no-install-recommends "$deb" > "$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; exit 1; }
check "the install brings Qt's translations" test -f /usr/share/qt6/translations/qtbase_de.qm
check "the install brings a font for Chinese" test -n "$(fc-list :lang=zh-cn family)"

# ---- the installed program in a language, read as a screen reader reads it ----
xd_start_xvfb 1024x768x24
/usr/libexec/at-spi-bus-launcher --launch-immediately > /dev/null 2>&1 &
bus=$!
mkdir -p "$work/home/run"
chmod 700 "$work/home/run"
start_in() { # LANG value
  env -i HOME="$work/home" XDG_RUNTIME_DIR="$work/home/run" PATH=/usr/bin:/bin \
    DISPLAY="$DISPLAY" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" LANG="$1" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 /usr/bin/clipwright 2> "$work/stderr" &
  program=$!
  main=$(xd_wait_ready "$program" 90) || fail "the main window did not get ready in $1"
  sleep 1
}
stop_program() {
  kill -TERM "$program" 2> /dev/null || true
  for _ in $(seq 100); do kill -0 "$program" 2> /dev/null || break; sleep 0.1; done
  kill -KILL "$program" 2> /dev/null || true
  wait "$program" 2> /dev/null || true
  program=
}
names() { /usr/bin/python3 "$here/../shell/screen_reader_tree.py" names; }

# Chinese: the captions are Chinese, and one installed font has every one of their letters.
start_in zh_CN.UTF-8
names > "$work/zh.txt" || fail "the window could not be read"
chinese=$(grep -oP '[^\x00-\x7F]' "$work/zh.txt" | sort -u | tr -d '\n' || true)
check "the window's captions are Chinese" grep -qP '[\x{4e00}-\x{9fff}]' "$work/zh.txt"
charset=$(printf '%s' "$chinese" | /usr/bin/python3 -c 'import sys; print(" ".join("%x" % ord(c) for c in sys.stdin.read()))')
covering=$(fc-list ":charset=$charset" family)
check "an installed font has all ${#chinese} letters of the Chinese captions" test -n "$covering"
stop_program

# German: Qt's own file dialog, opened with Ctrl+O, speaks German.
start_in de_DE.UTF-8
xd_key "$main" ctrl+o
xd_wait_other_window "$program" "$main" 20 > /dev/null || fail "Ctrl+O opened no file dialog"
sleep 1
names > "$work/de.txt" || fail "the dialog could not be read"
check "Qt's file dialog speaks German" grep -qxE 'Suchen in:|Dateien des Typs:' "$work/de.txt"
stop_program

if [ "$failures" -ne 0 ]; then
  echo "--- Chinese names:" >&2; cat "$work/zh.txt" >&2
  echo "--- German names:" >&2; cat "$work/de.txt" >&2
  exit 1
fi
echo "all checks passed"
