/*
 * Builds the report preview window and links its buttons, menu, page box and keys to a page
 * viewer. Execute stores the report and shows the window; the page box gaining focus then leads to
 * Generate, which lays the report out and hands the resulting document to the viewer. Printing and
 * PDF saving work from that document, while CSV saving reads the report itself. Page moves change
 * the viewer first and then copy its page number back into the box. Executed tells whether this
 * showing has its layout, and generating_ keeps a second layout from starting inside a running
 * one.
 */
#include "framework/preview.h"

#include "framework/report_translations.h"
#include "platform/report/csv.h"
#include "platform/report/page_viewer.h"
#include "platform/report/painter.h"
#include "platform/report/report.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/progress_dialog.h"
#include "platform/ui/shortcut.h"
#include "platform/ui/style.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vorna::framework {

namespace {

// Arrows of the page buttons: a bar for first and last, one triangle each.
enum class Arrow { First, Previous, Next, Last };

// Draws the same 12 by 12 picture twice, navy for the normal state and gray for the disabled one,
// so a disabled button shows its own colour instead of one Qt derives.
QIcon arrowIcon(Arrow arrow) {
    QIcon icon;
    for (const bool enabled : {true, false}) {
        QPixmap pixmap(12, 12);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor colour = enabled ? ui::colors::navy : ui::colors::grayText;
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        const bool left = arrow == Arrow::First || arrow == Arrow::Previous;
        QPainterPath triangle;
        if (left) {
            triangle.moveTo(9, 1);
            triangle.lineTo(3, 6);
            triangle.lineTo(9, 11);
        } else {
            triangle.moveTo(3, 1);
            triangle.lineTo(9, 6);
            triangle.lineTo(3, 11);
        }
        triangle.closeSubpath();
        p.drawPath(triangle);
        if (arrow == Arrow::First) p.drawRect(1, 1, 2, 10);
        if (arrow == Arrow::Last) p.drawRect(9, 1, 2, 10);
        // The painter must let go of the pixmap before the icon takes its copy.
        p.end();
        icon.addPixmap(pixmap, enabled ? QIcon::Normal : QIcon::Disabled);
    }
    return icon;
}

// Hands the page box's key presses to the form's handler before the box.
class KeyDownFilter : public QObject {
public:
    // The form is held by reference. The filter is a child of the page box, which itself belongs
    // to the form, so it does not outlive what it refers to.
    KeyDownFilter(TF_Preview& form, QObject* parent) : QObject(parent), form_(form) {}

protected:
    // The handler gets the key by reference and could set it to 0 to stop it here. NumEdit1KeyDown
    // leaves it unchanged, so only Enter is stopped; arrows and Page Up or Down move the view and
    // then still reach the box.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        int key = keyEvent->key();
        // Kept apart because the handler may overwrite key, and the Enter test below needs the key
        // really pressed.
        const int original = key;
        ui::dispatch(watched, [&] { form_.NumEdit1KeyDown(watched, key, keyEvent->modifiers()); });
        // Enter has done its work: the box has nothing to type for it.
        return key == 0 || original == Qt::Key_Return || original == Qt::Key_Enter;
    }

private:
    TF_Preview& form_;
};

// Returns a panel whose vertical layout holds only the caption so far; the caller adds its
// controls below. The label comes back through caption without text, which retranslateUi fills in
// later.
ui::Panel* framedPanel(QWidget* parent, const QString& name, int width, QLabel*& caption) {
    auto* panel = new ui::Panel(parent);
    panel->setObjectName(name);
    panel->setBevelOuter(ui::Panel::BevelKind::Lowered);
    panel->setFixedSize(width, 50);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(4, 2, 4, 4);
    column->setSpacing(2);
    caption = new QLabel(panel);
    caption->setAlignment(Qt::AlignCenter);
    column->addWidget(caption);
    return panel;
}

ui::SpeedButton* pageButton(QWidget* parent, const QString& name, Arrow arrow) {
    auto* button = new ui::SpeedButton(parent);
    button->setObjectName(name);
    button->setGlyph(arrowIcon(arrow));
    button->setFlat(true);
    button->setFixedSize(23, 22);
    return button;
}

}  // namespace

// Creates the widgets first, binds the events next and sets the texts last. A new control with a
// caption needs its text in retranslateUi, not here, or it will not follow a change of language.
TF_Preview::TF_Preview(QWidget* parent) : ui::Form(parent) {
    useReportFormTranslations();
    setObjectName(QStringLiteral("F_Preview"));
    setFont(ui::formFont(8));
    resize(800, 600);
    // Adds the flag to the state already set; the 800 by 600 above is what remains when the user
    // restores the window.
    setWindowState(windowState() | Qt::WindowMaximized);

    ToolBar1 = new ui::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setButtonSize(65, 50);
    ToolBar1->setColor(ui::colors::white);
    ui::setAlign(ToolBar1, ui::Align::Top, 55);
    B_Sair = ToolBar1->addButton(QStringLiteral("B_Sair"), {}, {}, ui::Glyph::Exit);
    B_Imprime = ToolBar1->addButton(QStringLiteral("B_Imprime"), {}, {}, ui::Glyph::Print);
    B_SalvarPDF = ToolBar1->addButton(QStringLiteral("B_SalvarPDF"), {}, {}, ui::Glyph::Save);
    B_SalvarCSV = ToolBar1->addButton(QStringLiteral("B_SalvarCSV"), {}, {}, ui::Glyph::Save);
    for (ui::SpeedButton* button : {B_Sair, B_Imprime, B_SalvarPDF, B_SalvarCSV}) button->setFixedSize(72, 50);
    // Stays off, like its menu item below, until Execute finds table columns in the report.
    B_SalvarCSV->setEnabled(false);
    ToolBar1->addDivider(QStringLiteral("ToolButton1"), 8);

    Panel_Paginacao = framedPanel(ToolBar1, QStringLiteral("Panel_Paginacao"), 170, paginacaoCaption_);
    auto* row = new QHBoxLayout;
    row->setSpacing(1);
    SpeedButton3 = pageButton(Panel_Paginacao, QStringLiteral("SpeedButton3"), Arrow::First);
    SpeedButton4 = pageButton(Panel_Paginacao, QStringLiteral("SpeedButton4"), Arrow::Previous);
    NumEdit1 = new TNumEdit(Panel_Paginacao);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->SetAlignment(TNumEdit::TAlignment::Center);
    NumEdit1->SetDecimals(0);
    NumEdit1->SetValue(1);
    NumEdit1->setFixedWidth(50);
    SpeedButton5 = pageButton(Panel_Paginacao, QStringLiteral("SpeedButton5"), Arrow::Next);
    SpeedButton6 = pageButton(Panel_Paginacao, QStringLiteral("SpeedButton6"), Arrow::Last);
    row->addWidget(SpeedButton3);
    row->addWidget(SpeedButton4);
    row->addWidget(NumEdit1);
    row->addWidget(SpeedButton5);
    row->addWidget(SpeedButton6);
    // QLayout has no addLayout, hence the cast. It holds only as long as framedPanel gives its
    // panels a QVBoxLayout.
    static_cast<QVBoxLayout*>(Panel_Paginacao->layout())->addLayout(row);
    ToolBar1->addControl(Panel_Paginacao);
    ToolBar1->addSeparator(QStringLiteral("ToolButton2"), 4);

    Panel_Zoom = framedPanel(ToolBar1, QStringLiteral("Panel_Zoom"), 150, zoomCaption_);
    AdrockComboBox1 = new QComboBox(Panel_Zoom);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setEditable(false);
    // The three empty entries get their translated names in retranslateUi. AdrockComboBox1Change
    // works by position, so a new or moved entry must be matched there and in its percentage
    // table.
    AdrockComboBox1->addItems({{}, {}, {}, QStringLiteral("10%"), QStringLiteral("25%"), QStringLiteral("50%"),
                               QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%")});
    Panel_Zoom->layout()->addWidget(AdrockComboBox1);
    ToolBar1->addControl(Panel_Zoom);

    Panel1 = new ui::Panel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setBevelOuter(ui::Panel::BevelKind::Lowered);
    ui::setAlign(Panel1, ui::Align::Bottom, 19);
    L_Status = new QLabel(QStringLiteral("..."), Panel1);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    auto* statusRow = new QHBoxLayout(Panel1);
    statusRow->setContentsMargins(4, 0, 4, 0);
    statusRow->addWidget(L_Status);

    ppViewer1 = new report::PageViewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    // Neither the viewer nor its scroll box may take the focus, since the navigation keys are
    // caught by a filter on the page box and would be lost elsewhere.
    ppViewer1->setFocusPolicy(Qt::NoFocus);
    if (ppViewer1->scrollBox()) ppViewer1->scrollBox()->setFocusPolicy(Qt::NoFocus);
    ui::setAlign(ppViewer1, ui::Align::Client);

    PopupMenu1 = new ui::PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Imprime1 = PopupMenu1->addItem(QStringLiteral("Imprime1"), {}, 16464);
    SalvarPDF1 = PopupMenu1->addItem(QStringLiteral("SalvarPDF1"), {}, ui::scCtrl | 'S');
    SalvarCSV1 = PopupMenu1->addItem(QStringLiteral("SalvarCSV1"), {}, ui::scCtrl | ui::scShift | 'S');
    SalvarCSV1->setEnabled(false);
    Irparapgina1 = PopupMenu1->addItem(QStringLiteral("Irparapgina1"), {}, 16455);
    Zoom1 = PopupMenu1->addItem(QStringLiteral("Zoom1"), {}, 16474);
    Sair1 = PopupMenu1->addItem(QStringLiteral("Sair1"), {}, 27);
    setPopupMenu(PopupMenu1);

    // The page box comes first in tab order: it has the focus when shown.
    setTabOrder(NumEdit1, AdrockComboBox1);
    NumEdit1->setFocus();
    NumEdit1->installEventFilter(new KeyDownFilter(*this, NumEdit1));

    // From here on events reach the handlers. A focus event arriving before Execute does no harm,
    // because Generate returns while report_ is null.
    OnShow.bind(this, &TF_Preview::FormShow);
    NumEdit1->OnEnter.bind(this, &TF_Preview::NumEdit1Enter);
    NumEdit1->OnExit.bind(this, &TF_Preview::NumEdit1Exit);
    SpeedButton3->OnClick.bind(this, &TF_Preview::SpeedButton3Click);
    SpeedButton4->OnClick.bind(this, &TF_Preview::SpeedButton4Click);
    SpeedButton5->OnClick.bind(this, &TF_Preview::SpeedButton5Click);
    SpeedButton6->OnClick.bind(this, &TF_Preview::SpeedButton6Click);
    B_Imprime->OnClick.bind(this, &TF_Preview::B_ImprimeClick);
    B_SalvarPDF->OnClick.bind(this, &TF_Preview::B_SalvarPDFClick);
    B_SalvarCSV->OnClick.bind(this, &TF_Preview::B_SalvarCSVClick);
    B_Sair->OnClick.bind(this, &TF_Preview::B_SairClick);
    Imprime1->OnClick.bind(this, &TF_Preview::Imprime1Click);
    SalvarPDF1->OnClick.bind(this, &TF_Preview::SalvarPDF1Click);
    SalvarCSV1->OnClick.bind(this, &TF_Preview::SalvarCSV1Click);
    Irparapgina1->OnClick.bind(this, &TF_Preview::Irparapgina1Click);
    Zoom1->OnClick.bind(this, &TF_Preview::Zoom1Click);
    Sair1->OnClick.bind(this, &TF_Preview::Sair1Click);
    // The activated signal comes only from a choice by the user, so the setCurrentIndex in
    // FormShow neither changes the zoom nor moves the focus.
    connect(AdrockComboBox1, &QComboBox::activated, this,
            ui::guarded(this, [this](int) { AdrockComboBox1Change(AdrockComboBox1); }));
    // Keeps the number in the page box in step when the viewer changes page by itself, not through
    // goToPage.
    connect(ppViewer1, &report::PageViewer::pageChanged, this,
            ui::guarded(this, [this](int) { ppViewer1PageChange(ppViewer1); }));
    connect(ppViewer1, &report::PageViewer::statusChanged, this,
            ui::guarded(this, [this](const QString&) { ppViewer1StatusChange(ppViewer1); }));

    // Must come after the widgets exist, as it writes to nearly all of them and reads the viewer's
    // status.
    retranslateUi();
}

TF_Preview::~TF_Preview() = default;

// Sets texts and button widths only, so it can run again at any time. The zoom entries are renamed
// in place, which leaves the selected one selected.
void TF_Preview::retranslateUi() {
    setWindowTitle(tr("Visualização"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setHint(tr("Fechar a janela"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setHint(tr("Imprimir o relatório"));
    B_SalvarPDF->setText(tr("Salvar &PDF"));
    B_SalvarPDF->setHint(tr("Salvar o relatório em um arquivo PDF"));
    B_SalvarCSV->setText(tr("Salvar &CSV"));
    B_SalvarCSV->setHint(tr("Salvar as linhas do relatório em um arquivo CSV, para uma planilha"));
    paginacaoCaption_->setText(tr("Paginação"));
    zoomCaption_->setText(tr("Zoom"));
    SpeedButton3->setHint(tr("Primeira página"));
    SpeedButton4->setHint(tr("Página anterior"));
    SpeedButton5->setHint(tr("Próxima página"));
    SpeedButton6->setHint(tr("Última página"));
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    AdrockComboBox1->setToolTip(tr("Zoom"));
    AdrockComboBox1->setItemText(0, tr("Largura da Página"));
    AdrockComboBox1->setItemText(1, tr("Página Inteira"));
    AdrockComboBox1->setItemText(2, tr("Tamanho Normal"));
    // A caption longer in another language ("Guardar PDF") widens its button
    // rather than touching the next one.
    for (ui::SpeedButton* button : {B_Sair, B_Imprime, B_SalvarPDF, B_SalvarCSV}) {
        // The ampersand only marks the mnemonic and takes no room in the caption, so it is left
        // out of the measurement.
        QString caption = button->text();
        caption.remove(QLatin1Char('&'));
        QFont bold = button->font();
        bold.setBold(true);
        // The width is the bold caption plus 14 pixels, but at least 72: a caption of 50 pixels
        // gives 64 and so 72, one of 90 gives 104.
        button->setFixedSize(std::max(72, QFontMetrics(bold).horizontalAdvance(caption) + 14), 50);
    }
    Imprime1->setText(tr("Imprime"));
    SalvarPDF1->setText(tr("Salvar PDF"));
    SalvarCSV1->setText(tr("Salvar CSV"));
    Irparapgina1->setText(tr("Ir para página ..."));
    Zoom1->setText(tr("Zoom"));
    Sair1->setText(tr("Sair"));
    ppViewer1StatusChange(ppViewer1);
}

// Keeps a plain pointer and takes no ownership, so the report must stay alive while the window can
// still use it. Button and menu item are switched together, before the window appears.
void TF_Preview::Execute(report::Report& Report) {
    report_ = &Report;
    const bool hasTable = !report::tableColumns(Report).empty();
    B_SalvarCSV->setEnabled(hasTable);
    SalvarCSV1->setEnabled(hasTable);
    showModal();
}

// Lays out the attached report with a progress dialog open. It returns without a word when no
// report is attached or a layout is already running, so callers have to check hasDocument
// afterwards.
void TF_Preview::Generate() {
    // The progress dialog lets events through: a focus change must not start a second layout.
    if (!report_ || generating_) return;
    // Declared outside the block so that the progress dialog is gone and generating_ is false
    // again before the result is used or the window closed.
    std::optional<report::Document> document;
    {
        // Resets the flag on leaving the block even if the layout throws; otherwise no later call
        // could generate anything.
        const QScopedValueRollback generating(generating_, true);
        ui::ProgressDialog progress(this, tr("Visualização"), tr("Preparando o relatório: página %1..."));
        // The callback passes the counts to the dialog and returns its answer to the layout, which
        // is how a cancel gets through; the result is then empty.
        document = report_->generate([&](int rows, int total, int pages) { return progress.step(rows, total, pages); });
    }
    if (!document) {
        // Closed once the window's own loop runs: closing while it is being shown would end nothing.
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    ppViewer1->setDocument(std::make_shared<report::Document>(std::move(*document)));
    // Set only after the viewer has its document. A cancelled layout leaves it false, so the
    // layout still counts as not done.
    Executed = true;
}

// Clearing Executed makes each showing lay the report out afresh, even when the viewer still holds
// a document from before. It has to happen before the focus check below, or NumEdit1Enter would
// return at once.
void TF_Preview::FormShow(QObject*) {
    Executed = false;
    AdrockComboBox1->setCurrentIndex(0);
    // Generation waits for the page box's first focus; when the box had it
    // before the window was shown, that moment is now.
    if (NumEdit1->hasFocus()) NumEdit1Enter(NumEdit1);
}

// The box gains the focus many times, for instance after each zoom choice; Executed limits the
// layout to the first of them.
void TF_Preview::NumEdit1Enter(QObject*) {
    if (Executed) return;
    Generate();
}

// Serves both leaving the box and pressing Enter in it. A number out of range is allowed here,
// since goToPage brings it back.
void TF_Preview::NumEdit1Exit(QObject*) { goToPage(static_cast<int>(NumEdit1->GetValue())); }

// Limits the page to the document: with 12 pages, 99 becomes 12 and 0 becomes 1. The inner max
// keeps the upper bound at 1 or more, as std::clamp is undefined when the upper bound lies below
// the lower.
void TF_Preview::goToPage(int page) {
    if (!ppViewer1->hasDocument()) return;
    ppViewer1->setCurrentPage(std::clamp(page, 1, std::max(1, ppViewer1->pageCount())));
    ppViewer1->showPageTop();
    // Called directly so that the box is corrected even if the page stays the same: on page 12 of
    // 12, a typed 99 must turn back into 12.
    ppViewer1PageChange(ppViewer1);
}

// One increment is one single step of the bar. QScrollBar limits the value to its own range, so
// the ends need no check.
void TF_Preview::scrollVertically(int increments) {
    if (QScrollBar* bar = ppViewer1->verticalBar()) bar->setValue(bar->value() + increments * bar->singleStep());
}

void TF_Preview::scrollHorizontally(int increments) {
    if (QScrollBar* bar = ppViewer1->horizontalBar()) bar->setValue(bar->value() + increments * bar->singleStep());
}

// Moves the view for keys pressed in the page box. Keys not listed return early; the others end by
// bringing the page number in the box up to date.
void TF_Preview::NumEdit1KeyDown(QObject*, int& Key, Qt::KeyboardModifiers Shift) {
    QScrollBar* bar = ppViewer1->verticalBar();
    if (!bar) return;
    // Only Shift, Ctrl and Alt are compared, so Ctrl+Home on the numeric keypad, which carries a
    // keypad flag as well, still counts as Ctrl alone.
    const bool ctrlAlone = (Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    const int page = ppViewer1->currentPage();
    switch (Key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: NumEdit1Exit(NumEdit1); break;
        case Qt::Key_PageUp:
            if (bar->value() > ppViewer1->pageTopPosition(page)) {
                // Goes up ten steps but stops at the top of the page, and only the next press
                // turns to the end of the previous page. With steps of 20, the page top at 1000
                // and the bar at 1100, 900 is raised to 1000.
                bar->setValue(std::max(bar->value() - 10 * bar->singleStep(), ppViewer1->pageTopPosition(page)));
            } else if (page > 1) {
                ppViewer1->setCurrentPage(page - 1);
                ppViewer1->showPageBottom();
            }
            break;
        case Qt::Key_PageDown:
            if (bar->value() >= ppViewer1->pageBottomPosition(page)) {
                if (page < ppViewer1->pageCount()) ppViewer1->setCurrentPage(page + 1);
                ppViewer1->showPageTop();
            } else {
                // Goes down ten steps but stops at the bottom of the page: with steps of 20, the
                // bottom at 1500 and the bar at 1400, 1600 is cut to 1500. The next press then
                // finds the bottom reached and turns the page.
                bar->setValue(std::min(bar->value() + 10 * bar->singleStep(), ppViewer1->pageBottomPosition(page)));
            }
            break;
        case Qt::Key_End:
            if (ctrlAlone) {
                SpeedButton6Click(SpeedButton6);
            } else {
                ppViewer1->showPageBottom();
            }
            break;
        case Qt::Key_Home:
            if (ctrlAlone) {
                SpeedButton3Click(SpeedButton3);
            } else {
                ppViewer1->showPageTop();
            }
            break;
        case Qt::Key_Left: scrollHorizontally(-1); break;
        case Qt::Key_Right: scrollHorizontally(1); break;
        case Qt::Key_Up: scrollVertically(-1); break;
        case Qt::Key_Down: scrollVertically(1); break;
        // Digits and other editing keys must leave here. Going on to ppViewer1PageChange would
        // replace a half-typed number with the current page.
        default: return;
    }
    ppViewer1->letGoOfFirstPageTop();
    ppViewer1PageChange(ppViewer1);
}

// These four need no check at either end because goToPage limits the page: Previous on page 1 asks
// for 0 and gets 1.
void TF_Preview::SpeedButton3Click(QObject*) { goToPage(1); }
void TF_Preview::SpeedButton4Click(QObject*) { goToPage(ppViewer1->currentPage() - 1); }
void TF_Preview::SpeedButton5Click(QObject*) { goToPage(ppViewer1->currentPage() + 1); }
void TF_Preview::SpeedButton6Click(QObject*) { goToPage(ppViewer1->pageCount()); }

// Items 0 to 2 are the named modes and items 3 to 8 index kPercent after subtracting 3: item 4
// gives kPercent[1], 25, so a factor of 0.25. With nothing selected the index is -1 and the zoom
// stays as it is.
void TF_Preview::AdrockComboBox1Change(QObject*) {
    static constexpr double kPercent[] = {10, 25, 50, 75, 100, 150};
    const int item = AdrockComboBox1->currentIndex();
    if (item == 0) {
        ppViewer1->setZoomMode(QPrintPreviewWidget::FitToWidth);
    } else if (item == 1) {
        ppViewer1->setZoomMode(QPrintPreviewWidget::FitInView);
    } else if (item == 2) {
        ppViewer1->setZoomMode(QPrintPreviewWidget::CustomZoom);
        ppViewer1->setZoomFactor(1.0);
    } else if (item >= 3 && item < 9) {
        ppViewer1->setZoomMode(QPrintPreviewWidget::CustomZoom);
        ppViewer1->setZoomFactor(kPercent[item - 3] / 100.0);
    }
    // Returns the focus to the page box, where the navigation keys are handled.
    NumEdit1->setFocus();
}

// Writes only when the number differs, so an unchanged box is not disturbed. Without a document
// there is no page to show and the box keeps its value.
void TF_Preview::ppViewer1PageChange(QObject*) {
    if (ppViewer1->hasDocument() && static_cast<int>(NumEdit1->GetValue()) != ppViewer1->currentPage())
        NumEdit1->SetValue(ppViewer1->currentPage());
}

void TF_Preview::ppViewer1StatusChange(QObject*) {
    const QString status = ppViewer1->statusText();
    L_Status->setText(status.isEmpty() ? QStringLiteral("...") : status);
}

// Lays the report out first if the viewer has nothing yet. The second check is needed because
// Generate may be cancelled, or may return at once while another layout runs.
void TF_Preview::B_ImprimeClick(QObject*) {
    if (!ppViewer1->hasDocument()) Generate();
    if (ppViewer1->hasDocument()) report::printWithDialog(*ppViewer1->document(), this);
}

void TF_Preview::B_SalvarPDFClick(QObject*) {
    if (!ppViewer1->hasDocument()) Generate();
    if (ppViewer1->hasDocument()) report::savePdfWithDialog(*ppViewer1->document(), this);
}

// Needs no laid-out document, because the table is taken from the report. The enabled state stands
// for "has a table" and also covers calls that do not come from the button.
void TF_Preview::B_SalvarCSVClick(QObject*) {
    if (report_ && B_SalvarCSV->isEnabled()) report::saveCsvWithDialog(*report_, this);
}

void TF_Preview::B_SairClick(QObject*) { close(); }

// The menu items press the matching tool bar buttons, so a change to a button's handler applies to
// both.
void TF_Preview::Imprime1Click(QObject*) { B_Imprime->Click(); }
void TF_Preview::SalvarPDF1Click(QObject*) { B_SalvarPDF->Click(); }
void TF_Preview::SalvarCSV1Click(QObject*) { B_SalvarCSV->Click(); }
void TF_Preview::Irparapgina1Click(QObject*) { NumEdit1->setFocus(); }
void TF_Preview::Zoom1Click(QObject*) { AdrockComboBox1->setFocus(); }
void TF_Preview::Sair1Click(QObject*) { B_Sair->Click(); }

}  // namespace vorna::framework
