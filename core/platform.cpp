#include "core/platform.h"

#include "core/fileutil.h"

#include <cstdlib>
#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
#include <cwchar>
#else
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <limits>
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
#ifdef _WIN32
    // The wide environment: the ANSI one cannot hold every folder name.
    std::wstring wname;
    for (const char* c = name; *c; ++c) wname += static_cast<wchar_t>(static_cast<unsigned char>(*c));
    if (const wchar_t* w = _wgetenv(wname.c_str())) return path_utf8(fs::path(std::wstring(w)));
    return std::nullopt;
#else
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
#endif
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

std::vector<std::string> arguments(int argc, char** argv) {
#ifdef _WIN32
    int n = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &n)) {
        std::vector<std::string> out;
        for (int i = 1; i < n; ++i) out.push_back(path_utf8(fs::path(std::wstring(wide[i]))));
        LocalFree(wide);
        return out;
    }
#endif
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void keep_freed_memory() {
#if defined(__GLIBC__)
    // Blocks up to 8 MiB come from the heap rather than their own mapping, and
    // up to 64 MiB freed at the top of the heap stay with the program.
    mallopt(M_MMAP_THRESHOLD, 8 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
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

// ---------------------------------------------------------------- running instances

long long current_process_id() {
#ifdef _WIN32
    return static_cast<long long>(GetCurrentProcessId());
#else
    return static_cast<long long>(::getpid());
#endif
}

#ifdef _WIN32

namespace {
// The full path of a process's executable, or empty when it cannot be read.
std::wstring image_path(HANDLE process) {
    std::wstring buf(32768, L'\0');
    DWORD n = static_cast<DWORD>(buf.size());
    if (!QueryFullProcessImageNameW(process, 0, buf.data(), &n)) return {};
    buf.resize(n);
    return buf;
}

std::wstring own_image_path() {
    std::wstring buf(32768, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0 || n >= buf.size()) return {};
    buf.resize(n);
    return buf;
}
}  // namespace

bool program_running(long long pid) {
    if (pid <= 0 || pid > 0xFFFFFFFFLL) return false;
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    // No such process gives ERROR_INVALID_PARAMETER; one we may not look at (another
    // user's, or elevated) exists and counts as running.
    if (!h) return GetLastError() == ERROR_ACCESS_DENIED;
    // Waiting rather than GetExitCodeProcess: a process that ended with exit code
    // 259 (STILL_ACTIVE) would look as if it still ran.
    bool running = WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
    if (running) {
        const std::wstring theirs = image_path(h), ours = own_image_path();
        if (!theirs.empty() && !ours.empty())
            running = _wcsicmp(fs::path(theirs).filename().c_str(), fs::path(ours).filename().c_str()) == 0;
    }
    CloseHandle(h);
    return running;
}

#else

namespace {
// The file name of the executable behind a /proc/.../exe link, or none.
std::optional<std::string> exe_name(const std::string& link) {
    std::error_code ec;
    fs::path p = fs::read_symlink(link, ec);
    if (ec) return std::nullopt;
    std::string name = path_utf8(p.filename());
    const std::string replaced = " (deleted)";  // the program file was replaced while it ran
    if (name.size() > replaced.size() && name.ends_with(replaced)) name.resize(name.size() - replaced.size());
    return name;
}

// A process that has ended but not been reaped by its parent yet.
bool zombie(long long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!in || !std::getline(in, stat)) return false;
    auto close = stat.rfind(") ");  // the command name may itself hold ") "
    return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'Z';
}
}  // namespace

bool program_running(long long pid) {
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
    // EPERM: the process exists but belongs to someone else.
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
    if (zombie(pid)) return false;
    auto theirs = exe_name("/proc/" + std::to_string(pid) + "/exe");
    auto ours = exe_name("/proc/self/exe");
    return !(theirs && ours && *theirs != *ours);
}

#endif

}  // namespace vellumark::platform
