#include "contracts/column_mappings.h"
#include "contracts/json_model.h"
#include "contracts/module_init.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace vorna::contracts;

class Mappings : public ::testing::Test {
protected:
    void SetUp() override { loadAll(); }
    void TearDown() override { unloadAll(); }
};

TEST_F(Mappings, ListsAreBuiltWithTheirEntriesInOrder) {
    ASSERT_NE(mapeamentoTitulo(), nullptr);
    EXPECT_EQ(mapeamentoTitulo()->count(), 58u);
    EXPECT_EQ(mapeamentoTipoImpressao()->count(), 1u);
    EXPECT_EQ(mapeamentoCedente()->count(), 11u);
    EXPECT_EQ(mapeamentoConta()->count(), 10u);
    EXPECT_EQ(mapeamentoConvenio()->count(), 15u);

    struct Row {
        std::size_t index;
        const char* key;
        const char* api;
        TJSONTipoCampo type;
    };
    const MappingList& titulo = *mapeamentoTitulo();
    for (const Row& r : {Row{0, "LOCAL_PAGAMENTO", "TituloLocalPagamento", TJSONTipoCampo::tpString},
                         Row{13, "SacadoEnderecoPais", "SacadoEnderecoPais", TJSONTipoCampo::tpString},
                         Row{22, "VALOR", "TituloValor", TJSONTipoCampo::tpMoney},
                         Row{25, "", "TituloCodDesconto", TJSONTipoCampo::tpString},
                         Row{36, "MULTA", "TituloValorMultaTaxa", TJSONTipoCampo::tpString},
                         Row{57, "", "TituloTipoCobranca", TJSONTipoCampo::tpString}}) {
        SCOPED_TRACE(r.api);
        EXPECT_EQ(titulo.key(r.index), r.key);
        EXPECT_EQ(titulo.item(r.index)->NomeColunaDataSet(), r.key);
        EXPECT_EQ(titulo.item(r.index)->NomeColunaAPI(), r.api);
        EXPECT_EQ(titulo.item(r.index)->TipoDoCampoJSON(), r.type);
    }
    std::size_t money = 0;
    for (std::size_t i = 0; i < titulo.count(); ++i)
        money += titulo.item(i)->TipoDoCampoJSON() == TJSONTipoCampo::tpMoney;
    EXPECT_EQ(money, 1u);

    const TDeDadosParaJSON& impressao = *mapeamentoTipoImpressao()->item(0);
    EXPECT_EQ(mapeamentoTipoImpressao()->key(0), "TIPO_IMPRESSAO_PLUGBOLETO");
    EXPECT_EQ(impressao.NomeColunaDataSet(), "TIPO_IMPRESSAO_PLUGBOLETO");
    EXPECT_EQ(impressao.NomeColunaAPI(), "TipoImpressao");
    EXPECT_EQ(impressao.TipoDoCampoJSON(), TJSONTipoCampo::tpInteger);
}

TEST_F(Mappings, EmptyKeyFindsTheFirstTitleFieldWithoutAColumn) {
    const int i = mapeamentoTitulo()->indexOf("");
    ASSERT_EQ(i, 25);
    EXPECT_EQ(mapeamentoTitulo()->item(i)->NomeColunaAPI(), "TituloCodDesconto");
    EXPECT_EQ(mapeamentoTitulo()->indexOf("NOPE"), -1);
}

TEST_F(Mappings, ApiKeyedListsHoldEmptyNames) {
    struct Case {
        MappingList* list;
        const char* key;
        TJSONTipoCampo type;
    };
    for (const Case& c : {Case{mapeamentoCedente(), "CedenteEmail", TJSONTipoCampo::tpString},
                          Case{mapeamentoConta(), "ContaValidacaoAtiva", TJSONTipoCampo::tpBoolean},
                          Case{mapeamentoConvenio(), "Conta", TJSONTipoCampo::tpInteger},
                          Case{mapeamentoConvenio(), "ConvenioDensidaDeRemessa", TJSONTipoCampo::tpInteger},
                          Case{mapeamentoConvenio(), "ConvenioNossoNumeroBanco", TJSONTipoCampo::tpBoolean}}) {
        const int i = c.list->indexOf(c.key);
        ASSERT_GE(i, 0) << c.key;
        EXPECT_EQ(c.list->item(i)->NomeColunaDataSet(), "");
        EXPECT_EQ(c.list->item(i)->NomeColunaAPI(), "");
        EXPECT_EQ(c.list->item(i)->TipoDoCampoJSON(), c.type) << c.key;
    }
    for (MappingList* list : {mapeamentoCedente(), mapeamentoConta(), mapeamentoConvenio()})
        for (std::size_t i = 0; i < list->count(); ++i)
            EXPECT_TRUE(list->item(i)->NomeColunaDataSet().empty() && list->item(i)->NomeColunaAPI().empty());
}

TEST_F(Mappings, FreeingGoesListByListAndPastAFailingItem) {
    std::vector<std::string> released;
    freeMappingLists([&](std::string_view key, std::unique_ptr<TDeDadosParaJSON> item) {
        released.emplace_back(key);
        if (key == "CedenteNomeFantasia")
            throw std::runtime_error("item cannot be freed");
    });
    ASSERT_EQ(released.size(), 58u + 1 + 11 + 10 + 15);
    EXPECT_EQ(released[0], "LOCAL_PAGAMENTO");
    EXPECT_EQ(released[58], "TIPO_IMPRESSAO_PLUGBOLETO");
    EXPECT_EQ(released[59], "CedenteRazaoSocial");
    EXPECT_EQ(released[61], "CedenteCPFCNPJ");  // after the failing one
    EXPECT_EQ(released[70], "ContaCodigoBanco");
    EXPECT_EQ(released.back(), "ConvenioNossoNumeroBanco");
    for (MappingList* list : {mapeamentoTitulo(), mapeamentoTipoImpressao(), mapeamentoCedente(), mapeamentoConta(),
                              mapeamentoConvenio()})
        EXPECT_EQ(list, nullptr);
}

TEST(MappingItem, ConstructorAndSettersStoreTheirValues) {
    TDeDadosParaJSON item("VALOR", "TituloValor", TJSONTipoCampo::tpMoney);
    EXPECT_EQ(item.NomeColunaDataSet(), "VALOR");
    item.SetNomeColunaDataSet("");
    item.SetNomeColunaAPI("Outro");
    item.SetTipoDoCampoJSON(TJSONTipoCampo::tpDate);
    EXPECT_EQ(item.NomeColunaDataSet(), "");
    EXPECT_EQ(item.NomeColunaAPI(), "Outro");
    EXPECT_EQ(item.TipoDoCampoJSON(), TJSONTipoCampo::tpDate);

    MappingList list;
    list.add("A", std::make_unique<TDeDadosParaJSON>("A", "x", TJSONTipoCampo::tpString));
    list.add("A", std::make_unique<TDeDadosParaJSON>("A", "y", TJSONTipoCampo::tpString));
    EXPECT_EQ(list.indexOf("A"), 0);  // duplicates kept, the first found
    EXPECT_EQ(list.count(), 2u);
}

TEST_F(Mappings, JsonConstantsLiveFromLoadToUnload) {
    ASSERT_NE(json::constTrue(), nullptr);
    EXPECT_EQ(json::constTrue()->toString(), "true");
    EXPECT_EQ(json::constFalse()->toString(), "false");
    EXPECT_EQ(json::constNull()->toString(), "null");
    EXPECT_TRUE(json::constTrue()->asBoolean());
    EXPECT_TRUE(json::constNull()->equals(*json::constNull()->clone()));
    EXPECT_FALSE(json::constTrue()->equals(*json::constFalse()));
    unloadAll();
    EXPECT_EQ(json::constTrue(), nullptr);
    EXPECT_EQ(json::constNull(), nullptr);
    loadAll();
}

TEST(JsonModel, MissingOperationsFailWithTheirMessage) {
    json::JsonNull null;
    json::JsonBoolean yes(true);
    try {
        null.asBoolean();
        FAIL() << "a null has no boolean";
    } catch (const json::NotImplmentedFeature& e) {
        EXPECT_STREQ(e.what(), "Rotina Não Implementada");
    }
    EXPECT_THROW(yes.asNumber(), json::NotImplmentedFeature);
    EXPECT_THROW(null.asText(), json::NotImplmentedFeature);
    json::JsonValue root;
    EXPECT_THROW(root.toString(), json::NotImplmentedFeature);
    EXPECT_THROW(root.clone(), json::NotImplmentedFeature);
}

}  // namespace
