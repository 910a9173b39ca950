#pragma once
// The default layout of the module's band reports: A4 portrait, 10 mm
// margins, Arial 10; a header with the company logo and the title at the
// right, a footer with the firm's name, the date and time of printing and the
// page number. Positions are in the designer's screen pixels.
#include "platform/report/report.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

namespace vorna::framework {

// The company-logo routine the reports call (the current company's logo, or
// nothing). The module installs its shared routine at load; unset, reports
// print without a logo.
using CompanyLogoRoutine = std::function<std::optional<QImage>()>;
void setCompanyLogoRoutine(CompanyLogoRoutine routine);

class TF_Relatorio_Default5 : public report::Report {
public:
    explicit TF_Relatorio_Default5(QWidget* owner = nullptr);

    report::Band* QRBand2;          // page header
    report::Image* QRImage1;        // company logo
    report::Label* QRLabel1;        // report title
    report::Shape* QRShape2;        // line under the header
    report::Band* QRBand4;          // page footer
    report::Shape* ShapeRodape;     // line over the footer
    report::Label* QRLabel4;        // " VORNA - Sistemas Corporativos"
    report::Label* QRLabel5;        // "Emissão:"
    report::SysData* QRSysData1;    // date and time of printing
    report::Label* QRLabel6;        // "Página:"
    report::SysData* QRSysData2;    // page number

    // Both load the logo once per report object; a failure leaves it empty.
    void QuickRepBeforePrint(report::Report& Sender);
    void QRBand2BeforePrint(report::Band& Sender, bool& PrintBand);

    // The window a preview or print dialog belongs to.
    QWidget* owner() const { return owner_; }

    // Shows the report in the preview form (modal).
    void Preview();

private:
    void loadLogo();

    QWidget* owner_;
};

}  // namespace vorna::framework
