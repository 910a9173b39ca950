/*
 * Describes the ApisulLog unit as data: one document-style interface, ISMP, and the types its
 * operations exchange. apisulLog() builds the table from operations() and types(), with modelo()
 * and retorno() as shorthands that fix the namespace of a class. The two halves are linked only by
 * type name strings, so a name used by an operation, a base, a property or an array must match a
 * row's name exactly. Those names are string views, so they must point at literals or other
 * storage that lasts as long as the table.
 */
#include "contracts/units/unit_helpers.h"
#include "contracts/units/units.h"

// Risk-management trip monitoring.
namespace vorna::contracts::units {

namespace {

// Every operation takes the int32 token first, and BuscaListaSMP takes nothing else. Parameter and
// result types are given by the name in types(), not the XML name, so smp is SMPModeloIntegracao2.
// A type that is neither a builtin nor declared there makes registration throw. Result elements
// are not listed, because the ResultEnvelope rule derives them: BuscaSMP gives BuscaSMPResult.
std::vector<OperationData> operations() {
    // InserePontoSMP shows how the envelope rule treats parameters: token and idSMP are plain
    // numbers and get no entry, while listPontoSMP gets a nillable one whose item name is
    // SMPPontoModeloIntegracao, the XML name of the array's item class.
    return {
            {"InsereSMP", {{"token", "int32"}, {"smp", "SMPModeloIntegracao2"}}, "RetornoInsereSMP2"},
            {"BuscaSMP",
             {{"token", "int32"},
              {"buscaSMPModeloIntegracao", "BuscaSMPModeloIntegracao2"}},
             "RetornoBuscaSMP2"},
            {"BuscaListaSMP", {{"token", "int32"}}, "RetornoBuscaListaSMP2"},
            {"CancelaSMP",
             {{"token", "int32"},
              {"cancelaSMPModeloIntegracao", "CancelaSMPModeloIntegracao2"}},
             "RetornoCancelaSMP2"},
            {"InserePontoSMP",
             {{"token", "int32"},
              {"listPontoSMP", "ArrayOfSMPPontoModeloIntegracao"},
              {"idSMP", "int64"}},
             "RetornoInserePontoSMP2"},
            {"FinalizaSMP",
             {{"token", "int32"},
              {"finalizaSMPModeloIntegracao", "FinalizaSMPModeloIntegracao2"}},
             "RetornoFinalizaSMP2"},
            {"BuscaTiposCarga",
             {{"token", "int32"},
              {"buscaTiposCargaModeloIntegracao", "BuscaTiposCargaModeloIntegracao2"}},
             "RetornoBuscaTiposCarga2"},
            {"BuscaTipoCarga",
             {{"token", "int32"},
              {"buscaTipoCargaModeloIntegracao", "BuscaTipoCargaModeloIntegracao2"}},
             "RetornoBuscaTipoCarga2"},
            {"BuscaSMPPlanoViagem",
             {{"token", "int32"},
              {"buscaSMPPlanoViagem", "BuscaSMPPlanoViagemModeloIntegracao2"}},
             "RetornoBuscaSMPPlanoViagem2"},
            {"AtualizaPreSMPCarregamento",
             {{"token", "int32"},
              {"preSMPModeloIntegracao", "PreSMPCarregamentoModeloIntegracao2"}},
             "RetornoAtualizaPreSMPCarregamento2"},
            {"ReprogramaSMP",
             {{"token", "int32"},
              {"reprogramacaoModeloIntegracao", "ReprogramaSMPModeloIntegracao2"}},
             "RetornoReprogramaSMP2"},
            {"InserePreSMP", {{"token", "int32"}, {"preSMP", "PreSMPModeloIntegracao2"}}, "RetornoInserePreSMP2"},
    };
}

// Properties may be left out: BaseModeloIntegracao2 passes none, and MotoristaModeloIntegracao2
// passes only IdPais.
ClassData modelo(std::string_view name, std::string_view xmlName, std::vector<PropertyData> properties = {}) {
    return dataContract(name, xmlName, ns::kApisulModelo, std::move(properties));
}

// Results built here list no properties. RetornoInserePreSMP2 cannot use this shorthand, since it
// belongs to another namespace.
ClassData retorno(std::string_view name, std::string_view xmlName) {
    return dataContract(name, xmlName, ns::kApisulModeloRetorno);
}

// Rows register in table order, so BaseModeloIntegracao2 goes in before the class derived from it,
// while a property may name an array whose row comes later, as Motoristas does.
// SMPModeloIntegracao2 is a twin with no element name given, so its element class takes the XML
// name SMPModeloIntegracao, which no other row claims as its name.
std::vector<TypeData> types() {
    // In SMPModeloIntegracao2, strings and arrays are optional and nillable, while numbers and
    // dates are only optional; IdRota is the one number that may also be nil. The item name on an
    // array property, such as MotoristaModeloIntegracao on Motoristas, matches the XML name of the
    // array's item class. The array rows leave their own item name blank and fall back to that
    // same XML name, so a rename has to touch the property too.
    return {
        modelo("BaseModeloIntegracao2", "BaseModeloIntegracao"),
        ClassData{
            .xmlName = "SMPModeloIntegracao",
            .ns = ns::kApisulModelo,
            .name = "SMPModeloIntegracao2",
            .base = "BaseModeloIntegracao2",
            .properties =
                {
                    {"AnoSMP", "int16", kOpt},
                    {"CNPJEmbarcador", "string", kOptNil},
                    {"CNPJTransportadora", "string", kOptNil},
                    {"DataInicioViagem", "dateTime", kOpt},
                    {"DocumentoControle", "string", kOptNil},
                    {"IdEmitenteEmbarcador", "int32", kOpt},
                    {"IdEmitenteTransportadora", "int32", kOpt},
                    {"IdRota", "int32", kOptNil},
                    {"IdSMP", "int64", kOpt},
                    {"IdTipoOperacao", "int16", kOpt},
                    {"Manifesto", "string", kOptNil},
                    {"Motoristas", "ArrayOfMotoristaModeloIntegracao", kOptNil, "MotoristaModeloIntegracao"},
                    {"NomeRota", "string", kOptNil},
                    {"NomeSolicitante", "string", kOptNil},
                    {"NumeroSMP", "int32", kOpt},
                    {"Observacao", "string", kOptNil},
                    {"Pontos", "ArrayOfSMPPontoModeloIntegracao", kOptNil, "SMPPontoModeloIntegracao"},
                    {"Rastreadores", "ArrayOfRastreadorModeloIntegracao", kOptNil, "RastreadorModeloIntegracao"},
                    {"Status", "string", kOptNil},
                    {"Veiculos", "ArrayOfVeiculoModeloIntegracao", kOptNil, "VeiculoModeloIntegracao"},
                },
            .twin = true,
        },
        modelo("MotoristaModeloIntegracao2", "MotoristaModeloIntegracao", {{"IdPais", "int32", kOptNil}}),
        modelo("SMPPontoModeloIntegracao2", "SMPPontoModeloIntegracao"),
        modelo("RastreadorModeloIntegracao2", "RastreadorModeloIntegracao"),
        modelo("VeiculoModeloIntegracao2", "VeiculoModeloIntegracao"),
        ArrayData{"ArrayOfMotoristaModeloIntegracao", "ArrayOfMotoristaModeloIntegracao", ns::kApisulModelo,
                  "MotoristaModeloIntegracao2"},
        ArrayData{"ArrayOfSMPPontoModeloIntegracao", "ArrayOfSMPPontoModeloIntegracao", ns::kApisulModelo,
                  "SMPPontoModeloIntegracao2"},
        ArrayData{"ArrayOfRastreadorModeloIntegracao", "ArrayOfRastreadorModeloIntegracao", ns::kApisulModelo,
                  "RastreadorModeloIntegracao2"},
        ArrayData{"ArrayOfVeiculoModeloIntegracao", "ArrayOfVeiculoModeloIntegracao", ns::kApisulModelo,
                  "VeiculoModeloIntegracao2"},
        // Request payloads; their namespaces are not confirmed against the
        // service description.
        dataContract("BuscaSMPModeloIntegracao2", "BuscaSMPModeloIntegracao", ns::kApisulModeloChamada),
        dataContract("CancelaSMPModeloIntegracao2", "CancelaSMPModeloIntegracao", ns::kApisulModeloChamada),
        dataContract("FinalizaSMPModeloIntegracao2", "FinalizaSMPModeloIntegracao", ns::kApisulModeloChamada),
        dataContract("BuscaTiposCargaModeloIntegracao2", "BuscaTiposCargaModeloIntegracao", ns::kApisulModeloChamada),
        dataContract("BuscaTipoCargaModeloIntegracao2", "BuscaTipoCargaModeloIntegracao", ns::kApisulModeloChamada),
        dataContract("BuscaSMPPlanoViagemModeloIntegracao2", "BuscaSMPPlanoViagemModeloIntegracao",
                     ns::kApisulPlanoViagem),
        dataContract("PreSMPCarregamentoModeloIntegracao2", "PreSMPCarregamentoModeloIntegracao",
                     ns::kApisulModeloChamada),
        dataContract("ReprogramaSMPModeloIntegracao2", "ReprogramaSMPModeloIntegracao", ns::kApisulModeloChamada),
        dataContract("PreSMPModeloIntegracao2", "PreSMPModeloIntegracao", ns::kApisulPreSMP),
        // Results, in the namespace their result parameters name.
        retorno("RetornoInsereSMP2", "RetornoInsereSMP"),
        retorno("RetornoBuscaSMP2", "RetornoBuscaSMP"),
        retorno("RetornoBuscaListaSMP2", "RetornoBuscaListaSMP"),
        retorno("RetornoCancelaSMP2", "RetornoCancelaSMP"),
        retorno("RetornoInserePontoSMP2", "RetornoInserePontoSMP"),
        retorno("RetornoFinalizaSMP2", "RetornoFinalizaSMP"),
        retorno("RetornoBuscaTiposCarga2", "RetornoBuscaTiposCarga"),
        retorno("RetornoBuscaTipoCarga2", "RetornoBuscaTipoCarga"),
        retorno("RetornoBuscaSMPPlanoViagem2", "RetornoBuscaSMPPlanoViagem"),
        retorno("RetornoAtualizaPreSMPCarregamento2", "RetornoAtualizaPreSMPCarregamento"),
        retorno("RetornoReprogramaSMP2", "RetornoReprogramaSMP"),
        dataContract("RetornoInserePreSMP2", "RetornoInserePreSMP", ns::kApisulNegocioRetorno),
    };
}

}  // namespace

// The table is built on the first call and shared by later ones, so the returned reference stays
// valid until static destruction.
const UnitData& apisulLog() {
    // Designated initializers must keep the field order of UnitData and InterfaceData, or the
    // compiler rejects them.
    static const UnitData unit{
        .name = "ApisulLog",
        .interfaces =
            {
                {
                    .name = "ISMP",
                    .ns = ns::kDotNetDefault,
                    .encoding = "utf-8",
                    .action = {true, "ISMP/%operationName%"},
                    .documentStyle = true,
                    .entries = EntryRule::ResultEnvelope,
                    .resultNamespace = ns::kApisulModeloRetorno,
                    .operations = operations(),
                },
            },
        .types = types(),
    };
    return unit;
}

}  // namespace vorna::contracts::units
