// Generating an agreement's files: the steps the window and the command line
// share (checks, the dated output name, the .docx, the PDF).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "agreements/base.h"
#include "core/pdf.h"
#include "core/setup.h"

namespace vellumark {

// The question's text for missing required values: the first 12 labels, then
// "…and N more".
std::string missing_question(const std::vector<std::string>& missing);
// "These fields have invalid values:", an empty line, then "• item" lines.
std::string invalid_message(const std::vector<std::string>& invalid);

// Builds the document for `values` and writes it into `dir` (created when
// missing) under the first free dated name; returns its path. On failure the
// claimed name is given back and the error is thrown (std::system_error for
// the file system; anything else is a fault of the agreement type).
std::filesystem::path write_agreement(const AgreementType& type, const Values& values, const PageSetup& page,
                                      const std::filesystem::path& dir);

// What the conversion worker reports back.
struct Conversion {
    std::optional<std::filesystem::path> pdf;        // the agreement's PDF
    std::optional<std::string> pdf_error;           // why it was not made
    std::optional<std::filesystem::path> companion;  // the companion's PDF, or its .docx when that failed
};

// Converts the agreement (when `want_pdf`) and the companion .docx (when given;
// its .docx is deleted once its PDF exists). Blocks: run it on a worker thread.
Conversion convert_outputs(const std::filesystem::path& docx, bool want_pdf,
                           const std::optional<std::filesystem::path>& companion, const PdfOptions& options = {});

}  // namespace vellumark
