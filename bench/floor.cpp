// The floor that ants is measured against: the same conversions into a
// reserved array of ant records, the one sort, and one flushed line per
// instance, with the standard I/O left as the run time sets it up. Whatever
// ants spends beyond this is what its own design adds.

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

struct ant {
    int start;
    int pos;
    int dir;
};

bool operator<(const ant& a, const ant& b) { return a.pos < b.pos; }

int main() {
    int l = 0;
    int n = 0;
    int x = 0;
    char h = 0;
    std::scanf("%d ", &l);
    std::scanf("%d ", &n);
    while (!std::feof(stdin)) {
        std::vector<ant> ants;
        if (n > 0) {
            ants.reserve(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) {
                std::scanf("%d ", &x);
                std::scanf("%c", &h);
                ants.push_back({x, x, h == 'L' ? -1 : 1});
            }
            std::sort(ants.begin(), ants.end());
            // Name two ants so that the sort cannot be left out.
            std::cout << "The last ant will fall down in " << l << " seconds - started at " << ants.front().start
                      << " and " << ants.back().start << "." << std::endl;
        }
        std::scanf("%d ", &l);
        std::scanf("%d ", &n);
    }
    return 0;
}
