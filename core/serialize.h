// Blocks as JSON and as plain text, and the draft file format.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/model.h"

namespace vellumark {

struct Summary;

using ojson = nlohmann::ordered_json;

ojson run_to_json(const Run& r);
ojson para_to_json(const Para& p);
ojson block_to_json(const Block& b);
ojson blocks_to_json(const Blocks& blocks);

// The text of a paragraph's runs, joined.
std::string para_text(const Para& p);
// For people: one line per paragraph (its number, a space, the text), a blank
// line for a spacer, columns column by column, "---- page break ----" for a break.
std::string blocks_to_text(const Blocks& blocks);

// ---------------------------------------------------------------- summaries

// The Customer Summary record as JSON, its members named as its fields:
// "parties" as {role, name}, "money" as {label, amount, suffix}, "dates" as
// {label, value}; "property" only when there is one.
ojson summary_to_json(const Summary& s);
// For people: one line per item, with the words of `lang`: the title, the
// date and the place, each party ("Landlord: Mr. ..."), each amount with its
// unit, each date, the property and each point ("• ...").
std::string summary_to_text(const Summary& s, std::string_view lang);

// ---------------------------------------------------------------- drafts

struct Draft {
    std::string agreement;  // the agreement type's key
    Values values;          // field key -> text exactly as typed
};

// Any reason a draft cannot be read; what() is the text shown to the operator
// (a system message, the JSON reader's message, or the missing key in quotes).
class DraftError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
};

// Parses a draft's text. Members of "values" that are not strings are skipped.
Draft parse_draft(std::string_view text);
Draft read_draft(const std::filesystem::path& path);
// The draft's text: UTF-8, two-space indent, non-ASCII kept as it is; values in `order`.
std::string draft_json(const std::string& agreement, const std::vector<std::string>& order, const Values& values);

}  // namespace vellumark
