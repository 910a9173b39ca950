#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vorna::db::sqlite::utf8 {

// Code points of a UTF-8 text; malformed bytes read as themselves (Latin-1).
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF.
bool valid(std::string_view text);

// Case mapping for the Latin letters Portuguese and Spanish use (ASCII,
// Latin-1 supplement, Latin Extended-A); other code points stay as they are.
char32_t toUpper(char32_t c);
char32_t toLower(char32_t c);

}  // namespace vorna::db::sqlite::utf8
