// Does the preview break pages where the printed document does?
//
//   print_match [--dir DIR] [--min PERCENT] [--only KEY[,KEY...]] [--zoom Z]
//               [--font NAME] [--font-size PT] [--bottom CM] [-v] [--trace]
//
// For every registered agreement type's sample, the preview lays the document
// out with the screen fonts, the Word writer writes it, LibreOffice converts
// every .docx to PDF in one run, and pdftotext reads each printed page. Each
// page's last body line (the footer aside) is compared with the preview's.
// Prints one line per sample and the share of page ends that agree; exits 1
// when that share is below PERCENT (default 0: report only) or when a sample's
// page counts differ, 2 when the tools are missing.
//
// --dir keeps the documents and PDFs there and converts again only the
// documents whose bytes changed, for quick rounds while measuring.
// --font, --font-size and --bottom (margin, cm) change the default page setup.
// -v prints both lines of every page, not only of the pages that differ;
// --trace prints every line of the preview's pages.
#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "agreements/base.h"
#include "app/qt_measurer.h"
#include "core/exporter.h"
#include "core/fileutil.h"
#include "core/pdf.h"
#include "core/preview_layout.h"

#include <pugixml.hpp>

namespace fs = std::filesystem;
using namespace vellumark;

namespace {

bool trace = false;  // print every line of the preview's pages

// Whitespace runs as one space, none at the ends.
std::string squeeze(const std::string& s) {
    std::string out;
    bool space = false;
    for (char c : s) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

// A piece of text on a page and where it stands, in points.
struct Piece {
    double y, x;
    std::string text;
};

// Lines of text top to bottom, each of the pieces whose tops lie within
// 3 points of the line's first piece (side-by-side columns make one line),
// left to right.
std::vector<std::string> lines_of(std::vector<Piece> pieces) {
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.y < b.y; });
    std::vector<std::vector<Piece>> rows;
    double row_y = 0;
    for (Piece& p : pieces) {
        if (rows.empty() || p.y - row_y > 3) {
            rows.emplace_back();
            row_y = p.y;
        }
        rows.back().push_back(std::move(p));
    }
    std::vector<std::string> lines;
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const Piece& a, const Piece& b) { return a.x < b.x; });
        std::string line;
        for (const Piece& p : row) line += (line.empty() ? "" : " ") + p.text;
        lines.push_back(squeeze(line));
    }
    return lines;
}

// The body lines of a preview page. The segments of one word are one piece.
std::vector<std::string> preview_lines(const preview::Page& page, double s) {
    std::vector<Piece> pieces;
    double end = -1, y = -1;
    for (const preview::Op& op : page) {
        if (op.tag == preview::OpTag::Stamp || op.text.empty()) continue;
        const bool touches = op.tag == preview::OpTag::Seg && !pieces.empty() && op.y == y && std::abs(op.x - end) < 0.01;
        if (touches)
            pieces.back().text += op.text;
        else
            pieces.push_back({op.y / s, op.x / s, std::string(op.text)});
        y = op.y;
        end = op.x + (op.tag == preview::OpTag::Seg ? op.width : 0);
    }
    std::vector<std::string> lines = lines_of(std::move(pieces));
    if (trace) {
        for (const std::string& l : lines) std::printf("  %s\n", l.c_str());
    }
    return lines;
}

// The printed pages' body lines, from the word boxes pdftotext finds; what
// stands below the text area (`body_bottom` points from the top) is the footer.
std::vector<std::vector<std::string>> pdf_lines(const fs::path& pdf, double body_bottom) {
    QProcess p;
    p.start("pdftotext", {"-bbox-layout", QString::fromStdString(pdf.string()), "-"});
    p.waitForFinished(60000);
    const QByteArray xml = p.readAllStandardOutput();
    pugi::xml_document doc;
    doc.load_buffer(xml.constData(), static_cast<size_t>(xml.size()));
    std::vector<std::vector<std::string>> pages;
    for (pugi::xpath_node page : doc.select_nodes("//page")) {
        std::vector<Piece> pieces;
        for (pugi::xpath_node w : page.node().select_nodes(".//word")) {
            const double y = w.node().attribute("yMin").as_double();
            if (y < body_bottom) pieces.push_back({y, w.node().attribute("xMin").as_double(), w.node().child_value()});
        }
        pages.push_back(lines_of(std::move(pieces)));
    }
    return pages;
}

// Two lines agree when they hold the same characters; the spaces between
// words depend only on how each side cuts them into pieces.
bool same_line(const std::string& a, const std::string& b) {
    auto bare = [](std::string s) {
        std::erase(s, ' ');
        return s;
    };
    return bare(a) == bare(b);
}

struct Sample {
    const AgreementType* type;
    Values values;
    Blocks blocks;
    std::vector<std::string> labels;
    fs::path docx;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::string dir_arg;
    PageSetup setup;
    double min_percent = 0;
    double zoom = 1.0;
    bool verbose = false;
    std::set<std::string> only;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool more = i + 1 < argc;
        if (a == "--dir" && more) dir_arg = argv[++i];
        else if (a == "--min" && more) min_percent = std::atof(argv[++i]);
        else if (a == "--zoom" && more) zoom = std::atof(argv[++i]);
        else if (a == "--font" && more) setup.font = argv[++i];
        else if (a == "--font-size" && more) setup.font_size = std::atof(argv[++i]);
        else if (a == "--bottom" && more) setup.margin_bottom_cm = std::atof(argv[++i]);
        else if (a == "--only" && more) {
            std::stringstream ss(argv[++i]);
            for (std::string k; std::getline(ss, k, ',');) only.insert(k);
        } else if (a == "-v") verbose = true;
        else if (a == "--trace") trace = true;
        else {
            std::fprintf(stderr, "usage: print_match [--dir DIR] [--min PERCENT] [--only KEY[,KEY...]] [--zoom Z] [--font NAME] [--font-size PT] [--bottom CM] [-v] [--trace]\n");
            return 2;
        }
    }
    if (!find_libreoffice() || QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        std::fprintf(stderr, "print_match needs LibreOffice (soffice) and pdftotext (poppler-utils)\n");
        return 2;
    }
    QTemporaryDir tmp;
    const fs::path dir = dir_arg.empty() ? fs::path(tmp.path().toStdString()) : fs::path(dir_arg);
    fs::create_directories(dir);

    std::vector<Sample> samples;
    std::vector<fs::path> to_convert;
    for (const AgreementType* t : registry().all()) {
        if (!only.empty() && !only.count(t->key)) continue;
        Sample s{t, t->with_defaults(t->sample()), {}, {}, dir / (t->key + ".docx")};
        s.blocks = t->document(s.values, setup);
        s.labels = t->footer(s.values);
        std::string bytes = docx_bytes(s.blocks, setup, t->key, s.labels);
        const fs::path pdf = pdf_path_for(s.docx);
        bool same = fs::exists(s.docx) && fs::exists(pdf) && read_file(s.docx) == bytes;
        if (!same) {
            fs::remove(pdf);
            atomic_write(s.docx, bytes);
            to_convert.push_back(s.docx);
        }
        samples.push_back(std::move(s));
    }
    if (!to_convert.empty()) {
        std::fprintf(stderr, "converting %zu documents with LibreOffice...\n", to_convert.size());
        for (const PdfOutcome& o : export_pdfs(to_convert, {.word = false}))
            if (!o.pdf) std::fprintf(stderr, "%s: %s\n", o.docx.string().c_str(), o.error.c_str());
    }

    QtMeasurer measurer;
    preview::PreviewLayout layout(measurer);
    layout.set_page(setup, zoom * 96.0 / 72.0);
    int ends = 0, agree = 0, count_mismatch = 0;
    for (const Sample& s : samples) {
        layout.set_footer_labels(s.labels);
        std::vector<preview::Page> pages = layout.paginate(s.blocks);
        const fs::path pdf = pdf_path_for(s.docx);
        std::vector<std::vector<std::string>> printed;
        // A glyph's box starts a little above its line's top: 2 points of room.
        if (fs::exists(pdf)) printed = pdf_lines(pdf, layout.body_bottom() / layout.scale() - 2);
        const size_t n = std::max(pages.size(), printed.size());
        int same = 0;
        std::string report;
        for (size_t i = 0; i < n; ++i) {
            std::string mine, theirs;
            if (i < pages.size()) {
                if (trace) std::printf("=== %s preview page %zu\n", s.type->key.c_str(), i + 1);
                auto lines = preview_lines(pages[i], zoom * 96.0 / 72.0);
                if (!lines.empty()) mine = lines.back();
            }
            if (i < printed.size() && !printed[i].empty()) theirs = printed[i].back();
            bool ok = i < pages.size() && i < printed.size() && same_line(mine, theirs);
            same += ok;
            if (!ok || verbose) {
                report += "    page " + std::to_string(i + 1) + (ok ? " ok\n" : " DIFFERS\n");
                report += "      preview: " + mine + "\n      printed: " + theirs + "\n";
            }
        }
        ends += static_cast<int>(n);
        agree += same;
        bool counts = pages.size() == printed.size();
        count_mismatch += !counts;
        std::printf("%-22s preview %zu pages, printed %zu pages, %d of %zu page ends agree%s\n", s.type->key.c_str(),
                    pages.size(), printed.size(), same, n, counts ? "" : "  (PAGE COUNTS DIFFER)");
        std::fputs(report.c_str(), stdout);
    }
    const double percent = ends ? 100.0 * agree / ends : 100.0;
    std::printf("\n%d of %d page ends agree (%.1f %%); page counts differ in %d of %zu samples\n", agree, ends,
                percent, count_mismatch, samples.size());
    if (percent < min_percent || (min_percent > 0 && count_mismatch > 0)) {
        std::printf("FAILED: at least %.1f %% of page ends and equal page counts are required\n", min_percent);
        return 1;
    }
    return 0;
}
