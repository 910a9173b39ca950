// The host's stored routines as the embedded backend runs them: C++ over the
// calling connection. Their PostgreSQL twins live in the PostgreSQL schema
// script and behave the same way.
#include "host/database/host_database.h"

#include "platform/db/error.h"
#include "platform/db/host_routines.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <random>

namespace vorna::hostdb {
namespace {

using db::BackendConnection;
using db::RoutineContext;
using db::Value;

constexpr const char* kCompanyKey = "vorna.empresa";
constexpr const char* kSessionKey = "vorna.sessao";

std::string randomKey() {
    std::random_device device;
    std::mt19937_64 generator((std::uint64_t(device()) << 32) ^ device());
    char buf[40];
    std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(generator()),
                  static_cast<unsigned long long>(generator()));
    return buf;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The code of an "ORA-NNNNN:" first line, or -1.
int oracleCode(std::string_view message) {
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

Value firstValue(BackendConnection& connection, const std::string& sql, std::vector<Value> params) {
    auto result = connection.run(sql, params);
    if (!result->next()) return {};
    return result->value(0);
}

Value deniedRight(RoutineContext& ctx, const char* column) {
    const std::string sql =
        std::string("SELECT ") + column + " FROM \"vorna.usuario_restricao\" WHERE usuario = ?1";
    return firstValue(ctx.connection(), sql, {Value(ctx.connection().userName())});
}

Value numberArgument(const Value& v) { return v.convertedTo(db::FieldType::Float); }

void registerAll() {
    using db::HostRoutine;
    using db::registerHostRoutine;
    using Args = std::span<const Value>;

    registerHostRoutine(HostRoutine{"vorna.set_nls_parameters", 0, true, [](RoutineContext&, Args) {
                                        // dates and numbers travel as typed values: nothing to prepare
                                        return Value();
                                    }});

    registerHostRoutine(HostRoutine{"vorna.pkg_vorna.set_empresa", 1, true, [](RoutineContext& ctx, Args a) {
                                        ctx.setSessionValue(kCompanyKey, numberArgument(a[0]));
                                        return Value();
                                    }});
    registerHostRoutine(HostRoutine{"vorna.pkg_vorna.get_empresa", 0, false, [](RoutineContext& ctx, Args) {
                                        return ctx.sessionValue(kCompanyKey);
                                    }});

    // The connection's own session: a random key made when first asked for.
    registerHostRoutine(HostRoutine{"vorna.pkg_vorna.get_sessao", 0, false, [](RoutineContext& ctx, Args) {
                                        Value key = ctx.sessionValue(kSessionKey);
                                        if (key.isNull()) {
                                            key = Value(randomKey());
                                            ctx.setSessionValue(kSessionKey, key);
                                        }
                                        return key;
                                    }});

    registerHostRoutine(HostRoutine{"vorna.pkg_vorna.get_no_insert", 0, false,
                                    [](RoutineContext& ctx, Args) { return deniedRight(ctx, "no_insert"); }});
    registerHostRoutine(HostRoutine{"vorna.pkg_vorna.get_no_update", 0, false,
                                    [](RoutineContext& ctx, Args) { return deniedRight(ctx, "no_update"); }});
    registerHostRoutine(HostRoutine{"vorna.pkg_vorna.get_no_delete", 0, false,
                                    [](RoutineContext& ctx, Args) { return deniedRight(ctx, "no_delete"); }});

    registerHostRoutine(HostRoutine{"vorna.pkg_erro.mensagem_erro", 1, false, [](RoutineContext&, Args a) {
                                        if (a[0].isNull()) return Value();
                                        const std::string text = errorMessageFor(a[0].asString());
                                        return text.empty() ? Value() : Value(text);
                                    }});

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
    registerHostRoutine(HostRoutine{"vorna_fis.pkg_inconsistencia_contabil.zera_inconsistencia", 0, true,
                                    [](RoutineContext& ctx, Args) {
                                        ctx.connection().run("DELETE FROM \"vorna_fis.inconsistencia_pendente\"", {});
                                        return Value();
                                    }});

    registerHostRoutine(HostRoutine{"vorna.converte_numero_em_horas", 1, false, [](RoutineContext&, Args a) {
                                        const Value v = numberArgument(a[0]);
                                        if (v.isNull()) return Value();
                                        return Value(numberToHours(v.asFloat()));
                                    }});

    registerHostRoutine(HostRoutine{
        "vorna.habilita_papel", 2, true, [](RoutineContext& ctx, Args a) {
            std::string role = a[0].isNull() ? std::string() : a[0].asString();
            for (char& c : role) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const Value stored = firstValue(ctx.connection(),
                                            "SELECT senha_hash FROM \"vorna.papel_senha\" WHERE papel = ?1",
                                            {Value(role)});
            if (stored.isNull() || a[1].isNull() || !rolePasswordMatches(stored.asString(), a[1].asString()))
                throw db::DbError(db::ErrorCategory::Statement,
                                  db::oraclePrefix(1979) + "senha ausente ou inválida para a atribuição '" + role + "'",
                                  {}, {}, 1979);
            return Value();
        }});
}

}  // namespace

void registerRoutines() {
    static std::once_flag once;
    std::call_once(once, registerAll);
}

std::string errorMessageFor(std::string_view raw) {
    if (raw.empty()) return {};
    const int code = oracleCode(raw);
    if (code >= 20000 && code <= 20999) {
        std::string_view text = raw.substr(10);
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
    switch (code) {
        case 1: return "Registro já cadastrado! Já existe um registro com estas informações.";
        case 2291: return "Registro relacionado não encontrado! Verifique os códigos informados.";
        case 2292: return "Este registro não pode ser excluído, pois existem registros que dependem dele.";
        default: return std::string(raw);
    }
}

std::string numberToHours(double days) {
    const long long minutes = std::llround(std::fabs(days) * 1440.0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%02lld:%02lld", days < 0 && minutes > 0 ? "-" : "", minutes / 60, minutes % 60);
    return buf;
}

}  // namespace vorna::hostdb
