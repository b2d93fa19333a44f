// The format's loop over the instances of one input, the same for every
// reading: the program's in each mode, the second solver's and the page's.
//
// Uses scan.hpp, encoding.hpp and posed.hpp.
#pragma once

#include "encoding.hpp"
#include "posed.hpp"
#include "scan.hpp"

// The variables that the conversions write, kept from one instance to the
// next: a conversion that fails leaves its variable as it was, so that the
// missing entries of an instance cut short repeat its last one.
struct variables {
    int l = 0;  // the length
    int n = 0;  // the ant count
    int x = 0;  // the position read last
    char h = 0; // the heading read last
};

// Every instance of an input in turn: its header read by header(), and where
// that declares ants, the instance read and answered by instance(), which may
// end the loop by returning false. The loop ends at the end of the input, and
// where no header can begin.
template <class header_reader, class instance_reader>
void each_instance(input& in, findings& f, variables& v, header_reader header, instance_reader instance) {
    skip_bom(in);
    header();
    while (!ended(in)) {
        check_header(in, f, v.n);
        if (v.n > 0 && !instance()) return;
        ++in.instance;
        in.ant = 0;
        f.before.heading = static_cast<unsigned char>(v.h);
        header();
    }
}
