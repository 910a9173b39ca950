#pragma once
// A host database with its demo data, the shared data module attached to it,
// and scripted messages and modal runs: what the module's dialogs need.
#include "tests/plugin/plugin_fixture.h"

#include "host/database/host_database.h"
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

    ui::ScriptedMessages messages_;
    ui::ScopedMessages messagesScope_{messages_};
    ui::ScriptedModal modal_;
    ui::ScopedModalRunner modalScope_{modal_};
};

}  // namespace vorna::plugin::test
