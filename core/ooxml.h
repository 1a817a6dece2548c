// A small WordprocessingML (.docx) writer on pugixml and libzip.
//
// It knows the package (parts, content types, relationships, document
// properties), one section, the Normal style, paragraphs and runs with the
// properties our writers use, tab stops, fixed-width tables, simple fields,
// a footer and inline PNG pictures. Both the agreement writer and the Customer
// Summary writer build their documents through it.
//
// Word validates element order inside w:pPr, w:rPr, w:tblPr and friends and
// calls a file corrupt when it is wrong, so properties are gathered in plain
// structs and written in schema order by one function each; callers never
// touch property elements directly.
//
// Lengths in the interface are points (1/72 inch) unless a name says otherwise.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace vellumark::ooxml {

// Points to twentieths of a point (twips), rounded.
int twips(double points);

// `text` made safe for XML 1.0: characters XML forbids (control characters
// other than tab, line feed and carriage return, U+FFFE, U+FFFF, lone
// surrogates) and malformed UTF-8 are dropped.
std::string xml_text(std::string_view text);

// ---------------------------------------------------------------- properties

struct RunProps {
    bool bold = false;
    bool italic = false;
    bool underline = false;               // single
    std::optional<double> size;           // points; none = the style's
    std::optional<std::string> font;      // written to all four slots (ascii, hAnsi, cs, eastAsia)
    std::optional<std::string> color;     // "RRGGBB"
    bool complex_script = false;          // also write w:bCs and w:szCs (Indic and Arabic text)
    bool rtl = false;                     // w:rtl: the run's text is right to left
};

enum class TabAlign { Left, Center, Right };

struct TabStop {
    TabAlign align = TabAlign::Left;
    double pos = 0;  // points from the left margin (or the cell's left edge)
};

struct ParaProps {
    std::optional<std::string> style;       // a style id, e.g. "Footer"
    bool keep_next = false;                 // w:keepNext
    std::vector<TabStop> tabs;
    bool bidi = false;                      // w:bidi: a right-to-left paragraph
    std::optional<double> space_before;     // points
    std::optional<double> space_after;      // points
    std::optional<double> line_multiple;    // line spacing as a multiple of single (lineRule "auto")
    std::optional<double> line_exact;       // exact line height in points (lineRule "exact")
    double left_indent = 0;                 // points
    double hanging = 0;                     // points the first line starts further left
    std::optional<std::string> align;       // w:jc value: "both", "left", "center", "right"
};

// ---------------------------------------------------------------- builders

class Document;

// A paragraph being built. Cheap to copy: it refers to a node of its document.
class Paragraph {
   public:
    Paragraph(Document* doc, pugi::xml_node p) : doc_(doc), p_(p) {}

    // Replaces the paragraph's properties.
    Paragraph& props(const ParaProps& props);
    // A run of text (line feeds become line breaks, tabs become tab characters).
    // Nothing is written for a text that is empty after cleaning.
    Paragraph& text(std::string_view text, const RunProps& props = {});
    // A run holding one tab character.
    Paragraph& tab(const RunProps& props = {});
    // A run holding a page break.
    Paragraph& page_break();
    // A simple field (w:fldSimple) such as "PAGE" or "NUMPAGES", whose one run
    // shows `shown` until the word processor updates it.
    Paragraph& field(std::string_view instr, std::string_view shown, const RunProps& props = {});
    // An inline PNG picture `width` points wide, its height from the picture's
    // own proportions. Throws std::invalid_argument when `png` is not a PNG.
    Paragraph& picture(const std::string& png, double width, const RunProps& props = {});

    pugi::xml_node node() const { return p_; }

   private:
    Document* doc_;
    pugi::xml_node p_;
};

struct CellMargins {
    double top = 0, bottom = 0, left = 0, right = 0;  // points
};

struct TableProps {
    std::vector<double> widths;             // points, one per column
    std::optional<std::string> align = "center";  // w:jc of the table
    bool bidi_visual = false;               // w:bidiVisual: columns laid out right to left
    std::optional<CellMargins> cell_margins;  // default cell margins of this table
    bool cant_split = true;                 // rows never divide between pages
};

// Something paragraphs and tables go into: the body, a footer, a table cell.
class Container {
   public:
    Container(Document* doc, pugi::xml_node node) : doc_(doc), node_(node) {}

    // A new paragraph at the end.
    Paragraph add_paragraph(const ParaProps& props = {});
    // The container's first paragraph, made when there is none.
    Paragraph first_paragraph();
    // The paragraphs in order.
    std::vector<Paragraph> paragraphs() const;
    // A new table of `rows` rows at the end; its columns come from `props.widths`.
    class Table add_table(int rows, const TableProps& props);

    pugi::xml_node node() const { return node_; }

   protected:
    Document* doc_;
    pugi::xml_node node_;
    // Where new content goes in: before the body's w:sectPr, else at the end.
    pugi::xml_node insert_block(const char* name);
};

// One table cell. A cell always holds at least one paragraph: Word calls a
// file corrupt when a cell's last element is not a paragraph.
class Cell : public Container {
   public:
    using Container::Container;
    // A background colour ("RRGGBB"): w:shd val "clear", color "auto".
    Cell& shade(std::string_view fill);
};

class Table {
   public:
    Table(Document* doc, pugi::xml_node tbl) : doc_(doc), tbl_(tbl) {}
    int rows() const;
    int columns() const;
    Cell cell(int row, int column) const;
    pugi::xml_node node() const { return tbl_; }

   private:
    Document* doc_;
    pugi::xml_node tbl_;
};

// ---------------------------------------------------------------- the document

struct PageProps {
    double width = 595.3, height = 841.9;                    // points (portrait)
    double top = 72, bottom = 72, left = 72, right = 72;     // margins, points
    double header = 36, footer = 36;                         // distances from the edge, points
};

// The Normal style; unset members keep the default style's value.
struct NormalStyle {
    std::optional<std::string> font;        // all four font slots
    std::optional<double> size;             // points
    std::optional<double> space_before;     // points
    std::optional<double> space_after;      // points
    std::optional<double> line_multiple;    // lineRule "auto"
    // The language of complex-script text (w:lang w:bidi), such as "ur-IN".
    // Word proofs the text in it; LibreOffice chooses by it the font that
    // stands in for a script the run's font lacks.
    std::optional<std::string> complex_lang;
};

struct CoreProps {
    std::string title;
    std::string author;
    std::string last_modified_by;
};

class Document {
   public:
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    void page(const PageProps& page);
    void normal_style(const NormalStyle& style);
    void properties(const CoreProps& props);

    Container body();
    // The default footer of the section, made on first use.
    Container footer();

    // The package as the bytes of a .docx file.
    std::string bytes();
    // Writes the package to `path` through a temporary file renamed into place.
    // Throws std::system_error with the system's message on failure.
    void save(const std::filesystem::path& path);

    // Used by Paragraph::picture: stores the picture as a part of the package
    // and returns its relationship id from the part that holds `where` (the
    // body or the footer: each part has relationships of its own).
    std::string add_image(pugi::xml_node where, const std::string& png);
    // A document-unique id for drawing objects.
    unsigned next_drawing_id() { return ++drawing_id_; }

   private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    unsigned drawing_id_ = 0;
};

// ---------------------------------------------------------------- reading back

// Every part of a .docx (or any zip) file: name -> bytes. Throws
// std::runtime_error when the file is not a readable zip archive.
std::map<std::string, std::string> read_package(const std::filesystem::path& path);
std::map<std::string, std::string> read_package_bytes(const std::string& bytes);

// Width and height in pixels of a PNG picture, or none when `png` is not one.
std::optional<std::pair<uint32_t, uint32_t>> png_size(std::string_view png);

}  // namespace vellumark::ooxml
