#!/usr/bin/env python3
"""Writes mutants of small valid pictures: truncations, flipped and overwritten bytes, and
header fields set to edge values. Used to check that damaged files are either refused or
decoded the same way every time (see tools/mutation-run.sh).

usage: mutate-pictures.py OUT_DIR COUNT_PER_SEED SEED_FILE...
"""
import os
import random
import sys


def mutants(data, count, rng):
    n = len(data)
    for i in range(count):
        b = bytearray(data)
        kind = i % 6
        if kind == 0:  # cut short
            b = b[: rng.randrange(1, n)]
        elif kind == 1:  # a few random bytes replaced
            for _ in range(rng.randint(1, 4)):
                b[rng.randrange(n)] = rng.randrange(256)
        elif kind == 2:  # one bit flipped in the first 64 bytes (the headers)
            at = rng.randrange(min(64, n))
            b[at] ^= 1 << rng.randrange(8)
        elif kind == 3:  # a header byte set to an edge value
            at = rng.randrange(min(64, n))
            b[at] = rng.choice([0x00, 0x01, 0x7F, 0x80, 0xFF])
        elif kind == 4:  # a run of bytes removed from the middle
            at = rng.randrange(n)
            del b[at : at + rng.randint(1, 32)]
        else:  # bytes inserted
            at = rng.randrange(n)
            b[at:at] = bytes(rng.randrange(256) for _ in range(rng.randint(1, 16)))
        yield bytes(b)


def main():
    out_dir, per_seed, seeds = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    os.makedirs(out_dir, exist_ok=True)
    rng = random.Random(20261212)
    for seed in seeds:
        data = open(seed, "rb").read()
        stem, ext = os.path.splitext(os.path.basename(seed))
        for i, mutant in enumerate(mutants(data, per_seed, rng)):
            with open(os.path.join(out_dir, f"{stem}-{i:04d}{ext}"), "wb") as f:
                f.write(mutant)


if __name__ == "__main__":
    main()
