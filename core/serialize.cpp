#include "core/serialize.h"

#include <cmath>
#include <system_error>

#include "core/fileutil.h"
#include "core/summary.h"
#include "core/summary_text.h"

namespace vellumark {

namespace {
ojson opt(const std::optional<std::string>& s) { return s ? ojson(*s) : ojson(nullptr); }
}  // namespace

ojson run_to_json(const Run& r) {
    ojson j = ojson::object();
    j["text"] = r.text;
    j["bold"] = r.bold;
    j["italic"] = r.italic;
    j["underline"] = r.underline;
    j["field"] = opt(r.field);
    j["placeholder"] = r.placeholder;
    j["invalid"] = r.invalid;
    return j;
}

ojson para_to_json(const Para& p) {
    ojson j = ojson::object();
    j["type"] = "para";
    j["align"] = align_name(p.align);
    j["size"] = p.size ? ojson(*p.size) : ojson(nullptr);
    j["space_before"] = p.space_before;
    j["space_after"] = p.space_after;
    j["number"] = opt(p.number);
    j["indent"] = p.indent;
    j["left_indent"] = p.left_indent;
    j["keep_with_next"] = p.keep_with_next;
    ojson rs = ojson::array();
    for (const auto& r : p.runs) rs.push_back(run_to_json(r));
    j["runs"] = rs;
    return j;
}

ojson block_to_json(const Block& b) {
    return std::visit(
        [](const auto& x) -> ojson {
            using T = std::decay_t<decltype(x)>;
            ojson j = ojson::object();
            if constexpr (std::is_same_v<T, Para>) {
                return para_to_json(x);
            } else if constexpr (std::is_same_v<T, Spacer>) {
                j["type"] = "spacer";
                j["height"] = x.height;
                j["first_page_only"] = x.first_page_only;
            } else if constexpr (std::is_same_v<T, Columns>) {
                j["type"] = "columns";
                j["widths"] = x.widths;
                j["keep_with_next"] = x.keep_with_next;
                ojson cols = ojson::array();
                for (const auto& col : x.cols) {
                    ojson c = ojson::array();
                    for (const auto& p : col) c.push_back(para_to_json(p));
                    cols.push_back(c);
                }
                j["cols"] = cols;
            } else {
                j["type"] = "page_break";
            }
            return j;
        },
        b);
}

ojson blocks_to_json(const Blocks& blocks) {
    ojson a = ojson::array();
    for (const auto& b : blocks) a.push_back(block_to_json(b));
    return a;
}

std::string para_text(const Para& p) {
    std::string s;
    for (const auto& r : p.runs) s += r.text;
    return s;
}

namespace {
void para_line(std::string& out, const Para& p) {
    if (p.number) out += *p.number + " ";
    out += para_text(p);
    out += "\n";
}
}  // namespace

std::string blocks_to_text(const Blocks& blocks) {
    std::string out;
    for (const auto& b : blocks) {
        if (const auto* p = std::get_if<Para>(&b)) {
            para_line(out, *p);
        } else if (std::holds_alternative<Spacer>(b)) {
            out += "\n";
        } else if (const auto* c = std::get_if<Columns>(&b)) {
            for (const auto& col : c->cols)
                for (const auto& p : col) para_line(out, p);
        } else {
            out += "---- page break ----\n";
        }
    }
    return out;
}

// ---------------------------------------------------------------- summaries

ojson summary_to_json(const Summary& s) {
    ojson j = ojson::object();
    j["doc"] = s.doc;
    j["doc_en"] = s.doc_en;
    j["date"] = s.date;
    j["place"] = s.place;
    ojson parties = ojson::array();
    for (const auto& p : s.parties) parties.push_back({{"role", p.role}, {"name", p.name}});
    j["parties"] = parties;
    ojson money = ojson::array();
    for (const auto& m : s.money) money.push_back({{"label", m.label}, {"amount", m.amount}, {"suffix", m.suffix}});
    j["money"] = money;
    ojson dates = ojson::array();
    for (const auto& d : s.dates) dates.push_back({{"label", d.label}, {"value", d.value}});
    j["dates"] = dates;
    if (s.property) j["property"] = *s.property;
    j["points"] = s.points;
    return j;
}

std::string summary_to_text(const Summary& s, std::string_view lang) {
    using summary::T;
    using summary::tr;
    std::string out = s.doc + "\n";
    auto line = [&out](const std::string& label, const std::string& value) { out += label + ": " + value + "\n"; };
    if (!s.date.empty()) line(tr(T, "date_of_doc", lang), s.date);
    if (!s.place.empty()) line(tr(T, "place", lang), s.place);
    for (const auto& p : s.parties) line(p.role, p.name);
    for (const auto& m : s.money) line(m.label, m.suffix.empty() ? m.amount : m.amount + " " + m.suffix);
    for (const auto& d : s.dates) line(d.label, d.value);
    if (s.property) line(tr(T, "property", lang), *s.property);
    for (const auto& p : s.points) out += "\u2022 " + p + "\n";
    return out;
}

// ---------------------------------------------------------------- drafts

namespace {

// A draft value as the form would hold it. Drafts made by scripts or
// spreadsheets hold numbers and true/false: they are read as their text
// (16000 -> "16000", a whole-number double without ".0"); null is an empty
// value. A list or an object cannot stand for one field's text: the draft is
// refused rather than the value dropped without a word.
std::string value_text(const std::string& key, const ojson& v) {
    switch (v.type()) {
        case ojson::value_t::string: return v.get<std::string>();
        case ojson::value_t::null: return "";
        case ojson::value_t::boolean: return v.get<bool>() ? "true" : "false";
        case ojson::value_t::number_integer: return std::to_string(v.get<long long>());
        case ojson::value_t::number_unsigned: return std::to_string(v.get<unsigned long long>());
        case ojson::value_t::number_float: {
            double d = v.get<double>();
            if (!std::isfinite(d)) throw DraftError("the value of '" + key + "' is a number too large to read");
            if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
            return v.dump();  // the shortest text that reads back as the same number
        }
        case ojson::value_t::array: throw DraftError("the value of '" + key + "' is a list, not a text");
        default: throw DraftError("the value of '" + key + "' is not a text");
    }
}

}  // namespace

Draft parse_draft(std::string_view text) {
    ojson doc;
    try {
        doc = ojson::parse(text);
    } catch (const ojson::exception& e) {
        throw DraftError(e.what());
    }
    if (!doc.is_object()) throw DraftError("the file does not hold a JSON object");
    auto agreement = doc.find("agreement");
    if (agreement == doc.end()) throw DraftError("'agreement'");
    if (!agreement->is_string()) throw DraftError("'agreement' is not a text");
    Draft d;
    d.agreement = agreement->get<std::string>();
    auto values = doc.find("values");
    if (values != doc.end() && !values->is_null()) {
        if (!values->is_object()) throw DraftError("'values' is not a JSON object");
        for (const auto& [k, v] : values->items()) d.values[k] = value_text(k, v);
    }
    return d;
}

Draft read_draft(const std::filesystem::path& path) {
    std::string text;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw DraftError(path_utf8(path) + " is a folder");
    try {
        text = read_file(path);
    } catch (const std::system_error& e) {
        throw DraftError(e.code().message() + ": " + path_utf8(path));
    }
    return parse_draft(text);
}

std::string draft_json(const std::string& agreement, const std::vector<std::string>& order, const Values& values) {
    ojson doc = ojson::object();
    doc["agreement"] = agreement;
    ojson vals = ojson::object();
    for (const auto& k : order) {
        auto it = values.find(k);
        vals[k] = it == values.end() ? std::string() : it->second;
    }
    doc["values"] = vals;
    return doc.dump(2, ' ', false, ojson::error_handler_t::replace) + "\n";
}

}  // namespace vellumark
