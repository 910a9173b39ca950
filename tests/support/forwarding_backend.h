#pragma once
// A backend that passes everything on to a real one: the base of the test
// backends that watch or bend one part of it.
#include "platform/db/backend.h"

#include <memory>
#include <string>

namespace vorna::test {

class ForwardingBackend : public db::BackendConnection {
public:
    explicit ForwardingBackend(std::unique_ptr<db::BackendConnection> real) : real_(std::move(real)) {}

    db::BackendKind kind() const override { return real_->kind(); }
    std::unique_ptr<db::BackendResult> run(const std::string& nativeSql, std::span<const db::Value> params) override {
        return real_->run(nativeSql, params);
    }
    void runScript(const std::string& nativeScript) override { real_->runScript(nativeScript); }
    void begin() override { real_->begin(); }
    void commit() override { real_->commit(); }
    void rollback() override { real_->rollback(); }
    bool inTransaction() const override { return real_->inTransaction(); }
    void keepForSession(const std::string& nativeSql, std::span<const db::Value> values) override {
        real_->keepForSession(nativeSql, values);
    }
    std::string userName() const override { return real_->userName(); }
    std::string url() const override { return real_->url(); }

protected:
    db::BackendConnection& real() { return *real_; }

private:
    std::unique_ptr<db::BackendConnection> real_;
};

}  // namespace vorna::test
