// The named database: registry, parameter list, handles, its own connection,
// transactions and the datasets open on it.
#include "backend_fixture.h"

#include "platform/db/dataset/database.h"
#include "platform/db/dataset/field.h"
#include "platform/db/dataset/format.h"
#include "platform/db/dataset/query.h"
#include "platform/db/error.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace vorna::db;
using vorna::test::Column;

namespace {

std::string errorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const DbError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(DatabaseRegistry, NamesAreMatchedWithoutRegardToCaseAndAreUnique) {
    EXPECT_EQ(Database::find("Data_Base"), nullptr);
    {
        Database db("Data_Base");
        EXPECT_EQ(Database::find("data_base"), &db);
        EXPECT_EQ(&Database::byName("DATA_BASE"), &db);
        EXPECT_EQ(errorOf([] { Database again("data_BASE"); }), "Nome de banco de dados duplicado 'data_BASE'");
    }
    EXPECT_EQ(Database::find("Data_Base"), nullptr);
    EXPECT_EQ(errorOf([] { Database::byName("Data_Base"); }), "Banco de dados desconhecido: Data_Base");
}

TEST(DatabaseParams, TheFirstLineOfAKeyWinsAndKeysIgnoreCase) {
    Database db("Params_Base");
    db.setParamsText("LANGUAGE=3\nSERVER NAME=ORCL\r\nlanguage=2\nEMPTY=\nno equals sign");
    EXPECT_EQ(db.params().count(), 5u);
    EXPECT_EQ(db.param("Language"), "3");
    EXPECT_EQ(db.param("server name"), "ORCL");
    EXPECT_EQ(db.param("EMPTY"), "");
    EXPECT_EQ(db.param("MISSING"), std::nullopt);
    db.setParamsText("");
    EXPECT_TRUE(db.params().empty());
}

TEST(DatabaseParams, PasswordsAreTakenOutOfConnectionUrls) {
    struct Case {
        const char* url;
        const char* expected;
    } cases[] = {
        {"postgresql://vorna:secret@db.local:5432/erp", "postgresql://vorna@db.local:5432/erp"},
        {"postgres://vorna:p%40ss@host/erp?sslmode=require&password=x", "postgres://vorna@host/erp?sslmode=require"},
        {"postgresql://vorna@/erp?host=/tmp&Password=x&port=5433", "postgresql://vorna@/erp?host=/tmp&port=5433"},
        {"postgresql:///erp?password=only", "postgresql:///erp"},
        {"sqlite:/var/demo.sqlite", "sqlite:/var/demo.sqlite"},
    };
    for (const auto& c : cases) EXPECT_EQ(Database::withoutPassword(c.url), c.expected) << c.url;
}

class DatabaseTest : public vorna::test::BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        if (IsSkipped()) return;
        createTable("DS_LOG", {{"ID", Column::Number}, {"TEXTO", Column::Text}});
    }

    static void insertLog(const char* databaseName, double id) {
        Query q({}, databaseName);
        q.sql().add("INSERT INTO DS_LOG (ID, TEXTO) VALUES (:ID, 'x')");
        q.paramByName("ID").setAsFloat(id);
        q.execSQL();
    }
};

TEST_P(DatabaseTest, AttachingNeedsAHandleOfTheSameEngineSession) {
    Database db("Data_Base");
    try {
        db.attach(handle + 1000);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.category(), ErrorCategory::Handle);
    }
    Handle foreign = EngineSession::get("Other").open("sqlite::memory:");
    try {
        db.attach(foreign);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.category(), ErrorCategory::Handle);
    }
    EngineSession::get("Other").close(foreign);
    EXPECT_FALSE(db.connected());

    db.attach(handle);
    EXPECT_TRUE(db.attached());
    EXPECT_EQ(&db.connection(), connection.get()) << "the handle's own connection is shared";
}

TEST_P(DatabaseTest, ParametersAreReplacedOnlyWhileDetached) {
    Database db("Data_Base");
    db.setParamsText("LANGUAGE=1");
    db.attach(handle);
    EXPECT_THROW(db.setParamsText("LANGUAGE=2"), DbError);
    EXPECT_EQ(db.param("LANGUAGE"), "1") << "a refused replacement keeps the old list";
    db.detach();
    db.setParamsText("LANGUAGE=3");
    db.attach(handle);
    EXPECT_EQ(db.param("LANGUAGE"), "3");
}

TEST_P(DatabaseTest, DetachingAndClosingCloseTheDataSets) {
    Database db("Data_Base");
    db.attach(handle);
    Query a({}, "Data_Base"), b({}, "Data_Base");
    a.sql().add("SELECT * FROM DS_LOG");
    b.sql().add("SELECT * FROM DS_LOG");
    a.open();
    b.open();
    EXPECT_EQ(db.dataSets().size(), 2u);
    db.closeDataSets();
    EXPECT_FALSE(a.active() || b.active());
    a.open();
    db.detach();
    EXPECT_FALSE(a.active());
    EXPECT_FALSE(db.connected());
    EXPECT_TRUE(EngineSession::get().isOpen(handle)) << "the host's connection is never closed";
}

TEST_P(DatabaseTest, UsedBeforeAnyHandleItOpensItsOwnConnectionAndRunsAfterConnect) {
    // a file, so that the fixture's connection sees what the own one wrote
    std::string ownUrl = url;
    std::string file;
    if (isPostgres())  // the new connection must look in this test's schema too
        ownUrl += std::string(url.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema;
    if (!isPostgres()) {
        file = ::testing::TempDir() + "dataset_own_" + std::to_string(::getpid()) + ".sqlite";
        std::remove(file.c_str());
        ownUrl = "sqlite:" + file;
        auto setup = EngineSession::get().open(ownUrl);
        EngineSession::get().attach(setup)->backend().runScript("CREATE TABLE DS_LOG (ID NUMBER, TEXTO VARCHAR2(10))");
        EngineSession::get().close(setup);
    }
    {
        Database db("Own_Base");
        db.setParamsText("USER NAME=vorna\nURL=" + ownUrl + "\nPASSWORD=never-used");
        int connects = 0;
        db.afterConnect = [&](Database& d) {
            ++connects;
            insertLog(d.databaseName().c_str(), 99);  // queries run on the new connection at once
        };
        insertLog("own_base", 1);
        EXPECT_EQ(connects, 1);
        EXPECT_TRUE(db.connected());
        EXPECT_FALSE(db.attached());
        insertLog("Own_Base", 2);
        EXPECT_EQ(connects, 1);

        Query count({}, "Own_Base");
        count.sql().add("SELECT COUNT(*) N, SUM(ID) S FROM DS_LOG");
        count.open();
        EXPECT_EQ(count.fieldByName("N").asFloat(), 3);
        EXPECT_EQ(count.fieldByName("S").asFloat(), 102);
    }
    if (!file.empty()) std::remove(file.c_str());
}

TEST_P(DatabaseTest, AFailingAfterConnectLeavesNoConnection) {
    Database db("Own_Base");
    db.setParamsText("URL=" + url);
    db.afterConnect = [](Database&) { throw DbError(ErrorCategory::Statement, "ORA-01979: invalid role password"); };
    EXPECT_EQ(errorOf([&] { db.open(); }), "ORA-01979: invalid role password");
    EXPECT_FALSE(db.connected());
    db.afterConnect = nullptr;
    db.open();
    EXPECT_TRUE(db.connected());
}

TEST_P(DatabaseTest, WithoutUrlOrAfterAHandleWasGivenThereIsNoOwnConnection) {
    Database db("Data_Base");
    EXPECT_EQ(errorOf([&] { db.connection(); }), "Banco de dados Data_Base: não há URL nos seus parâmetros");
    db.setParamsText("URL=" + url);
    db.attach(handle);
    db.detach();
    EXPECT_EQ(errorOf([&] { db.connection(); }), "O banco de dados Data_Base não está ligado a uma conexão");
}

TEST_P(DatabaseTest, TransactionsRunOnTheAttachedConnection) {
    Database db("Data_Base");
    db.attach(handle);
    EXPECT_FALSE(db.inTransaction());
    db.startTransaction();
    EXPECT_TRUE(db.inTransaction());
    EXPECT_TRUE(connection->inTransaction()) << "one transaction for everyone on the handle";
    insertLog("Data_Base", 1);
    db.rollback();
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DS_LOG"), 0);

    db.startTransaction();
    insertLog("Data_Base", 2);
    db.commit();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DS_LOG"), 1);
}

TEST_P(DatabaseTest, ItsDataSetsFormatWithItsOwnSettingsWhenItHasThem) {
    Database db("Data_Base");
    db.attach(handle);
    insertLog("Data_Base", 1234.5);
    Query q({}, "Data_Base");
    q.sql().add("SELECT ID FROM DS_LOG");
    q.open();
    Field& id = q.fieldByName("ID");
    id.setDisplayFormat("#,##0.00");
    const FormatSettings processWide = formatSettings();
    EXPECT_EQ(&Database::formatSettingsOf(q), &formatSettings());
    EXPECT_EQ(id.text(), formatNumber(1234.5, "#,##0.00"));

    FormatSettings own = processWide;
    own.decimalSeparator = processWide.decimalSeparator == ',' ? '.' : ',';
    own.thousandSeparator = own.decimalSeparator == ',' ? '.' : ',';
    db.setFormatSettings(own);
    EXPECT_EQ(id.text(), std::string("1") + own.thousandSeparator + "234" + own.decimalSeparator + "50");
    EXPECT_EQ(id.editText(), std::string("1234") + own.decimalSeparator + "5");
    // A dataset on no database keeps the process-wide settings.
    Query closed({}, "Data_Base");
    EXPECT_EQ(&Database::formatSettingsOf(closed), &formatSettings());
    EXPECT_EQ(formatSettings().decimalSeparator, processWide.decimalSeparator);
}

VORNA_INSTANTIATE_BACKENDS(DatabaseTest);

}  // namespace
