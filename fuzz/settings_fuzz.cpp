// The settings reader on any file: never fails, and every page value it gives
// lies within the Page Setup dialog's ranges.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/setup_ranges.h"

using namespace vellumark;

namespace {

bool inside(double v, Range r) { return std::isfinite(v) && v >= r.min && v <= r.max; }

const std::filesystem::path& file() {
    static const std::filesystem::path p =
        std::filesystem::temp_directory_path() / ("vellumark_settings_fuzz_" + std::to_string(getpid()) + ".json");
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(file(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Folders f;
    f.output_dir = "/nonexistent/Output";
    f.legacy_output_dir = "/nonexistent/program/Output";
    const AppSettings s = read_settings_file(file(), f);
    const PageSetup& p = s.page;
    if (!inside(p.font_size, FONT_SIZE_RANGE) || !inside(p.line_spacing, LINE_SPACING_RANGE) ||
        !inside(p.top_space_cm, TOP_SPACE_RANGE) || !inside(p.margin_top_cm, MARGIN_RANGE) ||
        !inside(p.margin_bottom_cm, MARGIN_RANGE) || !inside(p.margin_left_cm, MARGIN_RANGE) ||
        !inside(p.margin_right_cm, MARGIN_RANGE))
        std::abort();
    (void)settings_json(s);
    return 0;
}
