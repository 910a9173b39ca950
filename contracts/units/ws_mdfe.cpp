/*
 * Describes the MDF-e interface of the cargo platform as one constant unit. operations() gives a
 * full signature for each operation, types() declares the types those signatures name, and
 * wsMDFe() joins them through cargoInterface(). Results arrive in an envelope whose Objeto carries
 * the payload: a page of manifests, a single manifest, a status, a protocol, a boolean or a
 * string.
 */
#include "contracts/units/unit_helpers.h"
#include "contracts/units/units.h"

// Cargo platform: MDF-e manifests.
namespace vorna::contracts::units {

namespace {

// The queries that take inicio and limite return the paged envelope, while BuscarMDFePorProtocolo
// takes neither and returns the envelope of a single MDFe2. Date types differ between entries:
// BuscarMDFesPorPeriodo passes its dates as string, but AtualizarSituacaoMDFeAquaviario passes
// dataEvento as dateTime.
std::vector<OperationData> operations() {
    return {
            {"BuscarMDFes",
             {{"protocoloIntegracaoCarga", "int32"},
              {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
              {"inicio", "int32"},
              {"limite", "int32"}},
             "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2"},
            {"BuscarMDFesPorCarga",
             {{"protocoloIntegracaoCarga", "int32"},
              {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
              {"inicio", "int32"},
              {"limite", "int32"}},
             "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2"},
            {"BuscarMDFesPorPeriodo",
             {{"dataInicial", "string"},
              {"dataFinal", "string"},
              {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
              {"inicio", "int32"},
              {"limite", "int32"}},
             "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2"},
            {"BuscarMDFePorProtocolo",
             {{"protocoloMDFe", "int32"},
              {"tipoDocumentoRetorno", "TipoDocumentoRetorno"}},
             "RetornoOfMDFeUBGeyIFJ2"},
            {"SolicitarEncerramentoMDFePorChaveCTe", {{"chaveCTe", "string"}}, "RetornoOfboolean2"},
            {"EnviarArquivoXMLMDFe", {{"arquivo", "StreamBody"}}, "RetornoOfstring2"},
            {"ConsultaStatusMDFePorChaveCTe", {{"chaveCTe", "string"}}, "RetornoOfStatusMDFeCgwIm_SdB2"},
            {"SolicitarEmissaoMDFe", {{"mdfeManual", "MDFeManual2"}}, "RetornoOfProtocoloMDFeManualUBGeyIFJ2"},
            {"BuscarMDFesPorMDFeManual",
             {{"protocoloIntegracaoMDFeManual", "int32"},
              {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
              {"inicio", "int32"},
              {"limite", "int32"}},
             "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2"},
            {"EnviarMDFeAquaviario", {{"mdfeAquaviario", "MDFeAquaviario2"}}, "RetornoOfboolean2"},
            {"AtualizarSituacaoMDFeAquaviario",
             {{"chaveMDFe", "string"},
              {"statusMDFe", "StatusMDFe"},
              {"protocolo", "string"},
              {"dataEvento", "dateTime"},
              {"mensagemRetornoSefaz", "string"},
              {"motivo", "string"}},
             "RetornoOfboolean2"},
    };
}

// The numeric suffix keeps registered names apart where XML names coincide. StatusMDFe3 is the
// class inside the reply of ConsultaStatusMDFePorChaveCTe, and StatusMDFe is the enumeration that
// AtualizarSituacaoMDFeAquaviario takes; both are StatusMDFe in XML, in different namespaces.
// Dropping the suffix would give two entries the same name.
std::vector<TypeData> types() {
    std::vector<TypeData> t{
        envelope("RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU",
                 "PaginacaoOfMDFeUBGeyIFJ2"),
        envelope("RetornoOfMDFeUBGeyIFJ2", "RetornoOfMDFeUBGeyIFJ", "MDFe2"),
        envelope("RetornoOfboolean2", "RetornoOfboolean", "boolean"),
        envelope("RetornoOfstring2", "RetornoOfstring", "string"),
        envelope("RetornoOfStatusMDFeCgwIm_SdB2", "RetornoOfStatusMDFeCgwIm_SdB", "StatusMDFe3"),
        envelope("RetornoOfProtocoloMDFeManualUBGeyIFJ2", "RetornoOfProtocoloMDFeManualUBGeyIFJ",
                 "ProtocoloMDFeManual2"),
        paged("PaginacaoOfMDFeUBGeyIFJ2", "PaginacaoOfMDFeUBGeyIFJ", "ArrayOfMDFe", "MDFe"),
        dataContract("MDFe2", "MDFe", ns::kEmbarcadorMDFe),
        dataContract("ProtocoloMDFeManual2", "ProtocoloMDFeManual", ns::kEmbarcadorMDFe),
        dataContract("MDFeManual2", "MDFeManual", ns::kEmbarcadorMDFe),
        dataContract("MDFeAquaviario2", "MDFeAquaviario", ns::kEmbarcadorMDFe),
        // The payload class shares its XML name with the enumeration below.
        dataContract("StatusMDFe3", "StatusMDFe", ns::kWebServiceMDFe),
        ArrayData{"ArrayOfMDFe", "ArrayOfMDFe", ns::kEmbarcadorMDFe, "MDFe2"},
        EnumData{"TipoDocumentoRetorno", "TipoDocumentoRetorno", ns::kEmbarcadorEnumeradores,
                 {"Nenhum", "PDF", "XML", "Todos"}},
        // Members not written down yet.
        EnumData{"StatusMDFe", "StatusMDFe", ns::kDominioEnumeradores, {}},
        streamBody(),
    };
    // append() moves the entries out of the temporary vector and keeps their order.
    append(t, cargoParties());
    append(t, serializationArrays());
    return t;
}

}  // namespace

// operations() and types() run once, while the static is being initialised; later calls return the
// same object. BuscarMDFes has the action IMDFe/BuscarMDFes after the .NET default namespace.
const UnitData& wsMDFe() {
    static const UnitData unit{
        .name = "WSMDFe",
        .interfaces = {cargoInterface("IMDFe", "IMDFe/%operationName%", operations())},
        .types = types(),
    };
    return unit;
}

}  // namespace vorna::contracts::units
