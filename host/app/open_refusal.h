#pragma once
// The one place that words why a program of the host (vorna-host,
// vorna-db-admin, vorna-demo-db) will not open a database: the database named
// and the reason in the language in force, what the engine or the server said
// kept apart for the technical details.
#include "host/database/host_database.h"

#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace vorna::host {

struct Refusal {
    QString text;     // for the user
    QString details;  // the engine's or the server's own words; may be empty
};

// Which command makes the database that is missing: the operator's create for
// a site's database, vorna-demo-db where the demo is what was started.
enum class DatabaseMaker { Site, Demo };

// Why the host will not open a file as its database, and what to do.
QString hostFileMessage(const hostdb::HostFileError& error, DatabaseMaker maker = DatabaseMaker::Site);

// Why the host will not open a database of another schema version: for an
// older one, the command that upgrades it; for a newer one, both versions.
QString schemaVersionMessage(const hostdb::SchemaVersionError& error);

// The refusal for an error raised opening the database of `url` (as the user
// gave it) or taking it into use: a file that is missing, empty, of something
// else or of another program, read-only, locked by another program, a schema
// of another version, a connection refused. nullopt for any other error.
std::optional<Refusal> openRefusal(const std::exception& error, const std::string& url,
                                   DatabaseMaker maker = DatabaseMaker::Site);

// The same, for a program whose every error at that point is one opening the
// database (the host's start): any other error as "could not open", its own
// text in the details.
Refusal startRefusal(const std::exception& error, const std::string& url);

// Says a refusal on stderr, `program` first, the details on a line of their own.
void sayRefusal(const char* program, const Refusal& refusal);

}  // namespace vorna::host
