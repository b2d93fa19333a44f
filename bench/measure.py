#!/usr/bin/env python3
"""Times ants against the floor on seeded workloads and prints the figures.

usage: measure.py BUILD_DIR [RUNS]

BUILD_DIR holds the release builds of ants and, in its bench folder, of
ants-floor, ants-gen, ants-timer and ants-latency. Each workload's input is
generated once into BUILD_DIR/bench/data. Runs of ants and of the floor
alternate, so that both see the same machine; the figures are medians over
RUNS runs of each (at least 5). Last, the answer latency of ants as a
co-process: the time from the last byte of a small instance to its line,
median and 99th percentile over LATENCY_ROUNDS rounds, measured RUNS times.
"""

import os
import statistics
import subprocess
import sys

SEED = 20261215
LATENCY_ROUNDS = 500
# name, instances, ants per instance, length
WORKLOADS = [
    ("a: 1 x 10,000,000 ants", 1, 10_000_000, 1_000_000_000),
    ("b: 200,000 x 10 ants", 200_000, 10, 1_000_000_000),
    ("c: 1 x 100,000 ants", 1, 100_000, 1_000_000_000),
    ("c: 1 x 1,000,000 ants", 1, 1_000_000, 1_000_000_000),
    ("c: 1 x 10,000,000 ants", 1, 10_000_000, 1_000_000_000),
]


def generate(build, instances, n, length):
    data = os.path.join(build, "data")
    os.makedirs(data, exist_ok=True)
    path = os.path.join(data, f"{SEED}-{instances}x{n}-{length}.txt")
    if not os.path.exists(path):
        with open(path + ".part", "wb") as out:
            subprocess.run([os.path.join(build, "ants-gen"), str(SEED), str(instances), str(n), str(length)],
                           stdout=out, check=True)
        os.rename(path + ".part", path)
    return path


def once(timer, program, path):
    """Wall seconds and peak resident bytes of one run."""
    wall, peak = subprocess.run([timer, program, path], capture_output=True, text=True, check=True).stdout.split()
    return float(wall), int(peak)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    build = sys.argv[1]
    runs = max(5, int(sys.argv[2]) if len(sys.argv) == 3 else 5)
    timer = os.path.join(build, "bench", "ants-timer")
    programs = {"ants": os.path.join(build, "ants"), "floor": os.path.join(build, "bench", "ants-floor")}
    print(f"{'workload':<24} {'program':<6} {'median s':>9} {'Mants/s':>8} {'MB/s':>7} "
          f"{'peak MB':>8} {'B/ant':>6} {'ants/floor':>10}")
    for name, instances, n, length in WORKLOADS:
        path = generate(os.path.join(build, "bench"), instances, n, length)
        megabytes = os.path.getsize(path) / 1e6
        ants = instances * n
        walls = {p: [] for p in programs}
        peaks = {p: 0 for p in programs}
        for _ in range(runs):
            for p, program in programs.items():
                wall, peak = once(timer, program, path)
                walls[p].append(wall)
                peaks[p] = max(peaks[p], peak)
        medians = {p: statistics.median(w) for p, w in walls.items()}
        for p in programs:
            ratio = f"{medians['ants'] / medians['floor']:.3f}" if p == "ants" else ""
            print(f"{name:<24} {p:<6} {medians[p]:>9.3f} {ants / medians[p] / 1e6:>8.2f} "
                  f"{megabytes / medians[p]:>7.1f} {peaks[p] / 1e6:>8.1f} {peaks[p] / ants:>6.1f} {ratio:>10}".rstrip())
        sys.stdout.flush()

    latency = os.path.join(build, "bench", "ants-latency")
    print(f"\nanswer latency of ants, {LATENCY_ROUNDS} rounds a run:")
    for _ in range(runs):
        print("  " + subprocess.run([latency, programs["ants"], str(LATENCY_ROUNDS)], capture_output=True, text=True,
                                    check=True).stdout.strip())


if __name__ == "__main__":
    main()
