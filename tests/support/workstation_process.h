#pragma once
// Another workstation as a real process (tests/support/workstation_program.cpp):
// a connection of its own, no state shared with this process. Commands may be
// sent ahead; it runs them in order while this process is busy (in a save
// waiting for a lock the other holds), and each answer is read afterwards.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace vorna::test {

class WorkstationProcess {
public:
    WorkstationProcess(const std::string& program, const std::string& url) {
        // a workstation that ended early must not take this process with it
        ::signal(SIGPIPE, SIG_IGN);
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0) return;
        if (::pipe2(out, O_CLOEXEC) != 0) {
            ::close(in[0]);
            ::close(in[1]);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        std::vector<std::string> args{program, url};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        input_ = in[1];
        output_ = out[0];
    }
    ~WorkstationProcess() { finish(); }
    WorkstationProcess(const WorkstationProcess&) = delete;
    WorkstationProcess& operator=(const WorkstationProcess&) = delete;

    void send(const std::string& command) {
        if (input_ < 0) return;
        const std::string line = command + "\n";
        [[maybe_unused]] const ssize_t n = ::write(input_, line.data(), line.size());
    }

    // The next line it answered; "(no answer)" when none came in time.
    std::string answer(std::chrono::milliseconds deadline = std::chrono::seconds(30)) {
        const auto until = std::chrono::steady_clock::now() + deadline;
        for (;;) {
            if (const auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            pollfd p{output_, POLLIN, 0};
            if (output_ < 0 || left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                return "(no answer)";
            char chunk[512];
            const ssize_t n = ::read(output_, chunk, sizeof chunk);
            if (n <= 0) return "(no answer)";
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    // Closes its input (it rolls back what it left open and ends) and waits;
    // its exit status, -1 when it had to be killed.
    int finish() {
        if (input_ >= 0) ::close(input_);
        input_ = -1;
        int status = -1;
        if (pid_ > 0) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            int s = 0;
            pid_t done = 0;
            while ((done = ::waitpid(pid_, &s, WNOHANG)) == 0 && std::chrono::steady_clock::now() < until)
                ::usleep(10000);
            if (done == 0) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &s, 0);
            }
            status = done == pid_ && WIFEXITED(s) ? WEXITSTATUS(s) : -1;
            pid_ = -1;
        }
        if (output_ >= 0) ::close(output_);
        output_ = -1;
        return status;
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string buffer_;
};

}  // namespace vorna::test
