# Sourced by the include lints: the C and C++ files under the current directory that git
# does not ignore, one a line, without the lints' own planted faults (their own tests
# check those). Exits 2 when there are none, so that a wrong directory cannot pass.
lint_source_files() {
    local files
    files=$(git ls-files --cached --others --exclude-standard -- \
        '*.c' '*.cc' '*.cpp' '*.h' '*.hpp' '*.inc' ':!:tests/lint/fixtures')
    if [ -z "$files" ]; then
        echo "$(basename "$0"): no C or C++ files under $PWD" >&2
        exit 2
    fi
    echo "$files"
}
