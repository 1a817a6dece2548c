// Names of the generated files: "{stem}_{DD-MM-YYYY}.docx", then
// "{stem}_{DD-MM-YYYY}(2).docx", "(3)", ... in the output folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/textutil.h"

namespace vellumark {

// The longest file name any file system we write to takes (bytes on Linux,
// UTF-16 units on Windows; a stem is ASCII, so both agree).
inline constexpr size_t MAX_FILE_NAME = 255;

// "{stem}_{DD-MM-YYYY}{ext}" for n = 1, "{stem}_{DD-MM-YYYY}({n}){ext}" after.
std::string output_name(std::string_view stem, const Date& date, int n, std::string_view ext = ".docx");

// `stem` cut (at a character boundary, without a trailing "_") so that every
// name output_name makes from it, "(n)" and ".docx" included, stays within
// MAX_FILE_NAME, with room left for the temporary name it is written under.
std::string fit_stem(std::string_view stem);

// Claims the first free name in `dir` (created with its parents when missing)
// and returns its path. The name is taken by creating the file exclusively, so
// two generations running at once never get the same one; the caller then
// replaces the empty file with the document, or removes it when writing fails.
// A name counts as taken when the .docx or its .pdf exists, so an earlier PDF
// is never overwritten either. Throws std::system_error on file-system errors.
std::filesystem::path claim_output(const std::filesystem::path& dir, std::string_view stem, const Date& date);

}  // namespace vellumark
