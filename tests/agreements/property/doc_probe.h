// Small probes into a rendered document, shared by the property agreement tests.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/serialize.h"
#include "support/test_support.h"

namespace vellumark::test {

// The first paragraph whose text starts with `prefix`, or nullptr.
inline const Para* para_with(const Blocks& blocks, const std::string& prefix) {
    for (const Para* p : paras(blocks))
        if (para_text(*p).rfind(prefix, 0) == 0) return p;
    return nullptr;
}

// The first run of `p` whose text is exactly `text`, or nullptr.
inline const Run* run_with(const Para& p, const std::string& text) {
    for (const Run& r : p.runs)
        if (r.text == text) return &r;
    return nullptr;
}

// The field of `key` among the type's fields (fails the test when missing).
inline Field field_of(const AgreementType& t, const std::string& key) {
    for (const Field& f : t.fields())
        if (f.key == key) return f;
    throw std::runtime_error("no field " + key);
}

// The group titles of the type's form, in order.
inline std::vector<std::string> group_titles(const AgreementType& t) {
    std::vector<std::string> out;
    for (const Group& g : t.groups) out.push_back(g.title);
    return out;
}

// The keys of one group's fields, in order.
inline std::vector<std::string> group_keys(const AgreementType& t, const std::string& title) {
    std::vector<std::string> out;
    for (const Group& g : t.groups)
        if (g.title == title)
            for (const Field& f : g.fields) out.push_back(f.key);
    return out;
}

}  // namespace vellumark::test
