#include "host/app/host_options.h"
#include "host/app/host_texts.h"
#include "host/app/module_loader.h"
#include "host/app/session_handover.h"
#include "host/database/host_database.h"
#include "tests/host/host_test_support.h"

#include "platform/db/engine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using namespace vorna;
using vorna::hostdb::test::query;
using vorna::hostdb::test::scalar;

namespace {

std::optional<host::HostOptions> parse(QStringList args, QString& error) {
    args.prepend("vorna-host");
    return host::parseOptions(args, error);
}

TEST(HostOptions, RefusesBadInputSayingWhy) {
    struct Case {
        QStringList args;
        const char* says;
    };
    const std::vector<Case> cases = {
        {{}, "sem banco de dados"},
        {{"-d", "sqlite:x", "--language", "4"}, "idioma"},
        {{"-d", "sqlite:x", "--language", "pt"}, "idioma"},
        {{"-d", "sqlite:x", "--company", "0"}, "empresa"},
        {{"-d", "sqlite:x", "--user", "x'; drop"}, "login inválido"},
        {{"-d", "sqlite:x", "--no-such-option"}, "no-such-option"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(parse(c.args, error).has_value()) << c.args.join(' ').toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << error.toStdString();
    }
    QString error;
    auto o = parse({"-d", "sqlite:/tmp/x.sqlite", "-u", "maria", "-l", "3", "-c", "2", "--modeless"}, error);
    ASSERT_TRUE(o.has_value()) << error.toStdString();
    EXPECT_EQ(o->language, 3);
    EXPECT_EQ(o->company, 2);
    EXPECT_FALSE(o->modal);
    EXPECT_TRUE(o->modulePath.endsWith("lib/libdestinoabate.so"));
    EXPECT_EQ(host::connectionUrl(*o), "sqlite:/tmp/x.sqlite?user=maria");
}

TEST(HostOptions, FindsTheModuleInstalledOrInTheBuildTree) {
    QTemporaryDir tree;
    ASSERT_TRUE(tree.isValid());
    const QDir root(tree.path());
    ASSERT_TRUE(root.mkpath("bin"));
    const QString bin = root.filePath("bin");
    const auto touch = [&](const QString& relative) {
        ASSERT_TRUE(root.mkpath(QFileInfo(relative).path()));
        QFile file(root.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    // neither there: the installed place, which the host's refusal then names
    const QString installed = host::defaultModulePath(bin);
    EXPECT_TRUE(installed.startsWith(root.absolutePath() + "/")) << installed.toStdString();
    EXPECT_TRUE(installed.endsWith("/plugins/libdestinoabate.so")) << installed.toStdString();
    EXPECT_FALSE(installed.contains("..")) << installed.toStdString();
    // a build tree: bin/ beside lib/
    touch("lib/libdestinoabate.so");
    EXPECT_EQ(host::defaultModulePath(bin), root.filePath("lib/libdestinoabate.so"));
    // installed: the plug-in folder wins
    touch(root.relativeFilePath(installed));
    EXPECT_EQ(host::defaultModulePath(bin), installed);
}

TEST(HostOptions, ShowsNoPassword) {
    for (const QString url : {QString("postgresql://joao:segredo@db.local:5432/erp"),
                              QString("postgresql://joao@db.local/erp?password=segredo&sslmode=require")}) {
        const QString shown = host::displayUrl(url);
        EXPECT_FALSE(shown.contains("segredo")) << shown.toStdString();
        EXPECT_TRUE(shown.contains("db.local")) << shown.toStdString();
    }
    EXPECT_EQ(host::displayUrl("sqlite:/tmp/x.sqlite"), "sqlite:/tmp/x.sqlite");
}

TEST(ModuleLoader, SaysWhatIsMissing) {
    host::ModuleLoader loader;
    QString error;
    EXPECT_FALSE(loader.load("/nonexistent/libdestinoabate.so", error));
    EXPECT_TRUE(error.contains("módulo não encontrado")) << error.toStdString();
    // a library that is not the module
    EXPECT_FALSE(loader.load(VORNA_ENGINE_PATH, error));
    EXPECT_TRUE(error.contains("não exporta: DBSync, LibExit")) << error.toStdString();
    EXPECT_FALSE(loader.loaded());
#ifdef VORNA_MODULE_PATH
    ASSERT_TRUE(loader.load(VORNA_MODULE_PATH, error)) << error.toStdString();
    EXPECT_TRUE(loader.loaded());
    if (!loader.hasScreen()) EXPECT_TRUE(loader.missingEntry().contains("Ex_F_DestinoAbate"));
    loader.unload();
    loader.unload();
    EXPECT_FALSE(loader.loaded());
#endif
}

TEST(ModuleLoader, SpeaksTheHostsLanguage) {
    struct Case {
        int language;
        const char* missing;
        const char* exports;
    };
    for (const Case& c : {Case{2, "módulo no encontrado: /nonexistent/x.so", "no exporta: DBSync, LibExit"},
                          Case{3, "module not found: /nonexistent/x.so", "does not export: DBSync, LibExit"},
                          Case{1, "módulo não encontrado: /nonexistent/x.so", "não exporta: DBSync, LibExit"}}) {
        host::useHostLanguage(c.language);
        host::ModuleLoader loader;
        QString error;
        EXPECT_FALSE(loader.load("/nonexistent/x.so", error));
        EXPECT_EQ(error, QString::fromUtf8(c.missing));
        EXPECT_FALSE(loader.load(VORNA_ENGINE_PATH, error));
        EXPECT_TRUE(error.endsWith(QString::fromUtf8(c.exports))) << c.language << " " << error.toStdString();
    }
}

class Handover : public hostdb::test::HostDatabaseTest {};

TEST_P(Handover, WritesTheParametersButNoPasswordAndSetsTheCompany) {
    QString error;
    auto o = parse({"-d", QString::fromStdString(scratch_->url()), "-l", "2", "-c", "7"}, error);
    ASSERT_TRUE(o.has_value());
    db().execute("insert into vorna.vorna_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '9', 0)");
    host::writeHandover(db(), *o);
    const auto rows = query(db(), "select name, c_value from vorna.vorna_session order by n_value");
    std::map<std::string, std::string> params;
    for (const auto& row : rows) params[row.at("NAME").asString()] = row.at("C_VALUE").asString();
    EXPECT_EQ(params.at("*BDE*LANGUAGE"), "2");  // the stale row is gone
    EXPECT_EQ(params.at("*BDE*DEFAULT COMPANY"), "7");
    EXPECT_EQ(params.count("*BDE*PASSWORD"), 0u);
    for (const auto& [name, value] : params) EXPECT_EQ(name.rfind("*BDE*", 0), 0u) << name;
    EXPECT_EQ(scalar(db(), "select vorna.pkg_vorna.get_empresa from dual").asInteger(), 7);
}

TEST_P(Handover, TheRowsGoWhenTheRunIsOverHoweverItEnds) {
    QString error;
    auto o = parse({"-d", QString::fromStdString(scratch_->url()), "-l", "3"}, error);
    ASSERT_TRUE(o.has_value());
    const auto own = "select count(*) from vorna.vorna_session where sessao = vorna.pkg_vorna.get_sessao";
    std::shared_ptr<db::Connection> connection = connect();
    {
        host::HandoverRows rows(connection, *o);
        EXPECT_GT(scalar(*connection, own).asInteger(), 0);
        // written and committed: another session sees them
        EXPECT_GT(scalar(db(), "select count(*) from vorna.vorna_session").asInteger(), 0);
    }
    EXPECT_EQ(scalar(db(), "select count(*) from vorna.vorna_session").asInteger(), 0);

    // cleared early (after DBSync), the end of the run has nothing left to do
    host::HandoverRows rows(connection, *o);
    rows.clear();
    EXPECT_EQ(scalar(db(), "select count(*) from vorna.vorna_session").asInteger(), 0);
}

// A module that cannot be loaded must not leave the session's rows behind.
TEST_P(Handover, AHostWhoseModuleFailsToLoadLeavesNoRows) {
    const QString dir = QDir(VORNA_ARTIFACTS).filePath("host-failed-module");
    QProcess host;
    host.start(VORNA_HOST_PATH, {"--database", QString::fromStdString(scratch_->url()), "--module",
                                 "/nonexistent/libnothing.so", "--user", "maria", "--screenshot", dir});
    ASSERT_TRUE(host.waitForFinished(60000));
    EXPECT_EQ(host.exitCode(), 1);
    EXPECT_TRUE(host.readAllStandardError().contains("/nonexistent/libnothing.so"));
    EXPECT_EQ(scalar(db(), "select count(*) from vorna.vorna_session").asInteger(), 0);
}

VORNA_FOR_EACH_BACKEND(Handover);

// Help and refusals of the command line come on a terminal without a display:
// the X platform asked for and no display to reach.
TEST(HostProgram, HelpAndRefusalsNeedNoDisplay) {
    struct Case {
        QStringList args;
        int status;
        const char* stdoutSays;
        const char* stderrSays;
    };
    const Case cases[] = {
        {{"--help"}, 0, "--database", ""},
        {{"-h", "--language", "3"}, 0, "Shows this help and exits.", ""},
        {{"--language", "9", "-d", "sqlite:/nonexistent/x.db"}, 2, "", "o idioma deve ser 1, 2 ou 3"},
        {{"--no-such-option"}, 2, "", "no-such-option"},
        {{}, 2, "", "sem banco de dados"},
    };
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "LANG", "LC_ALL", "LC_MESSAGES"}) env.remove(name);
    env.insert("QT_QPA_PLATFORM", "xcb");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QProcess host;
        host.setProcessEnvironment(env);
        host.start(VORNA_HOST_PATH, c.args);
        ASSERT_TRUE(host.waitForFinished(60000));
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(host.exitCode(), c.status);
        const QString out = QString::fromLocal8Bit(host.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(host.readAllStandardError());
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.stdoutSays))) << out.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.stderrSays))) << err.toStdString();
        EXPECT_FALSE(err.contains("could not connect to display")) << err.toStdString();
    }
}

#ifdef VORNA_MODULE_PATH
// The host's journey on each backend: the session handed over and adopted,
// the screen shown, the handover gone. Two hosts at once, in their own
// languages and companies (through a transaction pooler, on shared server
// sessions).
class HostJourney : public hostdb::test::HostDatabaseTest {};

TEST_P(HostJourney, ScreenshotAfterAdoptingTheDemoSession) {
    hostdb::loadDemoData(db());
    const QString dir = QDir(VORNA_ARTIFACTS).filePath(GetParam() == db::BackendKind::Sqlite ? "host" : "host-pg");
    QDir(dir).removeRecursively();
    std::vector<std::unique_ptr<QProcess>> hosts;
    for (const char* language : {"2", "3"}) {
        hosts.push_back(std::make_unique<QProcess>());
        hosts.back()->start(VORNA_HOST_PATH, {"--database", QString::fromStdString(scratch_->url()), "--module",
                                              VORNA_MODULE_PATH, "--user", "maria", "--language", language,
                                              "--company", language, "--screenshot", dir + "/" + language});
    }
    for (auto& host : hosts) {
        ASSERT_TRUE(host->waitForFinished(60000));
        EXPECT_EQ(host->exitCode(), 0) << host->readAllStandardError().toStdString();
    }
    for (const char* language : {"2", "3"}) {
        const QDir shots(dir + "/" + language);
        const QStringList files = shots.entryList({"*.png"});
        ASSERT_FALSE(files.isEmpty()) << language;
        EXPECT_GT(QImage(shots.filePath(files.first())).width(), 300);
    }
    // the session was handed over and adopted: no handover rows are left
    EXPECT_EQ(scalar(db(), "select count(*) from vorna.vorna_session").asInteger(), 0);
}

VORNA_FOR_EACH_BACKEND(HostJourney);
#endif

// The program itself refuses a database of an older schema, in the language
// asked for, naming the command that upgrades it; the file is left as it was.
TEST(HostProgram, RefusesAnOlderDatabaseNamingTheUpgrade) {
    hostdb::test::ScratchDatabase scratch(db::BackendKind::Sqlite);
    {
        hostdb::registerRoutines();
        db::Connection connection(db::openBackend(scratch.url()));
        hostdb::createFirstSchemaVersion(connection);
    }
    QFile file(QString::fromStdString(scratch.url().substr(7)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    QProcess host;
    host.start(VORNA_HOST_PATH, {"--database", QString::fromStdString(scratch.url()), "--language", "2",
                                 "--screenshot", QDir::tempPath()});
    ASSERT_TRUE(host.waitForFinished(60000));
    EXPECT_EQ(host.exitCode(), 1);
    const std::string said = QString::fromLocal8Bit(host.readAllStandardError()).toStdString();
    EXPECT_NE(said.find("tiene el esquema de la versión 1"), std::string::npos) << said;
    EXPECT_NE(said.find("Actualícela con: vorna-db-admin upgrade " + scratch.url()), std::string::npos) << said;
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "the refused database changed";
}

}  // namespace
