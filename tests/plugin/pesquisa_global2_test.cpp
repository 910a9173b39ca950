/*
 * Drives a modal search dialog against a test database and checks which actions leave it open and
 * which close it with a value. A callback is queued first and Open is called after it, because the
 * callback works the controls while Open is still running. Checks on controls and rows sit inside
 * the callback, and the value that Open returns is checked after it. The same dialog object serves
 * both calls, so the second one also shows that it can be opened again in another style.
 */
#include "tests/plugin/dialog_fixture.h"

#include "framework/pesquisa_global2.h"

#include <QTest>

using namespace vorna;
using namespace vorna::framework;

namespace vorna::plugin::test {
namespace {

class PesquisaGlobal2Test : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped()) return;
        dialog_ = ui::createForm<TF_PesquisaGlobal2>();
    }
    void TearDown() override {
        dialog_.reset();
        DialogTest::TearDown();
    }
    ui::FormPtr<TF_PesquisaGlobal2> dialog_;
};

TEST_P(PesquisaGlobal2Test, SearchesOnlyReopenAndEnterInTheGridAccepts) {
    modal_.queue([&](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal2&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Pesquisa "));
        EXPECT_EQ(d.ComboBox2->currentText(), QStringLiteral("Contendo"));  // operator 1
        EXPECT_EQ(d.ComboBox2->itemText(0), QStringLiteral("Contendo"));
        EXPECT_EQ(d.B_Pesquisa->text(), QStringLiteral("&Pesquisar"));
        EXPECT_EQ(d.Pesquisar1->text(), QStringLiteral("&Pesquisar"));
        EXPECT_TRUE(d.B_Pesquisa->isEnabled());
        EXPECT_TRUE(d.keyPreview());
        EXPECT_EQ(QApplication::focusWidget(), d.Word_Search);
        // ROWID stays a search column and a grid column.
        EXPECT_EQ(d.ComboBox1->itemText(0), QStringLiteral("ROWID"));
        EXPECT_TRUE(d.DBGrid1->column(0)->visible());

        // One row found: the dialog stays open.
        d.ComboBox1->setCurrentText("Descrição");
        d.Word_Search->setText("bolívia");
        d.B_Pesquisa->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.Query.recordCount(), 1);
        // Searching again replaces the condition.
        d.Word_Search->setText("guai");
        // The count shows the replacement: "guai" alone matches Paraguai and Uruguai, while both
        // conditions together would match no row.
        d.B_Pesquisa->click();
        EXPECT_EQ(d.Query.recordCount(), 2);
        // The statement orders by descricao, so the last row is Uruguai, and result column 3 makes
        // Open return that text.
        d.Query.last();
        d.DBGrid1->setFocus();
        QTest::keyClick(d.DBGrid1, Qt::Key_Return);
    });
    const db::Value v = dialog_->Open("SELECT id_pais \"ROWID\", codigo_pais \"Código\", descricao \"Descrição\" "
                                      "FROM vorna_fis.pais ORDER BY descricao",
                                      3, 1, 1, pgWordSearch);
    EXPECT_EQ(v.asString(), "Uruguai");
    EXPECT_TRUE(modal_.leftOpen().isEmpty());

    modal_.queue([&](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal2&>(f);
        EXPECT_FALSE(d.Panel1->isVisible());
        EXPECT_FALSE(d.Pesquisar1->isEnabled());
        QTest::keyClick(d.DBGrid1, Qt::Key_Escape);
    });
    EXPECT_TRUE(dialog_->Open("SELECT descricao FROM vorna_fis.pais", 1, 1, 1, pgSingle).isNull());
}

VORNA_FOR_EACH_BACKEND(PesquisaGlobal2Test);

}  // namespace
}  // namespace vorna::plugin::test
