// Checks of a written .docx that every test of the Word writer can share.
#pragma once

#include <string>
#include <vector>

namespace vellumark::test {

// Every measure in the package's XML parts that WordprocessingML wants as a
// whole number (unsigned where the format says so, and font sizes within what
// Word takes) — one line per offending attribute, empty when all are sound.
// Throws when `bytes` is not a zip archive or a part is not well-formed XML.
std::vector<std::string> bad_measures(const std::string& docx_bytes);

}  // namespace vellumark::test
