#!/usr/bin/env bash
# Builds the Debian package from a build folder into a temporary folder and checks its
# Depends (every library the program loads, also libavformat and libmpv, which it opens
# with dlopen and the package tools cannot see, each named once), its contents, and what
# lintian says of it: no error, no warning, and Debian's hardening in every executable.
# Then the version (newer than the last release, the same in the package, both programs
# and the metainfo), the programs' --help, --version and usage errors without a display,
# and an install into a home folder's ~/.local.
#
#   check_package.sh <build folder>
set -euo pipefail
build=${1:?build folder}
command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null ||
  { echo "skipped: dpkg-dev is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/clipwright_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
failures=0
for package in libavformat59 libmpv2 libavcodec59 libavfilter8 libavutil57 libopencore-amrnb0 \
  libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 libqt6network6 libc6 libstdc++6 \
  fonts-liberation fonts-wqy-microhei qt6-translations-l10n xdg-utils; do
  if [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]]; then
    echo "ok: $package"
  else
    echo "FAILED: $package is not in Depends" >&2
    failures=$((failures + 1))
  fi
done
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/clipwright ./usr/lib/clipwright/clipwright ./usr/lib/clipwright/tcore \
  ./usr/bin/clipwright-cli ./usr/lib/clipwright/clipwright-cli ./usr/share/man/man1/clipwright-cli.1.gz ./usr/share/doc/clipwright/copyright \
  ./usr/share/applications/org.example.clipwright.desktop ./usr/share/man/man1/clipwright.1.gz ./usr/share/doc/clipwright/changelog.gz; do
  if grep -q " $path\( \|$\)" <<<"$contents"; then echo "ok: $path"; else
    echo "FAILED: $path is not in the package" >&2
    failures=$((failures + 1))
  fi
done
# Each library once in Depends.
duplicates=$(tr ',' '\n' <<<"$depends" | awk '{print $1}' | sort | uniq -d)
if [ -n "$duplicates" ]; then
  echo "FAILED: named more than once in Depends: $duplicates" >&2
  failures=$((failures + 1))
else
  echo "ok: every dependency named once"
fi

# Debian's own checks: no error and no warning (informational tags that stay are overridden,
# each with its reason, in resources/package/lintian-overrides).
if command -v lintian >/dev/null; then
  report=$(lintian --fail-on none --display-info "$deb" 2>&1 | grep -v 'running with root privileges' || true)
  [ -z "$report" ] || echo "$report"
  if grep -qE '^[EW]: ' <<<"$report"; then
    echo "FAILED: lintian reports errors or warnings" >&2
    failures=$((failures + 1))
  else
    echo "ok: lintian reports no error and no warning"
  fi
  hardening=$(lintian --fail-on none --tags hardening-no-relro,hardening-no-bindnow,hardening-no-fortify-functions,hardening-no-pie "$deb" 2>&1 | grep -v 'running with root' || true)
  if [ -n "$hardening" ]; then
    echo "FAILED: built without Debian's hardening: $hardening" >&2
    failures=$((failures + 1))
  else
    echo "ok: hardened (relro, bindnow, fortify, PIE)"
  fi
else
  echo "FAILED: lintian is missing" >&2
  failures=$((failures + 1))
fi

check() { # description, command...
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what" >&2; failures=$((failures + 1)); fi
}

# ---- the version: one for the package, both programs and the metainfo ----
version=$(dpkg-deb -f "$deb" Version)
echo "Version: $version"
check "$version is newer than the release 1.0.0" dpkg --compare-versions "$version" gt 1.0.0
root="$work/root"
dpkg-deb -x "$deb" "$root"
check "the metainfo's newest release is $version" \
  grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.example.clipwright.metainfo.xml"
check "the package's desktop entry starts /usr/bin/clipwright" \
  grep -qx 'Exec=/usr/bin/clipwright %F' "$root/usr/share/applications/org.example.clipwright.desktop"

# ---- the programs' command lines without a display ----
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C.UTF-8 HOME="$work/home")
run() { # expected status, stdout file, stderr file, command...
  local expected=$1 out=$2 err=$3 status=0
  shift 3
  "${no_display[@]}" "$@" >"$out" 2>"$err" || status=$?
  [ "$status" -eq "$expected" ] || { echo "exit $status, not $expected: $*" >&2; cat "$err" >&2; return 1; }
}
bin="$root/usr/bin"
check "clipwright --version says $version" \
  run 0 "$work/out" "$work/err" "$bin/clipwright" --version
check "  ... on standard output" test "$(cat "$work/out")" = "clipwright $version"
check "clipwright-cli --version says $version" \
  run 0 "$work/out" "$work/err" "$bin/clipwright-cli" --version
check "  ... on standard output" test "$(cat "$work/out")" = "clipwright-cli $version"
check "clipwright --help" run 0 "$work/out" "$work/err" "$bin/clipwright" --help
check "  ... shows the usage, the options and the environment" \
  grep -q '^Usage: clipwright \[OPTIONS\] \[FILE\.\.\.\]' "$work/out"
for word in --help --version XDG_CONFIG_HOME XDG_STATE_HOME XDG_RUNTIME_DIR LANG; do
  check "  ... names $word" grep -q -- "$word" "$work/out"
done
check "  ... and nothing on standard error" test ! -s "$work/err"
check "clipwright -h is --help" run 0 "$work/out2" "$work/err" "$bin/clipwright" -h
check "  ... the same text" cmp -s "$work/out" "$work/out2"
check "clipwright --frobnicate is a usage error" \
  run 2 "$work/out" "$work/err" "$bin/clipwright" --frobnicate
check "  ... that names the option and --help, on standard error only" \
  test "$(cat "$work/err")" = "clipwright: unknown option --frobnicate
Try 'clipwright --help'." -a ! -s "$work/out"
check "clipwright -style without its value is a usage error" \
  run 2 "$work/out" "$work/err" "$bin/clipwright" -style
check "clipwright FILE without a display says why and fails" \
  run 1 "$work/out" "$work/err" "$bin/clipwright" "$work/cpack.log"
check "  ... naming the display on standard error" grep -q 'no display' "$work/err"
check "clipwright-cli --list-profiles reads the settings" \
  run 0 "$work/out" "$work/err" "$bin/clipwright-cli" --list-profiles
check "  ... and makes no settings folder" test ! -e "$work/home/.config"

# ---- cmake --install into a home folder ----
local_prefix="$work/home/.local"
cmake --install "$build" --prefix "$local_prefix" >"$work/install.log" ||
  { cat "$work/install.log" >&2; exit 1; }
entry="$local_prefix/share/applications/org.example.clipwright.desktop"
check "the ~/.local desktop entry is valid" desktop-file-validate "$entry"
check "  ... starts $local_prefix/bin/clipwright by its full path" \
  grep -qx "Exec=$local_prefix/bin/clipwright %F" "$entry"
check "  ... and tries that path" grep -qx "TryExec=$local_prefix/bin/clipwright" "$entry"
exec_program=$(sed -n 's/^Exec=\([^ ]*\) .*/\1/p' "$entry")
check "the entry's program runs with a PATH without ~/.local/bin" \
  run 0 "$work/out" "$work/err" env PATH=/usr/bin:/bin "$exec_program" --version
check "no lintian overrides in the home folder" test ! -e "$local_prefix/share/lintian"
check "no package documents in the home folder" test ! -e "$local_prefix/share/doc"

[ "$failures" -eq 0 ]
