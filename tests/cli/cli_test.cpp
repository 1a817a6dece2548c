#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/cli.h"
#include "core/fileutil.h"
#include "support/test_support.h"

namespace vellumark {
namespace {

using test::run_program;
using test::TempDir;
using ojson = nlohmann::ordered_json;

struct Out {
    int code;
    std::string out, err;
};

Out cli(std::vector<std::string> args) {
    std::ostringstream out, err;
    int code = cli::run(args, out, err);
    return {code, out.str(), err.str()};
}

void write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

TEST(CliTypes, ListsKeyTabTitleInRegistryOrder) {
    Out r = cli({"types"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "rental\tRental Agreement");
    size_t lines = std::count(r.out.begin(), r.out.end(), '\n');
    EXPECT_EQ(lines, registry().size());
}

TEST(CliSample, DraftHoldsEveryFieldInFormOrder) {
    Out r = cli({"sample", "rental"});
    ASSERT_EQ(r.code, 0) << r.err;
    auto j = ojson::parse(r.out);
    EXPECT_EQ(j["agreement"], "rental");
    std::vector<std::string> keys;
    for (auto& [k, v] : j["values"].items()) keys.push_back(k);
    std::vector<std::string> want;
    for (const auto& f : registry().by_key("rental")->fields()) want.push_back(f.key);
    EXPECT_EQ(keys, want);
    EXPECT_EQ(j["values"]["rent"], "16000");
    EXPECT_NE(r.out.find("\n  \"agreement\""), std::string::npos);

    Out bad = cli({"sample", "no_such_type"});
    EXPECT_EQ(bad.code, 1);
    EXPECT_TRUE(bad.out.empty());
    EXPECT_NE(bad.err.find("no_such_type"), std::string::npos);
}

TEST(CliRender, SampleRoundTripAsJson) {
    TempDir tmp;
    write(tmp / "d.json", cli({"sample", "rental"}).out);
    write(tmp / "s.json", R"({"page": {"top_space_cm": 0}})");
    Out r = cli({"render", (tmp / "d.json").string(), "--settings", (tmp / "s.json").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    auto j = ojson::parse(r.out);
    std::vector<std::string> members;
    for (auto& [k, v] : j.items()) members.push_back(k);
    EXPECT_EQ(members, (std::vector<std::string>{"agreement", "title", "file_stem", "footer", "missing", "invalid", "blocks"}));
    EXPECT_EQ(j["file_stem"], "RENTAL_AGREEMENT_POTHULA_HARISH_KUMAR");
    EXPECT_EQ(j["footer"], ojson::parse(R"(["LANDLORD", "TENANT"])"));
    EXPECT_TRUE(j["missing"].empty());
    EXPECT_TRUE(j["invalid"].empty());
    // No stamp spacer with top_space_cm 0: the title comes first.
    const auto& first = j["blocks"][0];
    EXPECT_EQ(first["type"], "para");
    EXPECT_EQ(first["align"], "center");
    EXPECT_EQ(first["size"], 18.0);
    EXPECT_EQ(first["number"], nullptr);
    EXPECT_EQ(first["runs"][0]["text"], "RENTAL AGREEMENT");
    std::vector<std::string> run_members;
    for (auto& [k, v] : first["runs"][0].items()) run_members.push_back(k);
    EXPECT_EQ(run_members, (std::vector<std::string>{"text", "bold", "italic", "underline", "field", "placeholder", "invalid"}));
    bool columns = false;
    for (const auto& b : j["blocks"]) columns |= b["type"] == "columns" && b["widths"].size() == 2;
    EXPECT_TRUE(columns);
}

TEST(CliRender, EmptyDraftListsMissingAndInvalidValues) {
    TempDir tmp;
    write(tmp / "d.json", R"({"agreement": "rental", "values": {"tn_mobile": "123", "rent": "abc", "junk": "x", "months": 7}})");
    write(tmp / "s.json", "{}");
    Out r = cli({"render", (tmp / "d.json").string(), "--settings", (tmp / "s.json").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    auto j = ojson::parse(r.out);
    EXPECT_EQ(j["invalid"], ojson::parse(R"j(["Mobile No.", "Monthly Rent (Rs.)"])j"));
    EXPECT_EQ(j["missing"][0], "Full Name");
    bool has_rent = false;
    for (const auto& m : j["missing"]) has_rent |= m == "Monthly Rent (Rs.)";
    EXPECT_TRUE(has_rent);
    EXPECT_EQ(j["blocks"][0]["type"], "spacer");
    EXPECT_NEAR(j["blocks"][0]["height"].get<double>(), 212.6, 0.01);

    Out text = cli({"render", (tmp / "d.json").string(), "--format", "text", "--settings", (tmp / "s.json").string()});
    EXPECT_NE(text.out.find("Mr. [Full Name] S/o. [Father's / Husband's Name]"), std::string::npos);
    EXPECT_NE(text.out.find("\n1. That the tenancy shall be for a period of Seven (7) months"), std::string::npos)
        << "a number in the draft is read as its text";
}

TEST(CliRender, BadDraftsSayWhy) {
    TempDir tmp;
    struct Case { const char* name; const char* content; const char* reason; };
    const Case cases[] = {
        {"not json", "{not json", "parse error"},
        {"no agreement", R"({"values": {}})", "'agreement'"},
        {"unknown type", R"({"agreement": "time_machine"})", "'time_machine'"},
        {"values not an object", R"({"agreement": "rental", "values": [1, 2]})", "'values' is not a JSON object"},
        {"top level not an object", R"([1, 2])", "JSON object"},
        {"a list as a value", R"({"agreement": "rental", "values": {"extra_terms": ["No pets"]}})", "'extra_terms'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(tmp / "d.json", c.content);
        Out r = cli({"render", (tmp / "d.json").string()});
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(r.err.rfind("Could not open this draft:\n", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    }
    Out missing = cli({"render", (tmp / "nowhere.json").string()});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err.rfind("Could not open this draft:\n", 0), 0u);
    Out folder = cli({"render", tmp.path().string()});
    EXPECT_EQ(folder.code, 1);
    EXPECT_EQ(folder.err, "Could not open this draft:\n" + tmp.path().string() + " is a folder\n");

    EXPECT_EQ(cli({"render"}).code, 2);
    EXPECT_EQ(cli({"render", "x.json", "--format", "xml"}).code, 2);
    EXPECT_EQ(cli({"frobnicate"}).code, 2);
}

TEST(CliProgram, SelftestWritesTheReportWithoutADisplay) {
    TempDir tmp;
    std::string env = "env -u DISPLAY -u WAYLAND_DISPLAY KAVLO_DATA_DIR=" + (tmp / "data").string() +
                      " HOME=" + (tmp / "home").string();
    auto r = run_program({"--selftest", (tmp / "r.json").string()}, env);
    ASSERT_EQ(r.code, 0) << r.err;
    std::string text = read_file(tmp / "r.json");
    auto j = ojson::parse(text);
    std::vector<std::string> members;
    for (auto& [k, v] : j.items()) members.push_back(k);
    ASSERT_GE(members.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(members.begin(), members.begin() + 5),
              (std::vector<std::string>{"frozen", "templates", "data_dir", "output_dir", "errors"}));
    EXPECT_EQ(j["frozen"], false) << "runs from the build tree";
    EXPECT_EQ(j["templates"], registry().size());
    EXPECT_EQ(j["data_dir"], (tmp / "data").string());
    EXPECT_EQ(j["output_dir"], (tmp / "home" / "Documents" / "Kavlo Agreements" / "Output").string());
    EXPECT_TRUE(j["errors"].empty()) << j["errors"].dump();
    EXPECT_FALSE(std::filesystem::exists(tmp / "data")) << "the self-test writes no settings";

    auto usage = run_program({"--selftest"});
    EXPECT_EQ(usage.code, 2);
    EXPECT_NE(usage.err.find("usage"), std::string::npos);
    EXPECT_TRUE(usage.out.empty());
}

TEST(CliProgram, SampleThenRenderTextThroughTheRealProgram) {
    TempDir tmp;
    std::string env = "KAVLO_DATA_DIR=" + (tmp / "data").string();
    auto sample = run_program({"sample", "rental"}, env);
    ASSERT_EQ(sample.code, 0);
    write(tmp / "d.json", sample.out);
    auto text = run_program({"render", (tmp / "d.json").string(), "--format", "text"}, env);
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_NE(text.out.find("RENTAL AGREEMENT\n"), std::string::npos);
    EXPECT_NE(text.out.find("Mr. POTHULA HARISH KUMAR S/o. POTHULA NARSIMHA"), std::string::npos);
    EXPECT_NE(text.out.find("20. That this Agreement is subject to the jurisdiction of the Courts at Hyderabad only."),
              std::string::npos);

    // Without a display the window cannot open: one clear line instead, naming the headless ways in.
    auto bare = run_program({}, "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM");
    EXPECT_EQ(bare.code, 1);
    EXPECT_EQ(std::count(bare.err.begin(), bare.err.end(), '\n'), 1) << bare.err;
    EXPECT_NE(bare.err.find("--selftest"), std::string::npos);
    EXPECT_NE(bare.err.find("vellumark help"), std::string::npos);
    auto help = run_program({"help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("vellumark render DRAFT.json"), std::string::npos);
}

}  // namespace
}  // namespace vellumark
