// Screen fonts for the preview: one QFont per font key (sized in pixels),
// measured with Qt's own metrics.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <memory>
#include <unordered_map>

#include "core/preview_layout.h"

namespace vellumark {

class QtMeasurer : public preview::TextMeasurer {
   public:
    double advance(const preview::FontKey& key, std::string_view text) override;
    // Ascent + descent + the font's leading (see the .cpp).
    double line_space(const preview::FontKey& key) override;

    // The font of `key` (from the font cache, created on first use).
    const QFont& font(const preview::FontKey& key);
    const QFontMetricsF& metrics(const preview::FontKey& key);

   private:
    struct Entry {
        QFont font;
        QFontMetricsF metrics;
    };
    Entry& entry(const preview::FontKey& key);

    std::unordered_map<preview::FontKey, std::unique_ptr<Entry>, preview::FontKeyHash> fonts_;
};

}  // namespace vellumark
