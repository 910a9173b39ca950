// The built module as the host drives it: the screen opened modelessly and
// left open while the host lets go of the module.
#include "tests/host/host_test_support.h"

#include "host/database/host_database.h"
#include "platform/db/engine.h"

#include <QApplication>
#include <QWidget>

#include <dlfcn.h>

#include <cstdint>

namespace vorna::destination::test {
namespace {

using DBSyncFn = void (*)(std::uint32_t, std::uint32_t, std::uint32_t);
using ShowFn = void (*)(std::uint32_t, std::uint32_t);
using ExitFn = void (*)();

int listasAbertas() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_DestinoAbate") && w->isVisible()) ++n;
    return n;
}

class ModuleUnload : public hostdb::test::HostDatabaseTest {};

TEST_P(ModuleUnload, ModelessScreensLeftOpenGoWithTheModule) {
    hostdb::loadDemoData(db());
    const db::Handle handle = db::EngineSession::get().open(scratch_->url());
    void* library = dlopen(VORNA_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(library, "DBSync"));
    auto show = reinterpret_cast<ShowFn>(dlsym(library, "Ex_F_DestinoAbate"));
    auto libExit = reinterpret_cast<ExitFn>(dlsym(library, "LibExit"));
    ASSERT_TRUE(dbSync && show && libExit);
    dbSync(0, handle, 0);
    show(0, 0);
    show(0, 0x100);  // only the low byte counts: modeless too
    QApplication::processEvents();
    EXPECT_EQ(listasAbertas(), 2);
    libExit();
    dlclose(library);
    QApplication::processEvents();
    EXPECT_EQ(listasAbertas(), 0);
    db::EngineSession::get().close(handle);
}

VORNA_FOR_EACH_BACKEND(ModuleUnload);

}  // namespace
}  // namespace vorna::destination::test
