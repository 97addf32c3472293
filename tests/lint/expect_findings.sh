#!/usr/bin/env bash
# The test of a lint: run over planted faults, it must fail with status 1 and name every
# file called planted_* and none called allowed_*.
# Usage: expect_findings.sh FIXTURE_DIR LINT [ARG...]   (the lint gets its arguments as given)
set -uo pipefail
fixtures=$1
shift
output=$("$@" 2>&1)
status=$?
echo "$output"
fail() {
    echo "expect_findings.sh: $*" >&2
    exit 1
}
[ "$status" -eq 1 ] || fail "the lint exited with $status, not 1"
planted=$(cd "$fixtures" && find . -type f -name 'planted_*' | sort)
[ -n "$planted" ] || fail "no planted_* files under $fixtures"
while IFS= read -r file; do
    grep -qF "${file#./}" <<<"$output" || fail "the lint missed ${file#./}"
done <<<"$planted"
while IFS= read -r file; do
    [ -z "$file" ] || ! grep -qF "${file#./}" <<<"$output" || fail "the lint flagged ${file#./}"
done < <(cd "$fixtures" && find . -type f -name 'allowed_*')
echo "the lint found every planted fault and nothing else"
