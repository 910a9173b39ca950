/*
 * Checks the registered SOAP contracts against fixed tables: how many classes, arrays,
 * enumerations and operations each unit has, which operations each interface offers, and how some
 * same-named classes are told apart. The Registered fixture fills the shared runtime through
 * loadAll, and the tests then read it through the runtime's registries and each unit's library.
 * The figures pass through summarize and compareWithDescribed, which set the registered numbers
 * beside the described ones and give each row a status. One test needs no loading, because it
 * builds its figure rows by hand.
 */
#include "contracts/contracts_summary.h"
#include "contracts/module_init.h"
#include "contracts/namespaces.h"
#include "contracts/units/units.h"
#include "platform/soap/contract_object.h"
#include "platform/soap/runtime.h"
#include "platform/soap/soap_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vorna;
using namespace vorna::contracts;

// Each test runs between its own loadAll and unloadAll, so references into the runtime are good
// only within the test body. types() asks the runtime on every call and keeps nothing.
class Registered : public ::testing::Test {
protected:
    void SetUp() override { loadAll(); }
    void TearDown() override { unloadAll(); }
    const soap::TypeRegistry& types() { return soap::runtime().types(); }
};

// Every figure the contract descriptions give, beside what is registered.
// Where the two differ the full count needs the outside service's schema
// (its complete classes, arrays, enumerations and item names), and the
// summary must say so rather than pass our smaller number off as complete.
TEST_F(Registered, FiguresAsDescribedAndAsRegistered) {
    // One expected line of the comparison. `described` is the number from the contract
    // description, `registered` the number the runtime must really hold, so adding a class to a
    // unit means changing the second number and the matching total.
    struct Row {
        const char* unit;
        const char* figure;
        std::size_t described;
        std::size_t registered;
    };
    // The order is part of the check, since rows are compared by position. Not every unit has a
    // namespaces row, and the totals cover only the four figures listed last. Those totals are
    // sums over the units: the registered classes are 38 + 60 + 18 + 30 + 1 + 1 + 2 + 25 + 54 =
    // 229.
    const std::vector<Row> rows = {
        {"InvoiceCareServices1", "interfaces", 1, 1},
        {"InvoiceCareServices1", "operations", 2, 2},
        {"InvoiceCareServices1", "classes", 0, 0},
        {"InvoiceCareServices1", "arrays", 0, 0},
        {"InvoiceCareServices1", "enums+aliases", 2, 2},
        {"InvoiceCareServices1", "item names", 0, 0},
        {"WSCargas", "interfaces", 1, 1},
        {"WSCargas", "operations", 101, 101},
        {"WSCargas", "classes", 468, 38},
        {"WSCargas", "arrays", 89, 5},
        {"WSCargas", "enums+aliases", 91, 2},
        {"WSCargas", "item names", 117, 2},
        {"WSCargas", "namespaces", 37, 9},
        {"WSNFe", "interfaces", 1, 1},
        {"WSNFe", "operations", 34, 34},
        {"WSNFe", "classes", 174, 60},
        {"WSNFe", "arrays", 29, 10},
        {"WSNFe", "enums+aliases", 51, 1},
        {"WSNFe", "item names", 32, 5},
        {"WSNFe", "namespaces", 26, 8},
        {"WSCTe", "interfaces", 1, 1},
        {"WSCTe", "operations", 42, 42},
        {"WSCTe", "classes", 238, 18},
        {"WSCTe", "arrays", 48, 4},
        {"WSCTe", "enums+aliases", 63, 2},
        {"WSCTe", "item names", 53, 1},
        {"WSCTe", "namespaces", 25, 7},
        {"WSMDFe", "interfaces", 1, 1},
        {"WSMDFe", "operations", 11, 11},
        {"WSMDFe", "classes", 94, 30},
        {"WSMDFe", "arrays", 16, 4},
        {"WSMDFe", "enums+aliases", 33, 3},
        {"WSMDFe", "item names", 21, 1},
        {"WSMDFe", "namespaces", 17, 8},
        {"WS_MDE", "interfaces", 1, 1},
        {"WS_MDE", "operations", 9, 9},
        {"WS_MDE", "classes", 1, 1},
        {"WS_MDE", "arrays", 1, 1},
        {"WS_MDE", "enums+aliases", 0, 0},
        {"WS_MDE", "item names", 0, 0},
        {"WS_MDE", "namespaces", 1, 1},
        {"WS_CEP", "interfaces", 1, 1},
        {"WS_CEP", "operations", 9, 9},
        {"WS_CEP", "classes", 1, 1},
        {"WS_CEP", "arrays", 1, 1},
        {"WS_CEP", "enums+aliases", 0, 0},
        {"WS_CEP", "item names", 0, 0},
        {"WS_CEP", "namespaces", 1, 1},
        {"WS_PamCard", "interfaces", 1, 1},
        {"WS_PamCard", "operations", 1, 1},
        {"WS_PamCard", "classes", 2, 2},
        {"WS_PamCard", "arrays", 1, 1},
        {"WS_PamCard", "enums+aliases", 0, 0},
        {"WS_PamCard", "item names", 1, 1},
        {"WS_PamCard", "namespaces", 1, 1},
        {"U_AverbacaoSeguroATM", "interfaces", 1, 1},
        {"U_AverbacaoSeguroATM", "operations", 7, 7},
        {"U_AverbacaoSeguroATM", "classes", 0, 0},
        {"U_AverbacaoSeguroATM", "arrays", 0, 0},
        {"U_AverbacaoSeguroATM", "enums+aliases", 0, 0},
        {"U_AverbacaoSeguroATM", "item names", 0, 0},
        {"WSIntegracaoRavex", "interfaces", 3, 3},
        {"WSIntegracaoRavex", "operations", 49, 49},
        {"WSIntegracaoRavex", "classes", 35, 25},
        {"WSIntegracaoRavex", "arrays", 16, 7},
        {"WSIntegracaoRavex", "enums+aliases", 0, 0},
        {"WSIntegracaoRavex", "item names", 6, 0},
        {"WSIntegracaoRavex", "namespaces", 1, 1},
        {"WSIntegracaoSafeTrace", "interfaces", 1, 1},
        {"WSIntegracaoSafeTrace", "operations", 1, 1},
        {"WSIntegracaoSafeTrace", "classes", 0, 0},
        {"WSIntegracaoSafeTrace", "arrays", 0, 0},
        {"WSIntegracaoSafeTrace", "enums+aliases", 0, 0},
        {"WSIntegracaoSafeTrace", "item names", 0, 0},
        {"U_RoterizacaoVisilogWS", "interfaces", 1, 1},
        {"U_RoterizacaoVisilogWS", "operations", 3, 3},
        {"U_RoterizacaoVisilogWS", "classes", 0, 0},
        {"U_RoterizacaoVisilogWS", "arrays", 0, 0},
        {"U_RoterizacaoVisilogWS", "enums+aliases", 0, 0},
        {"U_RoterizacaoVisilogWS", "item names", 0, 0},
        {"ApisulLog", "interfaces", 1, 1},
        {"ApisulLog", "operations", 12, 12},
        {"ApisulLog", "classes", 88, 54},
        {"ApisulLog", "arrays", 19, 4},
        {"ApisulLog", "enums+aliases", 0, 0},
        {"ApisulLog", "item names", 29, 4},
        {"ApisulLog", "namespaces", 7, 6},
        {"total", "classes", 1101, 229},
        {"total", "arrays", 220, 37},
        {"total", "enums+aliases", 240, 10},
        {"total", "item names", 259, 14},
    };
    // summarize counts what the runtime holds at this moment, so it has to run after loadAll;
    // compareWithDescribed then puts the described figures beside the counts.
    const std::vector<FigureRow> figures = compareWithDescribed(summarize(soap::runtime()));
    // Fatal, because the loop uses one index for both vectors.
    ASSERT_EQ(figures.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const FigureRow& f = figures[i];
        SCOPED_TRACE(std::string(r.unit) + " " + r.figure);
        EXPECT_EQ(f.unit, r.unit);
        EXPECT_EQ(f.figure, r.figure);
        EXPECT_EQ(f.described, r.described);
        EXPECT_EQ(f.registered, r.registered);
        // Each unequal row must be reported as waiting for the schema, so a "differs" anywhere
        // fails the test. WSCargas classes, 468 described and 38 registered, need the schema; its
        // operations, 101 and 101, are as described.
        EXPECT_EQ(f.status(), r.registered == r.described ? "as described" : "needs the service schema");
    }
}

// The last member of FigureRow marks a figure whose full count depends on the service schema. The
// flag excuses only a shortfall: 4 of 10 is waiting for the schema, but 12 of 10 differs. Without
// the flag 9 of 10 differs too, and equal numbers are as described.
TEST(ContractFigures, ASchemaBoundShortfallIsNamedAndAnyOtherMismatchIsADifference) {
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into several macro arguments.
    EXPECT_EQ((FigureRow{"U", "classes", 10, 4, true}).status(), "needs the service schema");
    EXPECT_EQ((FigureRow{"U", "classes", 10, 12, true}).status(), "differs");
    EXPECT_EQ((FigureRow{"U", "operations", 10, 9, false}).status(), "differs");
    EXPECT_EQ((FigureRow{"U", "operations", 10, 10, false}).status(), "as described");
}

// Compares the names and the order of the operations, which the counts in the figures test cannot
// show. An operation that was renamed, moved or swapped for another leaves its count unchanged but
// fails here.
TEST_F(Registered, EveryOperationOfEveryInterfaceInDeclarationOrder) {
    struct Interface {
        const char* name;
        std::vector<std::string> operations;
    };
    // Interfaces stand in registration order and are compared by position. Names must match letter
    // for letter, so a spelling cannot be tidied here alone. One unit may supply several
    // interfaces: the three SiviraFullWebService entries have 27 + 11 + 11 = 49 operations, the
    // figure given for WSIntegracaoRavex above.
    const std::vector<Interface> interfaces = {
        {"InvoiceCareServicesSoap",
         {"ObterDadosNFe", "ObterListagemNFe"}},
        {"ICargas",
         {"GerarEncaixeRetira", "AtualizarPLPeObejtoPostalCorreios", "RecebimentoBooking",
          "SolicitarPreCalculoCarga", "InformarRotaCarga", "IntegrarValePedagioCarga",
          "InformarDadosTransporteCarga", "InformarEmbarqueContainer", "GerarCarregamento",
          "AjustarDatasPedido", "CallbackIntegracaoBooking", "SalvarDocumentoTransporte",
          "AdicionarCargaCompleta", "EnviarCancelamentoCarga", "EnviarCargaDocumentos", "ConfirmarFrete",
          "InformarSeparacaoMercadoria", "SalvarNavioViagemDirecao", "AlterarQuantidadeContainerBooking",
          "BuscarCargasPorTransportador", "BuscarCargasPorTransportadorV2",
          "ConfirmarIntegracaoCargaTransportador", "EncerrarCarga", "BuscaTiposDeOperacao",
          "BuscarModelosVeiculares", "BuscarTiposDeCargaEmbarcador", "ConsultarCargaAtivaPorNumero",
          "AtualizarPedido", "AdicionarCarga", "AdicionarAgrupamentoDeCargas", "AgruparCargas",
          "AtualizarCarga", "AtualizarValorFrete", "AtualizarStatusPreCarga", "AtualizarRolagemCarga",
          "BuscarCarga", "BuscarCargasAgrupadasAguardandoIntegracao", "ConfirmarIntegracaoCargasAgrupadas",
          "BuscarSituacaoCarga", "BuscarDocumentacao", "BuscarDocumentacoesPendentesIntegracao",
          "BuscarCargasPendentesIntegracao", "BuscarCargasRedespachoPendenteIntegracao", "AdicionarPedido",
          "TransferirPedidoEntreCargas", "RemoverPedido", "ConfirmarIntegracaoCarga", "FecharCarga",
          "AverbarCarga", "BloquearCancelamentoCarga", "InformarSinitroAvariaCarga",
          "BuscarCargasAguardandoConfirmacaoCancelamento", "ConfirmarRecebimentoCancelamentoCarga",
          "SolicitarCancelamentoDaCarga", "SolicitarCancelamentoDosDocumentosDaCarga",
          "SolicitarCancelamentoDoPedido", "ConsultarDetalhesCancelamentoDaCarga",
          "ConsultarDetalhesCancelamentoDocumentosDaCarga", "ConsultarRateioFreteProdutos",
          "BuscarCargaPorCodigosIntegracao", "BuscarResumoCargaPorCodigosIntegracao",
          "BuscarCarregamentoEmMontagemPendenteIntegracao", "BuscarCarregamentosPendentesIntegracao",
          "BuscarPreCarga", "ConfirmarIntegracaoCarregamento", "ConfirmarIntegracaoCarregamentoEmMontagem",
          "VincularCargas", "BloquearCargaFilaCarregamento", "LiberarCargaFilaCarregamento",
          "LiberarEmissaoSemNFe", "SolicitarEnvioEmailDocumentosDaCarga", "ConfirmarImpressaoCarga",
          "ConfirmarIntegracaoCargaComCanhotosDigitalizados", "AlterarNumeroCarga",
          "RemoverOutrosNumerosCarga", "ConsultarCargaPedido", "InformarInicioViagemCarga",
          "BuscarCargasCanceladasPorTransportador", "ConfirmarIntegracaoCancelamentoTransportador",
          "BuscarDiarioBordo", "AlterarPedido", "AtualizarModeloVeicularCarga", "BuscarReciboValePedagio",
          "BuscarListaReciboValePedagio", "BuscarDocumentoCIOT", "ConsultarAlteracoesPedidosFinalizadas",
          "BuscarCargasComCanhotosDigitalizados", "CriarFaixaTemperatura", "AtualizarFaixaTemperatura",
          "BuscarEDINotfisCargas", "BuscarAgrupamentoCarga", "ConfirmarConsultaAlteracoesPedidosFinalizadas",
          "BuscarCargaPedidoDestinado", "BuscarDetalhesValePedagio",
          "ConfirmarIntegracaoCargaPedidoDestinado", "DisponibilizarCargaPedidosDestinadoParaSeparacao",
          "BuscarCargaPorTransportador", "SalvarProduto", "IniciarViagem", "FinalizarViagem",
          "AtualizarPrevisaoEntrega"}},
        {"INFe",
         {"BuscarNotasFiscaisVinculadas", "EnviarStreamImagemCanhoto", "EnviarImagemCanhotoLeituraOCR",
          "EnviarImagemCanhoto", "BuscarCargasAguardandoNotasFiscais",
          "ConfirmarRecebimentoCargaAguardandoNotasFiscais", "EnviarArquivoXMLNFe", "IntegrarNotasFiscais",
          "IntegrarNotasFiscaisComAverbacaoeValePedagio", "IntegrarNotaFiscal",
          "InformarCancelamentoNotaFiscal", "IntegrarNotaFiscalPorPedido", "SolicitarNotasFiscais",
          "BuscarCanhotosAvulsos", "BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario",
          "ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario",
          "ExcluirNotaFiscalPorChave", "ExcluirNotaFiscal", "RemoverNotaFiscal",
          "InformarNotasFiscaisPorNumeroControle", "InformarDadosContabeisNotaFiscal",
          "IntegrarDadosNotasFiscais", "EnviarStreamImagemOcorrencia", "EnviarDigitalizacaoCanhoto",
          "EnviarImagemOcorrencia", "BuscarCanhotosNotasFiscaisDigitalizados",
          "ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", "BuscarCanhoto", "BuscarCanhotoPorChaveNFe",
          "SolicitarCancelamentoDoPedido", "EnvioNFeColeta", "BuscarNotasPorNumeroCarga",
          "EnviarXMLNotaFiscal", "VincularNotaFiscal"}},
        {"ICTe",
         {"BuscarAverbacaoCTes", "BuscarCTes", "BuscarCTesTk", "BuscarCTesPorCarga",
          "BuscarCTesPorOcorrencia", "BuscarCTesPorBoleto", "BuscarCTesPorPeriodo", "BuscarCTesPorPeriodoTk",
          "BuscarCTesComplementaresAguardandoIntegracao", "ConfirmarIntegracaoCTeComplementar", "GerarCCe",
          "EnviarCCe", "ConfirmarRecebimentoCancelamentoCTeComplementar", "BuscarCTePorProtocolo",
          "InformarPrevisaoPagamentoCTe", "ConfirmarPagamentoCTe",
          "BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", "BuscarTitulosPorPeriodo",
          "BuscarCTeCanceladoPorProtocolo", "ConfirmarConsultaCTeCancelado", "BuscarOutrosDocsPorPeriodo",
          "BuscarFaturaCTes", "QuitarTituloCTe", "BuscarFaturasCTePorProtocolo", "BuscarNotaFiscal",
          "BuscarCTesFaturadosPendenteDeIntegracao", "ConfirmarIntegracaoCTeFaturado",
          "VerificarSituacaoCTe", "EnviarArquivoXMLCTe", "AnularCTe", "IntegrarDadosCTesAnteriores",
          "IntegrarCTesAnteriores", "ReemitirCTesRejeitados", "RetornarIntegracaoPagamento",
          "BuscarCTePorChave", "EnviarCTeAnterior", "EnviarDadosAverbacao", "BuscarDadosAverbacao",
          "SalvarDadosDoMercante", "IntegrarDadosCTeAnteriores", "RealizarAnulacaoGerencial", "EnviarCTe"}},
        {"IMDFe",
         {"BuscarMDFes", "BuscarMDFesPorCarga", "BuscarMDFesPorPeriodo", "BuscarMDFePorProtocolo",
          "SolicitarEncerramentoMDFePorChaveCTe", "EnviarArquivoXMLMDFe", "ConsultaStatusMDFePorChaveCTe",
          "SolicitarEmissaoMDFe", "BuscarMDFesPorMDFeManual", "EnviarMDFeAquaviario",
          "AtualizarSituacaoMDFeAquaviario"}},
        {"IQLX",
         {"AS_ApplyUpdates", "AS_GetRecords", "AS_DataRequest", "AS_GetProviderNames", "AS_GetParams",
          "AS_RowRequest", "AS_Execute", "XmlArmazenado", "ConsultaNotasDestinadas"}},
        {"IQLXCep",
         {"AS_ApplyUpdates", "AS_GetRecords", "AS_DataRequest", "AS_GetProviderNames", "AS_GetParams",
          "AS_RowRequest", "AS_Execute", "ConsultaCep", "ConsultaEndereco"}},
        {"WSTransacional",
         {"execute"}},
        {"ATMWebSvrPortType",
         {"averbaCTe", "averbaCTe20", "averbaNFe", "averbaNFe20", "averbaATM", "listaErros", "AddBackMail"}},
        {"SiviraFullWebServiceSoap",
         {"sgrImportarProgramacao", "sgrAdicionarProgramacao", "sgrCancelaProgramacao",
          "sgrEditarProgramacao", "sgrRetornaReservasCliente", "Autenticar", "ImportarViagem",
          "ImportarVendedor", "ImportarGerente", "ImportarSupervisor", "ImportarPromotor",
          "ImportarMotorista", "GravarLog", "ImportarCliente", "ImportarTransportadora", "ImportarProduto",
          "RetornarViagemDevolucao", "CancelarViagem", "ConsultaIndicadores", "ImportarRoteiroViagem",
          "RetornarAnomalias", "RetornarNFsEntregues", "RetornarStatusVeiculo", "ConsultarPlacaDisponivel",
          "ImportarViagemFaturada", "ImportarViagemPlanejada", "CancelarViagemPlanejada"}},
        {"SiviraFullWebServiceHttpGet",
         {"sgrCancelaProgramacao", "sgrRetornaReservasCliente", "Autenticar", "GravarLog",
          "RetornarViagemDevolucao", "CancelarViagem", "RetornarAnomalias", "RetornarNFsEntregues",
          "RetornarStatusVeiculo", "ConsultarPlacaDisponivel", "CancelarViagemPlanejada"}},
        {"SiviraFullWebServiceHttpPost",
         {"sgrCancelaProgramacao", "sgrRetornaReservasCliente", "Autenticar", "GravarLog",
          "RetornarViagemDevolucao", "CancelarViagem", "RetornarAnomalias", "RetornarNFsEntregues",
          "RetornarStatusVeiculo", "ConsultarPlacaDisponivel", "CancelarViagemPlanejada"}},
        {"LeitorCarnesWS",
         {"xml"}},
        {"VisiLog_Rotas_PRO_WSSoap",
         {"getRotas", "deletePedidosLote", "getRotasPer"}},
        {"ISMP",
         {"InsereSMP", "BuscaSMP", "BuscaListaSMP", "CancelaSMP", "InserePontoSMP", "FinalizaSMP",
          "BuscaTiposCarga", "BuscaTipoCarga", "BuscaSMPPlanoViagem", "AtualizaPreSMPCarregamento",
          "ReprogramaSMP", "InserePreSMP"}},
    };
    const auto& entries = soap::runtime().interfaces().entries();
    // Both sides must have the same length before the loop indexes them together.
    ASSERT_EQ(entries.size(), interfaces.size());
    std::size_t total = 0;
    for (std::size_t i = 0; i < interfaces.size(); ++i) {
        const soap::InterfaceDecl& decl = entries[i]->decl();
        EXPECT_EQ(entries[i]->name(), interfaces[i].name);
        // The names are gathered first so that one comparison covers content, order and number,
        // and a failure prints both full lists.
        std::vector<std::string> names;
        for (const soap::OperationDecl& op : decl.operations)
            names.push_back(op.name);
        EXPECT_EQ(names, interfaces[i].operations) << interfaces[i].name;
        total += interfaces[i].operations.size();
    }
    // Checks the table's own size. The sum equals the operations figures of all units: 2 + 101 +
    // 34 + 42 + 11 + 9 + 9 + 1 + 7 + 49 + 1 + 3 + 12 = 281.
    EXPECT_EQ(total, 281u);
}

// Classes whose figure counts the description gives by name.
TEST_F(Registered, NamedClassesOfTheCargoUnits) {
    // Each cargo unit its own parties, each with its element class.
    for (const char* unit : {"WSCargas", "WSNFe", "WSCTe", "WSMDFe"}) {
        // Bound by reference because its address is what tells the units apart below; a copy would
        // have another address and match nothing.
        const auto& library = contractUnit(unit).library();
        for (const char* xml : {"Certificado", "Pessoa", "Endereco"}) {
            SCOPED_TRACE(std::string(unit) + " " + xml);
            std::vector<std::string> names;
            // The lookup by XML name and namespace covers all units, and the four cargo units
            // register the same names in the same namespace. Comparing library addresses keeps
            // only the entries of the unit under test.
            for (const soap::TypeEntry* e : types().find(xml, ns::kEmbarcadorPessoas))
                if (&e->type->library() == &library)
                    names.push_back(e->type->name());
            // Two classes share one XML name: first the type, with a "2" added to its name, then
            // the element class under the plain name. For Pessoa the expected list is "Pessoa2",
            // "Pessoa".
            EXPECT_EQ(names, (std::vector<std::string>{std::string(xml) + "2", xml}));
        }
    }
    // The same class name in two units must give two separate descriptors, so a type has to be
    // looked up in the library of its own unit.
    EXPECT_NE(contractUnit("WSNFe").library().find("Pessoa2"), contractUnit("WSCTe").library().find("Pessoa2"));

    // NotaFiscal in three namespaces of WSCargas.
    const auto& cargas = contractUnit("WSCargas").library();
    // `type` and `element` are the class names within the unit; the XML name is NotaFiscal for all
    // three cases, and only the namespace separates them.
    struct Twin {
        std::string_view ns;
        const char* type;
        const char* element;
    };
    // Class names are unique within a library, so the numbers run on across the namespaces:
    // elements NotaFiscal, NotaFiscal2 and NotaFiscal3 go with types NotaFiscal4, NotaFiscal5 and
    // NotaFiscal6.
    for (const Twin& t : {Twin{ns::kEmbarcadorNFe, "NotaFiscal4", "NotaFiscal"},
                          Twin{ns::kWebServiceNFe, "NotaFiscal5", "NotaFiscal2"},
                          Twin{ns::kEmbarcadorCarga, "NotaFiscal6", "NotaFiscal3"}}) {
        std::vector<std::string> names;
        for (const soap::TypeEntry* e : types().find("NotaFiscal", t.ns))
            if (&e->type->library() == &cargas)
                names.push_back(e->type->name());
        EXPECT_EQ(names, (std::vector<std::string>{t.type, t.element})) << t.type;
        const auto element = cargas.classType(t.element);
        // Compares addresses: the element class must derive from the very descriptor that the
        // library holds under the type's name, not from a like-named one elsewhere.
        EXPECT_EQ(element->base(), cargas.find(t.type));
    }

    // The paged protocol numbers: Objeto is a PaginacaoOfint2 whose items are "int".
    const auto envelope = cargas.classType("RetornoOfPaginacaoOfint51p1vPsU2");
    // Follows the property to its type and compares descriptors by address, which proves the link
    // between the envelope and the page class.
    EXPECT_EQ(envelope->findProperty("Objeto")->type.type, cargas.find("PaginacaoOfint2"));
    // find gives the general descriptor, while arrayItemName is asked about a class. The cast is
    // unchecked and holds only as long as PaginacaoOfint2 is registered as a class.
    const auto& page = static_cast<const soap::ClassDescriptor&>(*cargas.find("PaginacaoOfint2"));
    EXPECT_EQ(types().arrayItemName(page, "Itens"), "int");
    // No filter by library here, so the two entries are the count over all units together. The
    // same holds for the envelope on the next line.
    ASSERT_EQ(types().find("PaginacaoOfint", ns::kSgtWebService).size(), 2u);
    EXPECT_EQ(types().find("RetornoOfPaginacaoOfint51p1vPsU", ns::kSgtWebService).size(), 2u);
}

// An enumeration registered without members cannot tell a good value from a bad one. Conversion
// must refuse with a message that gives this reason, instead of letting the text through or
// calling it an invalid member.
TEST_F(Registered, StatusMDFeSaysItsMembersAreMissing) {
    const auto status = contractUnit("WSMDFe").library().type("StatusMDFe");
    ASSERT_EQ(status->kind(), soap::TypeKind::Enumeration);
    // The reference holds a bare pointer, so `status` has to stay alive as long as `ref` is used.
    const soap::TypeRef ref{std::nullopt, status.get()};
    // Caught by hand because the whole message is compared. It is put together from the third
    // argument, the type's name and the refused value, so changing any of these in the call
    // changes the expected text.
    try {
        soap::convertValue(ref, std::string("Encerrado"), "statusMDFe");
        FAIL() << "StatusMDFe took a value";
    } catch (const soap::SoapError& e) {
        EXPECT_STREQ(e.what(),
                     "statusMDFe: StatusMDFe has no member list registered (its members come from the service "
                     "schema), so 'Encerrado' cannot be checked");
    }
    // An enumeration with members still refuses a foreign value the usual way.
    const auto tipo = contractUnit("WSMDFe").library().type("TipoDocumentoRetorno");
    // "Encerrado" is refused because it is not among the members of TipoDocumentoRetorno, while
    // "XML" is a member and passes.
    EXPECT_THROW(soap::convertValue({std::nullopt, tipo.get()}, std::string("Encerrado"), "tipo"), soap::SoapError);
    // An accepted value comes back as a string. If the result held another alternative, std::get
    // would throw and the test would fail.
    EXPECT_EQ(std::get<std::string>(soap::convertValue({std::nullopt, tipo.get()}, std::string("XML"), "tipo")), "XML");
}

}  // namespace
