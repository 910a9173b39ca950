// A save whose connection was lost after its COMMIT went out, before the
// answer: the database is read back, and the save is reported as it is there,
// "saved" or "not saved, the edit still on screen", and never stored twice.
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/texts.h"

#include "workstation.h"

#include "tests/support/forwarding_backend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

using namespace vorna::db;
using vorna::test::Workstation;

namespace {

// Passes everything on; a commit, once armed, either commits or rolls back
// and then fails as a commit whose answer was lost does.
class LostAnswerBackend final : public vorna::test::ForwardingBackend {
public:
    enum class Commit { Normally, WrittenAnswerLost, NotWrittenAnswerLost };
    using ForwardingBackend::ForwardingBackend;
    void arm(Commit how) { how_ = how; }

    void commit() override {
        const Commit how = std::exchange(how_, Commit::Normally);
        if (how == Commit::Normally) return real().commit();
        if (how == Commit::WrittenAnswerLost) real().commit();
        else real().rollback();
        throw DbError(ErrorCategory::Connection, engineText(Text::PgCommitInDoubt), "COMMIT", {}, 0,
                      std::string(kCommitInDoubt));
    }

private:
    Commit how_ = Commit::Normally;
};

class CommitInDoubt : public vorna::test::DestTest {};

TEST_P(CommitInDoubt, TheSaveIsReportedAsTheDatabaseHasItAndNeverStoredTwice) {
    using Commit = LostAnswerBackend::Commit;
    struct Case {
        const char* what;
        Commit commit;
        bool insert;  // a new row, else a change of row 1
    };
    const Case cases[] = {
        {"alterada, gravada", Commit::WrittenAnswerLost, false},
        {"alterada, perdida", Commit::NotWrittenAnswerLost, false},
        {"nova, gravada", Commit::WrittenAnswerLost, true},
        {"nova, perdida", Commit::NotWrittenAnswerLost, true},
    };
    double next = 10;
    for (const Case& c : cases) {
        auto backend = std::make_unique<LostAnswerBackend>(openBackend(scratch->url()));
        auto* lost = backend.get();
        Workstation w(scratch->url(), "Data_Base", std::move(backend));
        const std::string id = c.insert ? std::to_string(static_cast<int>(++next)) : "1";
        const std::string before = stored("select sigla from dest where id = " + id);
        if (c.insert) {
            w.table->append();
            w.table->fieldByName("ID").setValue(Value(next));
            w.table->fieldByName("SIGLA").setValue(Value(c.what));
            w.table->post();
        } else {
            w.edit(1, "SIGLA", Value(c.what));
        }
        lost->arm(c.commit);
        if (c.commit == Commit::WrittenAnswerLost) {
            EXPECT_NO_THROW(w.save()) << c.what;
        } else {
            try {
                w.save();
                ADD_FAILURE() << c.what << ": reported saved";
            } catch (const DbError& e) {
                EXPECT_EQ(std::string(e.what()), engineText(Text::CommitLostNothingSaved)) << c.what;
            }
            EXPECT_EQ(stored("select sigla from dest where id = " + id), before) << c.what;
            // the edit is still there, and saving again stores it
            EXPECT_EQ(w.shown("SIGLA"), c.what);
            EXPECT_NO_THROW(w.save()) << c.what;
        }
        EXPECT_EQ(stored("select sigla from dest where id = " + id), c.what) << c.what;
        EXPECT_EQ(stored("select count(*) from dest where id = " + id), "1") << c.what;
        // nothing left to save: a save now writes nothing again
        EXPECT_FALSE(w.table->updatesPending()) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, CommitInDoubt, ::testing::Values(BackendKind::Sqlite, BackendKind::Postgres),
                         [](const auto& info) { return info.param == BackendKind::Sqlite ? "Sqlite" : "Postgres"; });

}  // namespace
