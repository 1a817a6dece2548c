#include "support/docx_check.h"

#include <pugixml.hpp>

#include <cstring>
#include <stdexcept>

#include "core/ooxml.h"

namespace vellumark::test {

namespace {

struct Measure {
    const char* element;
    const char* attribute;
    bool is_unsigned;
    long long max;  // 0 = no upper bound
};

// The measures our writers use, with their schema types (ST_TwipsMeasure and
// ST_HpsMeasure are unsigned; ST_SignedTwipsMeasure may be negative).
constexpr Measure MEASURES[] = {
    {"w:pgSz", "w:w", true, 0},          {"w:pgSz", "w:h", true, 0},
    {"w:pgMar", "w:left", true, 0},      {"w:pgMar", "w:right", true, 0},
    {"w:pgMar", "w:header", true, 0},    {"w:pgMar", "w:footer", true, 0},
    {"w:pgMar", "w:gutter", true, 0},    {"w:pgMar", "w:top", false, 0},
    {"w:pgMar", "w:bottom", false, 0},   {"w:gridCol", "w:w", true, 0},
    {"w:tcW", "w:w", true, 0},           {"w:tblW", "w:w", true, 0},
    {"w:sz", "w:val", true, 3276},       {"w:szCs", "w:val", true, 3276},
    {"w:spacing", "w:before", true, 0},  {"w:spacing", "w:after", true, 0},
    {"w:spacing", "w:line", false, 0},   {"w:ind", "w:left", false, 0},
    {"w:ind", "w:hanging", true, 0},     {"w:ind", "w:firstLine", true, 0},
    {"w:tab", "w:pos", false, 0},
    // table cell margins (w:tblCellMar) and picture extents (EMU)
    {"w:top", "w:w", true, 0},           {"w:bottom", "w:w", true, 0},
    {"w:left", "w:w", true, 0},          {"w:right", "w:w", true, 0},
    {"wp:extent", "cx", true, 0},        {"wp:extent", "cy", true, 0},
    {"a:ext", "cx", true, 0},            {"a:ext", "cy", true, 0},
};

// Word reads every measure as a 32-bit integer.
constexpr long long WORD_INT_MAX = 2147483647;

bool whole_number(const char* s, bool allow_sign, long long& value) {
    const char* p = s;
    if (allow_sign && *p == '-') ++p;
    if (!*p) return false;
    for (const char* q = p; *q; ++q)
        if (*q < '0' || *q > '9') return false;
    if (std::strlen(p) > 12) return false;
    value = std::stoll(s);
    return value >= -WORD_INT_MAX && value <= WORD_INT_MAX;
}

void walk(pugi::xml_node n, const std::string& part, std::vector<std::string>& out) {
    for (const Measure& m : MEASURES) {
        if (std::strcmp(n.name(), m.element) != 0) continue;
        pugi::xml_attribute a = n.attribute(m.attribute);
        if (!a) continue;
        long long v = 0;
        bool ok = whole_number(a.value(), !m.is_unsigned, v) && (m.max == 0 || (v >= 1 && v <= m.max));
        if (!ok) out.push_back(part + ": " + m.element + " " + m.attribute + "=\"" + a.value() + "\"");
    }
    for (pugi::xml_node c : n.children()) walk(c, part, out);
}

}  // namespace

std::vector<std::string> bad_measures(const std::string& docx_bytes) {
    std::vector<std::string> out;
    for (const auto& [name, data] : ooxml::read_package_bytes(docx_bytes)) {
        if (!name.ends_with(".xml") && !name.ends_with(".rels")) continue;
        pugi::xml_document doc;
        if (!doc.load_buffer(data.data(), data.size())) throw std::runtime_error(name + " is not well-formed XML");
        walk(doc, name, out);
    }
    return out;
}

}  // namespace vellumark::test
