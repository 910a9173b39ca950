#pragma once
#include "platform/db/dataset/format.h"
#include "platform/db/dataset/string_list.h"
#include "platform/db/engine.h"
#include "platform/db/export.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::db {

class Connection;
class DataSet;
class DbError;

// A named database that queries run on. Every Database registers its name
// (matched without regard to case) while it lives; a query names its database.
//
// It uses the connection of an engine-session handle it is attached to. Only
// when it is used before any handle was given does it open a connection of
// its own from its parameter "URL" and run afterConnect.
class VORNA_DB_API Database {
public:
    explicit Database(std::string databaseName = "Data_Base", std::string sessionName = "Default");
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The registered database of that name, or null / DbError.
    static Database* find(std::string_view databaseName);
    static Database& byName(std::string_view databaseName);

    const std::string& databaseName() const { return name_; }
    const std::string& sessionName() const { return session_; }

    // ---- parameters: key=value lines, the first line of a key wins
    const StringList& params() const { return params_; }
    std::optional<std::string> param(std::string_view key) const { return params_.value(key); }
    // Replaces the whole list; raises while attached to a handle.
    void setParams(const StringList& params);
    void setParamsText(std::string_view text);

    // ---- connection
    // Raises DbError (Handle) for an unknown handle or one of another session.
    // Closes the datasets and any connection in use first.
    void attach(Handle handle);
    // Closes the datasets and lets go of the handle's connection.
    void detach();
    bool attached() const { return attached_; }
    Handle handle() const { return handle_; }
    bool connected() const { return connection_ != nullptr; }
    // Connects now (its own connection, see above) unless connected.
    void open();
    // Closes the datasets; an own connection is closed, a handle let go of.
    void close();
    // The connection in use; connects as open() does.
    Connection& connection();

    // ---- transactions, on the connection in use
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

    // ---- datasets open on this database
    const std::vector<DataSet*>& dataSets() const { return dataSets_; }
    void closeDataSets();

    // ---- formatting of the datasets open on this database: its own
    // settings once given, else the process-wide ones.
    void setFormatSettings(std::optional<FormatSettings> settings) { formatSettings_ = std::move(settings); }
    const FormatSettings& formatSettings() const;
    // What a dataset's fields use: the settings of the database it is open
    // on, else (closed, in memory) the process-wide ones.
    static const FormatSettings& formatSettingsOf(const DataSet& dataSet);

    // Runs after an own connection was opened; an error closes that
    // connection again and propagates.
    std::function<void(Database&)> afterConnect;

    // A connection URL with any password taken out (libpq then looks in its
    // usual places: PGPASSWORD, the password file).
    static std::string withoutPassword(std::string_view url);

private:
    friend class DataSet;
    friend class Query;
    void addDataSet(DataSet* dataSet);
    void removeDataSet(DataSet* dataSet);
    void dropConnection();
    void transactionEnded(bool committed);
    void settleCommitInDoubt(const DbError& e);
    std::uint64_t transactionSerial() const { return serial_; }

    std::string name_;
    std::string session_;
    StringList params_;
    std::shared_ptr<Connection> connection_;
    Handle handle_ = 0;
    bool attached_ = false;
    bool handleGiven_ = false;
    Handle ownHandle_ = 0;
    std::uint64_t serial_ = 0;
    std::vector<DataSet*> dataSets_;
    std::optional<FormatSettings> formatSettings_;
};

}  // namespace vorna::db
