#!/usr/bin/env bash
# tools/mutation-run.sh [COUNT_PER_SEED] [PICTURECRAFT]
#
# Damages the small valid pictures in testdata/mutation-seeds/ (every kind read; the HEIC, WebP
# and 8-bit TIFF seeds are the tests' samples from testsupport/samplepictures.h, the 16-bit TIFF
# and the BigTIFF copies of testdata/tiff/rgb16.tif and bigtiff-rgb16.tif) in COUNT_PER_SEED
# ways each (tools/mutate-pictures.py) and makes a Cubefold sheet and a Twinlens anaglyph from
# every mutant twice, with the C library's MALLOC_PERTURB_ set to two different values, so that
# memory nobody wrote differs between the runs. Any difference in exit code, message or
# output bytes between the two runs, any crash and any hang is reported; the totals end it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
per_seed=${1:-250}
picturecraft=${2:-$root/build/cli/picturecraft}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$root/tools/mutate-pictures.py" "$work/mutants" "$per_seed" "$root"/testdata/mutation-seeds/*
export picturecraft work QT_QPA_PLATFORM=offscreen

# One mutant: both subcommands, each run twice; prints one verdict line.
check_one() {
    local mutant=$1 name
    name=$(basename "$mutant")
    for command in cubefold twinlens; do
        for perturb in 17 200; do
            local out="$work/out/$name.$command.$perturb.bmp"
            set +e
            MALLOC_PERTURB_=$perturb timeout 30 "$picturecraft" "$command" -o "$out" "$mutant" \
                >/dev/null 2>"$out.err"
            echo $? >"$out.rc"
            set -e
        done
        local a="$work/out/$name.$command.17.bmp" b="$work/out/$name.$command.200.bmp"
        local rc_a rc_b
        rc_a=$(cat "$a.rc") rc_b=$(cat "$b.rc")
        if [ "$rc_a" -ge 124 ] || [ "$rc_b" -ge 124 ]; then
            echo "CRASH-OR-HANG $command $name rc=$rc_a/$rc_b"; return
        fi
        if [ "$rc_a" != "$rc_b" ] || ! cmp -s "$a.err" "$b.err"; then
            echo "DIFFERS $command $name (exit code or message)"; return
        fi
        if [ -e "$a" ] || [ -e "$b" ]; then
            if ! cmp -s "$a" "$b"; then echo "DIFFERS $command $name (output)"; return; fi
        fi
        echo "SAME $command $name rc=$rc_a"
    done
    rm -f "$work/out/$name".*
}
export -f check_one
mkdir -p "$work/out"
find "$work/mutants" -type f | sort | xargs -P 2 -I{} bash -c 'check_one "$@"' _ {} \
    >"$work/verdicts.txt"

grep -v '^SAME' "$work/verdicts.txt" || true
mutants=$(find "$work/mutants" -type f | wc -l)
refused=$(grep -c '^SAME twinlens .* rc=1$' "$work/verdicts.txt" || true)
same=$(grep -c '^SAME twinlens' "$work/verdicts.txt" || true)
failed=$(grep -vc '^SAME' "$work/verdicts.txt" || true)
echo "mutants: $mutants; refused with exit 1 (twinlens): $refused; identical twice over: $same"
echo "$same passed, $failed failed"
[ "$failed" -eq 0 ]
