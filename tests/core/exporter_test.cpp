// The agreement's Word document, parsed back part by part; and the dated,
// never-overwriting output names.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <thread>

#include "core/exporter.h"
#include "core/fileutil.h"
#include "core/ooxml.h"
#include "core/output.h"
#include "support/docx_check.h"
#include "support/test_support.h"

namespace vellumark {
namespace {

namespace fs = std::filesystem;
// gtest's Test::Run hides the block type inside test bodies.
using Runs = std::vector<vellumark::Run>;
using TextRun = vellumark::Run;

// The parts of a written document, parsed.
struct Docx {
    std::map<std::string, std::string> parts;
    pugi::xml_document document, footer, core, styles;

    explicit Docx(const std::string& bytes) : parts(ooxml::read_package_bytes(bytes)) {
        auto load = [&](pugi::xml_document& d, const char* name) {
            if (!parts.count(name)) return;
            // Whitespace-only text (a run of one space) is content here.
            EXPECT_TRUE(d.load_string(parts[name].c_str(), pugi::parse_default | pugi::parse_ws_pcdata)) << name;
        };
        load(document, "word/document.xml");
        load(footer, "word/footer1.xml");
        load(core, "docProps/core.xml");
        load(styles, "word/styles.xml");
    }
    pugi::xml_node body() const { return document.child("w:document").child("w:body"); }
    std::vector<pugi::xml_node> body_paras() const {
        std::vector<pugi::xml_node> out;
        for (pugi::xml_node p : body().children("w:p")) out.push_back(p);
        return out;
    }
};

Docx write(const Blocks& blocks, const PageSetup& setup = {}, std::vector<std::string> labels = {"", ""}) {
    return Docx(docx_bytes(blocks, setup, "T", labels));
}

std::string run_text(pugi::xml_node r) {
    std::string out;
    for (pugi::xml_node c : r.children()) {
        if (std::string(c.name()) == "w:t") out += c.text().get();
        if (std::string(c.name()) == "w:tab") out += "\t";
    }
    return out;
}

std::vector<pugi::xml_node> runs_of(pugi::xml_node p) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node r : p.children("w:r")) out.push_back(r);
    return out;
}

int attr(pugi::xml_node n, const char* path, const char* name) {
    return n.select_node(path).node().attribute(name).as_int();
}

Run tagged(std::string text, bool bold = false, bool placeholder = false) {
    Run r{.text = std::move(text), .bold = bold, .field = std::string("k"), .placeholder = placeholder};
    return r;
}

TEST(ExporterGeometry, PageMarginsFooterDistanceAndNormalStyle) {
    struct Case {
        const char* paper;
        int w, h;
    };
    for (const Case& c : {Case{"A4", 11906, 16838}, Case{"Legal (8.5 x 14 in)", 12240, 20160},
                          Case{"Letter (8.5 x 11 in)", 12240, 15840}, Case{"Foolscap", 11906, 16838}}) {
        PageSetup s;
        s.paper = c.paper;
        s.margin_top_cm = 7.0;
        s.margin_left_cm = 3.0;
        s.font = "Bookman Old Style";
        s.font_size = 13;
        s.line_spacing = 1.5;
        Docx d = write({}, s);
        pugi::xml_node sect = d.body().child("w:sectPr");
        EXPECT_EQ(attr(sect, "w:pgSz", "w:w"), c.w) << c.paper;
        EXPECT_EQ(attr(sect, "w:pgSz", "w:h"), c.h) << c.paper;
        EXPECT_EQ(attr(sect, "w:pgMar", "w:top"), 3969);
        EXPECT_EQ(attr(sect, "w:pgMar", "w:left"), 1701);
        EXPECT_EQ(attr(sect, "w:pgMar", "w:bottom"), 1440);
        EXPECT_EQ(attr(sect, "w:pgMar", "w:right"), 1440);
        EXPECT_EQ(attr(sect, "w:pgMar", "w:footer"), 567);  // 1.0 cm
        pugi::xml_node normal =
            d.styles.child("w:styles").find_child_by_attribute("w:style", "w:styleId", "Normal");
        for (const char* slot : {"w:ascii", "w:hAnsi", "w:cs", "w:eastAsia"})
            EXPECT_STREQ(normal.child("w:rPr").child("w:rFonts").attribute(slot).value(), "Bookman Old Style");
        EXPECT_EQ(attr(normal, "w:rPr/w:sz", "w:val"), 26);
        EXPECT_EQ(attr(normal, "w:pPr/w:spacing", "w:before"), 0);
        EXPECT_EQ(attr(normal, "w:pPr/w:spacing", "w:after"), 0);
        EXPECT_EQ(attr(normal, "w:pPr/w:spacing", "w:line"), 360);
    }
}

TEST(ExporterProperties, TitleFromTheFileNameAuthorVellumark) {
    test::TempDir tmp;
    fs::path path = tmp / "RENTAL_AGREEMENT_05-08-2026.docx";
    EXPECT_EQ(export_docx({}, PageSetup{}, path), path);
    Docx d(read_file(path));
    pugi::xml_node core = d.core.document_element();
    EXPECT_STREQ(core.child("dc:title").text().get(), "RENTAL AGREEMENT 05-08-2026");
    EXPECT_STREQ(core.child("dc:creator").text().get(), "Vellumark");
    EXPECT_STREQ(core.child("cp:lastModifiedBy").text().get(), "Vellumark");
    size_t n = 0;
    for ([[maybe_unused]] pugi::xml_node c : core.children()) ++n;
    EXPECT_EQ(n, 3u);

    // Writing replaces a file already there; a missing folder is the caller's error.
    export_docx({P(Runs{text_run("second")})}, PageSetup{}, path);
    EXPECT_NE(read_file(path).size(), 0u);
    EXPECT_THROW(export_docx({}, PageSetup{}, tmp / "no" / "such" / "x.docx"), std::system_error);
}

TEST(ExporterBlocks, SpacerPageBreakAlignmentAndSpacing) {
    Blocks blocks;
    blocks.push_back(Spacer{cm(7.5), true});
    for (Align a : {Align::Justify, Align::Left, Align::Center, Align::Right})
        blocks.push_back(P(Runs{text_run("x")}, {.align = a, .space_before = 0, .space_after = 0}));
    blocks.push_back(PageBreak{});
    blocks.push_back(P(Runs{text_run("kept")}, {.space_before = 4.5, .keep_with_next = true}));
    PageSetup s;
    s.line_spacing = 1.15;
    Docx d = write(blocks, s);
    auto ps = d.body_paras();
    ASSERT_EQ(ps.size(), 7u);

    // The stamp space: an empty paragraph exactly 7.5 cm high.
    EXPECT_FALSE(ps[0].child("w:r"));
    EXPECT_EQ(attr(ps[0], "w:pPr/w:spacing", "w:line"), 4252);
    EXPECT_STREQ(ps[0].select_node("w:pPr/w:spacing").node().attribute("w:lineRule").value(), "exact");

    const char* jcs[] = {"both", "left", "center", "right"};
    for (int i = 0; i < 4; ++i) {
        pugi::xml_node sp = ps[1 + i].select_node("w:pPr/w:spacing").node();
        EXPECT_STREQ(ps[1 + i].select_node("w:pPr/w:jc").node().attribute("w:val").value(), jcs[i]);
        // Spacing is always written, zero included, with the setup's line spacing.
        EXPECT_STREQ(sp.attribute("w:before").value(), "0");
        EXPECT_STREQ(sp.attribute("w:after").value(), "0");
        EXPECT_EQ(sp.attribute("w:line").as_int(), 276);
        EXPECT_STREQ(sp.attribute("w:lineRule").value(), "auto");
        EXPECT_FALSE(ps[1 + i].select_node("w:pPr/w:keepNext"));
    }
    EXPECT_STREQ(ps[5].select_node("w:r/w:br").node().attribute("w:type").value(), "page");
    EXPECT_EQ(runs_of(ps[5]).size(), 1u);
    EXPECT_EQ(attr(ps[6], "w:pPr/w:spacing", "w:before"), 90);
    EXPECT_EQ(attr(ps[6], "w:pPr/w:spacing", "w:after"), 120);
    EXPECT_TRUE(ps[6].select_node("w:pPr/w:keepNext"));
}

TEST(ExporterBlocks, EachGapBetweenParagraphsIsWrittenWholeBeforeTheSecond) {
    // Word adds a space after to the next space before, LibreOffice takes the
    // larger: written as the second paragraph's space before, both print the sum.
    Columns row;
    row.widths = {0.5, 0.5};
    row.cols = {{P(Runs{text_run("c")}, {.space_before = 26, .space_after = 2}),
                 P(Runs{text_run("d")}, {.space_before = 0, .space_after = 8})},
                {P(Runs{text_run("e")}, {.space_before = 0, .space_after = 3})}};
    Blocks blocks{P(Runs{text_run("a")}, {.space_before = 3, .space_after = 6}),
                  P(Runs{text_run("b")}, {.space_before = 14, .space_after = 2}),
                  row,
                  P(Runs{text_run("f")}, {.space_before = 10, .space_after = 4}),
                  PageBreak{},
                  P(Runs{text_run("g")}, {.space_before = 5, .space_after = 7})};
    Docx d = write(blocks);
    auto spacing = [](pugi::xml_node p) {
        pugi::xml_node sp = p.select_node("w:pPr/w:spacing").node();
        return std::make_pair(sp.attribute("w:before").as_int() / 20.0, sp.attribute("w:after").as_int() / 20.0);
    };
    using S = std::pair<double, double>;
    auto ps = d.body_paras();
    ASSERT_EQ(ps.size(), 5u);  // a, b, f, the page break, g
    EXPECT_EQ(spacing(ps[0]), S(3, 0));
    EXPECT_EQ(spacing(ps[1]), S(20, 0));  // 6 + 14; its own 2 goes into the table
    EXPECT_EQ(spacing(ps[2]), S(10, 4));  // after a table: nothing carried; a page break takes nothing
    EXPECT_EQ(spacing(ps[4]), S(5, 7));
    auto cells = d.body().select_nodes("w:tbl/w:tr/w:tc");
    ASSERT_EQ(cells.size(), 2u);
    std::vector<S> first, second;
    for (pugi::xml_node p : cells[0].node().children("w:p")) first.push_back(spacing(p));
    for (pugi::xml_node p : cells[1].node().children("w:p")) second.push_back(spacing(p));
    EXPECT_EQ(first, (std::vector<S>{{28, 0}, {2, 8}}));
    EXPECT_EQ(second, (std::vector<S>{{2, 3}}));
}

TEST(ExporterDocument, PaginationRulesAreStated) {
    // What Word and LibreOffice would otherwise read differently: widow
    // control (off in Word when absent, on in LibreOffice) and hyphenation.
    Docx d = write({P(Runs{text_run("x")})});
    pugi::xml_node defaults = d.styles.child("w:styles").child("w:docDefaults");
    pugi::xml_node widow = defaults.select_node("w:pPrDefault/w:pPr/w:widowControl").node();
    ASSERT_TRUE(widow);
    EXPECT_TRUE(widow.attribute("w:val").empty() || widow.attribute("w:val").as_bool());
    // Schema order: w:widowControl comes before w:spacing.
    EXPECT_STREQ(widow.next_sibling().name(), "w:spacing");
    pugi::xml_document settings;
    ASSERT_TRUE(settings.load_string(d.parts["word/settings.xml"].c_str()));
    pugi::xml_node hyph = settings.select_node("/w:settings/w:autoHyphenation").node();
    ASSERT_TRUE(hyph);
    EXPECT_STREQ(hyph.attribute("w:val").value(), "false");
    EXPECT_STREQ(hyph.previous_sibling().name(), "w:defaultTabStop");
}

TEST(ExporterBlocks, NumberedParagraphsHangTheirNumber) {
    struct Case {
        const char* number;
        double indent, left_indent;
        std::optional<double> size;
        int left, hanging;
    };
    // A clause number, and a boundary line of a property schedule.
    for (const Case& c : {Case{"12.", 22, 0, std::nullopt, 440, 440}, Case{"North  :", 58, 24, 11, 1640, 1160}}) {
        Para p = P(Runs{tagged("Road 40 feet wide", true)},
                   {.size = c.size, .number = c.number, .indent = c.indent, .left_indent = c.left_indent});
        Docx d = write({p});
        pugi::xml_node wp = d.body_paras().at(0);
        EXPECT_EQ(attr(wp, "w:pPr/w:ind", "w:left"), c.left) << c.number;
        EXPECT_EQ(attr(wp, "w:pPr/w:ind", "w:hanging"), c.hanging) << c.number;
        pugi::xml_node tab = wp.select_node("w:pPr/w:tabs/w:tab").node();
        EXPECT_STREQ(tab.attribute("w:val").value(), "left");
        EXPECT_EQ(tab.attribute("w:pos").as_int(), c.left);
        EXPECT_EQ(wp.select_nodes("w:pPr/w:tabs/w:tab").size(), 1u);
        auto rs = runs_of(wp);
        ASSERT_EQ(rs.size(), 2u);
        EXPECT_EQ(run_text(rs[0]), std::string(c.number) + "\t");
        EXPECT_FALSE(rs[0].select_node("w:rPr/w:b"));  // the number is never bold
        EXPECT_EQ(run_text(rs[1]), "Road 40 feet wide");
        EXPECT_TRUE(rs[1].select_node("w:rPr/w:b"));
        for (auto r : rs) {
            if (c.size) EXPECT_EQ(attr(r, "w:rPr/w:sz", "w:val"), int(*c.size * 2));
            else EXPECT_FALSE(r.select_node("w:rPr/w:sz"));
        }
    }
    // Without a number only the left indent applies.
    Docx d = write({P(Runs{text_run("x")}, {.left_indent = 12})});
    pugi::xml_node ind = d.body_paras().at(0).select_node("w:pPr/w:ind").node();
    EXPECT_EQ(ind.attribute("w:left").as_int(), 240);
    EXPECT_FALSE(ind.attribute("w:hanging"));
    EXPECT_FALSE(d.body_paras().at(0).select_node("w:pPr/w:tabs"));
}

TEST(ExporterBlocks, PlaceholdersPrintAsBoldBlanksEmptyRunsVanish) {
    TextRun placeholder = tagged("[Monthly Rent (Rs.)]", true, true);
    TextRun empty_optional = tagged("", true);
    TextRun invalid = tagged("98480", false);
    invalid.invalid = true;
    TextRun styled = text_run("styled");
    styled.italic = true;
    styled.underline = true;
    Para p = P(Runs{text_run("a sum of "), placeholder, empty_optional, text_run(" mobile "), invalid,
                                styled});
    Docx d = write({p});
    auto rs = runs_of(d.body_paras().at(0));
    ASSERT_EQ(rs.size(), 5u);
    EXPECT_EQ(run_text(rs[1]), "________________");
    EXPECT_EQ(run_text(rs[1]).size(), 16u);
    EXPECT_TRUE(rs[1].select_node("w:rPr/w:b"));
    EXPECT_EQ(run_text(rs[3]), "98480");  // an invalid value prints as typed
    EXPECT_FALSE(rs[0].child("w:rPr"));   // nothing written that is not set
    EXPECT_TRUE(rs[4].select_node("w:rPr/w:i"));
    EXPECT_STREQ(rs[4].select_node("w:rPr/w:u").node().attribute("w:val").value(), "single");
    for (auto r : rs) EXPECT_NE(run_text(r), "");
}

TEST(ExporterBlocks, ColumnsAreCentredFixedUnsplittableTables) {
    Columns c;
    c.widths = {0.55, 0.45};
    c.keep_with_next = true;
    c.cols = {{P(Runs{text_run("WITNESSES:")}), P(Runs{text_run("1.")})},
              {P(Runs{text_run("LANDLORD", true)}, {.align = Align::Center}),
               P(Runs{text_run("(name)")}, {.align = Align::Center}),
               P(Runs{text_run("")}, {.align = Align::Center})}};
    PageSetup s;  // A4, 2.54 cm margins: text width 451.3 points
    Docx d = write({c, P(Runs{text_run("after")})}, s);
    pugi::xml_node tbl = d.body().child("w:tbl");
    ASSERT_TRUE(tbl);
    EXPECT_STREQ(tbl.select_node("w:tblPr/w:jc").node().attribute("w:val").value(), "center");
    EXPECT_STREQ(tbl.select_node("w:tblPr/w:tblLayout").node().attribute("w:type").value(), "fixed");
    EXPECT_FALSE(tbl.select_node("w:tblPr/w:tblBorders"));  // the borderless default table style
    EXPECT_FALSE(tbl.select_node("w:tblPr/w:tblStyle"));
    EXPECT_EQ(tbl.select_nodes("w:tr").size(), 1u);
    EXPECT_TRUE(tbl.select_node("w:tr/w:trPr/w:cantSplit"));
    std::vector<double> widths;
    for (pugi::xpath_node tc : tbl.select_nodes("w:tr/w:tc"))
        widths.push_back(tc.node().select_node("w:tcPr/w:tcW").node().attribute("w:w").as_int() / 20.0);
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_NEAR(widths[0], 248.2, 0.1);
    EXPECT_NEAR(widths[1], 203.1, 0.1);

    auto cells = tbl.select_nodes("w:tr/w:tc");
    std::vector<size_t> per_cell;
    for (pugi::xpath_node tc : cells) {
        per_cell.push_back(tc.node().select_nodes("w:p").size());
        for (pugi::xpath_node p : tc.node().select_nodes("w:p"))
            EXPECT_TRUE(p.node().select_node("w:pPr/w:keepNext"));
    }
    EXPECT_EQ(per_cell, (std::vector<size_t>{2, 3}));  // the first paragraph goes into the cell's own
    EXPECT_STREQ(cells[1].node().select_node("w:p/w:pPr/w:jc").node().attribute("w:val").value(), "center");
    EXPECT_FALSE(d.body_paras().at(0).select_node("w:pPr/w:keepNext"));

    // Without keep_with_next the cells' paragraphs do not keep with the next block.
    c.keep_with_next = false;
    Docx d2 = write({c});
    EXPECT_FALSE(d2.body().select_node("w:tbl//w:keepNext"));
}

// ---------------------------------------------------------------- footer

struct FooterView {
    std::vector<std::pair<std::string, int>> tabs;  // (alignment, position in twips) of the first paragraph
    std::vector<std::string> bold;                  // bold label texts, in order
    std::vector<int> bold_sizes;                    // their w:sz, 0 = the style's
    std::string first_text;                         // text of the first paragraph, fields as their instr
    size_t paragraphs = 0;
    bool page_number_alone = false;                 // a second, centred paragraph holds the page number
};

FooterView footer_of(const Docx& d) {
    FooterView v;
    pugi::xml_node ftr = d.footer.child("w:ftr");
    for (pugi::xml_node p : ftr.children("w:p")) {
        ++v.paragraphs;
        if (v.paragraphs == 2)
            v.page_number_alone = std::string(p.select_node("w:pPr/w:jc").node().attribute("w:val").value()) ==
                                      "center" &&
                                  p.select_node("w:fldSimple[@w:instr='PAGE']");
    }
    pugi::xml_node p = ftr.child("w:p");
    for (pugi::xml_node t : p.select_node("w:pPr/w:tabs").node().children("w:tab"))
        v.tabs.emplace_back(t.attribute("w:val").value(), t.attribute("w:pos").as_int());
    for (pugi::xml_node c : p.children()) {
        std::string name = c.name();
        if (name == "w:r") {
            v.first_text += run_text(c);
            if (c.select_node("w:rPr/w:b")) {
                v.bold.push_back(run_text(c));
                v.bold_sizes.push_back(attr(c, "w:rPr/w:sz", "w:val"));
            }
        } else if (name == "w:fldSimple") {
            v.first_text += std::string("{") + c.attribute("w:instr").value() + "}";
        }
    }
    return v;
}

TEST(ExporterFooter, LabelsAndPageNumbers) {
    const std::string PN = "Page {PAGE} of {NUMPAGES}";
    struct Case {
        const char* name;
        bool signatures, numbers;
        std::vector<std::string> labels;
        std::vector<std::pair<std::string, int>> tabs;
        std::string text;
        std::vector<std::string> bold;
        std::vector<int> bold_sizes;
        size_t paragraphs;
    };
    const std::vector<std::pair<std::string, int>> two_tabs = {{"center", 4513}, {"right", 9026}};
    const std::vector<std::pair<std::string, int>> three_tabs = {{"center", 1504}, {"center", 4513}, {"center", 7522}};
    const Case cases[] = {
        {"two labels", true, true, {"LANDLORD", "TENANT"}, two_tabs, "LANDLORD\t" + PN + "\tTENANT",
         {"LANDLORD", "TENANT"}, {0, 0}, 1},
        {"first label empty", true, true, {"", "INDEMNIFIER"}, two_tabs, "\t" + PN + "\tINDEMNIFIER",
         {"INDEMNIFIER"}, {0}, 1},
        {"one label", true, false, {"EXECUTANT"}, two_tabs, "EXECUTANT\t\t", {"EXECUTANT"}, {0}, 1},
        {"signatures off", false, true, {"LANDLORD", "TENANT"}, two_tabs, "\t" + PN + "\t", {}, {}, 1},
        {"no labels", true, true, {}, two_tabs, "\t" + PN + "\t", {}, {}, 1},
        {"three labels", true, true, {"VENDOR", "PURCHASER", "CONFIRMING PARTY"}, three_tabs,
         "\tVENDOR\tPURCHASER\tCONFIRMING PARTY", {"VENDOR", "PURCHASER", "CONFIRMING PARTY"}, {20, 20, 20}, 2},
        {"three labels, no page numbers", true, false, {"A", "B", "C"}, three_tabs, "\tA\tB\tC", {"A", "B", "C"},
         {20, 20, 20}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageSetup s;
        s.footer_signatures = c.signatures;
        s.page_numbers = c.numbers;
        Docx d = write({}, s, c.labels);
        FooterView v = footer_of(d);
        EXPECT_EQ(v.tabs, c.tabs);
        EXPECT_EQ(v.first_text, c.text);
        EXPECT_EQ(v.bold, c.bold);
        EXPECT_EQ(v.bold_sizes, c.bold_sizes);
        EXPECT_EQ(v.paragraphs, c.paragraphs);
        if (c.paragraphs == 2) {
            EXPECT_TRUE(v.page_number_alone);
        }
        EXPECT_STREQ(d.footer.select_node("//w:p/w:pPr/w:pStyle").node().attribute("w:val").value(), "Footer");
    }
}

TEST(ExporterFooter, PageNumberRunsAndFieldsAreNinePoints) {
    Docx d = write({}, PageSetup{}, {"LANDLORD", "TENANT"});
    pugi::xml_node p = d.footer.child("w:ftr").child("w:p");
    std::vector<std::string> seq;
    for (pugi::xml_node c : p.children()) {
        std::string name = c.name();
        if (name == "w:pPr") continue;
        pugi::xml_node r = name == "w:fldSimple" ? c.child("w:r") : c;
        std::string t = run_text(r);
        if (t == "\t" || t == "LANDLORD" || t == "TENANT") continue;
        seq.push_back(name == "w:fldSimple" ? std::string(c.attribute("w:instr").value()) + "=" + t : t);
        EXPECT_EQ(attr(r, "w:rPr/w:sz", "w:val"), 18) << t;
    }
    EXPECT_EQ(seq, (std::vector<std::string>{"Page ", "PAGE=1", " of ", "NUMPAGES=1"}));
    // A document font of 9 points keeps its labels at 9 when there are three.
    PageSetup small;
    small.font_size = 9;
    EXPECT_EQ(footer_of(write({}, small, {"A", "B", "C"})).bold_sizes, (std::vector<int>{18, 18, 18}));
}

TEST(ExporterFooter, NoFooterAtAllWhenBothAreOff) {
    PageSetup s;
    s.footer_signatures = false;
    s.page_numbers = false;
    Docx d = write({}, s, {"LANDLORD", "TENANT"});
    EXPECT_FALSE(d.parts.count("word/footer1.xml"));
    EXPECT_FALSE(d.body().select_node("w:sectPr/w:footerReference"));
    EXPECT_EQ(d.parts["[Content_Types].xml"].find("footer"), std::string::npos);
}

// ---------------------------------------------------------------- whole documents

TEST(ExporterDocument, RentalAgreementTextAsRendered) {
    const AgreementType& t = test::type_of("rental");
    Values v = test::sampled(t, {{"tn_name", ""}, {"maint", ""}, {"ll_name", "K. <Srinivasa> & \"Rao\" ]]>"},
                                 {"prem_addr", "Flat 1\nRoad \x01 2 రోడ్డు کرایہ"}});
    PageSetup s;
    Blocks blocks = t.document(v, s);
    Docx d = write(blocks, s, t.footer(v));

    // Every paragraph of the blocks, in order, with placeholders as blanks and
    // characters XML forbids dropped.
    std::vector<std::string> expected;
    for (const Para* p : test::paras(blocks)) {
        std::string text = p->number ? *p->number + "\t" : "";
        for (const TextRun& r : p->runs) text += r.placeholder ? std::string(BLANK) : ooxml::xml_text(r.text);
        expected.push_back(text);
    }
    std::vector<std::string> written;
    for (pugi::xpath_node p : d.body().select_nodes(".//w:p")) {
        std::string text;
        for (pugi::xpath_node r : p.node().select_nodes("w:r")) text += run_text(r.node());
        if (!p.node().select_node("w:r") && p.node().select_node("w:pPr/w:spacing[@w:lineRule='exact']")) continue;
        written.push_back(text);
    }
    // Line feeds inside a value become line breaks, which run_text leaves out.
    for (auto& e : expected) e.erase(std::remove(e.begin(), e.end(), '\n'), e.end());
    EXPECT_EQ(written, expected);
    std::string xml = d.parts["word/document.xml"];
    EXPECT_NE(xml.find("K. &lt;SRINIVASA&gt; &amp; \"RAO\" ]]&gt;"), std::string::npos);
    EXPECT_EQ(xml.find('\x01'), std::string::npos);
}

// ---------------------------------------------------------------- output names

Date D(int y, unsigned m, unsigned d) { return Date{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}}; }

TEST(OutputName, DatedNamesCountUpAndNeverCollide) {
    EXPECT_EQ(output_name("RENTAL_AGREEMENT", D(2026, 8, 5), 1), "RENTAL_AGREEMENT_05-08-2026.docx");
    EXPECT_EQ(output_name("RENTAL_AGREEMENT", D(2026, 8, 5), 2), "RENTAL_AGREEMENT_05-08-2026(2).docx");
    EXPECT_EQ(output_name("X", D(2026, 12, 31), 3, ".pdf"), "X_31-12-2026(3).pdf");

    test::TempDir tmp;
    fs::path dir = tmp / "new" / "folder";  // made when missing
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) names.push_back(path_utf8(claim_output(dir, "GIFT_DEED", D(2026, 8, 5)).filename()));
    EXPECT_EQ(names, (std::vector<std::string>{"GIFT_DEED_05-08-2026.docx", "GIFT_DEED_05-08-2026(2).docx",
                                               "GIFT_DEED_05-08-2026(3).docx"}));
    // A PDF left from an earlier document keeps its name taken too.
    atomic_write(dir / "GIFT_DEED_05-08-2026(4).pdf", "%PDF");
    EXPECT_EQ(claim_output(dir, "GIFT_DEED", D(2026, 8, 5)).filename(), "GIFT_DEED_05-08-2026(5).docx");
    EXPECT_EQ(read_file(dir / "GIFT_DEED_05-08-2026(4).pdf"), "%PDF");
}

TEST(OutputName, ClaimsRacingAtOnceGetDistinctNames) {
    test::TempDir tmp;
    constexpr int THREADS = 6, EACH = 8;
    std::vector<std::vector<fs::path>> got(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < EACH; ++i) got[t].push_back(claim_output(tmp.path(), "SALE_DEED", D(2026, 1, 2)));
        });
    for (auto& t : threads) t.join();
    std::set<fs::path> all;
    for (const auto& g : got) all.insert(g.begin(), g.end());
    EXPECT_EQ(all.size(), size_t(THREADS * EACH));
    EXPECT_TRUE(all.count(tmp / "SALE_DEED_02-01-2026(48).docx"));
}

TEST(OutputName, VeryLongStemIsShortenedToFitTheFileSystem) {
    std::string stem = "RENTAL_AGREEMENT_" + std::string(300, 'A') + "_B";
    std::string fitted = fit_stem(stem);
    EXPECT_LT(fitted.size(), stem.size());
    EXPECT_EQ(stem.rfind(fitted, 0), 0u);
    EXPECT_LE(output_name(fitted, D(2026, 1, 1), 9999).size(), MAX_FILE_NAME);
    EXPECT_EQ(fit_stem("SHORT_STEM"), "SHORT_STEM");
    // A cut never leaves a trailing "_".
    std::string underscored = std::string(fit_stem(stem).size() - 1, 'A') + "_BBBBBBBB";
    EXPECT_EQ(fit_stem(underscored), std::string(fit_stem(stem).size() - 1, 'A'));

    test::TempDir tmp;
    fs::path p = claim_output(tmp.path(), stem, D(2026, 1, 1));
    EXPECT_TRUE(fs::exists(p));
    export_docx({}, PageSetup{}, p);  // the temporary name beside it fits as well
    EXPECT_GT(fs::file_size(p), 0u);
}


// Out-of-range page values (a settings file edited by hand reaches the writer
// only through the ranges of load_settings, but the writer must not depend on
// that): every measure written stays a whole number the format accepts.
TEST(DocxMeasures, OutOfRangeSetupsStillGiveSoundMeasures) {
    const AgreementType& rental = test::type_of("rental");
    const Values values = test::sampled(rental);
    struct Case { const char* name; void (*set)(PageSetup&); };
    const Case cases[] = {
        {"negative margins", [](PageSetup& p) { p.margin_left_cm = p.margin_right_cm = p.margin_top_cm = -5; }},
        {"margins wider than the paper", [](PageSetup& p) { p.margin_left_cm = p.margin_right_cm = 15; }},
        {"negative font size", [](PageSetup& p) { p.font_size = -12; }},
        {"huge font size", [](PageSetup& p) { p.font_size = 1e308; }},
        {"font size not a number", [](PageSetup& p) { p.font_size = std::nan(""); }},
        {"negative line spacing", [](PageSetup& p) { p.line_spacing = -1; }},
        {"huge line spacing", [](PageSetup& p) { p.line_spacing = 1e308; }},
        {"huge margins", [](PageSetup& p) { p.margin_left_cm = 1e300; p.margin_bottom_cm = -1e300; }},
        {"stamp space not a number", [](PageSetup& p) { p.top_space_cm = std::nan(""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageSetup setup;
        c.set(setup);
        const std::string bytes = docx_bytes(rental.document(values, setup), setup, "T", rental.footer(values));
        EXPECT_EQ(test::bad_measures(bytes), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace vellumark
