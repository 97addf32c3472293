#!/usr/bin/env bash
# Memory of the real executable beside bare SDL, SDL_ttf and libjpeg doing the same job
# with the same windows, pictures, texts and sounds (bench_bare_game), each driven alike
# on private X servers of 1920 x 1080 and 3840 x 2160: the peak resident size (VmHWM)
# and the heap (the break heap and the other anonymous mappings, where malloc's large
# blocks live) at the start window after the splash, and in a game that has really hit:
# Glumm shot where he shows, the weapon changed every third shot, so that every weapon's
# sound and both cries have played. Goal: each peak within 1.15 x the bare program's.
# Then the control, in the same run: the bare program measured again against its first
# run (1.0 but for the machine's noise).
# With WHERE=1 it says on standard error where each side's MB lie after the hits.
# Usage: bench/memory.sh build/release/app/kobalwig build/release/bench [HITS]
. "$(dirname "$0")/../tests/e2e/lib.sh"
exe=$(realpath "$1")
bench=$(realpath "$2")
hits=${3:-12}
XLOOK=${XLOOK:-$(realpath "$(dirname "$exe")/../tests/e2e/kobalwig_xlook")}
# Both sides off the session bus, as the game keeps itself: bare SDL would start one.
export DBUS_SESSION_BUS_ADDRESS=disabled:
[ -x "$XLOOK" ] || fail "no xlook at $XLOOK (set XLOOK)"

peak_mb() { awk '/^VmHWM:/ {printf "%.1f", $2 / 1024}' "/proc/$GAME_PID/status"; }
heap_mb() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / {name = $6} /^Rss:/ && (name == "" || name == "[heap]") {kb += $2}
        END {printf "%.1f", kb / 1024}' "/proc/$GAME_PID/smaps"
}

# shoot HITS: shoots Glumm that many times, changing the weapon after every third shot.
shoot() {
    local at shots=0 deadline=$((SECONDS + GAME_PATIENCE))
    while [ "$shots" -lt "$1" ] && [ $SECONDS -lt $deadline ]; do
        if at=$("$XLOOK" glumm); then
            # shellcheck disable=SC2086
            xdotool mousemove $at click 1
            shots=$((shots + 1))
            [ $((shots % 3)) -ne 0 ] || xdotool click 3
            sleep 0.3
        else
            sleep 0.03
        fi
    done
    [ "$shots" -eq "$1" ] || fail "only $shots of $1 shots within $GAME_PATIENCE s"
}

# measure PROGRAM: "START_PEAK START_HEAP GAME_PEAK GAME_HEAP" of one run.
measure() {
    local start field start_peak start_heap
    start_game "$1"
    dismiss_splash
    start=$(wait_window "Kobalwig \| der Tolpo-Shooter") || fail "no start window"
    # Once the start window has drawn and settled.
    sleep 1
    start_peak=$(peak_mb)
    start_heap=$(heap_mb)
    slow_figures "$start"
    click_control "$start" ID_FORM1 Start
    field=$(wait_other_window "$start") || fail "no field"
    shoot "$hits"
    [ -z "${WHERE:-}" ] || where >&2
    echo "$start_peak $start_heap $(peak_mb) $(heap_mb)"
    stop "$GAME_PID"
    GAME_PID=
}

ratio() { echo "scale=2; $1 / $2" | bc; }

# where: the resident MB of the game now by what holds it, from its mappings: window
# surfaces (shared memory with the X server), the executable (code and the embedded
# resources touched), the libraries by the job they do, and the heap (where decoded
# pictures, converted sounds and glyphs live) with the stacks.
where() {
    awk -v exe="$E2E_TMP/game/kobalwig" '
        /^[0-9a-f]+-[0-9a-f]+ / {
            name = $6
            kind = "heap and stacks"
            if (name ~ /^\/SYSV/) kind = "window surfaces"
            else if (name == exe) kind = "the executable"
            else if (name ~ /(freetype|harfbuzz|SDL2_ttf|graphite|png16|brotli|libz\.|glib|pcre2)/) kind = "fonts (SDL_ttf and its libraries)"
            else if (name ~ /(pulse|asound|sndfile|vorbis|FLAC|opus|ogg|mpg123|mp3lame|samplerate|dbus|systemd|gcrypt|gpg-error|asyncns|lz4|lzma|zstd|cap\.|libbsd|libmd)/) kind = "sound (SDL and PulseAudio libraries)"
            else if (name ~ /(SDL2|libX|xcb|xkbcommon|wayland|decor|drm|gbm|ffi|expat)/) kind = "SDL, X11 and Wayland libraries"
            else if (name ~ /(libc\.|libm\.|ld-linux|libstdc|libgcc|locale|gconv)/) kind = "C runtime and locale"
            else if (name ~ /\.so/) kind = "other libraries"
        }
        /^Rss:/ { kb[kind] += $2 }
        END { for (k in kb) printf "    %-38s %5.1f MB\n", k, kb[k] / 1024 }' "/proc/$GAME_PID/smaps" |
        sort -k1,1
}

# row SIZE WHERE PEAK HEAP BARE_PEAK BARE_HEAP
row() {
    printf '%-10s %-13s %-22s %-22s %s\n' "$1" "$2" "$3 MB ($4 MB)" "$5 MB ($6 MB)" "$(ratio "$3" "$5")"
}

printf '%-10s %-13s %-22s %-22s %s\n' size where "game: peak (heap)" "bare: peak (heap)" ratio
controls=()
for size in 1920x1080 3840x2160; do
    SCREEN_W=${size%x*} SCREEN_H=${size#*x} start_xvfb
    read -r bs bsh bg bgh < <(measure "$bench/bench_bare_game")
    read -r gs gsh gg ggh < <(measure "$exe")
    read -r cs csh cg cgh < <(measure "$bench/bench_bare_game")
    row "$size" "start window" "$gs" "$gsh" "$bs" "$bsh"
    row "$size" "$hits hits" "$gg" "$ggh" "$bg" "$bgh"
    controls+=("$(row "$size" "start window" "$cs" "$csh" "$bs" "$bsh")")
    controls+=("$(row "$size" "$hits hits" "$cg" "$cgh" "$bg" "$bgh")")
    stop_xvfb
done
echo "the control, bare SDL measured again against its first run:"
printf '%s\n' "${controls[@]}"
