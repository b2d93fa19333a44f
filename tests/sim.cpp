// The pass-by-pass solver as a program of its own, so that it can be run on
// standard input like the shipped one.
#include "walk.hpp"

int main() { return _main(); }
