#pragma once
// The preview window of the module's reports: a maximised window around the
// page viewer with a tool bar (close, print, save as PDF or CSV, the page panel with
// its go-to-page box, the zoom list), a status line and a popup menu. The
// report is laid out when the page box first gets the focus, which happens
// as the window is shown; a long layout shows a progress dialog whose cancel
// closes the window.
#include "framework/num_edit.h"
#include "platform/ui/controls/panel.h"
#include "platform/ui/controls/popup_menu.h"
#include "platform/ui/controls/speed_button.h"
#include "platform/ui/controls/tool_bar.h"
#include "platform/ui/form.h"

#include <QComboBox>
#include <QLabel>

namespace vorna::report {
class PageViewer;
class Report;
}  // namespace vorna::report

namespace vorna::framework {

class TF_Preview : public ui::Form {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    report::PageViewer* ppViewer1;
    ui::Panel* Panel1;
    QLabel* L_Status;
    ui::ToolBar* ToolBar1;
    ui::SpeedButton* B_Sair;
    ui::SpeedButton* B_Imprime;
    ui::SpeedButton* B_SalvarPDF;
    ui::SpeedButton* B_SalvarCSV;
    ui::Panel* Panel_Paginacao;
    ui::SpeedButton* SpeedButton3;
    ui::SpeedButton* SpeedButton4;
    ui::SpeedButton* SpeedButton5;
    ui::SpeedButton* SpeedButton6;
    TNumEdit* NumEdit1;
    ui::Panel* Panel_Zoom;
    QComboBox* AdrockComboBox1;
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Imprime1;
    ui::MenuItem* SalvarPDF1;
    ui::MenuItem* SalvarCSV1;
    ui::MenuItem* Irparapgina1;
    ui::MenuItem* Zoom1;
    ui::MenuItem* Sair1;

    // The report has been laid out into the viewer.
    bool Executed = false;

    // Attaches the report and shows the window modally.
    void Execute(report::Report& Report);
    report::Report* report() const { return report_; }

    void FormShow(QObject* Sender);
    void NumEdit1Enter(QObject* Sender);
    void NumEdit1Exit(QObject* Sender);
    void NumEdit1KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void SpeedButton3Click(QObject* Sender);
    void SpeedButton4Click(QObject* Sender);
    void SpeedButton5Click(QObject* Sender);
    void SpeedButton6Click(QObject* Sender);
    void AdrockComboBox1Change(QObject* Sender);
    void ppViewer1PageChange(QObject* Sender);
    void ppViewer1StatusChange(QObject* Sender);
    void B_ImprimeClick(QObject* Sender);
    void B_SalvarPDFClick(QObject* Sender);
    // The report's table to a CSV file (enabled for reports that have one).
    void B_SalvarCSVClick(QObject* Sender);
    void B_SairClick(QObject* Sender);
    void Imprime1Click(QObject* Sender);
    void SalvarPDF1Click(QObject* Sender);
    void SalvarCSV1Click(QObject* Sender);
    void Irparapgina1Click(QObject* Sender);
    void Zoom1Click(QObject* Sender);
    void Sair1Click(QObject* Sender);

    // Lays the report out into the viewer now (as the page box's first focus
    // does). Cancelled in its progress dialog, it closes the window instead.
    void Generate();

protected:
    void retranslateUi() override;

private:
    void goToPage(int page);
    void scrollVertically(int increments);
    void scrollHorizontally(int increments);

    report::Report* report_ = nullptr;
    bool generating_ = false;
    QLabel* paginacaoCaption_;
    QLabel* zoomCaption_;
};

}  // namespace vorna::framework
