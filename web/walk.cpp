// What the page asks of the program beside its runs, answered by the
// program's own code: an instance found as its reader reads it, why --draw
// would refuse it, and its walk moved by the program's own pass. The page
// keeps no reader and no walk of its own. Exported from the page's module
// beside main.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <deque>
#include <ostream>
#include <streambuf>
#include <string>

#include "ant.hpp"
#include "draw.hpp"
#include "entries.hpp"
#include "instances.hpp"
#include "modes.hpp"
#include "pass.hpp"
#include "rules.hpp"
#include "scan.hpp"
#include "source.hpp"

namespace {

// Where the unexamined reading's complaints would go: nowhere. Only a fault
// can be said while finding an instance, and a fault means there is none.
struct nowhere : std::streambuf {
    int overflow(int c) override { return c; }
};

} // namespace

// The instance that gave answer line k (from 0) of an input of size bytes,
// read as the program reads it: every instance with ants gives a line, and
// reading on past one that is not posed reads the same values whether or not
// it is examined. Writes to out: the length, the count its header declares,
// the entries read before the input ended, the line and column where its
// header begins and those just after its last entry; then, for as many ants
// as most allows, each ant's position and heading (-1 left, +1 right) in the
// order read. Writes to why, NUL-ended within why_size bytes, the words with
// which --draw refuses the instance, or nothing where it is a puzzle as
// posed. Returns 0, or -1 where the input has no such instance: it ends, or
// a fault ends its reading, first.
extern "C" int ants_instance(const char* bytes, int size, int k, int* out, int most, char* why, int why_size) {
    source held(bytes, static_cast<std::size_t>(size));
    nowhere sink;
    std::ostream quiet(&sink);
    input in;
    in.read(held);
    in.err = &quiet;
    quiet_mode m;
    variables v;
    int found = -1;
    int answered = 0;
    read_to_end(in, m, v, [&] {
        each_instance(
            in, m, v, [&] { read_header(in, v.l, v.n); },
            [&] {
                const long long header = in.header;
                reading seen{v.l, v.n, v.n};
                array<ant> ants = room_for(v.n);
                read_entries(in, v, ants, seen);
                if (answered++ != k) return true;
                const place start = in.place_of(header);
                const place end = in.place_of(in.at());
                int* o = out;
                for (const long long value :
                     {static_cast<long long>(v.l), static_cast<long long>(v.n), static_cast<long long>(seen.entries),
                      start.line, start.column, end.line, end.column})
                    *o++ = static_cast<int>(value);
                for (std::size_t i = 0; i < ants.size() && static_cast<int>(i) < most; ++i) {
                    *o++ = ants[i].pos;
                    *o++ = ants[i].dir;
                }
                std::sort(ants.begin(), ants.end());
                const std::string words = not_posed(ants, seen);
                const std::size_t kept = std::min(words.size(), static_cast<std::size_t>(why_size) - 1);
                std::memcpy(why, words.data(), kept);
                why[kept] = '\0';
                found = 0;
                return false;
            });
    });
    return found;
}

// For each half second t from 0 until the last ant has fallen, and each ant
// by its place in line, two ints at out[2 * (t * n + place)]: its position
// in half units and its heading (-1 left, +1 right), or 0 and 0 once it has
// fallen. The n ants come as position and heading pairs, sorted by position,
// on a stick of length l. The falls are tested as --draw tests them, at -1
// and 2l + 1 after each pass. Returns the number of rows written, or -1
// where the walk takes more than most rows, or a position would leave the
// 32-bit range.
extern "C" int ants_walk(int l, int n, const int* ants, int most, int* out) {
    std::deque<ant> line;
    for (int i = 0; i < n; ++i) line.push_back({i, 2 * ants[2 * i], ants[2 * i + 1]});
    const int l2 = 2 * l;
    int rows = 0;
    for (; !line.empty(); ++rows) {
        if (rows == most) return -1;
        int* const row = out + 2 * static_cast<std::ptrdiff_t>(rows) * n;
        for (int i = 0; i < 2 * n; ++i) row[i] = 0;
        for (const ant& a : line) {
            row[2 * a.start] = a.pos;
            row[2 * a.start + 1] = a.dir;
        }
        if (!walk_on(line, l2).moved) return -1;
    }
    return rows;
}
