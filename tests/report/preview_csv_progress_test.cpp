// The preview's "Salvar CSV" and the progress dialogs of long work: the
// dialog appears only after half a second with the pages so far, and a
// cancel (made from the progress steps, as the user's click would be) leaves
// no preview after layout and no file after a save.
#include "preview_fixture.h"
#include "report_support.h"

#include "framework/listagem5.h"
#include "framework/preview.h"
#include "platform/db/dataset/client_dataset.h"
#include "platform/report/page_viewer.h"
#include "platform/report/painter.h"
#include "platform/ui/languages.h"
#include "platform/ui/progress_dialog.h"
#include "platform/ui/testing/scripted_messages.h"
#include "platform/ui/testing/scripted_modal.h"
#include "tests/support/keys.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::framework;
using vorna::testing::pressKey;

namespace {

class PreviewProgressTest : public test::ListingPreviewTest {
protected:
    PreviewProgressTest() { listing.title = "Listagem Linhas"; }

    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot); }

    QTemporaryDir dir;
};

TEST_F(PreviewProgressTest, SalvarCsvWritesTheListingsTableThroughTheChooser) {
    const QString path = dir.filePath("linhas");
    QString proposed;
    report::ScopedOutputChooser chooser({{}, {}, [&](QWidget*, const QString& suggested) {
                                             proposed = suggested;
                                             return path;
                                         }});
    preview([&](TF_Preview& f) {
        EXPECT_TRUE(f.B_SalvarCSV->isEnabled());
        EXPECT_TRUE(f.SalvarCSV1->isEnabled());
        pressKey(f, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_TRUE(proposed.endsWith("/Listagem Linhas.csv")) << proposed.toStdString();
    QFile file(path + ".csv");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    const QStringList lines = text.split("\r\n");
    ASSERT_EQ(lines.size(), 202);
    EXPECT_EQ(lines[0].split(lines[0].contains(';') ? ';' : ','), (QStringList{"Código", "Nome"}));
    EXPECT_TRUE(lines[200].endsWith("Linha 200"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

// A report without data texts in a detail band has no table to save.
TEST_F(PreviewProgressTest, AReportWithoutATableHasSalvarCsvDisabled) {
    report::Report designed;
    designed.addText<report::Label>(*designed.addBand(report::BandType::PageHeader, 30), "titulo", 0, 0)->text = "Só texto";
    int asked = 0;
    report::ScopedOutputChooser chooser({{}, {}, [&](QWidget*, const QString&) {
                                             ++asked;
                                             return QString();
                                         }});
    modal.queue([&](ui::Form& form) {
        auto& f = static_cast<TF_Preview&>(form);
        EXPECT_FALSE(f.B_SalvarCSV->isEnabled());
        EXPECT_FALSE(f.SalvarCSV1->isEnabled());
        f.B_SalvarCSV->Click();
        f.close();
    });
    auto form = ui::createForm<TF_Preview>();
    form->Execute(designed);
    EXPECT_EQ(asked, 0);
}

// The dialog stays away for the first half second, then shows the pages laid
// out so far in its text.
TEST_F(PreviewProgressTest, ALayoutLastingHalfASecondShowsThePagesSoFar) {
    bool shownAtFirst = true;
    int steps = 0;
    QString shownText;
    QString expectedText;
    modal.onProgress([&](ui::ProgressDialog& dialog) {
        if (++steps == 1) {
            shownAtFirst = dialog.shown();
            QThread::msleep(ui::ProgressDialog::kShowAfterMs + 100);
        } else if (shownText.isEmpty() && dialog.shown()) {
            shownText = QStringLiteral("(no dialog)");
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<QProgressDialog*>(window); progress && progress->isVisible())
                    shownText = progress->labelText();
            expectedText = dialog.text();
        }
    });
    bool executed = false;
    preview([&](TF_Preview& f) { executed = f.Executed; });
    EXPECT_FALSE(shownAtFirst);
    EXPECT_TRUE(executed);
    EXPECT_EQ(steps, 200);
    // The text of the step before (the dialog is refreshed, then shown).
    EXPECT_TRUE(shownText.startsWith("Preparando o relatório: página ")) << shownText.toStdString();
    EXPECT_TRUE(expectedText.startsWith("Preparando o relatório: página ")) << expectedText.toStdString();
}

TEST_F(PreviewProgressTest, CancelDuringLayoutLeavesNoPreview) {
    modal.onProgress([&](ui::ProgressDialog& dialog) {
        if (dialog.count() >= 2) dialog.cancel();
    });
    bool visible = true;
    bool executed = true;
    bool hasDocument = true;
    preview([&](TF_Preview& f) {
        visible = f.isVisible();
        executed = f.Executed;
        hasDocument = f.ppViewer1->hasDocument();
    });
    EXPECT_FALSE(visible);
    EXPECT_FALSE(executed);
    EXPECT_FALSE(hasDocument);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// With the window's own loop, as in production: the cancel made while the
// window is being shown must still end the loop (a close during the show
// would be lost and leave the loop running).
TEST_F(PreviewProgressTest, CancelDuringLayoutEndsTheWindowsOwnLoop) {
    struct OwnLoop final : ui::ModalRunner {
        void run(ui::Form& form) override { form.exec(); }
        void progress(ui::ProgressDialog& dialog) override {
            if (dialog.count() >= 2) dialog.cancel();
        }
    } ownLoop;
    ui::ScopedModalRunner scoped(ownLoop);
    auto form = ui::createForm<TF_Preview>();
    bool guardClosedIt = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, form.get(), [&] {
        // Hiding a shown window is what ends its loop.
        guardClosedIt = true;
        form->show();
        form->close();
    });
    guard.start(10000);
    form->Execute(listing);
    EXPECT_FALSE(guardClosedIt);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Executed);
}

// Cancelled while saving, neither the PDF nor the CSV exists, nor a
// temporary file beside it; the preview stays for another try.
TEST_F(PreviewProgressTest, CancelDuringASaveLeavesNoFile) {
    report::ScopedOutputChooser chooser({{},
                                         [&](QWidget*, const QString&) { return dir.filePath("lista.pdf"); },
                                         [&](QWidget*, const QString&) { return dir.filePath("lista.csv"); }});
    QStringList cancelledAt;
    preview([&](TF_Preview& f) {
        ASSERT_TRUE(f.Executed);
        modal.onProgress([&](ui::ProgressDialog& dialog) {
            if (dialog.done() == 2) {
                cancelledAt << dialog.text();
                dialog.cancel();
            }
        });
        f.B_SalvarPDF->click();
        f.B_SalvarCSV->click();
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_EQ(cancelledAt, (QStringList{"Gravando a página 2 de 4...", "Gravando a linha 2 de 200..."}));
    EXPECT_TRUE(files().isEmpty()) << files().join(", ").toStdString();
    EXPECT_TRUE(messages.texts().isEmpty());
}

// Pictures of the tool bar in the three languages, to be looked at: the
// CSV button's text fits beside the PDF one.
TEST_F(PreviewProgressTest, SalvarCsvInTheThreeLanguages) {
    struct Case {
        int language;
        const char* suffix;
        const char* button;
        const char* item;
    };
    for (const Case& c : {Case{2, "es", "Guardar &CSV", "Guardar CSV"}, Case{3, "en", "Save &CSV", "Save CSV"},
                          Case{1, "pt", "Salvar &CSV", "Salvar CSV"}}) {
        ui::languageDispatcher().setActiveLanguage(c.language);
        preview([&](TF_Preview& f) {
            EXPECT_EQ(f.B_SalvarCSV->text(), c.button);
            EXPECT_EQ(f.SalvarCSV1->text(), c.item);
            const QString shown = f.B_SalvarCSV->text().remove('&');
            EXPECT_LE(f.B_SalvarCSV->fontMetrics().horizontalAdvance(shown), f.B_SalvarCSV->width()) << c.suffix;
            f.ToolBar1->grab().save(QDir(test::artifactsDir()).filePath(QStringLiteral("preview_toolbar_%1.png").arg(c.suffix)));
        });
    }
}

// The dialog of a long layout in the three languages (pictures to be looked
// at); cancelled once seen.
TEST_F(PreviewProgressTest, TheProgressDialogInTheThreeLanguages) {
    struct Case {
        int language;
        const char* suffix;
        const char* label;
        const char* cancel;
    };
    for (const Case& c : {Case{2, "es", "Preparando el informe: página 1...", "Cancelar"},
                          Case{3, "en", "Preparing the report: page 1...", "Cancel"},
                          Case{1, "pt", "Preparando o relatório: página 1...", "Cancela"}}) {
        ui::languageDispatcher().setActiveLanguage(c.language);
        QString label;
        QString cancel;
        modal.onProgress([&](ui::ProgressDialog& dialog) {
            if (dialog.done() == 1) QThread::msleep(ui::ProgressDialog::kShowAfterMs + 100);
            if (dialog.done() != 2) return;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<QProgressDialog*>(window); progress && progress->isVisible()) {
                    label = progress->labelText();
                    if (auto* button = progress->findChild<QPushButton*>()) cancel = button->text();
                    progress->grab().save(
                        QDir(test::artifactsDir()).filePath(QStringLiteral("progress_%1.png").arg(c.suffix)));
                }
            dialog.cancel();
        });
        preview([](TF_Preview&) {});
        EXPECT_EQ(label, QString::fromUtf8(c.label)) << c.suffix;
        EXPECT_EQ(cancel, QString::fromUtf8(c.cancel)) << c.suffix;
    }
}

}  // namespace
