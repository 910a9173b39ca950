/*
 * Cuts Oracle text into tokens and turns the text of literals, quoted names and bind markers into
 * plain values and back. The scanner moves one position forward through the input; each step picks
 * the token kind from the next one or two bytes and takes the longest run that belongs to it.
 * Tokens keep their exact source text, so decoding quotes is left to the value functions, which
 * use the token's terminated flag to know whether there is a closing quote to drop. Letter tests
 * and case changes cover ASCII only and do not depend on the locale.
 */
#include "platform/db/dialect/lexer.h"

#include <array>

namespace vorna::db::dialect {

// Bytes outside a to z are compared as they are, so accented letters match only in the same case.
bool sameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

// Bytes of 0x80 and above pass through unchanged, which keeps UTF-8 text intact and the length the
// same.
std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

std::string upperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}

namespace {

bool isSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
// Every byte from 0x80 up counts as a letter, so a UTF-8 character is never split between tokens.
bool isWordStart(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80; }
bool isWordChar(unsigned char c) { return isWordStart(c) || isDigit(c) || c == '$' || c == '#'; }

// Operators of two characters, tried before single characters.
constexpr std::array<std::string_view, 11> kPairs = {"||", "<>", "!=", "^=", "~=", "<=", ">=", ":=", "=>", "..", "**"};

// Serves a single run(), which moves the tokens out. The loop there ends because each next() emits
// a token of at least one byte.
class Lexer {
public:
    explicit Lexer(std::string_view s) : s_(s) {}

    std::vector<Token> run() {
        while (i_ < s_.size()) next();
        return std::move(out_);
    }

private:
    // Gives 0 past the end, so the scanning code can look ahead without checking bounds. Loops
    // that accept only digits or word characters stop there by themselves.
    unsigned char at(std::size_t k) const { return k < s_.size() ? static_cast<unsigned char>(s_[k]) : 0; }

    void emit(TokenKind kind, std::size_t end, bool terminated = true) {
        out_.push_back(Token{kind, std::string(s_.substr(i_, end - i_)), i_, terminated, false});
        i_ = end;
    }

    // A literal quoted with `quote`, doubled quotes standing for one; returns the end.
    std::size_t quoted(std::size_t from, char quote, bool& terminated) const {
        // Here from is the position after the opening quote. Both quotes of a doubled pair are
        // skipped at once, otherwise the second would end the literal: 'it''s' is one token.
        std::size_t k = from;
        while (k < s_.size()) {
            if (s_[k] == quote) {
                if (k + 1 < s_.size() && s_[k + 1] == quote) {
                    k += 2;
                    continue;
                }
                terminated = true;
                return k + 1;
            }
            ++k;
        }
        terminated = false;
        return s_.size();
    }

    // q'Xtext X' where X closes with its pair for brackets, with itself otherwise.
    std::size_t qQuoted(std::size_t open, bool& terminated) const {
        const char d = s_[open];
        char close = d;
        if (d == '[') close = ']';
        else if (d == '{') close = '}';
        else if (d == '(') close = ')';
        else if (d == '<') close = '>';
        // The closing mark ends the literal only when a quote follows at once, so q'[a]b]' runs to
        // its second bracket.
        for (std::size_t k = open + 1; k + 1 < s_.size(); ++k) {
            if (s_[k] == close && s_[k + 1] == '\'') {
                terminated = true;
                return k + 2;
            }
        }
        terminated = false;
        return s_.size();
    }

    // The order of the tests matters: comments come before the symbols - and /, and numbers before
    // words, because a word may contain digits but not start with one.
    void next() {
        const unsigned char c = at(i_);
        bool terminated = true;
        if (isSpace(c)) {
            std::size_t k = i_;
            while (k < s_.size() && isSpace(at(k))) ++k;
            return emit(TokenKind::Whitespace, k);
        }
        // The newline is not part of the comment and starts the whitespace token after it.
        if (c == '-' && at(i_ + 1) == '-') {
            std::size_t k = i_;
            while (k < s_.size() && s_[k] != '\n') ++k;
            return emit(TokenKind::LineComment, k);
        }
        if (c == '/' && at(i_ + 1) == '*') {
            const auto end = s_.find("*/", i_ + 2);
            if (end == std::string_view::npos) return emit(TokenKind::BlockComment, s_.size(), false);
            return emit(TokenKind::BlockComment, end + 2);
        }
        if (c == '\'') {
            const std::size_t end = quoted(i_ + 1, '\'', terminated);
            return emit(TokenKind::String, end, terminated);
        }
        if (c == '"') {
            const std::size_t end = quoted(i_ + 1, '"', terminated);
            return emit(TokenKind::QuotedIdent, end, terminated);
        }
        // A dot starts a number only when a digit follows, so .5 is a number while the dot in a.b
        // is a symbol.
        if (isDigit(c) || (c == '.' && isDigit(at(i_ + 1)))) return number();
        if (isWordStart(c)) return word();
        if (c == ':') {
            const unsigned char n = at(i_ + 1);
            // Tested before the bind forms, so that an assignment in a block is not read as a
            // marker.
            if (n == '=') return emit(TokenKind::Symbol, i_ + 2);
            if (n == '"') {
                const std::size_t end = quoted(i_ + 2, '"', terminated);
                return emit(TokenKind::Bind, end, terminated);
            }
            if (isWordChar(n)) {
                std::size_t k = i_ + 1;
                while (k < s_.size() && isWordChar(at(k))) ++k;
                return emit(TokenKind::Bind, k);
            }
            return emit(TokenKind::Symbol, i_ + 1);
        }
        // The kPairs operators come first; otherwise || would end up as two single symbols.
        for (std::string_view pair : kPairs)
            if (s_.substr(i_, 2) == pair) return emit(TokenKind::Symbol, i_ + 2);
        // Any other byte stands alone, printable or not.
        return emit(TokenKind::Symbol, i_ + 1);
    }

    void number() {
        std::size_t k = i_;
        while (isDigit(at(k))) ++k;
        // "1..10" is a range in a FOR loop: the dots are not a decimal point
        if (at(k) == '.' && at(k + 1) != '.') {
            ++k;
            while (isDigit(at(k))) ++k;
        }
        // The letter belongs to the number only when an exponent follows: 1e-5 is one token, but
        // 1e is the number 1 and the word e. The step of two passes the letter and the sign or
        // first digit.
        if ((at(k) == 'e' || at(k) == 'E') &&
            (isDigit(at(k + 1)) || ((at(k + 1) == '+' || at(k + 1) == '-') && isDigit(at(k + 2))))) {
            k += 2;
            while (isDigit(at(k))) ++k;
        }
        emit(TokenKind::Number, k);
    }

    void word() {
        std::size_t k = i_;
        while (k < s_.size() && isWordChar(at(k))) ++k;
        const std::string_view w = s_.substr(i_, k - i_);
        // A prefix counts only when the quote follows it directly; in q 'x' the q is a word of its
        // own.
        if (at(k) == '\'') {
            bool terminated = true;
            // the end is found first: it tells whether the literal is terminated
            if (sameWord(w, "q") || sameWord(w, "nq")) {
                // The text ends right after the quote, so there is no delimiter for qQuoted() to
                // read.
                if (k + 1 >= s_.size()) return emit(TokenKind::String, s_.size(), false);
                const std::size_t end = qQuoted(k + 1, terminated);
                return emit(TokenKind::String, end, terminated);
            }
            if (sameWord(w, "n")) {
                const std::size_t end = quoted(k + 1, '\'', terminated);
                return emit(TokenKind::String, end, terminated);
            }
        }
        emit(TokenKind::Word, k);
    }

    std::string_view s_;
    std::size_t i_ = 0;
    std::vector<Token> out_;
};

}  // namespace

std::vector<Token> lex(std::string_view text) { return Lexer(text).run(); }

std::string stringValue(const Token& literal) {
    std::string_view t = literal.text;
    // prefix: N'...', q'[...]', nq'[...]'
    std::size_t quote = t.find('\'');
    if (quote == std::string_view::npos) return {};
    const std::string_view prefix = t.substr(0, quote);
    if (sameWord(prefix, "q") || sameWord(prefix, "nq")) {
        // q'X ... X'
        if (t.size() < quote + 4 || !literal.terminated) return std::string(t.substr(std::min(t.size(), quote + 2)));
        // Drops two characters at each end, the quote and the delimiter: q'[x]' has six characters
        // with the quote at 1, which leaves one character from position 3.
        return std::string(t.substr(quote + 2, t.size() - quote - 4));
    }
    std::string out;
    const std::size_t end = literal.terminated ? t.size() - 1 : t.size();
    for (std::size_t k = quote + 1; k < end; ++k) {
        out += t[k];
        // A doubled quote is copied once and its twin skipped. The bound excludes the closing
        // quote, so that one is never taken for a twin.
        if (t[k] == '\'' && k + 1 < end && t[k + 1] == '\'') ++k;
    }
    return out;
}

std::string quotedName(const Token& identifier) {
    std::string_view t = identifier.text;
    // Searching for the quote also steps over the colon of :"x", which lets bindName() use this
    // function. A text without quotes comes back whole.
    const std::size_t begin = t.find('"');
    if (begin == std::string_view::npos) return std::string(t);
    const std::size_t end = identifier.terminated ? t.size() - 1 : t.size();
    std::string out;
    for (std::size_t k = begin + 1; k < end; ++k) {
        out += t[k];
        if (t[k] == '"' && k + 1 < end && t[k + 1] == '"') ++k;
    }
    return out;
}

// The marker must hold at least its colon; lex() makes Bind tokens only with something after it.
std::string bindName(const Token& marker) {
    if (marker.text.size() > 1 && marker.text[1] == '"') return quotedName(marker);
    return marker.text.substr(1);
}

// The reverse of stringValue() for plain literals: it's gives 'it''s'.
std::string quoteLiteral(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'') out += '\'';
    }
    out += '\'';
    return out;
}

}  // namespace vorna::db::dialect
