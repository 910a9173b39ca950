#include "host/database/schema_source.h"

#include <regex>
#include <set>
#include <stdexcept>
#include <vector>

namespace vorna::hostdb {
namespace {

std::string trimmed(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    return std::string(line);
}

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        out.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return out;
}

// The schemas the source creates (in PostgreSQL's block): their names are the
// ones a qualified name starts with.
std::set<std::string> schemasOf(const std::vector<std::string_view>& source) {
    static const std::regex create(R"(^CREATE SCHEMA (\w+);$)");
    std::set<std::string> schemas;
    std::smatch m;
    for (std::string_view line : source) {
        const std::string t = trimmed(line);
        if (std::regex_match(t, m, create)) schemas.insert(m[1]);
    }
    if (schemas.empty()) throw std::runtime_error("the schema source creates no schema");
    return schemas;
}

// A piece of code (no string literal, no comment) in the backend's terms.
class Translator {
public:
    Translator(db::BackendKind kind, const std::set<std::string>& schemas) : sqlite_(kind == db::BackendKind::Sqlite) {
        std::string alternatives;
        for (const std::string& s : schemas) alternatives += (alternatives.empty() ? "" : "|") + s;
        qualified_ = std::regex(R"(\b()" + alternatives + R"()\.(\w+)(?:\.(\w+))?\b)");
        index_ = std::regex(R"(\bCREATE INDEX (?:)" + alternatives + R"()\.)");
    }

    std::string code(const std::string& text) const {
        std::string out = sqlite_ ? text : std::regex_replace(text, index_, "CREATE INDEX ");  // an index lives in its table's schema
        out = names(out);
        if (!sqlite_)
            for (const auto& [from, to] : kPostgresTypes) out = std::regex_replace(out, std::regex(from), to);
        return out;
    }

    // A whole statement rewritten before its pieces: a sequence on SQLite.
    bool statement(const std::string& line, std::string& out) const {
        static const std::regex sequence(R"(^CREATE SEQUENCE ([\w.]+) START WITH (\d+);$)");
        std::smatch m;
        if (!sqlite_ || !std::regex_match(line, m, sequence)) return false;
        out = "SELECT ora_create_sequence('" + m[1].str() + "', " + m[2].str() + ");";
        return true;
    }

private:
    // "schema.object" is one quoted identifier on SQLite; a routine
    // "schema.package.name" is "schema.package__name" on PostgreSQL.
    std::string names(const std::string& text) const {
        std::string out;
        auto last = text.cbegin();
        for (std::sregex_iterator it(text.begin(), text.end(), qualified_), end; it != end; ++it) {
            const std::smatch& m = *it;
            out.append(last, m[0].first);
            const std::string name = m[1].str() + "." + m[2].str();
            if (sqlite_) out += "\"" + name + (m[3].matched ? "." + m[3].str() : "") + "\"";
            else out += name + (m[3].matched ? "__" + m[3].str() : "");
            last = m[0].second;
        }
        out.append(last, text.cend());
        return out;
    }


    static constexpr std::pair<const char*, const char*> kPostgresTypes[] = {
        {R"(\bVARCHAR2\()", "varchar("}, {R"(\bNUMBER\b)", "numeric"}, {R"(\bDATE\b)", "timestamp(0)"},
        {R"(\bBLOB\b)", "bytea"}};

    bool sqlite_;
    std::regex qualified_;
    std::regex index_;
};

// A common line: its code translated, its string literals and comment as written.
std::string commonLine(std::string_view line, const Translator& translator, bool& inString) {
    std::string out, code;
    const auto flush = [&] {
        out += translator.code(code);
        code.clear();
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inString) {
            out += c;
            if (c == '\'') inString = false;
            continue;
        }
        if (c == '\'') {
            flush();
            out += c;
            inString = true;
            continue;
        }
        if (line.compare(i, 2, "--") == 0) {
            flush();
            out.append(line.substr(i));
            return out;
        }
        code += c;
    }
    flush();
    return out;
}

}  // namespace

std::string schemaFromSource(std::string_view source, db::BackendKind kind) {
    const auto all = lines(source);
    const Translator translator(kind, schemasOf(all));
    const std::string mine = kind == db::BackendKind::Sqlite ? "-- @sqlite" : "-- @postgres";
    std::string out = kind == db::BackendKind::Sqlite
                          ? "-- Host database on SQLite, generated from schema.sql by vorna-schema-gen: do not edit.\n"
                          : "-- Host database on PostgreSQL, generated from schema.sql by vorna-schema-gen: do not edit.\n";
    enum class Block { None, Mine, Other } block = Block::None;
    int lineNo = 0, opened = 0;
    bool inString = false;
    for (std::string_view line : all) {
        ++lineNo;
        const std::string t = trimmed(line);
        if (!inString && t.rfind("-- @", 0) == 0) {
            if (t == "-- @end") {
                if (block == Block::None) throw std::runtime_error("schema.sql:" + std::to_string(lineNo) + ": -- @end without a block");
                block = Block::None;
                continue;
            }
            if (t != "-- @sqlite" && t != "-- @postgres")
                throw std::runtime_error("schema.sql:" + std::to_string(lineNo) + ": unknown marker " + t);
            if (block != Block::None)
                throw std::runtime_error("schema.sql:" + std::to_string(lineNo) + ": the block of line " +
                                         std::to_string(opened) + " is not closed");
            block = t == mine ? Block::Mine : Block::Other;
            opened = lineNo;
            continue;
        }
        if (block == Block::Other) continue;
        if (block == Block::Mine) {
            out.append(line).append("\n");
            continue;
        }
        std::string whole;
        if (!inString && translator.statement(t, whole)) out.append(whole).append("\n");
        else out.append(commonLine(line, translator, inString)).append("\n");
    }
    if (block != Block::None)
        throw std::runtime_error("schema.sql:" + std::to_string(opened) + ": the block is not closed");
    return out;
}

}  // namespace vorna::hostdb
