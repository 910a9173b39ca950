/*
 * Turns exceptions into one modal error window. Translate() masks passwords in the exception text
 * and then picks a path: a text with CTB_ONLINE goes to contabilizacaoOnline(), which records,
 * reports and clears accounting inconsistencies, while other texts go to mostraMensagem(), which
 * asks the database for the user's wording and shows it. The wording in the memo and the raw text
 * in sMensagemTecnica are kept apart, and the copy command joins them on the clipboard.
 * detalheServidor_ carries the server's text from Translate() to mostraMensagem() and serves one
 * message.
 */
#include "framework/erro.h"

#include "framework/pesquisa_comum.h"
#include "framework/erro_sql.h"

#include "platform/db/dataset/query.h"
#include "platform/db/error.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/modal_result.h"
#include "platform/ui/style.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

namespace vorna::framework {

TF_Erro* F_Erro = nullptr;

namespace {

// The form's stored background: white with a navy frame and a title strip.
QPixmap fundo() {
    QPixmap pixmap(479, 208);
    pixmap.fill(ui::colors::white);
    QPainter p(&pixmap);
    p.setPen(QPen(ui::colors::navy, 2));
    // A 2-pixel pen straddles the outline: from 1, a width of 477 ends at 478, so the frame
    // reaches both edges of the 479 wide image.
    p.drawRect(1, 1, 477, 206);
    p.fillRect(QRect(2, 2, 475, 8), ui::colors::navy);
    return pixmap;
}

std::string texto(const QString& s) { return s.toStdString(); }

}  // namespace

QString ocultaSenhas(const QString& texto) {
    static const QRegularExpression assignment(
        QStringLiteral(R"(\b(password|passwd|pwd|senha)(\s*[=:]\s*)('[^']*'|"[^"]*"|[^\s;&,)]+))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression userInfo(QStringLiteral(R"((\b[a-zA-Z][a-zA-Z0-9+.-]*://[^/\s:@]*:)[^@\s/]+@)"));
    QString masked = texto;
    masked.replace(assignment, QStringLiteral("\\1\\2****"));
    masked.replace(userInfo, QStringLiteral("\\1****@"));
    return masked;
}

TF_Erro::TF_Erro(QWidget* parent) : ui::Form(parent) {
    useDialogTranslations();
    setObjectName(QStringLiteral("F_Erro"));
    setBorderStyle(ui::BorderStyle::None);
    setPosition(ui::FormPosition::ScreenCenter);
    setFont(ui::formFont(8));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ui::colors::white);
    setPalette(palette);
    setAutoFillBackground(true);
    setClientSize(479, 208);

    // Must be created before the button, icon and memo: later siblings stack above earlier ones,
    // and this label fills the whole form.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 479, 208);
    Image1->setPixmap(fundo());

    SpeedButton1 = new ui::SpeedButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(270, 169, 100, 25);
    SpeedButton1->setFlat(true);
    QFont bold = ui::formFont(8);
    bold.setBold(true);
    SpeedButton1->setFont(bold);
    QPalette navy = SpeedButton1->palette();
    navy.setColor(QPalette::ButtonText, ui::colors::navy);
    SpeedButton1->setPalette(navy);
    SpeedButton1->setCursor(Qt::PointingHandCursor);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(164, 14, 53, 57);
    Image2->setAttribute(Qt::WA_TranslucentBackground);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(159, 71, 305, 90);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    QPalette memo = Memo1->palette();
    memo.setColor(QPalette::Text, ui::colors::navy);
    memo.setColor(QPalette::Base, ui::colors::white);
    Memo1->setPalette(memo);

    PopupMenu1 = new ui::PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 =
        PopupMenu1->addItem(QStringLiteral("Copiarinformaestcnicas1"), QStringLiteral("Copiar informações técnicas"));
    Fechar1 = PopupMenu1->addItem(QStringLiteral("Fechar1"), QStringLiteral("Fechar"), 13);
    PopupMenu1->attachTo(Memo1);
    // Enter closes wherever the focus is.
    setPopupMenu(PopupMenu1);

    SpeedButton1->OnClick.bind(this, &TF_Erro::SpeedButton1Click);
    Fechar1->OnClick.bind(this, &TF_Erro::SpeedButton1Click);
    Copiarinformaestcnicas1->OnClick.bind(this, &TF_Erro::Copiarinformaestcnicas1Click);

    retranslateUi();
}

void TF_Erro::retranslateUi() {
    setWindowTitle(textoPesquisa("Mensagem"));
    SpeedButton1->setText(textoPesquisa("&OK"));
    Copiarinformaestcnicas1->setText(textoPesquisa("Copiar informações técnicas"));
    Fechar1->setText(textoPesquisa("Fechar"));
}

void TF_Erro::SpeedButton1Click(QObject*) { setModalResult(ui::mrOk); }

QString TF_Erro::memoText() const {
    QString text = Memo1->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void TF_Erro::Copiarinformaestcnicas1Click(QObject*) {
    // memoText() is what the user saw, explanation included; the empty string leaves a blank line
    // between the two sections.
    const QStringList lines = {QStringLiteral("****** Mensagem Exibida ******"), memoText(), QString(),
                               QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    QApplication::clipboard()->setText(text);
}

// noexcept means an escaping exception would end the program, hence the nested handlers: a failure
// in handling is itself shown once, and a failure in showing that is dropped.
void TF_Erro::Translate(QObject*, const std::exception& E) noexcept {
    QString raw;
    // Cleared up front so that details of an earlier exception cannot join this one.
    detalheServidor_.clear();
    try {
        // Masked before use, so the database lookup, the memo and the clipboard get the masked
        // text.
        raw = ocultaSenhas(QString::fromUtf8(E.what()));
        // The engine words what the server said for the user; the server's own
        // text goes with the technical details only.
        if (const auto* e = dynamic_cast<const db::DbError*>(&E);
            e && e->oracleCode() == 0 && !e->sqlstate().empty() && !e->backendMessage().empty())
            detalheServidor_ = QStringLiteral("\r\n") +
                               ocultaSenhas(QString::fromStdString(e->backendMessage() + " (SQLSTATE " + e->sqlstate() + ")"));
        // Tested before the type: a RecusaExplicada whose text holds CTB_ONLINE takes the
        // accounting path, without its explanation.
        if (raw.contains(QLatin1String("CTB_ONLINE"), Qt::CaseSensitive))
            contabilizacaoOnline();
        else if (const auto* recusa = dynamic_cast<const RecusaExplicada*>(&E))
            mostraMensagem(raw, recusa->explicacao());
        else
            mostraMensagem(raw);
    } catch (const std::exception& failure) {
        // What went wrong while handling is shown on the message path; the
        // handler itself never throws.
        try {
            mostraMensagem(ocultaSenhas(QString::fromUtf8(failure.what())));
        } catch (...) {
        }
    } catch (...) {
    }
}

void TF_Erro::mostraMensagem(const QString& mensagem, const QString& explicacao) {
    // The server's text joins the technical message only; the query below gets mensagem without
    // it.
    sMensagemTecnica = mensagem + detalheServidor_;
    detalheServidor_.clear();
    QString shown = mensagem;
    try {
        db::Query query({}, "Data_Base");
        query.sql().add(std::string(module_sql::kMensagemErro));
        query.paramByName("1").setAsString(texto(mensagem));
        query.open();
        // Assigned last, so a failure in any earlier step leaves the raw message in shown.
        shown = QString::fromStdString(query.fieldByName("mensagem").asString());
    } catch (...) {
        // Without the translation (no session yet, a lost connection) the
        // raw message is shown in the same form.
    }
    if (!explicacao.isEmpty()) shown += QStringLiteral("\n\n") + explicacao;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Masked again because the database's wording and the explanation did not pass through the
    // masking in Translate().
    Memo1->setPlainText(ocultaSenhas(shown));
    showModal();
}

// The order is record, report, clear. When recording fails nothing is cleared, and the exception
// goes up to Translate(), which shows it as an ordinary message.
void TF_Erro::contabilizacaoOnline() {
    {
        db::Query grava({}, "Data_Base");
        grava.sql().add(std::string(module_sql::kGravaInconsistencia));
        grava.execSQL();
    }
    const auto zera = [] {
        db::Query query({}, "Data_Base");
        query.sql().add(std::string(module_sql::kZeraInconsistencia));
        query.execSQL();
    };
    try {
        if (MostraInconsistencias) MostraInconsistencias();
    } catch (...) {
        // The clearing also runs when the report fails, so these entries do not turn up in the
        // next one; the rethrow then lets Translate() show the failure.
        zera();
        throw;
    }
    zera();
}

}  // namespace vorna::framework
