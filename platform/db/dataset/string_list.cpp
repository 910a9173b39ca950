/*
 * Keeps a list of text lines and tells its owner when they change. Members that alter the list
 * check any index first, edit lines_ next and call changed() last, so a refused index leaves the
 * list untouched and the handler sees the finished state. setText() goes through assign() and so
 * gives one notice for a whole text.
 */
#include "platform/db/dataset/string_list.h"

#include "platform/db/dataset/text_util.h"
#include "platform/db/error.h"
#include "platform/db/texts.h"

namespace vorna::db {

StringList& StringList::operator=(const StringList& other) {
    // Assigning a list to itself gives no notice; assigning another list with equal lines does.
    if (this != &other) {
        lines_ = other.lines_;
        changed();
    }
    return *this;
}

const std::string& StringList::operator[](std::size_t index) const {
    if (index >= lines_.size())
        throw DbError(ErrorCategory::Usage, engineText(Text::ListIndexOutOfBounds, {std::to_string(index)}));
    return lines_[index];
}

void StringList::add(std::string line) {
    lines_.push_back(std::move(line));
    changed();
}

void StringList::insert(std::size_t index, std::string line) {
    // An index equal to the count is allowed here and appends, unlike in set() and remove().
    if (index > lines_.size())
        throw DbError(ErrorCategory::Usage, engineText(Text::ListIndexOutOfBounds, {std::to_string(index)}));
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
    changed();
}

void StringList::set(std::size_t index, std::string line) {
    if (index >= lines_.size())
        throw DbError(ErrorCategory::Usage, engineText(Text::ListIndexOutOfBounds, {std::to_string(index)}));
    lines_[index] = std::move(line);
    changed();
}

void StringList::remove(std::size_t index) {
    if (index >= lines_.size())
        throw DbError(ErrorCategory::Usage, engineText(Text::ListIndexOutOfBounds, {std::to_string(index)}));
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
    changed();
}

void StringList::truncate(std::size_t index) {
    // An index past the end is not an error here: nothing is cut and no notice is given.
    if (index >= lines_.size()) return;
    lines_.resize(index);
    changed();
}

void StringList::clear() {
    lines_.clear();
    changed();
}

void StringList::assign(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    changed();
}

std::string StringList::text() const {
    std::string out;
    std::size_t size = 0;
    for (const auto& line : lines_) size += line.size() + 1;
    out.reserve(size);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i) out += '\n';
        out += lines_[i];
    }
    return out;
}

// "a\r\n\nb\n" gives "a", "" and "b": blank lines inside are kept, while a final line break adds
// no line. The lines are built apart before assign(), so text may even view a line of this list.
void StringList::setText(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::size_t stop = end == std::string_view::npos ? text.size() : end;
        std::string_view line = text.substr(start, stop - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    assign(std::move(lines));
}

std::optional<std::size_t> StringList::indexOfFirstContaining(std::string_view text) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].find(text) != std::string::npos) return i;
    return std::nullopt;
}

std::optional<std::size_t> StringList::indexOfLastContaining(std::string_view text) const {
    // The test lowers i before the body uses it, so the unsigned index reaches 0 and stops without
    // wrapping.
    for (std::size_t i = lines_.size(); i-- > 0;)
        if (lines_[i].find(text) != std::string::npos) return i;
    return std::nullopt;
}

std::optional<std::string> StringList::value(std::string_view key) const {
    for (const auto& line : lines_) {
        // Only the first "=" splits, so "a=b=c" has the value "b=c". A line "a=" gives an empty
        // value, not nullopt.
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        if (equalsNoCase(std::string_view(line).substr(0, eq), key)) return line.substr(eq + 1);
    }
    return std::nullopt;
}

void StringList::changed() {
    // Calling an empty std::function throws, and a list need not have a handler.
    if (onChange_) onChange_();
}

}  // namespace vorna::db
