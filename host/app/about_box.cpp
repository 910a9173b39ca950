/*
 * Builds the about box from the compiled-in program version and the schema version hostdb reports,
 * and hands it back unshown; closing it deletes it.
 */
#include "host/app/about_box.h"

#include "host/app/host_texts.h"
#include "host/database/host_database.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace vorna::host {

QString programVersion() { return QStringLiteral(VORNA_VERSION); }

QMessageBox* aboutBox(QWidget* parent) {
    auto* box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("AboutBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Information);
    box->setWindowTitle(hostText("Sobre o Vorna ERP"));
    box->setText(QStringLiteral("<b>Vorna ERP</b>"));
    // The break tags make this rich text, so the version is escaped to show a character such as &
    // literally.
    box->setInformativeText(hostText("Programa de referência com o módulo Destinos de Abate.") + QStringLiteral("<br><br>") +
                            hostText("Versão %1").arg(programVersion().toHtmlEscaped()) + QStringLiteral("<br>") +
                            hostText("Versão do esquema do banco de dados: %1").arg(hostdb::latestSchemaVersion()));
    box->setStandardButtons(QMessageBox::Ok);
    // The button exists only once setStandardButtons has run; before that button() returns null.
    box->button(QMessageBox::Ok)->setText(hostText("&OK"));
    return box;
}

}  // namespace vorna::host
