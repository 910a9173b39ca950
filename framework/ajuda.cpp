/*
 * Shows the help of a screen in a modal window: its purpose, then a table of its parts and one of
 * its keys. mostraAjuda creates the dialog, hands it the content and runs it. The content is kept
 * in the form, so retranslateUi can rebuild title, button and HTML from it at any time, after
 * which the height is fitted to the text. Enter, Escape and the button all close it with the same
 * result.
 */
#include "framework/ajuda.h"

#include "framework/translations.h"
#include "platform/ui/align_layout.h"
#include "platform/ui/modal_result.h"
#include "platform/ui/style.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace vorna::framework {

QString textoAjuda(const char* portuguese) {
    // The catalogue is requested on each call, before the lookup, so no caller has to prepare it.
    useFrameworkCatalogue(QStringLiteral("vorna_ajuda"));
    return QCoreApplication::translate("vorna::framework::Ajuda", portuguese);
}

namespace {

constexpr int kRodape = 38;  // the strip with the button

QString tabela(const QString& titulo, const std::vector<std::pair<QString, QString>>& linhas) {
    // An empty list gives no HTML at all, so its heading does not appear either.
    if (linhas.empty()) return {};
    QString html = QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"3\">").arg(titulo.toHtmlEscaped());
    // Name and text go through a single arg call, which replaces both places in one pass; a %2
    // inside a name is therefore left as it is.
    for (const auto& [nome, texto] : linhas)
        html += QStringLiteral("<tr><td valign=\"top\"><b>%1</b></td><td>%2</td></tr>")
                    .arg(nome.toHtmlEscaped(), texto.toHtmlEscaped());
    return html + QStringLiteral("</table>");
}

}  // namespace

TF_Ajuda::TF_Ajuda(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("F_Ajuda"));
    setBorderStyle(ui::BorderStyle::Sizeable);
    setBorderIcons(ui::biSystemMenu);
    setPosition(ui::FormPosition::ScreenCenter);
    setFont(ui::formFont(9));
    setKeyPreview(true);
    setClientSize(560, 480);

    auto* rodape = new QWidget(this);
    ui::setAlign(rodape, ui::Align::Bottom, kRodape);
    B_OK = new ui::SpeedButton(rodape);
    B_OK->setObjectName(QStringLiteral("B_OK"));
    auto* botoes = new QHBoxLayout(rodape);
    botoes->setContentsMargins(8, 4, 8, 8);
    botoes->addStretch();
    botoes->addWidget(B_OK);
    Texto = new QTextBrowser(this);
    Texto->setObjectName(QStringLiteral("Texto"));
    Texto->setOpenLinks(false);
    ui::setAlign(Texto, ui::Align::Client);

    B_OK->OnClick.bind(this, &TF_Ajuda::B_OKClick);
    OnKeyPress.bind(this, &TF_Ajuda::FormKeyPress);
    retranslateUi();
}

void TF_Ajuda::mostra(const AjudaTela& ajuda) {
    ajuda_ = ajuda;
    retranslateUi();
}

void TF_Ajuda::retranslateUi() {
    // Ampersands are removed from a copy of the title, as a window title would show them
    // literally; the stored title keeps them.
    setWindowTitle(ajuda_.titulo.isEmpty() ? textoAjuda("Ajuda")
                                           : textoAjuda("Ajuda: %1").arg(QString(ajuda_.titulo).remove(QLatin1Char('&'))));
    B_OK->setText(textoAjuda("&OK"));
    QString html;
    if (!ajuda_.finalidade.isEmpty()) html += QStringLiteral("<p>%1</p>").arg(ajuda_.finalidade.toHtmlEscaped());
    html += tabela(textoAjuda("Partes da tela"), ajuda_.partes);
    html += tabela(textoAjuda("Teclas"), ajuda_.atalhos);
    Texto->setHtml(html);
    ajustaAltura();
}

void TF_Ajuda::ajustaAltura() {
    // As tall as the text, within the screen (a small one scrolls the text).
    QTextDocument* documento = Texto->document();
    // The width must be set first, since the height depends on where lines wrap. Room for the
    // scroll bar is always deducted.
    documento->setTextWidth(width() - 2 * Texto->frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 4);
    const int texto = static_cast<int>(std::ceil(documento->size().height())) + 2 * Texto->frameWidth() + 4;
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    const int maximo = tela ? tela->availableGeometry().height() - 120 : 600;  // the title bar and a margin
    // std::clamp needs its upper bound to be no lower than 200. With 300 pixels available maximo
    // is 180, so the inner max raises it to 200; with 1080 it stays 960.
    setClientSize(width(), std::clamp(texto + kRodape, 200, std::max(200, maximo)));
}

QString TF_Ajuda::textoMostrado() const { return Texto->toPlainText(); }

void TF_Ajuda::B_OKClick(QObject*) { setModalResult(ui::mrOk); }

void TF_Ajuda::FormKeyPress(QObject*, QChar& Key) {
    // Escape and Enter close it, wherever the focus is.
    if (Key == QChar(27) || Key == QChar(13)) {
        Key = QChar();
        setModalResult(ui::mrOk);
    }
}

void mostraAjuda(const AjudaTela& ajuda) {
    auto dialog = ui::createForm<TF_Ajuda>();
    dialog->mostra(ajuda);
    dialog->showModal();
}

}  // namespace vorna::framework
