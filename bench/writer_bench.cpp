// The cost of generating: the Word writer and the whole generate path short of
// PDF conversion, for the longest registered sample; and how the writer grows
// with the document (it must stay linear).
//
//   BM_WriteDocx                the longest sample's blocks written as .docx bytes in memory
//   BM_GenerateWithoutPdf       checks, document(), the dated name claimed and the .docx written
//   BM_GenerateWithSummary      the same and the Customer Summary (Telugu) written beside it
//   BM_RentalConditions/N       the rental agreement with N additional conditions: build + write
//   BM_WriteRentalConditions/N  the same, writing only
//   BM_WriteRentalFittings/N    the rental agreement's schedule of N fittings, writing only
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "agreements/base.h"
#include "app/generation.h"
#include "core/exporter.h"
#include "core/platform.h"
#include "core/setup.h"

namespace vellumark {
namespace {

namespace fs = std::filesystem;

struct Sample {
    const AgreementType* type = nullptr;
    Values values;
    PageSetup setup;
    size_t chars = 0;  // text in the document
    size_t bytes = 0;  // size of the .docx
};

size_t text_size(const Blocks& blocks) {
    size_t n = 0;
    auto para = [&](const Para& p) {
        for (const Run& r : p.runs) n += r.text.size();
    };
    for (const Block& b : blocks) {
        if (const auto* p = std::get_if<Para>(&b)) para(*p);
        if (const auto* c = std::get_if<Columns>(&b))
            for (const auto& col : c->cols)
                for (const Para& p : col) para(p);
    }
    return n;
}

// The sample with the most text among every type registered now.
const Sample& longest() {
    static const Sample best = [] {
        Sample best;
        for (const AgreementType* t : registry().all()) {
            Sample s{t, t->with_defaults(t->sample()), PageSetup{}};
            s.chars = text_size(t->document(s.values, s.setup));
            if (!best.type || s.chars > best.chars) best = s;
        }
        best.bytes = docx_bytes(best.type->document(best.values, best.setup), best.setup, "bench").size();
        return best;
    }();
    return best;
}

void describe(benchmark::State& state) {
    const Sample& s = longest();
    state.SetLabel(s.type->key + ", " + std::to_string(s.chars) + " characters, " + std::to_string(s.bytes / 1024) +
                   " KiB .docx");
}

void BM_WriteDocx(benchmark::State& state) {
    const Sample& s = longest();
    const Blocks doc = s.type->document(s.values, s.setup);
    const std::vector<std::string> labels = s.type->footer(s.values);
    for (auto _ : state) {
        std::string bytes = docx_bytes(doc, s.setup, "bench", labels);
        benchmark::DoNotOptimize(bytes.data());
    }
    describe(state);
}
BENCHMARK(BM_WriteDocx)->Unit(benchmark::kMillisecond);

// A folder of its own under the system's temporary folder, removed at the end.
struct Scratch {
    fs::path dir;
    Scratch() {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("vellumark-bench-" + std::to_string(rd()));
        fs::create_directories(dir);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void generate_path(benchmark::State& state, bool with_summary) {
    const Sample& s = longest();
    Scratch scratch;
    AppSettings settings;
    for (auto _ : state) {
        auto invalid = invalid_entries(*s.type, s.values);
        auto missing = missing_fields(*s.type, s.values);
        benchmark::DoNotOptimize(invalid.data());
        benchmark::DoNotOptimize(missing.data());
        fs::path docx = write_agreement(*s.type, s.values, s.setup, scratch.dir);
        if (with_summary) fs::remove(make_summary(*s.type, s.values, docx, "te", settings));
        // The next round claims the same plain name again.
        fs::remove(docx);
    }
    describe(state);
}

void BM_GenerateWithoutPdf(benchmark::State& state) { generate_path(state, false); }
BENCHMARK(BM_GenerateWithoutPdf)->Unit(benchmark::kMillisecond);

void BM_GenerateWithSummary(benchmark::State& state) { generate_path(state, true); }
BENCHMARK(BM_GenerateWithSummary)->Unit(benchmark::kMillisecond);

// The rental sample with `n` lines in a multi-line field.
Values rental_with(const std::string& key, int n, const std::string& line) {
    const AgreementType* t = registry().by_key("rental");
    Values v = t->with_defaults(t->sample());
    std::string text;
    for (int i = 1; i <= n; ++i) text += line + " " + std::to_string(i) + (i < n ? "\n" : "");
    v[key] = text;
    return v;
}

const std::string CONDITION = "The Tenant shall observe the bye-laws of the residents' welfare association, clause";

void BM_RentalConditions(benchmark::State& state) {
    const AgreementType* t = registry().by_key("rental");
    const Values v = rental_with("extra_terms", static_cast<int>(state.range(0)), CONDITION);
    const PageSetup setup;
    for (auto _ : state) {
        std::string bytes = docx_bytes(t->document(v, setup), setup, "bench", t->footer(v));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RentalConditions)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_WriteRentalConditions(benchmark::State& state) {
    const AgreementType* t = registry().by_key("rental");
    const Values v = rental_with("extra_terms", static_cast<int>(state.range(0)), CONDITION);
    const PageSetup setup;
    const Blocks doc = t->document(v, setup);
    for (auto _ : state) {
        std::string bytes = docx_bytes(doc, setup, "bench", t->footer(v));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WriteRentalConditions)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_WriteRentalFittings(benchmark::State& state) {
    const AgreementType* t = registry().by_key("rental");
    const Values v = rental_with("fittings", static_cast<int>(state.range(0)), "Ceiling Fan - 1 No., room");
    const PageSetup setup;
    const Blocks doc = t->document(v, setup);
    for (auto _ : state) {
        std::string bytes = docx_bytes(doc, setup, "bench", t->footer(v));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WriteRentalFittings)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace vellumark

int main(int argc, char** argv) {
    vellumark::platform::keep_freed_memory();  // as the program does
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
