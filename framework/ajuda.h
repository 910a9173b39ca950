#pragma once
// The screens' help (F1): a screen says what it and its parts are for and
// which keys it answers to; one dialog shows it, in the user's language.
// The templates fill their own keys (TF_Global_Form5::ajuda), a screen adds
// its purpose and pages.
#include "platform/ui/controls/speed_button.h"
#include "platform/ui/form.h"

#include <QString>

#include <utility>
#include <vector>

class QTextBrowser;

namespace vorna::framework {

// What a screen's help says, translated already.
struct AjudaTela {
    QString titulo;      // the screen's caption
    QString finalidade;  // what the screen is for
    std::vector<std::pair<QString, QString>> partes;   // a page or part of the screen, what it is for
    std::vector<std::pair<QString, QString>> atalhos;  // a key, what it does there
};

// A text of the templates' help in the user's language.
QString textoAjuda(const char* portuguese);

class TF_Ajuda : public ui::Form {
    Q_OBJECT
public:
    explicit TF_Ajuda(QWidget* parent = nullptr);

    QTextBrowser* Texto;
    ui::SpeedButton* B_OK;

    void mostra(const AjudaTela& ajuda);
    // What the dialog reads, without the markup.
    QString textoMostrado() const;
    void B_OKClick(QObject* Sender);
    void FormKeyPress(QObject* Sender, QChar& Key);

protected:
    void retranslateUi() override;

private:
    void ajustaAltura();
    AjudaTela ajuda_;
};

// Shows the help modally, over the active window.
void mostraAjuda(const AjudaTela& ajuda);

}  // namespace vorna::framework
