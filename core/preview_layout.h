// Layout and pagination of the live print preview.
//
// Turns a block list into pages of positioned drawing operations, in screen
// pixels, following the rules the Word writer uses (page size, margins, font
// size per paragraph, line spacing, space before and after, hanging numbers,
// alignment, unsplittable column rows, the first-page stamp space) and the
// rules the word processor applies when it prints (widow and orphan control,
// keep-with-next chains, line breaks after a hyphen, line pitch in whole
// twips), so that the preview breaks its pages where the printed document does.
//
// Text is measured at a fixed size of MEASURE_PX_PER_PT pixels per point and
// scaled, not at the zoom's rounded pixel size: a 12 pt font drawn at 13 px
// would otherwise fit more words to the line than print does, and the page
// ends would move with the zoom.
//
// No toolkit here: text is measured through the small TextMeasurer interface,
// which the window implements with its screen fonts and the tests with a fake.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/model.h"
#include "core/setup.h"

namespace vellumark::preview {

// One screen font: the page setup's family at a pixel size, with three flags.
struct FontKey {
    std::string family;
    int px = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontKey&) const = default;
};

struct FontKeyHash {
    size_t operator()(const FontKey& k) const noexcept;
};

// Pixel size of `pt` points at `s` pixels per point: the nearest whole number
// (an exact half to the even neighbour), at least 4.
int font_px(double pt, double s);

// The size text is measured at: 20 pixels per point, so one pixel is one
// twip, the unit the word processor lays lines out in.
inline constexpr double MEASURE_PX_PER_PT = 20;

// What the layout needs from the toolkit's fonts, in pixels.
class TextMeasurer {
   public:
    virtual ~TextMeasurer() = default;
    // Advance width of `text` (UTF-8) in the font `key`.
    virtual double advance(const FontKey& key, std::string_view text) = 0;
    // The font's line pitch at single spacing: ascent plus descent, plus the
    // font's line gap where the word processor counts it.
    virtual double line_space(const FontKey& key) = 0;
};

// A piece of one run's text without spaces. `text` views the run's own text
// (or is empty), so it lives as long as the blocks do.
struct Segment {
    std::string_view text;
    const Run* run = nullptr;
    int font = 0;  // font id (PreviewLayout::font_key)
    double width = 0;
};

// One unbreakable word; it may hold segments of several runs. A word that
// ends in a hyphen inside a longer word ("12-2-417/A" is "12-" "2-" "417/A")
// is `joined` to the next one: the line may break after it, but no space
// stands between them. `segs` views the segments of the WordList (or
// ParaLayout) the word belongs to.
struct Word {
    std::span<const Segment> segs;
    double width = 0;
    bool joined = false;
};

// The words of a paragraph and the segments they view. Move-only: the words
// point into `segments` (all of a paragraph's segments sit in one array, so
// laying out a paragraph allocates per paragraph rather than per word).
struct WordList {
    WordList() = default;
    WordList(WordList&&) = default;
    WordList& operator=(WordList&&) = default;
    WordList(const WordList&) = delete;
    WordList& operator=(const WordList&) = delete;

    std::vector<Segment> segments;
    std::vector<Word> words;

    size_t size() const { return words.size(); }
    bool empty() const { return words.empty(); }
    const Word& operator[](size_t i) const { return words[i]; }
    std::vector<Word>::const_iterator begin() const { return words.begin(); }
    std::vector<Word>::const_iterator end() const { return words.end(); }
};

// One output line: each word with its left edge, relative to the box.
struct PlacedWord {
    double x = 0;
    const Word* word = nullptr;
};
// A line views its words in ParaLayout::placed.
using PlacedLine = std::span<const PlacedWord>;

// Move-only: the placed lines point into `words` and `placed`.
struct ParaLayout {
    ParaLayout() = default;
    ParaLayout(ParaLayout&&) = default;
    ParaLayout& operator=(ParaLayout&&) = default;
    ParaLayout(const ParaLayout&) = delete;
    ParaLayout& operator=(const ParaLayout&) = delete;

    // The line pitch: the font's single line pitch in whole twips, times the
    // line spacing in whole per cent, cut to whole twips, as the word
    // processor steps its lines.
    double line_height = 0;
    // How much of a line must fit above the bottom of the page: the word
    // processor lets what a line spacing above single adds hang into the
    // bottom margin (LibreOffice keeps a line of 1.15 spacing on the page
    // when its single height fits), so this is the single height.
    double line_fit = 0;
    WordList words;                  // the placed lines point into this
    std::vector<PlacedWord> placed;  // every line's words, line after line
    std::vector<PlacedLine> lines;   // at least one
    int font = 0;                    // the paragraph's regular face
};

enum class OpTag { Stamp, Text, Seg };

// One drawing operation, in pixels from the page's top left corner.
//   Stamp: the box (x, y) - (right, bottom) left blank for the stamp paper.
//   Text:  a clause number at (x, y) in `font`; `run` is null.
//   Seg:   one segment of a word; y is the top of its line.
// `text` views the blocks' own strings: the ops are valid while the blocks
// they were laid out from stay unchanged.
struct Op {
    OpTag tag = OpTag::Seg;
    double x = 0;
    double y = 0;
    double right = 0;        // Stamp only
    double bottom = 0;       // Stamp only
    std::string_view text;
    int font = -1;
    const Run* run = nullptr;
    double width = 0;
    double line_height = 0;
    // Seg only: the width of the space after this segment's word when both
    // words around it are underlined, so the underline runs on unbroken as
    // it prints ("RENTAL AGREEMENT" is one line, not two).
    double underline_gap = 0;
};

using Page = std::vector<Op>;

// The layout engine of one preview. It owns the font-key table and the
// measure caches, which live as long as it does: every distinct (font, text)
// pair is measured once (the widths kept per whole run text start afresh past
// a few thousand texts; their words stay measured).
class PreviewLayout {
   public:
    explicit PreviewLayout(TextMeasurer& measurer) : measurer_(measurer) {}
    PreviewLayout(const PreviewLayout&) = delete;
    PreviewLayout& operator=(const PreviewLayout&) = delete;

    // The page setup and the scale (pixels per point) of the next layout.
    void set_page(const PageSetup& setup, double s);
    // The footer's signature labels (two empty ones by default). A footer
    // taller than the room between the footer distance and the bottom margin
    // pushes the body's bottom up, as it does in print.
    void set_footer_labels(const std::vector<std::string>& labels) { footer_labels_ = labels; }
    // Where the body ends on the page, in pixels from the page's top: the
    // bottom margin, or higher when the footer needs more room.
    double body_bottom();
    const PageSetup& setup() const { return setup_; }
    double scale() const { return s_; }

    // The font id of a point size and style in the page setup's family.
    int fontkey(double pt, bool bold = false, bool italic = false, bool underline = false);
    const FontKey& font_key(int id) const { return fonts_[static_cast<size_t>(id)]; }
    size_t font_count() const { return fonts_.size(); }
    // Advance width of `text` in font `id`, from the cache.
    double width(int id, std::string_view text);
    // Line pitch at single spacing of font `id`, from the cache.
    double line_space(int id);

    // The unbreakable words of a paragraph at `pt` points.
    WordList words(const Para& para, double pt);
    WordList words(Para&&, double) = delete;  // the words would point into a temporary
    // Lines of a paragraph in a box `box_w` pixels wide.
    ParaLayout layout_para(const Para& para, double box_w);
    // Appends the ops of one placed line whose top is `y`, in a box at `left`.
    void emit_line(const Para& para, const PlacedLine& line, double line_h, double left, double y,
                   std::vector<Op>& ops, bool first);
    // Appends the paragraph's ops; gives the y below its last line. Adds no
    // space before or after and never breaks pages.
    double emit_para(const Para& para, double left, double y, double box_w, std::vector<Op>& ops);
    // Ops of a columns block relative to its top, and its height.
    std::pair<std::vector<Op>, double> layout_columns(const Columns& cols, double left, double text_w);
    std::pair<std::vector<Op>, double> layout_columns(Columns&&, double, double) = delete;

    // Lays the whole document out into pages (always at least one). The ops
    // refer to the blocks' own text: keep `blocks` alive while the pages are used.
    std::vector<Page> paginate(const Blocks& blocks);
    std::vector<Page> paginate(Blocks&&) = delete;  // the pages would point into a temporary
    // The same into `pages`, whose arrays are reused.
    void paginate(const Blocks& blocks, std::vector<Page>& pages);
    void paginate(Blocks&&, std::vector<Page>&) = delete;

    // Measurements made so far (cache misses), for tests and benchmarks.
    size_t measure_count() const { return measured_; }

   private:
    double para_pt(const Para& para) const;
    // The line pitch of text at `pt` points and the part of it that must fit
    // above the bottom (see ParaLayout), in pixels.
    std::pair<double, double> line_pitch(double pt);
    int font_id(FontKey key);
    int family_font(int px, bool bold, bool italic, bool underline);
    // The font id text of `pt` points is measured in (MEASURE_PX_PER_PT).
    int measure_font(double pt, bool bold = false, bool italic = false, bool underline = false);

    TextMeasurer& measurer_;
    PageSetup setup_;
    double s_ = 96.0 / 72.0;
    std::vector<std::string> footer_labels_{"", ""};

    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view v) const noexcept { return std::hash<std::string_view>{}(v); }
    };
    using WidthCache = std::unordered_map<std::string, double, StringHash, std::equal_to<>>;

    std::vector<FontKey> fonts_;
    std::unordered_map<FontKey, int, FontKeyHash> font_ids_;
    std::unordered_map<uint64_t, int> family_ids_;  // the setup family's ids by size and style
    std::vector<WidthCache> widths_;      // per font id
    // Per font id: the widths of a run's pieces, in the order words() cuts
    // them, for each run text met. A document is rebuilt on every keystroke
    // with nearly all of its runs the same as before; one lookup per run
    // instead of one per word.
    using PieceCache = std::unordered_map<std::string, std::vector<double>, StringHash, std::equal_to<>>;
    std::vector<PieceCache> pieces_;
    std::vector<double> line_spaces_;     // per font id; < 0 = not measured yet
    size_t measured_ = 0;
};

}  // namespace vellumark::preview
