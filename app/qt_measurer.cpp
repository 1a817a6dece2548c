#include "app/qt_measurer.h"

#include <QString>

namespace vellumark {

QtMeasurer::Entry& QtMeasurer::entry(const preview::FontKey& key) {
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return *it->second;
    QFont f(QString::fromStdString(key.family));
    f.setPixelSize(key.px);
    f.setBold(key.bold);
    f.setItalic(key.italic);
    f.setUnderline(key.underline);
    auto e = std::make_unique<Entry>(Entry{f, QFontMetricsF(f)});
    return *fonts_.emplace(key, std::move(e)).first->second;
}

double QtMeasurer::advance(const preview::FontKey& key, std::string_view text) {
    return entry(key).metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

double QtMeasurer::line_space(const preview::FontKey& key) {
    const QFontMetricsF& m = entry(key).metrics;
    return m.ascent() + m.descent();
}

const QFont& QtMeasurer::font(const preview::FontKey& key) { return entry(key).font; }
const QFontMetricsF& QtMeasurer::metrics(const preview::FontKey& key) { return entry(key).metrics; }

}  // namespace vellumark
