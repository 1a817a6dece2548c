// The self-test's Customer Summary check: are the icons installed beside the
// program, and can the rental agreement's Telugu summary be written?
//
// It registers itself when the program starts. This file is built as an
// object library linked straight into every program that runs the self-test,
// so the linker cannot drop the registration.
#include <atomic>
#include <random>
#include <stdexcept>
#include <system_error>

#include "agreements/base.h"
#include "agreements/summary_builders.h"
#include "app/selftest.h"
#include "core/summary_doc.h"

namespace vellumark {

namespace {

namespace fs = std::filesystem;

// A new empty folder for the trial summary.
fs::path fresh_dir() {
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path dir = base / ("vellumark-selftest-" + std::to_string(rd()) + "-" + std::to_string(counter++));
        if (fs::create_directory(dir)) return dir;
    }
    throw std::runtime_error("cannot create a temporary folder");
}

void summary_check(nlohmann::ordered_json& report) {
    std::error_code ec;
    report["assets"] = fs::is_regular_file(summary::icons_dir() / "rupee.png", ec);
    try {
        const AgreementType* rental = registry().by_key("rental");
        if (!rental) throw std::runtime_error("the agreement type 'rental' is not registered");
        const Summary summary = build_summary(*rental, rental->with_defaults(rental->sample()), "te");
        const fs::path dir = fresh_dir();
        try {
            export_summary_docx(summary, dir / "s.docx", "te", {{"name", "Test"}});
        } catch (...) {
            fs::remove_all(dir, ec);
            throw;
        }
        fs::remove_all(dir, ec);
        report["summary"] = true;
    } catch (const std::exception& e) {
        report["errors"].push_back("summary: " + describe_error(e));
    }
}

[[maybe_unused]] const bool registered = (register_selftest_check(summary_check), true);

}  // namespace

}  // namespace vellumark
