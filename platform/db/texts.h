#pragma once
// The engine's texts for a person (field, dataset, parameter, handle and
// connection errors): written in Portuguese here, shown in the language the
// interface has put in force. Spanish and English come from the engine's
// catalogue (platform/db/i18n, context "vorna::db"), which the interface
// installs along with its own: the module's language dispatcher and the host's
// language both do. Without an installed catalogue the texts stay Portuguese.
//
// Texts that imitate the server ("ORA-NNNNN: ...") and the dialect
// translator's errors for developers are not in here: code matches the former
// and the latter are never meant for a user.
#include "platform/db/export.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace vorna::db {

enum class Text {
    // values and fields
    NotAFloat,
    NotAnInteger,
    NotADateTime,
    // datasets
    DataSetClosed,
    DataSetEmpty,
    RowValueCount,
    FieldRequired,
    FieldIndexOutOfRange,
    FieldNotFound,
    NotEditing,
    FieldReadOnly,
    RowIndexOutOfRange,
    CachedModeOfOpenDataSet,
    NotCachedUpdates,
    NoUpdateObject,
    NoDatabaseToApply,
    FieldDefOfOpenDataSet,
    DuplicateFieldName,
    FieldDefsOfOpenDataSet,
    MissingFieldDefs,
    ReadOnlyDataSet,
    RowTooManyValues,
    RowTooFewValues,
    ListIndexOutOfBounds,
    UpdateChangedRows,
    RowChangedByAnotherSession,
    RowDeletedByAnotherSession,
    // databases and queries
    DatabaseNameMissing,
    DuplicateDatabaseName,
    UnknownDatabase,
    ParamsWhileAttached,
    DatabaseNotAttached,
    DatabaseWithoutUrl,
    ParamIndexOutOfRange,
    ParamNotFound,
    DatabaseOfOpenQuery,
    NoSqlStatement,
    StatementReturnsNoRows,
    // engine sessions and handles
    TooManySessions,
    NoFreeHandles,
    HandleOfOtherSession,
    InvalidHandle,
    // opening and keeping connections
    UnknownUrl,
    SqliteUnknownOption,
    SqliteNoFile,
    CannotOpen,
    DatabaseFileReadOnly,
    NotADatabase,
    DatabaseFolderReadOnly,
    DatabaseLocked,
    CannotOpenSequenceFile,
    SequenceFileReadOnly,
    CannotPrepareSequences,
    PgUnreadableUrl,
    CannotConnectPg,
    PgCertificateUnverified,
    PgCertificateOfOtherHost,
    PgNoAnswer,
    PgConnectionLost,
    TextHoldsNul,
    TextNotUtf8,
    // what the server says, classed by its SQLSTATE
    PgServerShutDown,
    PgServerUnavailable,
    PgProtocolViolation,
    PgOutOfResources,
    PgNotAuthorized,
    PgReadOnlyServer,
    PgServerFailure,
    PgStatementRefused,
    PgCommunicationFailed,
    // a lost session and its replacement
    PgTransactionLost,
    PgStillLost,
    PgReconnected,
    PgReconnectedNothingSaved,
    PgCommitInDoubt,
    CommitLostNothingSaved,
    // results
    ResultColumnCount,
    ResultColumnName,
};

// The text in the language in force, %1, %2, ... replaced by args in order
// (in one pass: an argument that itself holds "%2" stays as it is).
VORNA_DB_API std::string engineText(Text text, std::initializer_list<std::string_view> args = {});

// The Portuguese source of a text, and every text of the catalogue.
VORNA_DB_API const char* sourceText(Text text);
VORNA_DB_API std::span<const Text> engineTexts();

// Name of the catalogue (":/vorna/i18n/vorna_db_es.qm", "..._en.qm"), for
// whoever installs the interface's catalogues.
VORNA_DB_API const char* engineCatalogue();

}  // namespace vorna::db
