// Every page of the detail form in the three languages, with every field its
// boxes can show: no text cut, no two controls touching; a PNG of each page
// for a look.
#include "tests/destination/screen_fixture.h"

#include "platform/ui/languages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <vector>

namespace vorna::destination::test {
namespace {

// The controls a user reads or types into, not the parts inside them.
std::vector<QWidget*> controlsOf(QWidget* page) {
    std::vector<QWidget*> controls;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page) || w->width() == 0) continue;
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractButton*>(w)) continue;
        bool inside = false;
        for (QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
            inside = inside || qobject_cast<QLineEdit*>(p) || qobject_cast<QAbstractButton*>(p) ||
                     p->inherits("QAbstractScrollArea") || p->inherits("QAbstractSpinBox");
        if (!inside) controls.push_back(w);
    }
    return controls;
}

QString shownText(const QWidget* w) {
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w)) text = l->wordWrap() ? QString() : l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    return text.remove(QLatin1Char('&'));
}

void expectLaidOut(QWidget* page, const std::string& where) {
    const std::vector<QWidget*> controls = controlsOf(page);
    for (QWidget* w : controls) {
        const QString text = shownText(w);
        if (text.isEmpty()) continue;
        int room = w->contentsRect().width();
        if (qobject_cast<QCheckBox*>(w)) room -= 20;  // the box and its gap
        EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(text), room)
            << where << ": " << w->objectName().toStdString() << " [" << text.toStdString() << "] is cut";
    }
    // Two controls side by side keep a gap, a label included.
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const QRect a(controls[i]->mapTo(page, QPoint(0, 0)), controls[i]->size());
            const QRect b(controls[j]->mapTo(page, QPoint(0, 0)), controls[j]->size());
            EXPECT_FALSE(a.adjusted(-1, 0, 1, 0).intersects(b))
                << where << ": " << controls[i]->objectName().toStdString() << " and "
                << controls[j]->objectName().toStdString() << " touch";
        }
}

// Brings a page to the front, with the pages it sits on.
void mostra(QWidget* page) {
    for (QWidget* w = page; w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (tabs->indexOf(w) >= 0) tabs->setCurrentWidget(w);
}

class DetailLayout : public ScreenTest {};

TEST_P(DetailLayout, EveryPageInTheThreeLanguagesShowsItsTextsWholeAndApart) {
    if (GetParam() != db::BackendKind::Sqlite) GTEST_SKIP() << "what is seen does not depend on the backend";
    const std::pair<int, const char*> languages[] = {{ui::LanguageDispatcher::Portuguese, "pt"},
                                                     {ui::LanguageDispatcher::Spanish, "es"},
                                                     {ui::LanguageDispatcher::English, "en"}};
    const QString dir = QStringLiteral(VORNA_TEST_ARTIFACTS);
    QDir().mkpath(dir);
    TF_DestinoAbate& list = abreModeless();
    list.grbTipo->button(2)->click();  // destinations and origins
    for (const char* sigla : {"UE", "CHL"}) {
        ASSERT_TRUE(seleciona(list, sigla)) << sigla;
        naDetalhe([&](TF_DestinoAbateDetalhe& d) {
            // Every field a box can show is shown.
            for (QCheckBox* box : d.findChildren<QCheckBox*>())
                if (box->isEnabled() && !box->isChecked() && box->isVisibleTo(&d) &&
                    (box == d.DBCheckBox6 || box == d.DBCheckBox7 || box == d.ckCronologia ||
                     box == d.ckbGerarProducaoBloqueada || box == d.chkContraMarca))
                    box->click();
            QApplication::processEvents();
            for (const auto& [language, suffix] : languages) {
                ui::languageDispatcher().setActiveLanguage(language);
                for (QTabWidget* pages : d.findChildren<QTabWidget*>())
                    for (int i = 0; i < pages->count(); ++i) {
                        if (!pages->isTabVisible(i)) continue;
                        QWidget* page = pages->widget(i);
                        mostra(page);
                        QApplication::processEvents();
                        if (!page->isVisible()) continue;  // its page control sits on a hidden page
                        const std::string where =
                            std::string(sigla) + "/" + suffix + "/" + page->objectName().toStdString();
                        SCOPED_TRACE(where);
                        expectLaidOut(page, where);
                        EXPECT_TRUE(d.grab().save(dir + QStringLiteral("/detalhe_%1_%2_%3.png")
                                                            .arg(QLatin1String(sigla), page->objectName(),
                                                                 QLatin1String(suffix))));
                    }
            }
            ui::languageDispatcher().setActiveLanguage(ui::LanguageDispatcher::Portuguese);
            scripted_.queueAnswer(ui::mrNo);
            d.B_Sair->click();
        });
        list.B_Altera->click();
        EXPECT_EQ(runner_.pending(), 0);
    }
}

// The window opens at its design size, grows with its pages and grids, never
// shrinks below the design, and opens the next time at the size it was left
// until the list's "Restaurar o padrão da tela" forgets it.
TEST_P(DetailLayout, TheWindowGrowsWithItsGridsAndKeepsTheUsersSize) {
    if (GetParam() != db::BackendKind::Sqlite) GTEST_SKIP() << "what is seen does not depend on the backend";
    QSize design;
    {
        TF_DestinoAbate& list = abreModeless();
        ASSERT_TRUE(seleciona(list, "UE"));
        naDetalhe([&](TF_DestinoAbateDetalhe& d) {
            design = d.size();
            EXPECT_EQ(d.minimumSize(), design);
            EXPECT_TRUE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
            d.PageControl1->selectPage(d.tsPaises);
            QApplication::processEvents();
            const QSize grade = d.grdPaisesDestino->size();
            d.resize(design + QSize(200, 120));
            QApplication::processEvents();
            EXPECT_EQ(d.grdPaisesDestino->width(), grade.width() + 200);
            EXPECT_EQ(d.grdPaisesDestino->height(), grade.height() + 120);
            d.resize(design - QSize(100, 100));
            EXPECT_EQ(d.size(), design) << "never below the design";
            d.resize(design + QSize(200, 120));
            d.B_Sair->click();
        });
        list.B_Altera->click();
        EXPECT_EQ(runner_.pending(), 0);
        list.close();
    }
    {
        TF_DestinoAbate& again = abreModeless();  // a new list and detail, as the next day's
        ASSERT_TRUE(seleciona(again, "UE"));
        naDetalhe([&](TF_DestinoAbateDetalhe& d) {
            EXPECT_EQ(d.size(), design + QSize(200, 120));
            EXPECT_EQ(d.minimumSize(), design);
            d.B_Sair->click();
        });
        again.B_Altera->click();
        EXPECT_EQ(runner_.pending(), 0);

        // The list's way back to the defaults forgets the detail's size too:
        // the next run opens it at the design.
        again.Padrao1->trigger();
        again.close();
    }
    TF_DestinoAbate& third = abreModeless();
    ASSERT_TRUE(seleciona(third, "UE"));
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        EXPECT_EQ(d.size(), design);
        d.resize(design + QSize(50, 50));
        d.B_Sair->click();
    });
    third.B_Altera->click();
    // And in the same run, the detail form being the list's own.
    third.Padrao1->trigger();
    ASSERT_TRUE(seleciona(third, "UE"));
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        EXPECT_EQ(d.size(), design);
        d.B_Sair->click();
    });
    third.B_Altera->click();
    EXPECT_EQ(runner_.pending(), 0);
}

// Alt and a page's underlined letter, from any field, opens that page as a
// click on its tab would; a page the row does not show is not reached.
TEST_P(DetailLayout, EachPageOpensWithItsMnemonicInTheThreeLanguages) {
    if (GetParam() != db::BackendKind::Sqlite) GTEST_SKIP() << "what is seen does not depend on the backend";
    struct Case {
        int language;
        const char* sigla;
        std::vector<std::pair<char, const char*>> pages;  // letter, page
        char hidden;                                      // a page this row does not show
    };
    const Case cases[] = {
        {ui::LanguageDispatcher::Portuguese, "UE",
         {{'D', "tsRastreabilidadeDesossa"}, {'H', "tsHabilitacoesPermitidas"}, {'E', "tsPaises"},
          {'C', "tsContraMarca"}, {'A', "tsRastreabilidadeAbate"}},
         'P'},
        {ui::LanguageDispatcher::Spanish, "CHL",
         {{'P', "tsPontoControle1"}, {'D', "tsRastreabilidadeDesossa"}, {'F', "tsRastreabilidadeAbate"},
          {'I', "tsClassificacaoChile"}, {'R', "tsGeral"}},
         'E'},
        {ui::LanguageDispatcher::English, "UE",
         {{'B', "tsRastreabilidadeDesossa"}, {'A', "tsHabilitacoesPermitidas"}, {'C', "tsPaises"},
          {'M', "tsContraMarca"}, {'T', "tsRastreabilidadeAbate"}},
         'P'},
    };
    TF_DestinoAbate& list = abreModeless();
    list.grbTipo->button(2)->click();  // destinations and origins
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sigla);
        ui::languageDispatcher().setActiveLanguage(c.language);
        ASSERT_TRUE(seleciona(list, c.sigla));
        naDetalhe([&](TF_DestinoAbateDetalhe& d) {
            for (const auto& [letter, page] : c.pages) {
                SCOPED_TRACE(letter);
                d.edtSigla->setFocus();
                QTest::keyClick(d.edtSigla, static_cast<Qt::Key>(letter), Qt::AltModifier);
                QApplication::processEvents();
                QWidget* shown = d.findChild<QWidget*>(QString::fromLatin1(page));
                ASSERT_NE(shown, nullptr);
                EXPECT_TRUE(shown->isVisible()) << page;
            }
            const QWidget* before = d.PageControl1->currentWidget();
            QTest::keyClick(d.edtSigla, static_cast<Qt::Key>(c.hidden), Qt::AltModifier);
            EXPECT_EQ(d.PageControl1->currentWidget(), before) << "a hidden page stays hidden";
            scripted_.queueAnswer(ui::mrNo);
            d.B_Sair->click();
        });
        list.B_Altera->click();
        EXPECT_EQ(runner_.pending(), 0);
    }
    ui::languageDispatcher().setActiveLanguage(ui::LanguageDispatcher::Portuguese);
}

VORNA_FOR_EACH_BACKEND(DetailLayout);

}  // namespace
}  // namespace vorna::destination::test
