#!/usr/bin/env bash
# Builds and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
# The tests run on a D-Bus session bus of their own and see no desktop display: nothing they
# start talks to the desktop's bus, starts one of its own there, or opens a window on the
# user's screen; the bus ends with the run. Tests that need a display start their own Xvfb.
if [ "${CLIPWRIGHT_TEST_SESSION:-}" != 1 ] && command -v dbus-run-session > /dev/null; then
  CLIPWRIGHT_TEST_SESSION=1 exec dbus-run-session -- env -u DISPLAY -u WAYLAND_DISPLAY \
    bash "$0" "$@"
fi
bash scripts/build.sh
# The Debian source package's check builds the program twice from scratch (some 14 minutes on
# 2 cores): scripts/test-package.sh runs it, as .ci/run does after the suite.
ctest --test-dir build --output-on-failure -j"$(nproc)" -LE package "$@"
