// What differs between Windows and other systems: the user's folders, the
// program's own folder, and whether we run from a build tree.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vellumark::platform {

// An environment variable, or none when unset.
std::optional<std::string> env(const char* name);

// The user's home folder (USERPROFILE on Windows, HOME elsewhere).
std::filesystem::path home_dir();

// The user's Documents folder as the shell reports it on Windows (it may be
// redirected); "Documents" in the home folder when the shell gives nothing,
// and on other systems.
std::filesystem::path documents_dir();

// The folder of the running executable. Set once by main(); until then the
// current folder.
std::filesystem::path program_dir();
void set_program_dir(const std::filesystem::path& dir);
// Works out the folder of the running executable from argv[0] (and the
// operating system's own record of it where there is one).
std::filesystem::path executable_dir(const char* argv0);

// Makes the process system-DPI-aware on Windows; nothing elsewhere.
void make_dpi_aware();

}  // namespace vellumark::platform
