#include "core/pdf.h"

#include <QtCore/QUrl>

#include <atomic>
#include <random>

#include "core/fileutil.h"
#include "core/platform.h"

namespace vellumark {

namespace fs = std::filesystem;

namespace {

// When the file was last written, or none when it does not exist.
std::optional<fs::file_time_type> written_at(const fs::path& p) {
    std::error_code ec;
    if (!fs::exists(p, ec)) return std::nullopt;
    auto t = fs::last_write_time(p, ec);
    if (ec) return std::nullopt;
    return t;
}

// Whether the converter wrote `pdf`: it exists and is not the file that was
// there before (an older PDF left beside the document never counts).
bool produced(const fs::path& pdf, const std::optional<fs::file_time_type>& before) {
    auto now = written_at(pdf);
    return now && (!before || *now != *before);
}

// A new empty folder for one LibreOffice user profile.
fs::path fresh_profile_dir() {
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path dir = base / ("vellumark-lo-" + std::to_string(rd()) + "-" + std::to_string(counter++));
        if (fs::create_directory(dir)) return dir;
    }
    throw std::runtime_error("cannot create a temporary LibreOffice profile folder");
}

std::string file_url(const fs::path& dir) {
    return QUrl::fromLocalFile(QString::fromUtf8(path_utf8(dir).c_str())).toString(QUrl::FullyEncoded).toStdString();
}

// One LibreOffice conversion. Returns none on success, else the attempt line.
std::optional<std::string> libreoffice_to_pdf(const fs::path& soffice, const fs::path& docx, const fs::path& pdf,
                                              std::chrono::milliseconds limit) {
    // A user profile of its own for every conversion: with the default profile
    // a LibreOffice the operator already has open takes the job over, where it
    // can wait on a dialog or fail without a word, and no PDF appears.
    fs::path profile;
    try {
        profile = fresh_profile_dir();
    } catch (const std::exception& e) {
        return std::string("LibreOffice: ") + e.what();
    }
    auto before = written_at(pdf);
    platform::ChildResult r = platform::run_child({
        .program = soffice,
        .args = {"-env:UserInstallation=" + file_url(profile), "--headless", "--convert-to", "pdf",
                 "--outdir", path_utf8(docx.parent_path()), path_utf8(docx)},
        .limit = limit,
        .capture = false,
    });
    std::error_code ignore;
    fs::remove_all(profile, ignore);
    if (!r.started || r.timed_out) return "LibreOffice: " + r.error;
    // LibreOffice's exit code says nothing reliable; the file does.
    if (produced(pdf, before)) return std::nullopt;
    return std::string("LibreOffice: conversion produced no file");
}

}  // namespace

fs::path pdf_path_for(const fs::path& docx) {
    fs::path pdf = docx;
    pdf.replace_extension(".pdf");
    return pdf;
}

std::optional<fs::path> find_libreoffice() {
    if (auto p = platform::find_program("soffice")) return p;
    for (const char* p : {"C:\\Program Files\\LibreOffice\\program\\soffice.exe",
                          "C:\\Program Files (x86)\\LibreOffice\\program\\soffice.exe"}) {
#ifdef _WIN32
        std::error_code ec;
        if (fs::exists(utf8_path(p), ec)) return utf8_path(p);
#else
        (void)p;  // Windows install folders: nothing to look for here
#endif
    }
    return std::nullopt;
}

fs::path export_pdf(const fs::path& docx_in, const PdfOptions& options) {
    const fs::path docx = fs::absolute(docx_in);
    const fs::path pdf = pdf_path_for(docx);
    std::vector<std::string> lines;

#ifdef _WIN32
    if (options.word) {
        auto failed = platform::word_to_pdf(docx, pdf, options.limit);
        if (!failed) return pdf;
        lines.push_back(*failed);
    }
#endif

    std::optional<fs::path> soffice;
    if (options.libreoffice) {
        std::error_code ec;
        for (const auto& p : *options.libreoffice)
            if (fs::exists(p, ec)) {
                soffice = p;
                break;
            }
    } else {
        soffice = find_libreoffice();
    }
    if (soffice) {
        auto failed = libreoffice_to_pdf(*soffice, docx, pdf, options.limit);
        if (!failed) return pdf;
        lines.push_back(*failed);
    }

    std::string message = PDF_FAILED;
    for (const auto& l : lines) message += "\n" + l;
    throw PdfError(message);
}

}  // namespace vellumark
