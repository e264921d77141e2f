#!/usr/bin/env bash
# Builds the Debian source package's binary packages twice with dpkg-buildpackage, each
# time from a copy of the source tree (its tracked and new files) in a folder of its own,
# and checks: the program package and its -dbgsym package are built, the programs are
# stripped into the -dbgsym package, Res.rcc and Help.html are in /usr/share/clipwright,
# lintian reports no error and no warning, the programs say the package's version, and the
# two builds are byte for byte the same (reproducible).
#
#   check_debian_package.sh <source folder> <work folder>
# The work folder should be below ccache's base_dir, so that the second build hits the
# cache of the first.
set -euo pipefail
source=${1:?source folder} parent=${2:?work folder}
for tool in dpkg-buildpackage dh dpkg-deb lintian file git; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
dpkg-checkbuilddeps "$source/debian/control" 2>/dev/null ||
  { echo "skipped: $(dpkg-checkbuilddeps "$source/debian/control" 2>&1)"; exit 77; }
mkdir -p "$parent"
work=$(mktemp -d "$parent/debian-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
check() { # description, command...
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what" >&2; failures=$((failures + 1)); fi
}

# The commit's time for the files of both builds, as debian/rules takes it from a checkout.
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct)
export DEB_BUILD_OPTIONS="parallel=$(nproc)"
# The compiler cache: debug information names the source as "." (dpkg's
# -ffile-prefix-map), so the build folder need not count, and the second build is the first's.
if command -v ccache >/dev/null; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_NOHASHDIR=1
fi
for copy in a b; do
  mkdir -p "$work/$copy/clipwright"
  (cd "$source" && git ls-files -z --cached --others --exclude-standard |
    tar --null --ignore-failed-read -T - -cf -) | tar -xf - -C "$work/$copy/clipwright"
  if ! (cd "$work/$copy/clipwright" && dpkg-buildpackage -b -us -uc) >"$work/$copy.log" 2>&1; then
    tail -n 60 "$work/$copy.log" >&2
    echo "FAILED: dpkg-buildpackage ($copy)" >&2
    exit 1
  fi
done

cd "$work/a"
deb=$(ls clipwright_*.deb)
dbgsym=$(ls clipwright-dbgsym_*.deb 2>/dev/null || ls clipwright-dbgsym_*.ddeb 2>/dev/null || true)
check "the program package is built: $deb" test -n "$deb"
check "the -dbgsym package is built: $dbgsym" test -n "$dbgsym"
contents=$(dpkg-deb -c "$deb")
for path in ./usr/share/clipwright/Res.rcc ./usr/share/clipwright/Help.html \
  ./usr/lib/clipwright/clipwright ./usr/lib/clipwright/clipwright-cli ./usr/lib/clipwright/tcore \
  ./usr/lib/clipwright/mcore ./usr/share/doc/clipwright/copyright \
  ./usr/share/metainfo/org.example.clipwright.metainfo.xml; do
  check "$path in the package" grep -q " $path\( \|$\)" <<<"$contents"
done
check "no Res.rcc beside the programs" test -z "$(grep ' ./usr/lib/clipwright/Res.rcc' <<<"$contents")"
root="$work/root"
dpkg-deb -x "$deb" "$root"
for program in clipwright clipwright-cli tcore mcore; do
  check "$program is stripped" grep -q ', stripped' <<<"$(file -L "$root/usr/lib/clipwright/$program")"
done
check "the -dbgsym package holds the debugging symbols" \
  grep -q '/usr/lib/debug/.build-id/.*\.debug' <<<"$(dpkg-deb -c "$dbgsym")"
report=$(lintian --fail-on none "$deb" 2>&1 | grep -v 'running with root privileges' || true)
[ -z "$report" ] || echo "$report"
check "lintian reports no error and no warning" test -z "$(grep -E '^[EW]: ' <<<"$report")"
version=$(dpkg-deb -f "$deb" Version)
check "clipwright --version says ${version%-*}" \
  test "$(env -u DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/clipwright" --version)" = "clipwright ${version%-*}"

# Reproducible: the second build's packages are the first's, byte for byte.
for package in "$deb" $dbgsym; do
  check "$package is the same in both builds" cmp -s "$work/a/$package" "$work/b/$package"
done
[ "$failures" -eq 0 ]
