#pragma once
#include <QString>
#include <QStringList>

class QMessageBox;
class QWidget;

namespace vorna::host {

// Saves a PNG of every visible top-level window into dir; returns the files.
QStringList saveScreenshots(const QString& dir);

// With the destination list open: alters the first destination and the
// first origin and saves a PNG of every visible page of the detail form.
QStringList saveDetailPages(const QString& dir);

// With the destination list open: the help (F1) of the list, the filter,
// the detail form and a lookup, and the main window's About box, one PNG each.
QStringList saveHelpAndAbout(QWidget& mainWindow, const QString& dir);

// Shows a message box and saves a PNG of it into dir, and one with its
// details open when it has any; returns the files.
QStringList saveRefusal(QMessageBox& box, const QString& dir);

}  // namespace vorna::host
