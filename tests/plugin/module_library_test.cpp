// The built module, loaded with dlopen and driven through its entry points as
// the host drives it.
#include "tests/host/host_test_support.h"

#include "host/database/host_database.h"
#include "platform/db/dataset/database.h"
#include "platform/db/dataset/format.h"
#include "platform/db/engine.h"
#include "platform/db/error.h"

#include <dlfcn.h>

#include <QCoreApplication>

#include <cstdint>
#include <memory>

using namespace vorna;
using vorna::hostdb::test::scalar;

namespace {

using DBSyncFn = void (*)(std::uint32_t, std::uint32_t, std::uint32_t);
using ExitFn = void (*)();

class Module {
public:
    Module() {
        library_ = dlopen(VORNA_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        if (!library_) throw std::runtime_error(dlerror());
        dbSync = reinterpret_cast<DBSyncFn>(dlsym(library_, "DBSync"));
        libExit = reinterpret_cast<ExitFn>(dlsym(library_, "LibExit"));
    }
    ~Module() {
        if (library_) dlclose(library_);
    }
    DBSyncFn dbSync = nullptr;
    ExitFn libExit = nullptr;

private:
    void* library_ = nullptr;
};

class ModuleLibrary : public hostdb::test::HostDatabaseTest {
protected:
    void SetUp() override {
        HostDatabaseTest::SetUp();
        if (IsSkipped()) return;
        handle_ = db::EngineSession::get().open(scratch_->url());
        auto session = db::EngineSession::get().attach(handle_);
        session->execute("insert into vorna.vorna_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '2', 1)");
    }
    void TearDown() override {
        if (handle_) db::EngineSession::get().close(handle_);
        HostDatabaseTest::TearDown();
    }
    db::Handle handle_ = 0;
};

TEST_P(ModuleLibrary, DBSyncAdoptsTheSessionAndLibExitReleasesTwiceHarmlessly) {
    Module module;
    ASSERT_TRUE(module.dbSync && module.libExit);
    module.dbSync(0, handle_, 0);
    EXPECT_EQ(scalar(*db::EngineSession::get().attach(handle_), "select count(*) from vorna.vorna_session").asInteger(), 0);
    // LANGUAGE=2: the module's own texts are Spanish now.
    EXPECT_EQ(QCoreApplication::translate("vorna::plugin", "o módulo não está carregado"), "el módulo no está cargado");
    module.dbSync(0, handle_, 0);  // again: harmless, nothing left to read
    module.libExit();
    module.libExit();
    // Nothing of the module translates in the host any more.
    EXPECT_EQ(QCoreApplication::translate("vorna::plugin", "o módulo não está carregado"), "o módulo não está carregado");
    try {
        module.dbSync(0, handle_, 0);
        ADD_FAILURE() << "DBSync after LibExit";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "DBSync: LibExit já foi chamado; o módulo precisa ser carregado de novo");
    }
}

TEST_P(ModuleLibrary, DBSyncRefusesAHandleOfAnotherSessionWithTheEnginesError) {
    Module module;
    const db::Handle foreign = db::EngineSession::get("Other host").open(scratch_->url());
    try {
        module.dbSync(0, foreign, 0);
        ADD_FAILURE() << "adopted a foreign handle";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.category(), db::ErrorCategory::Handle);
    }
    db::EngineSession::get("Other host").close(foreign);
    module.libExit();
}

VORNA_FOR_EACH_BACKEND(ModuleLibrary);

TEST(ModuleLoad, DatesAreShownAndReadDayFirstByTheModuleOnly) {
    // a workstation, and a host, that put the month first
    const db::FormatSettings saved = db::formatSettings();
    db::formatSettings().shortDateFormat = "mm/dd/yyyy";
    db::formatSettings().dateSeparator = '-';
    {
        Module module;
        const db::Database* moduleDatabase = db::Database::find("Data_Base");  // the module's Database1
        ASSERT_NE(moduleDatabase, nullptr);
        const db::FormatSettings& own = moduleDatabase->formatSettings();
        EXPECT_EQ(own.shortDateFormat, "dd/mm/yyyy");
        EXPECT_EQ(own.dateSeparator, '-');  // the workstation's separator
        const auto last = db::DateTime::fromParts(2024, 12, 31);
        EXPECT_EQ(db::formatDateTime(last, {}, own), "31-12-2024");
        EXPECT_EQ(db::parseDateTime("31-12-2024", own)->iso(), "2024-12-31 00:00:00");
        // The host's formatting is its own still.
        EXPECT_EQ(db::formatSettings().shortDateFormat, "mm/dd/yyyy");
        EXPECT_EQ(db::formatDateTime(last), "12-31-2024");
        module.libExit();
    }
    db::formatSettings() = saved;
}

}  // namespace
