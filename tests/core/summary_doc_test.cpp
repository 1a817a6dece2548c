// The Customer Summary page: its sections and their tables, the money and date
// layouts, right-to-left Urdu pages, icons, the shop, and the written file,
// all read back from the package with pugixml.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <memory>

#include "core/fileutil.h"
#include "core/ooxml.h"
#include "core/setup.h"
#include "core/summary_doc.h"
#include "core/summary_text.h"
#include "support/test_support.h"

namespace vellumark {
namespace {

namespace fs = std::filesystem;

const std::string LRE = "\u202A";
const std::string POP = "\u202C";

const fs::path ICONS = fs::path(VELLUMARK_SOURCE_DIR) / "assets" / "summary";

int tw(double centimetres) { return ooxml::twips(cm(centimetres)); }

// A rental-like summary with `money` items and `dates` dates.
Summary sample(int money = 3, int dates = 3) {
    Summary s;
    s.doc = "Rental Agreement";
    s.doc_en = "Rental Agreement";
    s.date = "05-08-2026";
    s.place = "Hyderabad, Telangana";
    s.parties = {{"Landlord", "Mr. KONDA SRINIVASA RAO"}, {"Tenant", "Mr. POTHULA HARISH KUMAR"}};
    for (int i = 0; i < money; ++i)
        s.money.push_back({"Item " + std::to_string(i + 1), "₹1" + std::to_string(i) + ",000", i == 0 ? "per month" : ""});
    for (int i = 0; i < dates; ++i) s.dates.push_back({"Date " + std::to_string(i + 1), "0" + std::to_string(i + 1) + "-11-2026"});
    s.property = "Flat No. 102, Sai Residency, Karkhana, Secunderabad-500015";
    s.points = {"The tenant pays ₹16,000 every month, on or before the 10th of the month.",
                "If the agreement is renewed, the rent goes up by 5%."};
    return s;
}

const ShopDetails SHOP = {{"name", "Sri Balaji Typing"}, {"phone", "98480 12345"}, {"address", "Dilsukhnagar"}};

// The written package, parsed.
struct Page {
    std::map<std::string, std::string> parts;
    pugi::xml_document doc, core, styles;
    pugi::xml_node body;

    explicit Page(const std::string& bytes) : parts(ooxml::read_package_bytes(bytes)) {
        auto load = [&](pugi::xml_document& d, const std::string& part) {
            const std::string& text = parts.at(part);
            EXPECT_TRUE(d.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata)) << part;
        };
        load(doc, "word/document.xml");
        load(core, "docProps/core.xml");
        load(styles, "word/styles.xml");
        body = doc.document_element().child("w:body");
    }

    std::vector<pugi::xml_node> tables() const {
        std::vector<pugi::xml_node> out;
        for (pugi::xml_node t : body.children("w:tbl")) out.push_back(t);
        return out;
    }
    // The table whose text holds `needle` (the first one).
    pugi::xml_node table_with(const std::string& needle) const {
        for (pugi::xml_node t : tables())
            if (text(t).find(needle) != std::string::npos) return t;
        return {};
    }
    // The table after the heading table that holds `heading`.
    pugi::xml_node section(const std::string& heading) const {
        pugi::xml_node h = table_with(heading);
        return h ? h.next_sibling("w:tbl") : pugi::xml_node();
    }
    std::string core_member(const char* name) const {
        return core.document_element().child(name).text().get();
    }

    static std::string text(pugi::xml_node n) {
        std::string out;
        for (pugi::xpath_node t : n.select_nodes(".//w:t")) out += t.node().text().get();
        return out;
    }
};

Page page(const Summary& s, std::string_view lang = "en", const ShopDetails& shop = SHOP,
          const fs::path& icons = ICONS) {
    return Page(summary_docx_bytes(s, lang, shop, icons));
}

std::vector<pugi::xml_node> rows(pugi::xml_node tbl) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node r : tbl.children("w:tr")) out.push_back(r);
    return out;
}

std::vector<pugi::xml_node> cells(pugi::xml_node tbl) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node r : tbl.children("w:tr"))
        for (pugi::xml_node c : r.children("w:tc")) out.push_back(c);
    return out;
}

std::vector<int> grid(pugi::xml_node tbl) {
    std::vector<int> out;
    for (pugi::xml_node g : tbl.child("w:tblGrid").children("w:gridCol")) out.push_back(g.attribute("w:w").as_int());
    return out;
}

std::string fill(pugi::xml_node tc) { return tc.child("w:tcPr").child("w:shd").attribute("w:fill").value(); }

std::vector<pugi::xml_node> paras(pugi::xml_node tc) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node p : tc.children("w:p")) out.push_back(p);
    return out;
}

std::string rpr(pugi::xml_node r, const char* name, const char* attr = "w:val") {
    return r.child("w:rPr").child(name).attribute(attr).value();
}

TEST(SummaryDocPage, SectionsInOrderWithPageSizePropertiesAndShop) {
    Page p = page(sample());
    pugi::xml_node sect = p.body.child("w:sectPr");
    EXPECT_EQ(sect.child("w:pgSz").attribute("w:w").as_int(), tw(21.0));
    EXPECT_EQ(sect.child("w:pgSz").attribute("w:h").as_int(), tw(29.7));
    EXPECT_EQ(sect.child("w:pgMar").attribute("w:top").as_int(), tw(1.0));
    EXPECT_EQ(sect.child("w:pgMar").attribute("w:bottom").as_int(), tw(1.0));
    EXPECT_EQ(sect.child("w:pgMar").attribute("w:left").as_int(), tw(1.5));
    EXPECT_EQ(sect.child("w:pgMar").attribute("w:right").as_int(), tw(1.5));

    // Banner, note, then a heading table before each section, the warning last.
    std::vector<std::string> firsts;
    for (pugi::xml_node t : p.tables()) firsts.push_back(Page::text(cells(t).at(cells(t).size() > 1 ? 1 : 0)));
    EXPECT_EQ(firsts, (std::vector<std::string>{
                          "Sri Balaji Typing☎ 98480 12345Dilsukhnagar",
                          "This is a simple summary to help you understand your document. The signed Rental Agreement is "
                          "the legal document.Date of document: 05-08-2026   ·   Place: Hyderabad, Telangana",
                          "Who is involved", "TenantMr. POTHULA HARISH KUMAR",
                          "Money", "Item 2₹11,000",
                          "Important dates", "→",  // the arrow column
                          "Property", "Flat No. 102, Sai Residency, Karkhana, Secunderabad-500015",
                          "What this means for you", "The tenant pays ₹16,000 every month, on or before the 10th of the month.",
                          "Before signing, please check that every name, amount and date above is correct. If anything "
                          "is wrong, tell us — we will correct it before printing."}));

    // Banner: title, the document's title, no English title on an English page; navy cells.
    pugi::xml_node banner = p.tables().front();
    EXPECT_EQ(grid(banner), (std::vector<int>{tw(11.6), tw(6.4)}));
    EXPECT_EQ(fill(cells(banner)[0]), "1F3A5F");
    EXPECT_EQ(fill(cells(banner)[1]), "1F3A5F");
    ASSERT_EQ(paras(cells(banner)[0]).size(), 2u);
    EXPECT_EQ(Page::text(paras(cells(banner)[0])[0]), "Agreement Summary");
    EXPECT_EQ(Page::text(paras(cells(banner)[0])[1]), "Rental Agreement");
    // The shop block is aligned to the end of the line.
    for (pugi::xml_node para : paras(cells(banner)[1]))
        EXPECT_STREQ(para.child("w:pPr").child("w:jc").attribute("w:val").value(), "right");

    // The shop line at the foot, then the section properties.
    pugi::xml_node last = p.body.last_child().previous_sibling();
    EXPECT_STREQ(last.name(), "w:p");
    EXPECT_EQ(Page::text(last), "Prepared by: Sri Balaji Typing   ·   98480 12345");
    EXPECT_STREQ(last.child("w:pPr").child("w:jc").attribute("w:val").value(), "center");

    EXPECT_EQ(p.core_member("dc:title"), "Rental Agreement - Summary");
    EXPECT_EQ(p.core_member("dc:creator"), "Sri Balaji Typing");
    EXPECT_EQ(p.core_member("cp:lastModifiedBy"), "Sri Balaji Typing");

    // Every table: centred, fixed, with the cell margins; each followed by a 2-point spacer.
    for (pugi::xml_node t : p.tables()) {
        pugi::xml_node pr = t.child("w:tblPr");
        EXPECT_STREQ(pr.child("w:jc").attribute("w:val").value(), "center");
        EXPECT_STREQ(pr.child("w:tblLayout").attribute("w:type").value(), "fixed");
        EXPECT_EQ(pr.child("w:tblCellMar").child("w:top").attribute("w:w").as_int(), 55);
        EXPECT_EQ(pr.child("w:tblCellMar").child("w:left").attribute("w:w").as_int(), 120);
        EXPECT_FALSE(pr.child("w:bidiVisual"));
        pugi::xml_node spacer = t.next_sibling();
        EXPECT_STREQ(spacer.name(), "w:p");
        EXPECT_STREQ(spacer.child("w:pPr").child("w:spacing").attribute("w:lineRule").value(), "exact");
        EXPECT_EQ(spacer.child("w:pPr").child("w:spacing").attribute("w:line").as_int(), 40);
        // Word calls a file corrupt when a cell does not end in a paragraph.
        for (pugi::xml_node c : cells(t)) EXPECT_STREQ(c.last_child().name(), "w:p");
    }
}

TEST(SummaryDocPage, PeopleTwoPerRowWithTheOddCellLeftBare) {
    Summary s = sample();
    s.parties.push_back({"Witness", "Mr. A"});
    Page p = page(s);
    pugi::xml_node people = p.section("Who is involved");
    EXPECT_EQ(grid(people), (std::vector<int>{tw(9.0), tw(9.0)}));
    auto cs = cells(people);
    ASSERT_EQ(cs.size(), 4u);
    EXPECT_EQ(Page::text(cs[2]), "WitnessMr. A");
    EXPECT_EQ(fill(cs[2]), "F1F4F8");
    EXPECT_EQ(Page::text(cs[3]), "");
    EXPECT_EQ(fill(cs[3]), "");
    // Role in teal, name in bold at 12.5 points.
    pugi::xml_node role = paras(cs[0])[0].child("w:r");
    EXPECT_EQ(rpr(role, "w:color"), "00796B");
    pugi::xml_node name = paras(cs[0])[1].child("w:r");
    EXPECT_TRUE(name.child("w:rPr").child("w:b"));
    EXPECT_EQ(rpr(name, "w:sz"), "25");
}

TEST(SummaryDocPage, MoneyTwoByTwoForFourItemsElseRowsOfThree) {
    struct Case {
        int items, rows, columns, empty;
    };
    for (Case c : {Case{1, 1, 3, 2}, Case{3, 1, 3, 0}, Case{4, 2, 2, 0}, Case{5, 2, 3, 1}, Case{6, 2, 3, 0}}) {
        SCOPED_TRACE(c.items);
        Page p = page(sample(c.items));
        pugi::xml_node money = p.section("Money");
        ASSERT_TRUE(money);
        EXPECT_EQ(rows(money).size(), static_cast<size_t>(c.rows));
        EXPECT_EQ(grid(money), std::vector<int>(c.columns, tw(18.0 / c.columns)));
        int empty = 0;
        for (pugi::xml_node cell : cells(money)) {
            bool blank = Page::text(cell).empty();
            empty += blank;
            EXPECT_EQ(fill(cell), blank ? "" : "EAF5EA");
        }
        EXPECT_EQ(empty, c.empty);
    }
    EXPECT_FALSE(page(sample(0)).table_with("Money")) << "no money, no section";

    // The amount in green at 15 points, its suffix after two spaces in grey at 9.5.
    Page p = page(sample(3));
    pugi::xml_node amount = paras(cells(p.section("Money"))[0])[1];
    std::vector<pugi::xml_node> runs;
    for (pugi::xml_node r : amount.children("w:r")) runs.push_back(r);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(Page::text(runs[0]), "₹10,000");
    EXPECT_EQ(rpr(runs[0], "w:color"), "2E7D32");
    EXPECT_EQ(rpr(runs[0], "w:sz"), "30");
    EXPECT_EQ(Page::text(runs[1]), "  per month");
    EXPECT_EQ(rpr(runs[1], "w:color"), "6B7785");
    EXPECT_EQ(rpr(runs[1], "w:sz"), "19");
    EXPECT_EQ(Page::text(paras(cells(p.section("Money"))[1])[1]), "₹11,000") << "no suffix, one run";
}

TEST(SummaryDocPage, DatesAlternateWithArrows) {
    Page one = page(sample(3, 1));
    pugi::xml_node single = one.section("Important dates");
    EXPECT_EQ(grid(single), std::vector<int>{tw(18.0)});

    Page three = page(sample(3, 3));
    pugi::xml_node dates = three.section("Important dates");
    const double width = (18.0 - 0.7 * 2) / 3;
    EXPECT_NEAR(width, 5.53, 0.005);
    EXPECT_EQ(grid(dates), (std::vector<int>{tw(width), tw(0.7), tw(width), tw(0.7), tw(width)}));
    auto cs = cells(dates);
    EXPECT_EQ(Page::text(cs[0]), "Date 101-11-2026");
    EXPECT_EQ(fill(cs[0]), "FFF4D6");
    EXPECT_EQ(Page::text(cs[1]), "→");
    EXPECT_EQ(fill(cs[1]), "");
    EXPECT_EQ(Page::text(cs[4]), "Date 303-11-2026");
    EXPECT_STREQ(paras(cs[0])[0].child("w:pPr").child("w:jc").attribute("w:val").value(), "center");

    EXPECT_FALSE(page(sample(3, 0)).table_with("Important dates"));
}

TEST(SummaryDocPage, OptionalSectionsAndMetaLine) {
    Summary s = sample();
    s.parties.clear();
    s.property.reset();
    s.points.clear();
    s.date.clear();
    Page p = page(s);
    EXPECT_FALSE(p.table_with("Who is involved"));
    EXPECT_FALSE(p.table_with("Property"));
    EXPECT_FALSE(p.table_with("What this means for you"));
    EXPECT_TRUE(p.table_with("Place: Hyderabad, Telangana"));
    EXPECT_FALSE(p.table_with("Date of document"));

    s.place.clear();
    Page bare = page(s);
    pugi::xml_node note = bare.tables()[1];
    EXPECT_EQ(paras(cells(note)[1]).size(), 1u) << "no date, no place: no line under the note";
}

TEST(SummaryDocShop, NoNameMeansNoShopAnywhereAndTheProgramAsAuthor) {
    Page p = page(sample(), "en", {{"phone", "98480 12345"}, {"address", "Dilsukhnagar"}, {"name", "  "}});
    pugi::xml_node banner = p.tables().front();
    EXPECT_EQ(Page::text(cells(banner)[1]), "");
    EXPECT_EQ(p.parts.at("word/document.xml").find("98480"), std::string::npos) << "a phone without a name";
    EXPECT_EQ(p.parts.at("word/document.xml").find("Prepared by"), std::string::npos);
    EXPECT_EQ(p.core_member("dc:creator"), "Vellumark");
    EXPECT_EQ(p.core_member("cp:lastModifiedBy"), "Vellumark");

    // A name alone: neither phone nor address lines, no phone on the shop line.
    Page named = page(sample(), "en", {{"name", "Sri Balaji Typing"}});
    EXPECT_EQ(paras(cells(named.tables().front())[1]).size(), 1u);
    pugi::xml_node last = named.body.last_child().previous_sibling();
    EXPECT_EQ(Page::text(last), "Prepared by: Sri Balaji Typing");
}

TEST(SummaryDocIcons, EveryIconFromTheFolderAndEmptyCellsWithout) {
    Summary s = sample();
    Page p = page(s);
    // info, five headings, one tick per point, alert.
    EXPECT_EQ(p.body.select_nodes(".//w:drawing").size(), 1u + 5u + s.points.size() + 1u);
    // The repeated tick is stored once.
    int media = 0;
    for (const auto& [name, bytes] : p.parts)
        if (name.rfind("word/media/", 0) == 0) ++media;
    EXPECT_EQ(media, 8);
    // The heading icon is 0.72 cm wide.
    pugi::xml_node heading_icon = p.table_with("Money").select_node(".//wp:extent").node();
    EXPECT_EQ(heading_icon.attribute("cx").as_llong(), std::llround(cm(0.72) * 12700));

    test::TempDir tmp;
    Page none = page(s, "en", SHOP, tmp / "missing");
    EXPECT_EQ(none.body.select_nodes(".//w:drawing").size(), 0u);
    EXPECT_EQ(none.tables().size(), p.tables().size()) << "the page is complete without its pictures";
    for (const auto& [name, bytes] : none.parts) EXPECT_NE(name.rfind("word/media/", 0), 0u) << name;
    pugi::xml_node info_cell = cells(none.tables()[1])[0];
    ASSERT_EQ(paras(info_cell).size(), 1u);
    EXPECT_FALSE(paras(info_cell)[0].child("w:r"));

    // A damaged picture is skipped like a missing one.
    fs::create_directories(tmp / "bad");
    for (const char* name : {"info", "alert"}) fs::copy_file(ICONS / (std::string(name) + ".png"), tmp / "bad" / (std::string(name) + ".png"));
    atomic_write(tmp / "bad" / "rupee.png", "not a picture");
    Page bad = page(s, "en", SHOP, tmp / "bad");
    EXPECT_EQ(bad.body.select_nodes(".//w:drawing").size(), 2u);
}

TEST(SummaryDocScripts, FontsSizesAndLanguageOfIndicPages) {
    Summary s = sample();
    s.doc = "అద్దె ఒప్పందం";
    Page p = page(s, "te");
    pugi::xml_node banner = p.tables().front();
    ASSERT_EQ(paras(cells(banner)[0]).size(), 3u) << "the English title under the translated one";
    EXPECT_EQ(Page::text(paras(cells(banner)[0])[2]), "Rental Agreement");
    for (pugi::xpath_node x : p.body.select_nodes(".//w:r[w:t]")) {
        pugi::xml_node r = x.node();
        pugi::xml_node fonts = r.child("w:rPr").child("w:rFonts");
        for (const char* slot : {"w:ascii", "w:hAnsi", "w:cs", "w:eastAsia"})
            EXPECT_STREQ(fonts.attribute(slot).value(), "Nirmala UI") << slot;
        EXPECT_EQ(rpr(r, "w:szCs"), rpr(r, "w:sz"));
        EXPECT_EQ(bool(r.child("w:rPr").child("w:bCs")), bool(r.child("w:rPr").child("w:b")));
        EXPECT_FALSE(r.child("w:rPr").child("w:rtl"));
    }
    pugi::xml_node normal = p.styles.document_element().find_child_by_attribute("w:style", "w:styleId", "Normal");
    EXPECT_STREQ(normal.child("w:rPr").child("w:lang").attribute("w:bidi").value(), "te-IN");
    EXPECT_EQ(p.parts.at("word/document.xml").find(LRE), std::string::npos) << "marks only on right-to-left pages";

    Page en = page(sample());
    EXPECT_STREQ(en.body.select_node(".//w:rFonts").node().attribute("w:cs").value(), "Segoe UI");
    normal = en.styles.document_element().find_child_by_attribute("w:style", "w:styleId", "Normal");
    EXPECT_FALSE(normal.child("w:rPr").child("w:lang"));
}

TEST(SummaryDocRtl, UrduRunsRightToLeftWithNamesAndNumbersLeftToRight) {
    auto ur = [](const char* key) { return summary::tr(summary::T, key, "ur"); };
    Summary s = sample(3, 2);
    s.points.push_back("کرایہ دار ہر مہینے ₹16,000 ادا کرے گا، 5 دن میں۔");
    Page p = page(s, "ur");

    for (pugi::xml_node t : p.tables()) EXPECT_TRUE(t.child("w:tblPr").child("w:bidiVisual"));
    for (pugi::xpath_node x : p.body.select_nodes(".//w:r[w:t]")) {
        EXPECT_TRUE(x.node().child("w:rPr").child("w:rtl")) << Page::text(x.node());
        EXPECT_STREQ(x.node().child("w:rPr").child("w:rFonts").attribute("w:cs").value(), "Segoe UI");
    }
    // Every paragraph with text is right to left and set against the right edge
    // ("left", the start of a right-to-left line) unless centred or at the end.
    for (pugi::xpath_node x : p.body.select_nodes(".//w:p[w:r/w:t]")) {
        pugi::xml_node ppr = x.node().child("w:pPr");
        EXPECT_TRUE(ppr.child("w:bidi")) << Page::text(x.node());
        std::string jc = ppr.child("w:jc").attribute("w:val").value();
        EXPECT_TRUE(jc == "left" || jc == "center" || jc == "right") << jc;
    }
    pugi::xml_node title = paras(cells(p.tables().front())[0])[0];
    EXPECT_STREQ(title.child("w:pPr").child("w:jc").attribute("w:val").value(), "left");
    // The shop block goes to the end of the line: the left edge.
    EXPECT_STREQ(paras(cells(p.tables().front())[1])[0].child("w:pPr").child("w:jc").attribute("w:val").value(),
                 "right");
    // Spacers and icon paragraphs are left alone.
    EXPECT_FALSE(p.tables().front().next_sibling().child("w:pPr").child("w:bidi"));

    // Names, the shop and the property are embedded whole; numbers of two or more digits each.
    EXPECT_EQ(Page::text(p.section(ur("who"))), "Landlord" + LRE + "Mr. KONDA SRINIVASA RAO" + POP + "Tenant" +
                                                            LRE + "Mr. POTHULA HARISH KUMAR" + POP);
    EXPECT_EQ(Page::text(p.section(ur("property"))), LRE + *s.property + POP);
    EXPECT_EQ(Page::text(p.tables().front()).find(LRE + "Sri Balaji Typing" + POP) != std::string::npos, true);
    EXPECT_NE(Page::text(p.tables().front()).find("☎ " + LRE + "98480 12345" + POP), std::string::npos);
    EXPECT_NE(Page::text(p.section(ur("what_means")))
                  .find("ہر مہینے " + LRE + "₹16,000" + POP + " ادا کرے گا، 5 دن میں۔"),
              std::string::npos);
    EXPECT_NE(Page::text(p.section(ur("dates"))).find(LRE + "01-11-2026" + POP), std::string::npos);
    EXPECT_EQ(Page::text(cells(p.section(ur("dates")))[1]), "←");

    pugi::xml_node normal = p.styles.document_element().find_child_by_attribute("w:style", "w:styleId", "Normal");
    EXPECT_STREQ(normal.child("w:rPr").child("w:lang").attribute("w:bidi").value(), "ur-IN");
}

TEST(SummaryDocRtl, NumbersEmbeddedLeftToRight) {
    struct Case {
        std::string in, out;
    };
    const std::string L = LRE, P = POP;
    for (const Case& c : std::vector<Case>{
             {"₹16,000 ماہانہ", L + "₹16,000" + P + " ماہانہ"},
             {"5% بڑھ", "5% بڑھ"},                                       // one digit stays
             {"₹5 اور 10 دن", "₹5 اور " + L + "10" + P + " دن"},
             {"+91 98480 12345", L + "+91 98480 12345" + P},
             {"01-11-2026 سے 30-09-2027 تک", L + "01-11-2026" + P + " سے " + L + "30-09-2027" + P + " تک"},
             {"12 - ", L + "12" + P + " - "},                            // ends on a digit
             {"Plot 7/2, 3.5", "Plot " + L + "7/2, 3.5" + P},
             {"₹______", "₹______"},
             {L + "Flat 102" + P + " اور 22", L + "Flat 102" + P + " اور " + L + "22" + P},  // no nesting
             {"", ""},
         }) {
        EXPECT_EQ(summary::embed_numbers(c.in), c.out) << c.in;
    }
}

TEST(SummaryDocFile, WritesThePathAndReportsSystemErrors) {
    test::TempDir tmp;
    const fs::path path = tmp / "s.docx";
    atomic_write(path, "old");
    EXPECT_EQ(export_summary_docx(sample(), path, "hi", SHOP), path);
    auto parts = ooxml::read_package(path);
    EXPECT_NE(parts.at("word/document.xml").find("Rental Agreement"), std::string::npos);
    EXPECT_THROW(export_summary_docx(sample(), tmp / "no" / "folder" / "s.docx"), std::system_error);
}

}  // namespace
}  // namespace vellumark

namespace vellumark {
namespace {

using namespace ooxml;

// What the summary needs of the WordprocessingML layer beyond the agreement writer.
TEST(SummaryDocOoxml, RepeatedPictureSharesItsPartAndNormalStyleCarriesTheLanguage) {
    const std::string png = read_file(ICONS / "check.png");
    Document doc;
    doc.normal_style({.complex_lang = "ur-IN"});
    Paragraph p = doc.body().add_paragraph();
    p.picture(png, 12).picture(png, 12);
    doc.footer().first_paragraph().picture(png, 12);
    Page page(doc.bytes());

    std::vector<std::string> embeds;
    for (pugi::xpath_node b : page.body.select_nodes(".//a:blip")) embeds.push_back(b.node().attribute("r:embed").value());
    ASSERT_EQ(embeds.size(), 2u);
    EXPECT_EQ(embeds[0], embeds[1]);
    int media = 0;
    for (const auto& [name, bytes] : page.parts) media += name.rfind("word/media/", 0) == 0;
    EXPECT_EQ(media, 2) << "the footer has relationships of its own";
    EXPECT_NE(page.parts.at("word/_rels/footer1.xml.rels").find("image"), std::string::npos);

    pugi::xml_node normal = page.styles.document_element().find_child_by_attribute("w:style", "w:styleId", "Normal");
    pugi::xml_node rpr = normal.child("w:rPr");
    EXPECT_STREQ(rpr.last_child().name(), "w:lang") << "the last property in schema order";
    EXPECT_STREQ(rpr.child("w:lang").attribute("w:bidi").value(), "ur-IN");
}

}  // namespace
}  // namespace vellumark
