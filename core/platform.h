// What differs between Windows and other systems: the user's folders, the
// program's own folder, and whether we run from a build tree.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// ---------------------------------------------------------------- running instances

// This process's id.
long long current_process_id();

// True while a process with this id runs this same program (by the file name of
// its executable), so a window's file can tell a live owner from a dead one.
// A process that exists but cannot be looked at counts as running; an id now
// taken by some other program counts as gone.
bool program_running(long long pid);

// ---------------------------------------------------------------- child processes

// A program run to its end with an argument vector (never through a shell).
struct Child {
    std::filesystem::path program;
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> env;  // added to this program's environment
    std::chrono::milliseconds limit{180'000};              // stopped when it runs longer
    bool capture = true;                                   // false: its output is discarded
};

struct ChildResult {
    bool started = false;
    bool timed_out = false;
    int exit_code = -1;       // meaningful when it started and ended by itself
    std::string out, err;     // captured output and error streams (UTF-8)
    std::string error;        // why it could not start, or that it ran out of time
};

// Runs `child` without a console window (Windows) and waits for it. At the
// limit the child is stopped together with the processes it started (on
// Windows only the child itself). Never throws for a child that fails.
ChildResult run_child(const Child& child);

// The full path of `name` found on the search path, or none.
std::optional<std::filesystem::path> find_program(const std::string& name);

#ifdef _WIN32
// Asks Microsoft Word, through Windows PowerShell, to export `docx` as the PDF
// `pdf`. The paths travel in KAVLO_IN and KAVLO_OUT, never in the script.
// Returns none when the PDF was written, else the attempt line "Word: ...".
std::optional<std::string> word_to_pdf(const std::filesystem::path& docx, const std::filesystem::path& pdf,
                                       std::chrono::milliseconds limit);
#endif

}  // namespace vellumark::platform
