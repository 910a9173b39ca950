/*
 * Describes one SOAP interface whose operations take and return nothing but strings, so the unit
 * needs no types of its own. operations() builds the operation table, and averbacaoSeguroATM()
 * wraps it with the namespace, encoding and action pattern into a constant that is built once.
 * contractUnits() then compiles that constant in its place in the load order. Amounts, dates and
 * times are strings as well, which leaves their formatting to the code that fills in the call.
 */
#include "contracts/units/unit_helpers.h"
#include "contracts/units/units.h"

// Cargo-insurance registration service: strings in, a string out.
namespace vorna::contracts::units {

namespace {

// The unnamed namespace is required: several unit files define an operations() with this same
// signature in vorna::contracts::units, and with external linkage they would collide at link time.
std::vector<OperationData> operations() {
    // Each entry starts with usuario, senha and codatm, in that order. averbaCTe and averbaCTe20
    // have identical parameters and differ only by operation name, as do averbaNFe and
    // averbaNFe20; the CTe and NFe pairs differ in the name of the last parameter, xmlCTe against
    // xmlNFe.
    return {
            {"averbaCTe",
             {{"usuario", "string"},
              {"senha", "string"},
              {"codatm", "string"},
              {"xmlCTe", "string"}},
             "string"},
            {"averbaCTe20",
             {{"usuario", "string"},
              {"senha", "string"},
              {"codatm", "string"},
              {"xmlCTe", "string"}},
             "string"},
            {"averbaNFe",
             {{"usuario", "string"},
              {"senha", "string"},
              {"codatm", "string"},
              {"xmlNFe", "string"}},
             "string"},
            {"averbaNFe20",
             {{"usuario", "string"},
              {"senha", "string"},
              {"codatm", "string"},
              {"xmlNFe", "string"}},
             "string"},
            {"averbaATM",
             {{"usuario", "string"},
              {"senha", "string"},
              {"codatm", "string"},
              {"Serie", "string"},
              {"Numero", "string"},
              {"UFOrigem", "string"},
              {"UFDestino", "string"},
              {"Urbano", "string"},
              {"TipoMercadoria", "string"},
              {"ValorMercadoria", "string"},
              {"Placa", "string"},
              {"CodigoLiberacao", "string"},
              {"CPFMotorista", "string"},
              {"CNPJEmissor", "string"},
              {"OCD", "string"},
              {"IC", "string"},
              {"RI", "string"},
              {"TranspProprio", "string"},
              {"DataEmissao", "string"},
              {"TipoDocto", "string"},
              {"TipoTransporte", "string"},
              {"TipoMovimento", "string"},
              {"TaxaRCFDC", "string"},
              {"PercursoComplementar", "string"},
              {"PercursoComplementarTransporte", "string"},
              {"PercursoComplementarUFOrigem", "string"},
              {"PercursoComplementarUFDestino", "string"},
              {"RGMotorista", "string"},
              {"Ramo", "string"},
              {"Filial", "string"},
              {"Rastreado", "string"},
              {"Escolta", "string"},
              {"Observacoes", "string"},
              {"ValorContainner", "string"},
              {"ValorAcessorios", "string"},
              {"MeiosProprios", "string"},
              {"DataEmbarque", "string"},
              {"ValorFrete", "string"},
              {"ValorDespesas", "string"},
              {"ValorImpostos", "string"},
              {"ValorLucrosEsperados", "string"},
              {"ValorAvarias", "string"},
              {"CodigoDaMercadoria", "string"},
              {"HoraEmbarque", "string"},
              {"CEPOrigem", "string"},
              {"CEPDestino", "string"},
              {"CNPJDDR", "string"},
              {"MercadoriaNova", "string"},
              {"TipoDeViagem", "string"}},
             "string"},
            {"listaErros", {{"usuario", "string"}, {"senha", "string"}, {"codatm", "string"}}, "string"},
            {"AddBackMail",
             {{"usuario", "string"},
              {"senha", "string"},
              {"codatm", "string"},
              {"aplicacao", "string"},
              {"assunto", "string"},
              {"remetentes", "string"},
              {"destinatarios", "string"},
              {"corpo", "string"},
              {"chave", "string"},
              {"chaveresp", "string"}},
             "string"},
    };
}

}  // namespace

// The action pattern is complete in itself and is not placed after a namespace, hence the false:
// averbaCTe gives urn:ATMWebSvr#averbaCTe. The encoding is ISO-8859-1, not the UTF-8 of the other
// tables here, so text outside Latin-1 has no direct representation in it.
const UnitData& averbacaoSeguroATM() {
    static const UnitData unit{
        .name = "U_AverbacaoSeguroATM",
        .interfaces =
            {
                {
                    .name = "ATMWebSvrPortType",
                    .ns = ns::kAtmWebSvr,
                    .encoding = "ISO-8859-1",
                    .action = {false, "urn:ATMWebSvr#%operationName%"},
                    .operations = operations(),
                },
            },
        .types = {},
    };
    return unit;
}

}  // namespace vorna::contracts::units
