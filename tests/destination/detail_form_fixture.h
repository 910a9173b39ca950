#pragma once
// The detail form over the list's MainTable of destinations and origins
// (both kinds, active ones), with a scripted modal runner: the ground of the
// tests of the form's pages.
#include "tests/destination/destination_fixture.h"

#include "destination/main_table.h"
#include "destination/u_destino_abate_detalhe.h"

#include "platform/ui/form.h"
#include "platform/ui/testing/scripted_modal.h"

#include <memory>

namespace vorna::destination::test {

class DetailFormTest : public DestinationTest {
protected:
    void SetUp() override {
        DestinationTest::SetUp();
        if (IsSkipped()) return;
        configuraMainTable(MainTable, UPD_MainTable);
        source = std::make_unique<ui::DataSource>();
        source->setDataSet(&MainTable);
        form = ui::createForm<TF_DestinoAbateDetalhe>();
        form->ligaMainTable(&MainTable, source.get());
        preparaMainTable();
        MainTable.paramByName("tipo").setAsFloat(2);
        MainTable.paramByName("ativo").setAsFloat(1);
        MainTable.open();
    }
    void TearDown() override {
        if (form) form->hide();
        form.reset();
        source.reset();
        DestinationTest::TearDown();
    }
    // What a test adds to MainTable before it opens (the list's events).
    virtual void preparaMainTable() {}
    // The list opens the form over the row: in edit state, or inserting (no row named).
    void abre(const char* sigla) {
        if (sigla) {
            ASSERT_TRUE(MainTable.locate("SIGLA", db::Value(std::string(sigla)))) << sigla;
            MainTable.edit();
        } else {
            MainTable.append();
        }
        ui::showActive(*form);
    }

    db::Query MainTable{"MainTable", "Data_Base"};
    db::UpdateSQL UPD_MainTable;
    std::unique_ptr<ui::DataSource> source;
    ui::FormPtr<TF_DestinoAbateDetalhe> form;
    ui::ScriptedModal modal_;
    ui::ScopedModalRunner modalScope_{modal_};
};

}  // namespace vorna::destination::test
