#!/usr/bin/env bash
# Builds the Debian package from an up-to-date build folder and checks it the
# way software centres and Debian do: the desktop entry, the AppStream
# metainfo and lintian, each failing on any error or warning.
# Usage: packaging/check_package.sh [build folder, default build]
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)

echo "package: desktop entry"
out=$(desktop-file-validate "$build"/packaging/*.desktop 2>&1) || { echo "$out"; exit 1; }
# Hints are advice (two main categories are intended); errors and warnings fail.
if grep -E ': (error|warning):' <<<"$out"; then exit 1; fi

echo "package: AppStream metainfo"
appstreamcli validate --no-net "$build"/packaging/*.metainfo.xml

echo "package: building the Debian package"
rm -f "$build"/packages/quorvex_*.deb
log=$(cd "$build" && cpack -G DEB 2>&1) || { echo "$log"; exit 1; }
deb=$(ls "$build"/packages/quorvex_*.deb)

echo "package: lintian $(basename "$deb")"
status=0
out=$(lintian --fail-on error,warning "$deb" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$out" || true
[ "$status" -eq 0 ] || exit "$status"
echo "package: every check passed"
