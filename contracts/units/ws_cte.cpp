/*
 * Describes the CT-e interface of the cargo platform as one constant unit. operations() lists the
 * operations, types() declares the types their signatures refer to, and wsCTe() joins both through
 * cargoInterface(), which sets the conventions the cargo interfaces share. A reply is read in
 * layers: the result of BuscarCTes is an envelope whose Objeto holds a page, whose Itens is an
 * ArrayOfCTe, whose elements are named CTe and have the class CTe3.
 */
#include "contracts/units/unit_helpers.h"
#include "contracts/units/units.h"

// Cargo platform: CT-e documents.
namespace vorna::contracts::units {

namespace {

// To complete an operation, replace its named() entry in place so that the order holds, and
// declare in types() each type name that is not a plain one such as string, int32 or decimal.
// IntegrarDadosCTesAnteriores and IntegrarDadosCTeAnteriores are two separate entries, although
// they differ by a single letter.
std::vector<OperationData> operations() {
    // Declaration order. Signatures not written down yet are named only.
    return {
            named("BuscarAverbacaoCTes"),
            {"BuscarCTes",
             {{"protocolo", "Protocolos2"},
              {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
              {"inicio", "int32"},
              {"limite", "int32"}},
             "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2"},
            named("BuscarCTesTk"),
            named("BuscarCTesPorCarga"),
            named("BuscarCTesPorOcorrencia"),
            named("BuscarCTesPorBoleto"),
            {"BuscarCTesPorPeriodo",
             {{"dataInicial", "string"},
              {"dataFinal", "string"},
              {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
              {"inicio", "int32"},
              {"limite", "int32"},
              {"codigoTipoOperacao", "string"},
              {"situacao", "string"}},
             "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2"},
            named("BuscarCTesPorPeriodoTk"),
            named("BuscarCTesComplementaresAguardandoIntegracao"),
            named("ConfirmarIntegracaoCTeComplementar"),
            named("GerarCCe"),
            named("EnviarCCe"),
            named("ConfirmarRecebimentoCancelamentoCTeComplementar"),
            named("BuscarCTePorProtocolo"),
            named("InformarPrevisaoPagamentoCTe"),
            named("ConfirmarPagamentoCTe"),
            named("BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta"),
            named("BuscarTitulosPorPeriodo"),
            named("BuscarCTeCanceladoPorProtocolo"),
            named("ConfirmarConsultaCTeCancelado"),
            named("BuscarOutrosDocsPorPeriodo"),
            named("BuscarFaturaCTes"),
            {"QuitarTituloCTe",
             {{"codigoTitulo", "int32"},
              {"dataPagamento", "string"},
              {"observacao", "string"},
              {"valorAcrescimo", "decimal"},
              {"valorDesconto", "decimal"}},
             "RetornoOfboolean2"},
            named("BuscarFaturasCTePorProtocolo"),
            named("BuscarNotaFiscal"),
            named("BuscarCTesFaturadosPendenteDeIntegracao"),
            named("ConfirmarIntegracaoCTeFaturado"),
            named("VerificarSituacaoCTe"),
            {"EnviarArquivoXMLCTe", {{"arquivo", "StreamBody"}}, "RetornoOfstring2"},
            {"AnularCTe",
             {{"protocoloCTe", "int32"},
              {"dataEventoDesacordo", "string"},
              {"valorCTeSustituicao", "decimal"},
              {"cnpjTomador", "string"},
              {"observacaoCTeAnulacao", "string"},
              {"observacaoCTeSustituicao", "string"}},
             "RetornoOfboolean2"},
            named("IntegrarDadosCTesAnteriores"),
            named("IntegrarCTesAnteriores"),
            named("ReemitirCTesRejeitados"),
            named("RetornarIntegracaoPagamento"),
            named("BuscarCTePorChave"),
            named("EnviarCTeAnterior"),
            named("EnviarDadosAverbacao"),
            named("BuscarDadosAverbacao"),
            named("SalvarDadosDoMercante"),
            named("IntegrarDadosCTeAnteriores"),
            named("RealizarAnulacaoGerencial"),
            {"EnviarCTe", {{"cte", "CTe3"}, {"protocoloCarga", "int32"}}, "RetornoOfboolean2"},
    };
}

// Signatures and properties use the first name of an entry, while the second is its XML name:
// RetornoOfboolean2 is RetornoOfboolean in XML. envelope() picks the options of Objeto from the
// payload, so in RetornoOfboolean2 it is only optional, but in RetornoOfstring2 it may also be
// nil.
std::vector<TypeData> types() {
    std::vector<TypeData> t{
        envelope("RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU",
                 "PaginacaoOfCTepIzbOyUQ2"),
        envelope("RetornoOfboolean2", "RetornoOfboolean", "boolean"),
        envelope("RetornoOfstring2", "RetornoOfstring", "string"),
        paged("PaginacaoOfCTepIzbOyUQ2", "PaginacaoOfCTepIzbOyUQ", "ArrayOfCTe", "CTe"),
        dataContract("Protocolos2", "Protocolos", ns::kWebServiceCarga),
        dataContract("CTe3", "CTe", ns::kEmbarcadorCTe),
        ArrayData{"ArrayOfCTe", "ArrayOfCTe", ns::kEmbarcadorCTe, "CTe3"},
        EnumData{"TipoDocumentoRetorno", "TipoDocumentoRetorno", ns::kEmbarcadorEnumeradores,
                 {"Nenhum", "PDF", "XML", "Todos"}},
        streamBody(),
    };
    // The shared entries follow the unit's own; each cargo unit gets its own set because the
    // helpers build new vectors.
    append(t, cargoParties());
    append(t, serializationArrays());
    return t;
}

}  // namespace

// The action is placed after the .NET default namespace, so BuscarCTes contributes
// ICTe/BuscarCTes.
const UnitData& wsCTe() {
    static const UnitData unit{
        .name = "WSCTe",
        .interfaces = {cargoInterface("ICTe", "ICTe/%operationName%", operations())},
        .types = types(),
    };
    return unit;
}

}  // namespace vorna::contracts::units
