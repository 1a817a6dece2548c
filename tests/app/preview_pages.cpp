// Paints the preview pages of an agreement type's sample into PNG files, to
// look at them:
//   preview_pages KEY OUTDIR [--zoom Z] [--active FIELD] [--no-highlight] [--set FIELD=VALUE]... [--lines] [--view FILE]
// The pages go to OUTDIR/page-N.png, drawn with the default page setup.
// --view FILE saves the widget's view (900 x 1000), scrolled to the active field.
// --lines also prints the first and last body line of every page, to compare
// page breaks with a printed copy.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "agreements/base.h"
#include "app/preview_canvas.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: preview_pages KEY OUTDIR [--zoom Z] [--active FIELD] [--no-highlight] "
                     "[--set FIELD=VALUE]... [--lines] [--view FILE]\n");
        return 2;
    }
    const vellumark::AgreementType* type = vellumark::registry().by_key(argv[1]);
    if (!type) {
        std::fprintf(stderr, "unknown agreement type %s\n", argv[1]);
        return 1;
    }
    vellumark::Values values = type->with_defaults(type->sample());
    vellumark::PreviewCanvas canvas;
    canvas.resize(900, 1000);
    double zoom = 1.0;
    std::optional<std::string> active;
    bool lines = false;
    std::string view;  // also save the widget's view, scrolled to the active field
    for (int i = 3; i < argc; ++i) {
        std::string a = argv[i];
        bool more = i + 1 < argc;
        if (a == "--zoom" && more) zoom = std::atof(argv[++i]);
        else if (a == "--active" && more) active = argv[++i];
        else if (a == "--no-highlight") canvas.set_highlight(false);
        else if (a == "--lines") lines = true;
        else if (a == "--view" && more) view = argv[++i];
        else if (a == "--set" && more) {
            std::string kv = argv[++i];
            size_t eq = kv.find('=');
            if (eq == std::string::npos) {
                std::fprintf(stderr, "--set needs FIELD=VALUE\n");
                return 2;
            }
            values[kv.substr(0, eq)] = kv.substr(eq + 1);
        } else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    vellumark::PageSetup setup;
    if (!view.empty()) {
        canvas.show();
        QApplication::processEvents();
    }
    canvas.set_zoom(zoom);
    canvas.set_document(type->document(values, setup), setup, type->footer(values), active);
    QDir().mkpath(argv[2]);
    if (!view.empty()) {
        if (active) canvas.scroll_to_field(*active);
        while (canvas.animating()) QApplication::processEvents();
        canvas.viewport()->grab().save(QString::fromStdString(view));
    }
    for (int i = 0; i < canvas.page_count(); ++i) {
        QString path = QDir(argv[2]).filePath(QString("page-%1.png").arg(i + 1));
        if (!canvas.page_image(i).save(path)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
        if (!lines) continue;
        // The body lines of the page, words joined by one space.
        std::vector<std::string> texts;
        double y = -1, end = 0;
        for (const vellumark::preview::Op& op : canvas.pages()[static_cast<size_t>(i)]) {
            if (op.tag == vellumark::preview::OpTag::Stamp || op.text.empty()) continue;
            if (texts.empty() || op.y != y) {
                texts.emplace_back();
                y = op.y;
            } else if (op.x > end + 0.01) {
                texts.back() += ' ';
            }
            texts.back() += op.text;
            end = op.x + op.width;
        }
        if (!texts.empty()) std::printf("  first: %s\n  last:  %s\n", texts.front().c_str(), texts.back().c_str());
    }
    return 0;
}
