#include "app/preview_canvas.h"

#include <QGlyphRun>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "core/footer.h"

namespace vellumark {

namespace {

constexpr const char* SHADOW = "#3d4551";
constexpr const char* PAGE_BORDER = "#c9ced6";
constexpr const char* INDEX_OUTSIDE = "#d8dde3";
constexpr const char* INDEX_INSIDE = "#aab2bc";
constexpr const char* ACTIVE_EMPTY_BORDER = "#e53935";
constexpr const char* ACTIVE_FILLED_BORDER = "#e0a100";

constexpr int SCROLL_STEP = 12;       // pixels per wheel step
constexpr int ANIMATION_STEPS = 9;
constexpr int ANIMATION_INTERVAL_MS = 16;
constexpr int RESIZE_DELAY_MS = 80;

QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Characters (code points) of a UTF-8 text.
int length(std::string_view s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

PreviewCanvas::PreviewCanvas(QWidget* parent, std::function<void(int)> on_pages)
    : QAbstractScrollArea(parent), on_pages_(std::move(on_pages)) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always shown, so that its appearing never changes the width to fit.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(SCROLL_STEP);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

    anim_timer_.setInterval(ANIMATION_INTERVAL_MS);
    connect(&anim_timer_, &QTimer::timeout, this, [this] { animation_step(); });
    resize_timer_.setSingleShot(true);
    resize_timer_.setInterval(RESIZE_DELAY_MS);
    connect(&resize_timer_, &QTimer::timeout, this, [this] { redraw(); });
}

PreviewCanvas::~PreviewCanvas() = default;

// ------------------------------------------------------------ the document

void PreviewCanvas::set_document(Blocks blocks, const PageSetup& setup, std::vector<std::string> footer_labels,
                                 std::optional<std::string> active) {
    blocks_ = std::move(blocks);
    setup_ = setup;
    footer_labels_ = std::move(footer_labels);
    active_ = std::move(active);
    redraw();
}

void PreviewCanvas::set_active(std::optional<std::string> key) {
    if (key == active_) return;
    active_ = std::move(key);
    redraw();
}

void PreviewCanvas::set_zoom(double zoom) {
    if (!std::isfinite(zoom)) return;
    fit_width_ = false;
    zoom_ = std::clamp(zoom, MIN_ZOOM, MAX_ZOOM);
    redraw();
}

void PreviewCanvas::fit() {
    fit_width_ = true;
    redraw();
}

void PreviewCanvas::redraw() {
    if (!setup_) return;
    const PageSetup& setup = *setup_;
    canvas_w_ = std::max(200, viewport()->width());
    auto [pw, ph] = setup.size_pt();
    if (fit_width_) zoom_ = std::clamp((canvas_w_ - 2.0 * PAGE_GAP) / (pw * 96.0 / 72.0), MIN_ZOOM, MAX_ZOOM);
    s_ = zoom_ * 96.0 / 72.0;
    page_w_ = pw * s_;
    page_h_ = ph * s_;
    page_x_ = std::max<double>(PAGE_GAP, (canvas_w_ - page_w_) / 2);

    layout_.set_page(setup, s_);
    layout_.set_footer_labels(footer_labels_);
    pages_ = layout_.paginate(blocks_);

    // Footer geometry, the same on every page: the reference line lies 1 cm
    // above the page's bottom edge, as the Word footer does.
    std::vector<std::string> labels;
    if (setup.footer_signatures) labels = footer_labels_;
    footer_.labels.clear();
    for (const std::string& l : labels) footer_.labels.push_back(qstr(l));
    footer_.label_font = layout_.fontkey(footer_size(setup, labels), true);
    footer_.number_font = layout_.fontkey(9);
    double fy = page_h_ - cm(1.0) * s_ - layout_.line_space(footer_.label_font);
    footer_.label_y = fy;
    footer_.number_y = fy + 2;
    if (labels.size() >= 3) {
        footer_.number_y = fy;
        if (setup.page_numbers) footer_.label_y = fy - layout_.line_space(footer_.number_font);
    }
    footer_.left = cm(setup.margin_left_cm) * s_;
    footer_.right = page_w_ - cm(setup.margin_right_cm) * s_;
    index_font_ = layout_.fontkey(10, true);
    stamp_font_ = layout_.fontkey(11, true);

    record_anchors();

    int n = page_count();
    total_h_ = PAGE_GAP + n * (page_h_ + PAGE_GAP);
    update_scroll_range();
    viewport()->update();
    if (n != pages_reported_) {
        pages_reported_ = n;
        if (on_pages_) on_pages_(n);
    }
}

// Every segment of a field marks where that field's text is, even an empty
// one, so a field that prints nothing can still be scrolled to.
void PreviewCanvas::record_anchors() {
    anchors_.clear();
    for (size_t i = 0; i < pages_.size(); ++i) {
        double top = PAGE_GAP + static_cast<double>(i) * (page_h_ + PAGE_GAP);
        for (const preview::Op& op : pages_[i]) {
            if (op.tag != preview::OpTag::Seg || !op.run->field) continue;
            anchors_[*op.run->field].push_back(top + op.y);
        }
    }
}

QRectF PreviewCanvas::page_rect(int index) const {
    return QRectF(page_x_, PAGE_GAP + index * (page_h_ + PAGE_GAP), page_w_, page_h_);
}

// ------------------------------------------------------------ painting

const QFont& PreviewCanvas::qfont(int font) {
    auto i = static_cast<size_t>(font);
    if (i >= qfonts_.size()) qfonts_.resize(layout_.font_count(), nullptr);
    if (!qfonts_[i]) qfonts_[i] = &measurer_.font(layout_.font_key(font));
    return *qfonts_[i];
}

double PreviewCanvas::ascent(int font) { return measurer_.metrics(layout_.font_key(font)).ascent(); }


// Text anchored by its top left corner.
void PreviewCanvas::draw_text(QPainter& p, int font, const QString& text, double x, double y) {
    p.setFont(qfont(font));
    p.drawText(QPointF(x, y + ascent(font)), text);
}

void PreviewCanvas::paintEvent(QPaintEvent* event) {
    static const QColor desk_colour(DESK), shadow(SHADOW), index_outside(INDEX_OUTSIDE), index_inside(INDEX_INSIDE);
    QPainter p(viewport());
    const QRect area = event->rect();
    if (!setup_) {
        p.fillRect(area, desk_colour);
        return;
    }
    const double top = view_top();
    // Only the pages in view are painted (the shadow reaches 4 pixels
    // further), and every pixel is filled once: the desk around the pages,
    // the shadow's two visible strips, the white page.
    std::vector<std::pair<int, QRectF>> visible;
    QRegion desk(area);
    for (int i = 0; i < page_count(); ++i) {
        QRectF page = page_rect(i).translated(0, -top);
        if (page.bottom() + 4 < area.top()) continue;
        if (page.top() > area.bottom()) break;
        visible.emplace_back(i, page);
        QPoint inner_tl(static_cast<int>(std::ceil(page.left())), static_cast<int>(std::ceil(page.top())));
        QPoint inner_br(static_cast<int>(std::floor(page.right())) - 1, static_cast<int>(std::floor(page.bottom())) - 1);
        desk -= QRect(inner_tl, inner_br);
    }
    for (const QRect& r : desk) p.fillRect(r, desk_colour);

    for (const auto& [i, page] : visible) {
        p.fillRect(QRectF(page.right(), page.top() + 4, 4, page.height()), shadow);
        p.fillRect(QRectF(page.left() + 4, page.bottom(), page.width() - 4, 4), shadow);
        // Whatever a page draws stays on that page.
        p.save();
        p.setClipRect(page, Qt::IntersectClip);
        paint_page(p, i, page.topLeft());
        p.restore();

        // The page's number on the desk beside it, or inside its corner when
        // the desk is too narrow.
        QString index = QString::number(i + 1);
        if (canvas_w_ - page.right() > 60) {
            p.setPen(index_outside);
            draw_text(p, index_font_, index, page.right() + 8, page.top() + 6);
        } else {
            p.setPen(index_inside);
            double w = measurer_.metrics(layout_.font_key(index_font_)).horizontalAdvance(index);
            draw_text(p, index_font_, index, page.right() - 6 - w, page.top() + 6);
        }
    }
}

void PreviewCanvas::paint_page(QPainter& p, int index, QPointF origin) {
    p.setPen(QPen(QColor(PAGE_BORDER), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(origin, QSizeF(page_w_, page_h_)));
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
    for (const preview::Op& op : pages_[static_cast<size_t>(index)]) draw_op(p, op, origin);
    draw_footer(p, index, origin);
}

void PreviewCanvas::draw_op(QPainter& p, const preview::Op& op, QPointF origin) {
    const double x = origin.x() + op.x;
    const double y = origin.y() + op.y;
    switch (op.tag) {
        case preview::OpTag::Stamp: {
            QRectF box(x, y, op.right - op.x, op.bottom - op.y);
            QPen pen{QColor(STAMP_FG)};
            pen.setWidthF(1);
            pen.setDashPattern({4, 4});
            p.setPen(pen);
            p.drawRect(box);
            p.setFont(qfont(stamp_font_));
            p.drawText(box, Qt::AlignCenter, QString::fromUtf8("STAMP PAPER AREA\n(left blank – not printed)"));
            p.setPen(Qt::black);
            return;
        }
        case preview::OpTag::Text:
            draw_glyphs(p, op.font, op.text, x, y);
            return;
        case preview::OpTag::Seg:
            break;
    }

    const Run& run = *op.run;
    if (!run.field) {
        if (!op.text.empty()) draw_glyphs(p, op.font, op.text, x, y, op.width);
        if (underlined(op)) underline_gap(p, op, x, y);
        return;
    }
    static const QColor filled_bg(FILLED_BG), active_bg(ACTIVE_BG), empty_bg(EMPTY_BG),
        empty_active_bg(EMPTY_ACTIVE_BG), empty_fg(EMPTY_FG), empty_border(ACTIVE_EMPTY_BORDER),
        filled_border(ACTIVE_FILLED_BORDER);
    const bool active = active_ && *run.field == *active_;
    const QRectF box(x - 1, y, op.width + 2, op.line_height - 1);
    auto background = [&](const QColor& fill, const QColor* border) {
        if (border) {
            p.setPen(QPen(*border, 1));
            p.setBrush(fill);
            p.drawRect(box);
            p.setBrush(Qt::NoBrush);
        } else {
            p.fillRect(box, fill);
        }
    };
    if (run.placeholder) {
        if (highlight_ || active) {
            background(active ? empty_active_bg : empty_bg, active ? &empty_border : nullptr);
            p.setPen(empty_fg);
            draw_glyphs(p, op.font, op.text, x, y, op.width);
        } else {
            // Printed, a placeholder is a blank line to fill by hand. The
            // blank is drawn within the label's own width: a line of
            // underscores is usually wider than the text it stands for, and
            // would run into the next word.
            QString blank(std::max(6, length(op.text) - 2), QChar('_'));
            p.save();
            p.setClipRect(QRectF(x, y, op.width, op.line_height));
            draw_text(p, op.font, blank, x, y);
            p.restore();
        }
    } else if (run.invalid) {
        background(empty_bg, nullptr);
        p.setPen(empty_fg);
        draw_glyphs(p, op.font, op.text, x, y, op.width);
    } else if (!op.text.empty()) {
        if (highlight_ || active) background(active ? active_bg : filled_bg, active ? &filled_border : nullptr);
        p.setPen(Qt::black);  // the border's colour is not the text's
        draw_glyphs(p, op.font, op.text, x, y, op.width);
    }
    if (underlined(op)) underline_gap(p, op, x, y);
    p.setPen(Qt::black);
}

bool PreviewCanvas::underlined(const preview::Op& op) const {
    return op.underline_gap > 0 || (op.font >= 0 && !op.text.empty() && layout_.font_key(op.font).underline);
}

// The underline under an underlined word and the space that follows it, in the
// colour of the text before it, placed as Qt places a glyph run's own
// underline (so the two join without a step).
void PreviewCanvas::underline_gap(QPainter& p, const preview::Op& op, double x, double y) {
    const QFontMetricsF& m = measurer_.metrics(layout_.font_key(op.font));
    double baseline = y + m.ascent();
    if (const QList<QGlyphRun>* runs = glyphs(op.font, op.text); runs && !runs->isEmpty()) {
        QList<QPointF> positions = runs->front().positions();
        if (!positions.isEmpty()) baseline = y + positions.front().y();
    }
    double offset = std::ceil(m.underlinePos()) + 0.5;
    if (m.underlinePos() <= m.descent()) offset = std::min(offset, m.descent() - 0.5);
    QPen pen(p.pen().color());
    pen.setWidthF(m.lineWidth());
    pen.setCapStyle(Qt::FlatCap);
    p.save();
    p.setPen(pen);
    double y_line = baseline + offset;
    // Glyph runs drawn on their own come without their underline: the word's
    // underline is drawn here together with the space's, as one line.
    p.drawLine(QLineF(x, y_line, std::floor(x + op.width + op.underline_gap), y_line));
    p.restore();
}

// Texts shaped and kept per font, at most.
constexpr size_t MAX_CACHED_TEXTS = 8192;

// Shaping a text is the costly part of drawing it: the glyphs of every
// (font, text) pair are shaped once and kept, like the widths of the layout.
const QList<QGlyphRun>* PreviewCanvas::glyphs(int font, std::string_view text) {
    if (text.empty()) return nullptr;
    auto i = static_cast<size_t>(font);
    if (i >= glyphs_.size()) glyphs_.resize(layout_.font_count());
    GlyphCache& cache = glyphs_[i];
    auto it = cache.find(text);
    if (it == cache.end()) {
        // Typing adds a text or two per keystroke ("R", "RA", "RAV"...): the
        // cache starts afresh now and then rather than grow all day.
        if (cache.size() >= MAX_CACHED_TEXTS) cache.clear();
        QTextLayout shaper(qstr(text), qfont(font));
        shaper.beginLayout();
        QTextLine line = shaper.createLine();
        line.setPosition(QPointF(0, 0));
        shaper.endLayout();
        // Glyph positions are relative to the line's top left corner. The runs
        // of an underlined font carry an underline flag; QPainter would draw
        // that underline itself, placed from the run's bounding box rather than
        // where the word stands, so it is taken off here: underline_gap() draws
        // every underline, word and space together.
        QList<QGlyphRun> runs = shaper.glyphRuns();
        for (QGlyphRun& run : runs) {
            run.setUnderline(false);
            run.setOverline(false);
            run.setStrikeOut(false);
        }
        it = cache.emplace(std::string(text), std::move(runs)).first;
    }
    return &it->second;
}

const QList<QGlyphRun>* PreviewCanvas::fitted_glyphs(int font, std::string_view text, double width) {
    const QList<QGlyphRun>* natural = glyphs(font, text);
    if (!natural) return nullptr;
    auto i = static_cast<size_t>(font);
    if (i >= fitted_.size()) fitted_.resize(layout_.font_count());
    FittedCache& cache = fitted_[i];
    auto it = cache.find(text);
    if (it == cache.end()) {
        if (cache.size() >= MAX_CACHED_TEXTS) cache.clear();
        it = cache.emplace(std::string(text), Fitted{-1, {}}).first;
    }
    Fitted& f = it->second;
    if (std::abs(f.width - width) > 0.01) {
        // Each glyph keeps its shape; only where it stands is scaled.
        const double natural_w = measurer_.advance(layout_.font_key(font), text);
        const double k = natural_w > 0 ? width / natural_w : 1.0;
        f.width = width;
        f.runs = *natural;
        for (QGlyphRun& run : f.runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF& pos : positions) pos.setX(pos.x() * k);
            run.setPositions(positions);
        }
    }
    return &f.runs;
}

void PreviewCanvas::draw_glyphs(QPainter& p, int font, std::string_view text, double x, double y, double width) {
    const QList<QGlyphRun>* runs = width > 0 ? fitted_glyphs(font, text, width) : glyphs(font, text);
    if (runs)
        for (const QGlyphRun& run : *runs) p.drawGlyphRun(QPointF(x, y), run);
}

void PreviewCanvas::draw_footer(QPainter& p, int index, QPointF origin) {
    const PageSetup& setup = *setup_;
    const Footer& f = footer_;
    p.setPen(Qt::black);
    const double left = origin.x() + f.left;
    const double right = origin.x() + f.right;
    const QFontMetricsF& lm = measurer_.metrics(layout_.font_key(f.label_font));
    const int n = static_cast<int>(f.labels.size());
    if (n >= 3) {
        for (int j = 0; j < n; ++j) {
            double centre = left + label_center(j, n, right - left);
            draw_text(p, f.label_font, f.labels[j], centre - lm.horizontalAdvance(f.labels[j]) / 2,
                      origin.y() + f.label_y);
        }
    } else {
        if (n >= 1 && !f.labels[0].isEmpty()) draw_text(p, f.label_font, f.labels[0], left, origin.y() + f.label_y);
        if (n >= 2 && !f.labels[1].isEmpty())
            draw_text(p, f.label_font, f.labels[1], right - lm.horizontalAdvance(f.labels[1]),
                      origin.y() + f.label_y);
    }
    if (setup.page_numbers) {
        QString number = QStringLiteral("Page %1 of %2").arg(index + 1).arg(page_count());
        double w = measurer_.metrics(layout_.font_key(f.number_font)).horizontalAdvance(number);
        draw_text(p, f.number_font, number, (left + right - w) / 2, origin.y() + f.number_y);
    }
}

QImage PreviewCanvas::page_image(int index) {
    QImage image(static_cast<int>(std::ceil(page_w_)) + 1, static_cast<int>(std::ceil(page_h_)) + 1,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint_page(p, index, QPointF(0, 0));
    return image;
}

// ------------------------------------------------------------ scrolling

int PreviewCanvas::view_top() const { return verticalScrollBar()->value(); }

void PreviewCanvas::update_scroll_range() {
    QScrollBar* bar = verticalScrollBar();
    int view = viewport()->height();
    bar->setPageStep(std::max(1, view));
    bar->setRange(0, std::max(0, static_cast<int>(std::ceil(total_h_)) - view));
}

void PreviewCanvas::move_view_to(double fraction) {
    verticalScrollBar()->setValue(static_cast<int>(std::lround(fraction * total_h_)));
}

void PreviewCanvas::scroll_to_field(const std::string& key) {
    auto it = anchors_.find(key);
    if (it == anchors_.end() || it->second.empty()) return;
    double y = it->second.front();
    double view = std::max(1, viewport()->height());
    double top = view_top();
    if (top + 0.12 * view <= y && y <= top + 0.78 * view) return;  // comfortably visible
    // The field's line comes to 30 % of the view height.
    double target = std::clamp((y - 0.3 * view) / total_h_, 0.0, 1.0);
    animate(top / total_h_, target);
}

// A cubic ease-out in nine steps 16 ms apart, the first at once; a new
// animation takes over from wherever the view is.
void PreviewCanvas::animate(double from, double to) {
    anim_timer_.stop();
    anim_from_ = from;
    anim_to_ = to;
    anim_step_ = 0;
    animation_step();
    if (anim_step_ < ANIMATION_STEPS) anim_timer_.start();
}

void PreviewCanvas::animation_step() {
    ++anim_step_;
    double t = 1.0 - static_cast<double>(anim_step_) / ANIMATION_STEPS;
    move_view_to(anim_from_ + (anim_to_ - anim_from_) * (1.0 - t * t * t));
    if (anim_step_ >= ANIMATION_STEPS) anim_timer_.stop();
}

// ------------------------------------------------------------ events

void PreviewCanvas::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    update_scroll_range();
    // A window drag redraws once it pauses; tiny width changes are ignored.
    int w = viewport()->width();
    if (std::abs(w - last_width_) < 4) return;
    last_width_ = w;
    resize_timer_.start();
}

void PreviewCanvas::wheelEvent(QWheelEvent* event) {
    event->accept();
    int delta = event->angleDelta().y();
    if (delta == 0) return;  // a sideways wheel
    if (event->modifiers() & Qt::ControlModifier) {
        set_zoom(delta > 0 ? zoom_ * 1.1 : zoom_ / 1.1);
        return;
    }
    // One notch (120) scrolls three steps of 12 pixels. Fine-grained wheels
    // send smaller deltas; what does not make a whole step is kept for the next.
    if ((wheel_rest_ < 0) != (-delta < 0)) wheel_rest_ = 0;  // turned the other way
    wheel_rest_ += -delta;
    int steps = wheel_rest_ / 40;  // cut toward zero
    wheel_rest_ -= steps * 40;
    if (steps != 0) verticalScrollBar()->setValue(view_top() + steps * SCROLL_STEP);
}

}  // namespace vellumark
