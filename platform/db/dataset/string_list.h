#pragma once
#include "platform/db/export.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::db {

// A list of text lines: the SQL of a query or update statement (marker lines
// are found and cut by line) and the key=value parameter list of a database.
class VORNA_DB_API StringList {
public:
    StringList() = default;
    StringList(std::initializer_list<std::string> lines) : lines_(lines) {}
    StringList(const StringList& other) : lines_(other.lines_) {}
    // Assigning copies the lines and keeps this list's change handler.
    StringList& operator=(const StringList& other);

    std::size_t count() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const std::string& operator[](std::size_t index) const;
    const std::vector<std::string>& lines() const { return lines_; }
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }

    void add(std::string line);
    void insert(std::size_t index, std::string line);
    void set(std::size_t index, std::string line);
    void remove(std::size_t index);
    // Removes the lines from index to the end.
    void truncate(std::size_t index);
    void clear();
    void assign(std::vector<std::string> lines);

    // The lines joined with "\n", without a final line break.
    std::string text() const;
    // Splits at "\n" (a "\r" before it is dropped); an empty text gives no lines.
    void setText(std::string_view text);

    // Index of the first (or last) line containing the text; nullopt when none does.
    std::optional<std::size_t> indexOfFirstContaining(std::string_view text) const;
    std::optional<std::size_t> indexOfLastContaining(std::string_view text) const;

    // key=value lines: the value of the first line whose key matches without
    // regard to case; nullopt when no line has that key.
    std::optional<std::string> value(std::string_view key) const;

    // Called after every change (the owner closes its query and reparses).
    void setOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

    friend bool operator==(const StringList& a, const StringList& b) { return a.lines_ == b.lines_; }

private:
    void changed();
    std::vector<std::string> lines_;
    std::function<void()> onChange_;
};

}  // namespace vorna::db
