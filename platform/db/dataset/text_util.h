/*
 * Case-insensitive comparing, prefix testing, uppercasing and ordering of text. All of it folds
 * case through asciiUpper, so only a to z change and the locale plays no part.
 */
#pragma once
// Small text helpers shared by the dataset classes (not exported).
#include <cstddef>
#include <string>
#include <string_view>

namespace vorna::db {

inline char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

inline bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiUpper(a[i]) != asciiUpper(b[i])) return false;
    return true;
}

inline bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

inline std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = asciiUpper(c);
    return out;
}

struct NoCaseLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        std::size_t n = a.size() < b.size() ? a.size() : b.size();
        for (std::size_t i = 0; i < n; ++i) {
            char x = asciiUpper(a[i]), y = asciiUpper(b[i]);
            // Compared as unsigned, so bytes above 127 sort after ASCII even where char is signed.
            if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        }
        // With the common part equal, the shorter text sorts first: "ab" comes before "ABC".
        return a.size() < b.size();
    }
};

}  // namespace vorna::db
