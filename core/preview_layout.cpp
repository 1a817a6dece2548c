#include "core/preview_layout.h"

#include <algorithm>
#include <cmath>

#include "core/textutil.h"

namespace vellumark::preview {

size_t FontKeyHash::operator()(const FontKey& k) const noexcept {
    size_t h = std::hash<std::string>{}(k.family);
    size_t bits = (static_cast<size_t>(k.px) << 3) | (k.bold ? 1u : 0u) | (k.italic ? 2u : 0u) |
                  (k.underline ? 4u : 0u);
    return h ^ (bits + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

int font_px(double pt, double s) {
    long long px = round_half_even(pt * s);
    return static_cast<int>(std::max(4LL, px));
}

void PreviewLayout::set_page(const PageSetup& setup, double s) {
    setup_ = setup;
    s_ = s;
}

int PreviewLayout::fontkey(double pt, bool bold, bool italic, bool underline) {
    FontKey key{setup_.font, font_px(pt, s_), bold, italic, underline};
    auto it = font_ids_.find(key);
    if (it != font_ids_.end()) return it->second;
    int id = static_cast<int>(fonts_.size());
    fonts_.push_back(key);
    font_ids_.emplace(std::move(key), id);
    widths_.emplace_back();
    line_spaces_.push_back(-1);
    return id;
}

double PreviewLayout::width(int id, std::string_view text) {
    WidthCache& cache = widths_[static_cast<size_t>(id)];
    auto it = cache.find(text);
    if (it != cache.end()) return it->second;
    double w = measurer_.advance(fonts_[static_cast<size_t>(id)], text);
    ++measured_;
    cache.emplace(std::string(text), w);
    return w;
}

double PreviewLayout::line_space(int id) {
    double& ls = line_spaces_[static_cast<size_t>(id)];
    if (ls < 0) ls = measurer_.line_space(fonts_[static_cast<size_t>(id)]);
    return ls;
}

double PreviewLayout::para_pt(const Para& para) const {
    return (para.size && *para.size != 0) ? *para.size : setup_.font_size;
}

// Words are made of the space-free pieces of the runs; runs joined without a
// space make one word, so "[Label]," never breaks before its comma.
std::vector<Word> PreviewLayout::words(const Para& para, double pt) {
    std::vector<Word> out;
    Word cur;
    auto has_content = [](const Word& w) {
        if (w.width != 0) return true;
        for (const Segment& sg : w.segs)
            if (!sg.text.empty()) return true;
        return false;
    };
    for (const Run& run : para.runs) {
        int font = fontkey(pt, run.bold, run.italic, run.underline);
        std::string_view text = run.text;
        if (text.empty()) {
            // Carries the run (and its field) into the word that follows.
            cur.segs.push_back(Segment{{}, &run, font, 0});
            continue;
        }
        // A line feed flows as an ordinary space.
        size_t start = 0;
        bool first = true;
        while (true) {
            size_t end = text.find_first_of(" \n", start);
            std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos
                                                                                   : end - start);
            if (!first && has_content(cur)) {
                out.push_back(std::move(cur));
                cur = Word{};
            }
            if (!piece.empty()) {
                double w = width(font, piece);
                cur.segs.push_back(Segment{piece, &run, font, w});
                cur.width += w;
            }
            first = false;
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    }
    if (!cur.segs.empty()) {
        bool any_text = false;
        for (const Segment& sg : cur.segs) any_text = any_text || !sg.text.empty();
        if (!any_text && !out.empty()) {
            Word& last = out.back();
            last.segs.insert(last.segs.end(), cur.segs.begin(), cur.segs.end());
        } else {
            out.push_back(std::move(cur));
        }
    }
    return out;
}

ParaLayout PreviewLayout::layout_para(const Para& para, double box_w) {
    ParaLayout res;
    double pt = para_pt(para);
    res.font = fontkey(pt);
    res.line_height = line_space(res.font) * setup_.line_spacing;
    double space = width(res.font, " ");
    double indent = para.number ? (para.left_indent + para.indent) * s_ : para.left_indent * s_;
    double avail = std::max(20.0, box_w - indent);

    res.words = words(para, pt);

    // Greedy breaking: lines as word ranges first, placed below.
    struct Range {
        size_t from, to;
        double width;
    };
    std::vector<Range> ranges;
    size_t from = 0;
    double line_w = 0;
    for (size_t i = 0; i < res.words.size(); ++i) {
        double ww = res.words[i].width;
        if (i == from) {
            line_w = ww;
            continue;
        }
        if (line_w + space + ww > avail) {
            ranges.push_back({from, i, line_w});
            from = i;
            line_w = ww;
        } else {
            line_w += space + ww;
        }
    }
    if (from < res.words.size() || ranges.empty()) ranges.push_back({from, res.words.size(), line_w});

    res.lines.reserve(ranges.size());
    for (size_t li = 0; li < ranges.size(); ++li) {
        const Range& r = ranges[li];
        size_t n = r.to - r.from;
        bool last = li + 1 == ranges.size();
        double x = 0;
        double gap = space;
        switch (para.align) {
            case Align::Center: x = (avail - r.width) / 2; break;
            case Align::Right: x = avail - r.width; break;
            case Align::Justify:
                if (!last && n > 1) gap = space + (avail - r.width) / static_cast<double>(n - 1);
                break;
            case Align::Left: break;
        }
        PlacedLine line;
        line.reserve(n);
        for (size_t i = r.from; i < r.to; ++i) {
            line.push_back(PlacedWord{indent + x, &res.words[i]});
            x += res.words[i].width + gap;
        }
        res.lines.push_back(std::move(line));
    }
    return res;
}

void PreviewLayout::emit_line(const Para& para, const PlacedLine& line, double line_h, double left, double y,
                              std::vector<Op>& ops, bool first) {
    if (first && para.number) {
        Op op;
        op.tag = OpTag::Text;
        op.x = left + para.left_indent * s_;
        op.y = y;
        op.text = *para.number;
        op.font = fontkey(para_pt(para));  // numbers are never bold
        op.line_height = line_h;
        ops.push_back(op);
    }
    for (size_t wi = 0; wi < line.size(); ++wi) {
        const PlacedWord& pw = line[wi];
        double x = left + pw.x;
        for (const Segment& sg : pw.word->segs) {
            Op op;
            op.tag = OpTag::Seg;
            op.x = x;
            op.y = y;
            op.text = sg.text;
            op.font = sg.font;
            op.run = sg.run;
            op.width = sg.width;
            op.line_height = line_h;
            ops.push_back(op);
            x += sg.width;
        }
        if (wi + 1 < line.size() && !pw.word->segs.empty()) {
            const PlacedWord& next = line[wi + 1];
            if (pw.word->segs.back().run->underline && !next.word->segs.empty() &&
                next.word->segs.front().run->underline)
                ops.back().underline_gap = next.x - (pw.x + pw.word->width);
        }
    }
}

double PreviewLayout::emit_para(const Para& para, double left, double y, double box_w, std::vector<Op>& ops) {
    ParaLayout pl = layout_para(para, box_w);
    for (size_t i = 0; i < pl.lines.size(); ++i) {
        emit_line(para, pl.lines[i], pl.line_height, left, y, ops, i == 0);
        y += pl.line_height;
    }
    return y;
}

std::pair<std::vector<Op>, double> PreviewLayout::layout_columns(const Columns& cols, double left, double text_w) {
    std::vector<Op> ops;
    double height = 0;
    double x = left;
    size_t n = std::min(cols.cols.size(), cols.widths.size());
    for (size_t i = 0; i < n; ++i) {
        double w = text_w * cols.widths[i];
        double y = 0;
        for (const Para& p : cols.cols[i]) {
            y += p.space_before * s_;
            y = emit_para(p, x, y, w, ops);
            y += p.space_after * s_;
        }
        height = std::max(height, y);
        x += w;
    }
    return {std::move(ops), height};
}

std::vector<Page> PreviewLayout::paginate(const Blocks& blocks) {
    auto [pw, ph] = setup_.size_pt();
    const double top = cm(setup_.margin_top_cm) * s_;
    const double bottom = (ph - cm(setup_.margin_bottom_cm)) * s_;
    const double left = cm(setup_.margin_left_cm) * s_;
    const double text_w = (pw - cm(setup_.margin_left_cm) - cm(setup_.margin_right_cm)) * s_;

    std::vector<Page> pages(1);
    double y = top;
    auto at_top = [&] { return y <= top + 1; };
    auto new_page = [&] {
        pages.emplace_back();
        y = top;
    };

    // A columns block laid out ahead (to keep it with the one before) is not
    // laid out twice.
    const Columns* ahead_block = nullptr;
    std::pair<std::vector<Op>, double> ahead;
    auto columns_layout = [&](const Columns& c) {
        if (ahead_block == &c) {
            ahead_block = nullptr;
            return std::move(ahead);
        }
        return layout_columns(c, left, text_w);
    };

    for (size_t bi = 0; bi < blocks.size(); ++bi) {
        const Block& block = blocks[bi];
        if (const auto* sp = std::get_if<Spacer>(&block)) {
            if (sp->first_page_only && pages.size() > 1) continue;
            if (pages.size() == 1 && y == top) {
                Op op;
                op.tag = OpTag::Stamp;
                op.x = left;
                op.y = top;
                op.right = left + text_w;
                op.bottom = top + sp->height * s_;
                pages[0].push_back(op);
            }
            y += sp->height * s_;
            if (y > bottom) new_page();  // the overflow is not carried over
        } else if (std::holds_alternative<PageBreak>(block)) {
            new_page();
        } else if (const auto* para = std::get_if<Para>(&block)) {
            if (!at_top()) y += para->space_before * s_;
            ParaLayout pl = layout_para(*para, text_w);
            const double lh = pl.line_height;
            const double need = lh * static_cast<double>(pl.lines.size());
            // A kept paragraph moves when it and two more lines of its height would not fit.
            if (para->keep_with_next && y + need + 2 * lh > bottom && !at_top()) new_page();
            for (size_t i = 0; i < pl.lines.size(); ++i) {
                if (y + lh > bottom + 0.5 && !at_top()) new_page();
                emit_line(*para, pl.lines[i], lh, left, y, pages.back(), i == 0);
                y += lh;
            }
            y += para->space_after * s_;
        } else if (const auto* cols = std::get_if<Columns>(&block)) {
            auto [ops, h] = columns_layout(*cols);
            double need = h;
            if (cols->keep_with_next && bi + 1 < blocks.size()) {
                if (const auto* next = std::get_if<Columns>(&blocks[bi + 1])) {
                    ahead = layout_columns(*next, left, text_w);
                    ahead_block = next;
                    need += ahead.second;
                }
            }
            if (y + need > bottom && !at_top()) new_page();
            Page& page = pages.back();
            for (Op& op : ops) {
                op.y += y;
                page.push_back(op);
            }
            y += h;
        }
    }
    return pages;
}

}  // namespace vellumark::preview
