// The designed listing of the inconsistency form, in millimetres on A4.
#include "reports/processar_contabilizacao_inconsistencia.h"

#include <QCoreApplication>

namespace vorna::reports {

namespace {

// The lookup context is the form's qualified class name, so texts used by these free functions are
// translated together with the form's own. A text without a translation comes back unchanged.
QString tr(const char* text) {
    return QCoreApplication::translate("vorna::reports::TF_ProcessarContabilizacaoInconsistencia", text);
}

QFont arial(int points, bool bold = false, bool italic = false) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Starts at the band's left edge and is as high as its pen is wide, 0.265 mm, so callers choose
// only the position from the top and the length.
report::Shape* regua(report::Band& band, double top, double width) {
    auto* line = band.add<report::Shape>();
    line->shape = report::Shape::Kind::HorizontalLine;
    line->left = 0;
    line->top = top;
    line->width = width;
    line->height = 0.265;
    line->penWidth = 0.265;
    return line;
}

// Gives the label no name of its own and returns it, so that a caller can go on to fix its box or
// keep the pointer for later.
report::Label* rotulo(report::Report& r, report::Band& band, const QString& text, double left, double top,
                      const QFont& font) {
    auto* label = r.addText<report::Label>(band, {}, left, top);
    label->font = font;
    label->text = text;
    return label;
}

}  // namespace

// Builds Relatorio from the top of the page down: paper and font, header band, detail band, footer
// band. Q_Relatorio is taken as it stands at the call, so it has to be set before. Afterwards
// lblEmpresa and lblPeriodo point at labels in the header.
void TF_ProcessarContabilizacaoInconsistencia::montaRelatorio() {
    report::Report& r = Relatorio;
    r.unit = report::Unit::Millimetre;
    r.paperMm = QSizeF(210.079, 296.863);
    r.marginsMm = QMarginsF(6.35, 6.35, 6.35, 19.05);
    r.font = arial(8);
    r.dataSet = Q_Relatorio;
    r.title = tr("Relação Inconsistências Contabilização");
    const double pageWidth = 202.142;

    report::Band& header = *r.addBand(report::BandType::PageHeader, 38.1, QStringLiteral("ppHeaderBand1"));
    report::Label* title = rotulo(r, header, tr("Relação Inconsistências Contabilização"), 99.748, 11.377,
                                  arial(14, true));
    // With automatic sizing off, the right-aligned title ends at 99.748 + 97.102 = 196.85 mm
    // whatever the length of its translation.
    title->autoSize = false;
    title->width = 97.102;
    title->height = 5.821;
    title->alignment = Qt::AlignRight;
    regua(header, 18.256, pageWidth);
    rotulo(r, header, tr("Empresa:"), 0.794, 20.638, arial(9, false, true));
    // The dash stays until a value is written through the kept pointer. The fixed box below ends
    // at 15.61 + 113.242 = 128.852 mm.
    lblEmpresa = rotulo(r, header, QStringLiteral("-"), 15.61, 20.638, arial(9));
    lblEmpresa->autoSize = false;
    lblEmpresa->width = 113.242;
    lblEmpresa->height = 3.969;
    rotulo(r, header, tr("Período:"), 2.117, 25.4, arial(9, false, true));
    lblPeriodo = rotulo(r, header, QStringLiteral("-"), 15.61, 25.4, arial(9));
    lblPeriodo->autoSize = false;
    lblPeriodo->width = 67.733;
    lblPeriodo->height = 3.969;
    regua(header, 32.808, pageWidth);
    struct Titulo {
        const char* text;
        double left;
    };
    // Titles have their own positions, which need not match the fields' left edges. CHAVE is
    // right-aligned from 30.956 to 30.956 + 17.463 = 48.419 mm, so its title starts at 40.217,
    // nearer the end of the column.
    for (const Titulo& t : {Titulo{"Empresa", 0.794}, Titulo{"Data", 13.229}, Titulo{"Chave", 40.217},
                            Titulo{"Espécie", 49.477}, Titulo{"Documento", 86.519}, Titulo{"Descrição", 107.95}})
        rotulo(r, header, tr(t.text), t.left, 33.338, arial(8));
    regua(header, 37.306, pageWidth);

    report::Band& detail = *r.addBand(report::BandType::Detail, 3.704, QStringLiteral("ppDetailBand1"));
    struct Campo {
        const char* field;
        double left;
        double width;
        Qt::Alignment alignment;
    };
    // DESCRICAO_ERRO has to stay last: the code after the loop takes the band's last printable as
    // the memo and casts it to DBText without a check.
    for (const Campo& c : {Campo{"CODIGO_EMPRESA", 0.529, 11.113, Qt::AlignRight},
                           Campo{"DATA", 13.229, 16.933, Qt::AlignLeft}, Campo{"CHAVE", 30.956, 17.463, Qt::AlignRight},
                           Campo{"ESPECIE", 49.213, 35.983, Qt::AlignLeft},
                           Campo{"DOCUMENTO", 86.519, 20.638, Qt::AlignLeft},
                           Campo{"DESCRICAO_ERRO", 107.95, 85.461, Qt::AlignLeft}}) {
        auto* text = r.addText<report::DBText>(detail, QString::fromLatin1(c.field), c.left, 0);
        text->dataField = QString::fromLatin1(c.field);
        text->autoSize = false;
        text->width = c.width;
        text->height = 3.704;
        text->alignment = c.alignment;
    }
    // The description is a memo that stretches downwards, wrapping at words.
    auto* memo = static_cast<report::DBText*>(detail.printables().back().get());
    memo->wordWrap = true;
    memo->autoStretch = true;

    report::Band& footer = *r.addBand(report::BandType::PageFooter, 5.027, QStringLiteral("ppFooterBand1"));
    // The rule lies on the band's upper edge; the footer texts start 0.794 mm below it.
    regua(footer, 0, pageWidth);
    const QFont nine = arial(9);
    rotulo(r, footer, QStringLiteral("Vorna - Sistemas Corporativos - RB"), 0, 0.794, nine);
    rotulo(r, footer, tr("Emissão:"), 138.377, 0.794, nine);
    auto* date = r.addText<report::SysData>(footer, QStringLiteral("ppSystemVariable1"), 153.723, 0.794);
    date->font = nine;
    date->data = report::SysData::Kind::Date;
    rotulo(r, footer, tr("Pag.:"), 178.859, 0.794, nine);
    auto* page = r.addText<report::SysData>(footer, QStringLiteral("ppSystemVariable2"), 194.998, 0.794);
    page->font = nine;
    page->data = report::SysData::Kind::PageNumber;
    page->alignment = Qt::AlignRight;
}

}  // namespace vorna::reports
