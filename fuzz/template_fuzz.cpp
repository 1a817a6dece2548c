// The template language on any template and any values: runs or a
// TemplateError (a name the context does not hold), nothing else.
#include <cstdint>
#include <string>

#include "core/model.h"
#include "core/problems.h"

using namespace vellumark;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    // The first line is a value for every field; the rest is the template.
    const size_t nl = input.find('\n');
    const std::string value = nl == std::string::npos ? "" : input.substr(0, nl);
    const std::string tmpl = nl == std::string::npos ? input : input.substr(nl + 1);

    const std::vector<Field> fields = {
        {.key = "name"},
        {.key = "rent", .kind = Kind::Money},
        {.key = "start", .kind = Kind::Date, .required = false},
        {.key = "months", .kind = Kind::Number},
        {.key = "mobile", .kind = Kind::Mobile, .required = false},
    };
    const Values values = {{"name", value}, {"rent", value}, {"start", value}, {"months", value}, {"mobile", value}};
    Ctx ctx(fields, values);
    ctx.put("name");
    ctx.put("rent");
    ctx.derived("start", "start", [](const std::string& r) -> std::optional<std::string> { return r; });
    ctx.optional("mob", "mobile", [](const std::string& r) { return ", Mobile No. " + r; });
    ctx.set("months", flag(ctx, "months", "A problem"));
    ctx.set_text("his", "his");
    try {
        (void)P(tmpl, ctx, {.bold = size % 2 == 1});
    } catch (const TemplateError&) {
    }
    return 0;
}
