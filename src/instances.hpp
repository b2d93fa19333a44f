// The format's loop over the instances of one input, the same for every
// reading: the program's in each mode, the second solver's and the page's.
//
// Uses answer.hpp, scan.hpp, source.hpp, fault.hpp, modes.hpp, encoding.hpp
// and posed.hpp.
#pragma once

#include <new>

#include "answer.hpp"
#include "encoding.hpp"
#include "fault.hpp"
#include "modes.hpp"
#include "posed.hpp"
#include "scan.hpp"
#include "source.hpp"

// Every instance of an input in turn: its header read by header(), and where
// that declares ants, the instance read and answered by instance(), which may
// end the loop by returning false. The loop ends at the end of the input, and
// where no header can begin, which the mode is told of.
template <class mode, class header_reader, class instance_reader>
void each_instance(input& in, mode& m, variables& v, header_reader header, instance_reader instance) {
    skip_bom(in, m);
    header();
    while (!ended(in)) {
        check_header(in, m, v.n);
        if (v.n > 0 && !instance()) return;
        ++in.instance;
        in.ant = 0;
        in.before.heading = static_cast<unsigned char>(v.h);
        header();
    }
}

// The faults that end a reading in every mode, from what ended it.
inline fault too_big_fault(const number_too_big& e) {
    fault f;
    f.rule = broken::too_big;
    f.at = e.at;
    f.instance = e.instance;
    f.ant = e.ant;
    f.field = e.field;
    return f;
}

inline fault read_fault(const input& in, const read_failed& e) {
    fault f = fault_at(in, broken::read_failed, in.at(), 0);
    f.error = e.error;
    return f;
}

// An instance whose storage could not be had is named with the place of its
// header, and with the n ants that its header declares.
inline fault memory_fault(const input& in, int n) {
    fault f = fault_at(in, broken::out_of_memory, in.header, 0);
    f.value = n;
    return f;
}

// An input read by read(), whatever ends it: a number past 32 bits, a read
// that fails or memory that runs out is handed to the mode as the fault that
// ends the reading; output that cannot be written ends it too, after a
// waiting warning has been said whole. False where the reading did not reach
// the end of the input, which has been said.
template <class mode, class reader> bool read_to_end(input& in, mode& m, variables& v, reader read) {
    try {
        try {
            read();
        } catch (const number_too_big& e) {
            m.ends(in, too_big_fault(e));
        } catch (const read_failed& e) {
            m.ends(in, read_fault(in, e));
        } catch (const std::bad_alloc&) {
            m.ends(in, memory_fault(in, v.n));
        }
    } catch (const stopped&) {
        return false;
    } catch (const output_failed& e) {
        m.output_failed(in);
        say(in, e.what());
        return false;
    }
    return true;
}
