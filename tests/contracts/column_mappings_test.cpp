/*
 * Checks the five mapping lists that tie dataset columns to API field names and JSON types, and
 * the small JSON value model beside them. Tests on the Mappings fixture work on the shared lists
 * and constants that loadAll creates and unloadAll takes away, so they depend on that pair of
 * calls. The remaining tests build their own items, lists and values and need no loading. Order
 * matters throughout: entries are compared by position, lookups must give the first match, and
 * freeing must follow the order of the lists.
 */
#include "contracts/column_mappings.h"
#include "contracts/json_model.h"
#include "contracts/module_init.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace vorna::contracts;

// Loads before and unloads after each test, so one test's changes to the shared lists do not reach
// the next. The freeing test leaves the list pointers null, so unloadAll also has to run with the
// lists already gone.
class Mappings : public ::testing::Test {
protected:
    void SetUp() override { loadAll(); }
    void TearDown() override { unloadAll(); }
};

// Walks one flat table and keeps a separate position for each list, then checks that no list holds
// more than the table says. Together the two passes pin the keys, names, types, order and counts.
TEST_F(Mappings, EveryListHoldsItsEntriesInOrder) {
    // The enumerators serve as indexes into `lists` below, Titulo being 0 and Convenio 4, so both
    // orders must be changed together.
    enum class L { Titulo, TipoImpressao, Cedente, Conta, Convenio };
    using T = TJSONTipoCampo;
    // `key` is what the list files the entry under, while `column` and `api` are the two names
    // stored in the item. They are kept apart because the Cedente, Conta and Convenio entries have
    // a key but two empty names.
    struct Row {
        L list;
        const char* key;
        const char* column;
        const char* api;
        T type;
    };
    // All 95 entries of the five lists, in insertion order.
    const std::vector<Row> rows = {
        {L::Titulo, "LOCAL_PAGAMENTO", "LOCAL_PAGAMENTO", "TituloLocalPagamento", T::tpString},
        {L::Titulo, "CONTA_CORRENTE_DEFAULT", "CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", T::tpString},
        {L::Titulo, "DIGITO_CONTA_CORRENTE_DEFAULT", "DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", T::tpString},
        {L::Titulo, "ID_ESPECIE_COBRANCA", "ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", T::tpString},
        {L::Titulo, "CODIGO_BANCO", "CODIGO_BANCO", "CedenteContaCodigoBanco", T::tpString},
        {L::Titulo, "CNPJ_CLIENTE", "CNPJ_CLIENTE", "SacadoCPFCNPJ", T::tpString},
        {L::Titulo, "EMAIL_FINANCEIRO", "EMAIL_FINANCEIRO", "SacadoEmail", T::tpString},
        {L::Titulo, "ENDERECO_NUMERO_PLUGBOLETO", "ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", T::tpString},
        {L::Titulo, "BAIRRO", "BAIRRO", "SacadoEnderecoBairro", T::tpString},
        {L::Titulo, "CEP", "CEP", "SacadoEnderecoCep", T::tpString},
        {L::Titulo, "CIDADE", "CIDADE", "SacadoEnderecoCidade", T::tpString},
        {L::Titulo, "COMPLEMENTO_CEDENTE", "COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", T::tpString},
        {L::Titulo, "ENDERECO", "ENDERECO", "SacadoEnderecoLogradouro", T::tpString},
        {L::Titulo, "SacadoEnderecoPais", "SacadoEnderecoPais", "SacadoEnderecoPais", T::tpString},
        {L::Titulo, "UF", "UF", "SacadoEnderecoUf", T::tpString},
        {L::Titulo, "NOME_CLIENTE", "NOME_CLIENTE", "SacadoNome", T::tpString},
        {L::Titulo, "SacadoTelefone", "SacadoTelefone", "SacadoTelefone", T::tpString},
        {L::Titulo, "SacadoCelular", "SacadoCelular", "SacadoCelular", T::tpString},
        {L::Titulo, "DATA_EMISSAO", "DATA_EMISSAO", "TituloDataEmissao", T::tpString},
        {L::Titulo, "DATA_VENCIMENTO", "DATA_VENCIMENTO", "TituloDataVencimento", T::tpString},
        {L::Titulo, "NUMERO_TITULO_BANCO", "NUMERO_TITULO_BANCO", "TituloNossoNumero", T::tpString},
        {L::Titulo, "NUMERO_TITULO", "NUMERO_TITULO", "TituloNumeroDocumento", T::tpString},
        {L::Titulo, "VALOR", "VALOR", "TituloValor", T::tpMoney},
        {L::Titulo, "ACEITE_COBRANCA", "ACEITE_COBRANCA", "TituloAceite", T::tpString},
        {L::Titulo, "TituloDocEspecie", "TituloDocEspecie", "TituloDocEspecie", T::tpString},
        {L::Titulo, "", "", "TituloCodDesconto", T::tpString},
        {L::Titulo, "DATA_DESCONTO", "DATA_DESCONTO", "TituloDataDesconto", T::tpString},
        {L::Titulo, "DESCONTO", "DESCONTO", "TituloValorDescontoTaxa", T::tpString},
        {L::Titulo, "", "", "TituloCodDesconto2", T::tpString},
        {L::Titulo, "", "", "TituloDataDesconto2", T::tpString},
        {L::Titulo, "", "", "TituloValorDescontoTaxa2", T::tpString},
        {L::Titulo, "", "", "TituloCodigoJuros", T::tpString},
        {L::Titulo, "", "", "TituloDataJuros", T::tpString},
        {L::Titulo, "", "", "TituloValorJuros", T::tpString},
        {L::Titulo, "TituloCodigoMulta", "TituloCodigoMulta", "TituloCodigoMulta", T::tpString},
        {L::Titulo, "TituloDataMulta", "TituloDataMulta", "TituloDataMulta", T::tpString},
        {L::Titulo, "MULTA", "MULTA", "TituloValorMultaTaxa", T::tpString},
        {L::Titulo, "TituloCodProtesto", "TituloCodProtesto", "TituloCodProtesto", T::tpString},
        {L::Titulo, "DIAS_PROTESTO", "DIAS_PROTESTO", "TituloPrazoProtesto", T::tpString},
        {L::Titulo, "", "", "TituloCodBaixaDevolucao", T::tpString},
        {L::Titulo, "", "", "TituloPrazoBaixa", T::tpString},
        {L::Titulo, "", "", "TituloSacadorAvalista", T::tpString},
        {L::Titulo, "", "", "TituloSacadorAvalistaEndereco", T::tpString},
        {L::Titulo, "", "", "TituloSacadorAvalistaCidade", T::tpString},
        {L::Titulo, "", "", "TituloSacadorAvalistaCEP", T::tpString},
        {L::Titulo, "", "", "TituloSacadorAvalistaUF", T::tpString},
        {L::Titulo, "", "", "TituloInscricaoSacadorAvalista", T::tpString},
        {L::Titulo, "", "", "TituloEmissaoBoleto", T::tpString},
        {L::Titulo, "", "", "TituloCategoria", T::tpString},
        {L::Titulo, "", "", "TituloPostagemBoleto", T::tpString},
        {L::Titulo, "", "", "TituloCodEmissaoBloqueto", T::tpString},
        {L::Titulo, "", "", "TituloOutrosAcrescimos", T::tpString},
        {L::Titulo, "", "", "TituloInformacoesAdicionais", T::tpString},
        {L::Titulo, "", "", "TituloInstrucoes", T::tpString},
        {L::Titulo, "", "", "TituloParcela", T::tpString},
        {L::Titulo, "", "", "TituloVariacaoCarteira", T::tpString},
        {L::Titulo, "", "", "TituloCodigoReferencia", T::tpString},
        {L::Titulo, "", "", "TituloTipoCobranca", T::tpString},
        {L::TipoImpressao, "TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", T::tpInteger},
        {L::Cedente, "CedenteRazaoSocial", "", "", T::tpString},
        {L::Cedente, "CedenteNomeFantasia", "", "", T::tpString},
        {L::Cedente, "CedenteCPFCNPJ", "", "", T::tpString},
        {L::Cedente, "CedenteEnderecoLogradouro", "", "", T::tpString},
        {L::Cedente, "CedenteEnderecoNumero", "", "", T::tpString},
        {L::Cedente, "CedenteEnderecoComplemento", "", "", T::tpString},
        {L::Cedente, "CedenteEnderecoBairro", "", "", T::tpString},
        {L::Cedente, "CedenteEnderecoCEP", "", "", T::tpString},
        {L::Cedente, "CedenteEnderecoCidadeIBGE", "", "", T::tpString},
        {L::Cedente, "CedenteTelefone", "", "", T::tpString},
        {L::Cedente, "CedenteEmail", "", "", T::tpString},
        {L::Conta, "ContaCodigoBanco", "", "", T::tpString},
        {L::Conta, "ContaAgencia", "", "", T::tpString},
        {L::Conta, "ContaAgenciaDV", "", "", T::tpString},
        {L::Conta, "ContaNumero", "", "", T::tpString},
        {L::Conta, "ContaNumeroDV", "", "", T::tpString},
        {L::Conta, "ContaTipo", "", "", T::tpString},
        {L::Conta, "ContaCodigoBeneficiario", "", "", T::tpString},
        {L::Conta, "ContaCodigoEmpresa", "", "", T::tpString},
        {L::Conta, "ContaValidacaoAtiva", "", "", T::tpBoolean},
        {L::Conta, "ContaImpressaoAtualizada", "", "", T::tpBoolean},
        {L::Convenio, "ConvenioNumero", "", "", T::tpString},
        {L::Convenio, "ConvenioDescricao", "", "", T::tpString},
        {L::Convenio, "ConvenioCarteira", "", "", T::tpString},
        {L::Convenio, "ConvenioEspecie", "", "", T::tpString},
        {L::Convenio, "ConvenioPadraoCNAB", "", "", T::tpString},
        {L::Convenio, "ConvenioReiniciarDiariamente", "", "", T::tpBoolean},
        {L::Convenio, "ConvenioNumeroRemessa", "", "", T::tpString},
        {L::Convenio, "ConvenioUtilizaVan", "", "", T::tpBoolean},
        {L::Convenio, "Conta", "", "", T::tpInteger},
        {L::Convenio, "ConvenioDensidaDeRemessa", "", "", T::tpInteger},
        {L::Convenio, "ConvenioApiId", "", "", T::tpString},
        {L::Convenio, "ConvenioApiKey", "", "", T::tpString},
        {L::Convenio, "ConvenioApiSecret", "", "", T::tpString},
        {L::Convenio, "ConvenioEstacao", "", "", T::tpString},
        {L::Convenio, "ConvenioNossoNumeroBanco", "", "", T::tpBoolean},
    };
    // Same order as the enumerators of L; a swap here would compare rows with the wrong list.
    const std::vector<MappingList*> lists = {mapeamentoTitulo(), mapeamentoTipoImpressao(), mapeamentoCedente(),
                                             mapeamentoConta(), mapeamentoConvenio()};
    // A null list ends the test here, before the loop below dereferences it.
    for (MappingList* list : lists)
        ASSERT_NE(list, nullptr);
    // Next expected position in each list. The single TipoImpressao row gives l = 1 and i = 0; the
    // first Cedente row then starts again at i = 0 with l = 2.
    std::vector<std::size_t> next(lists.size(), 0);
    for (const Row& r : rows) {
        const std::size_t l = static_cast<std::size_t>(r.list);
        MappingList& list = *lists[l];
        const std::size_t i = next[l]++;
        // Names the failing row by list, position and names. The API name is added because many
        // title rows have an empty key: the first of them reads "0/25 TituloCodDesconto".
        SCOPED_TRACE(std::to_string(l) + "/" + std::to_string(i) + " " + r.key + r.api);
        // Fatal on purpose, since key(i) and item(i) below need a position inside the list.
        ASSERT_LT(i, list.count());
        EXPECT_EQ(list.key(i), r.key);
        EXPECT_EQ(list.item(i)->NomeColunaDataSet(), r.column);
        EXPECT_EQ(list.item(i)->NomeColunaAPI(), r.api);
        EXPECT_EQ(list.item(i)->TipoDoCampoJSON(), r.type);
    }
    // Guards the table itself against a lost or doubled row: 58 + 1 + 11 + 10 + 15 = 95.
    EXPECT_EQ(rows.size(), 95u);
    // The row loop cannot see surplus entries at the end of a list. By now next[l] is the number
    // of rows the table gave to list l, so any surplus shows up as a larger count.
    for (std::size_t l = 0; l < lists.size(); ++l)
        EXPECT_EQ(lists[l]->count(), next[l]) << "list " << l << " holds entries the table does not";
}

// Title fields without a dataset column are all filed under the empty key, so a lookup of "" is
// ambiguous and has to give the first of them. Positions 0 to 24 have keys, which makes 25 the
// answer. A key that no entry has gives -1.
TEST_F(Mappings, EmptyKeyFindsTheFirstTitleFieldWithoutAColumn) {
    const int i = mapeamentoTitulo()->indexOf("");
    // Stops the test on a wrong position, so that item(i) is not called with -1.
    ASSERT_EQ(i, 25);
    EXPECT_EQ(mapeamentoTitulo()->item(i)->NomeColunaAPI(), "TituloCodDesconto");
    EXPECT_EQ(mapeamentoTitulo()->indexOf("NOPE"), -1);
}

// In these three lists the key alone identifies the field, and both names in the item stay empty.
// The cases sample the string, boolean and integer types; the loop at the end checks the empty
// names on every entry.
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
        // A missing key gives -1, which must not go on to item(i).
        ASSERT_GE(i, 0) << c.key;
        EXPECT_EQ(c.list->item(i)->NomeColunaDataSet(), "");
        EXPECT_EQ(c.list->item(i)->NomeColunaAPI(), "");
        EXPECT_EQ(c.list->item(i)->TipoDoCampoJSON(), c.type) << c.key;
    }
    for (MappingList* list : {mapeamentoCedente(), mapeamentoConta(), mapeamentoConvenio()})
        for (std::size_t i = 0; i < list->count(); ++i)
            EXPECT_TRUE(list->item(i)->NomeColunaDataSet().empty() && list->item(i)->NomeColunaAPI().empty());
}

// The callback receives each item by unique_ptr and so becomes its owner; the item is destroyed
// with the parameter, also when the callback throws. One throw must neither stop the walk nor
// escape from freeMappingLists, and the list pointers must be null afterwards.
TEST_F(Mappings, FreeingGoesListByListAndPastAFailingItem) {
    std::vector<std::string> released;
    freeMappingLists([&](std::string_view key, std::unique_ptr<TDeDadosParaJSON> item) {
        // The key is copied because a view may not outlive the entry being freed. It is recorded
        // before the throw, so the failing item counts as well.
        released.emplace_back(key);
        if (key == "CedenteNomeFantasia")
            throw std::runtime_error("item cannot be freed");
    });
    // Terms in freeing order: Titulo, TipoImpressao, Cedente, Conta, Convenio. They give the
    // starts used below: 58 for TipoImpressao, 59 for Cedente and 59 + 11 = 70 for Conta. The
    // throwing item is at 60, so 61 proves that the walk went on.
    ASSERT_EQ(released.size(), 58u + 1 + 11 + 10 + 15);
    EXPECT_EQ(released[0], "LOCAL_PAGAMENTO");
    EXPECT_EQ(released[58], "TIPO_IMPRESSAO_PLUGBOLETO");
    EXPECT_EQ(released[59], "CedenteRazaoSocial");
    EXPECT_EQ(released[61], "CedenteCPFCNPJ");  // after the failing one
    EXPECT_EQ(released[70], "ContaCodigoBanco");
    EXPECT_EQ(released.back(), "ConvenioNossoNumeroBanco");
    // The accessors are called anew here, because pointers fetched before the freeing would not
    // show the reset.
    for (MappingList* list : {mapeamentoTitulo(), mapeamentoTipoImpressao(), mapeamentoCedente(), mapeamentoConta(),
                              mapeamentoConvenio()})
        EXPECT_EQ(list, nullptr);
}

// Needs no fixture, as the item and the list are local. Setters must replace the constructor's
// values, an empty name included.
TEST(MappingItem, ConstructorAndSettersStoreTheirValues) {
    TDeDadosParaJSON item("VALOR", "TituloValor", TJSONTipoCampo::tpMoney);
    EXPECT_EQ(item.NomeColunaDataSet(), "VALOR");
    item.SetNomeColunaDataSet("");
    item.SetNomeColunaAPI("Outro");
    item.SetTipoDoCampoJSON(TJSONTipoCampo::tpDate);
    EXPECT_EQ(item.NomeColunaDataSet(), "");
    EXPECT_EQ(item.NomeColunaAPI(), "Outro");
    EXPECT_EQ(item.TipoDoCampoJSON(), TJSONTipoCampo::tpDate);

    // Both items go in under the same key; they differ in their API names, "x" and "y".
    MappingList list;
    list.add("A", std::make_unique<TDeDadosParaJSON>("A", "x", TJSONTipoCampo::tpString));
    list.add("A", std::make_unique<TDeDadosParaJSON>("A", "y", TJSONTipoCampo::tpString));
    EXPECT_EQ(list.indexOf("A"), 0);  // duplicates kept, the first found
    EXPECT_EQ(list.count(), 2u);
}

// The constants exist only between loadAll and unloadAll, and the accessors give null outside that
// span. Code must therefore not keep these pointers across an unload.
TEST_F(Mappings, JsonConstantsLiveFromLoadToUnload) {
    ASSERT_NE(json::constTrue(), nullptr);
    EXPECT_EQ(json::constTrue()->toString(), "true");
    EXPECT_EQ(json::constFalse()->toString(), "false");
    EXPECT_EQ(json::constNull()->toString(), "null");
    EXPECT_TRUE(json::constTrue()->asBoolean());
    // The clone is a separate object, so this shows that equals compares values and not addresses.
    EXPECT_TRUE(json::constNull()->equals(*json::constNull()->clone()));
    EXPECT_FALSE(json::constTrue()->equals(*json::constFalse()));
    unloadAll();
    EXPECT_EQ(json::constTrue(), nullptr);
    EXPECT_EQ(json::constNull(), nullptr);
    // Loads again so that the unloadAll in TearDown has a matching load.
    loadAll();
}

// An operation that a JSON type does not support throws instead of returning a default: a null has
// no boolean or text, a boolean has no number, and the base JsonValue can neither be printed nor
// cloned.
TEST(JsonModel, MissingOperationsFailWithTheirMessage) {
    json::JsonNull null;
    json::JsonBoolean yes(true);
    // Caught by hand because the message is checked too; EXPECT_THROW looks only at the type. FAIL
    // is reached only when nothing was thrown.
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
