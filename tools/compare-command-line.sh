#!/usr/bin/env bash
# Runs two picturecraft executables over the same table of command lines and compares, run by
# run, the exit code, standard output, standard error and every file left in the folder.
#
#   tools/compare-command-line.sh OLD NEW
#
# Each run starts in a fresh copy of a folder of sample pictures (the mutation seeds, damaged
# mutants of some of them, cut-short files, a text file named .bmp, a folder, a symlink and a
# Shift-JIS name), with relative names only, so the reports are comparable.
# The one line the help gained, "'picturecraft --version' tells the version.", is taken out of
# both outputs before comparing (an older OLD lacks it); `picturecraft --version` itself is
# shown, not compared.
# Exit status: 0 when every run matches, 1 otherwise.
set -u

old=$(realpath "$1")
new=$(realpath "$2")
root=$(cd "$(dirname "$0")/.." && pwd)
seeds=$root/testdata/mutation-seeds
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

sjis=$'\x81\x75\x8e\xca\x90\x5e\x81\x76.bmp'  # "「写真」.bmp" in Shift-JIS

# The sample folder, made once and copied for each run.
samples=$work/samples
mkdir -p "$samples/sub"
cp "$seeds"/* "$samples/"
python3 "$root/tools/mutate-pictures.py" "$samples/damaged" 6 \
    "$seeds/rgb24.bmp" "$seeds/rgb.png" "$seeds/baseline.jpg" "$seeds/gradient.gif"
head -c 100 "$seeds/rgb24.bmp" > "$samples/cut.bmp"
head -c 60 "$seeds/rgb.png" > "$samples/cut.png"
printf 'no picture here' > "$samples/notes.bmp"
cp "$seeds/rgb24.bmp" "$samples/$sjis"
cp "$seeds/rgb.png" "$samples/-x.png"
ln -s sub/target.bmp "$samples/link.bmp"

runs=0
failures=0

# run WHICH EXE NAME ARGS...: the run's results in $work/WHICH/NAME.{code,out,err,dir}.
run() {
    local which=$1 exe=$2 name=$3
    shift 3
    local base=$work/$which/$name
    mkdir -p "$work/$which"
    cp -a "$samples" "$base.dir"
    (cd "$base.dir" && "$exe" "$@" > "$base.out" 2> "$base.err"; echo $? > "$base.code")
    sed -i "/^'picturecraft --version' tells the version\.\$/d" "$base.out" "$base.err"
}

# check NAME ARGS...: runs both executables and compares.
check() {
    local name=$1
    shift
    run old "$old" "$name" "$@"
    run new "$new" "$name" "$@"
    runs=$((runs + 1))
    local problem=""
    cmp -s "$work/old/$name.code" "$work/new/$name.code" || problem+=" exit-code"
    cmp -s "$work/old/$name.out" "$work/new/$name.out" || problem+=" stdout"
    cmp -s "$work/old/$name.err" "$work/new/$name.err" || problem+=" stderr"
    diff -r --no-dereference "$work/old/$name.dir" "$work/new/$name.dir" > /dev/null ||
        problem+=" files"
    if [ -n "$problem" ]; then
        failures=$((failures + 1))
        echo "DIFFERS ($problem ): $name: $*"
        diff "$work/old/$name.err" "$work/new/$name.err" | head -5
    fi
    rm -rf "$work/old/$name.dir" "$work/new/$name.dir"
}

# The top level.
check no-arguments
check help --help
check help-short -h
check unknown-subcommand no-such-thing
check unknown-subcommand-bytes $'\xff\xfe'
for sub in whirlfold cubefold twinlens; do
    check "$sub-help" "$sub" --help
    check "$sub-help-late" "$sub" -o out.bmp --help
    check "$sub-help-after-dashes" "$sub" -o out.bmp -- --help
    check "$sub-nothing" "$sub"
done

# whirlfold: four pictures by number, '-' for a blank one.
w() { check "whirlfold-$1" whirlfold "${@:2}"; }
w good -o out.bmp rgb24.bmp rgb.png baseline.jpg gradient.gif
w blank -o out.bmp - - - -
w fit-wide --fit wide -o out.bmp rgb24.bmp - rgb.png -
w fit-zoom --fit zoom -o out.bmp rgb24.bmp - rgb.png -
w fit-none --fit none -o out.bmp rgb24.bmp - rgb.png -
w fit-joined --fit=zoom -o out.bmp - grey.jpg - indexed.png
w fit-last-counts --fit zoom --fit wide -o out.bmp rgb24.bmp - - -
w output-first-pictures-around rgb24.bmp - -o out.bmp - rgb.png
w dashes -o out.bmp -- - -x.png - -
w sjis -o $'\x8f\x6f\x97\xcd'"$sjis" "$sjis" - - -
w dev-null -o /dev/null rgb24.bmp - - -
w symlink -o link.bmp rgb24.bmp - - -
w folder-output -o sub rgb24.bmp - - -
w unwritable -o notes.bmp/out.bmp rgb24.bmp - - -
w missing -o out.bmp - missing.jpg - -
w not-a-picture -o out.bmp notes.bmp - - -
w folder-picture -o out.bmp - - sub -
w cut-bmp -o out.bmp cut.bmp - - -
w cut-png -o out.bmp - - - cut.png
w unknown-fit --fit stretch -o out.bmp - - - -
w fit-without-value -o out.bmp - - - - --fit
w fit-empty-joined --fit= -o out.bmp - - - -
w fit-takes-next --fit -o out.bmp - - - -
w no-output - - - -
w output-without-value - - - - -o
w output-twice -o out.bmp -o other.bmp - - - -
w output-twice-at-end -o out.bmp - - - - -o
w output-empty -o '' - - - -
w three-pictures -o out.bmp - - -
w five-pictures -o out.bmp - - - - -
w unknown-option --colour -o out.bmp - - - -
w unknown-single-dash -fit wide -o out.bmp - - - -
w joined-output -o=out.bmp - - - -
w double-dash-o --o out.bmp - - - -
w option-named-picture -o out.bmp -x.png - - -
w output-is-picture -o rgb24.bmp rgb24.bmp - - -
w output-is-picture-by-path -o ./sub/../rgb.png - rgb.png - -
w unknown-before-bad-fit --bogus --fit stretch -o out.bmp - - - -
w bad-fit-before-unknown --fit stretch --bogus -o out.bmp - - - -
w output-value-dashes -o -- - - - -
w empty-picture -o out.bmp '' - - -

# cubefold: one picture.
c() { check "cubefold-$1" cubefold "${@:2}"; }
c good -o out.bmp rgb24.bmp
# The seeds of the kinds every build reads; HEIC, WebP and TIFF, read since, are refused by an
# older build and so left out here (the mutation run and the tests cover them).
for seed in "$seeds"/*.{bmp,gif,jpg,png}; do
    c "seed-$(basename "$seed")" -o out.bmp "$(basename "$seed")"
done
c fit-contain --fit contain -o out.bmp rgb.png
c fit-none --fit none -o out.bmp rgb.png
c fit-joined --fit=none -o out.bmp rgb.png
c picture-first rgb.png -o out.bmp
c dashes -o out.bmp -- -x.png
c sjis -o $'\x8f\x6f\x97\xcd'"$sjis" "$sjis"
c dev-null -o /dev/null rgb24.bmp
c symlink -o link.bmp rgb24.bmp
c folder-output -o sub rgb24.bmp
c missing -o out.bmp missing.jpg
c not-a-picture -o out.bmp notes.bmp
c cut -o out.bmp cut.bmp
c unknown-fit --fit stretch -o out.bmp rgb.png
c fit-empty-joined --fit= -o out.bmp rgb.png
c fit-without-value -o out.bmp rgb.png --fit
c output-without-value rgb.png -o
c no-output rgb.png
c output-empty -o '' rgb.png
c no-picture -o out.bmp
c empty-picture -o out.bmp ''
c two-pictures -o out.bmp rgb.png rgb24.bmp
c unknown-option -x -o out.bmp rgb.png
c output-twice -o out.bmp -o other.bmp rgb.png
c output-twice-at-end -o out.bmp rgb.png -o
c second-picture-before-unknown rgb.png grey.jpg -y -o out.bmp
c unknown-before-second-picture rgb.png -y grey.jpg -o out.bmp
c output-is-picture -o rgb.png rgb.png
c joined-output -o=out.bmp rgb.png
c single-dash-picture -o out.bmp -
c second-double-dash-is-a-picture -o out.bmp -- --

# twinlens: a left and an optional right photograph.
t() { check "twinlens-$1" twinlens "${@:2}"; }
t good -o out.bmp rgb24.bmp rgb.png
t left-only -o out.bmp baseline.jpg
t colors-blue --colors blue -o out.bmp rgb24.bmp rgb.png
t colors-green-joined --colors=green -o out.bmp rgb24.bmp rgb.png
t shift --shift 30,-15 -o out.bmp rgb24.bmp rgb.png
t shift-long --shift=-1005,90 -o out.bmp rgb24.bmp rgb.png
t shift-spaces --shift ' 15 , 30 ' -o out.bmp rgb24.bmp rgb.png
t only-left --only left -o out.bmp rgb24.bmp rgb.png
t only-right --colors green --only right -o out.bmp rgb24.bmp rgb.png
t output-long --output out.bmp rgb24.bmp
t output-long-joined --output=out.bmp rgb24.bmp
t output-short-joined -o=out.bmp rgb24.bmp
t dashes -o out.bmp -- -x.png rgb.png
t sjis -o $'\x8f\x6f\x97\xcd'"$sjis" "$sjis" rgb.png
t dev-null -o /dev/null rgb24.bmp
t symlink -o link.bmp rgb24.bmp
t folder-output -o sub rgb24.bmp
t unwritable -o notes.bmp/out.bmp rgb24.bmp
t missing-left -o out.bmp gone.jpg
t not-a-picture-right -o out.bmp rgb24.bmp notes.bmp
t folder-right -o out.bmp rgb24.bmp sub
t cut-left -o out.bmp cut.png
t shift-off-canvas --shift 9600,0 -o out.bmp rgb24.bmp rgb.png
t shift-off-grid --shift 7,0 -o out.bmp rgb24.bmp
t shift-one-number --shift 30 -o out.bmp rgb24.bmp
t shift-not-numbers --shift a,b -o out.bmp rgb24.bmp
t unknown-colors --colors red -o out.bmp rgb24.bmp
t unknown-only --only both -o out.bmp rgb24.bmp
t colors-without-value -o out.bmp rgb24.bmp --colors
t output-without-value rgb24.bmp -o
t output-empty-joined -o= rgb24.bmp
t no-output rgb24.bmp rgb.png
t no-photograph -o out.bmp
t three-photographs -o out.bmp rgb24.bmp rgb.png grey.jpg
t unknown-option --mirror -o out.bmp rgb24.bmp
t output-twice -o out.bmp --output=other.bmp rgb24.bmp
t output-is-photograph-2 -o rgb.png rgb24.bmp rgb.png
t option-after-dashes -o out.bmp -- rgb24.bmp rgb.png --only
t double-dash-long --colors --output out.bmp rgb24.bmp
t unknown-joined --=x -o out.bmp rgb24.bmp
t single-dash-long -colors blue -o out.bmp rgb24.bmp
t align-auto-same --align auto -o out.bmp baseline.jpg baseline.jpg
t align-auto-pair --align auto -o out.bmp baseline.jpg progressive.jpg
t align-auto-swap-png --align auto --swap -o out.png rgb.png baseline.jpg
t align-auto-plain --align auto -o out.bmp transparent.png transparent.gif
t align-auto-one --align auto -o out.bmp baseline.jpg
t align-auto-and-shift --align auto --shift 15,0 -o out.bmp baseline.jpg rgb.png
# The two views: side by side, multi-picture file, wiggle GIF (new with --layout and --delay).
t layout-parallel --layout parallel --shift 30,0 -o out.jpg rgb24.bmp rgb.png
t layout-cross-png --layout cross -o out.png rgb24.bmp rgb.png
t views-mpo --shift 0,-15 -o out.mpo rgb24.bmp rgb.png
t views-gif --delay 300 -o out.gif rgb24.bmp rgb.png
t layout-with-bitmap --layout cross -o out.bmp rgb24.bmp rgb.png
t views-of-one-photograph -o out.mpo rgb24.bmp
t delay-without-gif --delay 300 -o out.png rgb24.bmp rgb.png

# Damaged pictures, in every subcommand.
for damaged in "$samples"/damaged/*; do
    file=$(basename "$damaged")
    w "damaged-$file" -o out.bmp - "damaged/$file" - -
    c "damaged-$file" -o out.bmp "damaged/$file"
    t "damaged-$file" -o out.bmp rgb24.bmp "damaged/$file"
done

echo "--version: old exit $(cd "$work" && "$old" --version > /dev/null 2>&1; echo $?)," \
     "new prints \"$("$new" --version)\""
echo "$runs command lines, $((runs - failures)) alike, $failures different"
[ "$failures" -eq 0 ]
