// The preview form, driven through real key events and clicks on the
// offscreen platform: generation on the page box's first focus, page buttons,
// the page box's keys, zoom list, popup shortcuts, printing and saving as PDF.
#include "preview_fixture.h"
#include "report_support.h"

#include "framework/listagem5.h"
#include "framework/preview.h"
#include "platform/db/dataset/client_dataset.h"
#include "platform/report/page_viewer.h"
#include "platform/report/painter.h"
#include "platform/ui/languages.h"
#include "platform/ui/testing/scripted_messages.h"
#include "platform/ui/testing/scripted_modal.h"
#include "tests/support/keys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QGraphicsView>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::framework;
using vorna::testing::pressKey;
using vorna::testing::typeText;

namespace {

// A listing of 4 pages (about 55 rows a page).
class PreviewTest : public test::ListingPreviewTest {
protected:
    // These two helpers read the viewer itself, so a check that pairs them with NumEdit1 or
    // L_Status compares two separate places that have to agree. Pages count from 1; scroll() is
    // the raw scroll bar value, comparable with pageTopPosition() and pageBottomPosition().
    static int page(TF_Preview& f) { return f.ppViewer1->currentPage(); }
    static int scroll(TF_Preview& f) { return f.ppViewer1->verticalBar()->value(); }
};

TEST_F(PreviewTest, ShowingGeneratesTheReportOnThePageBoxFocus) {
    // A form that was only constructed, never executed, shows the state before generation: not
    // Executed and a placeholder status.
    TF_Preview unshown;
    EXPECT_FALSE(unshown.Executed);
    EXPECT_EQ(unshown.L_Status->text(), "...");
    EXPECT_EQ(unshown.AdrockComboBox1->count(), 9);
    preview([&](TF_Preview& f) {
        EXPECT_TRUE(f.Executed);
        EXPECT_TRUE(f.NumEdit1->hasFocus());
        // An ASSERT inside the lambda leaves only the lambda, which is enough here to skip the
        // page checks when there is no document.
        ASSERT_TRUE(f.ppViewer1->hasDocument());
        // 200 rows at about 55 a page fill three pages (165 rows) and leave some 35 for the
        // fourth.
        EXPECT_EQ(f.ppViewer1->pageCount(), 4);
        EXPECT_EQ(page(f), 1);
        EXPECT_EQ(f.NumEdit1->GetValue(), 1);
        EXPECT_EQ(f.L_Status->text(), "Página 1 de 4");
        EXPECT_EQ(f.AdrockComboBox1->currentText(), "Largura da Página");
        EXPECT_EQ(f.ppViewer1->zoomMode(), QPrintPreviewWidget::FitToWidth);
        EXPECT_EQ(f.windowTitle(), "Visualização");
        EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    });
}

// Goes in through listing.Preview() instead of the fixture's preview(), so the listing creates and
// runs the form itself. The local modal hides the fixture's member of the same name, and shown()
// and leftOpen() therefore speak of this run alone.
TEST_F(PreviewTest, TheListingPreviewsInThePreviewForm) {
    ui::ScriptedModal modal;
    ui::ScopedModalRunner scoped(modal);
    // Kept outside the script because it is compared after Preview() has returned; a script that
    // never ran would leave 0 and fail the last check.
    int pages = 0;
    modal.queue([&](ui::Form& form) {
        auto& f = static_cast<TF_Preview&>(form);
        pages = f.ppViewer1->pageCount();
        // The page box already has the focus on opening, so the focus is moved away first;
        // otherwise Ctrl+G could do nothing and the check would still pass.
        f.AdrockComboBox1->setFocus();
        pressKey(f, Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(f.NumEdit1->hasFocus());
        pressKey(f, Qt::Key_Escape);
    });
    listing.Preview();
    EXPECT_EQ(modal.shown(), QStringList{"F_Preview"});
    EXPECT_TRUE(modal.leftOpen().isEmpty());
    EXPECT_EQ(pages, 4);
}

// Walks the four buttons over both ends: last (1 to 4), next (stays at 4), previous (3), first
// (1), previous (stays at 1), next (2). At either end a click neither wraps round nor leaves the
// range. The status and the page box follow the viewer.
TEST_F(PreviewTest, PageButtonsMoveAcrossThePages) {
    preview([&](TF_Preview& f) {
        f.SpeedButton6->click();
        EXPECT_EQ(page(f), 4);
        EXPECT_EQ(f.L_Status->text(), "Página 4 de 4");
        EXPECT_EQ(f.NumEdit1->GetValue(), 4);
        f.SpeedButton5->click();
        EXPECT_EQ(page(f), 4);
        f.SpeedButton4->click();
        EXPECT_EQ(page(f), 3);
        f.SpeedButton3->click();
        EXPECT_EQ(page(f), 1);
        f.SpeedButton4->click();
        EXPECT_EQ(page(f), 1);
        f.SpeedButton5->click();
        EXPECT_EQ(page(f), 2);
    });
}

TEST_F(PreviewTest, TypedPageNumberAndEnterJumpsToThePage) {
    preview([&](TF_Preview& f) {
        ASSERT_TRUE(f.NumEdit1->hasFocus());
        // The box holds 1 at this point and the typed digit has to take its place. Were it added
        // to the 1, the result would be 13 or 31, which is past the end and would land on page 4
        // instead of 3.
        typeText(f, "3");
        pressKey(f, Qt::Key_Return);
        EXPECT_EQ(page(f), 3);
        EXPECT_EQ(scroll(f), f.ppViewer1->pageTopPosition(3));
        // Selecting everything makes 99 replace the 3. A number past the end is brought down to
        // the last page, 4, and the box is rewritten to match. Key_Enter is the keypad's key, so
        // both Enter keys are covered.
        f.NumEdit1->selectAll();
        typeText(f, "99");
        pressKey(f, Qt::Key_Enter);
        EXPECT_EQ(page(f), 4);
        EXPECT_EQ(f.NumEdit1->GetValue(), 4);
    });
}

TEST_F(PreviewTest, PageKeysScrollWithinAPageAndCrossItsEdges) {
    preview([&](TF_Preview& f) {
        QScrollBar* bar = f.ppViewer1->verticalBar();
        // With a page that fits the window, top and bottom would coincide and scrolling within a
        // page could not be told from changing page.
        ASSERT_GT(f.ppViewer1->pageBottomPosition(1), f.ppViewer1->pageTopPosition(1)) << "a page taller than the window";
        // Page Down scrolls 10 increments, then stops at the bottom of the page.
        pressKey(f, Qt::Key_PageDown);
        // The expected position is the nearer of ten steps down and the page's bottom: with a top
        // of 0, a step of 20 and a bottom of 150, min(200, 150) gives 150.
        EXPECT_EQ(scroll(f), std::min(f.ppViewer1->pageTopPosition(1) + 10 * bar->singleStep(),
                                      f.ppViewer1->pageBottomPosition(1)));
        // The loop has to stop exactly at the bottom, since one more Page Down crosses to page 2.
        // The limit of 50 ends it if the bottom is never reached, and the checks below then fail.
        for (int i = 0; i < 50 && scroll(f) < f.ppViewer1->pageBottomPosition(1); ++i) pressKey(f, Qt::Key_PageDown);
        EXPECT_EQ(page(f), 1);
        EXPECT_EQ(scroll(f), f.ppViewer1->pageBottomPosition(1));
        // At the bottom: the next page, from its top.
        pressKey(f, Qt::Key_PageDown);
        EXPECT_EQ(page(f), 2);
        EXPECT_EQ(scroll(f), f.ppViewer1->pageTopPosition(2));
        EXPECT_EQ(f.NumEdit1->GetValue(), 2);
        // At the top: Page Up goes to the previous page and shows its bottom.
        pressKey(f, Qt::Key_PageUp);
        EXPECT_EQ(page(f), 1);
        EXPECT_EQ(scroll(f), f.ppViewer1->pageBottomPosition(1));
        // From the bottom of page 1 there is room to scroll up, so this key moves within the page
        // instead of changing it.
        pressKey(f, Qt::Key_PageUp);
        EXPECT_EQ(page(f), 1);
        EXPECT_LT(scroll(f), f.ppViewer1->pageBottomPosition(1));
        // Ctrl+End: the last page; End: its bottom; Page Down at the bottom of the last page stays there, at its top.
        pressKey(f, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(page(f), 4);
        pressKey(f, Qt::Key_End);
        EXPECT_EQ(scroll(f), f.ppViewer1->pageBottomPosition(4));
        pressKey(f, Qt::Key_PageDown);
        EXPECT_EQ(page(f), 4);
        EXPECT_EQ(scroll(f), f.ppViewer1->pageTopPosition(4));
        // Down and Up scroll one increment; Home shows the top; Ctrl+Home the first page.
        pressKey(f, Qt::Key_Down);
        EXPECT_EQ(scroll(f), f.ppViewer1->pageTopPosition(4) + bar->singleStep());
        pressKey(f, Qt::Key_Up);
        EXPECT_EQ(scroll(f), f.ppViewer1->pageTopPosition(4));
        // Moves off the top first, so that Home has a distance to cover.
        pressKey(f, Qt::Key_Down);
        pressKey(f, Qt::Key_Home);
        EXPECT_EQ(scroll(f), f.ppViewer1->pageTopPosition(4));
        pressKey(f, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(page(f), 1);
        EXPECT_EQ(f.L_Status->text(), "Página 1 de 4");
    });
}

TEST_F(PreviewTest, ZoomListSetsTheViewersZoomAndGivesTheFocusBack) {
    preview([&](TF_Preview& f) {
        struct Case {
            int item;
            QPrintPreviewWidget::ZoomMode mode;
            // 0 marks the two fitting modes, whose factor depends on the window's size and is
            // therefore not compared.
            double factor;  // for a custom zoom
        };
        // Item 0 comes last, so fitting to the width is reached from a custom zoom and not from
        // the state the form opens in.
        for (const Case& c : {Case{1, QPrintPreviewWidget::FitInView, 0}, Case{2, QPrintPreviewWidget::CustomZoom, 1.0},
                              Case{3, QPrintPreviewWidget::CustomZoom, 0.10}, Case{8, QPrintPreviewWidget::CustomZoom, 1.5},
                              Case{0, QPrintPreviewWidget::FitToWidth, 0}}) {
            pressKey(f, Qt::Key_Z, Qt::ControlModifier);
            ASSERT_TRUE(f.AdrockComboBox1->hasFocus());
            f.AdrockComboBox1->setCurrentIndex(c.item);
            // Qt's combo box emits activated() for a user's choice but not for setCurrentIndex(),
            // so the signal is sent by hand to stand for the choice.
            emit f.AdrockComboBox1->activated(c.item);
            EXPECT_EQ(f.ppViewer1->zoomMode(), c.mode) << c.item;
            if (c.factor > 0) {
                EXPECT_NEAR(f.ppViewer1->zoomFactor(), c.factor, 1e-6) << c.item;
            }
            EXPECT_TRUE(f.NumEdit1->hasFocus()) << c.item;
        }
    });
}

TEST_F(PreviewTest, PrintAndSaveAsPdfGoThroughTheChoosersAndEscapeCloses) {
    if (!test::hasTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString printed = dir.filePath("printed.pdf");
    const QString saved = dir.filePath("saved");
    int printerAsked = 0;
    // Sends the print job to a PDF file, so the test needs no printer and can read the pages back.
    // The counter shows that Ctrl+P asked exactly once.
    report::ScopedOutputChooser chooser({[&](QPrinter& printer, QWidget*) {
                                             ++printerAsked;
                                             printer.setOutputFormat(QPrinter::PdfFormat);
                                             printer.setOutputFileName(printed);
                                             return true;
                                         },
                                         [&](QWidget*, const QString& suggested) {
                                             // the report's title, in the documents folder
                                             EXPECT_TRUE(suggested.endsWith("/Visualização.pdf")) << suggested.toStdString();
                                             return saved;
                                         }});
    // Visibility is noted inside the script, while the form is certain to exist, and checked
    // afterwards.
    bool closed = false;
    preview([&](TF_Preview& f) {
        pressKey(f, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(printerAsked, 1);
        f.B_SalvarPDF->click();
        pressKey(f, Qt::Key_Escape);
        closed = !f.isVisible();
    });
    EXPECT_TRUE(closed);
    // The printed and the saved file must hold the same report: four pages, the title on the first
    // and row 200 on the last. The saved name was given without an extension, hence the added
    // ".pdf".
    for (const QString& path : {printed, saved + ".pdf"}) {
        const QStringList pages = test::pdfPages(path);
        ASSERT_EQ(pages.size(), 4) << path.toStdString();
        EXPECT_TRUE(pages[0].contains("Listagem Linhas"));
        EXPECT_TRUE(pages[3].contains("Linha 200"));
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

// A name typed without its extension gets it; a file of that name already
// there is asked about, and stays as it was unless the answer is yes.
TEST_F(PreviewTest, ANameWithoutItsExtensionAsksBeforeReplacingAFile) {
    QTemporaryDir dir;
    const QString typed = dir.filePath("destinos");
    const QString file = typed + ".pdf";
    {
        // The inner block destroys the QFile, which closes it and puts the three bytes on disk
        // before the form looks at the file.
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    report::ScopedOutputChooser chooser({{}, [&](QWidget*, const QString&) { return typed; }});
    preview([&](TF_Preview& f) {
        // The answer is queued before the click because the question is asked, and answered, while
        // the click is being handled.
        messages.queueAnswer(ui::mrNo);
        f.B_SalvarPDF->click();
        ASSERT_EQ(messages.count(ui::MessageKind::YesNo), 1);
        EXPECT_TRUE(messages.texts().first().contains(QDir::toNativeSeparators(file))) << messages.texts().first().toStdString();
        EXPECT_EQ(QFileInfo(file).size(), 3) << "no: the file stays as it was";
        messages.queueAnswer(ui::mrYes);
        f.B_SalvarPDF->click();
        // The count runs over both saves, so 2 means the second one asked again.
        EXPECT_EQ(messages.count(ui::MessageKind::YesNo), 2);
        EXPECT_GT(QFileInfo(file).size(), 1000) << "yes: replaced by the report";
        pressKey(f, Qt::Key_Escape);
    });
    // A new name is not asked about.
    messages.clear();
    const QString fresh = dir.filePath("novo");
    // Takes over from the chooser above, which is still in scope.
    report::ScopedOutputChooser other({{}, [&](QWidget*, const QString&) { return fresh; }});
    preview([&](TF_Preview& f) {
        f.B_SalvarPDF->click();
        pressKey(f, Qt::Key_Escape);
    });
    EXPECT_TRUE(messages.entries().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(fresh + ".pdf"));
}

// The preview opens at the top of page 1, fitted to the width, and stays
// there while the window finds its size; the user's own moves are kept.
TEST_F(PreviewTest, OpensAtTheTopOfTheFirstPageFittedToTheWidth) {
    preview([&](TF_Preview& f) {
        report::PageViewer& v = *f.ppViewer1;
        EXPECT_EQ(v.zoomMode(), QPrintPreviewWidget::FitToWidth);
        for (const QSize size : {QSize(1024, 768), QSize(1600, 1000), QSize(800, 600)}) {
            SCOPED_TRACE(size.width());
            // The form opens maximized, so it is brought back to normal before sizes are tried on
            // it.
            f.showNormal();
            f.resize(size);
            QCoreApplication::processEvents();
            // A second pass handles events that were posted while the first was running.
            QCoreApplication::processEvents();
            EXPECT_EQ(page(f), 1);
            EXPECT_EQ(scroll(f), v.pageTopPosition(1));
            EXPECT_LT(v.pageBottomPosition(1), v.verticalBar()->maximum()) << "page 1 is taller than the window";
        }
        // Moved by the user, a new size leaves it where it was put.
        pressKey(f, Qt::Key_PageDown);
        const int moved = scroll(f);
        EXPECT_GT(moved, v.pageTopPosition(1));
        f.resize(1100, 700);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // Compared with the top and not with the old value: fitting to the new width changes the
        // scale, so the same place may have another scroll value.
        EXPECT_NE(scroll(f), v.pageTopPosition(1));
    });
}

TEST_F(PreviewTest, AFailedSaveShowsItsMessageAndTheWindowStays) {
    QTemporaryDir dir;
    // Neither parent folder exists, so the file cannot be created.
    const QString bad = dir.filePath("missing/folder/out.pdf");
    report::ScopedOutputChooser chooser({{}, [&](QWidget*, const QString&) { return bad; }});
    preview([&](TF_Preview& f) {
        f.B_SalvarPDF->click();
        EXPECT_TRUE(f.isVisible());
    });
    // An ASSERT, because first() on an empty list below would be invalid.
    ASSERT_EQ(messages.count(ui::MessageKind::Error), 1);
    EXPECT_TRUE(messages.texts().first().contains(bad));
    EXPECT_FALSE(QFileInfo::exists(bad));
}

// Pictures of the window in the three languages, to be looked at.
TEST_F(PreviewTest, WindowInTheThreeLanguages) {
    struct Case {
        int language;
        const char* suffix;
        // The Spanish and Portuguese status texts are identical; the button and the zoom entry
        // tell those two languages apart.
        const char* status;
        const char* sair;
        const char* zoom;
    };
    // Portuguese comes last and so stays active afterwards, as the other tests here expect
    // Portuguese texts.
    for (const Case& c : {Case{2, "es", "Página 1 de 4", "&Salir", "Ancho de la Página"},
                          Case{3, "en", "Page 1 of 4", "E&xit", "Page Width"},
                          Case{1, "pt", "Página 1 de 4", "&Sair", "Largura da Página"}}) {
        // Set before preview() creates the form, so the form is built and filled in that language.
        ui::languageDispatcher().setActiveLanguage(c.language);
        preview([&](TF_Preview& f) {
            EXPECT_EQ(f.L_Status->text(), c.status);
            EXPECT_EQ(f.B_Sair->text(), c.sair);
            EXPECT_EQ(f.AdrockComboBox1->currentText(), c.zoom);
            f.grab().save(QDir(test::artifactsDir()).filePath(QStringLiteral("preview_%1.png").arg(c.suffix)));
        });
    }
}

}  // namespace
