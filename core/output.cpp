#include "core/output.h"

#include <cerrno>
#include <system_error>

#include "core/fileutil.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vellumark {

namespace fs = std::filesystem;

namespace {

// "_DD-MM-YYYY" + "(9999)" + ".docx": what a name adds to its stem at most,
// and room for the temporary name a file is first written under (the final
// name + ".tmp" + a time stamp and a counter; see atomic_write).
constexpr size_t NAME_SUFFIX = 11 + 6 + 5;
constexpr size_t TEMP_SUFFIX = 40;
constexpr int MAX_COPIES = 9999;

// Creates `path` only when nothing exists there. False when it exists already.
bool create_exclusive(const fs::path& path) {
#ifdef _WIN32
    int fd = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) {
        if (errno == EEXIST) return false;
        throw std::system_error(errno, std::generic_category(), "cannot create " + path_utf8(path));
    }
    _close(fd);
#else
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) return false;
        throw std::system_error(errno, std::generic_category(), "cannot create " + path_utf8(path));
    }
    ::close(fd);
#endif
    return true;
}

}  // namespace

std::string output_name(std::string_view stem, const Date& date, int n, std::string_view ext) {
    std::string name(stem);
    name += "_" + dmy(date);
    if (n > 1) name += "(" + std::to_string(n) + ")";
    name += ext;
    return name;
}

std::string fit_stem(std::string_view stem) {
    const size_t limit = MAX_FILE_NAME - NAME_SUFFIX - TEMP_SUFFIX;
    if (stem.size() <= limit) return std::string(stem);
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;  // UTF-8 boundary
    std::string out(stem.substr(0, cut));
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out;
}

fs::path claim_output(const fs::path& dir, std::string_view stem, const Date& date) {
    fs::create_directories(dir);  // throws with the system's message
    const std::string fitted = fit_stem(stem);
    for (int n = 1; n <= MAX_COPIES; ++n) {
        fs::path docx = dir / utf8_path(output_name(fitted, date, n, ".docx"));
        std::error_code ec;
        if (fs::exists(dir / utf8_path(output_name(fitted, date, n, ".pdf")), ec)) continue;
        if (create_exclusive(docx)) return docx;
    }
    throw std::system_error(std::make_error_code(std::errc::file_exists),
                            "no free file name for " + fitted + " in " + path_utf8(dir));
}

}  // namespace vellumark
