// The agreement as a Word document: one block list written as one .docx with
// the page size, margins and font of the page setup, the first-page stamp
// space, side-by-side signature columns, and a footer that repeats the
// signature labels and "Page X of Y" on every page.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/setup.h"

namespace vellumark {

// Printed in place of every placeholder run: a line to fill in by hand.
inline constexpr const char* BLANK = "________________";  // 16 underscores
// Distance of the footer from the bottom edge of the page, centimetres.
inline constexpr double FOOTER_DISTANCE_CM = 1.0;
// Size of "Page X of Y", points.
inline constexpr double PAGE_NUMBER_SIZE = 9;

// Writes `blocks` to `path` (replacing a file there) and returns `path`.
// `footer_labels` are the agreement type's footer(values). File-system errors
// reach the caller as std::system_error with the system's message.
std::filesystem::path export_docx(const Blocks& blocks, const PageSetup& setup, const std::filesystem::path& path,
                                  const std::vector<std::string>& footer_labels = {"", ""});

// The document's bytes without writing a file (what export_docx writes).
std::string docx_bytes(const Blocks& blocks, const PageSetup& setup, const std::string& title,
                       const std::vector<std::string>& footer_labels = {"", ""});

}  // namespace vellumark
