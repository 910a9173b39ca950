/*
 * Builds two base windows: a bare form with a white tool-bar strip and an F1 action, and a
 * sizeable form that adds a close button, its menu item and keyboard handling. Help is gathered
 * through the virtual ajuda chain: mostraAjuda starts with an empty AjudaTela, the overrides fill
 * it from the base outwards, and the dialog gets the result.
 */
#include "framework/c_form5.h"

#include "framework/ajuda.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/style.h"

#include <QAction>
#include <QCoreApplication>

namespace vorna::framework {

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("F_Global_Form5"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    setBorderStyle(ui::BorderStyle::Single);
    setPosition(ui::FormPosition::ScreenCenter);
    setFont(ui::formFont(8));
    QPalette p = palette();
    p.setColor(QPalette::Window, ui::colors::buttonFace);
    setPalette(p);
    setAutoFillBackground(true);
    resize(450, 300);

    Panel_ToolBar = new ui::Panel(this);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->setBevelOuter(ui::Panel::BevelKind::None);
    Panel_ToolBar->setColor(ui::colors::white);
    ui::setAlign(Panel_ToolBar, ui::Align::Top, 37);

    Panel_TopToolBar = new ui::Panel(Panel_ToolBar);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setBevelOuter(ui::Panel::BevelKind::None);
    Panel_TopToolBar->setColor(ui::colors::white);
    ui::setAlign(Panel_TopToolBar, ui::Align::Top, 5);

    ToolBar1 = new ui::ToolBar(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setButtonSize(70, 26);
    ToolBar1->setColor(ui::colors::white);
    ToolBar1->setFlat(false);
    ui::setAlign(ToolBar1, ui::Align::Top, 30);

    Panel_Separator_1 = new ui::Panel(ToolBar1);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setBevelOuter(ui::Panel::BevelKind::None);
    Panel_Separator_1->setColor(ui::colors::white);
    Panel_Separator_1->setFixedSize(1, 26);
    ToolBar1->addControl(Panel_Separator_1);

    Bevel_Panel = new ui::Bevel(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setShape(ui::Bevel::Shape::BottomLine);
    ui::setAlign(Bevel_Panel, ui::Align::Bottom, 3);

    // A shortcut answers only while its action sits on a widget, so the action is added to the
    // form as well as owned by it. WindowShortcut makes F1 work wherever the focus is in this
    // window.
    Ajuda1 = new QAction(this);
    Ajuda1->setObjectName(QStringLiteral("Ajuda1"));
    Ajuda1->setShortcut(QKeySequence(Qt::Key_F1));
    Ajuda1->setShortcutContext(Qt::WindowShortcut);
    addAction(Ajuda1);
    // The connection is made in the base constructor, but the virtual ajuda is resolved when F1 is
    // pressed, so the derived screen's texts are the ones shown.
    connect(Ajuda1, &QAction::triggered, this, [this] { ui::dispatch(this, [this] { mostraAjuda(); }); });
}

// The root of the chain assigns the caption, where the overrides append. It is read at each
// showing, so a title changed later is followed.
void TF_Global_Form5::ajuda(AjudaTela& a) const { a.titulo = windowTitle(); }

void TF_Global_Form5::mostraAjuda() const {
    AjudaTela a;
    ajuda(a);
    a.atalhos.emplace_back(QStringLiteral("F1"), textoAjuda("Mostra esta ajuda."));
    // The qualified name picks the free function; the bare one would find this member, which takes
    // no argument.
    framework::mostraAjuda(a);
}

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Single_Form5"));
    setBorderStyle(ui::BorderStyle::Sizeable);
    setBorderIcons(ui::biSystemMenu | ui::biMinimize);
    setKeyPreview(true);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ui::colors::black);
    p.setColor(QPalette::Text, ui::colors::black);
    setPalette(p);

    B_Sair = ToolBar1->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                 QStringLiteral("Fechar a tela"), ui::Glyph::Exit);

    PopupMenu3 = new ui::PopupMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), 27);
    setPopupMenu(PopupMenu3);

    OnCreate.bind(this, &TF_Single_Form5::FormCreate);
    OnKeyPress.bind(this, &TF_Single_Form5::FormKeyPress);
    B_Sair->OnClick.bind(this, &TF_Single_Form5::B_SairClick);
    Sair1->OnClick.bind(this, &TF_Single_Form5::Sair1Click);
}

// Pending events run here, so a derived form that calls this must be ready for its handlers to
// fire during creation.
void TF_Single_Form5::FormCreate(QObject*) { QCoreApplication::processEvents(); }

void TF_Single_Form5::FormKeyPress(QObject*, QChar& Key) {
    ui::enterMovesFocus(*this, Key, ui::MemoEnter::BreaksLine);
}

void TF_Single_Form5::B_SairClick(QObject*) { close(); }

// Going through the button means that a form which rebinds B_Sair's OnClick changes the menu
// command too.
void TF_Single_Form5::Sair1Click(QObject*) { B_Sair->Click(); }

void TF_Single_Form5::ajuda(AjudaTela& a) const {
    // The base comes first. On a plain single form the keys then read Enter, Escape and, added by
    // mostraAjuda, F1.
    TF_Global_Form5::ajuda(a);
    a.atalhos.emplace_back(QStringLiteral("Enter"), textoAjuda("Passa ao campo seguinte."));
    a.atalhos.emplace_back(QStringLiteral("Escape"), textoAjuda("Fecha a tela."));
}

}  // namespace vorna::framework
