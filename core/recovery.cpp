#include "core/recovery.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <system_error>

#include "core/fileutil.h"
#include "core/platform.h"

namespace vellumark::recovery {

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

const std::string PREFIX = "recovery-";
const std::string SUFFIX = ".json";

// The files held by the windows of this process: another window of the same
// process shares its id but must not take them over.
std::mutex& claims_mutex() {
    static std::mutex m;
    return m;
}
std::set<fs::path>& claims() {
    static std::set<fs::path> s;
    return s;
}
bool claimed(const fs::path& p) {
    std::lock_guard lock(claims_mutex());
    return claims().count(p) > 0;
}

std::string utc_text(Clock::time_point t) {
    auto secs = floor<seconds>(t);
    auto day = floor<days>(secs);
    year_month_day ymd{day};
    hh_mm_ss hms{secs - day};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return buf;
}

std::optional<Clock::time_point> parse_utc(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, n = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &y, &mo, &d, &h, &mi, &s, &n) != 6 ||
        static_cast<size_t>(n) != text.size())
        return std::nullopt;
    year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    return Clock::time_point(sys_days(ymd) + hours(h) + minutes(mi) + seconds(s));
}

// "recovery-12-1.json" -> "recovery-12-1.damaged.json", or "...damaged-2.json" when that is taken.
fs::path set_aside_name(const fs::path& original) {
    const fs::path dir = original.parent_path();
    const std::string stem = path_utf8(original.stem());
    std::error_code ec;
    for (int n = 1;; ++n) {
        fs::path p = dir / utf8_path(stem + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n)) + SUFFIX);
        if (!fs::exists(p, ec)) return p;
    }
}

// A file time as a system time (clock_cast is missing from some standard libraries).
Clock::time_point to_system_time(fs::file_time_type t) {
    return Clock::now() + duration_cast<Clock::duration>(t - fs::file_time_type::clock::now());
}

}  // namespace

std::string recovery_json(const std::string& agreement, const std::vector<std::string>& order, const Values& values,
                          Clock::time_point changed) {
    ojson doc = ojson::parse(draft_json(agreement, order, values));
    doc["changed"] = utc_text(changed);
    return doc.dump(2, ' ', false, ojson::error_handler_t::replace) + "\n";
}

Form parse_recovery(std::string_view text, Clock::time_point fallback) {
    Form form{parse_draft(text), fallback};
    ojson doc = ojson::parse(text, nullptr, false);
    if (doc.is_object()) {
        auto it = doc.find("changed");
        if (it != doc.end() && it->is_string())
            if (auto t = parse_utc(it->get<std::string>())) form.changed = *t;
    }
    return form;
}

std::optional<long long> owner_of(const fs::path& file) {
    const std::string name = path_utf8(file.filename());
    if (name.size() <= PREFIX.size() + SUFFIX.size() || !name.starts_with(PREFIX) || !name.ends_with(SUFFIX))
        return std::nullopt;
    const std::string middle = name.substr(PREFIX.size(), name.size() - PREFIX.size() - SUFFIX.size());
    auto dash = middle.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == middle.size() || dash > 18) return std::nullopt;
    auto digits = [](std::string_view s) { return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); };
    if (!digits(std::string_view(middle).substr(0, dash)) || !digits(std::string_view(middle).substr(dash + 1)))
        return std::nullopt;
    return std::stoll(middle.substr(0, dash));
}

File::File(fs::path dir, std::function<bool(long long)> running)
    : dir_(std::move(dir)), running_(running ? std::move(running) : platform::program_running) {
    static std::atomic<unsigned> serial{0};
    const std::string own = PREFIX + std::to_string(platform::current_process_id()) + "-";
    std::lock_guard lock(claims_mutex());
    std::error_code ec;
    // A file of this name left by an earlier process with the same id stays an orphan to offer.
    do {
        path_ = dir_ / utf8_path(own + std::to_string(++serial) + SUFFIX);
    } while (claims().count(path_) || fs::exists(path_, ec));
    claims().insert(path_);
}

File::~File() {
    std::lock_guard lock(claims_mutex());
    claims().erase(path_);
}

void File::write(const std::string& agreement, const std::vector<std::string>& order, const Values& values,
                 Clock::time_point changed) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    atomic_write(path_, recovery_json(agreement, order, values, changed));
}

void File::remove() {
    std::error_code ec;
    fs::remove(path_, ec);
}

Found File::take_over_orphan(const std::function<bool(const Form&)>& usable) {
    Found found;
    std::error_code ec;
    if (fs::exists(path_, ec)) return found;
    const long long self = platform::current_process_id();

    struct Candidate {
        fs::path path;
        fs::file_time_type time;
    };
    std::vector<Candidate> candidates;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path p = it->path();
        auto owner = owner_of(p);
        if (!owner || claimed(p)) continue;
        if (*owner != self && running_(*owner)) continue;  // its window is still open
        std::error_code tec;
        auto t = fs::last_write_time(p, tec);
        if (!tec) candidates.push_back({p, t});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.time > b.time; });

    for (const auto& c : candidates) {
        // The rename is the claim: of two windows starting at once only one succeeds.
        std::error_code rec;
        fs::rename(c.path, path_, rec);
        if (rec) continue;
        std::optional<Form> form;
        try {
            form = parse_recovery(read_file(path_), to_system_time(c.time));
            if (!usable(*form)) form.reset();
        } catch (const DraftError&) {
        } catch (const std::system_error&) {
        }
        if (form) {
            found.form = std::move(form);
            return found;
        }
        fs::path aside = set_aside_name(c.path);
        fs::rename(path_, aside, rec);
        if (rec) break;  // it stays under this window's name; nothing more is tried
        found.set_aside.push_back(aside);
    }
    return found;
}

}  // namespace vellumark::recovery
