// The walk of one instance for the page, moved by the program's own pass:
// the page draws where the ants stand after each, and keeps no walk of its
// own. Exported from the page's module beside main.

#include <cstddef>
#include <deque>

#include "walk.hpp"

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
        if (!pass(line)) return -1;
        if (line.front().pos == -1) line.pop_front();
        if (!line.empty() && line.back().pos == l2 + 1) line.pop_back();
    }
    return rows;
}
