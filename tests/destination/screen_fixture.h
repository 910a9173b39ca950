#pragma once
// The whole screen as the host opens it: the module loaded, its session
// adopted, the list form from the entry point and the detail form through
// the list's commands, real widgets on the offscreen platform. What the
// screen stored is read through the test's own connection.
#include "tests/host/host_test_support.h"
#include "tests/support/counting_backend.h"

#include "destination/ex_f_destino_abate.h"
#include "destination/u_destino_abate.h"
#include "destination/u_destino_abate_detalhe.h"
#include "framework/erro.h"

#include "plugin/module_lifecycle.h"

#include "host/database/host_database.h"
#include "platform/db/dataset/field.h"
#include "platform/db/engine.h"
#include "platform/ui/messages.h"
#include "platform/ui/modal.h"
#include "platform/ui/testing/scripted_messages.h"
#include "platform/ui/testing/scripted_modal.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

namespace vorna::destination::test {

using hostdb::test::query;
using hostdb::test::scalar;

class ScreenTest : public hostdb::test::HostDatabaseTest {
protected:
    void SetUp() override {
        HostDatabaseTest::SetUp();
        if (IsSkipped()) return;
        hostdb::loadDemoData(db());
        // The module's session counts what it runs.
        auto counted = std::make_unique<vorna::test::CountingBackend>(db::openBackend(scratch_->url()));
        counted_ = counted.get();
        handle_ = db::EngineSession::get().adopt(std::make_shared<db::Connection>(std::move(counted)));
        plugin::moduleLoad();
        plugin::dbSync(handle_);
        messages_ = std::make_unique<ui::ScopedMessages>(scripted_);
        modal_ = std::make_unique<ui::ScopedModalRunner>(runner_);
    }
    void TearDown() override {
        setRelogioLocal({});
        modal_.reset();
        messages_.reset();
        if (handle_) {
            plugin::libExit();
            plugin::moduleUnload();
            db::EngineSession::get().close(handle_);
        }
        HostDatabaseTest::TearDown();
    }

    TF_DestinoAbate& abreModeless() {
        Ex_F_DestinoAbate(0);
        EXPECT_TRUE(F_DestinoAbate);
        QApplication::processEvents();
        list_ = F_DestinoAbate;
        return *F_DestinoAbate;
    }
    // Opens the row on the detail form through the list's "&Altera" and runs the script there.
    void altera(const char* sigla, std::function<void(TF_DestinoAbateDetalhe&)> script) {
        ASSERT_TRUE(list_);
        ASSERT_TRUE(seleciona(*list_, sigla)) << sigla;
        naDetalhe(std::move(script));
        list_->B_Altera->click();
        EXPECT_EQ(runner_.pending(), 0);
        EXPECT_TRUE(runner_.leftOpen().isEmpty()) << runner_.leftOpen().join("|").toStdString();
    }
    // The error form, the next time one is shown: its text goes to `texto`.
    void naTelaDeErro(QString& texto) {
        runner_.queue([&texto](ui::Form& form) {
            auto* erro = qobject_cast<framework::TF_Erro*>(&form);
            ASSERT_NE(erro, nullptr) << form.objectName().toStdString();
            texto = erro->memoText();
            form.close();
        });
    }
    double count(const std::string& sql, const db::Params& params = {}) { return scalar(db(), sql, params).asFloat(); }
    double idOf(const std::string& sigla) {
        return count("select id_destino_abate from vorna_pec.destino_abate where sigla = :1", {{"", sigla}});
    }
    static void digita(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    static void clica(QAbstractButton* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
    // Runs a script on the detail form the next time it is shown.
    void naDetalhe(std::function<void(TF_DestinoAbateDetalhe&)> script) {
        runner_.queue([script](ui::Form& form) {
            auto* detalhe = qobject_cast<TF_DestinoAbateDetalhe*>(&form);
            ASSERT_NE(detalhe, nullptr) << form.objectName().toStdString();
            script(*detalhe);
        });
    }
    // Creates the origin "ORI" (priority 08, classification "nova") through "&Novo".
    void novaOrigem(TF_DestinoAbate& list) {
        naDetalhe([](TF_DestinoAbateDetalhe& d) {
            clica(d.rgTipoDestino->button(1));
            EXPECT_TRUE(d.PageControl1->tabVisible(d.tsPontoControle1));
            digita(d.edtSigla, "ORI");
            digita(d.edtDescricao, "Origem nova");
            digita(d.edtPrioridade, "08");
            digita(d.edtClassificacao, "nova");
            d.B_Grava->click();
        });
        list.B_Novo->click();
    }
    bool seleciona(TF_DestinoAbate& list, const char* sigla) {
        return list.MainTable->locate("SIGLA", db::Value(sigla));
    }

    TF_DestinoAbate* list_ = nullptr;  // the list abreModeless opened last
    db::Handle handle_ = 0;
    vorna::test::CountingBackend* counted_ = nullptr;  // owned by the session's connection
    ui::ScriptedMessages scripted_;
    ui::ScriptedModal runner_;
    std::unique_ptr<ui::ScopedMessages> messages_;
    std::unique_ptr<ui::ScopedModalRunner> modal_;
};

}  // namespace vorna::destination::test
