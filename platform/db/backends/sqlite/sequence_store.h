#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>

struct sqlite3;

namespace vorna::db::sqlite {

// Sequences live in the database itself, in the table ora_sequence, so that
// the file is the whole database: a copy, a backup or a restore takes them
// along. A number is never handed out twice, across connections and
// processes, and after rollbacks:
//  - a connection without a write transaction draws on a connection of the
//    store's own to the same file, in a transaction committed before the
//    number is handed out;
//  - a connection in a write transaction draws in that transaction, waiting on
//    no other connection. The store remembers the highest number it handed out
//    of each sequence and writes it back before the transaction ends: at a
//    commit, and at a rollback, which goes back to a savepoint taken at BEGIN
//    and then commits the positions alone, under the same write lock.
// A crash undoes the draws of the transaction it kills, with everything that
// transaction wrote: no stored key used them.
//
// Databases of earlier builds kept their sequences in a side file, PATH-seq.
// Until the database has the table (the host's upgrade makes it), the side
// file serves as before; once it has, the side file's positions are merged in
// when the database is opened (the higher of the two wins), in one
// transaction, and the side file is renamed PATH-seq.merged.
class SequenceStore {
public:
    // `path` is the main file, or ":memory:".
    SequenceStore(sqlite3* main, const std::string& path);
    ~SequenceStore();
    SequenceStore(const SequenceStore&) = delete;
    SequenceStore& operator=(const SequenceStore&) = delete;

    std::int64_t next(const std::string& name);  // raises ORA-02289 for an unknown one
    void create(const std::string& name, std::int64_t start, std::int64_t increment = 1);

    // The main connection's transaction: before its COMMIT, and at its end.
    void keepPositions();
    bool drewInTransaction() const { return !drawn_.empty(); }
    void transactionEnded() { drawn_.clear(); }

private:
    std::int64_t drawOn(sqlite3* db, const std::string& name);
    void mergeSideFile(const std::string& side);

    sqlite3* main_;
    std::string path_;
    sqlite3* own_ = nullptr;     // draws outside a write transaction, opened when first needed
    sqlite3* legacy_ = nullptr;  // the side file of a database without the table
    bool tableSeen_ = false;
    std::map<std::string, std::int64_t> handedOut_;  // the highest number handed out, by sequence
    std::set<std::string> drawn_;                      // drawn in the main connection's transaction
};

}  // namespace vorna::db::sqlite
