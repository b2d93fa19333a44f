#!/usr/bin/env python3
"""Times ants against the floor and the yardstick on seeded workloads and
prints the figures.

usage: measure.py BUILD_DIR [RUNS]

BUILD_DIR holds the release builds of ants and, in its bench folder, of
ants-floor, ants-yardstick, ants-gen, ants-timer and ants-latency. Each
workload's input is generated once into BUILD_DIR/bench/data. Runs of the
programs alternate, so that all see the same machine; the figures are
medians over RUNS runs of each (at least 5): wall time, processor time (user
and system), the ratios of ants to the floor in each, and of ants to the
yardstick in processor time, with its spread over the pairs of runs. Then, on
the workloads of the goals, the instructions of each program (callgrind,
which does not wander from run to run, where valgrind is installed) and an
ant, the system calls that wrote the answers of ants against its answer
lines (strace), and the goals beside what was measured. Last, the answer
latency of ants as a co-process: the time from the last byte of a small
instance to its line, median and 99th percentile over LATENCY_ROUNDS rounds,
measured RUNS times.
"""

import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

SEED = 20261215
LATENCY_ROUNDS = 500
# name, instances, ants per instance, length
WORKLOADS = [
    ("a: 1 x 10,000,000 ants", 1, 10_000_000, 1_000_000_000),
    ("a: 1 x 5,000,000 ants", 1, 5_000_000, 1_000_000_000),
    ("b: 200,000 x 10 ants", 200_000, 10, 1_000_000_000),
    ("c: 1 x 100,000 ants", 1, 100_000, 1_000_000_000),
    ("c: 1 x 1,000,000 ants", 1, 1_000_000, 1_000_000_000),
    ("c: 1 x 10,000,000 ants", 1, 10_000_000, 1_000_000_000),
    ("d: 2,000 x 10,000 ants", 2_000, 10_000, 1_000_000_000),
]

# The goals against the floor: name, workload, bound of the processor-time
# ratio, bound of the instruction ratio; and against the yardstick, which
# does the same job with a reader that checks nothing: bound of the
# processor-time ratio.
GOALS = [
    ("1 x 5,000,000 ants", "a: 1 x 5,000,000 ants", 0.30, 0.20, 1.6),
    ("200,000 x 10 ants", "b: 200,000 x 10 ants", 0.55, 0.25, 1.15),
]
PEAK_BYTES_PER_ANT = 21.5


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


def instructions(program, path):
    """Instructions executed by one run, as callgrind counts them; None without valgrind."""
    if not shutil.which("valgrind"):
        return None
    with open(path, "rb") as given:
        err = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", program],
                             stdin=given, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                             check=True).stderr
    return int(re.search(r"refs:\s+([\d,]+)", err).group(1).replace(",", ""))


def writes(program, path):
    """Calls of write and answer lines of one run (strace); None without strace."""
    if not shutil.which("strace"):
        return None
    with tempfile.TemporaryDirectory() as folder:
        trace = os.path.join(folder, "trace")
        with open(path, "rb") as given:
            out = subprocess.run(["strace", "-f", "-e", "trace=write", "-e", "signal=none", "-o", trace, program],
                                 stdin=given, stdout=subprocess.PIPE, check=True).stdout
        with open(trace) as calls:
            made = sum(1 for call in calls if re.match(r"(\d+ +)?write\(1,", call))
    return made, out.count(b"\n")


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
    programs = {"ants": os.path.join(build, "ants"), "floor": os.path.join(build, "bench", "ants-floor"),
                "yard": os.path.join(build, "bench", "ants-yardstick")}
    print(f"{'workload':<24} {'program':<6} {'wall s':>7} {'cpu s':>7} {'Mants/s':>8} {'MB/s':>7} "
          f"{'peak MB':>8} {'B/ant':>6} {'wall/floor':>10} {'cpu/floor':>9} {'cpu/yard (pairs)':>22}")
    measured = {}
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
        pairs = sorted(a / y for a, y in zip(cpus["ants"], cpus["yard"]))
        for p in programs:
            ratios = (f"{wall['ants'] / wall['floor']:>10.3f} {cpu['ants'] / cpu['floor']:>9.3f} "
                      f"{cpu['ants'] / cpu['yard']:>6.3f} ({pairs[0]:.2f}-{pairs[-1]:.2f})"
                      if p == "ants" else "")
            print(f"{name:<24} {p:<6} {wall[p]:>7.3f} {cpu[p]:>7.3f} {ants / wall[p] / 1e6:>8.2f} "
                  f"{megabytes / wall[p]:>7.1f} {peaks[p] / 1e6:>8.1f} {peaks[p] / ants:>6.1f} {ratios}".rstrip())
        sys.stdout.flush()
        measured[name] = (path, cpu["ants"] / cpu["floor"], peaks["ants"] / ants, cpu["ants"] / cpu["yard"],
                          instances * n)

    print(f"\n{'goal workload':<24} {'program':<6} {'instructions':>15} {'an ant':>7} {'ants/floor':>10} "
          f"{'ants/yard':>9} {'writes':>8} {'answers':>8} {'writes/answer':>13}")
    found = {}
    for goal, name, _, _, _ in GOALS:
        path, ants = measured[name][0], measured[name][4]
        counted = {p: instructions(program, path) for p, program in programs.items()}
        written = writes(programs["ants"], path)
        found[goal] = (counted["ants"] / counted["floor"] if counted["ants"] else None, written,
                       counted["ants"] / ants if counted["ants"] else None)
        for p in programs:
            count = f"{counted[p]:>15,} {counted[p] / ants:>7.1f}" if counted[p] else f"{'(no valgrind)':>23}"
            ratio = (f"{found[goal][0]:>10.3f} {counted['ants'] / counted['yard']:>9.3f}"
                     if p == "ants" and found[goal][0] else f"{'':>20}")
            calls = (f"{written[0]:>8} {written[1]:>8} {written[0] / max(1, written[1]):>13.3f}"
                     if p == "ants" and written else "")
            print(f"{goal:<24} {p:<6} {count} {ratio} {calls}".rstrip())
        sys.stdout.flush()

    print("\ngoals against the floor and the yardstick, as measured in this run:")
    for goal, name, cpu_bound, instruction_bound, yard_bound in GOALS:
        cpu_ratio, peak, yard_ratio = measured[name][1], measured[name][2], measured[name][3]
        instruction_ratio, written, per_ant = found[goal]
        print(f"  {goal}: processor time {cpu_ratio:.3f} (goal <= {cpu_bound:.2f}), against the yardstick "
              f"{yard_ratio:.3f} (goal <= {yard_bound:.2f})", end="")
        if instruction_ratio:
            print(f", instructions {instruction_ratio:.3f} (goal <= {instruction_bound:.2f}), {per_ant:.0f} an ant",
                  end="")
        print(f", peak {peak:.1f} bytes an ant (goal <= {PEAK_BYTES_PER_ANT})", end="")
        if written:
            print(f", {written[0]} writes for {written[1]} answers (goal: one each)", end="")
        print()
    sys.stdout.flush()

    latency = os.path.join(build, "bench", "ants-latency")
    print(f"\nanswer latency of ants, {LATENCY_ROUNDS} rounds a run:")
    for _ in range(runs):
        print("  " + subprocess.run([latency, programs["ants"], str(LATENCY_ROUNDS)], capture_output=True, text=True,
                                    check=True).stdout.strip())


if __name__ == "__main__":
    main()
