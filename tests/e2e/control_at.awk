# The middle of one control of a form in the resource script, in client pixels.
#   awk -v form=ID_FORM1 -v name=Highscore [-v scale=2] -f control_at.awk kobalwig.rc
# prints "X Y"; exit 1 when the form has no such control. name: the control's text
# without its "&", else its class when the form has only one control of it, else its
# number. Dialog units go to pixels at the base units of the templates' font as the game
# measures them, 6 x 13, rounded as Win32's MulDiv rounds; the scale multiplies the
# program's pixels into the screen's.

# MulDiv(a, b, c) for positive c: a * b / c, halves away from zero.
function muldiv(a, b, c,    p) {
    p = a * b
    return p < 0 ? -int((-p + int(c / 2)) / c) : int((p + int(c / 2)) / c)
}

function trim(s) {
    gsub(/^[ \t]+|[ \t]+$/, "", s)
    return s
}

BEGIN {
    if (scale == "")
        scale = 1
    inside = 0
    count = 0
}

$1 == form && $2 ~ /^DIALOG/ {
    inside = 1
    next
}

inside && $1 == "END" {
    inside = 0
}

# CONTROL "text", id, "class", style, x, y, width, height[, extended style]
inside && $1 == "CONTROL" {
    line = $0
    sub(/^[ \t]*CONTROL[ \t]*"/, "", line)
    text = substr(line, 1, index(line, "\"") - 1)
    gsub(/&/, "", text)
    rest = substr(line, index(line, "\"") + 1)
    n = split(rest, field, ",")
    id = trim(field[2])
    class = trim(field[3])
    gsub(/"/, "", class)
    ++count
    texts[count] = text
    ids[count] = id
    classes[count] = class
    ++ofClass[class]
    x = muldiv(trim(field[5]), 6, 4)
    y = muldiv(trim(field[6]), 13, 8)
    w = muldiv(trim(field[7]), 6, 4)
    h = muldiv(trim(field[8]), 13, 8)
    middle[count] = (x + int(w / 2)) * scale " " (y + int(h / 2)) * scale
}

END {
    for (i = 1; i <= count; ++i)
        if (texts[i] != "" && texts[i] == name) {
            print middle[i]
            exit 0
        }
    for (i = 1; i <= count; ++i)
        if (classes[i] == name && ofClass[name] == 1) {
            print middle[i]
            exit 0
        }
    for (i = 1; i <= count; ++i)
        if (ids[i] == name) {
            print middle[i]
            exit 0
        }
    exit 1
}
