// The Word writer fed random blocks and a random page setup: its output must
// unzip, every part must parse, and every measure must be a whole number the
// format accepts (non-negative where it wants an unsigned one).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/exporter.h"
#include "support/docx_check.h"

using namespace vellumark;

namespace {

double any_double(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: return in.ConsumeFloatingPoint<double>();                // anything, NaN and infinities included
        case 1: return in.ConsumeFloatingPointInRange<double>(-100, 100);
        default: return in.ConsumeFloatingPointInRange<double>(0, 40);
    }
}

Para any_para(FuzzedDataProvider& in) {
    Para p;
    const int runs = in.ConsumeIntegralInRange<int>(0, 4);
    for (int i = 0; i < runs; ++i) {
        Run r;
        r.text = in.ConsumeRandomLengthString(64);
        r.bold = in.ConsumeBool();
        r.italic = in.ConsumeBool();
        r.underline = in.ConsumeBool();
        r.placeholder = in.ConsumeBool();
        p.runs.push_back(std::move(r));
    }
    p.align = static_cast<Align>(in.ConsumeIntegralInRange<int>(0, 3));
    if (in.ConsumeBool()) p.size = any_double(in);
    p.space_before = any_double(in);
    p.space_after = any_double(in);
    if (in.ConsumeBool()) p.number = in.ConsumeRandomLengthString(8);
    p.indent = any_double(in);
    p.left_indent = any_double(in);
    p.keep_with_next = in.ConsumeBool();
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    PageSetup setup;
    if (in.ConsumeBool()) setup.paper = in.ConsumeRandomLengthString(20);
    setup.margin_top_cm = any_double(in);
    setup.margin_bottom_cm = any_double(in);
    setup.margin_left_cm = any_double(in);
    setup.margin_right_cm = any_double(in);
    setup.font = in.ConsumeRandomLengthString(20);
    setup.font_size = any_double(in);
    setup.line_spacing = any_double(in);
    setup.top_space_cm = any_double(in);
    setup.footer_signatures = in.ConsumeBool();
    setup.page_numbers = in.ConsumeBool();
    std::vector<std::string> labels;
    const int nlabels = in.ConsumeIntegralInRange<int>(0, 5);
    for (int i = 0; i < nlabels; ++i) labels.push_back(in.ConsumeRandomLengthString(16));

    Blocks blocks;
    while (in.remaining_bytes() > 0 && blocks.size() < 40) {
        switch (in.ConsumeIntegralInRange<int>(0, 3)) {
            case 0: blocks.push_back(any_para(in)); break;
            case 1: blocks.push_back(Spacer{any_double(in), in.ConsumeBool()}); break;
            case 2: blocks.push_back(PageBreak{}); break;
            default: {
                Columns c;
                const int ncols = in.ConsumeIntegralInRange<int>(0, 4);
                for (int k = 0; k < ncols; ++k) {
                    std::vector<Para> col;
                    const int nparas = in.ConsumeIntegralInRange<int>(0, 3);
                    for (int i = 0; i < nparas; ++i) col.push_back(any_para(in));
                    c.cols.push_back(std::move(col));
                    if (in.ConsumeBool()) c.widths.push_back(any_double(in));
                }
                c.keep_with_next = in.ConsumeBool();
                blocks.push_back(std::move(c));
            }
        }
    }
    const std::string bytes = docx_bytes(blocks, setup, in.ConsumeRandomLengthString(30), labels);
    const auto bad = test::bad_measures(bytes);  // throws (and so fails) when a part does not parse
    if (!bad.empty()) {
        std::fprintf(stderr, "unsound measure: %s\n", bad.front().c_str());
        std::abort();
    }
    return 0;
}
