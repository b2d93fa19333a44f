// What becomes of a fault, by the mode its input is read in: --strict says
// the first and stops there; the default reading says the first as a
// warning, once, and counts the instances that are not posed; -q says
// nothing. A fault that ends the reading (a number past 32 bits, a byte that
// no header can begin, memory or a read that fails) is said in every mode.
// The reading hands each fault to its mode, as a plain value (fault.hpp);
// every mode gets the words from message.hpp.
//
// Where the words of a fault depend on the bytes after it, --strict reads on
// until advice can say them. The default reading reads on as the format
// reads, and its first warning waits for the bytes: it is given them as the
// reading passes them (before an answer, and before the input's buffer is
// refilled, which may wait), and is said as soon as its words are known.
// However the wait ends, it is said with the bytes it has, before anything
// else.
//
// Uses source.hpp, scan.hpp, fault.hpp and message.hpp.
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

#include "fault.hpp"
#include "message.hpp"
#include "scan.hpp"
#include "source.hpp"

// Thrown once the fault that ends the reading of an input has been said.
struct stopped {};

// Reads on from the first byte of a prepared fault (in seen, held or taken),
// a byte at a time, until advice can say its words: as --strict does, and as
// a reading does that ends where no header can begin.
inline advice read_on(input& in, const prepared& p, std::string& seen, long long from) {
    long long last = from;
    for (bool no_more = false;;) {
        if (const std::optional<advice> a = advise(p.where, seen, no_more)) return *a;
        if (in.at() == last) take(in);
        const int c = look(in);
        last = in.at();
        no_more = c == EOF || seen.size() >= window;
        if (!no_more) add_seen(seen, c);
    }
}

// The words of a fault, read on for where advice needs more bytes.
inline std::string read_on_for(input& in, const fault& f, bool warning = false) {
    if (!advised(f)) return plain_message(in, f, warning);
    const prepared p = prepare(in, f);
    std::string seen(1, static_cast<char>(*in.bytes->at(f.at)));
    return said(in.name, complaint_for(p.about, read_on(in, p, seen, f.at)), warning);
}

inline void say(const input& in, const std::string& message) { *in.err << "ants: " << message << '\n'; }

// A fault that ends the reading, said as the error; after it, nothing.
[[noreturn]] inline void end_reading(input& in, const fault& f) {
    say(in, read_on_for(in, f));
    throw stopped{};
}

// --strict: the first fault is said, and stops the reading.
class stop_mode {
public:
    static constexpr bool examines = true;
    static constexpr bool stops = true;

    [[noreturn]] static void found(input& in, const fault& f) { end_reading(in, f); }
    [[noreturn]] static void ends(input& in, const fault& f) { end_reading(in, f); }
    static void unposed(long long /*instance*/) {}
    [[nodiscard]] static bool has(long long /*instance*/) { return false; }

    // A fault of the next header, found before an instance is answered, is
    // said after the answer.
    void after_answer(const std::string& message) { after_answer_ = message; }
    void answered(const input& in) {
        if (after_answer_.empty()) return;
        say(in, after_answer_);
        throw stopped{};
    }

    void before_answer(const input& /*in*/) {}
    void finish(const input& /*in*/) {}
    void output_failed(input& /*in*/) {}
    void count_unposed(const input& /*in*/) const {}

private:
    std::string after_answer_;
};

// -q: nothing is said but what ends the reading.
class quiet_mode {
public:
    static constexpr bool examines = false;
    static constexpr bool stops = false;

    static void found(input& /*in*/, const fault& /*f*/) {}
    [[noreturn]] static void ends(input& in, const fault& f) { end_reading(in, f); }
    static void unposed(long long /*instance*/) {}
    [[nodiscard]] static bool has(long long /*instance*/) { return false; }
    void before_answer(const input& /*in*/) {}
    void finish(const input& /*in*/) {}
    void output_failed(input& /*in*/) {}
    void count_unposed(const input& /*in*/) const {}
};

// The instances that are not puzzles as posed: how many, and the last.
class tally {
public:
    void add(long long instance) {
        if (last_ == instance) return;
        last_ = instance;
        ++count_;
    }
    [[nodiscard]] bool has(long long instance) const { return last_ == instance; }
    [[nodiscard]] long long count() const { return count_; }

private:
    long long count_ = 0;
    long long last_ = 0;
};

// The default reading: the first fault is said as a warning, once; the
// instances not posed are counted, and said at the end where more than one.
class warn_mode {
public:
    static constexpr bool examines = true;
    static constexpr bool stops = false;

    warn_mode() = default;
    warn_mode(const warn_mode&) = delete;
    warn_mode& operator=(const warn_mode&) = delete;
    ~warn_mode() {
        if (in_) in_->bytes->watch({});
    }

    void found(input& in, const fault& f) {
        unposed_.add(f.instance);
        if (state_ != state::silent) return;
        if (!advised(f)) return warn(in, plain_message(in, f, true));
        prepared_ = prepare(in, f);
        seen_.assign(1, static_cast<char>(*in.bytes->at(f.at)));
        fed_ = f.at + 1;
        if (const std::optional<complaint> c = words_for(prepared_, seen_, false))
            return warn(in, said(in.name, *c, true));
        state_ = state::waiting;
        in_ = &in;
        in.bytes->watch({[](void* who, const unsigned char* to) { static_cast<warn_mode*>(who)->feed(to); }, this});
    }

    // An instance not posed, whose fault the reading's end says.
    void unposed(long long instance) { unposed_.add(instance); }
    [[nodiscard]] bool has(long long instance) const { return unposed_.has(instance); }

    // The bytes the reading has passed, before an instance is answered:
    // nothing past them is looked at until the next header is read.
    void before_answer(const input& in) {
        if (state_ != state::waiting) return;
        feed(in.next);
        answered_at_ = in.at();
        if (ended(in)) end_wait();
    }

    // A fault ends the reading: its words are read on for, and the warning
    // is given the bytes looked at up to there (the one the reading stopped
    // at, unless it has not moved since an answer, after which it looks at
    // nothing), and said with them, before them.
    [[noreturn]] void ends(input& in, const fault& f) {
        const std::string message = read_on_for(in, f);
        if (state_ == state::waiting) {
            const bool looked_on = in.at() != answered_at_ && in.next < in.end;
            feed(looked_on ? in.next + 1 : in.next);
            end_wait();
        }
        say(in, message);
        throw stopped{};
    }

    // The output failed, and the reading ends: a warning that waits reads on
    // until its words are whole.
    void output_failed(input& in) {
        try {
            while (state_ == state::waiting) {
                feed(in.end);
                in.next = in.end;
                if (state_ == state::waiting && look(in) == EOF) end_wait();
            }
        } catch (const read_failed&) { // the reading ends anyway: said with what there is
            end_wait();
        }
    }

    // The end of the input: the warning is said with what it has.
    void finish(const input& in) {
        if (state_ != state::waiting) return;
        feed(in.end);
        end_wait();
    }

    // However the reading ended, how many instances were not posed, where
    // the warning named only one.
    void count_unposed(const input& in) const {
        if (unposed_.count() > 1)
            say(in, in.name + ": warning: " + std::to_string(unposed_.count()) +
                        " instances are not puzzles as posed; --strict stops at the first");
    }

private:
    void warn(const input& in, const std::string& message) {
        say(in, message);
        state_ = state::warned;
        if (in_) in_->bytes->watch({});
        in_ = nullptr;
    }

    // The bytes from the one after the fault up to to, each given to advice
    // in turn until it speaks.
    void feed(const unsigned char* to) {
        const source& s = *in_->bytes;
        for (const unsigned char* b = s.at(fed_); b && b < to && state_ == state::waiting; ++b, ++fed_) {
            const bool no_more = seen_.size() >= window;
            if (!no_more) add_seen(seen_, *b);
            if (const std::optional<complaint> c = words_for(prepared_, seen_, no_more))
                warn(*in_, said(in_->name, *c, true));
        }
    }

    // The wait ends: no more bytes will come.
    void end_wait() {
        if (state_ != state::waiting) return;
        if (const std::optional<complaint> c = words_for(prepared_, seen_, true)) warn(*in_, said(in_->name, *c, true));
    }

    enum class state { silent, waiting, warned } state_ = state::silent;
    tally unposed_;
    prepared prepared_;
    std::string seen_;
    long long fed_ = 0;          // the offset of the next byte to give the warning
    long long answered_at_ = -1; // where the reading stood at the last answer
    input* in_ = nullptr;        // the input it waits on
};
