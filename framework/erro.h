#pragma once
// The error form and the module's exception handler. An ordinary exception
// is shown with the database's user message for it, the raw message kept as
// the technical one; a failure of the online accounting posting ("CTB_ONLINE")
// shows the collected inconsistencies instead, then clears them.
#include "platform/ui/controls/popup_menu.h"
#include "platform/ui/controls/speed_button.h"
#include "platform/ui/form.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QString>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace vorna::framework {

class TF_Erro : public ui::Form {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    QLabel* Image1;
    ui::SpeedButton* SpeedButton1;
    QLabel* Image2;
    QPlainTextEdit* Memo1;
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Copiarinformaestcnicas1;
    ui::MenuItem* Fechar1;
    // The raw message of the last exception shown.
    QString sMensagemTecnica;

    // The application's exception handler. Never throws.
    void Translate(QObject* Sender, const std::exception& E) noexcept;
    void SpeedButton1Click(QObject* Sender);
    void Copiarinformaestcnicas1Click(QObject* Sender);

    // The accounting path's report: creates the inconsistency form, reopens
    // its query, shows it when it has rows and releases it. The module sets it
    // at load; without it the path only collects and clears.
    std::function<void()> MostraInconsistencias;

    // The memo's text as the platform's memo gives it: lines joined with CR LF.
    QString memoText() const;

protected:
    void retranslateUi() override;

private:
    void mostraMensagem(const QString& mensagem, const QString& explicacao = {});
    void contabilizacaoOnline();

    QString detalheServidor_;  // the server's own text, for the technical details
};

// A refusal with what the module knows of its reasons: the error form shows
// the database's user message for what() and the explanation after it.
class RecusaExplicada : public std::runtime_error {
public:
    RecusaExplicada(const std::string& tecnica, QString explicacao)
        : std::runtime_error(tecnica), explicacao_(std::move(explicacao)) {}
    const QString& explicacao() const noexcept { return explicacao_; }

private:
    QString explicacao_;
};

// The module-wide instance, created at load (owner: the application object).
extern TF_Erro* F_Erro;

// An exception text with any password it carries replaced by "****"
// ("password=...", "senha=...", the user information of a URL).
QString ocultaSenhas(const QString& texto);

}  // namespace vorna::framework
