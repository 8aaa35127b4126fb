#!/usr/bin/env bash
# tools/look-at-screens.sh WIDTHxHEIGHT SCALE OUTDIR [BUILD]
#
# Runs each program on a virtual X screen (Xvfb, with the window manager openbox drawing title
# bars) of WIDTHxHEIGHT pixels at the display scale SCALE (QT_SCALE_FACTOR), as a person would:
# Whirlfold and Cubefold open sample pictures, convert them and show the sheet window, the folded
# preview and the paper dialog; Twinlens opens two photographs. After each step the whole screen
# is saved as a PNG in OUTDIR, and each program's windows are listed in OUTDIR/frames.txt: the
# client area and the frame the window manager drew round it (its _NET_FRAME_EXTENTS), and
# whether that frame lies wholly on the screen. The run ends with the number of frames off the screen.
#
# Needs Xvfb, openbox, xdotool, xwininfo, xprop and ImageMagick's import. The clicks are placed from the
# windows' edges in the programs' fixed layouts, so they hold at any scale that leaves the layout
# unscrolled.
set -euo pipefail
screen=${1:?WIDTHxHEIGHT}
scale=${2:?SCALE}
out=${3:?OUTDIR}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${4:-$root/build}
pictures=$root/testdata/pictures
mkdir -p "$out"
: >"$out/frames.txt"

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp &
xvfb=$!
program=
manager=
finish() {
    [[ -n $program ]] && kill "$program" 2>/dev/null || true
    [[ -n $manager ]] && kill "$manager" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap finish EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
sleep 1
openbox --sm-disable &
manager=$!
sleep 1
screen_width=${screen%x*}
screen_height=${screen#*x}

shot() { sleep 1.5; import -window root "$out/$1.png"; }

# The visible windows whose title matches the pattern $1, one "id x y width height" line each
# (the client area, device pixels; xwininfo's, as xdotool adds a framed window's offset in its
# frame once more).
frames() {
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        xwininfo -id "$id" | awk -v id="$id" '
            /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
            /Width:/ { w = $NF } /Height:/ { h = $NF }
            END { print id, x, y, w, h }'
    done
}
# "x y width height" of the frame round window $1: its client area (the first line of `frames`)
# grown by the extents the window manager gives it (_NET_FRAME_EXTENTS: left, right, top,
# bottom).
frame_of() {
    local x y w h
    read -r x y w h <<<"$2"
    xprop -id "$1" _NET_FRAME_EXTENTS | awk -F'[=,]' -v x="$x" -v y="$y" -v w="$w" -v h="$h" '
        NF >= 5 { l = $2; r = $3; t = $4; b = $5 }
        END { print x - l, y - t, w + l + r, h + t + b }'
}
# One line a window whose title matches $1, labelled $2: its client area, its frame, and whether the frame
# lies wholly on the screen.
list_frames() {
    local id x y w h fx fy fw fh where
    while read -r id x y w h; do
        read -r fx fy fw fh <<<"$(frame_of "$id" "$x $y $w $h")"
        where=on-screen
        if ((fx < 0 || fy < 0 || fx + fw > screen_width || fy + fh > screen_height)); then
            where=OFF-SCREEN
        fi
        echo "$2 $id client $x $y $w $h frame $fx $fy $fw $fh $where" >>"$out/frames.txt"
    done < <(frames "$1")
}

# The newest (last listed) visible window titled $1.
newest() { frames "^$1\$" | tail -n 1; }

# Clicks at (dx, dy) application pixels from the window's left edge and from its top edge (dy
# >= 0) or its bottom edge (dy < 0).
click_in() {
    local id x y w h
    read -r id x y w h <<<"$1"
    local px py
    px=$(awk -v x="$x" -v d="$2" -v s="$scale" 'BEGIN { printf "%d", x + d * s }')
    py=$(awk -v y="$y" -v h="$h" -v d="$3" -v s="$scale" \
        'BEGIN { printf "%d", (d >= 0 ? y + d * s : y + h + d * s) }')
    xdotool mousemove "$px" "$py" click 1
}

run() {
    "$build/$1/$1" "${@:2}" &
    program=$!
    sleep 3
}
stop() {
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    program=
}

# Whirlfold: four pictures, Convert (its client area's bottom-left), the sheet; くみたててみる;
# the paper dialog through the sheet window's ファイル > いんさつ, that window raised above the
# preview.
run whirlfold "$pictures/cat-photo.jpg" "$pictures/astronaut-320x240.jpg" \
    "$pictures/cat-photo.jpg" "$pictures/astronaut-320x240.jpg"
shot whirlfold-1-main
list_frames "^Whirlfold$" "whirlfold main"
click_in "$(newest Whirlfold)" 84 -40
sleep 2
shot whirlfold-2-sheet
sheet=$(newest Whirlfold)
click_in "$sheet" 157 -24
sleep 2
shot whirlfold-3-preview
xdotool windowraise "${sheet%% *}"
click_in "$sheet" 20 10
xdotool key Down Down Return
shot whirlfold-4-paper
list_frames . "whirlfold all"
stop

# Cubefold: one picture, Convert (near the client area's top-left, below the menu bar's 18
# pixels), the sheet; 組み立ててみる; the paper dialog.
run cubefold "$pictures/cat-photo.jpg"
shot cubefold-1-main
list_frames "^Cubefold$" "cubefold main"
click_in "$(newest Cubefold)" 72 102
sleep 2
shot cubefold-2-sheet
sheet=$(newest Cubefold)
read -r _ _ _ _ h <<<"$sheet"
menu=$(awk -v h="$h" -v s="$scale" 'BEGIN { printf "%d", h / s - 645 }')
click_in "$sheet" 890 $((menu + 20))
sleep 2
shot cubefold-3-preview
xdotool windowraise "${sheet%% *}"
click_in "$sheet" 20 10
xdotool key Down Down Return
shot cubefold-4-paper
list_frames . "cubefold all"
stop

# Twinlens: the two photographs, then 変換・合成.
run twinlens "$pictures/cat-photo.jpg" "$pictures/astronaut-320x240.jpg"
shot twinlens-1-main
list_frames "^Twinlens$" "twinlens main"
click_in "$(newest Twinlens)" 669 41
shot twinlens-2-composite
list_frames . "twinlens all"
stop
echo "screen ${screen} at ${scale}: $(ls "$out"/*.png | wc -l) pictures in $out," \
    "$(grep -c OFF-SCREEN "$out/frames.txt" || true) frames off the screen"
