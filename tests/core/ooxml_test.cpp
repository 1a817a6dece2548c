// The WordprocessingML layer on its own: the package it writes, the order of
// property elements Word insists on, tables, pictures, fields and text that
// must survive any input.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <set>
#include <system_error>

#include "core/ooxml.h"
#include "core/setup.h"
#include "support/test_support.h"

namespace vellumark::ooxml {
namespace {

// A 4 x 2 pixel red PNG.
const std::string PNG(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00\x00\x02\x08\x02"
    "\x00\x00\x00\xf0\xca\xea\x34\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63\x38\x21\x27\x07\x47\x0c\xc8\x1c"
    "\x00\x6f\x0a\x08\x21\x06\xa5\xd2\x76\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    73);

struct Parsed {
    std::map<std::string, std::string> parts;
    std::map<std::string, std::unique_ptr<pugi::xml_document>> xml;

    explicit Parsed(const std::string& bytes) : parts(read_package_bytes(bytes)) {
        for (const auto& [name, data] : parts) {
            if (name.size() < 4 || (name.substr(name.size() - 4) != ".xml" && name.substr(name.size() - 5) != ".rels"))
                continue;
            auto doc = std::make_unique<pugi::xml_document>();
            // Whitespace-only text (a run of one space) is content here.
            pugi::xml_parse_result r =
                doc->load_buffer(data.data(), data.size(), pugi::parse_default | pugi::parse_ws_pcdata);
            EXPECT_TRUE(r) << name << ": " << r.description();
            xml[name] = std::move(doc);
        }
    }
    pugi::xml_node root(const std::string& part) const {
        auto it = xml.find(part);
        return it == xml.end() ? pugi::xml_node() : it->second->document_element();
    }
};

std::vector<std::string> child_names(pugi::xml_node n) {
    std::vector<std::string> out;
    for (pugi::xml_node c : n.children()) out.push_back(c.name());
    return out;
}

// The text of a paragraph's w:t elements, with w:tab as "\t" and w:br as "\n".
std::string text_of(pugi::xml_node p) {
    std::string out;
    pugi::xpath_node_set nodes = p.select_nodes(".//w:t | .//w:tab[not(ancestor::w:tabs)] | .//w:br");
    nodes.sort();  // a union comes in no particular order
    for (pugi::xpath_node x : nodes) {
        std::string name = x.node().name();
        if (name == "w:t") out += x.node().text().get();
        else if (name == "w:tab") out += "\t";
        else out += "\n";
    }
    return out;
}

TEST(OoxmlPackage, EveryPartIsTypedRelatedAndParses) {
    Document doc;
    doc.properties({.title = "A & B <title>", .author = "Vellumark", .last_modified_by = "Vellumark"});
    doc.body().add_paragraph().text("Body").picture(PNG, 36);
    doc.footer().first_paragraph().text("Foot").picture(PNG, 18);
    Parsed pkg(doc.bytes());

    // Content types: every Override names a part that exists, every part is typed.
    pugi::xml_node types = pkg.root("[Content_Types].xml");
    ASSERT_TRUE(types);
    std::set<std::string> defaults;
    for (pugi::xml_node d : types.children("Default")) defaults.insert(d.attribute("Extension").value());
    EXPECT_EQ(defaults, (std::set<std::string>{"rels", "xml", "png"}));
    std::set<std::string> overridden;
    for (pugi::xml_node o : types.children("Override")) {
        std::string part = std::string(o.attribute("PartName").value()).substr(1);
        EXPECT_TRUE(pkg.parts.count(part)) << part;
        overridden.insert(part);
    }
    for (const char* p : {"word/document.xml", "word/styles.xml", "word/settings.xml", "word/footer1.xml",
                          "docProps/core.xml", "docProps/app.xml"})
        EXPECT_TRUE(overridden.count(p)) << p;

    // Relationships resolve to parts of the package.
    auto check_rels = [&](const std::string& rels, const std::string& base) {
        pugi::xml_node root = pkg.root(rels);
        ASSERT_TRUE(root) << rels;
        std::set<std::string> ids;
        for (pugi::xml_node r : root.children("Relationship")) {
            EXPECT_TRUE(ids.insert(r.attribute("Id").value()).second) << "duplicate id in " << rels;
            std::string target = base + r.attribute("Target").value();
            EXPECT_TRUE(pkg.parts.count(target)) << rels << " -> " << target;
        }
    };
    check_rels("_rels/.rels", "");
    check_rels("word/_rels/document.xml.rels", "word/");
    check_rels("word/_rels/footer1.xml.rels", "word/");

    // The footer is the section's default footer.
    pugi::xml_node sect = pkg.root("word/document.xml").child("w:body").child("w:sectPr");
    EXPECT_EQ(sect.first_child().name(), std::string("w:footerReference"));
    EXPECT_STREQ(sect.child("w:footerReference").attribute("w:type").value(), "default");
    EXPECT_EQ(std::string(sect.last_child().name()), "w:pgMar");

    // Each picture's relationship is in the relationships of its own part, and
    // the drawing ids are unique.
    auto image_target = [&](const std::string& part, const std::string& rels) {
        pugi::xml_node blip = pkg.root(part).select_node(".//a:blip").node();
        std::string rid = blip.attribute("r:embed").value();
        pugi::xml_node rel = pkg.root(rels).find_child_by_attribute("Relationship", "Id", rid.c_str());
        return std::string(rel.attribute("Target").value());
    };
    std::string body_image = image_target("word/document.xml", "word/_rels/document.xml.rels");
    std::string foot_image = image_target("word/footer1.xml", "word/_rels/footer1.xml.rels");
    EXPECT_NE(body_image, "");
    EXPECT_NE(foot_image, "");
    EXPECT_NE(body_image, foot_image);
    EXPECT_EQ(pkg.parts["word/" + body_image], PNG);
    EXPECT_NE(pkg.root("word/document.xml").select_node(".//wp:docPr").node().attribute("id").as_int(),
              pkg.root("word/footer1.xml").select_node(".//wp:docPr").node().attribute("id").as_int());

    // Core properties: exactly title, author and last-modified-by, escaped by the library.
    pugi::xml_node core = pkg.root("docProps/core.xml");
    EXPECT_EQ(child_names(core), (std::vector<std::string>{"dc:title", "dc:creator", "cp:lastModifiedBy"}));
    EXPECT_STREQ(core.child("dc:title").text().get(), "A & B <title>");
}

TEST(OoxmlPackage, PictureSizeFollowsThePictureAndRejectsOtherData) {
    Document doc;
    Paragraph p = doc.body().add_paragraph();
    p.picture(PNG, 72);  // 4 x 2 pixels, one inch wide -> half an inch high
    Parsed pkg(doc.bytes());
    pugi::xml_node ext = pkg.root("word/document.xml").select_node(".//wp:extent").node();
    EXPECT_EQ(ext.attribute("cx").as_llong(), 914400);
    EXPECT_EQ(ext.attribute("cy").as_llong(), 457200);
    EXPECT_THROW(p.picture("not a picture", 10), std::invalid_argument);
    EXPECT_EQ(png_size(PNG), std::make_pair(uint32_t(4), uint32_t(2)));
}

TEST(OoxmlProperties, ParagraphAndRunPropertiesInSchemaOrder) {
    Document doc;
    Paragraph p = doc.body().add_paragraph({.style = "Footer",
                                            .keep_next = true,
                                            .tabs = {{TabAlign::Center, 100}, {TabAlign::Right, 200.5}},
                                            .bidi = true,
                                            .space_before = 3,
                                            .space_after = 0,
                                            .line_multiple = 1.15,
                                            .left_indent = 82,
                                            .hanging = 58,
                                            .align = "both"});
    p.text("x", {.bold = true,
                 .italic = true,
                 .underline = true,
                 .size = 10.5,
                 .font = "Nirmala UI",
                 .color = "1F3A5F",
                 .complex_script = true,
                 .rtl = true});
    Parsed pkg(doc.bytes());
    pugi::xml_node wp = pkg.root("word/document.xml").child("w:body").child("w:p");
    pugi::xml_node ppr = wp.child("w:pPr");
    EXPECT_EQ(child_names(ppr),
              (std::vector<std::string>{"w:pStyle", "w:keepNext", "w:tabs", "w:bidi", "w:spacing", "w:ind", "w:jc"}));
    EXPECT_EQ(std::string(wp.first_child().name()), "w:pPr");
    pugi::xml_node tab2 = ppr.child("w:tabs").last_child();
    EXPECT_STREQ(tab2.attribute("w:val").value(), "right");
    EXPECT_EQ(tab2.attribute("w:pos").as_int(), 4010);
    pugi::xml_node sp = ppr.child("w:spacing");
    EXPECT_EQ(sp.attribute("w:before").as_int(), 60);
    EXPECT_EQ(sp.attribute("w:after").as_int(), 0);  // written although zero
    EXPECT_EQ(sp.attribute("w:line").as_int(), 276);
    EXPECT_STREQ(sp.attribute("w:lineRule").value(), "auto");
    EXPECT_EQ(ppr.child("w:ind").attribute("w:left").as_int(), 1640);
    EXPECT_EQ(ppr.child("w:ind").attribute("w:hanging").as_int(), 1160);

    pugi::xml_node rpr = wp.child("w:r").child("w:rPr");
    EXPECT_EQ(child_names(rpr), (std::vector<std::string>{"w:rFonts", "w:b", "w:bCs", "w:i", "w:iCs", "w:color",
                                                          "w:sz", "w:szCs", "w:u", "w:rtl"}));
    for (const char* slot : {"w:ascii", "w:hAnsi", "w:cs", "w:eastAsia"})
        EXPECT_STREQ(rpr.child("w:rFonts").attribute(slot).value(), "Nirmala UI") << slot;
    EXPECT_STREQ(rpr.child("w:sz").attribute("w:val").value(), "21");  // half points, cut to a whole number
    EXPECT_STREQ(rpr.child("w:szCs").attribute("w:val").value(), "21");
    EXPECT_STREQ(rpr.child("w:u").attribute("w:val").value(), "single");

    // A plain run carries no property element at all; an exact line height.
    Document plain;
    plain.body().add_paragraph({.line_exact = 212.6}).text("y");
    Parsed pkg2(plain.bytes());
    pugi::xml_node p2 = pkg2.root("word/document.xml").child("w:body").child("w:p");
    EXPECT_FALSE(p2.child("w:r").child("w:rPr"));
    EXPECT_EQ(p2.child("w:pPr").child("w:spacing").attribute("w:line").as_int(), 4252);
    EXPECT_STREQ(p2.child("w:pPr").child("w:spacing").attribute("w:lineRule").value(), "exact");
}

TEST(OoxmlTable, FixedWidthsShadingMarginsAndRightToLeft) {
    Document doc;
    Container body = doc.body();
    body.add_paragraph().text("before");
    Table t = body.add_table(2, {.widths = {cm(1.3), cm(16.7)},
                                 .bidi_visual = true,
                                 .cell_margins = CellMargins{2.75, 2.75, 6, 6}});
    ASSERT_EQ(t.rows(), 2);
    ASSERT_EQ(t.columns(), 2);
    t.cell(0, 0).shade("E8F1FB");
    t.cell(0, 0).shade("FDECEA");  // a second shade replaces the first
    Cell c = t.cell(1, 1);
    c.first_paragraph().text("first");
    c.add_paragraph({.bidi = true, .align = "right"}).text("second");
    EXPECT_EQ(c.paragraphs().size(), 2u);
    EXPECT_THROW(t.cell(2, 0), std::out_of_range);
    Parsed pkg(doc.bytes());

    pugi::xml_node body_xml = pkg.root("word/document.xml").child("w:body");
    EXPECT_EQ(child_names(body_xml), (std::vector<std::string>{"w:p", "w:tbl", "w:sectPr"}));
    pugi::xml_node tbl = body_xml.child("w:tbl");
    pugi::xml_node pr = tbl.child("w:tblPr");
    EXPECT_EQ(child_names(pr),
              (std::vector<std::string>{"w:bidiVisual", "w:tblW", "w:jc", "w:tblLayout", "w:tblCellMar"}));
    EXPECT_STREQ(pr.child("w:jc").attribute("w:val").value(), "center");
    EXPECT_STREQ(pr.child("w:tblLayout").attribute("w:type").value(), "fixed");
    pugi::xml_node mar = pr.child("w:tblCellMar");
    EXPECT_EQ(child_names(mar), (std::vector<std::string>{"w:top", "w:left", "w:bottom", "w:right"}));
    EXPECT_EQ(mar.child("w:top").attribute("w:w").as_int(), 55);
    EXPECT_EQ(mar.child("w:left").attribute("w:w").as_int(), 120);
    std::vector<int> grid;
    for (pugi::xml_node g : tbl.child("w:tblGrid").children("w:gridCol")) grid.push_back(g.attribute("w:w").as_int());
    EXPECT_EQ(grid, (std::vector<int>{737, 9468}));
    EXPECT_EQ(pr.child("w:tblW").attribute("w:w").as_int(), twips(cm(1.3) + cm(16.7)));

    for (pugi::xml_node tr : tbl.children("w:tr")) {
        EXPECT_TRUE(tr.child("w:trPr").child("w:cantSplit"));
        for (pugi::xml_node tc : tr.children("w:tc")) {
            // Word calls a file corrupt when a cell does not end with a paragraph.
            EXPECT_STREQ(tc.last_child().name(), "w:p");
            EXPECT_STREQ(tc.child("w:tcPr").child("w:tcW").attribute("w:type").value(), "dxa");
        }
    }
    pugi::xml_node tcpr = tbl.child("w:tr").child("w:tc").child("w:tcPr");
    EXPECT_EQ(child_names(tcpr), (std::vector<std::string>{"w:tcW", "w:shd"}));
    EXPECT_STREQ(tcpr.child("w:shd").attribute("w:val").value(), "clear");
    EXPECT_STREQ(tcpr.child("w:shd").attribute("w:color").value(), "auto");
    EXPECT_STREQ(tcpr.child("w:shd").attribute("w:fill").value(), "FDECEA");
    pugi::xml_node cell = tbl.child("w:tr").next_sibling("w:tr").last_child();
    std::vector<std::string> cell_texts;
    for (pugi::xml_node p : cell.children("w:p")) cell_texts.push_back(text_of(p));
    EXPECT_EQ(cell_texts, (std::vector<std::string>{"first", "second"}));
}

TEST(OoxmlText, AnyTypedTextGivesValidXmlAndSurvives) {
    struct Case {
        std::string in;
        std::string out;
    };
    const std::string long_value(5000, 'x');
    const Case cases[] = {
        {"<b>&amp; \"quoted\" 'single' ]]> </w:t>", "<b>&amp; \"quoted\" 'single' ]]> </w:t>"},
        {std::string("a\x01" "b\x1f" "c\x7f" "d\x0b" "e", 9), "abc\x7f" "de"},  // C0 controls dropped, DEL allowed
        {"\xef\xbf\xbe\xef\xbf\xbf" "ok", "ok"},                                  // U+FFFE, U+FFFF
        {"\xed\xa0\x80" "lone surrogate", "lone surrogate"},
        {"bad \xff\xfe bytes \xc3", "bad  bytes "},
        {"\xc0\xaf" "overlong", "overlong"},
        {"రామ కృష్ణ", "రామ కృష్ణ"},
        {"کرایہ نامہ ₹16,000", "کرایہ نامہ ₹16,000"},
        {"😀 emoji", "😀 emoji"},
        {long_value, long_value},
        {"line one\nline two\r\nthree\tfour", "line one\nline two\nthree\tfour"},
    };
    Document doc;
    Container body = doc.body();
    for (const auto& c : cases) body.add_paragraph().text(c.in);
    body.add_paragraph().field("PAGE \x02", "1\x03");
    Parsed pkg(doc.bytes());
    pugi::xml_node b = pkg.root("word/document.xml").child("w:body");
    size_t i = 0;
    for (pugi::xml_node p : b.children("w:p")) {
        if (i < std::size(cases)) {
            EXPECT_EQ(text_of(p), cases[i].out) << "case " << i;
        }
        ++i;
    }
    EXPECT_EQ(i, std::size(cases) + 1);
    pugi::xml_node fld = b.select_node(".//w:fldSimple").node();
    EXPECT_STREQ(fld.attribute("w:instr").value(), "PAGE ");
    EXPECT_EQ(text_of(fld), "1");
    // Leading and trailing spaces are kept.
    Document spaced;
    spaced.body().add_paragraph().text("  two spaces  ");
    Parsed pkg2(spaced.bytes());
    pugi::xml_node t = pkg2.root("word/document.xml").select_node(".//w:t").node();
    EXPECT_STREQ(t.attribute("xml:space").value(), "preserve");
    EXPECT_STREQ(t.text().get(), "  two spaces  ");
    // A text that is empty after cleaning writes no run.
    Document empty;
    empty.body().add_paragraph().text("").text("\x01");
    Parsed pkg3(empty.bytes());
    EXPECT_FALSE(pkg3.root("word/document.xml").select_node(".//w:r"));
}

TEST(OoxmlDocument, SectionNormalStyleAndFixedParts) {
    Document doc;
    doc.page({.width = 612, .height = 1008, .top = cm(2), .bottom = cm(3), .left = cm(2.54), .right = cm(1.5),
              .header = 36, .footer = cm(1)});
    doc.page({.width = 595.3, .height = 841.9, .top = cm(2), .bottom = cm(3), .left = cm(2.54), .right = cm(1.5),
              .header = 36, .footer = cm(1)});  // a second call replaces the first
    doc.normal_style({.font = "Times New Roman", .size = 13, .space_before = 0, .space_after = 0, .line_multiple = 1.5});
    Parsed pkg(doc.bytes());
    pugi::xml_node sect = pkg.root("word/document.xml").child("w:body").child("w:sectPr");
    EXPECT_EQ(child_names(sect), (std::vector<std::string>{"w:pgSz", "w:pgMar"}));  // no footer asked for
    EXPECT_EQ(sect.child("w:pgSz").attribute("w:w").as_int(), 11906);
    EXPECT_EQ(sect.child("w:pgSz").attribute("w:h").as_int(), 16838);
    pugi::xml_node mar = sect.child("w:pgMar");
    EXPECT_EQ(mar.attribute("w:top").as_int(), 1134);
    EXPECT_EQ(mar.attribute("w:bottom").as_int(), 1701);
    EXPECT_EQ(mar.attribute("w:left").as_int(), 1440);
    EXPECT_EQ(mar.attribute("w:right").as_int(), 850);
    EXPECT_EQ(mar.attribute("w:footer").as_int(), 567);
    EXPECT_FALSE(pkg.parts.count("word/footer1.xml"));

    pugi::xml_node styles = pkg.root("word/styles.xml");
    pugi::xml_node normal = styles.find_child_by_attribute("w:style", "w:styleId", "Normal");
    ASSERT_TRUE(normal);
    for (const char* slot : {"w:ascii", "w:hAnsi", "w:cs", "w:eastAsia"})
        EXPECT_STREQ(normal.child("w:rPr").child("w:rFonts").attribute(slot).value(), "Times New Roman");
    EXPECT_STREQ(normal.child("w:rPr").child("w:sz").attribute("w:val").value(), "26");
    EXPECT_STREQ(normal.child("w:pPr").child("w:spacing").attribute("w:line").value(), "360");
    // The default table style draws no borders; the Footer style has no tab stops.
    pugi::xml_node table = styles.find_child_by_attribute("w:style", "w:styleId", "TableNormal");
    EXPECT_STREQ(table.attribute("w:default").value(), "1");
    for (pugi::xml_node b : table.child("w:tblPr").child("w:tblBorders").children())
        EXPECT_STREQ(b.attribute("w:val").value(), "nil") << b.name();
    pugi::xml_node footer = styles.find_child_by_attribute("w:style", "w:styleId", "Footer");
    ASSERT_TRUE(footer);
    EXPECT_FALSE(footer.select_node(".//w:tabs"));
    EXPECT_TRUE(pkg.root("word/settings.xml"));
}

TEST(OoxmlDocument, ErrorsReachTheCaller) {
    test::TempDir tmp;
    Document doc;
    doc.body().add_paragraph().text("x");
    EXPECT_THROW(doc.save(tmp / "missing" / "x.docx"), std::system_error);
    doc.save(tmp / "x.docx");
    EXPECT_EQ(read_package(tmp / "x.docx").count("word/document.xml"), 1u);
    EXPECT_THROW(read_package_bytes("this is not a zip archive"), std::runtime_error);
}

}  // namespace
}  // namespace vellumark::ooxml
