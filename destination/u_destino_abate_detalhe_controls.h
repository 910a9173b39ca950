#pragma once
// What the pages of the detail form build their controls with. The form is
// one class whose members are defined across u_destino_abate_detalhe*.cpp,
// one file per part of the screen; this header is theirs only.
#include "destination/u_destino_abate_detalhe.h"

#include "destination/translations.h"

#include "platform/db/dataset/field.h"
#include "platform/ui/style.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace vorna::destination::detalhe {

using db::DataSetState;
using db::FieldType;

inline constexpr const char* kDatabase = "Data_Base";

inline QString T(const char* text) { return QCoreApplication::translate("TF_DestinoAbateDetalhe", text); }

inline QString texto(const db::Field& field) { return textoDe(field); }

// The line a page shows while its list waits for the record's first save.
inline QLabel* avisoNaoGravado(QWidget* page, const char* name) {
    auto* aviso = new QLabel(page);
    aviso->setObjectName(QString::fromLatin1(name));
    aviso->setWordWrap(true);
    aviso->setFrameShape(QFrame::StyledPanel);
    aviso->setMargin(6);
    aviso->hide();
    return aviso;
}

inline void pintaFundo(QWidget* control, bool janela) {
    QPalette p = control->palette();
    p.setColor(QPalette::Base, janela ? ui::colors::white : ui::colors::buttonFace);
    control->setPalette(p);
}

template <class W>
W* cria(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

inline ui::DBEdit* editDe(QWidget* parent, const char* name, const char* field, int width = -1) {
    auto* e = cria<ui::DBEdit>(parent, name);
    e->setDataField(QString::fromLatin1(field));
    if (width > 0) e->setFixedWidth(width);
    return e;
}

inline ui::DBCheckBox* caixaDe(QWidget* parent, const char* name, const char* field) {
    auto* c = cria<ui::DBCheckBox>(parent, name);
    c->setDataField(QString::fromLatin1(field));
    return c;
}

inline ui::SpeedButton* botaoPesquisa(QWidget* parent, const char* name) {
    auto* b = cria<ui::SpeedButton>(parent, name);
    b->setText(QStringLiteral("..."));
    b->setFixedSize(24, 22);
    return b;
}

inline QHBoxLayout* linha(std::initializer_list<QWidget*> widgets, bool stretch = true) {
    auto* l = new QHBoxLayout();
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);  // a row inside a tight grid would inherit none: a label would touch its edit
    for (QWidget* w : widgets) l->addWidget(w);
    if (stretch) l->addStretch(1);
    return l;
}

inline void mostra(std::initializer_list<QWidget*> widgets, bool visivel) {
    for (QWidget* w : widgets) w->setVisible(visivel);
}

inline void habilita(std::initializer_list<QWidget*> widgets, bool sim) {
    for (QWidget* w : widgets) w->setEnabled(sim);
}

// A data source of the form over one of its datasets.
inline ui::DataSource* fonteDe(QObject* dono, const char* name, db::DataSet* ds) {
    auto* s = new ui::DataSource(dono);
    s->setObjectName(QString::fromLatin1(name));
    s->setDataSet(ds);
    return s;
}

}  // namespace vorna::destination::detalhe
