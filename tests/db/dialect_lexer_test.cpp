/*
 * Checks how SQL text is cut into tokens and how values are read from them. The tokens cover the
 * input without gaps, whitespace and comments included, so joining their texts gives the statement
 * back. Bind markers count only where a literal, comment or quoted name does not enclose them, and
 * text that ends too early yields a token marked as unterminated instead of an error.
 */
#include "platform/db/dialect/lexer.h"

#include <gtest/gtest.h>

#include <random>

using namespace vorna::db::dialect;

namespace {

std::string joined(const std::vector<Token>& tokens) {
    std::string out;
    for (const Token& t : tokens) out += t.text;
    return out;
}

std::vector<std::string> binds(std::string_view sql) {
    std::vector<std::string> out;
    for (const Token& t : lex(sql))
        if (t.kind == TokenKind::Bind) out.push_back(bindName(t));
    return out;
}

TEST(DialectLexer, FindsBindMarkersOnlyOutsideLiteralsCommentsAndQuotedNames) {
    struct Case {
        const char* sql;
        std::vector<std::string> binds;
    };
    // In the last case the literal opens with q'[ and ends only at ]', so the quote inside does
    // not close it: :no stays text and :yes is found.
    const Case cases[] = {
        {"select :a, :1, :B_2$x#y from t", {"a", "1", "B_2$x#y"}},
        {"select ':no', \":no\" -- :no\n /* :no */ from t where x=:yes", {"yes"}},
        {"v := :x;", {"x"}},                          // := is assignment
        {"a:=:b", {"b"}},
        {"select to_char(d, 'HH24:MI') from t", {}},  // a colon inside a literal
        {"select :\"Quoted Name\" from t", {"Quoted Name"}},
        {"select 1 : 2 from t", {}},                  // a lone colon
        {"select q'[:no ' ]' , :yes from t", {"yes"}},
    };
    for (const Case& c : cases) EXPECT_EQ(binds(c.sql), c.binds) << c.sql;
}

TEST(DialectLexer, KeepsCommentsLiteralsAndQuotedNamesWhole) {
    const auto tokens = lex("delete /*PRG#7731*/ from t -- fim\nwhere a = 'it''s' and \"Dá\"\"ta\" = 1.5e3");
    std::vector<std::pair<TokenKind, std::string>> seen;
    for (const Token& t : tokens)
        if (t.kind != TokenKind::Whitespace) seen.emplace_back(t.kind, t.text);
    const std::vector<std::pair<TokenKind, std::string>> expected = {
        {TokenKind::Word, "delete"},     {TokenKind::BlockComment, "/*PRG#7731*/"},
        {TokenKind::Word, "from"},       {TokenKind::Word, "t"},
        {TokenKind::LineComment, "-- fim"}, {TokenKind::Word, "where"},
        {TokenKind::Word, "a"},          {TokenKind::Symbol, "="},
        {TokenKind::String, "'it''s'"},  {TokenKind::Word, "and"},
        {TokenKind::QuotedIdent, "\"Dá\"\"ta\""}, {TokenKind::Symbol, "="},
        {TokenKind::Number, "1.5e3"},
    };
    EXPECT_EQ(seen, expected);
    // The index counts whitespace tokens too, which the list above leaves out. The line break
    // after the comment is one of them.
    EXPECT_EQ(stringValue(tokens[16]), "it's");
}

TEST(DialectLexer, ReadsOperatorsAndRangesAsOracleDoes) {
    std::vector<std::string> texts;
    // In 1..10 the first dot must not be taken for a decimal point, or the range would fall apart
    // into two numbers.
    for (const Token& t : lex("a||b<>c!=d^=e<=f>=g:=h=>i 1..10 x.y"))
        if (t.kind != TokenKind::Whitespace) texts.push_back(t.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "||", "b", "<>", "c", "!=", "d", "^=", "e", "<=", "f", ">=", "g",
                                               ":=", "h", "=>", "i", "1", "..", "10", "x", ".", "y"}));
}

TEST(DialectLexer, ReadsSpecialLiterals) {
    struct Case {
        const char* text;
        std::string value;
    };
    // In q'{a}b}' the first brace is content because no quote follows it. Outside the q form a
    // doubled quote stands for one, so the four in 'a''''b' give two.
    for (const Case& c : {Case{"q'[it's]'", "it's"}, Case{"Q'{a}b}'", "a}b"}, Case{"q'!x!'", "x"},
                          Case{"N'ação'", "ação"}, Case{"''", ""}, Case{"'a''''b'", "a''b"}}) {
        const auto tokens = lex(c.text);
        ASSERT_EQ(tokens.size(), 1u) << c.text;
        EXPECT_EQ(tokens[0].kind, TokenKind::String) << c.text;
        EXPECT_EQ(stringValue(tokens[0]), c.value) << c.text;
    }
}

TEST(DialectLexer, MarksWhatTheEndOfTheTextCutShort) {
    // One example for each kind of token that needs a closing sign. The cut token still holds its
    // text, so nothing of the input is lost.
    for (const char* text : {"'abc", "\"abc", "/* abc", "q'[abc", ":\"abc"}) {
        const auto tokens = lex(text);
        ASSERT_FALSE(tokens.empty()) << text;
        EXPECT_FALSE(tokens.back().terminated) << text;
        EXPECT_EQ(joined(tokens), text);
    }
    // a line comment needs no end
    EXPECT_TRUE(lex("-- abc").back().terminated);
}

TEST(DialectLexer, GivesBackEveryByteOfArbitraryInput) {
    // The fixed seed makes a failing round come back on the next run.
    std::mt19937 random(7731);
    // Quotes, comment signs and colons are there to form half-finished tokens, and bytes such as
    // \xff are not valid UTF-8. Lengths run from 0 to 39, so the empty text can occur as well.
    const std::string alphabet = "abcXYZ019 \t\n'\":;=<>!|()*/-+.,$#%q\x80\xc3\xa7\xff";
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        const auto tokens = lex(text);
        ASSERT_EQ(joined(tokens), text);
        std::size_t offset = 0;
        for (const Token& t : tokens) {
            ASSERT_FALSE(t.text.empty());
            ASSERT_EQ(t.offset, offset);
            offset += t.text.size();
        }
    }
}

}  // namespace
