/*
 * Turns the command line into checked HostOptions and derives paths and URLs from them. The
 * arguments are read twice: commandLineLanguage picks the language for help and refusals, and once
 * that is in force parseOptions reads everything again and stops at the first bad value. An empty
 * module path is filled in by defaultModulePath, while connectionUrl and displayUrl give the
 * database URL its form for connecting and for showing.
 */
#include "host/app/host_options.h"

#include "host/app/host_texts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/db/backend.h"

namespace vorna::host {
namespace {

// The host's options, described in the language in force when they are made.
struct OptionSet {
    // the host's own, not addHelpOption's: Qt's catalogues lack its text in Spanish
    QCommandLineOption help{{"h", "help"}, hostText("Mostra esta ajuda e termina.")};
    QCommandLineOption database{{"d", "database"},
                                hostText("URL do banco de dados (sqlite:CAMINHO ou postgresql://...)."), "url"};
    QCommandLineOption user{{"u", "user"}, hostText("Login da sessão."), hostText("nome"),
                            qEnvironmentVariable("USER", "vorna")};
    QCommandLineOption language{{"l", "language"},
                                hostText("Idioma da interface: 1 português, 2 espanhol, 3 inglês."), "n", "1"};
    QCommandLineOption company{{"c", "company"}, hostText("Empresa da sessão."), hostText("código"), "1"};
    QCommandLineOption modeless{"modeless", hostText("Abre a tela de destinos em janela livre (não modal).")};
    QCommandLineOption open{"open", hostText("Abre a tela de destinos ao iniciar.")};
    QCommandLineOption module{"module", hostText("Caminho da biblioteca do módulo."), hostText("caminho")};
    QCommandLineOption screenshot{"screenshot", hostText("Salva um PNG de cada janela aberta na pasta e termina."),
                                  hostText("pasta")};

    // An option missing from this list is unknown to the parser, which then refuses a command line
    // that names it.
    void addTo(QCommandLineParser& parser) const {
        parser.setApplicationDescription(hostText("Host de referência do módulo de destinos de abate"));
        parser.addOptions({help, database, user, language, company, modeless, open, module, screenshot});
    }
};

}  // namespace

int commandLineLanguage(const QStringList& arguments, const QLocale& workstation) {
    OptionSet options;
    QCommandLineParser parser;
    options.addTo(parser);
    (void)parser.parse(arguments);  // an unknown option elsewhere still leaves --language read
    if (parser.isSet(options.language))
        if (const auto asked = languageNumber(parser.value(options.language))) return *asked;
    // Reached both without --language and with a value such as 7, which parseOptions later
    // refuses.
    return workstationLanguage(workstation);
}

std::optional<HostOptions> parseOptions(const QStringList& arguments, QString& error, bool* help) {
    if (help) *help = false;
    const OptionSet options;
    QCommandLineParser parser;
    options.addTo(parser);
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
    // Tested before the database check so that --help works alone; the text goes out through error
    // with nullopt, and *help tells it from a refusal.
    if (parser.isSet(options.help)) {
        if (help) *help = true;
        error = parser.helpText();
        return std::nullopt;
    }

    HostOptions o;
    o.database = parser.value(options.database);
    if (o.database.isEmpty()) {
        error = hostText("sem banco de dados: informe --database sqlite:CAMINHO ou postgresql://...");
        return std::nullopt;
    }
    o.user = parser.value(options.user).trimmed();
    // A letter or underscore, then up to 29 more characters, 30 in all. The default from USER is
    // checked here too, so a workstation login such as build-bot is refused for its hyphen.
    static const QRegularExpression login("^[A-Za-z_][A-Za-z0-9_$#]{0,29}$");
    if (!login.match(o.user).hasMatch()) {
        error = hostText("login inválido: %1").arg(o.user);
        return std::nullopt;
    }
    // Without --language this reads the default 1, so the interface is Portuguese even where help
    // and refusals used the workstation's language.
    const auto language = languageNumber(parser.value(options.language));
    if (!language) {
        error = hostText("o idioma deve ser 1, 2 ou 3");
        return std::nullopt;
    }
    o.language = *language;
    bool ok = false;
    o.company = parser.value(options.company).toInt(&ok);
    // Text that is no integer, or too large for int, leaves ok false; 0 converts but fails the
    // second test.
    if (!ok || o.company < 1) {
        error = hostText("a empresa deve ser um número positivo");
        return std::nullopt;
    }
    o.modal = !parser.isSet(options.modeless);
    o.openScreen = parser.isSet(options.open);
    o.modulePath = parser.value(options.module);
    if (o.modulePath.isEmpty())
        o.modulePath = defaultModulePath(QCoreApplication::applicationDirPath());
    o.screenshotDir = parser.value(options.screenshot);
    return o;
}

QString defaultModulePath(const QString& programFolder) {
    const QDir folder(programFolder);
    const QString installed = QDir::cleanPath(folder.filePath(QStringLiteral(VORNA_PLUGIN_DIR_FROM_BIN "/libdestinoabate.so")));
    if (QFileInfo::exists(installed)) return installed;
    const QString built = QDir::cleanPath(folder.filePath(QStringLiteral("../lib/libdestinoabate.so")));
    // With neither file present the installed path is returned, so the loader's error names that
    // one.
    return QFileInfo::exists(built) ? built : installed;
}

QString connectionUrl(const HostOptions& options) {
    // sqlite:dados.db with login vorna becomes sqlite:dados.db?user=vorna; a URL that already has
    // ?user= keeps its own.
    if (options.database.startsWith("sqlite:") && !options.database.contains("?user="))
        return options.database + "?user=" + options.user;
    return options.database;
}

QString displayUrl(const QString& url) {
    // read as libpq reads it, so that nothing of the password can show
    return QString::fromStdString(vorna::db::displayUrl(url.toStdString()));
}

}  // namespace vorna::host
