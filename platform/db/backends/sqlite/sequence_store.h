#pragma once
#include <cstdint>
#include <string>

struct sqlite3;

namespace vorna::db::sqlite {

// Sequences live in a database of their own beside the main file, on a
// connection of their own, so a value handed out is never taken back by a
// rollback of the main connection's transaction.
class SequenceStore {
public:
    // ":memory:" for a private store; without create, the file must exist.
    SequenceStore(const std::string& path, bool create);
    ~SequenceStore();
    SequenceStore(const SequenceStore&) = delete;
    SequenceStore& operator=(const SequenceStore&) = delete;

    std::int64_t next(const std::string& name);  // raises ORA-02289 for an unknown one
    void create(const std::string& name, std::int64_t start, std::int64_t increment = 1);
    bool exists(const std::string& name);

private:
    sqlite3* db_ = nullptr;
};

}  // namespace vorna::db::sqlite
