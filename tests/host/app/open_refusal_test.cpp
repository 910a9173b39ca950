// Every reason a database is refused for, as the user meets it: the real
// programs on real files, the file named and the reason said in the language
// asked for, SQLite's own words only in the technical details, and the same
// refusal from the host and the operator's programs.
#include "host/database/host_database.h"

#include "platform/db/backend.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace vorna::host {
namespace {

constexpr uid_t kNobody = 65534;

// What a program said: its main line and its technical details.
struct Said {
    int status = -1;
    QString text;
    QString details;
    QString all;
};

struct Started {
    std::unique_ptr<QProcess> process;
    QString program;
};

// The cases below prepare their files through it.
class OpenRefusals : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(pictures_.isValid());
        // the programs may run as a user who is not root: both are reachable
        ::chmod(QFile::encodeName(folder_.path()).constData(), 0755);
        ::chmod(QFile::encodeName(pictures_.path()).constData(), 0777);
        hostdb::registerRoutines();
    }

    std::string file(const char* name) const { return QDir(folder_.path()).filePath(name).toStdString(); }

    std::string makeHostDatabase(const char* name) const {
        const std::string path = file(name);
        db::Connection connection(db::openBackend("sqlite:" + path));
        hostdb::createHostDatabase(connection);
        return path;
    }

    // Starts a program on the database; as the user "nobody" when asked.
    Started start(const QString& program, QStringList args, bool asNobody) {
        Started run{std::make_unique<QProcess>(), QFileInfo(program).fileName()};
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "DISPLAY", "XDG_RUNTIME_DIR"}) env.remove(name);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", pictures_.path());
        run.process->setProcessEnvironment(env);
        if (asNobody)
            run.process->setChildProcessModifier([] {
                if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(97);
            });
        run.process->start(program, args);
        return run;
    }

    static Said finish(Started& run) {
        Said said;
        EXPECT_TRUE(run.process->waitForFinished(60000)) << run.program.toStdString();
        said.status = run.process->exitCode();
        said.all = QString::fromLocal8Bit(run.process->readAllStandardError());
        const QString prefix = run.program + QStringLiteral(": ");
        for (const QString& line : said.all.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (!line.startsWith(prefix)) continue;
            if (said.text.isEmpty()) said.text = line.mid(prefix.size());
            else if (said.details.isEmpty()) said.details = line.mid(prefix.size());
        }
        return said;
    }

    QTemporaryDir folder_;
    QTemporaryDir pictures_;
};

struct Reason {
    const char* name;
    // makes the file; returns its path
    std::function<std::string(OpenRefusals&)> prepare;
    bool notWritable;               // a permission root does not feel: run as another user
    std::vector<const char*> says;  // Portuguese, Spanish, English: words of the reason
    const char* raw;                // SQLite's own text, for the details only; nullptr when none
    bool adminReads;                // vorna-db-admin version, which only reads, is refused too
    bool demoSame;                  // vorna-demo-db --ctb-online says the same
};

TEST_F(OpenRefusals, EachReasonNamesTheFileInTheUsersLanguageEverywhere) {
    const std::string newerVersion = std::to_string(hostdb::latestSchemaVersion() + 1);
    // another program on a host database, holding it with these statements
    std::unique_ptr<QProcess> holder;
    const auto heldWith = [&](const char* name, QStringList statements) {
        return [&holder, name, statements](OpenRefusals& t) {
            const std::string path = t.makeHostDatabase(name);
            holder = std::make_unique<QProcess>();
            holder->start(VORNA_OPEN_CLOSE_PROGRAM,
                          QStringList{QString::fromStdString(path), QStringLiteral("--hold")} + statements);
            EXPECT_TRUE(holder->waitForReadyRead(10000));
            EXPECT_EQ(holder->readLine().trimmed(), "held") << holder->readAllStandardError().toStdString();
            return path;
        };
    };
    const std::vector<Reason> reasons = {
        {"a text file",
         [](OpenRefusals& t) {
             const std::string path = t.file("notas.sqlite");
             QFile out(QString::fromStdString(path));
             EXPECT_TRUE(out.open(QIODevice::WriteOnly));
             for (int i = 0; i < 200; ++i) out.write("isto é um texto, não um banco de dados\n");
             return path;
         },
         false, {"não é um banco de dados", "no es una base de datos", "is not a database"}, "file is not a database",
         true, true},
        {"random bytes",
         [](OpenRefusals& t) {
             const std::string path = t.file("bytes.sqlite");
             std::mt19937 random(27);
             QByteArray bytes(8192, '\0');
             for (char& b : bytes) b = static_cast<char>(random());
             QFile out(QString::fromStdString(path));
             EXPECT_TRUE(out.open(QIODevice::WriteOnly));
             out.write(bytes);
             return path;
         },
         false, {"não é um banco de dados", "no es una base de datos", "is not a database"}, "file is not a database",
         true, true},
        {"missing",
         [](OpenRefusals& t) { return t.file("falta.sqlite"); },
         false,
         {"não existe. Confira o caminho; um banco de dados novo do site se cria com: vorna-db-admin create sqlite:",
          "no existe. Compruebe la ruta; una base de datos nueva del sitio se crea con: vorna-db-admin create sqlite:",
          "does not exist. Check the path; a new site database is created with: vorna-db-admin create sqlite:"},
         nullptr, true, false},
        {"a read-only file",
         [](OpenRefusals& t) {
             const std::string path = t.makeHostDatabase("leitura.sqlite");
             ::chmod(path.c_str(), 0444);
             return path;
         },
         true, {"é somente leitura", "es de solo lectura", "is read-only"}, nullptr, true, true},
        {"a read-only folder",
         [](OpenRefusals& t) {
             const std::string path = t.makeHostDatabase("pasta.sqlite");
             ::chmod(path.c_str(), 0666);
             ::chmod(QFile::encodeName(t.folder_.path()).constData(), 0555);
             return path;
         },
         true,
         {"pasta do arquivo de banco de dados", "carpeta del archivo de base de datos", "folder of the database file"},
         "attempt to write a readonly database", true, true},
        {"locked by a program writing in it", heldWith("escrita.sqlite", {"BEGIN EXCLUSIVE"}), false,
         {"está bloqueado por outro programa", "está bloqueada por otro programa", "is locked by another program"},
         "resource busy", false, true},
        // its first write takes the file for as long as it has it open
        {"locked by a program keeping it to itself",
         heldWith("exclusivo.sqlite", {"PRAGMA locking_mode=EXCLUSIVE", "CREATE TABLE outro_programa (x)"}), false,
         {"está bloqueado por outro programa", "está bloqueada por otro programa", "is locked by another program"},
         "database is locked", true, true},
        {"a newer schema",
         [](OpenRefusals& t) {
             const std::string path = t.makeHostDatabase("nova.sqlite");
             db::Connection(db::openBackend("sqlite:" + path)).execute("UPDATE VORNA.VERSAO_ESQUEMA SET VERSAO = VERSAO + 1");
             return path;
         },
         false,
         {"mais novo que a versão", "más nuevo que la versión", "newer than this program's version"}, nullptr, false,
         true},
    };
    const bool root = ::getuid() == 0;
    for (const Reason& reason : reasons) {
        SCOPED_TRACE(reason.name);
        ::chmod(QFile::encodeName(folder_.path()).constData(), 0755);
        const std::string path = reason.prepare(*this);
        const QString url = QStringLiteral("sqlite:") + QString::fromStdString(path);
        // root writes whatever the permission bits say: the programs run as nobody
        const bool asNobody = reason.notWritable && root;
        std::vector<Started> hosts;
        for (int language = 1; language <= 3; ++language)
            hosts.push_back(start(VORNA_HOST_PATH,
                                  {"--database", url, "--language", QString::number(language), "--screenshot",
                                   QDir(pictures_.path()).filePath(QString::number(language))},
                                  asNobody));
        std::vector<Started> others;
        if (reason.adminReads) others.push_back(start(VORNA_DB_ADMIN_PATH, {"--language", "1", "version", url}, asNobody));
        if (reason.demoSame)
            others.push_back(start(VORNA_DEMO_DB_PATH, {"--language", "1", "--ctb-online", url}, asNobody));
        std::vector<Said> said;
        for (Started& run : hosts) said.push_back(finish(run));
        for (int language = 0; language < 3; ++language) {
            const Said& host = said[static_cast<std::size_t>(language)];
            SCOPED_TRACE("language " + std::to_string(language + 1) + ": " + host.all.toStdString());
            EXPECT_EQ(host.status, 1);
            EXPECT_TRUE(host.text.contains(QString::fromStdString(path))) << "the file is not named";
            EXPECT_TRUE(host.text.contains(QString::fromUtf8(reason.says[static_cast<std::size_t>(language)])));
            if (reason.raw) {
                EXPECT_FALSE(host.text.contains(QString::fromUtf8(reason.raw))) << "SQLite's text in the main text";
                EXPECT_TRUE(host.details.contains(QString::fromUtf8(reason.raw))) << "not in the details";
            }
            if (reason.says[0] == std::string("mais novo que a versão")) {
                EXPECT_TRUE(host.text.contains(QString::fromStdString(newerVersion)));
            }
            // the dialog the user would see was pictured
            EXPECT_TRUE(QFile::exists(
                QDir(pictures_.path()).filePath(QString::number(language + 1) + QStringLiteral("/refusal.png"))));
        }
        for (Started& run : others) {
            const Said other = finish(run);
            SCOPED_TRACE(run.program.toStdString() + ": " + other.all.toStdString());
            EXPECT_EQ(other.status, 1);
            EXPECT_EQ(other.text, said[0].text) << "not the host's refusal";
            EXPECT_EQ(other.details, said[0].details);
        }
        if (holder) {  // its input closed, it lets go
            holder->closeWriteChannel();
            EXPECT_TRUE(holder->waitForFinished(10000));
            holder.reset();
        }
    }
    ::chmod(QFile::encodeName(folder_.path()).constData(), 0755);
}

// Where the demo is what was started, a missing file is made with the demo's command.
TEST_F(OpenRefusals, TheDemoNamesItsOwnCommandForAMissingFile) {
    const std::string path = file("demo.sqlite");
    Started run = start(VORNA_DEMO_DB_PATH, {"--language", "3", "--ctb-online", QString::fromStdString("sqlite:" + path)},
                    false);
    const Said said = finish(run);
    EXPECT_EQ(said.status, 1);
    EXPECT_EQ(said.text.toStdString(), "The file " + path + " does not exist. Create a host database with: "
                                           "vorna-demo-db sqlite:" + path);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

}  // namespace
}  // namespace vorna::host
