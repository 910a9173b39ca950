/*
 * Gives Qt's file dialogs and file system models one shared icon provider that judges entries by
 * name and kind. An application-wide event filter catches windows as they are polished and hands
 * them to useNameOnlyIcons, which covers the window and its descendants. askSaveFileName makes
 * sure that filter is installed, then also sets the provider on its own dialog.
 */
#include "platform/ui/file_browsing.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QPointer>

namespace vorna::ui {
namespace {

NameOnlyIconProvider& nameOnlyProvider() {
    static NameOnlyIconProvider provider;
    return provider;
}

// Reaches every window as it is polished: before it is shown, so before its
// file models receive the entries their threads listed.
class FileViewGuard final : public QObject {
public:
    FileViewGuard() { qApp->installEventFilter(this); }
    ~FileViewGuard() override {
        // Static destruction can come after the application object is gone, when there is no
        // filter left to remove.
        if (QCoreApplication::instance()) qApp->removeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            useNameOnlyIcons(watched);
        // The window still has to process its Polish event, so nothing is consumed here.
        return false;
    }
};

}  // namespace

QIcon NameOnlyIconProvider::icon(IconType type) const {
    static const QFileIconProvider stock;  // standard icons: no file involved
    return stock.icon(type);
}

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
    return icon(info.isDir() ? Folder : File);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    if (!info.isFile()) return QAbstractFileIconProvider::type(info);  // folders, drives: names only
    // MatchExtension with a bare file name decides by the name alone, without the content check of
    // the default mode.
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

void useNameOnlyIcons(QObject* root) {
    if (!root) return;
    // findChildren returns descendants only, so root itself is tested separately.
    if (auto* dialog = qobject_cast<QFileDialog*>(root)) dialog->setIconProvider(&nameOnlyProvider());
    if (auto* model = qobject_cast<QFileSystemModel*>(root)) model->setIconProvider(&nameOnlyProvider());
    for (QFileDialog* dialog : root->findChildren<QFileDialog*>()) dialog->setIconProvider(&nameOnlyProvider());
    for (QFileSystemModel* model : root->findChildren<QFileSystemModel*>())
        model->setIconProvider(&nameOnlyProvider());
}

void keepFileViewsFromReadingFiles() {
    if (!QCoreApplication::instance()) return;
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    // Gone with the program (or the module holding this copy), filter first.
    static QPointer<FileViewGuard> guard;
    // Constructed after guard, hence destroyed before it: the pointer is still valid when this
    // destructor reads it.
    static const struct Release {
        ~Release() { delete guard.data(); }
    } release;
    if (!guard) guard = new FileViewGuard;
}

QString askSaveFileName(QWidget* parent, const QString& caption, const QString& proposedPath, const QString& filter) {
    keepFileViewsFromReadingFiles();
    QFileDialog dialog(parent, caption, proposedPath, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setIconProvider(&nameOnlyProvider());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace vorna::ui
