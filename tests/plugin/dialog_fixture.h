#pragma once
// A host database with its demo data, the shared data module attached to it,
// and scripted messages and modal runs: what the module's dialogs need.
#include "tests/plugin/plugin_fixture.h"

#include "host/database/host_database.h"
#include "platform/db/dataset/query.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/testing/scripted_messages.h"
#include "platform/ui/testing/scripted_modal.h"

namespace vorna::plugin::test {

class DialogTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        if (IsSkipped()) return;
        hostdb::loadDemoData(db());
        module_->adoptHostSession(handle_);
    }

    // A save of the destinations inside a transaction, run as a user action:
    // a failure rolls back and goes to the application's exception handler.
    void salvaDestinos() {
        ui::dispatch(nullptr, [&] {
            module_->Database1.startTransaction();
            try {
                db::Query save({}, "Data_Base");
                save.sql().add("UPDATE VORNA_PEC.DESTINO_ABATE SET DESCRICAO = DESCRICAO");
                save.execSQL();
                module_->Database1.commit();
            } catch (...) {
                module_->Database1.rollback();
                throw;
            }
        });
    }

    ui::ScriptedMessages messages_;
    ui::ScopedMessages messagesScope_{messages_};
    ui::ScriptedModal modal_;
    ui::ScopedModalRunner modalScope_{modal_};
};

}  // namespace vorna::plugin::test
