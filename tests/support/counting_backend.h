#pragma once
// A backend that passes everything on to a real one and keeps the text of
// every statement it ran, so a test can tell how often a screen read its rows.
#include "platform/db/backend.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace vorna::test {

class CountingBackend final : public db::BackendConnection {
public:
    explicit CountingBackend(std::unique_ptr<db::BackendConnection> real) : real_(std::move(real)) {}

    // Statements run so far whose text holds `fragment`, without regard to case.
    int runsOf(std::string fragment) const {
        auto lower = [](std::string s) {
            std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
            return s;
        };
        fragment = lower(fragment);
        return static_cast<int>(std::count_if(run_.begin(), run_.end(), [&](const std::string& sql) {
            return lower(sql).find(fragment) != std::string::npos;
        }));
    }

    db::BackendKind kind() const override { return real_->kind(); }
    std::unique_ptr<db::BackendResult> run(const std::string& nativeSql, std::span<const db::Value> params) override {
        run_.push_back(nativeSql);
        return real_->run(nativeSql, params);
    }
    void runScript(const std::string& nativeScript) override { real_->runScript(nativeScript); }
    void begin() override { real_->begin(); }
    void commit() override { real_->commit(); }
    void rollback() override { real_->rollback(); }
    bool inTransaction() const override { return real_->inTransaction(); }
    std::string userName() const override { return real_->userName(); }
    std::string url() const override { return real_->url(); }

private:
    std::unique_ptr<db::BackendConnection> real_;
    std::vector<std::string> run_;
};

}  // namespace vorna::test
