/*
 * Hands one run's settings to the database session and takes them back. Writing puts the parameter
 * rows, the company and the language through one transaction; clearing deletes the rows, in a
 * transaction of its own unless one is already open. HandoverRows ties the two together: its
 * constructor writes, and the first clear(), called directly or by the destructor, removes.
 */
#include "host/app/session_handover.h"

#include "host/database/host_database.h"

#include <utility>
#include <vector>

namespace vorna::host {

using vorna::db::Param;

void writeHandover(vorna::db::Connection& connection, const HostOptions& options) {
    const std::vector<std::pair<const char*, QString>> rows = {
        {"SERVER NAME", displayUrl(options.database)},
        {"USER NAME", options.user.toUpper()},
        {"NET PROTOCOL", "TNS"},
        {"OPEN MODE", "READ/WRITE"},
        {"SQLQRYMODE", "SERVER"},
        {"SQLPASSTHRU MODE", "SHARED AUTOCOMMIT"},
        {"LANGDRIVER", "BLLT1PT0"},
        {"DEFAULT COMPANY", QString::number(options.company)},
        {"LANGUAGE", QString::number(options.language)},
    };
    std::vector<std::pair<std::string, std::string>> parameters;
    for (const auto& [key, value] : rows) parameters.emplace_back(key, value.toStdString());
    connection.begin();
    try {
        vorna::hostdb::writeSessionParameters(connection, parameters);
        connection.execute("BEGIN VORNA.PKG_VORNA.SET_EMPRESA(:empresa); END;",
                           {Param{"empresa", double(options.company), vorna::db::FieldType::Float}});
        // the database's messages (vorna.pkg_erro.mensagem_erro) speak the user's language
        connection.execute("BEGIN VORNA.PKG_VORNA.SET_IDIOMA(:idioma); END;",
                           {Param{"idioma", double(options.language), vorna::db::FieldType::Float}});
        connection.commit();
    } catch (...) {
        // Takes back the rows if a later call fails, then lets the caller see the original error.
        connection.rollback();
        throw;
    }
}

void clearHandover(vorna::db::Connection& connection) noexcept {
    // Stays false if even the first question to the connection throws, so the handler never rolls
    // back a transaction that was not begun here.
    bool own = false;
    try {
        // inside a transaction of someone else's, the delete goes with it
        own = !connection.inTransaction();
        if (own) connection.begin();
        vorna::hostdb::clearSessionParameters(connection);
        if (own) connection.commit();
    } catch (...) {
        // a lost connection takes its session with it: the next start clears
        // the rows as a dead session's
        try {
            // Asked again because begin() itself may have failed. The inner catch is needed: an
            // exception leaving a noexcept function ends the program.
            if (own && connection.inTransaction()) connection.rollback();
        } catch (...) {
        }
    }
}

HandoverRows::HandoverRows(std::shared_ptr<vorna::db::Connection> connection, const HostOptions& options)
    : connection_(std::move(connection)) {
    // If this throws, the destructor does not run; the rollback in writeHandover has to undo the
    // rows.
    writeHandover(*connection_, options);
}

void HandoverRows::clear() noexcept {
    if (!connection_) return;
    clearHandover(*connection_);
    // Makes a second call do nothing, as when the destructor follows an explicit clear, and gives
    // up this object's share of the connection.
    connection_.reset();
}

}  // namespace vorna::host
