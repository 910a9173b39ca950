// Another workstation for the tests, as a process of its own: it opens its
// own connection to the URL it is given and runs the commands read from its
// input, one a line, answering each with one line on its output.
//
//   run SQL            a statement in the Oracle dialect: "ok ROWS"
//   begin | commit | rollback
//   savepoint NAME | rollback-to NAME
//   await-waiter SECS  (PostgreSQL) until another session waits for a lock
//                      this one's transaction holds: "ok", or "timeout"; a
//                      deadlock this session then closes is the waiter's to
//                      find, however loaded the machine
//
// A failure answers "error SQLSTATE ORACODE text". At the end of its input
// it rolls back what is open and ends.
#include "host/database/host_database.h"
#include "platform/db/backend.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

namespace {

using namespace vorna;

// Waits held on a transaction of this session: only the transaction's own
// lock is held between savepoints, so a waiter here waits for this session.
constexpr const char* kWaiters =
    "SELECT count(*) FROM pg_locks w JOIN pg_locks h ON h.locktype = 'transactionid' "
    "AND h.transactionid = w.transactionid AND h.granted AND h.pid = pg_backend_pid() "
    "WHERE w.locktype = 'transactionid' AND NOT w.granted";

std::string awaitWaiter(db::Connection& c, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        auto r = c.backend().run(kWaiters, {});
        if (r->next() && r->value(0).asInteger() > 0) {
            r.reset();
            // the server's check runs in the session whose wait times out first
            c.backend().run("SELECT set_config('deadlock_timeout', '60s', true)", {});
            return "ok";
        }
        r.reset();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "timeout";
}

std::string oneLine(std::string text) {
    for (char& ch : text)
        if (ch == '\n' || ch == '\r') ch = ' ';
    return text;
}

std::string answer(db::Connection& c, const std::string& line) {
    const auto space = line.find(' ');
    const std::string command = line.substr(0, space);
    const std::string argument = space == std::string::npos ? std::string() : line.substr(space + 1);
    try {
        if (command == "run") return "ok " + std::to_string(c.execute(argument));
        if (command == "begin") c.begin();
        else if (command == "commit") c.commit();
        else if (command == "rollback") c.rollback();
        else if (command == "savepoint") c.savepoint(argument);
        else if (command == "rollback-to") c.rollbackToSavepoint(argument);
        else if (command == "await-waiter") return awaitWaiter(c, std::stoi(argument));
        else return "error - 0 unknown command: " + command;
        return "ok";
    } catch (const db::DbError& e) {
        return "error " + (e.sqlstate().empty() ? std::string("-") : e.sqlstate()) + " " +
               std::to_string(e.oracleCode()) + " " + oneLine(e.what());
    } catch (const std::exception& e) {
        return "error - 0 " + oneLine(e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s URL\n", argv[0]);
        return 2;
    }
    try {
        hostdb::registerRoutines();
        db::Connection connection(db::openBackend(argv[1]));
        std::cout << "ready" << std::endl;
        for (std::string line; std::getline(std::cin, line);) std::cout << answer(connection, line) << std::endl;
        if (connection.inTransaction()) connection.rollback();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "workstation: %s\n", e.what());
        return 1;
    }
    return 0;
}
