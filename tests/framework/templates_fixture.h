#pragma once
// A host database per test (both backends) with a small scratch table, the
// shared "Data_Base" attached to a handle of it, and a list form and a
// detail form derived from the templates as a screen derives them.
#include "framework/detail_grid5.h"
#include "framework/entry_grid5.h"
#include "platform/db/dataset/database.h"
#include "platform/db/engine.h"
#include "platform/ui/data/db_controls.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/testing/scripted_messages.h"
#include "platform/ui/testing/scripted_modal.h"
#include "tests/host/host_test_support.h"
#include "tests/support/keys.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace vorna::framework::test {

using vorna::testing::clickTitle;

// The detail form of the scratch table: two edits and a child grid.
class TF_TesteDetalhe : public TF_DetailGrid5 {
public:
    explicit TF_TesteDetalhe(ui::DataSource* source, QWidget* parent = nullptr) : TF_DetailGrid5(parent) {
        setObjectName(QStringLiteral("F_TesteDetalhe"));
        setWindowTitle(QStringLiteral("Teste Detalhe"));
        EditNome = new ui::DBEdit(this);
        EditNome->setObjectName(QStringLiteral("EditNome"));
        EditNome->setDataSource(source);
        EditNome->setDataField(QStringLiteral("NOME"));
        EditNome->setGeometry(10, 50, 200, 22);
        EditValor = new ui::DBEdit(this);
        EditValor->setObjectName(QStringLiteral("EditValor"));
        EditValor->setDataSource(source);
        EditValor->setDataField(QStringLiteral("VALOR"));
        EditValor->setGeometry(10, 80, 200, 22);
        Filhos = new ui::DBGrid(this);
        Filhos->setObjectName(QStringLiteral("Filhos"));
        Filhos->setGeometry(10, 110, 300, 100);
        setTabOrder(EditNome, EditValor);
        FirstTabField = EditNome;
        resize(340, 230);
    }
    ui::DBEdit* EditNome;
    ui::DBEdit* EditValor;
    ui::DBGrid* Filhos;
};

// The list form of the scratch table; "&Novo", "&Altera" and "&Exclui" run
// the detail form as a screen's list form does.
class TF_TesteLista : public TF_EntryGrid5 {
public:
    TF_TesteLista() {
        setObjectName(QStringLiteral("F_TesteLista"));
        setWindowTitle(QStringLiteral("Teste"));
        MainTable->sql().setText(
            "SELECT *\n"
            "  FROM (SELECT ID, NOME, VALOR, DATA FROM TESTE_LISTA WHERE VALOR >= :MINIMO)");
        MainTable->paramByName("MINIMO").setAsFloat(0);
        UPD_MainTable->modifySQL().setText(
            "UPDATE TESTE_LISTA SET ID = :ID, NOME = :NOME, VALOR = :VALOR, DATA = :DATA WHERE ID = :OLD_ID");
        UPD_MainTable->insertSQL().setText(
            "INSERT INTO TESTE_LISTA (ID, NOME, VALOR, DATA) VALUES (:ID, :NOME, :VALOR, :DATA)");
        UPD_MainTable->deleteSQL().setText("DELETE FROM TESTE_LISTA WHERE ID = :OLD_ID");
        grid = new ui::DBGrid(this);
        grid->setObjectName(QStringLiteral("DBGrid1"));
        grid->setDataSource(DS_MainTable);
        grid->setReadOnly(true);
        ui::setAlign(grid, ui::Align::Client);
        grid->OnTitleClick.bind(static_cast<TF_EntryGrid5*>(this), &TF_EntryGrid5::CliqueTitulo);
        Grid = grid;
        resize(600, 320);
        OnCreate.bind(this, &TF_TesteLista::FormCreate);
    }
    void FormCreate(QObject* sender) {
        TF_EntryGrid5::FormCreate(sender);
        detalhe = ui::createForm<TF_TesteDetalhe>(DS_MainTable);
        // The new row's key, as the screen's defaults would give it.
        MainTable->onNewRecord = [](db::DataSet& d) { d.fieldByName("ID").setAsFloat(100 + d.recordCount()); };
        B_Novo->OnClick = [this](QObject*) { detalhe->NovoRegistro(MainTable); };
        B_Altera->OnClick = [this](QObject* s) {
            B_AlteraClick(s);
            detalhe->AlteraRegistro(MainTable);
        };
        B_Exclui->OnClick = [this](QObject* s) {
            B_ExcluiClick(s);
            detalhe->ExcluiRegistro(MainTable, true, 0);
        };
    }
    ui::DBGrid* grid;
    ui::FormPtr<TF_TesteDetalhe> detalhe;
};

class TemplatesTest : public vorna::hostdb::test::HostDatabaseTest {
protected:
    void SetUp() override {
        HostDatabaseTest::SetUp();
        if (IsSkipped()) return;
        const bool pg = GetParam() == db::BackendKind::Postgres;
        db().backend().runScript(std::string("CREATE TABLE TESTE_LISTA (ID ") + (pg ? "numeric" : "NUMBER") +
                                 " PRIMARY KEY, NOME " + (pg ? "varchar(200)" : "VARCHAR2(200)") + ", VALOR " +
                                 (pg ? "numeric" : "NUMBER") + ", DATA " + (pg ? "timestamp(0)" : "DATE") + ")");
        // The side table a commit hook writes to.
        db().backend().runScript(std::string("CREATE TABLE TESTE_LOG (TEXTO ") + (pg ? "varchar(200)" : "VARCHAR2(200)") + ")");
        addRow(1, "Alfa", 30, "2026-01-05");
        addRow(2, "Beta", 10, "2026-02-10");
        addRow(3, "O'Brien", 20, "2026-03-15");
        handle_ = db::EngineSession::get().open(scratch_->url());
        database_ = std::make_unique<db::Database>("Data_Base");
        database_->attach(handle_);
    }
    void TearDown() override {
        database_.reset();
        if (handle_) db::EngineSession::get().close(handle_);
        HostDatabaseTest::TearDown();
    }

    void addRow(double id, const std::string& nome, double valor, const std::string& data) {
        db().execute("INSERT INTO TESTE_LISTA (ID, NOME, VALOR, DATA) VALUES (:1, :2, :3, TO_DATE(:4, 'YYYY-MM-DD'))",
                     {{"", db::Value(id)}, {"", db::Value(nome)}, {"", db::Value(valor)}, {"", db::Value(data)}});
    }

    // Names whose order tells the workstation's collation from bytes, added
    // to the three rows; kNomesOrdenados is the order every language of the
    // module gives them (bytes would put "Ásia" after "Rússia" and each small
    // letter after every capital).
    void addNomesAcentuados() {
        double id = 10;
        for (const char* nome : {"Rússia", "zebra", "Ásia", "2 Irmãos", "ásia", "Zâmbia", "asia", "10 de Maio",
                                 "África do Sul"})
            addRow(++id, nome, 40, "2026-04-01");
    }
    static inline const std::vector<std::string> kNomesOrdenados = {
        "10 de Maio", "2 Irmãos", "África do Sul", "Alfa", "asia",   "ásia",
        "Ásia",       "Beta",     "O'Brien",       "Rússia", "Zâmbia", "zebra"};

    // The login's denied rights, through the host's table.
    void nega(int insert, int update, int remove) {
        db().execute("DELETE FROM VORNA.USUARIO_RESTRICAO WHERE USUARIO = :U", {{"U", db().userName()}});
        db().execute("INSERT INTO VORNA.USUARIO_RESTRICAO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
                     "VALUES (:U, :I, :A, :E)",
                     {{"U", db().userName()},
                      {"I", db::Value(double(insert))},
                      {"A", db::Value(double(update))},
                      {"E", db::Value(double(remove))}});
    }

    // The table as a second connection sees it: "id:nome:valor" by id.
    std::vector<std::string> gravados() {
        std::vector<std::string> out;
        for (const auto& row : vorna::hostdb::test::query(db(), "SELECT ID, NOME, VALOR FROM TESTE_LISTA ORDER BY ID"))
            out.push_back(row.at("ID").asString() + ":" + row.at("NOME").asString() + ":" + row.at("VALOR").asString());
        return out;
    }
    double logs() { return vorna::hostdb::test::scalar(db(), "SELECT COUNT(*) FROM TESTE_LOG").asFloat(); }

    // The rows the list shows, by NOME.
    static std::vector<std::string> nomes(db::DataSet& d) {
        std::vector<std::string> out;
        for (int row = 0; row < d.rowCount(); ++row) out.push_back(d.valueAt(row, d.fieldByName("NOME").index()).asString());
        return out;
    }

    db::Handle handle_ = 0;
    std::unique_ptr<db::Database> database_;
    ui::ScriptedMessages messages;
    ui::ScopedMessages messagesScope{messages};
    ui::ScriptedModal modal;
    ui::ScopedModalRunner modalScope{modal};
};

}  // namespace vorna::framework::test
