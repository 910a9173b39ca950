#include "tests/plugin/plugin_fixture.h"

#include "host/database/host_database.h"
#include "platform/db/dataset/query.h"
#include "platform/db/error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

using namespace vorna;
using vorna::hostdb::test::scalar;

namespace vorna::plugin::test {
namespace {

class SessionAdoption : public PluginTest {};

TEST_P(SessionAdoption, HandoverRowsBecomeTheParameterList) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> rows;
        std::vector<std::string> params;
        int language;
    };
    const std::vector<Case> cases = {
        {"the first of two LANGUAGE lines wins",
         {{"*BDE*LANGUAGE", "3"}, {"*BDE*LANGUAGE", "2"}},
         {"LANGUAGE=3", "LANGUAGE=2"},
         3},
        {"every marker is removed from the name",
         {{"*BDE*A*BDE*B", "x"}, {"*BDE*LANGUAGE", "2"}},
         {"AB=x", "LANGUAGE=2"},
         2},
        {"a language that is not an integer reads as 1", {{"*BDE*LANGUAGE", "dois"}}, {"LANGUAGE=dois"}, 1},
        {"a language with a fraction reads as 1", {{"*BDE*LANGUAGE", "2.5"}}, {"LANGUAGE=2.5"}, 1},
        {"nothing after the marker gives an empty key", {{"*BDE*", "v"}}, {"=v"}, 1},
        {"no rows: an empty list and Portuguese", {}, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        module_->siLangDispatcher_Main.setActiveLanguage(2);
        writeHandover(c.rows);
        module_->adoptHostSession(handle_);
        EXPECT_EQ(module_->Database1.params().lines(), c.params);
        EXPECT_EQ(module_->siLangDispatcher_Main.activeLanguage(), c.language);
        EXPECT_EQ(scalar(*session_, "select count(*) from vorna.vorna_session where name like '*BDE*%'").asInteger(), 0);
    }
    module_->siLangDispatcher_Main.setActiveLanguage(1);
}

TEST_P(SessionAdoption, RowsWithTheMarkerInsideAreNeitherReadNorDeleted) {
    writeHandover({{"X*BDE*LANGUAGE", "3"}, {"*BDE*USER NAME", "MARIA"}});
    module_->adoptHostSession(handle_);
    EXPECT_EQ(module_->Database1.params().lines(), std::vector<std::string>{"USER NAME=MARIA"});
    EXPECT_EQ(scalar(*session_, "select count(*) from vorna.vorna_session").asInteger(), 1);
    EXPECT_EQ(scalar(*session_, "select name from vorna.vorna_session").asString(), "X*BDE*LANGUAGE");
}

TEST_P(SessionAdoption, QueriesRunOnTheHostsConnectionAndTransaction) {
    module_->adoptHostSession(handle_);
    session_->begin();
    session_->execute("insert into vorna.vorna_session (name, c_value, n_value) values ('uncommitted', 'x', 1)");
    db::Query query({}, "data_base");  // the name is matched without regard to case
    query.sql().add("select count(*) n from vorna.vorna_session where name = 'uncommitted'");
    query.open();
    EXPECT_EQ(query.fieldByName("N").asInteger(), 1);
    query.close();
    session_->rollback();
}

TEST_P(SessionAdoption, AFailureWhileReadingKeepsTheOldList) {
    writeHandover({{"*BDE*LANGUAGE", "3"}});
    module_->adoptHostSession(handle_);
    session_->execute(GetParam() == db::BackendKind::Sqlite ? "drop table \"vorna.vorna_session\""
                                                            : "drop table vorna.vorna_session");
    EXPECT_THROW(module_->adoptHostSession(handle_), db::DbError);
    EXPECT_EQ(module_->Database1.params().lines(), std::vector<std::string>{"LANGUAGE=3"});
}

TEST_P(SessionAdoption, AHandleOfAnotherSessionIsRefused) {
    const db::Handle foreign = db::EngineSession::get("Host2").open(scratch_->url());
    try {
        module_->adoptHostSession(foreign);
        ADD_FAILURE() << "adopted a foreign handle";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.category(), db::ErrorCategory::Handle);
    }
    db::EngineSession::get("Host2").close(foreign);
}

VORNA_FOR_EACH_BACKEND(SessionAdoption);

// The module's own connection, used only before any handle was given.
class OwnConnection : public PluginTest {
protected:
    void TearDown() override {
        ::unsetenv("VORNA_ROLE_PASSWORD");
        PluginTest::TearDown();
    }
    void useOwnConnection() {
        module_->Database1.setParamsText("URL=" + scratch_->url() + "\r\nDEFAULT COMPANY=2");
    }
};

TEST_P(OwnConnection, EnablesTheRoleAndMakesTheDefaultCompanyCurrent) {
    hostdb::setRolePassword(db(), "VORNA_USER", "ROLEPASSWORD123");
    ::setenv("VORNA_ROLE_PASSWORD", "ROLEPASSWORD123", 1);
    useOwnConnection();
    db::Query query({}, "Data_Base");
    query.sql().add("select VORNA.PKG_VORNA.Get_Empresa EMPRESA from dual");
    query.open();
    EXPECT_EQ(query.fieldByName("EMPRESA").asInteger(), 2);
}

TEST_P(OwnConnection, AWrongOrMissingRolePasswordFailsTheConnection) {
    hostdb::setRolePassword(db(), "VORNA_USER", "ROLEPASSWORD123");
    for (const char* password : {"WRONGPASSWORD", "", "X' OR '1'='1"}) {
        SCOPED_TRACE(password);
        if (*password) ::setenv("VORNA_ROLE_PASSWORD", password, 1);
        else ::unsetenv("VORNA_ROLE_PASSWORD");
        ::setenv("XDG_CONFIG_HOME", "/nonexistent", 1);
        useOwnConnection();
        db::Query query({}, "Data_Base");
        query.sql().add("select 1 from dual");
        EXPECT_THROW(query.open(), std::exception);
        EXPECT_FALSE(module_->Database1.connected());
    }
}

VORNA_FOR_EACH_BACKEND(OwnConnection);

TEST(DataModuleCreate, LoadsTheGridTextsFileBesideTheProgram) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        TDataModule_Library absent(nullptr, folder.path());
        EXPECT_FALSE(absent.cxLocalizer.active());
    }
    struct Case {
        const char* content;
        QString expected;
    };
    for (const Case& c : {Case{"[Portuguese]\nNoData=Sem dados\n[Spanish]\nNoData=Sin datos\n[English]\nNoData=No data\n",
                               "Sin datos"},
                          Case{"; one language only\n[English]\nNoData=No data\n", "No data"}}) {
        QFile file(QDir(folder.path()).filePath("traducaodevexpress.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        {
            TDataModule_Library module(nullptr, folder.path());
            EXPECT_TRUE(module.cxLocalizer.active());
            EXPECT_EQ(module.cxLocalizer.text("NoData", "<built in>"), c.expected);
            EXPECT_EQ(module.cxLocalizer.text("Unknown", "<built in>"), "<built in>");
        }
        // Freeing the data module leaves no translation of its file active.
        EXPECT_FALSE(ui::gridTexts().active());
        EXPECT_EQ(ui::gridTexts().text("NoData", "<built in>"), "<built in>");
    }
    // present but unreadable: a folder of that name
    QFile::remove(QDir(folder.path()).filePath("traducaodevexpress.ini"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("traducaodevexpress.ini"));
    EXPECT_THROW(TDataModule_Library module(nullptr, folder.path()), std::exception);
}

}  // namespace
}  // namespace vorna::plugin::test
