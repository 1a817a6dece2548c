#include "core/exporter.h"

#include "core/fileutil.h"
#include "core/footer.h"
#include "core/ooxml.h"

namespace vellumark {

namespace {

using namespace ooxml;

std::string jc(Align a) {
    switch (a) {
        case Align::Left: return "left";
        case Align::Center: return "center";
        case Align::Right: return "right";
        case Align::Justify: break;
    }
    return "both";
}

// The space written before and after a paragraph. Between two paragraphs
// Word adds the first one's space after to the second one's space before,
// while LibreOffice takes only the larger of the two, so the same file would
// print with different gaps and break its pages differently. Each gap is
// therefore written whole as the second paragraph's space before (the first
// one's space after becomes 0): both read it alike, and as the preview lays
// it out. At the top of a page both drop the space before, as they would drop
// the space after at the foot of the page before.
struct Spacing {
    double before = 0;
    double after = 0;
};

// One Para into one paragraph of the document.
void write_para(Paragraph out, const Para& p, const PageSetup& setup, bool keep_next, Spacing space) {
    ParaProps pp;
    pp.align = jc(p.align);
    pp.space_before = space.before;
    pp.space_after = space.after;
    pp.line_multiple = setup.line_spacing;
    pp.keep_next = p.keep_with_next || keep_next;
    if (p.number) {
        // The number sits at left_indent and every line of text at the tab stop.
        pp.left_indent = p.indent + p.left_indent;
        pp.hanging = p.indent;
        pp.tabs.push_back({TabAlign::Left, p.indent + p.left_indent});
    } else {
        pp.left_indent = p.left_indent;
    }
    out.props(pp);
    if (p.number) out.text(*p.number + "\t", RunProps{.size = p.size});
    for (const Run& r : p.runs) {
        const std::string& text = r.placeholder ? std::string(BLANK) : r.text;
        // Paragraph::text skips a run whose text is empty.
        out.text(text, RunProps{.bold = r.bold, .italic = r.italic, .underline = r.underline, .size = p.size});
    }
}

// The spacing of each paragraph of `paras` standing one after the other,
// with `carried` (the space after of a paragraph just above) added to the
// first one's space before.
std::vector<Spacing> run_spacing(const std::vector<Para>& paras, double carried) {
    std::vector<Spacing> out(paras.size());
    for (size_t i = 0; i < paras.size(); ++i) {
        out[i].before = paras[i].space_before + (i == 0 ? carried : paras[i - 1].space_after);
        out[i].after = i + 1 == paras.size() ? paras[i].space_after : 0;
    }
    return out;
}

// `carried`: the space after of the paragraph just above the table, added to
// the first paragraph of every cell.
void write_columns(Container body, const Columns& c, const PageSetup& setup, double carried) {
    const double width = text_width(setup);
    TableProps tp;
    // No cell margins: a column's text lines up with the body text at the margin.
    tp.cell_margins = CellMargins{};
    for (size_t k = 0; k < c.cols.size(); ++k) {
        double fraction = k < c.widths.size() ? c.widths[k] : 1.0 / static_cast<double>(c.cols.size());
        tp.widths.push_back(width * fraction);
    }
    if (tp.widths.empty()) return;
    Table t = body.add_table(1, tp);
    for (size_t k = 0; k < c.cols.size(); ++k) {
        Cell cell = t.cell(0, static_cast<int>(k));
        const std::vector<Spacing> spacing = run_spacing(c.cols[k], carried);
        for (size_t i = 0; i < c.cols[k].size(); ++i)
            write_para(i == 0 ? cell.first_paragraph() : cell.add_paragraph(), c.cols[k][i], setup,
                       c.keep_with_next, spacing[i]);
    }
}

void page_number(Paragraph p) {
    RunProps small{.size = PAGE_NUMBER_SIZE};
    p.text("Page ", small).field("PAGE", "1", small).text(" of ", small).field("NUMPAGES", "1", small);
}

void write_footer(Document& doc, const PageSetup& setup, const std::vector<std::string>& footer_labels) {
    if (!setup.footer_signatures && !setup.page_numbers) return;
    std::vector<std::string> labels;
    if (setup.footer_signatures) labels = footer_labels;
    const double width = text_width(setup);
    Container footer = doc.footer();

    if (labels.size() <= 2) {
        // First label at the left margin, the page number in the middle, the
        // second label at the right margin, all on one line.
        ParaProps pp{.style = "Footer"};
        pp.tabs = {{TabAlign::Center, width / 2}, {TabAlign::Right, width}};
        Paragraph p = footer.first_paragraph();
        p.props(pp);
        if (!labels.empty() && !labels[0].empty()) p.text(labels[0], {.bold = true});
        p.tab();
        if (setup.page_numbers) page_number(p);
        p.tab();
        if (labels.size() > 1 && !labels[1].empty()) p.text(labels[1], {.bold = true});
        return;
    }

    // Three or more: one centred column per label, the page number on a line of its own.
    const int n = static_cast<int>(labels.size());
    ParaProps pp{.style = "Footer"};
    for (int i = 0; i < n; ++i) pp.tabs.push_back({TabAlign::Center, label_center(i, n, width)});
    Paragraph p = footer.first_paragraph();
    p.props(pp);
    const double size = footer_size(setup, labels);
    for (const auto& label : labels) {
        p.tab();
        p.text(label, {.bold = true, .size = size});
    }
    if (setup.page_numbers) page_number(footer.add_paragraph({.style = "Footer", .align = "center"}));
}

// Whether a block written after a paragraph takes over its space after: a
// paragraph does, and a table whose cells hold paragraphs.
bool takes_space(const Block& b) {
    if (std::holds_alternative<Para>(b)) return true;
    const auto* c = std::get_if<Columns>(&b);
    if (!c) return false;
    for (const auto& col : c->cols)
        if (!col.empty()) return true;
    return false;
}

}  // namespace

std::string docx_bytes(const Blocks& blocks, const PageSetup& setup, const std::string& title,
                       const std::vector<std::string>& footer_labels) {
    Document doc;
    doc.properties({.title = title, .author = "Vellumark", .last_modified_by = "Vellumark"});
    auto [w, h] = setup.size_pt();
    doc.page({.width = w,
              .height = h,
              .top = cm(setup.margin_top_cm),
              .bottom = cm(setup.margin_bottom_cm),
              .left = cm(setup.margin_left_cm),
              .right = cm(setup.margin_right_cm),
              .header = cm(1.25),
              .footer = cm(FOOTER_DISTANCE_CM)});
    doc.normal_style({.font = setup.font,
                      .size = setup.font_size,
                      .space_before = 0,
                      .space_after = 0,
                      .line_multiple = setup.line_spacing});

    Container body = doc.body();
    // The space after of the paragraph just written, when the block that
    // follows it takes it over (see Spacing).
    double carried = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        const bool next_takes_space = i + 1 < blocks.size() && takes_space(blocks[i + 1]);
        const double carry = carried;
        carried = 0;
        if (const auto* s = std::get_if<Spacer>(&b)) {
            // The stamp space (the only first-page-only spacer) stands first, so
            // plain empty space is all it needs.
            body.add_paragraph({.space_before = 0, .space_after = 0, .line_exact = s->height});
        } else if (std::holds_alternative<PageBreak>(b)) {
            body.add_paragraph().page_break();
        } else if (const auto* p = std::get_if<Para>(&b)) {
            Spacing space{p->space_before + carry, p->space_after};
            if (next_takes_space) {
                carried = p->space_after;
                space.after = 0;
            }
            write_para(body.add_paragraph(), *p, setup, false, space);
        } else if (const auto* c = std::get_if<Columns>(&b)) {
            write_columns(body, *c, setup, carry);
        }
    }
    write_footer(doc, setup, footer_labels);
    return doc.bytes();
}

std::filesystem::path export_docx(const Blocks& blocks, const PageSetup& setup, const std::filesystem::path& path,
                                  const std::vector<std::string>& footer_labels) {
    std::string title = path_utf8(path.stem());
    for (char& c : title)
        if (c == '_') c = ' ';
    atomic_write(path, docx_bytes(blocks, setup, title, footer_labels));
    return path;
}

}  // namespace vellumark
