/*
 * Turns SQL scripts into single statements and runs them through the engine to fill a host
 * database with its reference and demo rows. A script is cut into statements with their starting
 * lines, each statement is paired with the bind values it names, and the whole run shares one
 * transaction. Role password hashes and a fixed set of pending accounting inconsistencies are
 * written by direct statements instead. The tables must exist before any of the loading functions
 * is called.
 */
#include "host/database/host_database.h"
#include "host/database/scripts.h"

#include "platform/db/error.h"

#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <stdexcept>

namespace vorna::hostdb {
namespace {

// Text that is all whitespace comes back empty. The casts to unsigned char matter because
// std::isspace is undefined for negative values, which bytes of accented UTF-8 text can be where
// char is signed.
std::string trimmed(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// A block runs to a line holding "/": an anonymous block, or a stored object
// whose body holds statements of its own (a trigger, a routine).
bool isBlockStart(std::string_view firstLine) {
    std::string head = upper(trimmed(firstLine));
    // Matches a whole leading word, so BEGINNING is not taken for BEGIN. It captures head by
    // reference and therefore tests whatever is left after each cut below.
    auto word = [&](const char* w) {
        const std::size_t n = std::char_traits<char>::length(w);
        return head.compare(0, n, w) == 0 && (head.size() == n || !std::isalnum(static_cast<unsigned char>(head[n])));
    };
    if (word("BEGIN") || word("DECLARE")) return true;
    if (!word("CREATE")) return false;
    // Peels the optional words off in turn: "create or replace trigger T" becomes "OR REPLACE
    // TRIGGER T", then "REPLACE TRIGGER T", then "TRIGGER T", and is a block. "CREATE TABLE T" is
    // not. Only the first line is seen, so the object's kind has to stand on the same line as
    // CREATE.
    head = trimmed(head.substr(6));
    if (word("OR")) head = trimmed(head.substr(2));
    if (word("REPLACE")) head = trimmed(head.substr(7));
    return word("TRIGGER") || word("FUNCTION") || word("PROCEDURE") || word("PACKAGE");
}

bool isIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#'; }

// Whether the statement names the bind variable ":name" (outside string literals).
bool usesParameter(std::string_view sql, std::string_view name) {
    const std::string want = upper(name);
    bool inString = false;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        // A doubled quote inside a literal flips the state twice and leaves it unchanged.
        if (sql[i] == '\'') inString = !inString;
        if (inString || sql[i] != ':') continue;
        // Reads the name to its end before comparing, so :SENHA_HASH does not count as a use of
        // SENHA. Case is ignored.
        std::size_t j = i + 1;
        while (j < sql.size() && isIdentifierChar(sql[j])) ++j;
        if (upper(sql.substr(i + 1, j - i - 1)) == want) return true;
    }
    return false;
}

// Lets one list of values serve a whole script: each statement receives just the binds it names,
// in the list's order, and an empty list when it names none.
db::Params paramsFor(std::string_view sql, const db::Params& all) {
    db::Params used;
    for (const db::Param& p : all)
        if (usesParameter(sql, p.name)) used.push_back(p);
    return used;
}

}  // namespace

// Works line by line, gathering text in current until the statement ends. While current is empty,
// blank lines and comment lines are skipped; the first other line fixes both the start line and
// whether this is a block.
std::vector<ScriptStatement> splitScript(std::string_view script) {
    std::vector<ScriptStatement> out;
    std::string current;
    int startLine = 0, lineNo = 0;
    bool block = false, inString = false;
    std::size_t pos = 0;
    while (pos <= script.size()) {
        // Without a further newline the end is the script's size, so a last line lacking one is
        // still read; pos then passes the size and the loop stops.
        const std::size_t end = std::min(script.find('\n', pos), script.size());
        std::string_view line = script.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos = end + 1;
        ++lineNo;
        const std::string t = trimmed(line);
        if (current.empty()) {
            if (t.empty() || t.rfind("--", 0) == 0) continue;
            startLine = lineNo;
            block = isBlockStart(t);
        }
        if (block) {
            // The "/" line itself is dropped, but the block keeps its closing semicolon, unlike a
            // plain statement.
            if (t == "/") {
                out.push_back({trimmed(current), startLine});
                current.clear();
                continue;
            }
        } else {
            // inString outlives the line, so a literal may span several lines, and a "--" or a
            // closing ";" inside it is plain text. Breaking at a comment keeps an apostrophe in it
            // from opening a literal.
            for (std::size_t i = 0; i < line.size(); ++i) {
                if (!inString && line.compare(i, 2, "--") == 0) break;  // a comment to the end of the line
                if (line[i] == '\'') inString = !inString;
            }
        }
        if (!current.empty()) current += '\n';
        current += line;
        if (!block && !inString && !t.empty() && t.back() == ';') {
            std::string text = trimmed(current);
            text.pop_back();
            out.push_back({trimmed(text), startLine});
            current.clear();
        }
    }
    // Leftover text means a missing ";" or "/" or an unclosed literal. Raising here keeps a
    // truncated script from being run in part, since the split finishes before its first statement
    // executes.
    if (!trimmed(current).empty())
        throw std::runtime_error("script ends inside the statement that starts at line " + std::to_string(startLine));
    return out;
}

std::string demoRolePassword() {
    // A variable that is set but empty counts as not set.
    if (const char* v = std::getenv("VORNA_DEMO_ROLE_PASSWORD"); v && *v) return v;
    // the demo's default: only for the demo database and the tests
    return "DEMO4VORNA7DESTINO2ABATE9ROLE";
}

void setRolePassword(db::Connection& connection, std::string_view role, std::string_view password) {
    const db::Params params{{"PAPEL", db::Value(upper(role)), db::FieldType::Text},
                            {"SENHA_HASH", db::Value(rolePasswordHash(password)), db::FieldType::Text}};
    // The update count decides: zero rows means the role has no hash yet, so one is inserted. Both
    // statements share the same parameters, with the role name in upper case.
    const std::int64_t updated =
        connection.execute("UPDATE VORNA.PAPEL_SENHA SET SENHA_HASH = :SENHA_HASH WHERE PAPEL = :PAPEL", params);
    if (updated == 0)
        connection.execute("INSERT INTO VORNA.PAPEL_SENHA (PAPEL, SENHA_HASH) VALUES (:PAPEL, :SENHA_HASH)", params);
}

namespace {

// Runs scripts in the Oracle dialect statement by statement, all in one
// transaction: the caller's, else one of their own.
void runDataScripts(db::Connection& connection, std::initializer_list<std::pair<const char*, std::string_view>> scripts,
                    const db::Params& values) {
    // Only a transaction begun here is committed or rolled back here. Within a caller's
    // transaction an error just propagates, and undoing the earlier statements is left to the
    // caller.
    const bool own = !connection.inTransaction();
    if (own) connection.begin();
    try {
        for (const auto& [what, script] : scripts) {
            for (const ScriptStatement& s : splitScript(script)) {
                try {
                    connection.execute(s.text, paramsFor(s.text, values));
                } catch (const db::DbError& e) {
                    // Adds the script's name and the statement's line within it to the engine's
                    // message. The new exception still passes through the outer handler, which
                    // does the rollback.
                    throw std::runtime_error(std::string(what) + ", statement at line " + std::to_string(s.line) +
                                             ": " + e.what());
                }
            }
        }
        if (own) connection.commit();
    } catch (...) {
        if (own) connection.rollback();
        throw;
    }
}

}  // namespace

void loadReferenceData(db::Connection& connection) {
    runDataScripts(connection, {{"reference data", scripts::referenceData}}, {});
}

void loadDemoData(db::Connection& connection, bool withReferenceData) {
    const db::Params values{
        {"LOGOTIPO", db::Value(demoLogoBitmap()), db::FieldType::Blob},
        {"SENHA_HASH", db::Value(rolePasswordHash(demoRolePassword())), db::FieldType::Text},
    };
    // Both scripts go in one call, reference data first, so they share a transaction and a failing
    // demo statement does not leave the reference rows committed alone.
    if (withReferenceData)
        runDataScripts(connection, {{"reference data", scripts::referenceData}, {"demo data", scripts::demoData}},
                       values);
    else
        runDataScripts(connection, {{"demo data", scripts::demoData}}, values);
}

void prepareAccountingInconsistencies(db::Connection& connection) {
    struct Row {
        double chave;
        const char* especie;
        const char* documento;
        const char* descricao;
    };
    static const Row rows[] = {
        {104523, "NF-e Saída", "000104523",
         "Conta contábil de receita não parametrizada para o CFOP 7101 (venda de produção do estabelecimento "
         "para o exterior)."},
        {104524, "NF-e Saída", "000104524",
         "Centro de custo inexistente para o setor 20 - Desossa na empresa 1. Verifique o cadastro de "
         "parametrização contábil do setor, o plano de contas vigente no período e a regra de rateio do "
         "centro de custo informada no evento de contabilização on-line; sem ela o lançamento não pode ser "
         "gerado e a nota fiscal permanece pendente de contabilização até que a parametrização seja "
         "corrigida."},
        {88120, "Romaneio Abate", "R-88120",
         "Histórico padrão 315 inativo: o lançamento de transferência de estoque de carcaças não foi gerado."},
    };
    const bool started = !connection.inTransaction();
    if (started) connection.begin();
    try {
        // The rows go in together: a failure on any of them rolls back those before it and passes
        // the error on.
        for (const Row& r : rows) {
            connection.execute(
                "INSERT INTO VORNA_FIS.INCONSISTENCIA_PENDENTE "
                "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                "VALUES (:CODIGO_EMPRESA, SYSDATE, :CHAVE, :ESPECIE, :DOCUMENTO, :DESCRICAO_ERRO)",
                {{"CODIGO_EMPRESA", db::Value(1.0), db::FieldType::Float},
                 {"CHAVE", db::Value(r.chave), db::FieldType::Float},
                 {"ESPECIE", db::Value(r.especie), db::FieldType::Text},
                 {"DOCUMENTO", db::Value(r.documento), db::FieldType::Text},
                 {"DESCRICAO_ERRO", db::Value(r.descricao), db::FieldType::Text}});
        }
        connection.commit();
    } catch (...) {
        connection.rollback();
        throw;
    }
}

}  // namespace vorna::hostdb
