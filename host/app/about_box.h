#pragma once
#include <QString>

class QMessageBox;
class QWidget;

namespace vorna::host {

// The program's version, as the build's project states it.
QString programVersion();

// The host's "Sobre" box: the program, its version and the database schema
// version it opens, in the host's language. The caller runs it.
QMessageBox* aboutBox(QWidget* parent);

}  // namespace vorna::host
