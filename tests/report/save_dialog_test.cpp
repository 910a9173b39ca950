// "Salvar PDF" with the file dialog in the folder that holds the database.
// Opening and closing a database file anywhere in the process drops SQLite's
// locks; the next other process on the database then deletes the -wal and
// -shm our connection still writes into, and every later save is lost.
#include "report_support.h"

#include "platform/db/backend.h"
#include "platform/db/connection.h"
#include "platform/report/painter.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <set>
#include <string>

using namespace vorna;

namespace {

// Another program on the database, as SQLite's shell or a backup would be.
QString otherProcessReads(const QString& database, const QString& query) {
    QProcess process;
    process.start(QStringLiteral(VORNA_OPEN_CLOSE_PROGRAM), {database, query});
    if (!process.waitForFinished(30000)) return QStringLiteral("(no answer)");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Names of the files in a folder that anything in this process opened.
class OpenedFiles {
public:
    explicit OpenedFiles(const QString& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) ::inotify_add_watch(fd_, folder.toLocal8Bit().constData(), IN_OPEN);
    }
    ~OpenedFiles() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool watching() const { return fd_ >= 0; }

    std::set<std::string> names() {
        alignas(inotify_event) char buffer[8192];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->len > 0) names_.insert(event->name);
                p += sizeof(inotify_event) + event->len;
            }
        }
        return names_;
    }

private:
    int fd_;
    std::set<std::string> names_;
};

report::Document onePageDocument() {
    report::Document document;
    document.title = QStringLiteral("Listagem de Destinos de Abate");
    document.pages.emplace_back();
    return document;
}

// Browses to `folder` the way a user does: the folder opened, a name typed
// (its completer lists the folder too), then saved.
void browseAndSave(const QString& folder, const QString& fileName, QString* proposed) {
    QTimer::singleShot(0, [=] {
        QFileDialog* dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            return dialog != nullptr;
        }));
        *proposed = QDir(dialog->directory()).filePath(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text());
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        bool loaded = false;
        QObject::connect(model, &QFileSystemModel::directoryLoaded, dialog,
                         [&](const QString& path) { loaded = loaded || QDir(path) == QDir(folder); });
        dialog->setDirectory(folder);
        EXPECT_TRUE(QTest::qWaitFor([&] { return loaded; }, 10000));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->clear();
        name->setFocus();
        QTest::keyClicks(name, folder + QStringLiteral("/de"));
        QTest::qWait(300);  // the completer's entries, their icons and types
        // A picture of the dialog as the user sees it, to be looked at.
        dialog->setViewMode(QFileDialog::Detail);
        dialog->grab().save(QDir(test::artifactsDir()).filePath(QStringLiteral("save-dialog.png")));
        name->setText(QDir(folder).filePath(fileName));
        QTest::keyClick(name, Qt::Key_Return);
    });
}

TEST(SaveDialogBesideTheDatabase, BrowsingOpensNoDatabaseFileAndLaterSavesReachTheDatabase) {
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("demo.sqlite"));
    db::Connection connection(db::openBackend("sqlite:" + database.toStdString()));
    connection.backend().runScript("CREATE TABLE t (id NUMBER)");
    connection.execute("insert into t (id) values (1)");

    OpenedFiles opened(dir.path());
    ASSERT_TRUE(opened.watching());
    QString proposed;
    browseAndSave(dir.path(), QStringLiteral("destinos.pdf"), &proposed);
    ASSERT_TRUE(report::savePdfWithDialog(onePageDocument(), nullptr));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("destinos.pdf"))));
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("/Listagem de Destinos de Abate.pdf"))) << proposed.toStdString();
    for (const std::string& name : opened.names())
        EXPECT_NE(name.rfind("demo.sqlite", 0), 0u) << "the dialog opened " << name;

    // Another process comes and goes; the next save must land in the file.
    EXPECT_EQ(otherProcessReads(database, QStringLiteral("select count(*) from t")), QStringLiteral("1"));
    connection.execute("insert into t (id) values (2)");
    EXPECT_EQ(otherProcessReads(database, QStringLiteral("select group_concat(id, ',') from t")),
              QStringLiteral("1,2"));
}

TEST(SaveDialogBesideTheDatabase, TheNextSaveProposesTheFolderLastUsed) {
    QTemporaryDir dir;
    QString proposed;
    browseAndSave(dir.path(), QStringLiteral("primeiro.pdf"), &proposed);
    ASSERT_TRUE(report::savePdfWithDialog(onePageDocument(), nullptr));

    report::ScopedOutputChooser chooser({{}, [&](QWidget*, const QString& path) {
                                             proposed = path;
                                             return QString();
                                         }});
    EXPECT_FALSE(report::savePdfWithDialog(onePageDocument(), nullptr));
    EXPECT_EQ(proposed, dir.filePath(QStringLiteral("Listagem de Destinos de Abate.pdf")));
}

// The print dialog's file name completer lists the home folder as the dialog
// is made; it must not read what it lists either.
TEST(SaveDialogBesideTheDatabase, ThePrintDialogsFileViewsReadNoFiles) {
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("demo.sqlite"));
    db::Connection connection(db::openBackend("sqlite:" + database.toStdString()));
    connection.execute("create table t (id number)");

    OpenedFiles opened(dir.path());
    QTimer::singleShot(0, [&] {
        QWidget* dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = QApplication::activeModalWidget()) != nullptr; }));
        for (QFileSystemModel* model : dialog->findChildren<QFileSystemModel*>()) {
            bool loaded = false;
            QObject::connect(model, &QFileSystemModel::directoryLoaded, dialog, [&] { loaded = true; });
            model->setRootPath(dir.path());
            model->index(dir.path());
            QTest::qWaitFor([&] { return loaded; }, 5000);
        }
        QTest::qWait(300);
        static_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_FALSE(report::printWithDialog(onePageDocument(), nullptr));
    for (const std::string& name : opened.names())
        EXPECT_NE(name.rfind("demo.sqlite", 0), 0u) << "the print dialog opened " << name;
}

}  // namespace
