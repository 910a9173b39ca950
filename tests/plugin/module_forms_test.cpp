#include "tests/plugin/plugin_fixture.h"

#include "framework/erro.h"
#include "framework/pesquisa_global2.h"
#include "framework/pesquisa_global5.h"
#include "framework/pesquisa_global5_report.h"
#include "datamodule/module_application.h"
#include "datamodule/module_instances.h"
#include "plugin/module_lifecycle.h"

#include "platform/ui/dispatch.h"
#include "platform/ui/testing/scripted_messages.h"
#include "platform/ui/testing/scripted_modal.h"

#include <QPointer>

#include <stdexcept>

using namespace vorna;

namespace vorna::plugin::test {
namespace {

// The module loaded as the library's constructor loads it (the fixture's own
// data module makes way for the module's).
class ModuleForms : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        if (IsSkipped()) return;
        module_.reset();
        moduleLoad();
        ASSERT_NO_THROW(requireLoaded("test"));
    }
    void TearDown() override {
        moduleUnload();
        PluginTest::TearDown();
    }

    static QStringList ownedForms() {
        QStringList names;
        for (const auto& form : Application->forms()) names << (form ? form->objectName() : QStringLiteral("-"));
        return names;
    }
};

TEST_P(ModuleForms, ExistFromLoadToLibExitAndGoInTheirOrder) {
    EXPECT_EQ(ownedForms(),
              (QStringList{"F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_PesquisaGlobal5Report", "F_Erro"}));
    ASSERT_NE(framework::F_PesquisaGlobal5Report, nullptr);
    EXPECT_TRUE(framework::F_Erro->MostraInconsistencias);
    ASSERT_NE(framework::F_PesquisaGlobal2, nullptr);
    ASSERT_NE(framework::F_PesquisaGlobal5, nullptr);
    ASSERT_NE(framework::F_Erro, nullptr);
    ASSERT_NE(DataModule_Library, nullptr);
    EXPECT_FALSE(framework::F_PesquisaGlobal5->isVisible());
    EXPECT_FALSE(framework::F_Erro->isVisible());

    QStringList released;
    const auto watch = [&](QObject* object, const QString& name) {
        QObject::connect(object, &QObject::destroyed, [&released, name] { released << name; });
    };
    watch(framework::F_PesquisaGlobal2, "F_PesquisaGlobal2");
    watch(framework::F_PesquisaGlobal5, "F_PesquisaGlobal5");
    watch(framework::F_Erro, "F_Erro");
    watch(DataModule_Library, "DataModule_Library");
    watch(framework::F_PesquisaGlobal5Report, "F_PesquisaGlobal5Report");

    libExit();
    EXPECT_EQ(released, (QStringList{"F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_Erro", "DataModule_Library"}));
    EXPECT_EQ(framework::F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(framework::F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(framework::F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);

    // A second LibExit finds the references null and frees nothing.
    libExit();
    EXPECT_EQ(released.size(), 4);

    // The multi-select dialog lives until the application object goes at unload.
    ASSERT_NE(framework::F_PesquisaGlobal5Report, nullptr);
    moduleUnload();
    EXPECT_EQ(released.size(), 5);
    EXPECT_EQ(released.last(), QStringLiteral("F_PesquisaGlobal5Report"));
    EXPECT_EQ(framework::F_PesquisaGlobal5Report, nullptr);
}

TEST_P(ModuleForms, DBSyncInstallsTheErrorFormAsTheExceptionHandler) {
    dbSync(handle_);
    ui::ScriptedMessages messages;
    ui::ScopedMessages messagesScope(messages);
    ui::ScriptedModal modal;
    ui::ScopedModalRunner modalScope(modal);
    QString shown;
    modal.queue([&](ui::Form& form) {
        shown = framework::F_Erro->Memo1->toPlainText();
        framework::F_Erro->SpeedButton1->click();
    });
    ui::dispatch(nullptr, [] { throw std::runtime_error("ORA-20001: Código inválido"); });
    EXPECT_EQ(modal.shown(), QStringList{"F_Erro"});
    EXPECT_EQ(shown, QStringLiteral("Código inválido"));
    EXPECT_TRUE(messages.entries().isEmpty());

    // After LibExit the error form is gone and the platform's handler shows the raw text.
    libExit();
    ui::dispatch(nullptr, [] { throw std::runtime_error("ORA-20001: depois"); });
    EXPECT_EQ(modal.shown().size(), 1);
    EXPECT_EQ(messages.texts(), QStringList{"ORA-20001: depois"});
}

VORNA_FOR_EACH_BACKEND(ModuleForms);

}  // namespace
}  // namespace vorna::plugin::test
