#pragma once
// What a user left a list form as, kept with QSettings under the user's
// login and the form's name: the window's place and size and the grid's
// column widths for the size of the display it was on (a small screen keeps
// its own), the order a title click gave and the last filter's criteria.
#include <QByteArray>
#include <QWidget>
#include <QSize>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace vorna::framework {

struct PreferenciasLista {
    QByteArray janela;                 // QWidget::saveGeometry
    std::map<QString, int> larguras;   // the grid's columns, by field name (upper case)
    QString ordem;                     // the field a title click ordered by; empty: none
    bool descendente = false;
    bool ordemTexto = false;           // that field is text, sorted in the workstation's collation
    std::vector<QStringList> criterios;  // CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2 per row
};

class ArquivoPreferencias {
public:
    // usuario: the login; tela: the form's name; ecra: the display's size.
    ArquivoPreferencias(const QString& usuario, const QString& tela, QSize ecra);

    PreferenciasLista le() const;
    void grava(const PreferenciasLista& preferencias) const;
    // Back to the form's design: everything kept for this login and form goes.
    void esquece() const;

private:
    QString tela_;   // group of the login and form
    QString ecra_;   // its subgroup for the display's size
};

// The settings of a form for the user logged in (the workstation's user
// without a session) on the display it is on.
std::unique_ptr<ArquivoPreferencias> preferenciasDe(const QWidget& form);

}  // namespace vorna::framework
