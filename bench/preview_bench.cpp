// The preview's cost per keystroke, for the longest registered sample at
// 100 % zoom: building the blocks, laying out every page, and painting.
//
//   BM_BuildAndLayout      document() + layout of all pages (warm caches, as when typing)
//   BM_LayoutColdCaches    the same layout with fresh caches (a new widget, or a new zoom)
//   BM_Keystroke           typing in a field shown in the view: document() + set_document()
//                          + the repaint it asks for (the lines that changed), as the window does
//   BM_KeystrokeFullView   the same keystroke with the whole view repainted (a keystroke that
//                          changes the page count, the footer or the zoom repaints it all)
//   BM_PaintView           a full paint of a 900 x 1000 view (what a redraw repaints)
//   BM_PaintAllPages       every page painted into one offscreen image
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <memory>

#include "agreements/base.h"
#include "app/preview_canvas.h"
#include "app/qt_measurer.h"
#include "core/platform.h"

namespace vellumark {
namespace {

constexpr double SCALE = 96.0 / 72.0;  // 100 % zoom
constexpr int VIEW_W = 900;
constexpr int VIEW_H = 1000;

struct Sample {
    const AgreementType* type = nullptr;
    Values values;
    PageSetup setup;
    int pages = 0;
    size_t ops = 0;
};

// The sample that lays out into the most pages (then the most drawing
// operations), among every type registered now.
const Sample& longest() {
    static const Sample best = [] {
        Sample best;
        QtMeasurer measurer;
        preview::PreviewLayout layout(measurer);
        for (const AgreementType* t : registry().all()) {
            Sample s{t, t->with_defaults(t->sample()), PageSetup{}};
            layout.set_page(s.setup, SCALE);
            Blocks doc = t->document(s.values, s.setup);
            std::vector<preview::Page> pages = layout.paginate(doc);
            s.pages = static_cast<int>(pages.size());
            for (const preview::Page& p : pages) s.ops += p.size();
            if (!best.type || s.pages > best.pages || (s.pages == best.pages && s.ops > best.ops)) best = s;
        }
        return best;
    }();
    return best;
}

void describe(benchmark::State& state) {
    const Sample& s = longest();
    state.SetLabel(s.type->key + ", " + std::to_string(s.pages) + " pages, " + std::to_string(s.ops) + " ops");
}

void BM_BuildAndLayout(benchmark::State& state) {
    const Sample& s = longest();
    QtMeasurer measurer;
    preview::PreviewLayout layout(measurer);
    layout.set_page(s.setup, SCALE);
    {
        Blocks warm = s.type->document(s.values, s.setup);
        layout.paginate(warm);
    }
    for (auto _ : state) {
        Blocks doc = s.type->document(s.values, s.setup);
        std::vector<preview::Page> pages = layout.paginate(doc);
        benchmark::DoNotOptimize(pages.data());
    }
    describe(state);
}
BENCHMARK(BM_BuildAndLayout)->Unit(benchmark::kMillisecond);

void BM_LayoutColdCaches(benchmark::State& state) {
    const Sample& s = longest();
    Blocks doc = s.type->document(s.values, s.setup);
    for (auto _ : state) {
        QtMeasurer measurer;
        preview::PreviewLayout layout(measurer);
        layout.set_page(s.setup, SCALE);
        std::vector<preview::Page> pages = layout.paginate(doc);
        benchmark::DoNotOptimize(pages.data());
    }
    describe(state);
}
BENCHMARK(BM_LayoutColdCaches)->Unit(benchmark::kMillisecond);

// A canvas at 100 % zoom showing the sample, its view on page 2.
std::unique_ptr<PreviewCanvas> make_canvas(const Sample& s) {
    auto canvas = std::make_unique<PreviewCanvas>();
    canvas->resize(VIEW_W + canvas->verticalScrollBar()->sizeHint().width(), VIEW_H);
    canvas->set_zoom(1.0);
    canvas->set_document(s.type->document(s.values, s.setup), s.setup, s.type->footer(s.values), std::nullopt);
    if (canvas->page_count() > 1) canvas->verticalScrollBar()->setValue(static_cast<int>(canvas->page_rect(1).top()));
    return canvas;
}

// The first text field the sample fills: the field typed in.
std::string typed_field(const Sample& s) {
    for (const Field& f : s.type->fields()) {
        auto it = s.values.find(f.key);
        if (f.kind == Kind::Text && it != s.values.end() && it->second.size() > 1) return f.key;
    }
    return s.type->fields().front().key;
}

// Types one letter and takes it back, keystroke after keystroke, in a field
// the view shows (its first line 30 % down the view, where the window
// scrolls a field being edited), and paints the view after each.
void keystrokes(benchmark::State& state, bool full_view) {
    const Sample& s = longest();
    const std::string key = typed_field(s);
    Values typed[2] = {s.values, s.values};
    typed[1][key] += "a";
    auto canvas = make_canvas(s);
    canvas->set_document(s.type->document(typed[0], s.setup), s.setup, s.type->footer(typed[0]), key);
    const double y = canvas->anchors().at(key).front();
    canvas->verticalScrollBar()->setValue(static_cast<int>(y - 0.3 * canvas->viewport()->height()));
    QImage image(canvas->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    canvas->viewport()->render(&image);
    int next = 1;
    long rows = 0;  // view rows repainted, over all keystrokes
    for (auto _ : state) {
        const Values& values = typed[next];
        next = 1 - next;
        canvas->set_document(s.type->document(values, s.setup), s.setup, s.type->footer(values), key);
        if (full_view) {
            canvas->viewport()->render(&image);
        } else {
            const QRegion& changed = canvas->last_update();
            canvas->viewport()->render(&image, changed.boundingRect().topLeft(), changed);
            for (const QRect& r : changed) rows += r.height();
        }
    }
    std::string label = s.type->key + ", typing in " + key;
    if (!full_view && state.iterations() > 0)
        label += ", repaints " + std::to_string(rows / static_cast<long>(state.iterations())) + " of " +
                 std::to_string(VIEW_H) + " rows";
    state.SetLabel(label);
}

void BM_Keystroke(benchmark::State& state) { keystrokes(state, false); }
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMillisecond);

void BM_KeystrokeFullView(benchmark::State& state) { keystrokes(state, true); }
BENCHMARK(BM_KeystrokeFullView)->Unit(benchmark::kMillisecond);

void BM_PaintView(benchmark::State& state) {
    const Sample& s = longest();
    auto canvas = make_canvas(s);
    QImage image(canvas->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    canvas->viewport()->render(&image);
    for (auto _ : state) canvas->viewport()->render(&image);
    describe(state);
}
BENCHMARK(BM_PaintView)->Unit(benchmark::kMillisecond);

void BM_PaintAllPages(benchmark::State& state) {
    const Sample& s = longest();
    auto canvas = make_canvas(s);
    const QRectF first = canvas->page_rect(0);
    QImage image(static_cast<int>(first.right()) + 30, static_cast<int>(canvas->total_height()) + 1,
                 QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        for (int i = 0; i < canvas->page_count(); ++i) canvas->paint_page(p, i, canvas->page_rect(i).topLeft());
    }
    describe(state);
}
BENCHMARK(BM_PaintAllPages)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vellumark

int main(int argc, char** argv) {
    vellumark::platform::keep_freed_memory();  // as the program does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
