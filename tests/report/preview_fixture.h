#pragma once
// A listing of 200 rows (4 pages) over an in-memory dataset, and its preview
// run through a scripted modal runner.
#include "framework/listagem5.h"
#include "framework/preview.h"
#include "platform/db/dataset/client_dataset.h"
#include "platform/ui/testing/scripted_messages.h"
#include "platform/ui/testing/scripted_modal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vorna::test {

// Rows "Linha 1" .. "Linha n" with their number and a weight of 1.5 a row.
class Rows : public db::ClientDataSet {
public:
    explicit Rows(int count) : ClientDataSet("Rows") {
        addFieldDef("CODIGO", db::FieldType::Integer);
        addFieldDef("NOME", db::FieldType::Text, 60);
        addFieldDef("PESO", db::FieldType::Float);
        open();
        for (int i = 1; i <= count; ++i) add(i, "Linha " + std::to_string(i), i * 1.5);
    }
    void add(int codigo, const std::string& nome, double peso) {
        append();
        fieldByName("CODIGO").setAsInteger(codigo);
        fieldByName("NOME").setAsString(nome);
        fieldByName("PESO").setAsFloat(peso);
        post();
    }
};

class ListingPreviewTest : public ::testing::Test {
protected:
    ListingPreviewTest() : rows(200) {
        listing.addColumns(&rows, {{"Código", "CODIGO", 60, true}, {"Nome", "NOME", 200, false}});
        listing.QRLabel1->text = "Listagem Linhas";
    }

    // Runs the preview of the listing with a script.
    void preview(std::function<void(framework::TF_Preview&)> script) {
        modal.queue([&](ui::Form& form) { script(static_cast<framework::TF_Preview&>(form)); });
        auto form = ui::createForm<framework::TF_Preview>();
        form->Execute(listing);
        EXPECT_EQ(modal.pending(), 0);
    }

    Rows rows;
    framework::TF_Listagem5 listing;
    ui::ScriptedMessages messages;
    ui::ScopedMessages scopedMessages{messages};
    ui::ScriptedModal modal;
    ui::ScopedModalRunner scopedModal{modal};
};

}  // namespace vorna::test
