/*
 * Builds a Word document as separate WordprocessingML parts, each held as a pugixml tree, and
 * packs them into a zip archive with libzip; it also unpacks an archive into a map of entry names
 * to contents. Document::Impl owns one tree per part plus the relationship lists. Container,
 * Paragraph, Table and Cell are lightweight handles on nodes in those trees that append content in
 * schema order, and Paragraph::picture calls back into Document to register its image. Text is
 * cleaned by xml_text before it reaches a tree. Document::bytes serialises every part, writes the
 * content types and zips them, and save hands that result to atomic_write.
 */
#include "core/ooxml.h"

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "core/fileutil.h"

namespace vellumark::ooxml {

// The fixed parts, compiled in from core/docx/*.xml.
namespace resources {
// Each holds the full text of a part, declaration included; a Document parses all three in its
// constructor, and load() throws logic_error if one does not parse.
extern const std::string_view styles_xml;
extern const std::string_view settings_xml;
extern const std::string_view app_xml;
}  // namespace resources

namespace {

// Namespace URIs that part_root() declares on each part root; the prefixes used in node names
// throughout (w:, r:, wp:, a:, pic:) must match these declarations.
constexpr const char* NS_W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* NS_R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* NS_WP = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr const char* NS_A = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char* NS_PIC = "http://schemas.openxmlformats.org/drawingml/2006/picture";
constexpr const char* NS_PKG_RELS = "http://schemas.openxmlformats.org/package/2006/relationships";
// Prefix for relationship types, to which callers append the type name, as in REL + "styles".
constexpr const char* REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// English Metric Units per point, the unit of wp:extent and a:ext; for example a 72-point width is
// 914400 EMU.
constexpr long EMU_PER_POINT = 12700;

// Parts at least this long are compressed in the package; smaller ones are stored.
constexpr size_t DEFLATE_FROM = 4096;
// zlib's fastest level: WordprocessingML is so repetitive that it still
// shrinks to a fifth, at several times the speed of the default level.
constexpr zip_uint32_t DEFLATE_LEVEL = 1;

std::string num(long v) { return std::to_string(v); }

// A number in half points (w:sz), cut to a whole number as Word expects and
// kept within the sizes Word takes (1 to 1638 points): w:sz is unsigned, and a
// size out of range makes Word call the file corrupt.
std::string half_points(double pt) {
    if (!(pt * 2 >= 2)) return num(2);  // NaN too
    if (pt * 2 > 3276) return num(3276);
    // Fractions are cut, not rounded: 10.75 pt gives 21.5 and becomes w:sz 21. The negated test
    // above is false for NaN, so NaN, negatives and anything under one point all give 2.
    return num(static_cast<long>(pt * 2));
}

// A length where the format wants an unsigned whole number of twips (page
// size, left and right margins, column widths, space before and after,
// hanging indents): never negative.
int unsigned_twips(double points) { return std::max(0, twips(points)); }

// Line spacing as a multiple (lineRule "auto") in 240ths of a line, kept to
// what Word offers (0.06 to 132 lines).
int line_240ths(double multiple) {
    // For example a multiple of 1.15 gives lround(276) = 276. NaN, negatives and anything under
    // 15/240 take the floor of 15.
    if (!(multiple * 240 >= 15)) return 15;  // NaN too
    if (multiple * 240 > 31680) return 31680;
    return static_cast<int>(std::lround(multiple * 240));
}

// Appends an element with no attributes; add_val below appends one carrying a w:val attribute.
pugi::xml_node add(pugi::xml_node parent, const char* name) { return parent.append_child(name); }

pugi::xml_node add_val(pugi::xml_node parent, const char* name, const std::string& val) {
    pugi::xml_node n = parent.append_child(name);
    n.append_attribute("w:val") = val.c_str();
    return n;
}

// Overwrites the attribute if present, otherwise appends it, so editing a parsed resource never
// duplicates an attribute. On a null node, as when normal_style finds no such element, pugixml's
// calls have no effect.
void set(pugi::xml_node n, const char* attr, const std::string& value) {
    pugi::xml_attribute a = n.attribute(attr);
    if (!a) a = n.append_attribute(attr);
    a = value.c_str();
}

// prepend_child puts the declaration ahead of any root element, so this works on an empty tree or
// one that already has content.
void declare(pugi::xml_document& doc) {
    pugi::xml_node decl = doc.prepend_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    decl.append_attribute("standalone") = "yes";
}

// Every part carries its own declaration node (declare() or the parsed resource).
std::string serialise(const pugi::xml_document& doc) {
    // Straight into a string: a string stream would copy every byte twice more.
    struct Writer : pugi::xml_writer {
        std::string out;
        void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
    } writer;
    // format_no_declaration stops pugixml adding a default declaration, so the declaration node
    // already in each tree is the one written; that is why every part must carry one.
    doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(writer.out);
}

void load(pugi::xml_document& doc, std::string_view text) {
    // parse_declaration keeps the resource's own declaration node so serialise() writes it back. A
    // failure means the compiled-in text is broken, reported as logic_error.
    pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration);
    if (!r) throw std::logic_error(std::string("built-in document part does not parse: ") + r.description());
}

// The root of a WordprocessingML part with every namespace our content uses.
pugi::xml_node part_root(pugi::xml_document& doc, const char* name) {
    declare(doc);
    pugi::xml_node root = doc.append_child(name);
    root.append_attribute("xmlns:w") = NS_W;
    root.append_attribute("xmlns:r") = NS_R;
    root.append_attribute("xmlns:wp") = NS_WP;
    root.append_attribute("xmlns:a") = NS_A;
    root.append_attribute("xmlns:pic") = NS_PIC;
    return root;
}

// Relationships of one part.
struct Rels {
    pugi::xml_document doc;
    pugi::xml_node root;
    // Number of the next id: ids run rId1, rId2 and so on in the order add is called, so empty()
    // is true exactly when nothing has been added.
    int next = 1;
    Rels() {
        declare(doc);
        root = doc.append_child("Relationships");
        root.append_attribute("xmlns") = NS_PKG_RELS;
    }
    // Returns the new id for the caller to store in r:id or r:embed; the target is relative to the
    // part these relationships belong to.
    std::string add(const std::string& type, const std::string& target) {
        std::string id = "rId" + std::to_string(next++);
        pugi::xml_node r = root.append_child("Relationship");
        r.append_attribute("Id") = id.c_str();
        r.append_attribute("Type") = type.c_str();
        r.append_attribute("Target") = target.c_str();
        return id;
    }
    bool empty() const { return next == 1; }
};

// complex_script on its own writes nothing, so it is left out of this test; it only adds the
// complex-script twins of b, i and sz.
void write_run_props(pugi::xml_node r, const RunProps& p) {
    bool any = p.bold || p.italic || p.underline || p.size || p.font || p.color || p.rtl;
    if (!any) return;
    // Prepending keeps w:rPr as the run's first child even though the text, tab or drawing has
    // already been appended, as the schema requires.
    pugi::xml_node rpr = r.prepend_child("w:rPr");
    // Schema order: rFonts, b, bCs, i, iCs, color, sz, szCs, u, rtl.
    if (p.font) {
        pugi::xml_node f = add(rpr, "w:rFonts");
        // The same font goes into all four script slots so every script in the run uses it.
        for (const char* slot : {"w:ascii", "w:hAnsi", "w:cs", "w:eastAsia"}) f.append_attribute(slot) = p.font->c_str();
    }
    if (p.bold) {
        add(rpr, "w:b");
        if (p.complex_script) add(rpr, "w:bCs");
    }
    if (p.italic) {
        add(rpr, "w:i");
        if (p.complex_script) add(rpr, "w:iCs");
    }
    if (p.color) add_val(rpr, "w:color", *p.color);
    if (p.size) {
        add_val(rpr, "w:sz", half_points(*p.size));
        if (p.complex_script) add_val(rpr, "w:szCs", half_points(*p.size));
    }
    if (p.underline) add_val(rpr, "w:u", "single");
    if (p.rtl) add(rpr, "w:rtl");
}

// Maps the enum to the w:val of a w:tab; Left and any value outside the enum give "left".
const char* tab_name(TabAlign a) {
    switch (a) {
        case TabAlign::Center: return "center";
        case TabAlign::Right: return "right";
        case TabAlign::Left: break;
    }
    return "left";
}

// Appends the text of one run: line feeds as w:br, tabs as w:tab.
void write_text(pugi::xml_node r, const std::string& text) {
    // Gathers ordinary characters until a break or tab, so each stretch becomes one w:t, whose
    // xml:space preserve keeps leading and trailing spaces.
    std::string chunk;
    auto flush = [&] {
        if (chunk.empty()) return;
        pugi::xml_node t = add(r, "w:t");
        t.append_attribute("xml:space") = "preserve";
        t.text().set(chunk.c_str());
        chunk.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            // A CR followed by LF is skipped so the pair gives one w:br, and a lone CR becomes LF:
            // "a\r\nb\rc" gives t(a), br, t(b), br, t(c).
            if (i + 1 < text.size() && text[i + 1] == '\n') continue;
            c = '\n';
        }
        if (c == '\n') {
            flush();
            add(r, "w:br");
        } else if (c == '\t') {
            flush();
            add(r, "w:tab");
        } else {
            chunk += c;
        }
    }
    // Writes what follows the last break or tab; empty text produces no w:t at all.
    flush();
}

// Reads four bytes at the offset as a big-endian unsigned integer; the caller must make sure at +
// 3 lies within s.
uint32_t be32(std::string_view s, size_t at) {
    return (uint32_t(uint8_t(s[at])) << 24) | (uint32_t(uint8_t(s[at + 1])) << 16) |
           (uint32_t(uint8_t(s[at + 2])) << 8) | uint32_t(uint8_t(s[at + 3]));
}

// Thrown by bytes() for any libzip failure, carrying libzip's message.
struct ZipError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

int twips(double points) {
    // Saturates instead of overflowing: no measure in a document comes near
    // 22 inches, but a damaged setting or block must still give a whole number.
    constexpr double LIMIT = 31680 * 20;  // twips in 22 inches, Word's largest page, twenty times over
    // For example 12.5 points gives 250 twips. NaN gives 0, and values beyond LIMIT (633600 twips)
    // saturate with their sign.
    const double t = points * 20;
    if (std::isnan(t)) return 0;
    if (t < -LIMIT) return -static_cast<int>(LIMIT);
    if (t > LIMIT) return static_cast<int>(LIMIT);
    return static_cast<int>(std::lround(t));
}

std::string xml_text(std::string_view s) {
    // Copies the bytes of each valid, XML-allowed UTF-8 sequence unchanged and drops everything
    // else, so the output is never longer than the input.
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp = 0;
        size_t len = 0;
        // The lead byte sets the sequence length and the top bits of the code point: 0xC3 gives
        // len 2 and cp 3, and a following 0xA9 makes cp 0xE9.
        if (c < 0x80) cp = c, len = 1;
        else if ((c & 0xE0) == 0xC0) cp = c & 0x1F, len = 2;
        else if ((c & 0xF0) == 0xE0) cp = c & 0x0F, len = 3;
        else if ((c & 0xF8) == 0xF0) cp = c & 0x07, len = 4;
        else {
            ++i;  // a stray continuation byte or an invalid lead byte
            continue;
        }
        // A sequence cut short by the end of the input ends the scan, and its partial bytes are
        // dropped.
        if (i + len > s.size()) break;
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // A bad continuation byte drops only the lead byte; the scan resumes at the next byte,
        // which is judged on its own.
        if (!ok) {
            ++i;
            continue;
        }
        // Overlong forms, surrogates and what XML 1.0 does not allow are dropped.
        static const uint32_t min_for_len[] = {0, 0, 0x80, 0x800, 0x10000};
        // min_for_len rejects overlong forms: 0xC0 0x80 decodes to 0 with len 2, below 0x80.
        // Surrogates (D800 to DFFF), FFFE, FFFF and control characters other than tab, LF and CR
        // fall outside every range.
        bool allowed = cp >= min_for_len[len] &&
                       (cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
                        (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF));
        if (allowed) out.append(s.substr(i, len));
        i += len;
    }
    return out;
}

std::optional<std::pair<uint32_t, uint32_t>> png_size(std::string_view png) {
    // Checks the PNG signature and that the first chunk is IHDR, whose width and height sit
    // big-endian at bytes 16 and 20.
    static const char SIG[] = "\x89PNG\r\n\x1a\n";
    if (png.size() < 24 || png.substr(0, 8) != std::string_view(SIG, 8) || png.substr(12, 4) != "IHDR")
        return std::nullopt;
    uint32_t w = be32(png, 16), h = be32(png, 20);
    // A zero dimension is rejected, which also keeps picture() from dividing by zero.
    if (w == 0 || h == 0) return std::nullopt;
    return std::make_pair(w, h);
}

// ================================================================ Paragraph

Paragraph& Paragraph::props(const ParaProps& p) {
    // Any earlier w:pPr is removed, so on repeated calls the last one wins instead of adding a
    // second w:pPr.
    if (pugi::xml_node old = p_.child("w:pPr")) p_.remove_child(old);
    pugi::xml_node ppr = p_.prepend_child("w:pPr");
    // Schema order: pStyle, keepNext, tabs, bidi, spacing, ind, jc.
    if (p.style) add_val(ppr, "w:pStyle", *p.style);
    if (p.keep_next) add(ppr, "w:keepNext");
    if (!p.tabs.empty()) {
        pugi::xml_node tabs = add(ppr, "w:tabs");
        for (const auto& t : p.tabs) {
            pugi::xml_node tab = add_val(tabs, "w:tab", tab_name(t.align));
            tab.append_attribute("w:pos") = twips(t.pos);
        }
    }
    if (p.bidi) add(ppr, "w:bidi");
    // w:spacing is written only if one of the four values is set; when both line settings are
    // given, the exact height wins.
    if (p.space_before || p.space_after || p.line_multiple || p.line_exact) {
        pugi::xml_node sp = add(ppr, "w:spacing");
        if (p.space_before) sp.append_attribute("w:before") = unsigned_twips(*p.space_before);
        if (p.space_after) sp.append_attribute("w:after") = unsigned_twips(*p.space_after);
        if (p.line_exact) {
            sp.append_attribute("w:line") = twips(*p.line_exact);
            sp.append_attribute("w:lineRule") = "exact";
        } else if (p.line_multiple) {
            sp.append_attribute("w:line") = line_240ths(*p.line_multiple);
            sp.append_attribute("w:lineRule") = "auto";
        }
    }
    // w:ind is left out when both values are zero; a negative hanging value still writes the
    // attribute, clamped to 0.
    if (p.left_indent != 0 || p.hanging != 0) {
        pugi::xml_node ind = add(ppr, "w:ind");
        ind.append_attribute("w:left") = twips(p.left_indent);
        if (p.hanging != 0) ind.append_attribute("w:hanging") = unsigned_twips(p.hanging);
    }
    if (p.align) add_val(ppr, "w:jc", *p.align);
    // An empty w:pPr is removed, so a paragraph with default properties carries none.
    if (!ppr.first_child()) p_.remove_child(ppr);
    return *this;
}

Paragraph& Paragraph::text(std::string_view text, const RunProps& props) {
    // Text that is empty after cleaning adds no run at all.
    std::string clean = xml_text(text);
    if (clean.empty()) return *this;
    pugi::xml_node r = add(p_, "w:r");
    write_text(r, clean);
    write_run_props(r, props);
    return *this;
}

// A run holding only a w:tab, so the tab can carry properties of its own.
Paragraph& Paragraph::tab(const RunProps& props) {
    pugi::xml_node r = add(p_, "w:r");
    add(r, "w:tab");
    write_run_props(r, props);
    return *this;
}

Paragraph& Paragraph::page_break() {
    pugi::xml_node r = add(p_, "w:r");
    add(r, "w:br").append_attribute("w:type") = "page";
    return *this;
}

// A simple field whose result Word computes from instr; shown is the text displayed until then.
// Both are cleaned, but unlike text() an empty shown still writes the run.
Paragraph& Paragraph::field(std::string_view instr, std::string_view shown, const RunProps& props) {
    pugi::xml_node f = add(p_, "w:fldSimple");
    f.append_attribute("w:instr") = xml_text(instr).c_str();
    pugi::xml_node r = add(f, "w:r");
    write_text(r, xml_text(shown));
    write_run_props(r, props);
    return *this;
}

Paragraph& Paragraph::picture(const std::string& png, double width, const RunProps& props) {
    auto size = png_size(png);
    if (!size) throw std::invalid_argument("not a PNG picture");
    // Height follows the image's aspect ratio: a width of 144 pt on a 200 by 100 PNG gives cx
    // 1828800 and cy 914400 EMU.
    long cx = std::lround(width * EMU_PER_POINT);
    long cy = std::lround(width * EMU_PER_POINT * double(size->second) / double(size->first));
    // The relationship is registered in the part that holds this paragraph, so a picture in the
    // footer gets a footer relationship.
    std::string rid = doc_->add_image(p_, png);
    // The same id is written into both wp:docPr and pic:cNvPr.
    unsigned id = doc_->next_drawing_id();
    std::string name = "Picture " + std::to_string(id);

    pugi::xml_node r = add(p_, "w:r");
    // The wp:inline children are appended in schema order (extent, effectExtent, docPr,
    // cNvGraphicFramePr, graphic), and cx and cy are repeated in a:ext below.
    pugi::xml_node inl = add(add(r, "w:drawing"), "wp:inline");
    for (const char* d : {"distT", "distB", "distL", "distR"}) inl.append_attribute(d) = 0;
    pugi::xml_node ext = add(inl, "wp:extent");
    ext.append_attribute("cx") = num(cx).c_str();
    ext.append_attribute("cy") = num(cy).c_str();
    pugi::xml_node eff = add(inl, "wp:effectExtent");
    for (const char* d : {"l", "t", "r", "b"}) eff.append_attribute(d) = 0;
    pugi::xml_node docpr = add(inl, "wp:docPr");
    docpr.append_attribute("id") = id;
    docpr.append_attribute("name") = name.c_str();
    // noChangeAspect tells Word to keep the picture's proportions when it is resized.
    add(add(inl, "wp:cNvGraphicFramePr"), "a:graphicFrameLocks").append_attribute("noChangeAspect") = 1;
    pugi::xml_node data = add(add(inl, "a:graphic"), "a:graphicData");
    data.append_attribute("uri") = NS_PIC;
    pugi::xml_node pic = add(data, "pic:pic");
    pugi::xml_node nv = add(pic, "pic:nvPicPr");
    pugi::xml_node cnv = add(nv, "pic:cNvPr");
    cnv.append_attribute("id") = id;
    cnv.append_attribute("name") = name.c_str();
    add(nv, "pic:cNvPicPr");
    pugi::xml_node fill = add(pic, "pic:blipFill");
    // r:embed links the blip to the image relationship returned by add_image.
    add(fill, "a:blip").append_attribute("r:embed") = rid.c_str();
    add(add(fill, "a:stretch"), "a:fillRect");
    pugi::xml_node sp = add(pic, "pic:spPr");
    pugi::xml_node xfrm = add(sp, "a:xfrm");
    pugi::xml_node off = add(xfrm, "a:off");
    off.append_attribute("x") = 0;
    off.append_attribute("y") = 0;
    pugi::xml_node aext = add(xfrm, "a:ext");
    aext.append_attribute("cx") = num(cx).c_str();
    aext.append_attribute("cy") = num(cy).c_str();
    pugi::xml_node geom = add(sp, "a:prstGeom");
    geom.append_attribute("prst") = "rect";
    add(geom, "a:avLst");
    write_run_props(r, props);
    return *this;
}

// ================================================================ containers

pugi::xml_node Container::insert_block(const char* name) {
    // The body's w:sectPr is always its last child, so looking at the last
    // child alone keeps appending a block constant-time however long the
    // document grows (a search from the front made writing quadratic).
    pugi::xml_node last = node_.last_child();
    // In the footer, which has no w:sectPr, blocks are simply appended.
    if (last && std::strcmp(last.name(), "w:sectPr") == 0) return node_.insert_child_before(name, last);
    return node_.append_child(name);
}

Paragraph Container::add_paragraph(const ParaProps& props) {
    // props() is applied at once, so an empty ParaProps gives a bare w:p.
    Paragraph p(doc_, insert_block("w:p"));
    p.props(props);
    return p;
}

Paragraph Container::first_paragraph() {
    // Reuses the first direct paragraph if there is one, such as the empty one each table cell is
    // created with; otherwise a new one is appended.
    if (pugi::xml_node p = node_.child("w:p")) return Paragraph(doc_, p);
    return add_paragraph();
}

std::vector<Paragraph> Container::paragraphs() const {
    std::vector<Paragraph> out;
    // Only direct w:p children are listed, so paragraphs inside tables are not included.
    for (pugi::xml_node p : node_.children("w:p")) out.emplace_back(doc_, p);
    return out;
}

Table Container::add_table(int rows, const TableProps& props) {
    pugi::xml_node tbl = insert_block("w:tbl");
    double total = 0;
    // The table width written to w:tblW is the sum of the column widths.
    for (double w : props.widths) total += w;

    // Schema order: bidiVisual, tblW, jc, tblLayout, tblCellMar.
    pugi::xml_node pr = add(tbl, "w:tblPr");
    if (props.bidi_visual) add(pr, "w:bidiVisual");
    pugi::xml_node tw = add(pr, "w:tblW");
    tw.append_attribute("w:w") = unsigned_twips(total);
    tw.append_attribute("w:type") = "dxa";
    if (props.align) add_val(pr, "w:jc", *props.align);
    // Fixed layout: the columns keep the widths given here whatever the content.
    add(pr, "w:tblLayout").append_attribute("w:type") = "fixed";
    if (props.cell_margins) {
        pugi::xml_node mar = add(pr, "w:tblCellMar");
        const CellMargins& m = *props.cell_margins;
        for (auto [side, v] : {std::pair{"w:top", m.top}, {"w:left", m.left}, {"w:bottom", m.bottom},
                               {"w:right", m.right}}) {
            pugi::xml_node s = add(mar, side);
            s.append_attribute("w:w") = unsigned_twips(v);
            s.append_attribute("w:type") = "dxa";
        }
    }

    pugi::xml_node grid = add(tbl, "w:tblGrid");
    for (double w : props.widths) add(grid, "w:gridCol").append_attribute("w:w") = unsigned_twips(w);

    // Every row gets one cell per width, each with its own width and an empty w:p, since a cell
    // must contain a paragraph; a row count of zero or less adds no rows.
    for (int r = 0; r < rows; ++r) {
        pugi::xml_node tr = add(tbl, "w:tr");
        if (props.cant_split) add(add(tr, "w:trPr"), "w:cantSplit");
        for (double w : props.widths) {
            pugi::xml_node tc = add(tr, "w:tc");
            pugi::xml_node tcw = add(add(tc, "w:tcPr"), "w:tcW");
            tcw.append_attribute("w:w") = unsigned_twips(w);
            tcw.append_attribute("w:type") = "dxa";
            add(tc, "w:p");
        }
    }
    return Table(doc_, tbl);
}

Cell& Cell::shade(std::string_view fill) {
    // Relies on the w:tcPr that add_table writes into every cell; any earlier shading is replaced
    // rather than repeated.
    pugi::xml_node pr = node_.child("w:tcPr");
    if (pugi::xml_node old = pr.child("w:shd")) pr.remove_child(old);
    // w:shd follows w:tcW (and any span or borders) inside w:tcPr.
    pugi::xml_node shd = pr.insert_child_after("w:shd", pr.child("w:tcW"));
    shd.append_attribute("w:val") = "clear";
    shd.append_attribute("w:color") = "auto";
    shd.append_attribute("w:fill") = xml_text(fill).c_str();
    return *this;
}

int Table::rows() const {
    int n = 0;
    for ([[maybe_unused]] pugi::xml_node tr : tbl_.children("w:tr")) ++n;
    return n;
}

int Table::columns() const {
    int n = 0;
    // Columns are counted from w:tblGrid, not from any row.
    for ([[maybe_unused]] pugi::xml_node c : tbl_.child("w:tblGrid").children("w:gridCol")) ++n;
    return n;
}

// Walks to the row and then the cell by sibling; an index past the last row or cell leaves a null
// node and throws out_of_range.
Cell Table::cell(int row, int column) const {
    pugi::xml_node tr = tbl_.child("w:tr");
    for (int i = 0; i < row && tr; ++i) tr = tr.next_sibling("w:tr");
    pugi::xml_node tc = tr.child("w:tc");
    for (int i = 0; i < column && tc; ++i) tc = tc.next_sibling("w:tc");
    if (!tc) throw std::out_of_range("table cell " + std::to_string(row) + "," + std::to_string(column));
    return Cell(doc_, tc);
}

// ================================================================ Document

struct Document::Impl {
    // One tree per part. footer stays empty until footer() is first called, and a null footer_root
    // is the test for that in footer(), add_image and bytes().
    pugi::xml_document document, styles, settings, app, core, footer;
    // body is w:body and sect its w:sectPr, which stays the last child so insert_block places
    // every block before it.
    pugi::xml_node body, sect;
    pugi::xml_node footer_root;
    // Relationships of the package, the main document and the footer; ids in each list count from
    // rId1 independently.
    Rels package_rels, document_rels, footer_rels;
    // Pictures in the order first added, each with its full part name under word/media.
    std::vector<std::pair<std::string, std::string>> media;  // part name -> bytes
    // The same picture shown again in the same part reuses its relationship.
    std::map<std::pair<bool, std::string>, std::string> image_ids;  // (in the footer, bytes) -> id
};

// Builds the body with its w:sectPr, parses the built-in parts and registers the fixed
// relationships: rId1 to rId3 in the package, rId1 for styles and rId2 for settings in the
// document.
Document::Document() : impl_(std::make_unique<Impl>()) {
    Impl& d = *impl_;
    pugi::xml_node root = part_root(d.document, "w:document");
    d.body = add(root, "w:body");
    d.sect = add(d.body, "w:sectPr");
    load(d.styles, resources::styles_xml);
    load(d.settings, resources::settings_xml);
    load(d.app, resources::app_xml);
    d.package_rels.add("http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument",
                       "word/document.xml");
    d.package_rels.add("http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
                       "docProps/core.xml");
    d.package_rels.add(std::string(REL) + "extended-properties", "docProps/app.xml");
    d.document_rels.add(std::string(REL) + "styles", "styles.xml");
    d.document_rels.add(std::string(REL) + "settings", "settings.xml");
    // Writes default page settings and empty core properties, so both exist even if the caller
    // never sets them.
    page(PageProps{});
    properties(CoreProps{});
}

Document::~Document() = default;

void Document::page(const PageProps& page) {
    pugi::xml_node sect = impl_->sect;
    // The old w:pgSz and w:pgMar are removed, so a second call replaces them rather than
    // duplicating them.
    for (const char* n : {"w:pgSz", "w:pgMar"})
        if (pugi::xml_node old = sect.child(n)) sect.remove_child(old);
    // Schema order: footerReference, pgSz, pgMar.
    pugi::xml_node after = sect.child("w:footerReference");
    // w:pgSz goes after w:footerReference if footer() has already added one, otherwise first;
    // footer() prepends its reference, so the order holds whichever is called first.
    pugi::xml_node sz = after ? sect.insert_child_after("w:pgSz", after) : sect.prepend_child("w:pgSz");
    sz.append_attribute("w:w") = unsigned_twips(page.width);
    sz.append_attribute("w:h") = unsigned_twips(page.height);
    pugi::xml_node mar = sect.insert_child_after("w:pgMar", sz);
    // Top and bottom are written signed, while the other margins are clamped at zero.
    mar.append_attribute("w:top") = twips(page.top);
    mar.append_attribute("w:right") = unsigned_twips(page.right);
    mar.append_attribute("w:bottom") = twips(page.bottom);
    mar.append_attribute("w:left") = unsigned_twips(page.left);
    mar.append_attribute("w:header") = unsigned_twips(page.header);
    mar.append_attribute("w:footer") = unsigned_twips(page.footer);
    mar.append_attribute("w:gutter") = 0;
}

void Document::normal_style(const NormalStyle& s) {
    // Edits the Normal style of the built-in styles part in place. Each setting applies only if
    // given, and elements the resource lacks are not created, except w:lang.
    pugi::xml_node style = impl_->styles.document_element().find_child_by_attribute("w:style", "w:styleId", "Normal");
    pugi::xml_node spacing = style.child("w:pPr").child("w:spacing");
    if (s.space_before) set(spacing, "w:before", std::to_string(unsigned_twips(*s.space_before)));
    if (s.space_after) set(spacing, "w:after", std::to_string(unsigned_twips(*s.space_after)));
    if (s.line_multiple) {
        set(spacing, "w:line", std::to_string(line_240ths(*s.line_multiple)));
        set(spacing, "w:lineRule", "auto");
    }
    pugi::xml_node rpr = style.child("w:rPr");
    if (s.font) {
        std::string font = xml_text(*s.font);
        for (const char* slot : {"w:ascii", "w:hAnsi", "w:cs", "w:eastAsia"}) set(rpr.child("w:rFonts"), slot, font);
    }
    if (s.size) {
        set(rpr.child("w:sz"), "w:val", half_points(*s.size));
        set(rpr.child("w:szCs"), "w:val", half_points(*s.size));
    }
    if (s.complex_lang) {
        // w:lang is the last of the properties the style holds.
        pugi::xml_node lang = rpr.child("w:lang");
        // The resource may lack w:lang; appending it keeps it last among the run properties.
        if (!lang) lang = rpr.append_child("w:lang");
        set(lang, "w:bidi", xml_text(*s.complex_lang));
    }
}

void Document::properties(const CoreProps& props) {
    pugi::xml_document& core = impl_->core;
    // reset() drops the previous tree, so each call rewrites the whole part; an empty string
    // leaves its element out.
    core.reset();
    declare(core);
    pugi::xml_node root = core.append_child("cp:coreProperties");
    root.append_attribute("xmlns:cp") = "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
    root.append_attribute("xmlns:dc") = "http://purl.org/dc/elements/1.1/";
    root.append_attribute("xmlns:dcterms") = "http://purl.org/dc/terms/";
    root.append_attribute("xmlns:dcmitype") = "http://purl.org/dc/dcmitype/";
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    if (!props.title.empty()) add(root, "dc:title").text().set(xml_text(props.title).c_str());
    if (!props.author.empty()) add(root, "dc:creator").text().set(xml_text(props.author).c_str());
    if (!props.last_modified_by.empty())
        add(root, "cp:lastModifiedBy").text().set(xml_text(props.last_modified_by).c_str());
}

Container Document::body() { return Container(this, impl_->body); }

Container Document::footer() {
    Impl& d = *impl_;
    // The first call creates the footer tree, its relationship and a w:footerReference at the
    // front of w:sectPr; later calls return a container on the same root.
    if (!d.footer_root) {
        d.footer_root = part_root(d.footer, "w:ftr");
        std::string id = d.document_rels.add(std::string(REL) + "footer", "footer1.xml");
        pugi::xml_node ref = d.sect.prepend_child("w:footerReference");
        ref.append_attribute("w:type") = "default";
        ref.append_attribute("r:id") = id.c_str();
    }
    return Container(this, d.footer_root);
}

std::string Document::add_image(pugi::xml_node where, const std::string& png) {
    Impl& d = *impl_;
    // The tree root of the target node tells which part it is in; any node outside the footer tree
    // counts as the document body.
    bool in_footer = d.footer_root && where.root() == d.footer.root();
    // operator[] inserts an empty id on first sight, which triggers adding the media part. The key
    // includes the part, so the same bytes in the body and the footer give two media files and two
    // relationships.
    std::string& id = d.image_ids[{in_footer, png}];
    if (id.empty()) {
        // Names count up from image1.png in the order media was added; the relationship target is
        // relative to word/.
        std::string name = "media/image" + std::to_string(d.media.size() + 1) + ".png";
        d.media.emplace_back("word/" + name, png);
        id = (in_footer ? d.footer_rels : d.document_rels).add(std::string(REL) + "image", name);
    }
    return id;
}

// Can be called more than once: each call builds the content types afresh and zips the trees as
// they currently stand.
std::string Document::bytes() {
    Impl& d = *impl_;
    std::vector<std::pair<std::string, std::string>> parts;

    pugi::xml_document types;
    declare(types);
    pugi::xml_node root = types.append_child("Types");
    root.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/content-types";
    auto def = [&](const char* ext, const char* type) {
        pugi::xml_node n = root.append_child("Default");
        n.append_attribute("Extension") = ext;
        n.append_attribute("ContentType") = type;
    };
    auto over = [&](const char* part, const char* type) {
        pugi::xml_node n = root.append_child("Override");
        n.append_attribute("PartName") = part;
        n.append_attribute("ContentType") = type;
    };
    def("rels", "application/vnd.openxmlformats-package.relationships+xml");
    def("xml", "application/xml");
    // The png default is declared only if some picture was added, and the footer override below
    // only if the footer exists.
    if (!d.media.empty()) def("png", "image/png");
    const std::string WML = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
    over("/word/document.xml", (WML + "document.main+xml").c_str());
    over("/word/styles.xml", (WML + "styles+xml").c_str());
    over("/word/settings.xml", (WML + "settings+xml").c_str());
    if (d.footer_root) over("/word/footer1.xml", (WML + "footer+xml").c_str());
    over("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml");
    over("/docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml");

    // Parts are added to the archive in this order, [Content_Types].xml first.
    parts.emplace_back("[Content_Types].xml", serialise(types));
    parts.emplace_back("_rels/.rels", serialise(d.package_rels.doc));
    parts.emplace_back("docProps/core.xml", serialise(d.core));
    parts.emplace_back("docProps/app.xml", serialise(d.app));
    parts.emplace_back("word/document.xml", serialise(d.document));
    parts.emplace_back("word/_rels/document.xml.rels", serialise(d.document_rels.doc));
    parts.emplace_back("word/styles.xml", serialise(d.styles));
    parts.emplace_back("word/settings.xml", serialise(d.settings));
    if (d.footer_root) {
        parts.emplace_back("word/footer1.xml", serialise(d.footer));
        // The footer's relationships part is written only if a picture was placed in the footer.
        if (!d.footer_rels.empty()) parts.emplace_back("word/_rels/footer1.xml.rels", serialise(d.footer_rels.doc));
    }
    for (const auto& m : d.media) parts.push_back(m);

    // The archive is built in memory, so a failure never leaves half a file.
    zip_error_t err;
    zip_error_init(&err);
    // A growable buffer source that libzip writes the archive into; zip_source_keep adds a
    // reference so src outlives zip_close and can be read back afterwards.
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &err);
    if (!src) throw ZipError(std::string("zip: ") + zip_error_strerror(&err));
    zip_source_keep(src);
    zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &err);
    if (!za) {
        std::string msg = zip_error_strerror(&err);
        zip_source_free(src);
        throw ZipError("zip: " + msg);
    }
    for (const auto& [name, data] : parts) {
        zip_source_t* s = zip_source_buffer(za, data.data(), data.size(), 0);
        // With freep 0 libzip does not free data, so parts must stay alive until zip_close has
        // written the archive.
        zip_int64_t idx = s ? zip_file_add(za, name.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (idx < 0) {
            // When zip_file_add fails the source still belongs to the caller and is freed here.
            if (s) zip_source_free(s);
            std::string msg = zip_strerror(za);
            zip_discard(za);
            zip_source_free(src);
            throw ZipError("zip: " + msg);
        }
        // Every compressed entry costs zlib a few hundred kilobytes of tables
        // set up and torn down, far more than writing a small part: only the
        // parts worth it are compressed (in practice the document itself),
        // the small ones and the pictures (PNG is compressed already) are stored.
        const bool compress = data.size() >= DEFLATE_FROM && name.rfind("word/media/", 0) != 0;
        // For example a 3 KB settings part is stored, a 50 KB document.xml is deflated at level 1,
        // and a 50 KB PNG is stored.
        zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, compress ? DEFLATE_LEVEL : 0);
    }
    // zip_close does the actual writing into src, compressing entries as it goes.
    if (zip_close(za) < 0) {
        std::string msg = zip_strerror(za);
        zip_discard(za);
        zip_source_free(src);
        throw ZipError("zip: " + msg);
    }
    std::string out;
    // The finished archive is read back from src, its length found by seeking to the end; any
    // failure leaves out empty and ends in ZipError.
    if (zip_source_open(src) == 0) {
        zip_source_seek(src, 0, SEEK_END);
        zip_int64_t size = zip_source_tell(src);
        zip_source_seek(src, 0, SEEK_SET);
        if (size > 0) {
            out.resize(static_cast<size_t>(size));
            zip_int64_t got = zip_source_read(src, out.data(), static_cast<zip_uint64_t>(size));
            if (got != size) out.clear();
        }
        zip_source_close(src);
    }
    zip_source_free(src);
    if (out.empty()) throw ZipError("zip: could not read the archive back");
    return out;
}

// The whole archive is built before atomic_write runs, so an error in bytes() leaves the path
// untouched.
void Document::save(const std::filesystem::path& path) { atomic_write(path, bytes()); }

// ================================================================ reading back

std::map<std::string, std::string> read_package_bytes(const std::string& bytes) {
    // Unzips a package held in memory into a map from entry name to contents; ZIP_CHECKCONS makes
    // libzip check the archive's consistency when opening it.
    zip_error_t err;
    zip_error_init(&err);
    // freep is 0, so the buffer stays owned by bytes, which must outlive za.
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &err);
    if (!src) throw std::runtime_error(std::string("zip: ") + zip_error_strerror(&err));
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!za) {
        std::string msg = zip_error_strerror(&err);
        zip_source_free(src);
        throw std::runtime_error("zip: " + msg);
    }
    std::map<std::string, std::string> out;
    zip_int64_t n = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        // An entry whose stat fails is skipped rather than reported.
        if (zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st) != 0) continue;
        zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        if (!f) {
            zip_close(za);
            throw std::runtime_error(std::string("zip: cannot read ") + st.name);
        }
        // A zero-length entry gives an empty string without calling zip_fread.
        std::string data(static_cast<size_t>(st.size), '\0');
        zip_int64_t got = data.empty() ? 0 : zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        if (got != static_cast<zip_int64_t>(st.size)) {
            zip_close(za);
            throw std::runtime_error(std::string("zip: short read of ") + st.name);
        }
        // If two entries share a name, the later one's contents are kept.
        out[st.name] = std::move(data);
    }
    zip_close(za);
    return out;
}

// Reads the whole file into memory and unpacks it with read_package_bytes.
std::map<std::string, std::string> read_package(const std::filesystem::path& path) {
    return read_package_bytes(read_file(path));
}

}  // namespace vellumark::ooxml
