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
    // Word and LibreOffice set text without pair kerning unless a document
    // asks for it (ours never do); Qt kerns by default, which fits a few more
    // words to a line than print does.
    f.setKerning(false);
    auto e = std::make_unique<Entry>(Entry{f, QFontMetricsF(f)});
    return *fonts_.emplace(key, std::move(e)).first->second;
}

double QtMeasurer::advance(const preview::FontKey& key, std::string_view text) {
    return entry(key).metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// The font's full line pitch: ascent and descent plus the font's own line gap
// (leading). Word and LibreOffice count that gap in a "single" line too (Arial
// 12 pt is 13.8 pt), so without it the preview's lines would run about 3 %
// tighter than the printed ones and its page breaks would drift.
double QtMeasurer::line_space(const preview::FontKey& key) {
    const QFontMetricsF& m = entry(key).metrics;
    return m.ascent() + m.descent() + m.leading();
}

const QFont& QtMeasurer::font(const preview::FontKey& key) { return entry(key).font; }
const QFontMetricsF& QtMeasurer::metrics(const preview::FontKey& key) { return entry(key).metrics; }

}  // namespace vellumark
