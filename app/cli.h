// The headless faces of the program: the self-test and the command line
// (types, sample, render). None of them opens a window or needs a display.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vellumark::cli {

// The usage text printed for `vellumark help` and for bad command lines.
std::string usage();

// Whether `args` (without the program name) name a headless command.
bool is_cli(const std::vector<std::string>& args);

// Runs a headless command; returns the process exit code.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vellumark::cli
