#include "core/preview_layout.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/exporter.h"
#include "core/footer.h"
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
    if (setup.font != setup_.font) family_ids_.clear();
    setup_ = setup;
    s_ = s;
}

int PreviewLayout::fontkey(double pt, bool bold, bool italic, bool underline) {
    return family_font(font_px(pt, s_), bold, italic, underline);
}

// The id of a font in the setup's family, found by its size and style alone
// (no family name to copy and hash): looked up for every paragraph.
int PreviewLayout::family_font(int px, bool bold, bool italic, bool underline) {
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(px)) << 3) | (bold ? 1u : 0u) |
                         (italic ? 2u : 0u) | (underline ? 4u : 0u);
    auto it = family_ids_.find(key);
    if (it != family_ids_.end()) return it->second;
    const int id = font_id(FontKey{setup_.font, px, bold, italic, underline});
    family_ids_.emplace(key, id);
    return id;
}

int PreviewLayout::font_id(FontKey key) {
    auto it = font_ids_.find(key);
    if (it != font_ids_.end()) return it->second;
    int id = static_cast<int>(fonts_.size());
    fonts_.push_back(key);
    font_ids_.emplace(std::move(key), id);
    widths_.emplace_back();
    pieces_.emplace_back();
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

int PreviewLayout::measure_font(double pt, bool bold, bool italic, bool underline) {
    return family_font(font_px(pt, MEASURE_PX_PER_PT), bold, italic, underline);
}

namespace {

bool alnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Where a space-free piece of text may break: just after a hyphen that stands
// between two letters or digits ("Secunderabad-|500015", "12-|2-|417/A"), as
// the word processor breaks lines. Not after a leading or trailing hyphen
// ("Rs.500/-").
size_t next_break(std::string_view piece, size_t from) {
    for (size_t i = std::max<size_t>(from, 1); i + 1 < piece.size(); ++i)
        if (piece[i] == '-' && alnum(piece[i - 1]) && alnum(piece[i + 1])) return i + 1;
    return std::string_view::npos;
}

}  // namespace

// Run texts whose piece widths are kept per font, at most; typing adds a text
// or two per keystroke, so the cache starts afresh now and then.
constexpr size_t MAX_CACHED_RUNS = 8192;

// Words are made of the space-free pieces of the runs; runs joined without a
// space make one word, so "[Label]," never breaks before its comma.
WordList PreviewLayout::words(const Para& para, double pt) {
    WordList out;
    std::vector<Segment>& segs = out.segments;
    // The word being gathered: its segments run from `first` to the end.
    size_t first = 0;
    double cur_width = 0;
    std::vector<size_t> starts;  // each word's first segment
    auto has_content = [&] {
        if (cur_width != 0) return true;
        for (size_t i = first; i < segs.size(); ++i)
            if (!segs[i].text.empty()) return true;
        return false;
    };
    auto close = [&](bool joined) {
        starts.push_back(first);
        out.words.push_back(Word{{}, cur_width, joined});
        first = segs.size();
        cur_width = 0;
    };
    const double scale = s_ / MEASURE_PX_PER_PT;
    // The drawing and measuring font of each of the eight styles, looked up
    // once per paragraph.
    int fonts[8], measure[8];
    std::fill(std::begin(fonts), std::end(fonts), -1);
    for (const Run& run : para.runs) {
        const int style = (run.bold ? 1 : 0) | (run.italic ? 2 : 0) | (run.underline ? 4 : 0);
        if (fonts[style] < 0) {
            fonts[style] = fontkey(pt, run.bold, run.italic, run.underline);
            measure[style] = measure_font(pt, run.bold, run.italic, run.underline);
        }
        const int font = fonts[style];
        const int measured = measure[style];
        std::string_view text = run.text;
        if (text.empty()) {
            // Carries the run (and its field) into the word that follows.
            segs.push_back(Segment{{}, &run, font, 0});
            continue;
        }
        // The run's piece widths, measured when the text is new.
        PieceCache& cache = pieces_[static_cast<size_t>(measured)];
        auto known = cache.find(text);
        const bool hit = known != cache.end();
        if (!hit) {
            if (cache.size() >= MAX_CACHED_RUNS) cache.clear();
            known = cache.emplace(std::string(text), std::vector<double>{}).first;
        }
        std::vector<double>& widths = known->second;
        size_t next_width = 0;
        auto add = [&](std::string_view piece) {
            // Kept at the measuring size: the same text serves every zoom.
            double measured_w = 0;
            if (hit) {
                measured_w = widths[next_width++];
            } else {
                measured_w = width(measured, piece);
                widths.push_back(measured_w);
            }
            const double w = measured_w * scale;
            segs.push_back(Segment{piece, &run, font, w});
            cur_width += w;
        };
        // A line feed flows as an ordinary space.
        size_t start = 0;
        bool first_piece = true;
        while (true) {
            size_t end = start;
            while (end < text.size() && text[end] != ' ' && text[end] != '\n') ++end;
            std::string_view piece = text.substr(start, end - start);
            if (!first_piece && has_content()) close(false);
            size_t from = 0;
            for (size_t at; (at = next_break(piece, from)) != std::string_view::npos; from = at) {
                add(piece.substr(from, at - from));
                close(true);
            }
            if (from < piece.size()) add(piece.substr(from));
            first_piece = false;
            if (end == text.size()) break;
            start = end + 1;
        }
    }
    // Segments left over without text join the last word (they carry a field
    // that prints nothing); with text, or with no word before, they make one.
    if (first < segs.size()) {
        bool any_text = false;
        for (size_t i = first; i < segs.size(); ++i) any_text = any_text || !segs[i].text.empty();
        if (any_text || out.words.empty()) close(false);
    }
    // Each word's segments end where the next word's begin; the last word's
    // at the end (with any leftovers joined to it).
    for (size_t i = 0; i < out.words.size(); ++i) {
        const size_t to = i + 1 < out.words.size() ? starts[i + 1] : segs.size();
        out.words[i].segs = std::span<const Segment>(segs.data() + starts[i], to - starts[i]);
    }
    return out;
}

ParaLayout PreviewLayout::layout_para(const Para& para, double box_w) {
    ParaLayout res;
    double pt = para_pt(para);
    res.font = fontkey(pt);
    std::tie(res.line_height, res.line_fit) = line_pitch(pt);
    double space = width(measure_font(pt), " ") * s_ / MEASURE_PX_PER_PT;
    double indent = para.number ? (para.left_indent + para.indent) * s_ : para.left_indent * s_;
    double avail = std::max(20.0, box_w - indent);

    res.words = words(para, pt);
    // The room between word i - 1 and word i: a space, or nothing after a hyphen.
    auto gap_before = [&](size_t i) { return res.words[i - 1].joined ? 0.0 : space; };

    // Greedy breaking: lines as word ranges first, placed below.
    struct Range {
        size_t from, to;
        double width;
        int spaces;  // the spaces inside the line, which justification widens
    };
    std::vector<Range> ranges;
    size_t from = 0;
    double line_w = 0;
    int spaces = 0;
    for (size_t i = 0; i < res.words.size(); ++i) {
        double ww = res.words[i].width;
        if (i == from) {
            line_w = ww;
            spaces = 0;
            continue;
        }
        double gap = gap_before(i);
        if (line_w + gap + ww > avail) {
            ranges.push_back({from, i, line_w, spaces});
            from = i;
            line_w = ww;
            spaces = 0;
        } else {
            line_w += gap + ww;
            spaces += gap > 0;
        }
    }
    if (from < res.words.size() || ranges.empty()) ranges.push_back({from, res.words.size(), line_w, spaces});

    // One placed word per word, in order: line li views placed[from, to).
    res.placed.reserve(res.words.size());
    for (size_t li = 0; li < ranges.size(); ++li) {
        const Range& r = ranges[li];
        bool last = li + 1 == ranges.size();
        double x = 0;
        double gap = space;
        switch (para.align) {
            case Align::Center: x = (avail - r.width) / 2; break;
            case Align::Right: x = avail - r.width; break;
            case Align::Justify:
                if (!last && r.spaces > 0) gap = space + (avail - r.width) / static_cast<double>(r.spaces);
                break;
            case Align::Left: break;
        }
        for (size_t i = r.from; i < r.to; ++i) {
            res.placed.push_back(PlacedWord{indent + x, &res.words[i]});
            x += res.words[i].width + (res.words[i].joined ? 0.0 : gap);
        }
    }
    res.lines.reserve(ranges.size());
    for (const Range& r : ranges) res.lines.emplace_back(res.placed.data() + r.from, r.to - r.from);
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

std::pair<double, double> PreviewLayout::line_pitch(double pt) {
    const double twip = s_ / MEASURE_PX_PER_PT;  // pixels per twip
    const double single = std::round(line_space(measure_font(pt)));
    // The spacing as a whole percentage, the pitch cut to whole twips, as the
    // word processor reckons it (11 pt Arial: 253 twips at 115 % is 290).
    const double percent = std::round(setup_.line_spacing * 100);
    const double pitch = std::floor(single * percent / 100 + 1e-9) * twip;
    return {pitch, std::min(pitch, single * twip)};
}

double PreviewLayout::body_bottom() {
    const double page_h = setup_.size_pt().second;
    const double margin = (page_h - cm(setup_.margin_bottom_cm)) * s_;
    if (!setup_.footer_signatures && !setup_.page_numbers) return margin;
    // The footer's lines, each as high as the largest text on it: the labels
    // (at the document size) and the page number (9 points) on one line; with
    // three labels and more, the labels (10 points at most) on one line and
    // the page number on a line of its own. A line of tabs alone has the
    // document size.
    std::vector<std::string> labels;
    if (setup_.footer_signatures) labels = footer_labels_;
    double footer_h = 0;
    if (labels.size() <= 2) {
        const bool any_label = std::any_of(labels.begin(), labels.end(), [](const auto& l) { return !l.empty(); });
        footer_h = line_pitch(any_label || !setup_.page_numbers ? setup_.font_size : PAGE_NUMBER_SIZE).first;
    } else {
        footer_h = line_pitch(footer_size(setup_, labels)).first;
        if (setup_.page_numbers) footer_h += line_pitch(PAGE_NUMBER_SIZE).first;
    }
    return std::min(margin, (page_h - cm(FOOTER_DISTANCE_CM)) * s_ - footer_h);
}

namespace {

// The lines a paragraph of n lines must bring to a page it starts on, under
// widow and orphan control: a first line never stands alone at the foot of a
// page, nor a last line alone at the head of the next, so a paragraph of up
// to three lines moves whole and a longer one needs two lines.
size_t first_part(size_t n) { return n <= 3 ? n : 2; }

}  // namespace

std::vector<Page> PreviewLayout::paginate(const Blocks& blocks) {
    std::vector<Page> pages;
    paginate(blocks, pages);
    return pages;
}

void PreviewLayout::paginate(const Blocks& blocks, std::vector<Page>& pages) {
    const double pw = setup_.size_pt().first;
    const double top = cm(setup_.margin_top_cm) * s_;
    const double bottom = body_bottom();
    const double left = cm(setup_.margin_left_cm) * s_;
    const double text_w = (pw - cm(setup_.margin_left_cm) - cm(setup_.margin_right_cm)) * s_;
    // A line stays on its page when its single height (ParaLayout::line_fit)
    // ends above the bottom; ending exactly on it is too low, as the word
    // processor counts in whole twips. Half a twip keeps rounding out of it.
    const double limit = bottom - 0.5 * s_ / MEASURE_PX_PER_PT;

    // The pages' own arrays are kept (emptied) from the last layout: laying
    // out again on every keystroke then writes into memory already in use.
    for (Page& page : pages) page.clear();
    size_t used = 1;
    if (pages.empty()) pages.emplace_back();
    double y = top;
    auto at_top = [&] { return y <= top + 1; };
    auto new_page = [&] {
        if (used == pages.size()) pages.emplace_back();
        ++used;
        y = top;
    };

    // Blocks laid out ahead, to see whether a keep-with-next chain fits, are
    // not laid out twice.
    std::unordered_map<size_t, ParaLayout> paras_ahead;
    std::unordered_map<size_t, std::pair<std::vector<Op>, double>> columns_ahead;
    auto para_at = [&](size_t bi) -> ParaLayout& {
        auto it = paras_ahead.find(bi);
        if (it == paras_ahead.end())
            it = paras_ahead.emplace(bi, layout_para(std::get<Para>(blocks[bi]), text_w)).first;
        return it->second;
    };
    auto columns_at = [&](size_t bi) -> std::pair<std::vector<Op>, double>& {
        auto it = columns_ahead.find(bi);
        if (it == columns_ahead.end())
            it = columns_ahead.emplace(bi, layout_columns(std::get<Columns>(blocks[bi]), left, text_w)).first;
        return it->second;
    };
    auto kept = [&](size_t bi) {
        if (const auto* p = std::get_if<Para>(&blocks[bi])) return p->keep_with_next;
        if (const auto* c = std::get_if<Columns>(&blocks[bi])) return c->keep_with_next;
        return false;
    };
    // Height from the top of block `bi` (its space before already taken)
    // to the end of what must share its page: every block of the chain kept
    // with its next one, and the start of the block the chain ends on.
    auto chain_height = [&](size_t bi) {
        double need = 0;
        for (size_t j = bi; j < blocks.size(); ++j) {
            // A table row is kept with a table row after it; LibreOffice lets
            // a paragraph after a kept row go to the next page on its own.
            const bool last = !kept(j) || (std::holds_alternative<Columns>(blocks[j]) &&
                                           (j + 1 >= blocks.size() || !std::holds_alternative<Columns>(blocks[j + 1])));
            if (const auto* p = std::get_if<Para>(&blocks[j])) {
                const ParaLayout& pl = para_at(j);
                if (j != bi) need += p->space_before * s_;
                const size_t n = pl.lines.size();
                if (last) {
                    need += pl.line_height * static_cast<double>(first_part(n) - 1) + pl.line_fit;
                } else {
                    need += pl.line_height * static_cast<double>(n) + p->space_after * s_;
                }
            } else if (std::holds_alternative<Columns>(blocks[j])) {
                need += columns_at(j).second;
            } else {
                break;  // a page break or spacer ends the chain
            }
            if (last) break;
        }
        return need;
    };
    // A chain that does not fit below y starts a new page, unless it would not
    // fit on a whole page either (the word processor then lets it break).
    auto keep_chain = [&](size_t bi) {
        if (at_top() || !kept(bi)) return;
        const double need = chain_height(bi);
        if (y + need > limit && top + need <= limit) new_page();
    };

    for (size_t bi = 0; bi < blocks.size(); ++bi) {
        const Block& block = blocks[bi];
        if (const auto* sp = std::get_if<Spacer>(&block)) {
            if (sp->first_page_only && used > 1) continue;
            if (used == 1 && y == top) {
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
            keep_chain(bi);
            ParaLayout pl;
            if (auto it = paras_ahead.find(bi); it != paras_ahead.end()) {
                pl = std::move(it->second);
                paras_ahead.erase(it);
            } else {
                pl = layout_para(*para, text_w);
            }
            const double lh = pl.line_height;
            const size_t n = pl.lines.size();
            size_t i = 0;
            while (i < n) {
                size_t fit = 0;
                while (i + fit < n && y + lh * static_cast<double>(fit) + pl.line_fit <= limit) ++fit;
                size_t k = fit;
                if (k < n - i) {
                    // The paragraph breaks here: no widow, no orphan.
                    if (n - i - k == 1 && k > 0) --k;
                    if (i == 0 && k == 1) k = 0;
                }
                if (k == 0) {
                    if (!at_top()) {
                        new_page();
                        continue;
                    }
                    k = std::min(std::max<size_t>(fit, 1), n - i);  // taller than the page: it must go somewhere
                }
                for (size_t end = i + k; i < end; ++i) {
                    emit_line(*para, pl.lines[i], lh, left, y, pages[used - 1], i == 0);
                    y += lh;
                }
                if (i < n) new_page();
            }
            y += para->space_after * s_;
        } else if (std::holds_alternative<Columns>(block)) {
            const double h = columns_at(bi).second;
            if (y + h > bottom && !at_top()) new_page();
            keep_chain(bi);
            auto ops = std::move(columns_at(bi).first);
            columns_ahead.erase(bi);
            Page& page = pages[used - 1];
            for (Op& op : ops) {
                op.y += y;
                page.push_back(op);
            }
            y += h;
        }
    }
    pages.resize(used);
}

}  // namespace vellumark::preview
