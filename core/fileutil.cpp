#include "core/fileutil.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

namespace vellumark {

namespace fs = std::filesystem;

fs::path utf8_path(std::string_view text) {
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

std::string path_utf8(const fs::path& path) {
    std::u8string s = path.u8string();
    return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}

namespace {

// Writes all of `bytes` to a new file at `tmp`; the errno of the first failure
// (0 when it all went well). The C library keeps errno where the streams lose it,
// so a full disk reads "No space left on device", not a general I/O error.
int write_new_file(const fs::path& tmp, std::string_view bytes) {
#ifdef _WIN32
    std::FILE* f = _wfopen(tmp.c_str(), L"wb");
#else
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
#endif
    if (!f) return errno ? errno : EIO;
    int err = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) err = errno ? errno : EIO;
    if (!err && std::fflush(f) != 0) err = errno ? errno : EIO;
    if (std::fclose(f) != 0 && !err) err = errno ? errno : EIO;
    return err;
}

}  // namespace

void atomic_write(const fs::path& path, std::string_view bytes) {
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    // Said at once: renaming onto a folder fails only after the whole file is written.
    if (fs::is_directory(path, ec))
        throw std::system_error(std::make_error_code(std::errc::is_a_directory), "cannot write " + path_utf8(path));
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    fs::path tmp = path;
    tmp += ".tmp" + std::to_string(stamp) + "_" + std::to_string(counter++);
    errno = 0;
    if (int err = write_new_file(tmp, bytes)) {
        std::error_code ignore;
        fs::remove(tmp, ignore);
        // The document's own name: the temporary one means nothing to the operator.
        throw std::system_error(err, std::generic_category(), "cannot write " + path_utf8(path));
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        std::error_code ignore;
        fs::remove(tmp, ignore);
        throw std::system_error(ec, "cannot replace " + path_utf8(path));
    }
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::system_error(errno ? errno : ENOENT, std::generic_category(),
                                     "cannot read " + path_utf8(path));
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) throw std::system_error(EIO, std::generic_category(), "cannot read " + path_utf8(path));
    return ss.str();
}

}  // namespace vellumark
