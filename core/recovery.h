// Automatic recovery of the form. While a window's form holds typed values that
// are nowhere else, the window keeps them in a recovery file of its own in the
// data folder, so a crash or a power cut loses at most the last seconds of
// typing. A clean close removes the file; a file whose window is gone is
// offered back at the next start.
//
// Each window owns one file, "recovery-<process id>-<n>.json", so two windows
// (in one process or in two) never write over each other. A file belongs to a
// window that is gone when its process no longer runs this program, or when it
// names this process but no window of this process holds it.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/serialize.h"

namespace vellumark::recovery {

using Clock = std::chrono::system_clock;

// A form read back from a recovery file: the draft it holds and when it was last changed.
struct Form {
    Draft draft;
    Clock::time_point changed;
};

// The file's text: a draft (the type's key, the values in form order) with the
// time of the form's last change, "changed": "YYYY-MM-DDTHH:MM:SSZ".
std::string recovery_json(const std::string& agreement, const std::vector<std::string>& order, const Values& values,
                          Clock::time_point changed);
// Reads a recovery file's text with the draft reader; throws DraftError for
// anything it refuses. A missing or unreadable time gives `fallback`.
Form parse_recovery(std::string_view text, Clock::time_point fallback);

// The process id in a recovery file's name, or none for any other name.
std::optional<long long> owner_of(const std::filesystem::path& file);

// What `take_over_orphan` found.
struct Found {
    std::optional<Form> form;                      // the newest usable form left behind, now this window's file
    std::vector<std::filesystem::path> set_aside;  // damaged files renamed out of the way (never deleted)
};

// One window's recovery file.
class File {
   public:
    // Claims a name of its own in `dir` that no file has yet; `running` tells
    // whether a process id still runs this program.
    explicit File(std::filesystem::path dir,
                  std::function<bool(long long)> running = nullptr);
    // Gives up the claim. The file stays: a window that did not close cleanly.
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes the form atomically (the folder is made when missing). Throws std::system_error.
    void write(const std::string& agreement, const std::vector<std::string>& order, const Values& values,
               Clock::time_point changed);
    // Removes the file; nothing happens when it is not there.
    void remove();

    // Finds the newest recovery file whose window is gone and takes it over: it
    // is renamed to this window's own name, so no other window can take it too.
    // Files that cannot be read, or whose form `usable` refuses, are set aside on
    // the way (renamed "...damaged.json") and the next newest is tried. Does
    // nothing while this window's own file exists.
    Found take_over_orphan(const std::function<bool(const Form&)>& usable);

   private:
    std::filesystem::path dir_;
    std::filesystem::path path_;
    std::function<bool(long long)> running_;
};

}  // namespace vellumark::recovery
