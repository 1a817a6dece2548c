#include "core/platform.h"

#include "core/fileutil.h"

#include <cstdlib>
#include <system_error>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <shlobj.h>
#endif

namespace vellumark::platform {

namespace fs = std::filesystem;

namespace {
fs::path& program_dir_storage() {
    static fs::path dir;
    return dir;
}
}  // namespace

std::optional<std::string> env(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

fs::path home_dir() {
#ifdef _WIN32
    if (auto p = env("USERPROFILE"); p && !p->empty()) return utf8_path(*p);
#endif
    if (auto p = env("HOME"); p && !p->empty()) return utf8_path(*p);
    std::error_code ec;
    return fs::current_path(ec);
}

fs::path documents_dir() {
#ifdef _WIN32
    // CSIDL 5 is the personal (Documents) folder; it may be redirected.
    wchar_t buf[MAX_PATH] = {};
    if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, 0, buf)) && buf[0] != 0)
        return fs::path(buf);
#endif
    return home_dir() / "Documents";
}

fs::path program_dir() {
    auto& d = program_dir_storage();
    if (!d.empty()) return d;
    std::error_code ec;
    return fs::current_path(ec);
}

void set_program_dir(const fs::path& dir) { program_dir_storage() = dir; }

fs::path executable_dir(const char* argv0) {
    std::error_code ec;
#ifdef _WIN32
    wchar_t buf[32768];
    DWORD n = GetModuleFileNameW(nullptr, buf, static_cast<DWORD>(std::size(buf)));
    if (n > 0 && n < std::size(buf)) return fs::path(std::wstring(buf, n)).parent_path();
#else
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self.parent_path();
#endif
    if (argv0 && *argv0) {
        fs::path p = fs::absolute(utf8_path(argv0), ec);
        if (!ec) return fs::weakly_canonical(p, ec).parent_path();
    }
    return fs::current_path(ec);
}

void make_dpi_aware() {
#ifdef _WIN32
    // SetProcessDpiAwareness(1) lives in shcore.dll, which older systems lack.
    if (HMODULE shcore = LoadLibraryW(L"shcore.dll")) {
        using Fn = HRESULT(WINAPI*)(int);
        if (auto fn = reinterpret_cast<Fn>(GetProcAddress(shcore, "SetProcessDpiAwareness"))) fn(1);
        FreeLibrary(shcore);
    }
#endif
}

}  // namespace vellumark::platform
