/*
 * Exercises a search dialog that takes its input from a parameter struct and returns a list of
 * codes, or no value when cancelled. A test fills parametrosPesquisa, queues a callback that works
 * the open dialog, and then calls Open. Marking rows means writing "1" into the SEL column of the
 * dialog's own query, so the helpers read and edit that column, and the accepted list is built
 * from the marked rows. Open puts the parameters back to their defaults on its way out, after
 * success, cancel or an exception, so they have to be set again before the next call.
 */
#include "tests/plugin/dialog_fixture.h"

#include "framework/pesquisa_global5_report.h"

using namespace vorna;
using namespace vorna::framework;

namespace vorna::plugin::test {
namespace {

// SEL starts as '0' on each row, which means unmarked. The code must stay the second column,
// because marcados reads it by index 1, and the order by code is what ties row numbers to codes:
// row 2 is 20, row 4 is 40.
const QString kSetores = QStringLiteral(
    "SELECT '0' SEL, codigo_setor \"Código\", descricao \"Descrição\", ativo FROM vorna_pcp.setor_industria "
    "ORDER BY codigo_setor");

class PesquisaGlobal5ReportTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped()) return;
        dialog_ = ui::createForm<TF_PesquisaGlobal5Report>();
    }
    void TearDown() override {
        dialog_.reset();
        DialogTest::TearDown();
    }
    // Lists the codes of the marked rows in row order. It reads by row index and leaves the
    // current record alone, so a check on recNo after it still sees what the dialog's command
    // left.
    static QStringList marcados(TF_PesquisaGlobal5Report& d) {
        QStringList codes;
        const int sel = d.Query.fieldByName("SEL").index();
        for (int row = 0; row < d.Query.rowCount(); ++row)
            if (d.Query.valueAt(row, sel).asString() == "1") codes << QString::number(d.Query.valueAt(row, 1).asFloat());
        return codes;
    }
    // Marks one row as an edit in the grid would, through edit and post. recNo counts from 1, and
    // the row stays current afterwards.
    static void marcaLinha(TF_PesquisaGlobal5Report& d, int recNo) {
        d.Query.setRecNo(recNo);
        d.Query.edit();
        d.Query.fieldByName("SEL").setAsString("1");
        d.Query.post();
    }
    ui::FormPtr<TF_PesquisaGlobal5Report> dialog_;
};

TEST_P(PesquisaGlobal5ReportTest, MultipleSelectionWithTheThreeCommands) {
    modal_.queue([&](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5Report&>(f);
        EXPECT_TRUE(d.pnlMultiplasSelecao->isVisible());
        EXPECT_TRUE(d.grdColunSelecionado->visible());
        EXPECT_TRUE(d.grdColunSelecionado->caption().trimmed().isEmpty());
        EXPECT_TRUE(d.pnlAtivo->isVisible());
        EXPECT_EQ(d.grdAtivo->fieldName(), QStringLiteral("ATIVO"));
        EXPECT_FALSE(d.grdAtivo->visible());
        QStringList items;
        for (int i = 0; i < d.ComboBox1->count(); ++i) items << d.ComboBox1->itemText(i);
        EXPECT_EQ(items, (QStringList{"Código", "Descrição"}));
        EXPECT_EQ(d.cxGrid1DBTableView1->column(1)->fieldName(), QStringLiteral("Código"));
        EXPECT_FALSE(d.cxGrid1DBTableView1->column(5)->visible());
        // The search ran at once, on the active rows only.
        EXPECT_TRUE(d.chkAtivos->isChecked());
        EXPECT_FALSE(d.chkInativos->isChecked());
        // Six of the eight sectors are active; the other two appear once the inactive box is
        // checked.
        ASSERT_EQ(d.Query.recordCount(), 6);

        // Moves off the first row, so that a command which walks the rows and forgets to return
        // would be noticed.
        d.Query.setRecNo(3);
        d.b_SelecionarTodos->click();
        EXPECT_EQ(marcados(d), (QStringList{"10", "20", "30", "40", "50", "60"}));
        EXPECT_EQ(d.Query.recNo(), 3);  // back on the remembered row
        d.b_InverterSelecao->click();
        EXPECT_TRUE(marcados(d).isEmpty());
        marcaLinha(d, 2);
        marcaLinha(d, 4);
        // Rows 2 and 4, codes 20 and 40, lose their mark and the other four gain one, so the
        // command flips row by row instead of setting one state for the whole list.
        d.b_InverterSelecao->click();
        EXPECT_EQ(marcados(d), (QStringList{"10", "30", "50", "60"}));
        d.b_DesmarcarTodos->click();
        EXPECT_TRUE(marcados(d).isEmpty());
        marcaLinha(d, 2);
        marcaLinha(d, 4);
        d.B_OK->click();
    });
    dialog_->parametrosPesquisa.Sql = kSetores;
    dialog_->parametrosPesquisa.utilizaMultiplasSelecao = true;
    dialog_->parametrosPesquisa.DefaultField = 2;
    const std::optional<QStringList> chosen = dialog_->Open();
    ASSERT_TRUE(chosen.has_value());
    // ResultField was left at 1, yet the codes come back although SEL is the first column of the
    // statement: the marker column is not counted.
    EXPECT_EQ(*chosen, (QStringList{"20", "40"}));
    // The parameters are back to their defaults.
    EXPECT_TRUE(dialog_->parametrosPesquisa.Sql.isEmpty());
    EXPECT_FALSE(dialog_->parametrosPesquisa.utilizaMultiplasSelecao);
    EXPECT_EQ(dialog_->parametrosPesquisa.ResultField.toInt(), 1);
    EXPECT_EQ(dialog_->parametrosPesquisa.DefaultField.toInt(), 2);
    EXPECT_EQ(dialog_->parametrosPesquisa.DefaultOperator.toInt(), 3);
}

TEST_P(PesquisaGlobal5ReportTest, TheActiveFilterItsMessageAndRowColours) {
    modal_.queue([&](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5Report&>(f);
        d.chkAtivos->click();  // neither checked now
        EXPECT_EQ(messages_.texts(), QStringList{"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"});
        EXPECT_EQ(messages_.count(ui::MessageKind::Information), 1);
        EXPECT_EQ(d.Query.recordCount(), 6);  // nothing else happened
        // Starting from neither box checked, this leaves the inactive box alone, so the filter
        // becomes ATIVO = 0 and two rows remain.
        d.chkInativos->click();
        ASSERT_EQ(d.Query.recordCount(), 2);
        EXPECT_EQ(d.Query.sql().lines().back(), "/* Clausula ORDER BY */");
        EXPECT_NE(d.Query.sql().text().find("AND T.\"ATIVO\" = 0"), std::string::npos);

        ui::CellStyle focused{{}, {}, true};
        // The draw handler is called directly with a style object, so the colours can be compared
        // without painting. The second argument is the row index, counted from 0.
        d.cxGrid1DBTableView1->OnCustomDrawCell(d.cxGrid1DBTableView1, 0, d.cxGrid1DBTableView1->column(1), focused);
        EXPECT_EQ(focused.background, QColor(0x0A, 0x24, 0x6A));
        EXPECT_EQ(focused.foreground, QColor(Qt::white));
        ui::CellStyle inactive;
        d.cxGrid1DBTableView1->OnCustomDrawCell(d.cxGrid1DBTableView1, 1, d.cxGrid1DBTableView1->column(1), inactive);
        EXPECT_EQ(inactive.foreground, QColor(Qt::red));

        d.chkAtivos->click();  // both: every row
        EXPECT_EQ(d.Query.recordCount(), 8);
        ui::CellStyle active;
        d.cxGrid1DBTableView1->OnCustomDrawCell(d.cxGrid1DBTableView1, 0, d.cxGrid1DBTableView1->column(1), active);
        EXPECT_EQ(active.foreground, QColor(Qt::black));

        // A double click marks the row and closes with OK.
        d.Query.setRecNo(7);
        d.cxGrid1DBTableView1->OnDblClick(d.cxGrid1DBTableView1);
    });
    dialog_->parametrosPesquisa.Sql = kSetores;
    dialog_->parametrosPesquisa.utilizaMultiplasSelecao = true;
    const std::optional<QStringList> chosen = dialog_->Open();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, QStringList{"70"});
}

TEST_P(PesquisaGlobal5ReportTest, SingleSelectionOneRowFoundAndCancel) {
    modal_.queue([&](ui::Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal5Report&>(f);
        EXPECT_FALSE(d.pnlMultiplasSelecao->isVisible());
        EXPECT_FALSE(d.grdColunSelecionado->visible());
        EXPECT_FALSE(d.pnlAtivo->isVisible());
        EXPECT_EQ(d.cxGrid1DBTableView1->column(1)->fieldName(), QStringLiteral("Código"));
        d.ComboBox2->setCurrentIndex(3);  // "="
        d.RadioIdentico->setChecked(true);
        d.Word_Search->setText("Desossa");
        // Exactly one sector matches, so the search itself accepts the row and closes the dialog;
        // no OK click is needed.
        d.B_Localiza->click();
    });
    dialog_->parametrosPesquisa.Sql =
        "SELECT codigo_setor \"Código\", descricao \"Descrição\" FROM vorna_pcp.setor_industria";
    std::optional<QStringList> chosen = dialog_->Open();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, QStringList{"20"});

    modal_.queue([&](ui::Form& f) { static_cast<TF_PesquisaGlobal5Report&>(f).B_Cancela->click(); });
    dialog_->parametrosPesquisa.Sql = kSetores;
    dialog_->parametrosPesquisa.utilizaMultiplasSelecao = true;
    EXPECT_FALSE(dialog_->Open().has_value());
    EXPECT_FALSE(dialog_->parametrosPesquisa.utilizaMultiplasSelecao);

    // A failing statement resets the parameters too.
    dialog_->parametrosPesquisa.Sql = "SELECT x FROM vorna_pcp.nao_existe";
    // A value other than the default is set here so that the check after the exception can tell a
    // reset from a field that was never touched.
    dialog_->parametrosPesquisa.ResultField = 4;
    EXPECT_ANY_THROW(dialog_->Open());
    EXPECT_EQ(dialog_->parametrosPesquisa.ResultField.toInt(), 1);
    EXPECT_TRUE(dialog_->parametrosPesquisa.Sql.isEmpty());
}

VORNA_FOR_EACH_BACKEND(PesquisaGlobal5ReportTest);

}  // namespace
}  // namespace vorna::plugin::test
