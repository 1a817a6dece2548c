// Writing files so that an interrupted write never leaves a half-written file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vellumark {

// UTF-8 text <-> paths, the same on every system (std::string holds UTF-8 everywhere in the engine).
std::filesystem::path utf8_path(std::string_view text);
std::string path_utf8(const std::filesystem::path& path);

// Writes `bytes` to a temporary file beside `path` and renames it into place.
// Throws std::system_error on failure (the temporary file is removed).
void atomic_write(const std::filesystem::path& path, std::string_view bytes);

// Reads a whole file. Throws std::system_error when it cannot be read.
std::string read_file(const std::filesystem::path& path);

}  // namespace vellumark
