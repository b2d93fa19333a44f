#!/usr/bin/env python3
"""The road a fault takes through the program's files, from its bytes to its
words: builds ants with every function's entry and exit traced, runs it on
an input with a fault, and counts, from the first call of a function named
FROM (by default read_posed_entry, which reads the entry at fault) to the
last return of one named TO (by default say, which writes the message), the
files it passes through, the steps from one file to another, and how many of
those steps go back to a file already left.

usage: tools/road.py [--from NAME] [--to NAME] INPUT [OPTION]...

INPUT is a file of the puzzles' format; the options go to ants. Needs g++,
addr2line and python3; the traced build is made in a temporary folder.
"""
import argparse
import itertools
import os
import subprocess
import sys
import tempfile

TRACER = r"""
#include <cstdio>
#include <cstdlib>
extern "C" {
extern char __executable_start;
static std::FILE* out = nullptr;
__attribute__((no_instrument_function)) static void open_once() {
    if (out) return;
    out = std::fopen(std::getenv("ANTS_ROAD"), "w");
    std::fprintf(out, "B %p\n", static_cast<void*>(&__executable_start));
}
__attribute__((no_instrument_function)) void __cyg_profile_func_enter(void* fn, void*) {
    open_once();
    std::fprintf(out, "> %p\n", fn);
}
__attribute__((no_instrument_function)) void __cyg_profile_func_exit(void* fn, void*) {
    open_once();
    std::fprintf(out, "< %p\n", fn);
}
}
"""


def build(folder, source):
    tracer = os.path.join(folder, "tracer.cpp")
    with open(tracer, "w") as f:
        f.write(TRACER)
    program = os.path.join(folder, "ants-road")
    subprocess.run(["g++", "-std=c++20", "-O0", "-g", "-finstrument-functions",
                    "-finstrument-functions-exclude-file-list=/usr/include", '-DANTS_VERSION="road"',
                    '-DANTS_YEAR="road"', "-I", os.path.join(source, "src"), os.path.join(source, "src", "a.cpp"),
                    tracer, "-o", program], check=True)
    return program


def files_passed(program, trace, start, end):
    with open(trace) as f:
        lines = [line.split() for line in f]
    base = int(lines[0][1], 16)
    events = [(kind, int(address, 16) - base) for kind, address in lines[1:]]
    addresses = sorted({a for _, a in events})
    found = subprocess.run(["addr2line", "-f", "-C", "-e", program] + [hex(a) for a in addresses],
                           capture_output=True, text=True, check=True).stdout.splitlines()
    where = {a: (found[2 * i], os.path.basename(found[2 * i + 1].split(":")[0])) for i, a in enumerate(addresses)}
    passed = []
    stack = []
    inside = False
    last = None
    for kind, address in events:
        name, file = where[address]
        if kind == ">":
            stack.append(file)
            inside = inside or start in name
            if inside:
                passed.append(file)
        else:
            stack.pop()
            if inside:
                passed.append(stack[-1] if stack else file)
                if end in name:
                    last = len(passed)
    if last is None:
        sys.exit(f"no call of {start} followed by a return from {end}")
    return passed[:last]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--from", dest="start", default="read_posed_entry")
    parser.add_argument("--to", dest="end", default="say(")
    parser.add_argument("input")
    given, options = parser.parse_known_args()
    given.options = options
    source = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with tempfile.TemporaryDirectory() as folder:
        program = build(folder, source)
        trace = os.path.join(folder, "trace")
        subprocess.run([program] + given.options + [given.input], env=dict(os.environ, ANTS_ROAD=trace),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        passed = files_passed(program, trace, given.start, given.end)
    road = [file for file, _ in itertools.groupby(passed)]
    back = sum(1 for i in range(1, len(road)) if road[i] in road[:i - 1])
    print(f"{len(set(road))} files, {len(road) - 1} steps between files, {back} of them back to a file already left")
    print(" > ".join(road))


if __name__ == "__main__":
    main()
