#pragma once
// A backend that hands over the results of chosen statements in another
// shape than the server gave them (a column fewer, a column renamed), as a
// view redefined meanwhile or an answer meant for another statement would.
#include "tests/support/forwarding_backend.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

namespace vorna::test {

enum class Reshape { None, DropLastColumn, RenameFirstColumn };

class ReshapedResult final : public db::BackendResult {
public:
    ReshapedResult(std::unique_ptr<db::BackendResult> real, Reshape how) : real_(std::move(real)), how_(how) {
        if (how_ == Reshape::RenameFirstColumn && real_->columnCount() > 0)
            renamed_ = {"OUTRA_" + real_->column(0).name, real_->column(0).type};
    }
    int columnCount() const override {
        return real_->columnCount() - (how_ == Reshape::DropLastColumn && real_->columnCount() > 0 ? 1 : 0);
    }
    const db::ColumnInfo& column(int index) const override {
        return index == 0 && how_ == Reshape::RenameFirstColumn ? renamed_ : real_->column(index);
    }
    bool next() override { return real_->next(); }
    db::Value value(int index) const override { return real_->value(index); }
    std::int64_t rowsAffected() const override { return real_->rowsAffected(); }

private:
    std::unique_ptr<db::BackendResult> real_;
    Reshape how_;
    db::ColumnInfo renamed_;
};

class ReshapingBackend final : public ForwardingBackend {
public:
    using ForwardingBackend::ForwardingBackend;

    // From now on, the results of statements whose text holds `fragment`
    // (without regard to case) come reshaped.
    void reshape(Reshape how, std::string fragment) {
        how_ = how;
        fragment_ = lower(std::move(fragment));
    }

    std::unique_ptr<db::BackendResult> run(const std::string& nativeSql, std::span<const db::Value> params) override {
        auto result = ForwardingBackend::run(nativeSql, params);
        if (how_ == Reshape::None || lower(nativeSql).find(fragment_) == std::string::npos) return result;
        return std::make_unique<ReshapedResult>(std::move(result), how_);
    }

private:
    static std::string lower(std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    }
    Reshape how_ = Reshape::None;
    std::string fragment_;
};

}  // namespace vorna::test
