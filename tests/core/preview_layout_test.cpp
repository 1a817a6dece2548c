#include "core/preview_layout.h"

#include <gtest/gtest.h>

#include <deque>

#include <cmath>
#include <string>
#include <vector>

namespace vellumark::preview {
namespace {

// Deterministic metrics: every byte is half the pixel size wide (bold a little
// wider), and a font's line space is its pixel size (times `line_factor`).
class FakeMeasurer : public TextMeasurer {
   public:
    double advance(const FontKey& key, std::string_view text) override {
        ++calls;
        return static_cast<double>(text.size()) * key.px * (key.bold ? 0.6 : 0.5);
    }
    double line_space(const FontKey& key) override { return key.px * line_factor; }
    int calls = 0;
    double line_factor = 1.0;
};

// A4 with 2.54 cm margins at one pixel per point: the text area runs from
// y = 72 to y = 769.9 and is 451.3 pixels wide. Font 10 px, single spacing:
// a character is 5 px wide, a space 5 px, a line 10 px high.
PageSetup test_setup() {
    PageSetup p;
    p.font = "Test Sans";
    p.font_size = 10;
    p.line_spacing = 1.0;
    return p;
}

constexpr double TOP = 72.0;
constexpr double BOTTOM = 841.9 - 72.0;
constexpr double WIDTH = 595.3 - 144.0;

Run run(std::string text, bool bold = false) { return text_run(std::move(text), bold); }
Run field_run(std::string text, std::string key, bool placeholder = false) {
    Run r = text_run(std::move(text));
    r.field = std::move(key);
    r.placeholder = placeholder;
    return r;
}
Para para(std::vector<vellumark::Run> runs, POpts o = {}) { return P(std::move(runs), o); }
Para para(const std::string& text, POpts o = {}) { return P({run(text)}, o); }
// n words of nine letters each (45 px wide): nine of them fill a 451.3 px line.
std::string nine_letter_words(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? " " : "") + std::string(9, static_cast<char>('a' + i % 26));
    return s;
}

// The words of a paragraph as "seg|seg" texts.
std::vector<std::string> word_texts(const WordList& words) {
    std::vector<std::string> out;
    for (const Word& w : words) {
        std::string s;
        for (size_t i = 0; i < w.segs.size(); ++i) s += (i ? "|" : "") + std::string(w.segs[i].text);
        out.push_back(s);
    }
    return out;
}

// The segment ops of a page, one text per line (by y); words are joined by a
// space wherever the next segment does not touch the previous one.
std::vector<std::string> line_texts(const Page& page) {
    std::vector<std::string> out;
    double y = -1, end = 0;
    for (const Op& op : page) {
        if (op.tag != OpTag::Seg) continue;
        if (out.empty() || op.y != y) {
            out.emplace_back();
            y = op.y;
        } else if (op.x > end + 0.01 && !op.text.empty()) {
            out.back() += ' ';
        }
        out.back() += op.text;
        end = op.x + op.width;
    }
    return out;
}

// Top of the first segment op whose text is `text` (page index, y); -1 when missing.
std::pair<int, double> find_seg(const std::vector<Page>& pages, std::string_view text) {
    for (size_t p = 0; p < pages.size(); ++p)
        for (const Op& op : pages[p])
            if (op.tag == OpTag::Seg && op.text == text) return {static_cast<int>(p), op.y};
    return {-1, -1};
}

Columns signature_row(const std::string& left, const std::string& right, bool keep = false) {
    return Columns{{{para(left, {.space_before = 8, .space_after = 0})},
                    {para(right, {.space_after = 2}), para("second", {.space_after = 0})}},
                   {0.55, 0.45, 0.3},
                   keep};
}

class PreviewLayoutTest : public testing::Test {
   protected:
    void SetUp() override { layout.set_page(test_setup(), 1.0); }
    // The pages point into their blocks, so the fixture keeps every document it laid out.
    std::vector<Page> paginate(Blocks b) {
        kept.push_back(std::move(b));
        return layout.paginate(kept.back());
    }
    std::deque<Blocks> kept;
    FakeMeasurer measurer;
    PreviewLayout layout{measurer};
};

TEST_F(PreviewLayoutTest, WordsFromRuns) {
    struct Case {
        const char* name;
        std::vector<vellumark::Run> runs;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"consecutive and outer spaces vanish", {run("  two   spaces  ")}, {"two", "spaces"}},
        {"runs joined without a space make one word", {run("pay "), run("Rs."), run("500/-"), run(" now")},
         {"pay", "Rs.|500/-", "now"}},
        {"one-word placeholder keeps its comma", {field_run("[Rent]", "rent", true), run(", due")},
         {"[Rent]|,", "due"}},
        {"placeholder of several words breaks like text",
         {field_run("[Monthly Rent]", "rent", true), run(",")},
         {"[Monthly", "Rent]|,"}},
        {"a line feed flows as a space", {run("first\nsecond")}, {"first", "second"}},
        {"an empty run joins the following word", {run("pay "), field_run("", "mobile"), run("now")},
         {"pay", "|now"}},
        {"an empty run between spaces joins the following word", {run("a "), field_run("", "m"), run(" b")},
         {"a", "|b"}},
        {"an empty run at the end joins the last word", {run("end"), field_run("", "mobile")}, {"end|"}},
        {"only empty runs make one word", {field_run("", "a"), field_run("", "b")}, {"|"}},
        {"a hyphen between letters or digits may end a line", {run("H.No. 12-2-417/A, Secunderabad-500015")},
         {"H.No.", "12-", "2-", "417/A,", "Secunderabad-", "500015"}},
        {"no break after a leading or trailing hyphen, or a dash between spaces",
         {run("Rs.500/- -5 a - b x--y")}, {"Rs.500/-", "-5", "a", "-", "b", "x--y"}},
        {"no runs make no words", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Para p = para(c.runs);
        WordList words = layout.words(p, 10);
        EXPECT_EQ(word_texts(words), c.words);
        for (const Word& w : words) {
            double sum = 0;
            for (const Segment& sg : w.segs) {
                sum += sg.width;
                EXPECT_EQ(sg.width, 5.0 * static_cast<double>(sg.text.size()));
                ASSERT_NE(sg.run, nullptr);
            }
            EXPECT_EQ(w.width, sum);
        }
    }
    // Only the pieces cut at a hyphen join the next word without a space.
    Para cut = para({run("at 12-2-417/A now")});
    std::vector<bool> joined;
    for (const Word& w : layout.words(cut, 10)) joined.push_back(w.joined);
    EXPECT_EQ(joined, (std::vector<bool>{false, true, true, false, false}));

    // The empty segment still carries its run, and so its field.
    Para p = para({run("call "), field_run("", "mobile")});
    WordList words = layout.words(p, 10);
    ASSERT_EQ(words.size(), 1u);
    ASSERT_EQ(words[0].segs.size(), 2u);
    EXPECT_EQ(words[0].segs[1].run->field, "mobile");
}

TEST_F(PreviewLayoutTest, FontKeysUseTheSetupFamilyAndWholePixels) {
    EXPECT_EQ(font_px(12, 96.0 / 72.0), 16);
    EXPECT_EQ(font_px(10.5, 1.0), 10);  // an exact half goes to the even neighbour
    EXPECT_EQ(font_px(11.5, 1.0), 12);
    EXPECT_EQ(font_px(8, 0.4 * 96 / 72), 4);  // never below 4 pixels
    EXPECT_EQ(font_px(1, 1.0), 4);
    int a = layout.fontkey(12, true);
    EXPECT_EQ(layout.fontkey(12, true), a);
    EXPECT_NE(layout.fontkey(12, true, false, true), a);
    EXPECT_EQ(layout.font_key(a), (FontKey{"Test Sans", 12, true, false, false}));
}

TEST_F(PreviewLayoutTest, GreedyBreakingAndAlignment) {
    // 20 words of 45 px: lines of 9, 9 and 2 words; a full line is 445 px wide.
    const double slack = WIDTH - 445.0;
    struct Case {
        Align align;
        double first_gap;  // gap between words of the first line
        double first_x;    // left edge of the first line
        double last_gap;   // gap on the last line
    };
    const Case cases[] = {
        {Align::Justify, 5 + slack / 8, 0, 5},
        {Align::Left, 5, 0, 5},
        {Align::Center, 5, slack / 2, 5},
        {Align::Right, 5, slack, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(align_name(c.align));
        ParaLayout pl = layout.layout_para(para(nine_letter_words(20), {.align = c.align}), WIDTH);
        ASSERT_EQ(pl.lines.size(), 3u);
        EXPECT_EQ(pl.line_height, 10.0);
        EXPECT_EQ(pl.lines[0].size(), 9u);
        EXPECT_EQ(pl.lines[2].size(), 2u);
        EXPECT_NEAR(pl.lines[0][0].x, c.first_x, 1e-9);
        EXPECT_NEAR(pl.lines[0][1].x - pl.lines[0][0].x - 45, c.first_gap, 1e-9);
        EXPECT_NEAR(pl.lines[2][1].x - pl.lines[2][0].x - 45, c.last_gap, 1e-9);
    }
    // A justified line of one paragraph line is never stretched.
    ParaLayout one = layout.layout_para(para("short justified line"), WIDTH);
    ASSERT_EQ(one.lines.size(), 1u);
    EXPECT_EQ(one.lines[0][1].x, 30.0);  // "short" (25) + one space
    // Consecutive spaces lay out exactly like one.
    ParaLayout spaced = layout.layout_para(para("  short   justified   line "), WIDTH);
    ASSERT_EQ(spaced.lines.size(), 1u);
    EXPECT_EQ(spaced.lines[0][1].x, 30.0);
    EXPECT_EQ(spaced.lines[0][2].x, one.lines[0][2].x);
}

TEST_F(PreviewLayoutTest, AWordWiderThanTheLineStandsAlone) {
    ParaLayout pl = layout.layout_para(para("a " + std::string(100, 'x') + " b"), WIDTH);
    ASSERT_EQ(pl.lines.size(), 3u);
    EXPECT_EQ(pl.lines[1].size(), 1u);
    EXPECT_EQ(pl.lines[1][0].word->width, 500.0);
}

TEST_F(PreviewLayoutTest, LinesBreakAfterAHyphenWithoutASpace) {
    // Eight words of 45 px and a space each fill 395 px; "aaaa-" (25 px)
    // still fits after them, "bbbbbbbbbb" (50 px) does not.
    Para p = para(nine_letter_words(8) + " aaaa-bbbbbbbbbb cc", {.align = Align::Justify});
    ParaLayout pl = layout.layout_para(p, WIDTH);
    ASSERT_EQ(pl.lines.size(), 2u);
    ASSERT_EQ(pl.lines[0].size(), 9u);
    EXPECT_EQ(pl.lines[1][0].word->segs[0].text, "bbbbbbbbbb");
    // The justified line widens its eight spaces and ends at the margin.
    const PlacedWord& last = pl.lines[0].back();
    EXPECT_NEAR(last.x + last.word->width, WIDTH, 1e-9);
    // On one line the two halves touch: no space after the hyphen, and
    // justification widens only the spaces.
    ParaLayout one = layout.layout_para(para("aaaa-bbbb cc dd", {.align = Align::Justify}), WIDTH);
    ASSERT_EQ(one.lines.size(), 1u);
    EXPECT_EQ(one.lines[0][1].x, 25.0);
    EXPECT_EQ(one.lines[0][2].x, 25.0 + 20 + 5);
}

TEST_F(PreviewLayoutTest, LinePitchInWholeTwips) {
    // Liberation Sans: 2355/2048 of the size, so 12 pt is 275.98 twips (276),
    // and at 1.15 spacing 317.4 twips (317): 15.85 points, as printed.
    measurer.line_factor = 2355.0 / 2048.0;
    PageSetup setup = test_setup();
    setup.font_size = 12;
    setup.line_spacing = 1.15;
    layout.set_page(setup, 1.0);
    ParaLayout pl = layout.layout_para(para("x"), WIDTH);
    EXPECT_DOUBLE_EQ(pl.line_height, 15.85);
    EXPECT_DOUBLE_EQ(pl.line_fit, 13.8);
    // 11 pt: 252.98 twips (253); 253 x 115 % = 290.95, cut to 290 twips.
    EXPECT_DOUBLE_EQ(layout.layout_para(para("x", {.size = 11}), WIDTH).line_height, 14.5);
    // The same pitch at any zoom, scaled: the page holds the same lines.
    layout.set_page(setup, 1.1 * 96 / 72);
    EXPECT_NEAR(layout.layout_para(para("x"), WIDTH).line_height, 15.85 * 1.1 * 96 / 72, 1e-9);
}

TEST_F(PreviewLayoutTest, NumberHangsAtTheLeftIndent) {
    Blocks doc{para(nine_letter_words(12), {.number = std::string("12."), .indent = 30, .left_indent = 20}),
               para(nine_letter_words(12), {.indent = 30, .left_indent = 20})};
    std::vector<Page> pages = paginate(doc);
    ASSERT_EQ(pages.size(), 1u);
    const Page& ops = pages[0];
    ASSERT_EQ(ops[0].tag, OpTag::Text);
    EXPECT_EQ(ops[0].text, "12.");
    EXPECT_EQ(ops[0].x, 72 + 20);
    EXPECT_EQ(ops[0].y, TOP);
    EXPECT_FALSE(layout.font_key(ops[0].font).bold);
    int number_ops = 0;
    double line_y = -1;
    for (const Op& op : ops) {
        if (op.tag == OpTag::Text) {
            ++number_ops;
            continue;
        }
        if (op.y == line_y) continue;
        line_y = op.y;
        // The first word of every line: text indent 50 for the numbered
        // paragraph; the unnumbered one ignores its hanging indent.
        bool numbered = op.y < TOP + 20;
        EXPECT_EQ(op.x, 72 + (numbered ? 50 : 20)) << op.text;
    }
    EXPECT_EQ(number_ops, 1);
    // 451.3 - 50 leaves room for 8 words: the numbered paragraph takes 2 lines.
    EXPECT_EQ(line_texts(ops).size(), 4u);
}

TEST_F(PreviewLayoutTest, UnderlineRunsOnAcrossSpacesBetweenUnderlinedWords) {
    vellumark::Run title = run("RENTAL AGREEMENT");
    title.underline = true;
    vellumark::Run plain = run(" made");
    Blocks doc{para({title, plain}, {.align = Align::Left})};
    std::vector<Page> pages = paginate(doc);
    ASSERT_EQ(pages[0].size(), 3u);
    EXPECT_EQ(pages[0][0].underline_gap, 5.0);  // RENTAL _ AGREEMENT
    EXPECT_EQ(pages[0][1].underline_gap, 0.0);  // AGREEMENT, then a plain word
    EXPECT_EQ(pages[0][2].underline_gap, 0.0);
}

TEST_F(PreviewLayoutTest, NarrowBoxStillLaysOutTwentyPixels) {
    ParaLayout pl = layout.layout_para(para("ab cd ef", {.left_indent = 50}), 10);
    // Available width 20: "ab" (10) + space + "cd" (10) = 25 does not fit.
    ASSERT_EQ(pl.lines.size(), 3u);
    EXPECT_EQ(pl.lines[0][0].x, 50.0);
}

TEST_F(PreviewLayoutTest, EmptyParagraphTakesOneLineAndItsSpaces) {
    for (const std::vector<vellumark::Run>& empty : {std::vector<vellumark::Run>{}, std::vector<vellumark::Run>{field_run("", "x"), run("")}}) {
        Blocks doc{para("first", {.space_after = 0}), para(empty, {.space_before = 3, .space_after = 4}),
                   para("last")};
        std::vector<Page> pages = paginate(doc);
        EXPECT_EQ(find_seg(pages, "last").second, TOP + 10 + 3 + 10 + 4);
    }
}

TEST_F(PreviewLayoutTest, SpaceBeforeIsDroppedAtTheTopOfAPage) {
    Blocks doc{para("one", {.space_before = 30}), PageBreak{}, para("two", {.space_before = 30}),
               para("three", {.space_before = 30})};
    std::vector<Page> pages = paginate(doc);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(find_seg(pages, "one").second, TOP);
    EXPECT_EQ(find_seg(pages, "two").second, TOP);
    EXPECT_EQ(find_seg(pages, "three").second, TOP + 10 + 6 + 30);
}

TEST_F(PreviewLayoutTest, ALineStaysWhenItsSingleHeightEndsAboveTheBottom) {
    // A leading spacer leaves `room` pixels above the bottom for a line of
    // 10 px single height; at 1.5 spacing the line steps 15 px, and what the
    // spacing adds may hang into the bottom margin.
    struct Case {
        double spacing;
        double room;
        int page;
    };
    const Case cases[] = {
        {1.0, 10.1, 0}, {1.0, 10.0, 1},  // ending exactly on the bottom is too low
        {1.0, 9.0, 1},  {1.5, 10.1, 0},  // 15 px pitch, 10 px single height: it stays
        {1.5, 9.9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spacing << " " << c.room);
        PageSetup setup = test_setup();
        setup.line_spacing = c.spacing;
        layout.set_page(setup, 1.0);
        Blocks doc{Spacer{BOTTOM - c.room - TOP}, para("edge")};
        auto [page, y] = find_seg(paginate(doc), "edge");
        EXPECT_EQ(page, c.page);
        EXPECT_NEAR(y, c.page == 0 ? BOTTOM - c.room : TOP, 1e-9);
    }
}

TEST_F(PreviewLayoutTest, AFooterTallerThanTheBottomMarginRaisesTheBody) {
    // A bottom margin of 1 cm is the footer's own distance from the edge: the
    // footer's lines (10 px for 10 pt, 9 px for the 9 pt page number) push
    // the body's bottom up. With the default 2.54 cm they fit below it.
    const double edge = 841.9 - cm(1.0);
    struct Case {
        const char* name;
        std::vector<std::string> labels;
        bool signatures, numbers;
        double bottom;
    };
    const Case cases[] = {
        {"two labels and the page number on one line", {"LANDLORD", "TENANT"}, true, true, edge - 10},
        {"the page number alone is 9 points", {"", ""}, true, true, edge - 9},
        {"three labels: a line of labels and a line for the number", {"A", "B", "C"}, true, true, edge - 19},
        {"three labels without the number", {"A", "B", "C"}, true, false, edge - 10},
        {"labels off: the number alone", {"A", "B", "C"}, false, true, edge - 9},
        {"no footer at all", {"A", "B"}, false, false, edge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageSetup setup = test_setup();
        setup.margin_bottom_cm = 1.0;
        setup.footer_signatures = c.signatures;
        setup.page_numbers = c.numbers;
        layout.set_page(setup, 1.0);
        layout.set_footer_labels(c.labels);
        EXPECT_NEAR(layout.body_bottom(), c.bottom, 1e-9);
        // The last line that fits ends above that bottom.
        Blocks doc{Spacer{c.bottom - 10.1 - TOP}, para("edge"), para("next")};
        std::vector<Page> pages = paginate(doc);
        EXPECT_EQ(find_seg(pages, "edge").first, 0);
        EXPECT_EQ(find_seg(pages, "next").first, 1);
    }
    layout.set_page(test_setup(), 1.0);
    layout.set_footer_labels({"A", "B", "C"});
    EXPECT_NEAR(layout.body_bottom(), BOTTOM, 1e-9);
}

TEST_F(PreviewLayoutTest, WidowAndOrphanControl) {
    // A paragraph of `lines` lines (9 words each) with room for `room` lines
    // on the first page: how many of its lines stay there.
    struct Case {
        const char* name;
        int lines;
        int room;
        size_t stay;
    };
    const Case cases[] = {
        {"splits where the page ends", 5, 2, 2},
        {"a last line never stands alone at the top", 4, 3, 2},
        {"a first line never stands alone at the foot", 5, 1, 0},
        {"three lines with room for two move whole", 3, 2, 0},
        {"two lines with room for one move whole", 2, 1, 0},
        {"a paragraph that fits stays", 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Blocks doc{Spacer{BOTTOM - 10 * c.room - 1 - TOP}, para(nine_letter_words(9 * c.lines))};
        std::vector<Page> pages = paginate(doc);
        const size_t first = c.stay == 0 ? 0 : line_texts(pages[0]).size();
        const size_t second = pages.size() > 1 ? line_texts(pages[1]).size() : 0;
        EXPECT_EQ(first, c.stay);
        EXPECT_EQ(second, static_cast<size_t>(c.lines) - c.stay);
    }
    // Longer than a page: 69 lines fit on a page, the 70th would stand alone.
    Blocks tall{PageBreak{}, para(nine_letter_words(9 * 70))};
    std::vector<Page> pages = paginate(tall);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(line_texts(pages[1]).size(), 68u);
    EXPECT_EQ(line_texts(pages[2]).size(), 2u);
}

TEST_F(PreviewLayoutTest, KeepWithNextChains) {
    // `room` pixels above the bottom before a chain; each heading is 10 px
    // with no space around it.
    auto heading = [](const char* text, bool keep = true) {
        return para(text, {.space_after = 0, .keep_with_next = keep});
    };
    struct Case {
        const char* name;
        double room;
        Blocks after;  // what follows "HEADING"
        int page;      // where HEADING lands
    };
    const Case cases[] = {
        {"a heading and a one-line paragraph fit", 20.1, {para("body")}, 0},
        {"the one-line paragraph does not fit: the heading goes with it", 19.9, {para("body")}, 1},
        {"a long paragraph brings two lines", 30.1, {para(nine_letter_words(9 * 5))}, 0},
        {"...and moves the heading without them", 29.9, {para(nine_letter_words(9 * 5))}, 1},
        {"three lines cannot split: all three", 39.9, {para(nine_letter_words(9 * 3))}, 1},
        {"a chain of headings moves whole", 29.9, {heading("SECOND"), para(nine_letter_words(9 * 5))}, 1},
        {"a kept table row brings the whole row", 31.9, {signature_row("A", "B")}, 1},
        {"a paragraph after a kept row may go on alone", 32.1,
         {signature_row("A", "B", true), para(nine_letter_words(9 * 5))}, 0},
        {"a chain taller than a page never moves", 29.9,
         {heading("NEXT"), Columns{{{para(nine_letter_words(9 * 75))}}, {1.0}}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Blocks doc{Spacer{BOTTOM - c.room - TOP}, heading("HEADING")};
        for (const Block& b : c.after) doc.push_back(b);
        EXPECT_EQ(find_seg(paginate(doc), "HEADING").first, c.page);
    }
    // Not kept, the heading stays where it fits.
    EXPECT_EQ(find_seg(paginate(Blocks{Spacer{BOTTOM - 19.9 - TOP}, heading("HEADING", false), para("body")}),
                       "HEADING").first,
              0);
    // At the top of a page a kept paragraph never moves, however tall.
    Blocks tall{PageBreak{}, para(nine_letter_words(9 * 70), {.keep_with_next = true}), para("body")};
    std::vector<Page> pages = paginate(tall);
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(line_texts(pages[1]).size(), 68u);
}

TEST_F(PreviewLayoutTest, PageBreakFirstGivesAnEmptyFirstPage) {
    std::vector<Page> pages = paginate(Blocks{PageBreak{}, para("content")});
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pages[0].empty());
    EXPECT_EQ(find_seg(pages, "content"), std::make_pair(1, TOP));
    // An empty document still has one page.
    EXPECT_EQ(paginate(Blocks{}).size(), 1u);
}

TEST_F(PreviewLayoutTest, StampAreaOnlyForTheFirstSpacerOfPageOne) {
    std::vector<Page> pages = paginate(Blocks{Spacer{200, true}, para("after")});
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0][0].tag, OpTag::Stamp);
    EXPECT_EQ(pages[0][0].x, 72);
    EXPECT_EQ(pages[0][0].y, TOP);
    EXPECT_NEAR(pages[0][0].right, 72 + WIDTH, 1e-9);
    EXPECT_EQ(pages[0][0].bottom, TOP + 200);
    EXPECT_EQ(find_seg(pages, "after").second, TOP + 200);

    // A spacer that is not the first thing laid out draws no stamp.
    pages = paginate(Blocks{para("before"), Spacer{50, true}});
    for (const Op& op : pages[0]) EXPECT_NE(op.tag, OpTag::Stamp);

    // A stamp spacer taller than the text area sends the content to page 2.
    pages = paginate(Blocks{Spacer{800, true}, para("after")});
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 1u);
    EXPECT_EQ(find_seg(pages, "after"), std::make_pair(1, TOP));

    // A first-page-only spacer met on a later page takes no room at all.
    pages = paginate(Blocks{PageBreak{}, Spacer{100, true}, para("after")});
    EXPECT_EQ(find_seg(pages, "after"), std::make_pair(1, TOP));
    for (const Page& p : pages)
        for (const Op& op : p) EXPECT_NE(op.tag, OpTag::Stamp);
}

TEST_F(PreviewLayoutTest, ColumnsSitSideBySideAndNeverSplit) {
    const Columns row = signature_row("LEFT", "RIGHT");  // the ops point into it
    auto [ops, h] = layout.layout_columns(row, 72, WIDTH);
    // Left column: 8 + 10; right column: 10 + 2 + 10. Space before counts at a column's top.
    EXPECT_EQ(h, 22.0);
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].text, "LEFT");
    EXPECT_EQ(ops[0].x, 72);
    EXPECT_EQ(ops[0].y, 8);
    EXPECT_EQ(ops[1].text, "RIGHT");
    EXPECT_NEAR(ops[1].x, 72 + WIDTH * 0.55, 1e-9);
    EXPECT_EQ(ops[1].y, 0);

    // 21 px left: the 22 px row moves whole to the next page.
    std::vector<Page> pages = paginate(Blocks{Spacer{BOTTOM - 21 - TOP}, signature_row("LEFT", "RIGHT")});
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(find_seg(pages, "LEFT"), std::make_pair(1, TOP + 8));
    EXPECT_EQ(find_seg(pages, "second"), std::make_pair(1, TOP + 12));

    // Kept with the next row: both must fit, or the first moves too.
    pages = paginate(Blocks{Spacer{BOTTOM - 30 - TOP}, signature_row("A", "B", true), signature_row("C", "D")});
    EXPECT_EQ(find_seg(pages, "A").first, 1);
    EXPECT_EQ(find_seg(pages, "C").first, 1);
    pages = paginate(Blocks{Spacer{BOTTOM - 30 - TOP}, signature_row("A", "B"), signature_row("C", "D")});
    EXPECT_EQ(find_seg(pages, "A").first, 0);
    EXPECT_EQ(find_seg(pages, "C").first, 1);

    // At the top of a page a row taller than the page stays and runs past the bottom.
    Columns huge{{{para(nine_letter_words(9 * 80))}}, {1.0}};
    pages = paginate(Blocks{PageBreak{}, huge, para("after")});
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(line_texts(pages[1]).size(), 80u);
    EXPECT_EQ(find_seg(pages, "after").first, 2);
}

TEST_F(PreviewLayoutTest, CachesMeasureEachTextOncePerFont) {
    Blocks doc{para(nine_letter_words(40)), para({run("bold words", true), run(" and plain words")})};
    paginate(doc);
    int first = measurer.calls;
    EXPECT_EQ(static_cast<size_t>(first), layout.measure_count());
    paginate(doc);
    EXPECT_EQ(measurer.calls, first);  // nothing new to measure

    // Text is measured at one size whatever the zoom: a new scale measures
    // nothing, and every width the caches give scales with it.
    std::vector<Page> at_one = paginate(doc);
    layout.set_page(test_setup(), 2.0);
    std::vector<Page> at_two = paginate(doc);
    EXPECT_EQ(measurer.calls, first);
    ASSERT_EQ(at_one[0].size(), at_two[0].size());
    for (size_t i = 0; i < at_one[0].size(); ++i) EXPECT_EQ(at_two[0][i].width, 2 * at_one[0][i].width) << i;
}

TEST_F(PreviewLayoutTest, LayingOutIntoUsedPagesGivesWhatAFreshLayoutGives) {
    Blocks long_doc{para(nine_letter_words(9 * 200)), para("tail")};
    Blocks short_doc{Spacer{100}, para(nine_letter_words(20))};
    std::vector<Page> pages;
    layout.paginate(long_doc, pages);
    ASSERT_GT(pages.size(), 2u);
    layout.paginate(short_doc, pages);
    const std::vector<Page> fresh = paginate(short_doc);
    ASSERT_EQ(pages.size(), fresh.size());
    for (size_t p = 0; p < fresh.size(); ++p) {
        ASSERT_EQ(pages[p].size(), fresh[p].size()) << p;
        for (size_t i = 0; i < fresh[p].size(); ++i) {
            EXPECT_EQ(pages[p][i].tag, fresh[p][i].tag);
            EXPECT_EQ(pages[p][i].x, fresh[p][i].x);
            EXPECT_EQ(pages[p][i].y, fresh[p][i].y);
            EXPECT_EQ(pages[p][i].text, fresh[p][i].text);
        }
    }
    // And back to the longer document.
    layout.paginate(long_doc, pages);
    EXPECT_EQ(pages.size(), paginate(long_doc).size());
}

TEST_F(PreviewLayoutTest, ScaleMultipliesEveryPointValue) {
    layout.set_page(test_setup(), 2.0);
    std::vector<Page> pages = paginate(Blocks{Spacer{100}, para("x", {.space_after = 5}), para("y")});
    EXPECT_EQ(pages[0][0].bottom, 2 * (TOP + 100));
    EXPECT_EQ(find_seg(pages, "x").second, 2 * (TOP + 100));
    EXPECT_EQ(find_seg(pages, "y").second, 2 * (TOP + 100) + 20 + 10);
}

}  // namespace
}  // namespace vellumark::preview
