#!/usr/bin/env bash
# Lintian finds no error in the package. Usage: lintian.sh DEB
set -uo pipefail
command -v lintian >/dev/null || { echo "SKIP: no lintian"; exit 77; }
report=$(lintian --fail-on error --tag-display-limit 0 "$1" 2>&1)
code=$?
grep -v 'root privileges' <<<"$report"
[ "$code" = 0 ] || { echo "FAIL: lintian reports errors" >&2; exit 1; }
echo "lintian: no errors"
