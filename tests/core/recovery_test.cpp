// The recovery file of the form and how a window finds one left behind.
#include "core/recovery.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/fileutil.h"
#include "core/platform.h"
#include "support/test_support.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace vellumark::recovery {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using namespace std::chrono;

const Clock::time_point WHEN = sys_days(year{2026} / 12 / 15) + hours(7) + minutes(52) + seconds(3);

// Binary mode keeps the bytes exactly as given, with no newline translation, and the temporary
// stream flushes and closes at the end of the statement, so the file is complete before the next
// line reads it.
void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Builds the name recovery-<pid>-<n>.json that owner_of parses back to pid, so tests can plant
// files that look as if a given process wrote them.
std::string own(long long pid, int n) { return "recovery-" + std::to_string(pid) + "-" + std::to_string(n) + ".json"; }

TEST(RecoveryFileText, KeepsEveryValueExactlyAndTheTimeOfTheLastChange) {
    // The first value keeps leading and trailing spaces and an inner newline, and the second is
    // non-ASCII, so the round trip must preserve both untouched.
    const Values values = {{"b", "  Line one\nLine two  "}, {"a", "\u0C35\u0C4D\u0C2F\u0C3E\u0C2A\u0C3E\u0C30\u0C02"}};
    // The form order b, a, c differs from the map's order, and c has no value at all.
    const std::string text = recovery_json("rental", {"b", "a", "c"}, values, WHEN);
    EXPECT_NE(text.find("\u0C35\u0C4D\u0C2F"), std::string::npos) << "letters kept as they are";
    EXPECT_NE(text.find("\"changed\": \"2026-12-15T07:52:03Z\""), std::string::npos);
    // The output follows the form order passed in, not the map's sorted order, so "b" appears
    // before "a".
    EXPECT_LT(text.find("\"b\""), text.find("\"a\"")) << "values in form order";

    // The fallback is the clock's epoch, so getting WHEN back proves the stored time was read
    // rather than defaulted.
    Form form = parse_recovery(text, Clock::time_point{});
    EXPECT_EQ(form.draft.agreement, "rental");
    // A field named in the form order but absent from the values comes back as an empty string.
    EXPECT_EQ(form.draft.values, (Values{{"a", values.at("a")}, {"b", values.at("b")}, {"c", ""}}));
    EXPECT_EQ(form.changed, WHEN);
    // It is a draft too: "Open Draft" reads it.
    EXPECT_EQ(parse_draft(text).values, form.draft.values);
}

TEST(RecoveryFileText, ABadOrMissingTimeFallsBackAndABadFileIsRefused) {
    const Clock::time_point fallback = WHEN + hours(1);
    // Each case lacks a usable time: none at all, a number instead of a string, month 13, and text
    // after a valid stamp. Each must give the fallback rather than fail.
    for (const char* changed : {"", R"(, "changed": 5)", R"(, "changed": "2026-13-01T00:00:00Z")",
                                R"(, "changed": "2026-12-15T07:52:03Z tail")"}) {
        std::string text = std::string(R"({"agreement": "rental", "values": {"a": "x"})") + changed + "}";
        EXPECT_EQ(parse_recovery(text, fallback).changed, fallback) << text;
    }
    // Empty text, a truncated object, an array, a missing agreement and an invalid UTF-8 byte each
    // make the whole file unreadable, and parsing throws.
    for (const char* bad : {"", "{\"agreement\": \"rental\", \"values\": {\"a\": \"x\"", "[]", R"({"values": {}})",
                            "{\"agreement\": \"r\xff\"}"})
        EXPECT_THROW(parse_recovery(bad, fallback), DraftError) << bad;
}

TEST(RecoveryFileName, NamesTheProcessThatWroteIt) {
    EXPECT_EQ(owner_of("/d/recovery-1234-1.json"), 1234);
    EXPECT_EQ(owner_of("recovery-7-12.json"), 7);
    // Rejected names: missing counter, empty pid, empty counter, non-digit pid, set-aside and
    // temporary suffixes, an unrelated file, and a pid too large for long long.
    for (const char* other : {"recovery-1234.json", "recovery--1.json", "recovery-12-.json", "recovery-a1-1.json",
                              "recovery-12-1.damaged.json", "recovery-12-1.json.tmp55_0", "settings.json",
                              "recovery-99999999999999999999-1.json"})
        EXPECT_FALSE(owner_of(other).has_value()) << other;
}

TEST(RecoveryFile, EachWindowHasItsOwnNameAndNeverTakesAnExistingOne) {
    TempDir tmp;
    // Counters 1 and 2 are already taken under this pid, so both windows must pick names beyond
    // them.
    const long long self = platform::current_process_id();
    // Left by an earlier process that had this process's id.
    put(tmp / own(self, 1), "{}");
    put(tmp / own(self, 2), "{}");
    File a(tmp.path()), b(tmp.path());
    EXPECT_NE(a.path(), b.path());
    for (const File* f : {&a, &b}) {
        EXPECT_EQ(owner_of(f->path()), self);
        // Constructing a File only reserves a name; nothing is written to disk until write.
        EXPECT_FALSE(fs::exists(f->path())) << f->path();
    }
    a.write("rental", {"x"}, {{"x", "1"}}, WHEN);
    b.write("eight", {"y"}, {{"y", "2"}}, WHEN);
    EXPECT_EQ(parse_recovery(read_file(a.path()), {}).draft.values.at("x"), "1");
    EXPECT_EQ(parse_recovery(read_file(b.path()), {}).draft.agreement, "eight");
    a.remove();
    // The second remove finds no file and must not throw.
    a.remove();  // twice is harmless
    EXPECT_FALSE(fs::exists(a.path()));
    EXPECT_TRUE(fs::exists(b.path()));
}

TEST(RecoveryFile, WritingMakesTheDataFolder) {
    TempDir tmp;
    // Two missing folder levels; write must create them before writing the file.
    File f(tmp / "not" / "there");
    f.write("rental", {}, {}, WHEN);
    EXPECT_TRUE(fs::exists(f.path()));
}

// Process ids 100 and 200 are "running", every other one is gone.
bool fake_running(long long pid) { return pid == 100 || pid == 200; }
// Accepts every form, so only file state and liveness decide what is taken over.
bool any_form(const Form&) { return true; }

TEST(RecoveryFile, TakesOverTheNewestFileOfAWindowThatIsGoneAndSetsDamagedOnesAside) {
    TempDir tmp;
    // Uses the filesystem clock because last_write_time takes that clock's time points; ages here
    // are minutes before now.
    const auto now = fs::file_time_type::clock::now();
    auto file = [&](const std::string& name, const std::string& text, int minutes_ago) {
        put(tmp / name, text);
        fs::last_write_time(tmp / name, now - minutes(minutes_ago));
    };
    const std::string good = recovery_json("rental", {"tn_name"}, {{"tn_name", "RAVI"}}, WHEN);
    // pid 100 counts as running, so its file is off limits even though it is newest. pid 300 is
    // the newest dead one but truncated, so the search moves on to 400 at five minutes old.
    file(own(100, 1), recovery_json("rental", {"tn_name"}, {{"tn_name", "LIVE"}}, WHEN), 0);  // still open
    file(own(300, 1), "{\"agreement\": \"rental\", \"val", 1);                                 // newest gone: damaged
    file(own(400, 1), good, 5);
    file(own(500, 1), recovery_json("rental", {"tn_name"}, {{"tn_name", "OLDER"}}, WHEN), 9);
    file("settings.json", "{}", 0);

    // fake_running replaces the real liveness check so the planted pids decide which files are
    // orphans.
    File mine(tmp.path(), fake_running);
    Found found = mine.take_over_orphan(any_form);
    ASSERT_TRUE(found.form.has_value());
    EXPECT_EQ(found.form->draft.values.at("tn_name"), "RAVI");
    EXPECT_EQ(found.form->changed, WHEN);
    // Taken over: renamed to this window's own name.
    EXPECT_FALSE(fs::exists(tmp / own(400, 1)));
    // The file is renamed, not rewritten, so its bytes match the original text exactly.
    EXPECT_EQ(read_file(mine.path()), good);
    // The damaged one is renamed, not deleted, and is never offered again.
    ASSERT_EQ(found.set_aside.size(), 1u);
    EXPECT_EQ(found.set_aside[0], tmp / "recovery-300-1.damaged.json");
    EXPECT_EQ(read_file(found.set_aside[0]), "{\"agreement\": \"rental\", \"val");
    // The live window's file and the older orphan stay where they are.
    EXPECT_TRUE(fs::exists(tmp / own(100, 1)));
    EXPECT_TRUE(fs::exists(tmp / own(500, 1)));
    EXPECT_TRUE(fs::exists(tmp / "settings.json"));

    // While this window's own file is there it takes nothing more.
    EXPECT_FALSE(mine.take_over_orphan(any_form).form.has_value());
    EXPECT_TRUE(fs::exists(tmp / own(500, 1)));
    // Once it is gone, the next window gets the older one.
    mine.remove();
    // A fresh File after mine.remove has no file of its own, so it takes the only remaining
    // orphan, 500; the damaged file now has a name owner_of rejects and is not set aside again.
    File next(tmp.path(), fake_running);
    Found older = next.take_over_orphan(any_form);
    ASSERT_TRUE(older.form.has_value());
    EXPECT_EQ(older.form->draft.values.at("tn_name"), "OLDER");
    EXPECT_TRUE(older.set_aside.empty());
}

TEST(RecoveryFile, AFormTheCallerCannotUseIsSetAsideAndAnotherDamagedNameIsFound) {
    TempDir tmp;
    put(tmp / own(300, 1), recovery_json("time_machine", {}, {}, WHEN));
    put(tmp / "recovery-300-1.damaged.json", "kept");
    File mine(tmp.path(), fake_running);
    // The predicate refuses this agreement, so the readable file is set aside as if damaged.
    Found found = mine.take_over_orphan([](const Form& f) { return f.draft.agreement != "time_machine"; });
    EXPECT_FALSE(found.form.has_value());
    ASSERT_EQ(found.set_aside.size(), 1u);
    // The plain damaged name is taken, so a -2 suffix is chosen and the existing file is left
    // untouched.
    EXPECT_EQ(found.set_aside[0], tmp / "recovery-300-1.damaged-2.json");
    EXPECT_EQ(read_file(tmp / "recovery-300-1.damaged.json"), "kept");
    EXPECT_FALSE(fs::exists(mine.path()));
}

TEST(RecoveryFile, AWindowOfThisProcessKeepsItsFileAndOneThatWentAwayLeavesItsFileBehind) {
    TempDir tmp;
    // These Files use the real liveness check, so every file here belongs to this running process.
    auto open_window = std::make_unique<File>(tmp.path());
    open_window->write("rental", {"a"}, {{"a", "open"}}, WHEN);
    File other(tmp.path());
    EXPECT_FALSE(other.take_over_orphan(any_form).form.has_value()) << "same process id, but its window is open";
    EXPECT_TRUE(fs::exists(open_window->path()));

    auto crashed = std::make_unique<File>(tmp.path());
    crashed->write("rental", {"a"}, {{"a", "crashed"}}, WHEN);
    // Destroying the File without remove leaves its file on disk; with no live window claiming it,
    // another window may take it over.
    crashed.reset();  // no clean close: the file stays and is nobody's
    Found found = other.take_over_orphan(any_form);
    ASSERT_TRUE(found.form.has_value());
    EXPECT_EQ(found.form->draft.values.at("a"), "crashed");
}

TEST(RecoveryFile, ANamedButMissingFolderFindsNothing) {
    TempDir tmp;
    File f(tmp / "missing");
    Found found = f.take_over_orphan(any_form);
    EXPECT_FALSE(found.form.has_value());
    EXPECT_TRUE(found.set_aside.empty());
}

TEST(ProgramRunning, TellsThisProgramFromEndedAndOtherProcesses) {
    EXPECT_TRUE(platform::program_running(platform::current_process_id()));
    // Zero, a negative id and 2^40 must all read as not running.
    for (long long pid : {0LL, -5LL, 1LL << 40}) EXPECT_FALSE(platform::program_running(pid)) << pid;
#ifndef _WIN32
    // Ended, first not yet reaped by its parent, then reaped.
    pid_t ended = fork();
    if (ended == 0) _exit(0);
    ASSERT_GT(ended, 0);
    siginfo_t info{};
    // WNOWAIT waits for the exit but leaves the child as an unreaped zombie.
    waitid(P_PID, static_cast<id_t>(ended), &info, WEXITED | WNOWAIT);  // ended, left unreaped
    EXPECT_FALSE(platform::program_running(ended)) << "ended, not yet reaped";
    waitpid(ended, nullptr, 0);
    EXPECT_FALSE(platform::program_running(ended));
    // An id taken by another program: the window that had it is gone.
    pid_t sleeper = fork();
    if (sleeper == 0) {
        execlp("sleep", "sleep", "5", static_cast<char*>(nullptr));
        // Reached only if exec fails.
        _exit(127);
    }
    ASSERT_GT(sleeper, 0);
    // Polls up to 50 times at 100 ms, about five seconds, until the child has exec'd sleep and no
    // longer counts as this program.
    for (int i = 0; i < 50 && platform::program_running(sleeper); ++i) usleep(100'000);  // until it has run exec
    EXPECT_FALSE(platform::program_running(sleeper));
    // kill with signal 0 only checks that the pid exists, so the process lives while
    // program_running says no.
    EXPECT_EQ(::kill(sleeper, 0), 0) << "it does run";
    kill(sleeper, SIGKILL);
    // Reaps the killed child so no zombie outlives the test.
    waitpid(sleeper, nullptr, 0);
#endif
}

}  // namespace
}  // namespace vellumark::recovery
