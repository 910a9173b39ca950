#include "host/app/open_refusal.h"

#include "host/app/host_texts.h"
#include "host/app/operator_command.h"

#include "platform/db/backend.h"
#include "platform/db/error.h"
#include "platform/db/texts.h"

namespace vorna::host {
namespace {

// An engine text ("o arquivo ... não é um banco de dados") as a sentence.
QString sentence(QString out) {
    if (out.isEmpty()) return out;
    out[0] = out[0].toUpper();
    if (!out.endsWith(QLatin1Char('.'))) out += QLatin1Char('.');
    return out;
}

// The database as the user knows it: an SQLite file's path, else the URL
// without a password.
std::string databaseName(const std::string& url) {
    if (const auto path = sqliteFile(url)) return *path;
    return db::displayUrl(url);
}

Refusal couldNotOpen(const std::string& url, const std::exception& error) {
    return Refusal{hostText("Não foi possível abrir o banco de dados %1.").arg(shownUrl(url)),
                   QString::fromUtf8(error.what())};
}

QString makeCommand(DatabaseMaker maker, const std::string& path) {
    const std::string url = hostdb::shellQuoted("sqlite:" + path);
    return QString::fromStdString(maker == DatabaseMaker::Demo ? "vorna-demo-db " + url
                                                                : "vorna-db-admin create " + url);
}

}  // namespace

QString hostFileMessage(const hostdb::HostFileError& error, DatabaseMaker maker) {
    using Problem = hostdb::HostFileError::Problem;
    const QString path = QString::fromStdString(error.path);
    const QString command = makeCommand(maker, error.path);
    switch (error.problem) {
        case Problem::Missing:
            return hostText("O arquivo %1 não existe.").arg(path) + QLatin1Char(' ') +
                   (maker == DatabaseMaker::Demo
                        ? hostText("Crie um banco de dados do host com: %1").arg(command)
                        : hostText("Confira o caminho; um banco de dados novo do site se cria com: %1").arg(command));
        case Problem::Empty:
            return hostText("O arquivo %1 está vazio: não é um banco de dados do host.").arg(path) + QLatin1Char(' ') +
                   hostText("Crie um banco de dados do host com: %1").arg(command);
        case Problem::NotHostDatabase:
            // a database of something else: nothing makes a host database over it
            return hostText("O arquivo %1 não é um banco de dados do host.").arg(path) + QLatin1Char(' ') +
                   hostText("Confira o caminho.");
    }
    return path;
}

QString schemaVersionMessage(const hostdb::SchemaVersionError& error) {
    // one arg() for all: a URL may hold "%2" itself
    const QString url = QString::fromStdString(error.url);
    if (error.found < error.known)
        return hostText("O banco de dados %1 tem o esquema da versão %2, mais antigo que a versão %3 deste programa: "
                        "nada foi alterado. Atualize-o com: %4")
            .arg(url, QString::number(error.found), QString::number(error.known),
                 QString::fromStdString(hostdb::upgradeCommand(error.url)));
    return hostText("O banco de dados %1 tem o esquema da versão %2, mais novo que a versão %3 deste programa: nada "
                    "foi alterado. Use uma versão do programa que conheça o esquema %2.")
        .arg(url, QString::number(error.found), QString::number(error.known));
}

std::optional<Refusal> openRefusal(const std::exception& error, const std::string& url, DatabaseMaker maker) {
    if (const auto* e = dynamic_cast<const hostdb::HostFileError*>(&error))
        return Refusal{hostFileMessage(*e, maker), {}};
    if (const auto* e = dynamic_cast<const hostdb::SchemaVersionError*>(&error)) {
        // named as the user gave it, without the login a program adds to the URL;
        // another database (the copy a restore reads) as the error names it
        const std::string shown = db::displayUrl(url);
        const bool same = e->url.rfind(shown, 0) == 0;
        return Refusal{schemaVersionMessage(hostdb::SchemaVersionError(e->found, e->known, same ? shown : e->url)), {}};
    }
    const auto* e = dynamic_cast<const db::DbError*>(&error);
    if (!e) return std::nullopt;
    const std::string name = databaseName(url);
    // a write lock another program holds outlasted the wait
    if (e->oracleCode() == 30006 || e->oracleCode() == 54)
        return Refusal{sentence(QString::fromStdString(db::engineText(db::Text::DatabaseLocked, {name}))),
                       QString::fromUtf8(e->what())};
    if (e->category() != db::ErrorCategory::Connection || e->oracleCode() != 0) return std::nullopt;
    // not reached (a server that does not answer, a URL it cannot read): what
    // the engine and libpq said is all technical
    if (e->sqlstate().empty())
        return couldNotOpen(url, *e);
    // the engine's words for what SQLite or the server said, which it keeps apart
    const QString said = QString::fromUtf8(e->what());
    const QString text = sentence(said.contains(QString::fromStdString(name))
                                      ? said
                                      : hostText("Banco de dados %1: %2").arg(QString::fromStdString(name), said));
    QString details = QString::fromStdString(e->backendMessage());
    details += (details.isEmpty() ? QString() : QStringLiteral(" ")) +
               QStringLiteral("(SQLSTATE %1)").arg(QString::fromStdString(e->sqlstate()));
    return Refusal{text, details};
}

Refusal startRefusal(const std::exception& error, const std::string& url) {
    if (auto refusal = openRefusal(error, url)) return *refusal;
    return couldNotOpen(url, error);
}

void sayRefusal(const char* program, const Refusal& refusal) {
    const QString prefix = QString::fromLatin1(program) + QStringLiteral(": ");
    say(stderr, prefix + refusal.text);
    if (!refusal.details.isEmpty()) say(stderr, prefix + hostText("Detalhes técnicos: %1").arg(refusal.details));
}

}  // namespace vorna::host
