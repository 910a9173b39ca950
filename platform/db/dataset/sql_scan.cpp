/*
 * Finds bind markers and the leading word of an SQL text without parsing it. scan() walks the text
 * once, jumps over comments and quoted parts, and offers the other positions to a visitor, whose
 * return value lets it swallow a whole word or marker. bindNames() and firstKeyword() are two such
 * visitors that collect into their own locals.
 */
#include "platform/db/dataset/sql_scan.h"

#include "platform/db/dataset/text_util.h"

#include <unordered_set>

namespace vorna::db::sqlscan {
namespace {

bool isNameStart(char c) {
    // Bytes from 0x80 up count as letters, so UTF-8 names stay whole; the cast matters where char
    // is signed.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '$' || c == '#'; }

// Calls visit(pos) for every character outside comments, literals and quoted
// names; visit returns how many characters it consumed (0 or more extra).
template <typename Visit>
void scan(std::string_view s, Visit visit) {
    std::size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
            auto end = s.find('\n', i);
            i = end == std::string_view::npos ? s.size() : end + 1;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            auto end = s.find("*/", i + 2);
            i = end == std::string_view::npos ? s.size() : end + 2;
        } else if (c == '\'' || c == '"') {
            // a doubled quote inside stays inside
            std::size_t j = i + 1;
            while (j < s.size()) {
                if (s[j] == c) {
                    if (j + 1 < s.size() && s[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            i = j + 1;
        } else {
            i += 1 + visit(i);
        }
    }
}

}  // namespace

std::vector<std::string> bindNames(std::string_view sql) {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    scan(sql, [&](std::size_t i) -> std::size_t {
        if (sql[i] != ':') return 0;
        if (i > 0 && sql[i - 1] == ':') return 0;  // second colon of "::"
        std::size_t j = i + 1;
        if (j >= sql.size()) return 0;
        // In x::int this consumes both colons, so scan() goes on at the "i" and takes no marker
        // from the type name.
        if (sql[j] == ':' ) return 1;             // "::" cast
        if (!isNameChar(sql[j])) return 0;        // ":=" and lone colons
        while (j < sql.size() && isNameChar(sql[j])) ++j;
        std::string name(sql.substr(i + 1, j - i - 1));
        // a set of the upper-case names: statements with thousands of markers
        if (seen.insert(upperAscii(name)).second) names.push_back(std::move(name));
        return j - i - 1;
    });
    return names;
}

std::string firstKeyword(std::string_view sql) {
    std::string word;
    bool done = false;
    scan(sql, [&](std::size_t i) -> std::size_t {
        // scan() has no early stop, so the rest of the text is walked without effect.
        if (done) return 0;
        char c = sql[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '(') return 0;
        std::size_t j = i;
        while (j < sql.size() && isNameChar(sql[j])) ++j;
        word = upperAscii(sql.substr(i, j - i));
        if (word.empty()) word = std::string(1, c);
        done = true;
        // A lone character such as ";" leaves j equal to i, where j - i - 1 would wrap around.
        return j > i ? j - i - 1 : 0;
    });
    return word;
}

}  // namespace vorna::db::sqlscan
