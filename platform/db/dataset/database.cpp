/*
 * Ties a name to a connection, the transactions on it and the datasets open on it. Names are
 * looked up in a process-wide registry; the connection comes from a handle given to attach() or,
 * if none ever was, from a URL on first use. Closing takes the datasets down before the
 * connection. The outcome of a commit or rollback is passed on to the datasets with serial_, the
 * number startTransaction raised, so that they can tell which of their applied changes it
 * concerns.
 */
#include "platform/db/dataset/database.h"

#include "platform/db/connection.h"
#include "platform/db/dataset/dataset.h"
#include "platform/db/dataset/text_util.h"
#include "platform/db/error.h"
#include "platform/db/texts.h"

#include <algorithm>
#include <map>

namespace vorna::db {
namespace {

// Built on first use, so a Database constructed during static initialisation already finds the
// map.
std::map<std::string, Database*, NoCaseLess>& registry() {
    static std::map<std::string, Database*, NoCaseLess> databases;
    return databases;
}

}  // namespace

Database::Database(std::string databaseName, std::string sessionName)
    : name_(std::move(databaseName)), session_(std::move(sessionName)) {
    if (name_.empty()) throw DbError(ErrorCategory::Usage, engineText(Text::DatabaseNameMissing));
    // When the name is taken the constructor throws and the destructor does not run, so the entry
    // of the Database holding the name stays.
    auto [it, added] = registry().emplace(name_, this);
    if (!added) throw DbError(ErrorCategory::Usage, engineText(Text::DuplicateDatabaseName, {name_}));
}

Database::~Database() {
    // closeSilently skips the close handlers and lets no error out of the destructor. The explicit
    // removal makes the loop advance even for a dataset that was already closed.
    while (!dataSets_.empty()) {
        DataSet* ds = dataSets_.back();
        ds->closeSilently();
        removeDataSet(ds);
    }
    dropConnection();
    registry().erase(name_);
}

const FormatSettings& Database::formatSettings() const {
    return formatSettings_ ? *formatSettings_ : db::formatSettings();
}

const FormatSettings& Database::formatSettingsOf(const DataSet& dataSet) {
    const Database* database = dataSet.updateDatabase();
    return database ? database->formatSettings() : db::formatSettings();
}

Database* Database::find(std::string_view databaseName) {
    auto& r = registry();
    auto it = r.find(databaseName);
    return it == r.end() ? nullptr : it->second;
}

Database& Database::byName(std::string_view databaseName) {
    Database* db = find(databaseName);
    if (!db) throw DbError(ErrorCategory::Usage, engineText(Text::UnknownDatabase, {databaseName}));
    return *db;
}

void Database::setParams(const StringList& params) {
    if (attached_)
        throw DbError(ErrorCategory::Usage, engineText(Text::ParamsWhileAttached, {name_}));
    params_ = params;
}

void Database::setParamsText(std::string_view text) {
    StringList list;
    list.setText(text);
    setParams(list);
}

void Database::attach(Handle handle) {
    // validated before anything is let go of
    std::shared_ptr<Connection> connection = EngineSession::get(session_).attach(handle);
    close();
    connection_ = std::move(connection);
    handle_ = handle;
    attached_ = true;
    // Stays set after detach(), so open() from then on raises an error instead of connecting by
    // URL.
    handleGiven_ = true;
}

void Database::detach() {
    if (!attached_) return;
    close();
}

void Database::open() {
    if (connection_) return;
    if (handleGiven_)
        throw DbError(ErrorCategory::Connection, engineText(Text::DatabaseNotAttached, {name_}));
    std::string url = param("URL").value_or("");
    if (url.empty()) throw DbError(ErrorCategory::Connection, engineText(Text::DatabaseWithoutUrl, {name_}));
    EngineSession& session = EngineSession::get(session_);
    Handle own = session.open(withoutPassword(url));
    connection_ = session.attach(own);
    ownHandle_ = own;
    try {
        // connection_ and ownHandle_ are already set, so the handler can use connection() without
        // connecting a second time, and close() can undo the whole connection if it throws.
        if (afterConnect) afterConnect(*this);
    } catch (...) {
        close();
        throw;
    }
}

void Database::close() {
    closeDataSets();
    dropConnection();
}

// Serves a given handle and an own one alike: the shared pointer is let go of first, then an own
// handle is closed in the session. Errors there are swallowed because the destructor comes through
// here too.
void Database::dropConnection() {
    connection_.reset();
    if (ownHandle_) {
        try {
            EngineSession::get(session_).close(ownHandle_);
        } catch (...) {
        }
        ownHandle_ = 0;
    }
    attached_ = false;
    handle_ = 0;
}

Connection& Database::connection() {
    open();
    return *connection_;
}

void Database::startTransaction() {
    connection().begin();
    // Raised after begin() succeeded, so a failed begin leaves the number alone. Changes applied
    // in this transaction carry it: after the second successful start it is 2.
    ++serial_;
}

void Database::commit() {
    try {
        connection().commit();
    } catch (const DbError& e) {
        if (e.sqlstate() != kCommitInDoubt) {
            transactionEnded(false);
            throw;
        }
        settleCommitInDoubt(e);
        return;
    } catch (...) {
        // a failed commit leaves nothing written
        transactionEnded(false);
        throw;
    }
    transactionEnded(true);
}

// The connection was lost after the COMMIT went out: what the transaction's
// datasets wrote is read back (the connection is a new one by now), and the
// caller hears "saved" or "not saved" as the database has it, never a guess.
// Rows that cannot tell leave the error that says so.
void Database::settleCommitInDoubt(const DbError& e) {
    // Stored from one dataset and NotStored from another contradict each other and make Unknown;
    // datasets that cannot tell are skipped. Unknown and Nothing both end in the original error.
    enum class Found { Nothing, Stored, NotStored, Unknown } found = Found::Nothing;
    try {
        for (DataSet* ds : std::vector<DataSet*>(dataSets_)) {
            const auto one = ds->appliedStored(serial_, *connection_);
            if (!one) continue;
            const Found now = *one ? Found::Stored : Found::NotStored;
            if (found != Found::Nothing && found != now) {
                found = Found::Unknown;
                break;
            }
            found = now;
        }
    } catch (const DbError&) {
        found = Found::Unknown;
    }
    // The datasets are told before anything is thrown. Whatever is not Stored counts as rolled
    // back, so they take those changes as pending again.
    transactionEnded(found == Found::Stored);
    if (found == Found::Stored) return;
    if (found == Found::NotStored)
        throw DbError(ErrorCategory::Connection, engineText(Text::CommitLostNothingSaved), e.statement(),
                      e.backendMessage(), 0, "08006");
    throw e;
}

void Database::rollback() {
    try {
        connection().rollback();
    } catch (...) {
        transactionEnded(false);
        throw;
    }
    transactionEnded(false);
}

bool Database::inTransaction() const { return connection_ && connection_->inTransaction(); }

void Database::transactionEnded(bool committed) {
    std::vector<DataSet*> sets = dataSets_;
    for (DataSet* ds : sets) ds->transactionEnded(committed, serial_);
}

void Database::closeDataSets() {
    // closing removes each from the list
    while (!dataSets_.empty()) {
        DataSet* ds = dataSets_.back();
        ds->close();
        removeDataSet(ds);
    }
}

void Database::addDataSet(DataSet* dataSet) {
    if (std::find(dataSets_.begin(), dataSets_.end(), dataSet) == dataSets_.end()) dataSets_.push_back(dataSet);
}

void Database::removeDataSet(DataSet* dataSet) {
    dataSets_.erase(std::remove(dataSets_.begin(), dataSets_.end(), dataSet), dataSets_.end());
}

// Rebuilds a PostgreSQL URL from its authority, path and query, leaving the password out in both
// places it can stand; other text comes back unchanged. The authority "app:pw@host" becomes
// "app@host", and the query "a=1&password=x&b=2" becomes "a=1&b=2".
std::string Database::withoutPassword(std::string_view url) {
    auto startsWith = [&](std::string_view p) { return startsWithNoCase(url, p); };
    if (!startsWith("postgresql://") && !startsWith("postgres://")) return std::string(url);
    std::size_t authority = url.find("://") + 3;
    std::size_t authorityEnd = url.find_first_of("/?", authority);
    if (authorityEnd == std::string_view::npos) authorityEnd = url.size();
    std::string out(url.substr(0, authority));
    std::string_view auth = url.substr(authority, authorityEnd - authority);
    // The last '@' ends the user part, so one inside the password does not cut it short:
    // "app:p@q@host" also gives "app@host".
    std::size_t at = auth.rfind('@');
    if (at != std::string_view::npos) {
        std::string_view user = auth.substr(0, at);
        out += user.substr(0, user.find(':'));
        out += auth.substr(at);
    } else {
        out += auth;
    }
    std::string_view rest = url.substr(authorityEnd);
    std::size_t q = rest.find('?');
    out += rest.substr(0, q);
    if (q != std::string_view::npos) {
        std::string_view query = rest.substr(q + 1);
        std::string kept;
        while (!query.empty()) {
            std::size_t amp = query.find('&');
            std::string_view item = query.substr(0, amp);
            if (!startsWithNoCase(item, "password=") && !item.empty()) {
                if (!kept.empty()) kept += '&';
                kept += item;
            }
            if (amp == std::string_view::npos) break;
            query.remove_prefix(amp + 1);
        }
        if (!kept.empty()) out += "?" + std::string(kept);
    }
    return out;
}

}  // namespace vorna::db
