#pragma once
// The two simplest templates: a bare form with the tool-bar strip, and a
// sizeable single-purpose form with a close button, Escape and Enter keys.
#include "platform/ui/controls/panel.h"
#include "platform/ui/controls/popup_menu.h"
#include "platform/ui/controls/speed_button.h"
#include "platform/ui/controls/tool_bar.h"
#include "platform/ui/form.h"

class QAction;

namespace vorna::framework {

struct AjudaTela;

class TF_Global_Form5 : public ui::Form {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    ui::Panel* Panel_ToolBar;
    ui::Panel* Panel_TopToolBar;
    ui::ToolBar* ToolBar1;
    ui::Panel* Panel_Separator_1;
    ui::Bevel* Bevel_Panel;
    // F1: the screen's help (ajuda.h).
    QAction* Ajuda1;

    // What the help says of this screen. A template adds its keys, a screen
    // what it and its pages are for; an override calls its base first.
    virtual void ajuda(AjudaTela& ajuda) const;
    void mostraAjuda() const;
};

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    ui::SpeedButton* B_Sair;
    ui::PopupMenu* PopupMenu3;
    ui::MenuItem* Sair1;

    // Handlers bound by the template; a derived form rebinds the event and
    // calls these first where it wants the template's behaviour.
    void FormCreate(QObject* Sender);
    void FormKeyPress(QObject* Sender, QChar& Key);
    void B_SairClick(QObject* Sender);
    void Sair1Click(QObject* Sender);

    // Its keys (F1).
    void ajuda(AjudaTela& ajuda) const override;
};

}  // namespace vorna::framework
