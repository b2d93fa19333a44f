// The first warning of an input read without --strict. Its words may depend
// on the bytes after its fault (the digits after a separator, the rest of a
// character or of a word), which the reading fetches anyway: the warning
// waits for them, is told of each one fetched, and is said as soon as advice
// can say it, before the next byte is waited for. However the wait ends (the
// input ends, a number does not fit, no header can begin, memory runs out, a
// read fails), it is said with the bytes it has, before anything else.
//
// Uses scan.hpp, spot.hpp, advice.hpp and message.hpp.
#pragma once

#include <cstddef>
#include <cstdio>
#include <ostream>
#include <string>
#include <utility>

#include "advice.hpp"
#include "message.hpp"
#include "scan.hpp"
#include "spot.hpp"

// Where each item that advice may speak of stands, with its instance and ant.
struct subjects {
    complaint fault, before, after_number, header;
};

// The complaint that advice a makes.
inline complaint complaint_for(const subjects& about, const advice& a) {
    complaint c = a.about == subject::before         ? about.before
                  : a.about == subject::after_number ? about.after_number
                  : a.about == subject::header       ? about.header
                                                     : about.fault;
    c.what = a.words;
    return c;
}

// The most bytes that advice is given after a fault: far more than any
// advice needs, with each run of white space kept as one byte.
constexpr std::size_t window = 256;

// Byte c added to the bytes seen after a fault: white space as one byte, a
// line feed where the run of it ends a line, else a space.
inline void add_seen(std::string& seen, int c) {
    if (!space(c)) {
        seen += static_cast<char>(c);
    } else if (seen.size() > 1 && space(seen.back())) {
        if (c == '\n') seen.back() = '\n';
    } else {
        seen += c == '\n' ? '\n' : ' ';
    }
}

// Reads on from the bytes seen of a fault (the last of them held or taken),
// a byte at a time, until advice can say its words: as --strict does, and as
// a reading does that ends where no header can begin.
inline advice read_on(input& in, const spot& s, std::string& seen) {
    for (bool no_more = false;;) {
        if (const auto a = advise(s, seen, no_more)) return *a;
        if (in.ahead != unread) take(in);
        const int c = look(in, unwatched{});
        no_more = c == EOF || seen.size() >= window;
        if (!no_more) add_seen(seen, c);
    }
}

class first_warning {
public:
    [[nodiscard]] bool waiting() const { return state_ == state::waiting; }

    // A fault whose words are known: what() says them, and is called only
    // where they are said.
    template <class words> void found(const input& in, place at, int ant, words what) {
        if (state_ == state::silent) say(in, {at, in.instance, ant, what()});
    }

    // A fault at spot s whose words advice gives, from the bytes seen of it
    // so far: said at once where advice can, else waited for.
    void found(const input& in, const spot& s, std::string seen, const subjects& about) {
        if (state_ != state::silent) return;
        if (const auto a = advise(s, seen, false)) return say(in, complaint_for(about, *a));
        spot_ = s;
        seen_ = std::move(seen);
        about_ = about;
        state_ = state::waiting;
    }

    // Byte c fetched, or EOF where no more will come.
    void saw(const input& in, int c) {
        if (state_ != state::waiting) return;
        const bool no_more = c == EOF || seen_.size() >= window;
        if (!no_more) add_seen(seen_, c);
        if (const auto a = advise(spot_, seen_, no_more)) say(in, complaint_for(about_, *a));
    }

    // The wait ends here, whatever ends it: said with the bytes seen.
    void ended(const input& in) { saw(in, EOF); }

private:
    // Where every first warning is said.
    void say(const input& in, const complaint& c) {
        *in.err << "ants: " << said(in.name, c, true) << '\n';
        state_ = state::warned;
    }

    enum class state { silent, waiting, warned } state_ = state::silent;
    spot spot_;
    std::string seen_;
    subjects about_;
};

// Tells the warning of each byte the scanner fetches.
inline auto watcher(const input& in, first_warning& warning) {
    return [&in, &warning](int c) { warning.saw(in, c); };
}
