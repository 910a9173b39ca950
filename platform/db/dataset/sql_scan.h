#pragma once
// What the dataset classes need to know about a statement's text, found by
// one pass that skips comments, string literals and quoted identifiers.
#include <string>
#include <string_view>
#include <vector>

namespace vorna::db::sqlscan {

// Bind markers (":name", ":1") in order of first appearance, each name once
// (compared without regard to case), as written without the colon. Neither
// "::" nor ":=" is a marker.
std::vector<std::string> bindNames(std::string_view sql);

// The first word of the statement outside comments, upper case ("" when the
// text holds only blanks and comments).
std::string firstKeyword(std::string_view sql);

}  // namespace vorna::db::sqlscan
