// The destination list as a clerk works it: it keeps its place after a save,
// finds rows as the user types, and a refused delete says what depends on
// the row and how a row is retired instead.
#include "tests/destination/screen_fixture.h"

#include "platform/ui/languages.h"
#include "tests/support/keys.h"

#include <QApplication>
#include <QRadioButton>

namespace vorna::destination::test {
namespace {

class ListPlace : public ScreenTest {
protected:
    void TearDown() override {
        QApplication::setKeyboardInputInterval(intervalo_);
        ui::languageDispatcher().setActiveLanguage(ui::LanguageDispatcher::Portuguese);
        ScreenTest::TearDown();
    }
    static std::string atual(TF_DestinoAbate& list) { return list.MainTable->fieldByName("SIGLA").asString(); }
    int intervalo_ = QApplication::keyboardInputInterval();
};

TEST_P(ListPlace, AfterASaveTheListStaysOnItsRow) {
    TF_DestinoAbate& list = abreModeless();
    // A row below the first, the next one below it.
    list.MainTable->setRecNo(4);
    const std::string seguinte = atual(list);
    list.MainTable->setRecNo(3);
    const std::string alterada = atual(list);
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        digita(d.edtDescricao, "Descricao alterada");
        d.B_Grava->click();
    });
    list.B_Altera->click();
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate where descricao = 'Descricao alterada'"), 1);
    EXPECT_EQ(atual(list), alterada);
    EXPECT_EQ(list.MainTable->fieldByName("DESCRICAO").asString(), "Descricao alterada") << "read again";
    EXPECT_EQ(list.DBGrid1->currentIndex().row(), 2);

    // Deactivated, the row leaves the active list: the row now in its place is current.
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        clica(d.DBCheckBox4);  // "Ativo" off
        d.B_Grava->click();
    });
    list.B_Altera->click();
    EXPECT_FALSE(seleciona(list, alterada.c_str()));
    ASSERT_TRUE(seleciona(list, seguinte.c_str()));
    EXPECT_EQ(list.MainTable->recNo(), 3);

    // A new destination is current after its save.
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        digita(d.edtSigla, "NOVO");
        digita(d.edtDescricao, "Destino novo");
        d.B_Grava->click();
    });
    list.B_Novo->click();
    EXPECT_EQ(atual(list), "NOVO");
    EXPECT_EQ(list.DBGrid1->currentIndex().row(), list.MainTable->currentRow());
    EXPECT_TRUE(scripted_.entries().isEmpty()) << scripted_.texts().join("|").toStdString();
}

TEST_P(ListPlace, TypingFindsTheNextRowByTheSortedColumn) {
    TF_DestinoAbate& list = abreModeless();
    QApplication::setKeyboardInputInterval(200);
    const auto pausa = [] { QTest::qWait(QApplication::keyboardInputInterval() + 100); };
    list.DBGrid1->setFocus();
    list.MainTable->first();
    ASSERT_EQ(atual(list), "MI");
    // By priority (no title clicked): the first column, "Sigla".
    struct Passo {
        const char* teclas;
        bool pausa;
        const char* sigla;
    };
    const Passo passos[] = {
        {"c", true, "CN"},     // the next row starting with it
        {"c", false, "CNM"},   // the same letter again: the next one
        {"c", false, "CL"},
        {"eu", true, "EUA"},   // a prefix of two letters
        {"zz", true, "EUA"},   // nothing starts so: the row stays
        {"m", true, "MS"},
        {"m", true, "MI"},     // from the last row back to the top
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.teclas);
        if (p.pausa) pausa();
        QTest::keyClicks(list.DBGrid1, QString::fromUtf8(p.teclas));
        EXPECT_EQ(atual(list), p.sigla);
        EXPECT_EQ(list.DBGrid1->currentIndex().row(), list.MainTable->currentRow());
    }
    // Sorted by "Descrição": typed without accents, in lower case.
    list.CliqueTitulo(list.DBGrid1->column(1));
    pausa();
    QTest::keyClicks(list.DBGrid1, QStringLiteral("asi"));
    EXPECT_EQ(atual(list), "ASI");  // "Ásia - Demais Países"
    pausa();
    QTest::keyClicks(list.DBGrid1, QStringLiteral("russ"));
    EXPECT_EQ(atual(list), "RU");  // "Rússia"
    EXPECT_TRUE(scripted_.entries().isEmpty()) << scripted_.texts().join("|").toStdString();
}

// A click on the "Descrição" title sorts the descriptions in the
// workstation's collation, the same on both backends (bytes would put "Ásia"
// after "Rússia" and each small letter after every capital); a second click
// reverses them.
TEST_P(ListPlace, ATitleClickSortsDescriptionsInTheWorkstationsCollation) {
    const std::vector<std::string> ordem = {"10 de Maio", "2 Irmãos", "África do Sul", "asia", "ásia",
                                            "Ásia",       "Rússia",   "Zâmbia",        "zebra"};
    double id = 90000;
    for (auto it = ordem.rbegin(); it != ordem.rend(); ++it, ++id)
        db().execute("insert into vorna_pec.destino_abate (id_destino_abate, sigla, descricao, tipo_destino, ativo, "
                     "prioridade) values (:1, :2, :3, 'D', 1, 1)",
                     {{"", id}, {"", "TQ" + std::to_string(static_cast<int>(id))}, {"", *it}});
    TF_DestinoAbate& list = abreModeless();
    // The descriptions of the rows added, in the order listed.
    const auto listadas = [&] {
        std::vector<std::string> out;
        const int sigla = list.MainTable->fieldByName("SIGLA").index();
        const int descricao = list.MainTable->fieldByName("DESCRICAO").index();
        for (int row = 0; row < list.MainTable->rowCount(); ++row)
            if (list.MainTable->valueAt(row, sigla).asString().starts_with("TQ"))
                out.push_back(list.MainTable->valueAt(row, descricao).asString());
        return out;
    };
    ASSERT_EQ(list.DBGrid1->column(1)->fieldName(), QStringLiteral("DESCRICAO"));
    testing::clickTitle(*list.DBGrid1, 1);
    EXPECT_EQ(listadas(), ordem);
    testing::clickTitle(*list.DBGrid1, 1);
    EXPECT_EQ(listadas(), std::vector<std::string>(ordem.rbegin(), ordem.rend()));
    EXPECT_TRUE(scripted_.entries().isEmpty()) << scripted_.texts().join("|").toStdString();
}

TEST_P(ListPlace, ARefusedDeleteNamesWhatDependsOnTheRowInTheThreeLanguages) {
    TF_DestinoAbate& list = abreModeless();
    const double ue = idOf("UE");
    const double paises = count("select count(*) from vorna_pec.destino_abate_pais where id_destino_abate = :1", {{"", ue}});
    ASSERT_GT(paises, 0);
    const std::string n = std::to_string(static_cast<int>(paises));
    struct Idioma {
        int language;
        std::string recusa, dependentes, saida;
    };
    const Idioma idiomas[] = {
        {ui::LanguageDispatcher::Portuguese, "Este registro não pode ser excluído", "países atendidos: " + n,
         "desmarque \"Ativo\""},
        {ui::LanguageDispatcher::Spanish, "", "países atendidos: " + n, "desmarque \"Activo\""},
        {ui::LanguageDispatcher::English, "", "countries served: " + n, "untick \"Active\""},
    };
    for (const Idioma& i : idiomas) {
        SCOPED_TRACE(i.language);
        ui::languageDispatcher().setActiveLanguage(i.language);
        QApplication::processEvents();
        ASSERT_TRUE(seleciona(list, "UE"));
        scripted_.clear();
        scripted_.queueAnswer(ui::mrYes);
        QString texto;
        naTelaDeErro(texto);
        list.B_Exclui->click();
        EXPECT_TRUE(texto.contains(QString::fromStdString(i.recusa))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QString::fromStdString(i.dependentes))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QString::fromStdString(i.saida))) << texto.toStdString();
        EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate where id_destino_abate = :1", {{"", ue}}), 1);
    }

    // The common case: an origin with only the codes the system gave it.
    ui::languageDispatcher().setActiveLanguage(ui::LanguageDispatcher::Portuguese);
    novaOrigem(list);
    list.grbTipo->button(1)->click();
    ASSERT_TRUE(seleciona(list, "ORI"));
    scripted_.clear();
    scripted_.queueAnswer(ui::mrYes);
    QString texto;
    naTelaDeErro(texto);
    list.B_Exclui->click();
    EXPECT_TRUE(texto.contains("códigos de ponto de controle: 3 (os que o sistema cria para toda procedência)"))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains("países")) << texto.toStdString();
    EXPECT_TRUE(seleciona(list, "ORI"));
}

VORNA_FOR_EACH_BACKEND(ListPlace);

}  // namespace
}  // namespace vorna::destination::test
