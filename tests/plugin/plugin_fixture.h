#pragma once
// A host database per test (both backends), the shared data module attached
// to a handle of it, and a way to write the host's handover rows.
#include "tests/host/host_test_support.h"

#include "datamodule/data_module_library.h"

#include "platform/db/engine.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vorna::plugin::test {

class PluginTest : public vorna::hostdb::test::HostDatabaseTest {
protected:
    void SetUp() override {
        HostDatabaseTest::SetUp();
        if (IsSkipped()) return;
        handle_ = db::EngineSession::get().open(scratch_->url());
        session_ = db::EngineSession::get().attach(handle_);
        module_ = std::make_unique<TDataModule_Library>(nullptr);
    }
    void TearDown() override {
        module_.reset();
        session_.reset();
        if (handle_) db::EngineSession::get().close(handle_);
        HostDatabaseTest::TearDown();
    }

    void writeHandover(const std::vector<std::pair<std::string, std::string>>& rows) {
        double order = 1;
        for (const auto& [name, value] : rows)
            session_->execute("insert into vorna.vorna_session (name, c_value, n_value) values (:1, :2, :3)",
                              {{"", name}, {"", value}, {"", order++}});
    }

    db::Handle handle_ = 0;
    std::shared_ptr<db::Connection> session_;
    std::unique_ptr<TDataModule_Library> module_;
};

}  // namespace vorna::plugin::test
