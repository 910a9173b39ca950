#pragma once
// A backend that passes everything on to a real one and keeps the text of
// every statement it ran, so a test can tell how often a screen read its rows.
#include "tests/support/forwarding_backend.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace vorna::test {

class CountingBackend final : public ForwardingBackend {
public:
    using ForwardingBackend::ForwardingBackend;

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

    std::unique_ptr<db::BackendResult> run(const std::string& nativeSql, std::span<const db::Value> params) override {
        run_.push_back(nativeSql);
        return ForwardingBackend::run(nativeSql, params);
    }

private:
    std::vector<std::string> run_;
};

}  // namespace vorna::test
