#pragma once
#include <string_view>

namespace vorna::plugin {

// A piece of SQL text (a table, a column list, an extra condition) that can
// only be a literal of the calling code: it cannot be built from a value at
// run time, so nothing a user types ever becomes SQL text through it.
class SqlConstant {
public:
    template <std::size_t N>
    consteval SqlConstant(const char (&text)[N]) : text_(text, N - 1) {}

    constexpr std::string_view text() const { return text_; }
    constexpr bool empty() const { return text_.empty(); }

private:
    std::string_view text_;
};

}  // namespace vorna::plugin
