/*
 * Fixed tables of boleto fields are turned into five heap-built mapping lists, held together in
 * one process-wide array. createMappingLists fills that array, the mapeamento functions hand out
 * plain pointers into it, and freeMappingLists empties it again. Two row shapes give two kinds of
 * list: one keyed by dataset column, whose items carry both names, and one keyed by API name,
 * whose items carry just a type. Callers need the lists created before they use an accessor, and
 * must drop the pointers they got before the lists are freed.
 */
#include "contracts/column_mappings.h"

#include <array>
#include <string_view>

namespace vorna::contracts {

namespace {

using enum TJSONTipoCampo;

// One column-keyed mapping. The views point at string literals, which last for the whole program,
// so the tables can be constexpr and cost no allocation until byColumn copies them.
struct Row {
    std::string_view column;
    std::string_view api;
    // In the title table only TituloValor is tpMoney; dates and the other amounts are marked
    // tpString.
    TJSONTipoCampo type;
};

// Title fields, keyed by dataset column (empty where the field has none).
constexpr std::array<Row, 58> kTitulo{{
        {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
        {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
        {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
        {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
        {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
        {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
        {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
        {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
        {"BAIRRO", "SacadoEnderecoBairro", tpString},
        {"CEP", "SacadoEnderecoCep", tpString},
        {"CIDADE", "SacadoEnderecoCidade", tpString},
        {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
        {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
        {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
        {"UF", "SacadoEnderecoUf", tpString},
        {"NOME_CLIENTE", "SacadoNome", tpString},
        {"SacadoTelefone", "SacadoTelefone", tpString},
        {"SacadoCelular", "SacadoCelular", tpString},
        {"DATA_EMISSAO", "TituloDataEmissao", tpString},
        {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
        {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
        {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
        {"VALOR", "TituloValor", tpMoney},
        {"ACEITE_COBRANCA", "TituloAceite", tpString},
        {"TituloDocEspecie", "TituloDocEspecie", tpString},
        {"", "TituloCodDesconto", tpString},
        {"DATA_DESCONTO", "TituloDataDesconto", tpString},
        {"DESCONTO", "TituloValorDescontoTaxa", tpString},
        {"", "TituloCodDesconto2", tpString},
        {"", "TituloDataDesconto2", tpString},
        {"", "TituloValorDescontoTaxa2", tpString},
        {"", "TituloCodigoJuros", tpString},
        {"", "TituloDataJuros", tpString},
        {"", "TituloValorJuros", tpString},
        {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
        {"TituloDataMulta", "TituloDataMulta", tpString},
        {"MULTA", "TituloValorMultaTaxa", tpString},
        {"TituloCodProtesto", "TituloCodProtesto", tpString},
        {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
        {"", "TituloCodBaixaDevolucao", tpString},
        {"", "TituloPrazoBaixa", tpString},
        {"", "TituloSacadorAvalista", tpString},
        {"", "TituloSacadorAvalistaEndereco", tpString},
        {"", "TituloSacadorAvalistaCidade", tpString},
        {"", "TituloSacadorAvalistaCEP", tpString},
        {"", "TituloSacadorAvalistaUF", tpString},
        {"", "TituloInscricaoSacadorAvalista", tpString},
        {"", "TituloEmissaoBoleto", tpString},
        {"", "TituloCategoria", tpString},
        {"", "TituloPostagemBoleto", tpString},
        {"", "TituloCodEmissaoBloqueto", tpString},
        {"", "TituloOutrosAcrescimos", tpString},
        {"", "TituloInformacoesAdicionais", tpString},
        {"", "TituloInstrucoes", tpString},
        {"", "TituloParcela", tpString},
        {"", "TituloVariacaoCarteira", tpString},
        {"", "TituloCodigoReferencia", tpString},
        {"", "TituloTipoCobranca", tpString},
}};

// API fields that have no dataset column, keyed by the API name.
struct ApiRow {
    // Becomes the list key and is not stored in the item itself, so code holding just an item
    // cannot read the API name back from it.
    std::string_view api;
    TJSONTipoCampo type;
};

// The size is written out, so it has to change with the rows: one row too many fails to compile,
// while one too few compiles and leaves a blank row at the end, which byApiName would add as well.
constexpr std::array<ApiRow, 11> kCedente{{
    {"CedenteRazaoSocial", tpString},
    {"CedenteNomeFantasia", tpString},
    {"CedenteCPFCNPJ", tpString},
    {"CedenteEnderecoLogradouro", tpString},
    {"CedenteEnderecoNumero", tpString},
    {"CedenteEnderecoComplemento", tpString},
    {"CedenteEnderecoBairro", tpString},
    {"CedenteEnderecoCEP", tpString},
    {"CedenteEnderecoCidadeIBGE", tpString},
    {"CedenteTelefone", tpString},
    {"CedenteEmail", tpString},
}};

constexpr std::array<ApiRow, 10> kConta{{
    {"ContaCodigoBanco", tpString},
    {"ContaAgencia", tpString},
    {"ContaAgenciaDV", tpString},
    {"ContaNumero", tpString},
    {"ContaNumeroDV", tpString},
    {"ContaTipo", tpString},
    {"ContaCodigoBeneficiario", tpString},
    {"ContaCodigoEmpresa", tpString},
    {"ContaValidacaoAtiva", tpBoolean},
    {"ContaImpressaoAtualizada", tpBoolean},
}};

constexpr std::array<ApiRow, 15> kConvenio{{
    {"ConvenioNumero", tpString},
    {"ConvenioDescricao", tpString},
    {"ConvenioCarteira", tpString},
    {"ConvenioEspecie", tpString},
    {"ConvenioPadraoCNAB", tpString},
    {"ConvenioReiniciarDiariamente", tpBoolean},
    {"ConvenioNumeroRemessa", tpString},
    {"ConvenioUtilizaVan", tpBoolean},
    {"Conta", tpInteger},
    {"ConvenioDensidaDeRemessa", tpInteger},
    {"ConvenioApiId", tpString},
    {"ConvenioApiKey", tpString},
    {"ConvenioApiSecret", tpString},
    {"ConvenioEstacao", tpString},
    {"ConvenioNossoNumeroBanco", tpBoolean},
}};

// N is deduced from the table, so one function serves both the 58-row title table and the
// single-row print-type table. It calls add once per row, in table order, and skips none, not even
// a row whose column is empty. The column goes in twice, as the key and inside the item.
template <std::size_t N>
std::unique_ptr<MappingList> byColumn(const std::array<Row, N>& rows) {
    auto list = std::make_unique<MappingList>();
    for (const Row& r : rows)
        list->add(std::string(r.column),
                  std::make_unique<TDeDadosParaJSON>(std::string(r.column), std::string(r.api), r.type));
    return list;
}

// Both names in the item are left empty here, unlike in byColumn; the key is the one place where
// the API name survives.
template <std::size_t N>
std::unique_ptr<MappingList> byApiName(const std::array<ApiRow, N>& rows) {
    auto list = std::make_unique<MappingList>();
    for (const ApiRow& r : rows)
        list->add(std::string(r.api), std::make_unique<TDeDadosParaJSON>(std::string(), std::string(), r.type));
    return list;
}

// The five lists, in load order; empty outside load and unload.
std::array<std::unique_ptr<MappingList>, 5>& lists() {
    // Built on the first call, with all five slots null until createMappingLists fills them.
    static std::array<std::unique_ptr<MappingList>, 5> all;
    return all;
}

// These values index the array in lists(), and their order is also the order of freeing, since
// freeMappingLists walks the array from the front. A new list needs an enumerator here, a larger
// array, a build line and an accessor.
enum ListIndex { kTituloList, kTipoImpressaoList, kCedenteList, kContaList, kConvenioList };

}  // namespace

void createMappingLists() {
    auto& all = lists();
    // The title slot stands for all five, so a second call leaves existing lists and pointers to
    // them untouched. After freeMappingLists the slot is null again and the lists can be rebuilt.
    if (all[kTituloList])
        return;
    all[kTituloList] = byColumn(kTitulo);
    // The temporary array lives until the end of this statement, and byColumn copies the text into
    // strings, so the list keeps no reference to it.
    all[kTipoImpressaoList] = byColumn(std::array<Row, 1>{{{"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger}}});
    all[kCedenteList] = byApiName(kCedente);
    all[kContaList] = byApiName(kConta);
    all[kConvenioList] = byApiName(kConvenio);
}

void freeMappingLists(const MappingRelease& release) {
    for (std::unique_ptr<MappingList>& global : lists()) {
        if (!global)
            continue;
        // The slot is still set at this point, so a release callback that asks an accessor for
        // this list still gets it.
        global->freeItems(release);
        // Moving the pointer out nulls the slot before the list is destroyed, so an accessor
        // called during destruction returns null and not a half-destroyed list.
        std::unique_ptr<MappingList> list = std::move(global);  // the global reference goes first
        list.reset();
    }
}

// The accessors return non-owning pointers; callers must not delete them.
MappingList* mapeamentoTitulo() { return lists()[kTituloList].get(); }
MappingList* mapeamentoTipoImpressao() { return lists()[kTipoImpressaoList].get(); }
MappingList* mapeamentoCedente() { return lists()[kCedenteList].get(); }
MappingList* mapeamentoConta() { return lists()[kContaList].get(); }
MappingList* mapeamentoConvenio() { return lists()[kConvenioList].get(); }

}  // namespace vorna::contracts
