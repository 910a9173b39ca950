#pragma once
// The demo database on both backends with the module's data module on a
// handle of it and a scripted message service: the ground of the tests of
// the destination's child pages.
#include "tests/plugin/plugin_fixture.h"

#include "host/database/host_database.h"
#include "platform/ui/messages.h"
#include "platform/ui/testing/scripted_messages.h"

#include <memory>
#include <string>

namespace vorna::destination::test {

class ChildPagesTest : public plugin::test::PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        if (IsSkipped()) return;
        hostdb::loadDemoData(db());
        module_->adoptHostSession(handle_);
        module_->SetEmpresa(1);
        messages_ = std::make_unique<ui::ScopedMessages>(scripted_);
    }
    void TearDown() override {
        messages_.reset();
        PluginTest::TearDown();
    }

    // What another workstation sees: committed rows only.
    double count(const std::string& sql, const db::Params& params = {}) {
        return hostdb::test::scalar(db(), sql, params).asFloat();
    }
    double idOf(const std::string& sigla) {
        return count("select id_destino_abate from vorna_pec.destino_abate where sigla = :1", {{"", sigla}});
    }

    ui::ScriptedMessages scripted_;
    std::unique_ptr<ui::ScopedMessages> messages_;
};

}  // namespace vorna::destination::test
