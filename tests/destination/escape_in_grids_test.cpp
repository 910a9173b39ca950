// Escape in a cell editor of the detail form's grids cancels that cell's
// edit only: the form stays open with its record, whichever editor was open
// (text, list, list with its drop-down open, code with its button) and
// whether it was opened by typing or by the keyboard's own commands.
#include "tests/destination/detail_form_fixture.h"

#include "platform/db/dataset/field.h"
#include "tests/support/keys.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <functional>

namespace vorna::destination::test {
namespace {

using EscapeInGrids = DetailFormTest;

TEST_P(EscapeInGrids, CancelsTheCellAndNeverClosesTheForm) {
    struct Case {
        const char* what;
        int column;
        std::function<void(TF_DestinoAbateDetalhe&, ui::TableView&)> open;
    };
    const auto typed = [](const char* text) {
        return [text](TF_DestinoAbateDetalhe& f, ui::TableView&) { vorna::testing::typeText(f, text); };
    };
    const auto shown = [](TF_DestinoAbateDetalhe&, ui::TableView& g) { g.showEditor(); };
    const Case cases[] = {
        {"a weight typed", 4, typed("123")},
        {"an age code typed", 0, typed("9")},
        {"a list opened", 2, shown},
        {"a list with its drop-down open", 2,
         [](TF_DestinoAbateDetalhe& f, ui::TableView& g) {
             g.showEditor();
             auto* combo = qobject_cast<QComboBox*>(f.focusWidget());
             ASSERT_NE(combo, nullptr);
             combo->showPopup();
             QApplication::processEvents();
             vorna::testing::pressKey(*combo->view()->window(), Qt::Key_Escape);
             ui::showActive(f);
         }},
        {"F2 on a weight", 5, [](TF_DestinoAbateDetalhe& f, ui::TableView&) { vorna::testing::pressKey(f, Qt::Key_F2); }},
    };
    abre("CHL");
    form->PageControl2->setActivePage(form->tsClassificacaoChile);
    QApplication::processEvents();
    ui::BandedTableView& g = *form->grdClassificacaoChile;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.setFocus();
        form->Q_ClassChile.first();
        g.setFocusedColumn(g.column(c.column));
        QApplication::processEvents();
        const std::string before = form->Q_ClassChile.fieldByName(g.column(c.column)->fieldName().toStdString()).asString();
        c.open(*form, g);
        ASSERT_TRUE(g.editing());
        vorna::testing::pressKey(*form, Qt::Key_Escape);
        EXPECT_TRUE(form->isVisible()) << "the form stays open";
        EXPECT_FALSE(g.editing());
        EXPECT_EQ(form->Q_ClassChile.fieldByName(g.column(c.column)->fieldName().toStdString()).asString(), before);
        if (form->Q_ClassChile.editing()) form->Q_ClassChile.cancel();
        if (!form->isVisible()) ui::showActive(*form);
    }
    EXPECT_EQ(MainTable.state(), db::DataSetState::Edit) << "the record is still being altered";
}

VORNA_FOR_EACH_BACKEND(EscapeInGrids);

}  // namespace
}  // namespace vorna::destination::test
