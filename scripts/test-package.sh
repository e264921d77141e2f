#!/usr/bin/env bash
# Builds the Debian package from the source folder with dpkg-buildpackage, twice, and checks
# the -dbgsym package, lintian and that the two builds are byte-identical (the tests
# labelled "package"; they take some 14 minutes on 2 cores).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
ctest --test-dir build --output-on-failure -L package "$@"
