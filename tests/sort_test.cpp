// The sort of an instance's ants, in-process on arrays made to break it:
// signs, the ends of the 32-bit range, ranges that take one to four passes,
// sizes on either side of where the radix sort takes over. And, run as a
// user runs the program, that nothing it prints depends on the order in
// which ants at one position come out of the sort.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "run.hpp"
#include "seed.hpp"
#include "sort.hpp"

namespace {

// Ants as read: each stands where it started.
array<ant> as_read(const std::vector<int>& positions, std::mt19937& rng) {
    array<ant> ants;
    for (const int x : positions) ants.push_back({x, x, (rng() & 1) != 0 ? 1 : -1});
    return ants;
}

// Sorted by position, and the same ants as before, each whole.
void expect_sorted(const array<ant>& got, const array<ant>& given, const std::string& what) {
    EXPECT_TRUE(std::is_sorted(got.begin(), got.end())) << what;
    const auto whole = [](const ant& a) { return std::tuple(a.pos, a.start, a.dir); };
    std::vector<std::tuple<int, int, int>> mine, theirs;
    for (const ant& a : got) mine.push_back(whole(a));
    for (const ant& a : given) theirs.push_back(whole(a));
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    EXPECT_EQ(mine, theirs) << what;
}

struct spread {
    const char* name;
    std::function<int(std::mt19937&, std::size_t i)> position;
};

TEST(Sort, ByPositionWhateverThePositions) {
    const unsigned seed = test_seed();
    std::mt19937 rng(seed);
    const auto any = [](std::mt19937& r) { return static_cast<int>(r()); };
    const spread spreads[] = {
        {"the whole 32-bit range", [&](std::mt19937& r, std::size_t) { return any(r); }},
        {"negative only", [&](std::mt19937& r, std::size_t) { return -1 - static_cast<int>(r() % 1000000); }},
        {"both ends of the range", [](std::mt19937& r, std::size_t) { return (r() & 1) != 0 ? INT_MIN : INT_MAX; }},
        {"INT_MIN, INT_MAX and 0",
         [](std::mt19937& r, std::size_t) {
             return std::vector{INT_MIN, 0, INT_MAX}[r() % 3];
         }},
        {"one pass", [](std::mt19937& r, std::size_t) { return static_cast<int>(r() % 200); }},
        {"two passes", [](std::mt19937& r, std::size_t) { return static_cast<int>(r() % 60000); }},
        {"three passes", [](std::mt19937& r, std::size_t) { return static_cast<int>(r() % 10000000); }},
        {"four passes, a stick of 10^9",
         [](std::mt19937& r, std::size_t) { return static_cast<int>(r() % 1000000001); }},
        {"around 0, every digit", [](std::mt19937& r, std::size_t) { return static_cast<int>(r() % 200) - 100; }},
        {"the second and third digits",
         [](std::mt19937& r, std::size_t) { return static_cast<int>(r() % 60000) * 256; }},
        {"all at one position", [](std::mt19937&, std::size_t) { return -7; }},
        {"two positions 256 apart", [](std::mt19937& r, std::size_t) { return (r() & 1) != 0 ? 5 : 261; }},
        {"ascending", [](std::mt19937&, std::size_t i) { return static_cast<int>(i) * 3 - 1000; }},
        {"descending", [](std::mt19937&, std::size_t i) { return 1000 - static_cast<int>(i) * 3; }},
    };
    for (const spread& s : spreads) {
        for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{2}, radix_from - 1, radix_from,
                                    radix_from + 1, std::size_t{1000}, std::size_t{100000}}) {
            std::vector<int> positions;
            for (std::size_t i = 0; i < n; ++i) positions.push_back(s.position(rng, i));
            const array<ant> given = as_read(positions, rng);
            array<ant> got = given;
            sort_by_position(got);
            expect_sorted(got, given, std::string(s.name) + ", " + std::to_string(n) + " ants");
            // The radix sort alone, at sizes that the standard sort takes.
            got = given;
            radix_sort(got);
            expect_sorted(got, given, std::string(s.name) + ", " + std::to_string(n) + " ants, radix sort");
        }
    }
}

// Ants that have moved off their starts are sorted whole, starts and all.
TEST(Sort, AntsAwayFromTheirStarts) {
    std::mt19937 rng(test_seed());
    for (const std::size_t n : {radix_from, std::size_t{5000}}) {
        array<ant> given;
        for (std::size_t i = 0; i < n; ++i) {
            const int x = static_cast<int>(rng());
            given.push_back({static_cast<int>(rng() % 1000), x, (rng() & 1) != 0 ? 1 : -1});
        }
        given[n / 2].start = given[n / 2].pos; // one as read among them changes nothing
        array<ant> got = given;
        sort_by_position(got);
        expect_sorted(got, given, std::to_string(n) + " ants away from their starts");
    }
}

// A random input whose instances put many ants on few positions: lengths
// and counts of every size around the radix sort's, positions off the stick
// and odd headings now and then, and an instance cut short at the end.
// Each entry is "POSITION HEADING" on a line of its own.
std::vector<std::vector<std::string>> crowded_input(std::mt19937& rng) {
    std::vector<std::vector<std::string>> instances;
    const int count = 1 + static_cast<int>(rng() % 4);
    for (int k = 0; k < count; ++k) {
        const int l = std::vector{0, 3, 10, 1000, 1000000000}[rng() % 5];
        const int n = std::vector{1, 2, 5, 63, 64, 65, 200, 3000}[rng() % 8];
        const int places = 1 + static_cast<int>(rng() % 12);
        const int base = std::vector{0, l / 2, -2, INT_MAX - 12, INT_MIN}[rng() % 5];
        std::vector<std::string> lines{std::to_string(l) + " " + std::to_string(n)};
        for (int i = 0; i < n; ++i) {
            const int x = base + static_cast<int>(rng() % static_cast<unsigned>(places));
            const char h = rng() % 50 == 0 ? 'x' : ((rng() & 1) != 0 ? 'L' : 'R');
            lines.push_back(std::to_string(x) + " " + h);
        }
        if (k == count - 1 && rng() % 4 == 0) lines.resize(1 + rng() % lines.size());
        instances.push_back(lines);
    }
    return instances;
}

std::string text_of(const std::vector<std::vector<std::string>>& instances) {
    std::string text;
    for (const auto& lines : instances)
        for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The same input with the headings L and R of the ants at each position of
// each instance shuffled among them: the same ants, met in another order,
// which the sort keeps where they stand at one position. An odd heading stays
// where it is, as its place is named, and so does the last entry's, which an
// instance cut short repeats.
std::vector<std::vector<std::string>> reordered(std::vector<std::vector<std::string>> instances, std::mt19937& rng) {
    for (auto& lines : instances) {
        std::map<std::string, std::vector<std::size_t>> at;
        for (std::size_t i = 1; i + 1 < lines.size(); ++i)
            if (lines[i].back() == 'L' || lines[i].back() == 'R')
                at[lines[i].substr(0, lines[i].find(' '))].push_back(i);
        for (const auto& [position, rows] : at) {
            std::vector<char> headings;
            for (const std::size_t i : rows) headings.push_back(lines[i].back());
            std::shuffle(headings.begin(), headings.end(), rng);
            for (std::size_t j = 0; j < rows.size(); ++j) lines[rows[j]].back() = headings[j];
        }
    }
    return instances;
}

// Every mode answers, warns and draws alike whatever the order of the ants
// at one position: the inputs and their reordered twins go as files to one
// run each, and what each run says is compared with the folder's name left
// out.
TEST(Sort, NothingSaidDependsOnTheOrderAtOnePosition) {
    std::mt19937 rng(test_seed());
    // A folder of its own, whatever else runs the suite at once: a name from
    // the seed alone was the same in two runs side by side.
    std::string made = (std::filesystem::temp_directory_path() / "ants-order-XXXXXX").string();
    ASSERT_NE(mkdtemp(made.data()), nullptr) << "cannot make a temporary folder";
    const std::filesystem::path root = made;
    const std::filesystem::path folders[] = {root / "one", root / "two"};
    for (const auto& folder : folders) std::filesystem::create_directories(folder);
    std::vector<std::string> names[2];
    int changed = 0;
    for (int f = 0; f < 300; ++f) {
        const auto instances = crowded_input(rng);
        const auto twin = reordered(instances, rng);
        changed += twin != instances;
        const std::string name = "input-" + std::to_string(f) + ".txt";
        std::ofstream(folders[0] / name) << text_of(instances);
        std::ofstream(folders[1] / name) << text_of(twin);
        for (int i = 0; i < 2; ++i) names[i].push_back((folders[i] / name).string());
    }
    ASSERT_GT(changed, 200) << "the twins must mostly differ for the comparison to mean anything";
    const std::vector<std::vector<std::string>> modes = {{}, {"--strict"}, {"-q"}, {"--draw", "--color=never"}};
    for (const auto& mode : modes) {
        outcome got[2];
        for (int i = 0; i < 2; ++i) {
            setup how;
            how.args = mode;
            how.args.insert(how.args.end(), names[i].begin(), names[i].end());
            how.environment["COLUMNS"] = "100";
            how.seconds = 60;
            got[i] = run(ANTS, "", how);
            // Named in messages, and in the pictures' head lines.
            for (std::string* text : {&got[i].out, &got[i].err})
                for (std::size_t at; (at = text->find(folders[i].string())) != std::string::npos;)
                    text->replace(at, folders[i].string().size(), "FOLDER");
        }
        const std::string said = mode.empty() ? "no option" : mode[0];
        EXPECT_EQ(got[0].out, got[1].out) << said;
        EXPECT_EQ(got[0].err, got[1].err) << said;
        EXPECT_EQ(got[0].status, got[1].status) << said;
        EXPECT_FALSE(got[0].out.empty()) << said;
    }
    std::filesystem::remove_all(root);
}

} // namespace
