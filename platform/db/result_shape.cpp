/*
 * Compares the columns a result holds with those its reader expects and throws a Statement
 * DbError, carrying the statement's text, at the first difference. The name check runs the count
 * check first and relies on it.
 */
#include "platform/db/result_shape.h"

#include "platform/db/dialect/token.h"
#include "platform/db/error.h"
#include "platform/db/texts.h"

namespace vorna::db {
namespace {

// Strips one enclosing pair of quotes; the size test keeps a lone quote from counting as both
// ends.
std::string_view unquoted(std::string_view name) {
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') return name.substr(1, name.size() - 2);
    return name;
}

}  // namespace

void requireColumnCount(const BackendResult& result, std::size_t count, std::string_view statement) {
    const auto held = static_cast<std::size_t>(result.columnCount());
    if (held != count)
        throw DbError(ErrorCategory::Statement,
                      engineText(Text::ResultColumnCount, {std::to_string(held), std::to_string(count)}),
                      std::string(statement));
}

void requireColumns(const BackendResult& result, std::span<const std::string> names, std::string_view statement) {
    // Once the counts agree, each index in the loop below is a column the result holds.
    requireColumnCount(result, names.size(), statement);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& held = result.column(static_cast<int>(i)).name;
        const std::string_view expected = unquoted(names[i]);
        if (!dialect::sameWord(held, expected))
            throw DbError(ErrorCategory::Statement,
                          engineText(Text::ResultColumnName, {held, dialect::upperAscii(expected)}),
                          std::string(statement));
    }
}

}  // namespace vorna::db
