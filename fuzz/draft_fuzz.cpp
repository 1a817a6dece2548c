// The draft reader on any bytes: it gives a draft or a DraftError, nothing
// else; a draft it reads writes back and reads again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/serialize.h"

using namespace vellumark;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Draft d;
    try {
        d = parse_draft(text);
    } catch (const DraftError&) {
        return 0;
    }
    std::vector<std::string> order;
    for (const auto& [k, v] : d.values) order.push_back(k);
    // What the program writes it must read back (invalid UTF-8 is replaced on the way out).
    try {
        (void)parse_draft(draft_json(d.agreement, order, d.values));
    } catch (const DraftError&) {
        std::abort();
    }
    return 0;
}
