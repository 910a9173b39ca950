#pragma once
// What the operator's commands (vorna-demo-db, vorna-db-admin) share: their
// command line and language, their output, and how they take a database to
// be made.
#include "platform/db/connection.h"

#include <QString>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorna::host {

struct OperatorCommandLine {
    std::optional<std::string> language;  // --language N, -l N, --language=N
    bool help = false;                     // --help, -h
    std::vector<std::string> flags;        // any other "--name", for the program to judge
    std::vector<std::string> words;        // the rest, in order
};

// nullopt for a command line that makes no sense (--language without its
// value). Then hides the password of a database URL in the arguments, which
// every user of the machine can list.
std::optional<OperatorCommandLine> readOperatorCommandLine(int argc, char** argv);

// Once the QCoreApplication is made: puts the language asked for in force
// (else the workstation's) and answers what needs no database: `usage` (in
// Portuguese, said in the language in force) for a command line that makes no
// sense (on stderr, status 2) or asks for help (stdout, 0), a refusal for a
// language that is none of 1, 2, 3 (2). nullopt when the program goes on.
std::optional<int> settleOperatorCommandLine(const std::optional<OperatorCommandLine>& commandLine,
                                             const char* program, const char* usage);

// The usage on stderr, for a command line the program cannot follow: status 2.
int refuseCommandLine(const char* usage);

// A line on `to`, in the workstation's encoding.
void say(std::FILE* to, const QString& text);

// A URL as it may be shown: never a password.
QString shownUrl(const std::string& url);

// The SQLite file of a URL, when it names one.
std::optional<std::string> sqliteFile(const std::string& url);

// Opens the database a command is to make: an SQLite file that holds anything
// is not even opened (opening writes to it), a database with the host schema or
// with anything of anyone's is refused. nullptr after saying why on stderr,
// `program` first; `notEmpty` is the refusal of a database that holds anything
// ("%1" the URL).
std::unique_ptr<db::Connection> openDatabaseToMake(const std::string& url, const char* program, const QString& notEmpty);

}  // namespace vorna::host
