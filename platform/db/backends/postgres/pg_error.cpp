#include "platform/db/backends/postgres/pg_error.h"
#include "platform/db/texts.h"

#include <libpq-fe.h>

#include <cstdlib>

namespace vorna::db::postgres {

namespace {

bool classIs(const std::string& sqlstate, const char* cls) { return sqlstate.rfind(cls, 0) == 0; }

// Whatever else the server or libpq says, by SQLSTATE, in the engine's words
// and the language in force: a user reads these; the server's own text stays
// in backendMessage() for the technical details.
DbError classified(pg_conn* conn, const std::string& message, const std::string& sqlstate,
                   const std::string& statement) {
    const bool connectionBad = conn && PQstatus(conn) != CONNECTION_OK;
    const auto error = [&](ErrorCategory category, std::string text) {
        // a connection libpq has given up on is lost, whatever the last message was
        return DbError(connectionBad ? ErrorCategory::Connection : category, std::move(text), statement, message, 0,
                       sqlstate);
    };
    // the server ended this session: shut down, restarted, crashed
    if (sqlstate == "57P01" || sqlstate == "57P02")
        return error(ErrorCategory::Connection, engineText(Text::PgServerShutDown));
    if (sqlstate == "57P03") return error(ErrorCategory::Connection, engineText(Text::PgServerUnavailable));
    // a message the server did not understand leaves the connection as it was
    if (sqlstate == "08P01")
        return error(ErrorCategory::Statement,
                     engineText(connectionBad ? Text::PgConnectionLost : Text::PgProtocolViolation));
    // the rest of class 08, a database dropped, a session ended for idling
    if (classIs(sqlstate, "08") || sqlstate == "57P04" || sqlstate == "57P05" || connectionBad)
        return error(ErrorCategory::Connection, engineText(Text::PgConnectionLost));
    if (classIs(sqlstate, "53")) return error(ErrorCategory::Statement, engineText(Text::PgOutOfResources));
    if (classIs(sqlstate, "28") || sqlstate == "42501")
        return error(ErrorCategory::Statement, engineText(Text::PgNotAuthorized));
    if (sqlstate == "25006") return error(ErrorCategory::Statement, engineText(Text::PgReadOnlyServer));
    if (classIs(sqlstate, "58") || classIs(sqlstate, "XX"))
        return error(ErrorCategory::Statement, engineText(Text::PgServerFailure));
    // no SQLSTATE: libpq's own failure on a connection still up
    if (sqlstate.empty()) return error(ErrorCategory::Statement, engineText(Text::PgCommunicationFailed));
    return error(ErrorCategory::Statement, engineText(Text::PgStatementRefused, {sqlstate}));
}

// The text between `before` and the next '"' of a message, if `before` is in it.
std::string quotedAfter(const std::string& message, const std::string& before) {
    const std::size_t start = message.find(before);
    if (start == std::string::npos) return {};
    const std::size_t from = start + before.size();
    const std::size_t end = message.find('"', from);
    return end == std::string::npos ? std::string() : message.substr(from, end - from);
}

}  // namespace

DbError connectError(const std::string& libpqMessage) {
    const auto error = [&](std::string text) {
        return DbError(ErrorCategory::Connection, std::move(text), {}, libpqMessage);
    };
    // A certificate the client refused (verify-ca, verify-full): OpenSSL's
    // reason for a chain that does not lead to sslrootcert, and libpq's own
    // name check. libpq's words are English unless the process's locale
    // translates them; then its message is shown as it is.
    if (libpqMessage.find("certificate verify failed") != std::string::npos)
        return error(engineText(Text::PgCertificateUnverified));
    if (const std::string host = quotedAfter(libpqMessage, "does not match host name \""); !host.empty())
        return error(engineText(Text::PgCertificateOfOtherHost, {host}));
    return error(engineText(Text::CannotConnectPg, {libpqMessage}));
}

DbError makeError(pg_conn* conn, const pg_result* result, const std::string& statement) {
    std::string message;
    std::string sqlstate;
    if (result) {
        if (const char* p = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY)) message = p;
        if (const char* s = PQresultErrorField(result, PG_DIAG_SQLSTATE)) sqlstate = s;
    }
    if (message.empty()) {
        message = conn ? PQerrorMessage(conn) : "unknown error";
        while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    }

    // Host functions raise "ORA-NNNNN: text" as the server would.
    if (message.size() > 10 && message.rfind("ORA-", 0) == 0 && message[9] == ':') {
        const int code = std::atoi(message.c_str() + 4);
        const bool application = code >= 20000 && code <= 20999;
        const auto category = code == 1403   ? ErrorCategory::NoData
                              : code == 1422 ? ErrorCategory::TooManyRows
                              : application  ? ErrorCategory::Application
                                             : ErrorCategory::Statement;
        return DbError(category, message, statement, message, application ? -code : code, sqlstate);
    }
    if (sqlstate == "23505")
        return DbError(ErrorCategory::Unique, oraclePrefix(1) + "unique constraint violated (" + message + ")",
                       statement, message, 1, sqlstate);
    if (sqlstate == "23503") {
        // The parent side's message starts "update or delete on table".
        if (message.rfind("update or delete", 0) == 0)
            return DbError(ErrorCategory::ForeignKey,
                           oraclePrefix(2292) + "integrity constraint violated - child record found (" + message + ")",
                           statement, message, 2292, sqlstate);
        return DbError(ErrorCategory::ForeignKey,
                       oraclePrefix(2291) + "integrity constraint violated - parent key not found (" + message + ")",
                       statement, message, 2291, sqlstate);
    }
    if (sqlstate == "42P01") {
        // A missing sequence is a missing relation to PostgreSQL.
        const bool sequence = statement.find("nextval(") != std::string::npos;
        const int code = sequence ? 2289 : 942;
        return DbError(ErrorCategory::Statement,
                       oraclePrefix(code) + (sequence ? "sequence does not exist (" : "table or view does not exist (") +
                           message + ")",
                       statement, message, code, sqlstate);
    }
    if (sqlstate == "23502") {
        const char* schema = result ? PQresultErrorField(result, PG_DIAG_SCHEMA_NAME) : nullptr;
        const char* table = result ? PQresultErrorField(result, PG_DIAG_TABLE_NAME) : nullptr;
        const char* column = result ? PQresultErrorField(result, PG_DIAG_COLUMN_NAME) : nullptr;
        if (table && column)
            return DbError(ErrorCategory::Statement,
                           cannotInsertNullMessage(oracleColumnName(schema ? schema : "", table, column)), statement,
                           message, 1400, sqlstate);
        return DbError(ErrorCategory::Statement, oraclePrefix(1400) + "cannot insert NULL (" + message + ")",
                       statement, message, 1400, sqlstate);
    }
    // Waits and conflicts with other sessions, in the server's words.
    if (sqlstate == "55P03") {
        const bool timedOut = message.find("lock timeout") != std::string::npos;
        return DbError(ErrorCategory::Statement,
                       timedOut ? oraclePrefix(30006) + "resource busy; acquire with WAIT timeout expired (" + message + ")"
                                : oraclePrefix(54) + "resource busy and acquire with NOWAIT specified or timeout expired (" +
                                      message + ")",
                       statement, message, timedOut ? 30006 : 54, sqlstate);
    }
    if (sqlstate == "40P01")
        return DbError(ErrorCategory::Statement,
                       oraclePrefix(60) + "deadlock detected while waiting for resource (" + message + ")", statement,
                       message, 60, sqlstate);
    if (sqlstate == "40001")
        return DbError(ErrorCategory::Statement,
                       oraclePrefix(8177) + "can't serialize access for this transaction (" + message + ")", statement,
                       message, 8177, sqlstate);
    if (sqlstate == "57014")
        return DbError(ErrorCategory::Statement,
                       oraclePrefix(1013) + "user requested cancel of current operation (" + message + ")", statement,
                       message, 1013, sqlstate);
    // What SQLite refuses in its own words too, so both backends say the same.
    if (sqlstate == "22001")
        return DbError(ErrorCategory::Statement, oraclePrefix(12899) + "value too large for column (" + message + ")",
                       statement, message, 12899, sqlstate);
    if (sqlstate == "22021")
        return DbError(ErrorCategory::Conversion, engineText(Text::TextNotUtf8) + " (" + message + ")", statement,
                       message, 0, sqlstate);
    if (sqlstate == "42601" && message.rfind("cannot insert multiple commands", 0) == 0)
        return DbError(ErrorCategory::Statement,
                       oraclePrefix(933) + "SQL command not properly ended (several statements in one)", statement,
                       message, 933, sqlstate);
    return classified(conn, message, sqlstate, statement);
}

}  // namespace vorna::db::postgres
