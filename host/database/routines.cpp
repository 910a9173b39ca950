// The host's stored routines as the embedded backend runs them: C++ over the
// calling connection. Their PostgreSQL twins live in the PostgreSQL schema
// script and behave the same way.
#include "host/database/host_database.h"

#include "platform/db/error.h"
#include "platform/db/host_routines.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <random>

namespace vorna::hostdb {
namespace {

using db::BackendConnection;
using db::RoutineContext;
using db::Value;

// Keys of the values kept on a session. Setters and getters below share them, and an unset one
// reads as null.
constexpr const char* kCompanyKey = "vorna.empresa";
constexpr const char* kSessionKey = "vorna.sessao";
constexpr const char* kLanguageKey = "vorna.idioma";

// "PID-RANDOM": the process that owns the session, so that rows of a session
// whose process has ended can be told from those of a live one.
std::string randomKey() {
    std::random_device device;
    // Two 32-bit draws make one 64-bit seed. The first is widened before the shift, since shifting
    // a 32-bit value by 32 is undefined.
    std::mt19937_64 generator((std::uint64_t(device()) << 32) ^ device());
    char buf[64];
    // At most 20 characters for the number, 1 for the dash and 32 for the two zero-padded halves:
    // 53 plus the terminator fit in the 64 bytes.
    std::snprintf(buf, sizeof buf, "%ld-%016llx%016llx", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(generator()), static_cast<unsigned long long>(generator()));
    return buf;
}

// A session key's process is still running (on this machine: an SQLite file is
// shared by the processes of one workstation). A key without a process is of
// an older host and counts as ended.
bool sessionAlive(const std::string& key) {
    const auto dash = key.find('-');
    // The dash must follow 1 to 10 characters. The upper bound keeps the sum below from
    // overflowing a 64-bit long, however long the key is.
    if (dash == std::string::npos || dash == 0 || dash > 10) return false;
    long pid = 0;
    for (std::size_t i = 0; i < dash; ++i) {
        if (key[i] < '0' || key[i] > '9') return false;
        pid = pid * 10 + (key[i] - '0');
    }
    // Zero must not reach kill(), where it means the caller's whole process group instead of one
    // process.
    if (pid <= 0) return false;
    if (pid == static_cast<long>(::getpid())) return true;
    // Signal 0 delivers nothing and only asks whether the process exists. EPERM still means yes:
    // it runs, but under a user this one may not signal.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A text shorter than the prefix compares unequal; substr from 0 cannot throw, not even on an
// empty view.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The code of an "ORA-NNNNN:" first line, or -1.
int oracleCode(std::string_view message) {
    // Four characters of "ORA-", five digits and the colon at index 9 make the least length 10.
    // "ORA-01400: ..." gives 1400, the leading zero being lost, so codes are compared as plain
    // numbers.
    if (message.size() < 10 || !startsWith(message, "ORA-") || message[9] != ':') return -1;
    int code = 0;
    for (std::size_t i = 4; i < 9; ++i) {
        if (!isDigit(message[i])) return -1;
        code = code * 10 + (message[i] - '0');
    }
    return code;
}

std::string rtrimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\n' || s.back() == '\t')) s.pop_back();
    return s;
}

// First column of the first row. No row gives a default Value, which callers cannot tell from a
// row that holds null.
Value firstValue(BackendConnection& connection, const std::string& sql, std::vector<Value> params) {
    auto result = connection.run(sql, params);
    if (!result->next()) return {};
    return result->value(0);
}

// A column name cannot be bound as a parameter, so it is joined into the SQL: pass literals only,
// as the three get_no_* routines do. The user name is bound as ?1. A user without a row gets
// firstValue's default Value.
Value deniedRight(RoutineContext& ctx, const char* column) {
    const std::string sql =
        std::string("SELECT ") + column + " FROM \"vorna.usuario_restricao\" WHERE usuario = ?1";
    return firstValue(ctx.connection(), sql, {Value(ctx.connection().userName())});
}

// Company and language are stored as floats whatever type the caller passed, so the readers deal
// with one type.
Value numberArgument(const Value& v) { return v.convertedTo(db::FieldType::Float); }

// The session's language (1 Portuguese, 2 Spanish, 3 English); Portuguese
// until the host says otherwise.
int sessionLanguage(RoutineContext& ctx) {
    const Value v = ctx.sessionValue(kLanguageKey);
    if (v.isNull()) return 1;
    const double n = v.asFloat();
    // Whatever is not exactly 2 or 3 falls back to Portuguese: a stored 7 or 2.5 gives 1. Callers
    // can therefore rely on a result from 1 to 3.
    return n == 2 ? 2 : n == 3 ? 3 : 1;
}

// Fills the registry by name. The number after each name is the argument count and has to cover
// the highest index its lambda reads: habilita_papel declares 2 and reads a[0] and a[1].
void registerAll() {
    using db::HostRoutine;
    using db::registerHostRoutine;
    using Args = std::span<const Value>;
    // A trailing `true` (setsSession): the routine sets state of the session,
    // which a session that replaces a lost one is given again.

    registerHostRoutine(HostRoutine{"vorna.set_nls_parameters", 0, true, [](RoutineContext&, Args) {
                                        // dates and numbers travel as typed values: nothing to prepare
                                        return Value();
                                    }, true});

    registerHostRoutine(HostRoutine{"vorna.pkg_vorna.set_empresa", 1, true, [](RoutineContext& ctx, Args a) {
                                        ctx.setSessionValue(kCompanyKey, numberArgument(a[0]));
                                        return Value();
                                    }, true});
    registerHostRoutine(HostRoutine{"vorna.pkg_vorna.get_empresa", 0, false, [](RoutineContext& ctx, Args) {
                                        return ctx.sessionValue(kCompanyKey);
                                    }});

    // The connection's own session: a random key made when first asked for.
    registerHostRoutine(HostRoutine{"vorna.pkg_vorna.get_sessao", 0, false, [](RoutineContext& ctx, Args) {
                                        Value key = ctx.sessionValue(kSessionKey);
                                        // The key is stored as soon as it is made, so later calls
                                        // on the session return the same one and rows marked with
                                        // it can still be found.
                                        if (key.isNull()) {
                                            key = Value(randomKey());
                                            ctx.setSessionValue(kSessionKey, key);
                                        }
                                        return key;
                                    }});

    registerHostRoutine(HostRoutine{"vorna.pkg_vorna.sessao_ativa", 1, false, [](RoutineContext&, Args a) {
                                        // A null key counts as ended; it is tested before being
                                        // read as text. The answer is the integer 1 or 0, not a
                                        // boolean.
                                        if (a[0].isNull()) return Value(std::int64_t(0));
                                        return Value(std::int64_t(sessionAlive(a[0].asString()) ? 1 : 0));
                                    }});

    registerHostRoutine(HostRoutine{"vorna.pkg_vorna.get_no_insert", 0, false,
                                    [](RoutineContext& ctx, Args) { return deniedRight(ctx, "no_insert"); }});
    registerHostRoutine(HostRoutine{"vorna.pkg_vorna.get_no_update", 0, false,
                                    [](RoutineContext& ctx, Args) { return deniedRight(ctx, "no_update"); }});
    registerHostRoutine(HostRoutine{"vorna.pkg_vorna.get_no_delete", 0, false,
                                    [](RoutineContext& ctx, Args) { return deniedRight(ctx, "no_delete"); }});

    registerHostRoutine(HostRoutine{"vorna.pkg_vorna.set_idioma", 1, true, [](RoutineContext& ctx, Args a) {
                                        ctx.setSessionValue(kLanguageKey, numberArgument(a[0]));
                                        return Value();
                                    }, true});
    // Returns the language in effect, not the stored value: after set_idioma(7) this gives 1.
    registerHostRoutine(HostRoutine{"vorna.pkg_vorna.get_idioma", 0, false, [](RoutineContext& ctx, Args) {
                                        return Value(std::int64_t(sessionLanguage(ctx)));
                                    }});

    // Translates a raw database error into the session's language through errorMessageFor. Null
    // stays null, and an empty result, such as from an ORA-20001 without text, also becomes a
    // default Value.
    registerHostRoutine(HostRoutine{"vorna.pkg_erro.mensagem_erro", 1, false, [](RoutineContext& ctx, Args a) {
                                        if (a[0].isNull()) return Value();
                                        const std::string text = errorMessageFor(a[0].asString(), sessionLanguage(ctx));
                                        return text.empty() ? Value() : Value(text);
                                    }});

    // Copies the pending inconsistencies into the lasting table and leaves the pending ones in
    // place; zera_inconsistencia removes those. Rows already copied are skipped, so calling it
    // twice adds nothing the second time for rows with company and date set. The nullable
    // comparisons use IS, which holds for two NULLs; with = a row without a documento would look
    // new at each call.
    registerHostRoutine(HostRoutine{
        "vorna_fis.pkg_inconsistencia_contabil.grava_inconsistencia", 0, true, [](RoutineContext& ctx, Args) {
            ctx.connection().run(
                "INSERT INTO \"vorna_fis.inconsistencia_contabilizacao\""
                " (codigo_empresa, data, chave, especie, documento, descricao_erro)"
                " SELECT p.codigo_empresa, p.data, p.chave, p.especie, p.documento, p.descricao_erro"
                "   FROM \"vorna_fis.inconsistencia_pendente\" p"
                "  WHERE NOT EXISTS (SELECT 1 FROM \"vorna_fis.inconsistencia_contabilizacao\" i"
                "                     WHERE i.codigo_empresa = p.codigo_empresa AND i.data = p.data"
                "                       AND i.chave IS p.chave AND i.especie IS p.especie"
                "                       AND i.documento IS p.documento AND i.descricao_erro IS p.descricao_erro)",
                {});
            return Value();
        }});
    // Empties the pending table, the source of grava_inconsistencia: rows to be kept must be
    // copied before this runs.
    registerHostRoutine(HostRoutine{"vorna_fis.pkg_inconsistencia_contabil.zera_inconsistencia", 0, true,
                                    [](RoutineContext& ctx, Args) {
                                        ctx.connection().run("DELETE FROM \"vorna_fis.inconsistencia_pendente\"", {});
                                        return Value();
                                    }});

    // The argument is in days, so 0.5 gives "12:00". Null stays null.
    registerHostRoutine(HostRoutine{"vorna.converte_numero_em_horas", 1, false, [](RoutineContext&, Args a) {
                                        const Value v = numberArgument(a[0]);
                                        if (v.isNull()) return Value();
                                        return Value(numberToHours(v.asFloat()));
                                    }});

    registerHostRoutine(HostRoutine{
        "vorna.habilita_papel", 2, true, [](RoutineContext& ctx, Args a) {
            std::string role = a[0].isNull() ? std::string() : a[0].asString();
            // The role is looked up by exact match, so the name is put in capitals first: "vendas"
            // finds the row "VENDAS". The cast to unsigned char is needed because toupper is
            // undefined for negative values.
            for (char& c : role) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const Value stored = firstValue(ctx.connection(),
                                            "SELECT senha_hash FROM \"vorna.papel_senha\" WHERE papel = ?1",
                                            {Value(role)});
            // An unknown role, a missing password and a wrong one end in the same error, so the
            // caller cannot tell them apart. Its code 1979 has an entry in kMessages. The null
            // tests come first, so that asString is reached only with both values present.
            if (stored.isNull() || a[1].isNull() || !rolePasswordMatches(stored.asString(), a[1].asString()))
                throw db::DbError(db::ErrorCategory::Statement,
                                  db::oraclePrefix(1979) + "senha ausente ou inválida para a atribuição '" + role + "'",
                                  {}, {}, 1979);
            return Value();
        }, true});
}

}  // namespace

// May be called repeatedly and from several threads: call_once lets one call register while the
// others wait. Should registerAll throw, the next call tries again.
void registerRoutines() {
    static std::once_flag once;
    std::call_once(once, registerAll);
}

namespace {

// The user's texts, by language (1 Portuguese, 2 Spanish, 3 English); %1 the
// column, %2 its size. The PostgreSQL twin in the schema scripts says the same.
struct Message {
    int code;
    // Ordered by language, index 0 to 2 for languages 1 to 3; errorMessageFor picks the index.
    const char* text[3];
};

// Only 12899 uses %1 and %2, and only 1400 uses %1 alone. errorMessageFor extracts values for just
// these two, so another entry with marks needs its own branch there, or the marks are replaced by
// nothing.
constexpr Message kMessages[] = {
    {1,
     {"Registro já cadastrado! Já existe um registro com estas informações.",
      "¡Registro ya existente! Ya existe un registro con estos datos.",
      "Record already exists! There is already a record with this information."}},
    {2291,
     {"Registro relacionado não encontrado! Verifique os códigos informados.",
      "¡Registro relacionado no encontrado! Verifique los códigos informados.",
      "Related record not found! Check the codes entered."}},
    {2292,
     {"Este registro não pode ser excluído, pois existem registros que dependem dele.",
      "Este registro no puede eliminarse porque existen registros que dependen de él.",
      "This record cannot be deleted because other records depend on it."}},
    {12899,
     {"O valor informado para o campo %1 é maior que o permitido (máximo de %2 caracteres).",
      "El valor informado para el campo %1 es mayor que el permitido (máximo de %2 caracteres).",
      "The value entered for the field %1 is longer than allowed (at most %2 characters)."}},
    {1400,
     {"O campo %1 é obrigatório e deve ser preenchido.", "El campo %1 es obligatorio y debe completarse.",
      "The field %1 is required and must be filled in."}},
    {30006,
     {"O registro está sendo alterado por outro usuário. Aguarde alguns instantes e tente novamente.",
      "El registro está siendo modificado por otro usuario. Espere unos instantes e inténtelo de nuevo.",
      "The record is being changed by another user. Wait a moment and try again."}},
    {60,
     {"A operação entrou em conflito com a de outro usuário e foi cancelada. Tente novamente.",
      "La operación entró en conflicto con la de otro usuario y fue cancelada. Inténtelo de nuevo.",
      "The operation conflicted with another user's and was cancelled. Try again."}},
    {1013,
     {"A operação demorou demais e foi cancelada. Tente novamente; se persistir, avise o suporte.",
      "La operación tardó demasiado y fue cancelada. Inténtelo de nuevo; si persiste, avise al soporte.",
      "The operation took too long and was cancelled. Try again; if it persists, contact support."}},
    {3113,
     {"A conexão com o banco de dados foi perdida e será restabelecida na próxima ação.",
      "Se perdió la conexión con la base de datos; se restablecerá en la próxima acción.",
      "The connection to the database was lost and will be re-established on the next action."}},
    {1979, {"Senha ausente ou inválida para habilitar o papel do banco de dados. Avise o suporte.",
            "Contraseña ausente o inválida para habilitar el rol de la base de datos. Avise al soporte.",
            "Missing or invalid password to enable the database role. Contact support."}},
    {8006,
     {"O registro foi alterado ou excluído por outro usuário. Feche a tela e abra-a novamente para ver os dados "
      "atuais.",
      "El registro fue modificado o eliminado por otro usuario. Cierre la pantalla y vuelva a abrirla para ver los "
      "datos actuales.",
      "The record was changed or deleted by another user. Close the screen and open it again to see the current "
      "data."}},
};

// Codes that mean the same to a user as one of the table's.
int sameAs(int code) {
    // Each code returned here for another one must have an entry in kMessages, or the user gets
    // the raw text. Codes not listed, -1 included, pass through unchanged.
    switch (code) {
        case 1407: return 1400;              // cannot update to NULL
        case 54: return 30006;               // lock not obtained at once
        case 3114: case 3135: return 3113;  // not connected, connection lost contact
        case 8177: return 8006;              // changed since the transaction began
        default: return code;
    }
}

// The first "ORA-NNNNN:" of a message, wherever it stands, and where it does.
int firstOracleCode(std::string_view message, std::size_t& at) {
    // An "ORA-" without five digits and a colon is passed over and the search goes on one
    // character later. `at` is written only on success, so the caller's initial value survives a
    // -1.
    for (std::size_t pos = 0; (pos = message.find("ORA-", pos)) != std::string_view::npos; ++pos) {
        const int code = oracleCode(message.substr(pos));
        if (code >= 0) {
            at = pos;
            return code;
        }
    }
    return -1;
}

// The column of a refusal's message: the last "NAME" before `before`.
std::string quotedColumn(std::string_view text) {
    // Searching from the end picks the last part of a qualified name: from
    // "VORNA"."EMPRESA"."NOME" comes NOME. A closing quote at index 0 is refused because close - 1
    // would wrap around and find the same quote again.
    const auto close = text.rfind('"');
    if (close == std::string_view::npos || close == 0) return {};
    const auto open = text.rfind('"', close - 1);
    if (open == std::string_view::npos) return {};
    return std::string(text.substr(open + 1, close - open - 1));
}

std::string replaced(std::string text, std::string_view column, std::string_view size) {
    // Only the first occurrence of each mark is replaced, %1 before %2. A text without the mark is
    // left as it is.
    for (auto [mark, value] : {std::pair<std::string_view, std::string_view>{"%1", column}, {"%2", size}}) {
        const auto at = text.find(mark);
        if (at != std::string::npos) text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace

// Finds the first Oracle code in the message and chooses by it: 20000 to 20999 carry the
// application's own text, which is returned without code and call stack; others are looked up in
// kMessages by way of sameAs. What has no entry, or lacks the details its entry needs, comes back
// raw. With language 3, an ORA-01407 naming "NOME" gives "The field NOME is required and must be
// filled in."
std::string errorMessageFor(std::string_view raw, int language) {
    if (raw.empty()) return {};
    std::size_t at = 0;
    const int code = firstOracleCode(raw, at);
    if (code >= 20000 && code <= 20999) {
        // "ORA-NNNNN:" is 10 characters, and oracleCode has checked that they are there, so substr
        // cannot throw.
        std::string_view text = raw.substr(at + 10);
        if (startsWith(text, " ")) text.remove_prefix(1);
        // the call stack lines that follow the text
        for (std::size_t pos = 0; (pos = text.find('\n', pos)) != std::string_view::npos; ++pos) {
            if (startsWith(text.substr(pos + 1), "ORA-06512:")) {
                text = text.substr(0, pos);
                break;
            }
        }
        return rtrimmed(std::string(text));
    }
    const int meaning = sameAs(code);
    const int index = language == 2 ? 1 : language == 3 ? 2 : 0;
    for (const Message& m : kMessages) {
        if (m.code != meaning) continue;
        // Details are sought in the error's own line only, so quoted names in later lines are not
        // taken for the column. Without a newline the count is huge and substr stops at the end.
        const std::string_view line = raw.substr(at, raw.find('\n', at) - at);
        std::string column, size;
        if (meaning == 12899) {
            const auto maximum = line.find(" (maximum: ");
            if (maximum == std::string_view::npos) break;
            column = quotedColumn(line.substr(0, maximum));
            // " (maximum: " is 11 characters long, so the digits start right after it: "(maximum:
            // 40)" gives 40.
            for (std::size_t i = maximum + 11; i < line.size() && isDigit(line[i]); ++i) size += line[i];
            // Leaving the loop returns the raw message, which tells the user more than a sentence
            // with a gap.
            if (column.empty() || size.empty()) break;
        } else if (meaning == 1400) {
            column = quotedColumn(line);
            if (column.empty()) break;
        }
        return replaced(m.text[index], column, size);
    }
    return std::string(raw);
}

std::string numberToHours(double days) {
    // The total is rounded to whole minutes before it is split, so the minutes part stays below
    // 60: 0.04166 days is 59.99 minutes and gives "01:00", not "00:60".
    const long long minutes = std::llround(std::fabs(days) * 1440.0);
    char buf[32];
    // Hours are not wrapped at a day: 1.5 gives "36:00" and -0.25 gives "-06:00". The sign is
    // dropped when the value rounds to zero, so -0.0001 gives "00:00".
    std::snprintf(buf, sizeof buf, "%s%02lld:%02lld", days < 0 && minutes > 0 ? "-" : "", minutes / 60, minutes % 60);
    return buf;
}

}  // namespace vorna::hostdb
