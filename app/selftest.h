// The self-test: renders every agreement type without a window and writes a
// JSON report (used by build checks, since the windowed program has no console).
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace vellumark {

// A further check run by the self-test before the agreement types. It may add
// members to the report and append to its "errors".
using SelftestCheck = std::function<void(nlohmann::ordered_json& report)>;
void register_selftest_check(SelftestCheck check);

// The report as an object (members in their fixed order).
nlohmann::ordered_json selftest_report();
// Writes the report to `out_path` (UTF-8, two-space indent, non-ASCII escaped).
// Throws std::system_error when the file cannot be written.
void selftest(const std::filesystem::path& out_path);

// "TemplateError: ..." style text for an exception caught while rendering.
std::string describe_error(const std::exception& e);

}  // namespace vellumark
