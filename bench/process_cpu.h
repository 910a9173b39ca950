#pragma once
// CPU time of processes on this machine, from /proc: where a benchmark's time
// goes (its workstations, the server, a pooler) and how busy the machine was
// with other programs meanwhile. Linux only; a process not found counts 0.
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vorna::bench {

struct ProcStat {
    pid_t parent = 0;
    double own = 0;     // seconds, user and system
    double reaped = 0;  // seconds of its children that ended and were waited for
};

inline ProcStat procStat(pid_t pid) {
    ProcStat s;
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return s;
    // the command's name may hold spaces: the fields follow its closing parenthesis
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string state;
    long ppid = 0, skip = 0, utime = 0, stime = 0, cutime = 0, cstime = 0;
    fields >> state >> ppid;
    for (int i = 0; i < 9; ++i) fields >> skip;
    fields >> utime >> stime >> cutime >> cstime;
    const double tick = static_cast<double>(::sysconf(_SC_CLK_TCK));
    s.parent = static_cast<pid_t>(ppid);
    s.own = static_cast<double>(utime + stime) / tick;
    s.reaped = static_cast<double>(cutime + cstime) / tick;
    return s;
}

// A process and all its children, those still running and those it reaped.
inline double treeCpuSeconds(pid_t root) {
    if (root <= 0) return 0;
    const ProcStat r = procStat(root);
    double total = r.own + r.reaped;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        const ProcStat child = procStat(static_cast<pid_t>(std::atol(name.c_str())));
        if (child.parent == root) total += child.own;
    }
    return total;
}

// Seconds of CPU the whole machine spent busy, and in all (every core).
struct MachineCpu {
    double busy = 0, all = 0;
};

inline MachineCpu machineCpu() {
    std::ifstream in("/proc/stat");
    std::string cpu;
    in >> cpu;
    long long user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0, steal = 0;
    in >> user >> nice >> system >> idle >> iowait >> irq >> softirq >> steal;
    const double tick = static_cast<double>(::sysconf(_SC_CLK_TCK));
    MachineCpu m;
    m.busy = static_cast<double>(user + nice + system + irq + softirq + steal) / tick;
    m.all = m.busy + static_cast<double>(idle + iowait) / tick;
    return m;
}

}  // namespace vorna::bench
