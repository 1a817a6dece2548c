// A program kept running in the background for as long as this process wants
// it, and never longer. QProcess cannot serve here: a QProcess belongs to the
// thread that made it (the window starts the program, a worker thread finds it
// dead and starts it again, the window stops it), and nothing of QProcess ends
// the child's own children when this process is killed.
#include <mutex>
#include <stdexcept>

#include "core/fileutil.h"
#include "core/platform.h"

#ifdef _WIN32
#include "core/platform_win.h"
#else
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace vellumark::platform {

#ifdef _WIN32

namespace {

using win::last_error;
using win::wide;

// One argument quoted the way the C runtime's command-line parser reads it
// back: backslashes are literal except before a double quote.
void append_quoted(std::wstring& line, const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += arg;
        return;
    }
    line += L'"';
    for (size_t i = 0;; ++i) {
        size_t backslashes = 0;
        while (i < arg.size() && arg[i] == L'\\') {
            ++i;
            ++backslashes;
        }
        if (i == arg.size()) {
            line.append(backslashes * 2, L'\\');  // the closing quote must stay a quote
            break;
        }
        if (arg[i] == L'"') {
            line.append(backslashes * 2 + 1, L'\\');
        } else {
            line.append(backslashes, L'\\');
        }
        line += arg[i];
    }
    line += L'"';
}

}  // namespace

struct Background::Impl {
    std::mutex mutex;
    HANDLE job = nullptr;      // kill-on-close: closing it, or this process ending, ends everything in it
    HANDLE process = nullptr;
};

Background::Background(const std::filesystem::path& program, const std::vector<std::string>& args)
    : impl_(std::make_unique<Impl>()) {
    HANDLE job = win::kill_on_close_job();
    if (!job) throw std::runtime_error(last_error());

    const std::wstring exe = program.wstring();
    std::wstring line;
    append_quoted(line, exe);
    for (const auto& a : args) {
        line += L' ';
        append_quoted(line, wide(a));
    }
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // Suspended until it is in the job, so that nothing it starts escapes it.
    if (!CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE,
                        CREATE_NO_WINDOW | CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT, nullptr, nullptr, &si,
                        &pi)) {
        std::string why = last_error();
        CloseHandle(job);
        throw std::runtime_error(why);
    }
    if (!AssignProcessToJobObject(job, pi.hProcess)) {
        std::string why = last_error();
        TerminateProcess(pi.hProcess, 1);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
        CloseHandle(job);
        throw std::runtime_error(why);
    }
    ResumeThread(pi.hThread);
    CloseHandle(pi.hThread);
    impl_->job = job;
    impl_->process = pi.hProcess;
}

Background::~Background() { stop(); }

bool Background::running() {
    std::lock_guard lock(impl_->mutex);
    return impl_->process && WaitForSingleObject(impl_->process, 0) == WAIT_TIMEOUT;
}

void Background::stop() {
    std::lock_guard lock(impl_->mutex);
    if (impl_->job) {
        TerminateJobObject(impl_->job, 1);
        if (impl_->process) WaitForSingleObject(impl_->process, 10'000);
        CloseHandle(impl_->job);
        impl_->job = nullptr;
    }
    if (impl_->process) {
        CloseHandle(impl_->process);
        impl_->process = nullptr;
    }
}

#else  // Linux and other POSIX systems

namespace {

// Closes every descriptor from `from` up (only async-signal-safe calls: this
// runs in a child forked from a program with threads).
void close_from(int from) {
#ifdef SYS_close_range
    if (::syscall(SYS_close_range, static_cast<unsigned>(from), ~0U, 0U) == 0) return;
#endif
    long max = ::sysconf(_SC_OPEN_MAX);
    if (max < 0 || max > 65536) max = 65536;
    for (int fd = from; fd < max; ++fd) ::close(fd);
}

// The guardian: the leader of a new process group that starts the program in
// the group and waits. When the pipe from the owner reports anything (its end
// closed: the owner is gone, or asked it to stop) or the program has ended,
// it kills the whole group, itself included. Runs between fork and _exit:
// async-signal-safe calls only.
[[noreturn]] void guardian(int watch, const char* program, char* const argv[]) {
    ::setpgid(0, 0);
    // Out of the way of the standard descriptors before they are replaced.
    watch = ::fcntl(watch, F_DUPFD, 10);
    int null = ::open("/dev/null", O_RDWR);
    if (null >= 0) {
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
    }
    ::dup2(watch, 3);
    close_from(4);
    struct sigaction dfl{};
    dfl.sa_handler = SIG_DFL;
    for (int sig : {SIGCHLD, SIGPIPE, SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &dfl, nullptr);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    pid_t child = ::fork();
    if (child == 0) {
        ::close(3);
        ::execv(program, argv);
        ::_exit(127);
    }
    if (child > 0) {
        for (;;) {
            struct pollfd p{3, POLLIN, 0};
            int r = ::poll(&p, 1, 200);
            if (r > 0) break;
            if (r < 0 && errno != EINTR) break;
            int status = 0;
            if (::waitpid(child, &status, WNOHANG) == child) break;
        }
    }
    // Only a group of our own may be killed whole: were it the owner's, that
    // would end the owner too.
    if (::getpgrp() == ::getpid()) ::kill(0, SIGKILL);
    if (child > 0) ::kill(child, SIGKILL);
    ::_exit(0);
}

}  // namespace

struct Background::Impl {
    std::mutex mutex;
    pid_t guardian = -1;  // also the process group of everything it started
    int watch = -1;       // our end of the guardian's pipe
    bool ended = false;

    // Reaps the guardian when it has ended; the caller holds the mutex.
    void reap(bool wait) {
        if (ended || guardian <= 0) return;
        int status = 0;
        pid_t r;
        do r = ::waitpid(guardian, &status, wait ? 0 : WNOHANG);
        while (r < 0 && errno == EINTR);
        if (r == guardian || (r < 0 && errno == ECHILD)) {
            ended = true;
            if (watch >= 0) ::close(watch);
            watch = -1;
        }
    }
};

Background::Background(const std::filesystem::path& program, const std::vector<std::string>& args)
    : impl_(std::make_unique<Impl>()) {
    const std::string path = path_utf8(program);
    if (::access(path.c_str(), X_OK) != 0) throw std::runtime_error(path + ": " + std::strerror(errno));
    // Everything the child needs is made before fork: after it, the child of a
    // program with threads may not allocate.
    std::vector<std::string> strings;
    strings.push_back(path);
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);

    int fds[2];
    // Close-on-exec: programs this process starts later never hold the pipe open.
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    pid_t pid = ::fork();
    if (pid < 0) {
        int e = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        throw std::runtime_error(std::string("fork: ") + std::strerror(e));
    }
    if (pid == 0) {
        ::close(fds[1]);
        guardian(fds[0], path.c_str(), argv.data());
    }
    // Set here too, so that a stop() right away already finds the group.
    ::setpgid(pid, pid);
    ::close(fds[0]);
    impl_->guardian = pid;
    impl_->watch = fds[1];
}

Background::~Background() { stop(); }

bool Background::running() {
    std::lock_guard lock(impl_->mutex);
    impl_->reap(false);
    return !impl_->ended;
}

void Background::stop() {
    std::lock_guard lock(impl_->mutex);
    if (impl_->ended || impl_->guardian <= 0) return;
    // The group first (the program and what it started), then the guardian
    // by itself should it have no group of its own.
    if (::kill(-impl_->guardian, SIGKILL) != 0) ::kill(impl_->guardian, SIGKILL);
    impl_->reap(true);
}

#endif

}  // namespace vellumark::platform
