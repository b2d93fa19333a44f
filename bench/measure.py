#!/usr/bin/env python3
"""Times ants against the floor on seeded workloads and prints the figures.

usage: measure.py BUILD_DIR [RUNS]

BUILD_DIR holds the release builds of ants and, in its bench folder, of
ants-floor, ants-gen, ants-timer and ants-latency. Each workload's input is
generated once into BUILD_DIR/bench/data. Runs of ants and of the floor
alternate, so that both see the same machine; the figures are medians over
RUNS runs of each (at least 5): wall time, processor time (user and
system) and the ratio of ants to the floor in each. Last, the answer latency of ants as a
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
    """Wall seconds, processor seconds and peak resident bytes of one run."""
    wall, cpu, peak = subprocess.run([timer, program, path], capture_output=True, text=True, check=True).stdout.split()
    return float(wall), float(cpu), int(peak)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    build = sys.argv[1]
    runs = max(5, int(sys.argv[2]) if len(sys.argv) == 3 else 5)
    timer = os.path.join(build, "bench", "ants-timer")
    programs = {"ants": os.path.join(build, "ants"), "floor": os.path.join(build, "bench", "ants-floor")}
    print(f"{'workload':<24} {'program':<6} {'wall s':>7} {'cpu s':>7} {'Mants/s':>8} {'MB/s':>7} "
          f"{'peak MB':>8} {'B/ant':>6} {'wall/floor':>10} {'cpu/floor':>9}")
    for name, instances, n, length in WORKLOADS:
        path = generate(os.path.join(build, "bench"), instances, n, length)
        megabytes = os.path.getsize(path) / 1e6
        ants = instances * n
        walls = {p: [] for p in programs}
        cpus = {p: [] for p in programs}
        peaks = {p: 0 for p in programs}
        for _ in range(runs):
            for p, program in programs.items():
                wall, cpu, peak = once(timer, program, path)
                walls[p].append(wall)
                cpus[p].append(cpu)
                peaks[p] = max(peaks[p], peak)
        wall = {p: statistics.median(w) for p, w in walls.items()}
        cpu = {p: statistics.median(c) for p, c in cpus.items()}
        for p in programs:
            ratios = (f"{wall['ants'] / wall['floor']:>10.3f} {cpu['ants'] / cpu['floor']:>9.3f}"
                      if p == "ants" else "")
            print(f"{name:<24} {p:<6} {wall[p]:>7.3f} {cpu[p]:>7.3f} {ants / wall[p] / 1e6:>8.2f} "
                  f"{megabytes / wall[p]:>7.1f} {peaks[p] / 1e6:>8.1f} {peaks[p] / ants:>6.1f} {ratios}".rstrip())
        sys.stdout.flush()

    latency = os.path.join(build, "bench", "ants-latency")
    print(f"\nanswer latency of ants, {LATENCY_ROUNDS} rounds a run:")
    for _ in range(runs):
        print("  " + subprocess.run([latency, programs["ants"], str(LATENCY_ROUNDS)], capture_output=True, text=True,
                                    check=True).stdout.strip())


if __name__ == "__main__":
    main()
