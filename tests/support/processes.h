#pragma once
// Workstations as real processes: a folder of their own for a test's files,
// children forked to run a function and waited for with a deadline.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

namespace vorna::test {

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        char pattern[] = "/tmp/vorna-test.XXXXXX";
        path = ::mkdtemp(pattern);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

// Runs `body(i)` in `count` child processes, all released at once, and waits
// for them. Each child's exit code is what its body returned (0..100; an
// exception is 100); -1 for a child that crashed or overran the deadline.
// Fork before the parent opens what the children will open themselves.
inline std::vector<int> runInChildren(int count, const std::function<int(int)>& body,
                                      std::chrono::seconds deadline = std::chrono::seconds(180)) {
    int start[2];
    if (::pipe(start) != 0) return std::vector<int>(static_cast<std::size_t>(count), -1);
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(start[1]);
            char go = 0;
            int code = 100;
            if (::read(start[0], &go, 1) >= 0) {
                try {
                    code = body(i);
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "child %d: %s\n", i, e.what());
                } catch (...) {
                }
            }
            std::fflush(stdout);
            std::fflush(stderr);
            ::_exit(code < 0 ? 100 : code > 100 ? 100 : code);
        }
        children.push_back(pid);
    }
    ::close(start[0]);
    ::close(start[1]);  // closing the pipe starts them all
    std::vector<int> codes;
    const auto until = std::chrono::steady_clock::now() + deadline;
    for (pid_t child : children) {
        int status = 0;
        if (child < 0) {
            codes.push_back(-1);
            continue;
        }
        while (::waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    return codes;
}

}  // namespace vorna::test
