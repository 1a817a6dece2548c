// How long the rental sample's PDFs take, cold and warm, through the same
// converter the window uses. Each generation writes the agreement and its
// Telugu Customer Summary and converts both in one call, as "Generate" does
// with "Also export PDF" and the summary ticked.
//
//   convert_timing [ROUNDS]     (default 3 warm rounds)
//
// Prints, in seconds:
//   cold            export_pdfs: LibreOffice started for this one conversion
//   first           PdfConverter::convert right after the window opened:
//                   waits for the instance warm_up() started, then converts
//   warm N          PdfConverter::convert with the instance running
// Needs LibreOffice (soffice on the search path); exits 1 without it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <string>

#include "agreements/base.h"
#include "app/generation.h"
#include "core/fileutil.h"
#include "core/pdf.h"
#include "core/setup.h"

namespace fs = std::filesystem;
using namespace vellumark;

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The rental sample's agreement and its Telugu summary, written into `dir`.
std::vector<fs::path> one_generation(const fs::path& dir) {
    const AgreementType& t = *registry().by_key("rental");
    const Values values = t.with_defaults(t.sample());
    AppSettings settings;
    const fs::path docx = write_agreement(t, values, settings.page, dir);
    const fs::path summary = make_summary(t, values, docx, "te", settings);
    return conversion_inputs(docx, true, summary);
}

bool all_converted(const std::vector<PdfOutcome>& out) {
    for (const auto& o : out)
        if (!o.pdf) {
            std::fprintf(stderr, "%s: %s\n", path_utf8(o.docx).c_str(), o.error.c_str());
            return false;
        }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    if (!find_libreoffice()) {
        std::fprintf(stderr, "LibreOffice (soffice) is not installed\n");
        return 1;
    }
    const fs::path dir = fs::temp_directory_path() / ("vellumark-convert-timing-" + std::to_string(Clock::now().time_since_epoch().count()));
    fs::create_directories(dir);
    int status = 0;
    {
        PdfOptions options;
        options.word = false;

        auto start = Clock::now();
        if (!all_converted(export_pdfs(one_generation(dir), options))) status = 1;
        std::printf("cold    %6.2f s  (LibreOffice started for the conversion)\n", seconds_since(start));

        PdfConverter converter(dir / "lo", options);
        converter.warm_up();  // as the window does when it opens
        start = Clock::now();
        if (!all_converted(converter.convert(one_generation(dir)))) status = 1;
        std::printf("first   %6.2f s  (right after warm_up: waits for the instance)\n", seconds_since(start));
        for (int i = 1; i <= rounds; ++i) {
            start = Clock::now();
            if (!all_converted(converter.convert(one_generation(dir)))) status = 1;
            std::printf("warm %d  %6.2f s\n", i, seconds_since(start));
        }
        std::printf("LibreOffice started %d time(s) for the warm conversions\n", converter.starts());
        converter.shutdown();
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return status;
}
