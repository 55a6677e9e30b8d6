#pragma once

namespace quotaro::test {

// Run as a child on an X server of its own: opens the trainer ("trainer")
// or the desk ("pult") at every step of large print, walks every page and
// the exam's dialog, and writes a line to standard error for each control
// that does not lie wholly on the screen, or that its page cannot scroll to.
// 0 when every control lies on screen, 1 otherwise.
int Probe(int argc, char** argv, const char* Was);

} // namespace quotaro::test
