/*
 * Sets up a page header and footer for reports to build on and opens the result in the preview
 * window. The logo comes from one routine shared by all reports of this class, installed through
 * setCompanyLogoRoutine and called only when printing begins or a header is printed.
 */
#include "framework/relatorio_default5.h"

#include "framework/preview.h"
#include "framework/report_translations.h"

#include <QCoreApplication>

namespace vorna::framework {

namespace {

// A static inside the function exists from its first use, so the routine can be installed during
// start-up whatever the order in which globals are built.
CompanyLogoRoutine& logoRoutine() {
    static CompanyLogoRoutine routine;
    return routine;
}

// The context must match the one in the translation catalogue; otherwise the Portuguese source
// text comes back.
QString tr(const char* text) {
    return QCoreApplication::translate("vorna::framework::TF_Relatorio_Default5", text);
}

QFont arial(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

void setCompanyLogoRoutine(CompanyLogoRoutine routine) { logoRoutine() = std::move(routine); }

TF_Relatorio_Default5::TF_Relatorio_Default5(QWidget* owner) : owner_(owner) {
    useReportFormTranslations();
    unit = report::Unit::ScreenPixel;
    title = tr("Visualização");
    paperMm = QSizeF(210, 297);
    marginsMm = QMarginsF(10, 10, 10, 10);
    font = arial(10);
    // Read only after unit, paper and margins are set, since the width follows from them: 210 mm
    // less two margins of 10 leaves 190 mm. Items placed at right less their own width end exactly
    // at the right margin.
    const double right = contentWidth();

    QRBand2 = addBand(report::BandType::PageHeader, 56, QStringLiteral("QRBand2"));
    QRImage1 = QRBand2->add<report::Image>(QStringLiteral("QRImage1"));
    QRImage1->width = 145;
    QRImage1->height = 47;
    QRLabel1 = addText<report::Label>(*QRBand2, QStringLiteral("QRLabel1"), right - 400, 16);
    QRLabel1->text = tr("Título do Relatório");
    QRLabel1->font = arial(14);
    QRLabel1->alignment = Qt::AlignRight;
    // With automatic sizing off, the label keeps its 400 pixels and the title is aligned to the
    // right within them.
    QRLabel1->autoSize = false;
    QRLabel1->width = 400;
    QRLabel1->height = 23;
    QRShape2 = QRBand2->add<report::Shape>(QStringLiteral("QRShape2"));
    QRShape2->top = 48;
    QRShape2->height = 6;
    QRShape2->width = right;

    QRBand4 = addBand(report::BandType::PageFooter, 33, QStringLiteral("QRBand4"));
    ShapeRodape = QRBand4->add<report::Shape>(QStringLiteral("ShapeRodape"));
    ShapeRodape->height = 4;
    ShapeRodape->width = right;
    QRLabel4 = addText<report::Label>(*QRBand4, QStringLiteral("QRLabel4"), 0, 10);
    QRLabel4->text = tr(" VORNA - Sistemas Corporativos");
    QRLabel5 = addText<report::Label>(*QRBand4, QStringLiteral("QRLabel5"), 400, 10);
    QRLabel5->text = tr("Emissão:");
    QRSysData1 = addText<report::SysData>(*QRBand4, QStringLiteral("QRSysData1"), 458, 10);
    QRSysData1->data = report::SysData::Kind::DateTime;
    QRLabel6 = addText<report::Label>(*QRBand4, QStringLiteral("QRLabel6"), 610, 10);
    QRLabel6->text = tr("Página:");
    QRSysData2 = addText<report::SysData>(*QRBand4, QStringLiteral("QRSysData2"), right - 58, 10);
    QRSysData2->data = report::SysData::Kind::PageNumber;
    QRSysData2->alignment = Qt::AlignRight;
    QRSysData2->width = 58;
    // The casts give the list a single element type, which the loop over a braced list requires.
    for (report::TextPrintable* text : {static_cast<report::TextPrintable*>(QRLabel4), static_cast<report::TextPrintable*>(QRLabel5),
                                        static_cast<report::TextPrintable*>(QRSysData1), static_cast<report::TextPrintable*>(QRLabel6),
                                        static_cast<report::TextPrintable*>(QRSysData2)})
        text->font = arial(8);

    BeforePrint.bind(this, &TF_Relatorio_Default5::QuickRepBeforePrint);
    QRBand2->BeforePrint.bind(this, &TF_Relatorio_Default5::QRBand2BeforePrint);
}

void TF_Relatorio_Default5::QuickRepBeforePrint(report::Report&) { loadLogo(); }

void TF_Relatorio_Default5::QRBand2BeforePrint(report::Band&, bool&) { loadLogo(); }

// The image's tag serves as the "already tried" mark; a report that sets it to anything but 0
// keeps its own picture. While the image is disabled the mark stays unset, so enabling it later
// still loads the logo.
void TF_Relatorio_Default5::loadLogo() {
    if (!QRImage1->enabled || QRImage1->tag != 0) return;
    // Marked before the call, so a routine that fails or has no logo is not asked again at each
    // page header.
    QRImage1->tag = 1;
    try {
        if (logoRoutine())
            if (std::optional<QImage> logo = logoRoutine()()) QRImage1->picture = *logo;
    } catch (...) {
        // A report prints without its logo rather than not at all.
    }
}

// The form lives only for this call and works on this very report, which must not be destroyed
// while the window is open.
void TF_Relatorio_Default5::Preview() {
    auto preview = ui::createForm<TF_Preview>(owner_);
    preview->Execute(*this);
}

}  // namespace vorna::framework
