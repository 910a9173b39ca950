#pragma once
// Qt's file views (the file dialog, the print dialog's file name completer)
// ask an icon provider for each listed file's icon and type, and Qt's own
// provider opens a file and reads its first bytes when its name does not
// tell its type. Opening and closing a database file in this process drops
// SQLite's locks on it, so no file view here may read the files it lists.
#include <QAbstractFileIconProvider>
#include <QString>

class QObject;
class QWidget;

namespace vorna::ui {

// Icons and types from the name and the kind of entry alone; never opens a file.
class NameOnlyIconProvider final : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

// From now on every window the application polishes has its file views
// switched to NameOnlyIconProvider before they list anything, whoever made
// them (Qt's print dialog makes its own file dialog), and Qt shows its own
// file dialogs rather than the desktop's, which read files to type them as
// well. Idempotent; the module and the host may both call it.
void keepFileViewsFromReadingFiles();

// Switches the file views under root (and root itself, when it is one).
void useNameOnlyIcons(QObject* root);

// Asks for the path of a file to write, starting at proposedPath (a folder
// and a file name). Empty when the user cancelled.
QString askSaveFileName(QWidget* parent, const QString& caption, const QString& proposedPath, const QString& filter);

}  // namespace vorna::ui
