// The pass-by-pass solver as a program of its own, so that it can be run on
// standard input like the shipped one. It is the shipped source itself, with its
// entry renamed so that this file can provide one.
#define main count_main
#include "a.cpp"
#undef main

int main() { return _main(); }
