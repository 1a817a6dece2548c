#include "app/selftest.h"

#include <typeinfo>
#include <vector>

#if defined(__GNUG__)
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#endif

#include "agreements/base.h"
#include "core/fileutil.h"
#include "core/setup.h"

namespace vellumark {

namespace {
std::vector<SelftestCheck>& checks() {
    static std::vector<SelftestCheck> list;
    return list;
}

std::string type_name(const std::type_info& t) {
#if defined(__GNUG__)
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
    std::string s = (status == 0 && name) ? name.get() : t.name();
#else
    std::string s = t.name();
    if (s.rfind("class ", 0) == 0) s = s.substr(6);
#endif
    auto colon = s.rfind("::");
    return colon == std::string::npos ? s : s.substr(colon + 2);
}
}  // namespace

void register_selftest_check(SelftestCheck check) { checks().push_back(std::move(check)); }

std::string describe_error(const std::exception& e) { return type_name(typeid(e)) + ": " + e.what(); }

nlohmann::ordered_json selftest_report() {
    using ojson = nlohmann::ordered_json;
    const Folders f = folders();
    const Registry& reg = registry();
    ojson report = ojson::object();
    report["frozen"] = frozen();
    report["templates"] = reg.size();
    report["data_dir"] = path_utf8(f.data_dir);
    report["output_dir"] = path_utf8(f.output_dir);
    report["errors"] = ojson::array();

    for (const auto& check : checks()) {
        try {
            check(report);
        } catch (const std::exception& e) {
            report["errors"].push_back("check: " + describe_error(e));
        }
    }

    const PageSetup setup;
    for (const AgreementType* t : reg.all()) {
        try {
            Values v = t->defaults();
            for (const auto& [k, val] : t->sample()) v[k] = val;
            (void)t->document(v, setup);
        } catch (const std::exception& e) {
            report["errors"].push_back(t->key + ": " + describe_error(e));
        }
    }
    return report;
}

void selftest(const std::filesystem::path& out_path) {
    auto report = selftest_report();
    atomic_write(out_path, report.dump(2, ' ', true, nlohmann::ordered_json::error_handler_t::replace) + "\n");
}

}  // namespace vellumark
