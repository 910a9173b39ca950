#pragma once
// Workstations as processes of their own, each reporting through a pipe of
// its own (writes of several children on one pipe would interleave), and the
// save times they send back summed up.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

namespace vorna::bench {

inline bool readAll(int fd, void* into, std::size_t size) {
    auto* bytes = static_cast<char*>(into);
    for (std::size_t got = 0; got < size;) {
        const ssize_t n = ::read(fd, bytes + got, size - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

inline bool writeAll(int fd, const void* from, std::size_t size) {
    const auto* bytes = static_cast<const char*>(from);
    for (std::size_t sent = 0; sent < size;) {
        const ssize_t n = ::write(fd, bytes + sent, size - sent);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

struct ForkedWorkstation {
    pid_t pid;
    int out;  // the read end of its pipe
};

// Up to `count` processes (fewer when the system refuses more); the k-th runs
// work(k, the write end of its pipe) and exits.
inline std::vector<ForkedWorkstation> forkWorkstations(int count, const std::function<void(int, int)>& work) {
    std::vector<ForkedWorkstation> children;
    for (int k = 0; k < count; ++k) {
        int fds[2];
        if (::pipe(fds) != 0) break;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            work(k, fds[1]);
            ::_exit(0);
        }
        ::close(fds[1]);
        if (pid < 0) {
            ::close(fds[0]);
            break;
        }
        children.push_back({pid, fds[0]});
    }
    return children;
}

inline void reap(const ForkedWorkstation& child) {
    ::close(child.out);
    ::waitpid(child.pid, nullptr, 0);
}

struct SaveTimes {
    double savesPerSecond = 0;
    double p50 = 0, p99 = 0;  // milliseconds
};

// The saves made in `window`, each one's time in milliseconds.
inline SaveTimes summarise(std::vector<float> times, std::chrono::duration<double> window) {
    SaveTimes s;
    if (times.empty()) return s;
    std::sort(times.begin(), times.end());
    s.savesPerSecond = static_cast<double>(times.size()) / window.count();
    s.p50 = times[times.size() / 2];
    s.p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    return s;
}

}  // namespace vorna::bench
