/*
 * Takes an operator's command from its raw arguments to an open connection on an empty database.
 * The argument list is parsed into a plain structure first, without a word printed. Settling that
 * result then puts a language in force before any text is translated, and gives either an exit
 * status or nullopt to go on. The database step comes last and refuses in stages, on the file
 * before opening and on the contents after.
 */
#include "host/app/operator_command.h"

#include "host/app/host_texts.h"
#include "host/database/host_database.h"

#include "platform/db/backend.h"

#include <filesystem>

namespace vorna::host {
namespace {

// Goes through all the arguments, whatever each one holds, leaving out argv[0], the program's
// name.
void hidePasswords(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) hostdb::hidePasswordInArgument(argv[i]);
}

}  // namespace

std::optional<OperatorCommandLine> readOperatorCommandLine(int argc, char** argv) {
    OperatorCommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Exact names are tested before the general "--" prefix, so an unknown "--name" ends up in
        // flags. An empty argument, a lone "-" or an unknown short option such as "-x" matches
        // nothing and spoils the whole line.
        if (arg == "--help" || arg == "-h") line.help = true;
        else if (arg == "--language" || arg == "-l") {
            if (++i == argc) return std::nullopt;
            line.language = argv[i];
        } else if (arg.rfind("--language=", 0) == 0) line.language = arg.substr(11);
        else if (arg.rfind("--", 0) == 0) line.flags.push_back(arg);
        else if (!arg.empty() && arg[0] != '-') line.words.push_back(arg);
        else {
            hidePasswords(argc, argv);
            return std::nullopt;
        }
    }
    // Comes after the loop because flags and words hold copies: the program still gets the URL as
    // it was typed.
    hidePasswords(argc, argv);
    return line;
}

std::optional<int> settleOperatorCommandLine(const std::optional<OperatorCommandLine>& commandLine,
                                             const char* program, const char* usage) {
    // Empty both when no language was given and when the one given is not known; the test after
    // the usage tells the two apart.
    const std::optional<int> asked = commandLine && commandLine->language
                                         ? languageNumber(QString::fromStdString(*commandLine->language))
                                         : std::nullopt;
    useHostLanguage(asked ? *asked : workstationLanguage());
    if (!commandLine || commandLine->help) {
        say(commandLine ? stdout : stderr, hostText(usage));
        return commandLine ? 0 : 2;
    }
    if (commandLine->language && !asked) {
        say(stderr, QString::fromLatin1(program) + QStringLiteral(": ") + hostText("o idioma deve ser 1, 2 ou 3"));
        return 2;
    }
    return std::nullopt;
}

int refuseCommandLine(const char* usage) {
    say(stderr, hostText(usage));
    return 2;
}

void say(std::FILE* to, const QString& text) { std::fprintf(to, "%s\n", text.toLocal8Bit().constData()); }

QString shownUrl(const std::string& url) { return QString::fromStdString(db::displayUrl(url)); }

// "sqlite:/data/a.db?mode=rw" gives "/data/a.db": seven characters of scheme go, then all from the
// first "?". Without a "?", find returns npos and the path stays whole.
std::optional<std::string> sqliteFile(const std::string& url) {
    if (url.rfind("sqlite:", 0) != 0) return std::nullopt;
    std::string path = url.substr(7);
    path = path.substr(0, path.find('?'));
    if (path == ":memory:") return std::nullopt;
    return path;
}

std::unique_ptr<db::Connection> openDatabaseToMake(const std::string& url, const char* program,
                                                   const QString& notEmpty) {
    const auto refuse = [&](const QString& why) {
        say(stderr, QString::fromLatin1(program) + QStringLiteral(": ") + why);
        return nullptr;
    };
    // Opening an SQLite file writes to it (its journal mode): a file that
    // holds anything is refused unopened.
    if (const auto path = sqliteFile(url)) {
        // The overloads taking an error code do not throw. A size that cannot be read comes back
        // as the largest value, not 0, so such a file is refused; a directory is refused too.
        std::error_code ec;
        const bool exists = std::filesystem::exists(*path, ec);
        if (exists && (!std::filesystem::is_regular_file(*path, ec) || std::filesystem::file_size(*path, ec) != 0))
            return refuse(notEmpty.arg(shownUrl(url)));
    }
    auto connection = std::make_unique<db::Connection>(db::openBackend(url));
    // Asked before isEmpty so that a host database gets its own message instead of the caller's
    // general one.
    if (hostdb::hasSchema(*connection))
        return refuse(hostText("%1 já tem o esquema do host: nada foi alterado").arg(shownUrl(url)));
    if (!hostdb::isEmpty(*connection)) return refuse(notEmpty.arg(shownUrl(url)));
    return connection;
}

}  // namespace vorna::host
