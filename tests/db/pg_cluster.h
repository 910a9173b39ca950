#pragma once
// A PostgreSQL cluster of the test's own, for tests that stop or pause the
// server: a temporary folder, a unix socket in it, removed afterwards. Needs
// the server binaries and, as the server refuses to run as root, runs it as
// "postgres" when the tests run as root. With TLS it also listens on
// 127.0.0.1, with a certificate from an authority of its own for localhost
// and 127.0.0.1 (scripts/make-test-certs.sh), and refuses TCP without TLS.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace vorna::test {

class PgCluster {
public:
    // Empty when no cluster can be made here (the tests then skip).
    static std::string serverBin() {
        std::string best;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
            const auto bin = entry.path() / "bin";
            if (std::filesystem::exists(bin / "initdb") && bin.string() > best) best = bin.string();
        }
        return best;
    }

    enum class Tls { Off, On };

    explicit PgCluster(Tls tls = Tls::Off) {
        bin_ = serverBin();
        if (bin_.empty()) return;
        char pattern[] = "/tmp/vorna-pgc.XXXXXX";
        if (!::mkdtemp(pattern)) return;
        dir_ = pattern;
        std::filesystem::permissions(dir_, std::filesystem::perms::all, std::filesystem::perm_options::replace);
        if (::getuid() == 0) {
            if (sh("chown postgres: '" + dir_ + "'") != 0) return;
            runAs_ = "runuser -u postgres -- ";
        }
        if (sh(runAs_ + bin_ + "/initdb -D '" + dir_ + "/data' -U postgres -A trust -E UTF8 --locale=C.UTF-8 >'" +
               dir_ + "/initdb.log' 2>&1") != 0)
            return;
        if (tls == Tls::On) {
            if (makeAuthority("tls").empty()) return;
            tlsOptions_ = " -c listen_addresses=127.0.0.1 -c ssl=on -c ssl_cert_file=" + dir_ +
                          "/tls/server.crt -c ssl_key_file=" + dir_ + "/tls/server.key";
            // the first matching line decides: TCP without TLS goes no further
            sh("sed -i '1i hostnossl all all 0.0.0.0/0 reject' '" + dir_ + "/data/pg_hba.conf'");
        }
        // another cluster may hold a TCP port: try a few
        for (int attempt = 0; attempt < 5 && !ready_; ++attempt) {
            port_ = 20000 + static_cast<int>(std::random_device{}() % 20000);
            ready_ = start();
            if (tls == Tls::Off) break;
        }
    }

    ~PgCluster() {
        if (!dir_.empty()) {
            resume();
            if (ready_ || started_) stop();
            std::error_code ec;
            std::filesystem::remove_all(dir_, ec);
        }
    }

    bool ready() const { return ready_; }
    std::string url() const {
        return "postgresql://postgres@/postgres?host=" + dir_ + "&port=" + std::to_string(port_);
    }
    int port() const { return port_; }
    // The certificate of the authority that signed a TLS cluster's own.
    std::string authority() const { return dir_ + "/tls/ca.crt"; }

    // A new certificate authority in the folder `name` of the cluster's, with
    // a server certificate it signed; its certificate's path, empty on failure.
    std::string makeAuthority(const std::string& name) {
        const std::string folder = dir_ + "/" + name;
        if (sh("bash '" VORNA_TEST_CERTS_SCRIPT "' '" + folder + "' " + (runAs_.empty() ? "" : "postgres") +
               " >/dev/null") != 0)
            return {};
        return folder + "/ca.crt";
    }

    // Starts (again); waits at most 60 s.
    bool start() {
        started_ = sh(runAs_ + bin_ + "/pg_ctl -D '" + dir_ + "/data' -l '" + dir_ + "/server.log' -w -t 60 -o \"" +
                      "-c listen_addresses='' -c unix_socket_directories='" + dir_ + "' -p " + std::to_string(port_) +
                      " -c fsync=off" + tlsOptions_ + "\" start >/dev/null") == 0;
        return started_;
    }
    // Stops at once, as a crash or an operator would; waits at most 60 s.
    bool stop() {
        const bool ok = sh(runAs_ + bin_ + "/pg_ctl -D '" + dir_ + "/data' -m immediate -w -t 60 stop >/dev/null 2>&1") == 0;
        started_ = false;
        return ok;
    }

    // Restarts as an operator or a minor update would: the sessions are told
    // and ended, the server is back with nothing of them.
    bool restart() {
        const bool stopped =
            sh(runAs_ + bin_ + "/pg_ctl -D '" + dir_ + "/data' -m fast -w -t 60 stop >/dev/null 2>&1") == 0;
        started_ = false;
        return stopped && start();
    }

    // Freezes and thaws the postmaster (new connections get no answer).
    void pause() {
        if (pid_t p = postmaster()) {
            ::kill(p, SIGSTOP);
            paused_ = p;
        }
    }
    void resume() {
        if (paused_) ::kill(paused_, SIGCONT);
        paused_ = 0;
    }

private:
    static int sh(const std::string& command) { return std::system(command.c_str()); }

    pid_t postmaster() const {
        std::ifstream in(dir_ + "/data/postmaster.pid");
        long pid = 0;
        in >> pid;
        return static_cast<pid_t>(pid);
    }

    std::string bin_, dir_, runAs_, tlsOptions_;
    int port_ = 0;
    bool ready_ = false, started_ = false;
    pid_t paused_ = 0;
};

}  // namespace vorna::test
