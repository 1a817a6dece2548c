// A written .docx converted to a PDF beside it by an installed word processor:
// Microsoft Word first (Windows only), then LibreOffice run headless.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vellumark {

// The first line of every conversion failure.
inline constexpr const char* PDF_FAILED = "PDF conversion failed. Install MS Word or LibreOffice.";

// A conversion that produced no PDF. what() is PDF_FAILED, then one line per
// attempt ("Word: ...", "LibreOffice: ...").
class PdfError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
};

struct PdfOptions {
    std::chrono::milliseconds limit{180'000};  // per converter; the converter is stopped at the limit
    bool word = true;                          // try Microsoft Word first (Windows only)
    // LibreOffice programs to try, first that exists wins; none = find_libreoffice().
    std::optional<std::vector<std::filesystem::path>> libreoffice;
};

// The PDF's path for a .docx: same folder, same stem, ".pdf".
std::filesystem::path pdf_path_for(const std::filesystem::path& docx);

// LibreOffice's converter: "soffice" on the search path, then the two usual
// Windows install folders.
std::optional<std::filesystem::path> find_libreoffice();

// Converts `docx` and returns the PDF's path. Blocks until the conversion has
// finished or failed (run it off the window's thread). Throws PdfError. The
// .docx is never changed or removed.
std::filesystem::path export_pdf(const std::filesystem::path& docx, const PdfOptions& options = {});

}  // namespace vellumark
