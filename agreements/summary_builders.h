// The Customer Summary of a registered agreement type: the engine's builders
// (core/summary.h) fed with the type's key, title and form.
#pragma once

#include <string_view>

#include "agreements/base.h"
#include "core/summary.h"

namespace vellumark {

// What the summary builders need of `type` (valid while `type` lives).
SummarySource summary_source(const AgreementType& type);

// The summary of `values` for `type` in language `lang` ("en", "te", "hi", "ur").
Summary build_summary(const AgreementType& type, const Values& values, std::string_view lang = "en");

}  // namespace vellumark
