// Drafts as scripts and spreadsheets write them, and files that cannot be
// written: nothing typed or stored is lost without a word.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>

#include <sys/resource.h>

#include "core/fileutil.h"
#include "core/serialize.h"
#include "support/test_support.h"

namespace vellumark {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

Draft draft_with(const std::string& value) {
    return parse_draft(R"({"agreement": "rental", "values": {"v": )" + value + "}}");
}

TEST(Drafts, NumbersAndTrueFalseAreReadAsTheirText) {
    struct Case { const char* json; const char* text; };
    const Case cases[] = {
        {"16000", "16000"},       {"16000.0", "16000"},  {"-3", "-3"},
        {"12.5", "12.5"},         {"0.1", "0.1"},        {"1e20", "1e+20"},
        {"18446744073709551615", "18446744073709551615"},
        {"true", "true"},         {"false", "false"},    {"null", ""},
        {R"("Rs. 12,000/-")", "Rs. 12,000/-"},           {R"("  spaced  ")", "  spaced  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Draft d = draft_with(c.json);
        ASSERT_EQ(d.values.count("v"), 1u);
        EXPECT_EQ(d.values.at("v"), c.text);
    }
}

TEST(Drafts, ListsAndObjectsRefuseTheDraftNamingTheField) {
    for (const char* value : {R"(["no pets", "no smoking"])", R"({"a": 1})", "[]"}) {
        SCOPED_TRACE(value);
        try {
            parse_draft(std::string(R"({"agreement": "rental", "values": {"rent": "1", "extra_terms": )") + value + "}}");
            ADD_FAILURE() << "accepted";
        } catch (const DraftError& e) {
            EXPECT_NE(std::string(e.what()).find("'extra_terms'"), std::string::npos) << e.what();
        }
    }
}

TEST(Drafts, AFolderIsSaidToBeOne) {
    TempDir tmp;
    try {
        read_draft(tmp.path());
        ADD_FAILURE() << "read a folder";
    } catch (const DraftError& e) {
        EXPECT_EQ(std::string(e.what()), path_utf8(tmp.path()) + " is a folder");
    }
}

TEST(AtomicWrite, AFailedWriteGivesTheSystemsReasonAndTheFilesOwnName) {
    TempDir tmp;
    const fs::path target = tmp / "AGREEMENT.docx";
    // A file-size limit makes the write fail part-way, as a full disk does.
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        atomic_write(target, std::string(100000, 'x'));
    } catch (const std::system_error& e) {
        message = e.what();
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(message, "cannot write " + path_utf8(target) + ": " + std::strerror(EFBIG));
    EXPECT_TRUE(fs::is_empty(tmp.path())) << "nothing partial is left behind";

    // A folder where the file should go.
    fs::create_directory(tmp / "taken.json");
    try {
        atomic_write(tmp / "taken.json", "{}");
        ADD_FAILURE() << "wrote onto a folder";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::is_a_directory);
        EXPECT_NE(std::string(e.what()).find(path_utf8(tmp / "taken.json")), std::string::npos);
    }
}

}  // namespace
}  // namespace vellumark
