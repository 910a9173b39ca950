/*
 * Checks the contract tables after they are registered in the shared runtime: the wire settings of
 * the interfaces, operation signatures, attribute entries, and the types with their names and
 * flags. The fixture loads the units before each of its tests and unloads them afterwards, so
 * those tests read one complete runtime. Interfaces are looked up by name; types by XML name and
 * namespace across units, or through the library of one unit. The later tests work without the
 * fixture: they compile small tables of their own to check naming and refusals, or compare the
 * libraries of two units.
 */
#include "contracts/compiled_unit.h"
#include "contracts/contracts_summary.h"
#include "contracts/module_init.h"
#include "contracts/namespaces.h"
#include "contracts/unit_registration.h"
#include "contracts/units/units.h"
#include "platform/soap/attribute_text.h"
#include "platform/soap/runtime.h"
#include "platform/soap/soap_error.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace {

using namespace vorna;
using namespace vorna::contracts;
using soap::SoapError;

// These values are passed to loadAll and must come back unchanged as the namespaces of the
// interfaces that depend on the site. One ends in a slash and the others do not, so adding or
// trimming a slash would show up.
const ServiceNamespaces kSite{"http://card.example", "http://trace.example/", "http://track.example/sivirafull/Service.asmx"};

// Loading is paired with unloading for each test because loadAll throws while contracts are
// loaded. References returned by the helpers belong to the loaded runtime and must not be used
// after unloadAll.
class LoadedContracts : public ::testing::Test {
protected:
    void SetUp() override { loadAll(kSite); }
    void TearDown() override { unloadAll(); }

    const soap::InterfaceEntry& iface(std::string_view name) {
        const soap::InterfaceEntry* e = soap::runtime().interfaces().find(name);
        // Throwing with the name makes a misspelt interface fail its own test with a readable
        // message instead of a null dereference.
        if (!e)
            throw std::runtime_error("no interface " + std::string(name));
        return *e;
    }
    const soap::TypeRegistry& types() { return soap::runtime().types(); }
    // The registration of a unit's type.
    const soap::TypeEntry& entry(std::string_view unit, std::string_view type) {
        // The search goes by the descriptor from the unit's own library. A name alone would be
        // ambiguous: ArrayOfstring, for example, is registered by four units.
        const soap::TypeEntry* e = types().findType(*contractUnit(unit).library().type(type));
        if (!e)
            throw std::runtime_error(std::string(type) + " is not registered");
        return *e;
    }
};

TEST_F(LoadedContracts, FifteenInterfacesInLoadOrderWithTheirWireSettings) {
    struct Row {
        const char* unit;
        const char* name;
        std::string ns;
        const char* encoding;
        const char* firstOperation;
        std::string action;  // of the first operation
        bool document;
        std::size_t operations;
    };
    // The rows append to this namespace without a separator, whereas the vehicle tracking rows add
    // a slash themselves.
    const std::string net(ns::kDotNetDefault);
    // The rows stand in load order and are compared by position, so a new unit needs its row at
    // the matching place. Three action styles occur: the namespace followed by the operation, the
    // same with the interface name in between, and the namespace joined by "#" for the urn
    // services. Some interfaces expect an empty action. WSIntegracaoRavex fills three rows, so the
    // 15 interfaces come from 13 units.
    const std::vector<Row> rows = {
        {"InvoiceCareServices1", "InvoiceCareServicesSoap", net, "utf-8", "ObterDadosNFe", net + "ObterDadosNFe", true, 2},
        {"WSCargas", "ICargas", net, "utf-8", "GerarEncaixeRetira", net + "ICargas/GerarEncaixeRetira", true, 101},
        {"WSNFe", "INFe", net, "utf-8", "BuscarNotasFiscaisVinculadas", net + "INFe/BuscarNotasFiscaisVinculadas", true, 34},
        {"WSCTe", "ICTe", net, "utf-8", "BuscarAverbacaoCTes", net + "ICTe/BuscarAverbacaoCTes", true, 42},
        {"WSMDFe", "IMDFe", net, "utf-8", "BuscarMDFes", net + "IMDFe/BuscarMDFes", true, 11},
        {"WS_MDE", "IQLX", "urn:U_QLX-IQLX", "utf-8", "AS_ApplyUpdates", "urn:U_QLX-IQLX#AS_ApplyUpdates", false, 9},
        {"WS_CEP", "IQLXCep", "urn:U_QLX-IQLXCep", "utf-8", "AS_ApplyUpdates", "urn:U_QLX-IQLXCep#AS_ApplyUpdates", false, 9},
        {"WS_PamCard", "WSTransacional", kSite.cardService, "", "execute", "", true, 1},
        {"U_AverbacaoSeguroATM", "ATMWebSvrPortType", "urn:ATMWebSvr", "ISO-8859-1", "averbaCTe", "urn:ATMWebSvr#averbaCTe",
         false, 7},
        {"WSIntegracaoRavex", "SiviraFullWebServiceSoap", kSite.vehicleTrackingService, "utf-8", "sgrImportarProgramacao",
         kSite.vehicleTrackingService + "/sgrImportarProgramacao", true, 27},
        {"WSIntegracaoRavex", "SiviraFullWebServiceHttpGet", kSite.vehicleTrackingService, "utf-8", "sgrCancelaProgramacao",
         "", false, 11},
        {"WSIntegracaoRavex", "SiviraFullWebServiceHttpPost", kSite.vehicleTrackingService, "utf-8",
         "sgrCancelaProgramacao", "", false, 11},
        {"WSIntegracaoSafeTrace", "LeitorCarnesWS", kSite.traceabilityService, "UTF-8", "xml", "", true, 1},
        {"U_RoterizacaoVisilogWS", "VisiLog_Rotas_PRO_WSSoap", net, "utf-8", "getRotas", net + "getRotas", true, 3},
        {"ApisulLog", "ISMP", net, "utf-8", "InsereSMP", net + "ISMP/InsereSMP", true, 12},
    };
    const auto& entries = soap::runtime().interfaces().entries();
    // This must stop the test on a mismatch, because the loop indexes the registered entries by
    // row number.
    ASSERT_EQ(entries.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const soap::InterfaceEntry& e = *entries[i];
        SCOPED_TRACE(r.name);
        EXPECT_EQ(e.name(), r.name);
        EXPECT_EQ(e.decl().unit, r.unit);
        EXPECT_EQ(e.ns(), r.ns);
        EXPECT_EQ(e.decl().encoding, r.encoding);
        EXPECT_EQ(e.documentStyle(), r.document);
        // The count is asserted before front() is called, which would be undefined on an empty
        // list.
        ASSERT_EQ(e.decl().operations.size(), r.operations);
        EXPECT_EQ(e.decl().operations.front().name, r.firstOperation);
        EXPECT_EQ(e.soapAction(r.firstOperation), r.action);
    }
}

TEST_F(LoadedContracts, OperationsKeepTheirDeclarationOrderAndSignatures) {
    // Checking the second and last names, together with the first ones in the test above, catches
    // a table that was sorted or cut short.
    const auto& cargas = iface("ICargas").decl().operations;
    EXPECT_EQ(cargas[1].name, "AtualizarPLPeObejtoPostalCorreios");
    EXPECT_EQ(cargas.back().name, "AtualizarPrevisaoEntrega");
    EXPECT_EQ(iface("ICTe").decl().operations.back().name, "EnviarCTe");

    const soap::OperationDecl* averbar = iface("ICargas").operation("AverbarCarga");
    ASSERT_NE(averbar, nullptr);
    EXPECT_TRUE(averbar->signatureComplete);
    ASSERT_EQ(averbar->parameters.size(), 7u);
    EXPECT_EQ(averbar->parameters[5].type, "FormaAverbacaoCTE");
    EXPECT_EQ(averbar->resultType, "RetornoOfboolean2");
    // An operation can be registered although its signature is marked incomplete.
    // GerarEncaixeRetira still gets its operation and result entries in the next test.
    EXPECT_FALSE(iface("ICargas").operation("GerarEncaixeRetira")->signatureComplete);

    const soap::OperationDecl* records = iface("IQLX").operation("AS_GetRecords");
    ASSERT_EQ(records->parameters.size(), 7u);
    // Position 4 is passed in both directions and position 6 only comes back, so a lost direction
    // would change which values a caller receives.
    EXPECT_EQ(records->parameters[4].direction, soap::ParamDirection::InOut);
    EXPECT_EQ(records->parameters[6].direction, soap::ParamDirection::Out);
    EXPECT_EQ(iface("IQLX").operation("ConsultaNotasDestinadas")->resultType, "NFeStructArray");
    EXPECT_EQ(iface("IQLXCep").operation("ConsultaEndereco")->resultType, "CepStructArray");
    EXPECT_EQ(iface("ATMWebSvrPortType").operation("averbaATM")->parameters.size(), 49u);
    EXPECT_EQ(iface("SiviraFullWebServiceSoap").operation("GravarLog")->resultType, "");
    EXPECT_EQ(iface("SiviraFullWebServiceHttpPost").operation("Autenticar")->resultType, "Retorno");
}

// Entries of one operation as "parameter flags attributes" lines, the
// operation's own entry first.
std::vector<std::string> entryLines(const soap::InterfaceEntry& e, std::string_view op) {
    std::vector<std::string> lines;
    // An operation without an entry of its own adds no "op" line, so an interface without entries
    // yields an empty list.
    if (const soap::OperationEntry* o = e.operationEntry(op))
        lines.push_back("op " + std::to_string(o->flags) + " " + o->attributes);
    // The space before the attributes is written only when there are some; "numeroBooking 4"
    // therefore has no trailing blank, and the expected lines must match that exactly.
    for (const soap::ParameterEntry* p : e.parameterEntries(op))
        lines.push_back(p->parameter + " " + std::to_string(p->flags) + (p->attributes.empty() ? "" : " ") +
                        p->attributes);
    return lines;
}

TEST_F(LoadedContracts, ResultEnvelopeEntriesFollowTheParameterTypes) {
    // Both strings shorten the expected lines: the first is a complete attribute text, the second
    // a prefix to which each case adds the rest of the namespace.
    const std::string sgt = "[Namespace=\"" + std::string(ns::kSgtWebService) + "\"]";
    const std::string dc = "http://schemas.datacontract.org/2004/07/";
    struct Case {
        const char* iface;
        const char* op;
        std::vector<std::string> lines;
    };
    // For the envelope interfaces the result entry comes first and the parameters follow.
    // Parameters that need no entry are left out: AverbarCarga has seven, but three appear. Flags
    // and attributes vary independently, as numeroBooking has flags 4 without a namespace and
    // forma has flags 0 with one. When both attributes are present, Namespace precedes
    // ArrayItemName. WSTransacional differs: its result is called "return" and is listed after
    // arg0.
    const std::vector<Case> cases = {
        {"ISMP",
         "InsereSMP",
         {"op 5 [ReturnName=\"InsereSMPResult\"]",
          "InsereSMPResult 4 [Namespace=\"" + dc + "ApisulLog.Integracao.Modelo.Retorno\"]",
          "smp 4 [Namespace=\"" + dc + "ApisulLog.Integracao.Modelo\"]"}},
        {"ISMP",
         "InserePreSMP",
         {"op 5 [ReturnName=\"InserePreSMPResult\"]",
          "InserePreSMPResult 4 [Namespace=\"" + dc + "ApisulLog.Negocio.Integracao.Modelo.Retorno\"]",
          "preSMP 4 [Namespace=\"" + std::string(ns::kApisulPreSMP) + "\"]"}},
        {"ISMP",
         "InserePontoSMP",
         {"op 5 [ReturnName=\"InserePontoSMPResult\"]",
          "InserePontoSMPResult 4 [Namespace=\"" + dc + "ApisulLog.Integracao.Modelo.Retorno\"]",
          "listPontoSMP 4 [Namespace=\"" + dc + "ApisulLog.Integracao.Modelo\", ArrayItemName=\"SMPPontoModeloIntegracao\"]"}},
        {"ICargas",
         "AverbarCarga",
         {"op 5 [ReturnName=\"AverbarCargaResult\"]", "AverbarCargaResult 4 " + sgt, "numeroBooking 4",
          "numeroOrgemServico 4", "forma 0 [Namespace=\"" + dc + "Dominio.ObjetosDeValor.Embarcador.Enumeradores\"]"}},
        {"ICargas",
         "AgruparCargas",
         {"op 5 [ReturnName=\"AgruparCargasResult\"]", "AgruparCargasResult 4 " + sgt,
          "ProtocoloCargas 4 [Namespace=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\", "
          "ArrayItemName=\"int\"]"}},
        {"ICargas", "GerarEncaixeRetira", {"op 5 [ReturnName=\"GerarEncaixeRetiraResult\"]", "GerarEncaixeRetiraResult 4 " + sgt}},
        {"ICargas",
         "AtualizarPLPeObejtoPostalCorreios",
         {"op 5 [ReturnName=\"AtualizarPLPeObejtoPostalCorreiosResult\"]", "AtualizarPLPeObejtoPostalCorreiosResult 4 " + sgt,
          "postagensCorreios 4 [Namespace=\"" + dc +
              "Dominio.ObjetosDeValor.Embarcador.Carga\", ArrayItemName=\"PostagemCorreios\"]"}},
        {"ICargas",
         "BuscarCargasPorTransportadorV2",
         {"op 5 [ReturnName=\"BuscarCargasPorTransportadorV2Result\"]", "BuscarCargasPorTransportadorV2Result 4 " + sgt,
          "naoRetornarCargasComplementares 4"}},
        {"ICargas",
         "AtualizarFaixaTemperatura",
         {"op 5 [ReturnName=\"AtualizarFaixaTemperaturaResult\"]", "AtualizarFaixaTemperaturaResult 4 " + sgt,
          "faixaInicial 4", "faixaFinal 4"}},
        {"INFe",
         "EnviarArquivoXMLNFe",
         {"op 5 [ReturnName=\"EnviarArquivoXMLNFeResult\"]", "EnviarArquivoXMLNFeResult 4 " + sgt,
          "arquivo 0 [Namespace=\"http://schemas.microsoft.com/Message\"]"}},
        {"INFe",
         "EnviarImagemCanhotoLeituraOCR",
         {"op 5 [ReturnName=\"EnviarImagemCanhotoLeituraOCRResult\"]", "EnviarImagemCanhotoLeituraOCRResult 4 " + sgt,
          "tokenImagem 4"}},
        {"IMDFe",
         "AtualizarSituacaoMDFeAquaviario",
         {"op 5 [ReturnName=\"AtualizarSituacaoMDFeAquaviarioResult\"]", "AtualizarSituacaoMDFeAquaviarioResult 4 " + sgt,
          "chaveMDFe 4", "statusMDFe 0 [Namespace=\"" + dc + "Dominio.Enumeradores\"]", "protocolo 4",
          "mensagemRetornoSefaz 4", "motivo 4"}},
        {"ICTe",
         "BuscarCTes",
         {"op 5 [ReturnName=\"BuscarCTesResult\"]", "BuscarCTesResult 4 " + sgt,
          "protocolo 4 [Namespace=\"" + dc + "Dominio.ObjetosDeValor.WebService.Carga\"]",
          "tipoDocumentoRetorno 0 [Namespace=\"" + dc + "Dominio.ObjetosDeValor.Embarcador.Enumeradores\"]"}},
        {"WSTransacional", "execute", {"op 9 [ReturnName=\"return\"]", "arg0 8", "return 8 [ArrayItemName=\"fields\"]"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(entryLines(iface(c.iface), c.op), c.lines) << c.iface << "." << c.op;

    // The four nillable value parameters are the only value parameters with entries.
    EXPECT_NE(iface("INFe").parameterEntry("EnviarImagemCanhoto", "dataEntregaNotaCliente"), nullptr);
    // A parameter of the same operation without an entry gives null, which shows that the lookup
    // does not fall back to the operation.
    EXPECT_EQ(iface("INFe").parameterEntry("EnviarImagemCanhoto", "usuario"), nullptr);
}

TEST_F(LoadedContracts, EveryCargoAndTripOperationHasItsEntriesAndOthersNone) {
    // These five interfaces need one operation entry per declared operation, and the name of the
    // result is built from the operation name, such as "InsereSMP" giving "InsereSMPResult".
    for (const char* name : {"ICargas", "INFe", "ICTe", "IMDFe", "ISMP"}) {
        const soap::InterfaceEntry& e = iface(name);
        EXPECT_EQ(e.operationEntries().size(), e.decl().operations.size()) << name;
        for (const soap::OperationDecl& op : e.decl().operations)
            EXPECT_EQ(e.returnName(op.name), op.name + "Result");
    }
    // With the five above these nine make 14 of the 15 interfaces. WSTransacional is in neither
    // list because it has entries but names its result "return".
    for (const char* name : {"InvoiceCareServicesSoap", "IQLX", "IQLXCep", "ATMWebSvrPortType", "SiviraFullWebServiceSoap",
                             "SiviraFullWebServiceHttpGet", "SiviraFullWebServiceHttpPost", "LeitorCarnesWS",
                             "VisiLog_Rotas_PRO_WSSoap"}) {
        EXPECT_TRUE(iface(name).operationEntries().empty()) << name;
        EXPECT_TRUE(iface(name).parameterEntries().empty()) << name;
    }
}

TEST_F(LoadedContracts, SMPModeloIntegracaoHasATypeClassAndAnElementClass) {
    // Both classes share one XML name and namespace, and find returns them in a fixed order: the
    // type class first, then the element class. The indexes below depend on that.
    const auto found = types().find("SMPModeloIntegracao", ns::kApisulModelo);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->type->name(), "SMPModeloIntegracao2");
    EXPECT_EQ(found[0]->name, "SMPModeloIntegracao2");
    // The type class had to give up the plain name, so it keeps the XML name as its external name.
    // The element class is already called by its XML name and leaves the external name empty.
    EXPECT_EQ(found[0]->externalName, "SMPModeloIntegracao");
    EXPECT_EQ(found[1]->type->name(), "SMPModeloIntegracao");
    EXPECT_EQ(found[1]->name, "SMPModeloIntegracao");
    EXPECT_EQ(found[1]->externalName, "");
    // The element class adds no properties and takes them from its base, the type class. The cast
    // is unchecked, so the entry has to be a class.
    const auto& element = static_cast<const soap::ClassDescriptor&>(*found[1]->type);
    EXPECT_EQ(element.base(), found[0]->type.get());
    EXPECT_TRUE(element.ownProperties().empty());

    const auto& type = static_cast<const soap::ClassDescriptor&>(*found[0]->type);
    EXPECT_EQ(type.base()->name(), "BaseModeloIntegracao2");
    ASSERT_EQ(type.properties().size(), 20u);
    EXPECT_EQ(type.properties().front()->name, "AnoSMP");
    EXPECT_EQ(type.properties().back()->name, "Veiculos");
    // The question is put to the element class, which has no properties of its own, so the item
    // name must be found through its base.
    EXPECT_EQ(types().arrayItemName(element, "Motoristas"), "MotoristaModeloIntegracao");
    EXPECT_EQ(type.findProperty("IdRota")->flags, soap::kOptional | soap::kNillable);
    EXPECT_EQ(type.findProperty("IdSMP")->flags, soap::kOptional);
    // Here the registration at index 1 has a numbered class name, so code must not assume that a
    // class is called by its XML name.
    EXPECT_EQ(types().find("Veiculo", ns::kEmbarcadorFrota)[1]->type->name(), "Veiculo2");
}

TEST_F(LoadedContracts, EachCargoUnitRegistersItsOwnSerializationArrays) {
    for (const char* array : {"ArrayOfstring", "ArrayOfint", "ArrayOfanyType"}) {
        const auto found = types().find(array, ns::kSerializationArrays);
        ASSERT_EQ(found.size(), 4u) << array;
        // The registrations are expected in the load order of their units, and each descriptor's
        // library must carry the name of its unit as scope.
        const std::vector<std::string> units = {"WSCargas", "WSNFe", "WSCTe", "WSMDFe"};
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i]->type->library().scope(), units[i]);
            EXPECT_EQ(found[i]->type->kind(), soap::TypeKind::Array);
            // Comparing with the earlier ones is enough to cover each pair once: four
            // registrations give six comparisons. A shared descriptor would let one unit's array
            // type stand in for another's.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_NE(found[i]->type.get(), found[j]->type.get());
        }
    }
    EXPECT_EQ(types().find("StreamBody", ns::kMessage).size(), 3u);
}

TEST_F(LoadedContracts, EnvelopesAndPagedPayloadsHaveTheirFixedProperties) {
    // The counters show at the end that the loop met classes of both kinds. Without them a changed
    // name prefix would let the test pass with nothing checked.
    std::size_t envelopes = 0, paged = 0;
    for (const auto& e : types().entries()) {
        if (!e->isClass() || e->externalName.empty())
            continue;  // element classes carry their XML name only
        const auto& cls = static_cast<const soap::ClassDescriptor&>(*e->type);
        std::vector<std::string> names;
        std::vector<soap::XmlOptions> flags;
        // Names and flags are collected side by side, so position i in both lists belongs to the
        // same property.
        for (const auto* p : cls.properties())
            names.push_back(p->name), flags.push_back(p->flags);
        if (cls.name().starts_with("RetornoOf")) {
            ++envelopes;
            SCOPED_TRACE(cls.name());
            EXPECT_EQ(e->ns, ns::kSgtWebService);
            EXPECT_EQ(names, (std::vector<std::string>{"CodigoMensagem", "DataRetorno", "Mensagem", "Objeto", "Status"}));
            const auto* objeto = cls.findProperty("Objeto");
            // The payload's flags depend on its type: a Boolean or Int32 Objeto has 1, as
            // CodigoMensagem does, while other payloads have 5.
            const bool value = objeto->type.isBuiltin(soap::Builtin::Boolean) || objeto->type.isBuiltin(soap::Builtin::Int32);
            EXPECT_EQ(flags, (std::vector<soap::XmlOptions>{1, 5, 5, value ? 1u : 5u, 1}));
            // With its element class, right after it.
            std::vector<std::string> sameUnit;
            // find covers the whole runtime and several units can register the same envelope, so
            // the matches are narrowed to this class's library by comparing addresses. What
            // remains must be the type class followed by its element class, and nothing else.
            for (const auto* twin : types().find(e->xmlName(), e->ns))
                if (&twin->type->library() == &cls.library())
                    sameUnit.push_back(twin->type->name());
            EXPECT_EQ(sameUnit, (std::vector<std::string>{cls.name(), e->xmlName()}));
        } else if (cls.name().starts_with("PaginacaoOf")) {
            ++paged;
            EXPECT_EQ(e->ns, ns::kSgtWebService);
            EXPECT_EQ(names, (std::vector<std::string>{"Itens", "NumeroTotalDeRegistro"}));
            EXPECT_EQ(flags, (std::vector<soap::XmlOptions>{5, 1}));
            // Itens is an array, and its items need an element name of their own.
            EXPECT_TRUE(types().arrayItemName(cls, "Itens").has_value());
        }
    }
    EXPECT_GT(envelopes, 0u);
    EXPECT_GT(paged, 0u);
    // One paged class is checked by name, because the loop only proves that some item name exists
    // and not which one.
    const auto& pagina = static_cast<const soap::ClassDescriptor&>(*entry("WSNFe", "PaginacaoOfProtocolosVQbIXuKl2").type);
    EXPECT_EQ(types().arrayItemName(pagina, "Itens"), "Protocolos");
}

TEST_F(LoadedContracts, OlderUnitsWriteEveryField) {
    struct Case {
        const char* unit;
        const char* cls;
        const char* array;
        std::string_view ns;
        std::size_t fields;
    };
    // The two units differ in namespace and number of fields but follow the same rule: the flags
    // of each field are exactly kRequired, so a field is neither optional nor nillable.
    for (const Case& c : {Case{"WS_CEP", "CepStruct", "CepStructArray", ns::kActionWebService, 6},
                          Case{"WS_MDE", "NFeStruct", "NFeStructArray", ns::kQlx, 14}}) {
        const soap::TypeEntry& e = entry(c.unit, c.cls);
        EXPECT_EQ(e.ns, c.ns);
        const auto& cls = static_cast<const soap::ClassDescriptor&>(*e.type);
        // The exact count comes first, since the flag loop would also pass for a class that had
        // lost some of its fields.
        ASSERT_EQ(cls.properties().size(), c.fields);
        for (const auto* p : cls.properties())
            EXPECT_EQ(p->flags, soap::kRequired) << p->name;
        EXPECT_EQ(entry(c.unit, c.array).type->kind(), soap::TypeKind::Array);
    }
    const auto& nfe = static_cast<const soap::ClassDescriptor&>(*entry("WS_MDE", "NFeStruct").type);
    // One number and one text field are sampled to show that the types were not flattened into
    // strings.
    EXPECT_TRUE(nfe.findProperty("nnf")->type.isBuiltin(soap::Builtin::Int32));
    EXPECT_TRUE(nfe.findProperty("email")->type.isBuiltin(soap::Builtin::String));
}

TEST_F(LoadedContracts, EnumerationsAliasesAndVehicleTrackingClasses) {
    // The lambda returns the member list by value, so the result does not depend on the
    // descriptor. The comparisons include the order of the members.
    const auto members = [&](const char* unit, const char* name) {
        return static_cast<const soap::EnumDescriptor&>(*entry(unit, name).type).members();
    };
    EXPECT_EQ(members("WSCTe", "TipoDocumentoRetorno"), (std::vector<std::string>{"Nenhum", "PDF", "XML", "Todos"}));
    EXPECT_EQ(members("WSCargas", "FormaAverbacaoCTE"), (std::vector<std::string>{"Definitiva", "Provisoria"}));
    EXPECT_EQ(members("WSCargas", "OpcaoSimNao"), (std::vector<std::string>{"Nao", "Sim", "Todos"}));
    for (const char* alias : {"ObterDadosNFeResult", "ObterListagemNFeResult"})
        EXPECT_EQ(static_cast<const soap::AliasDescriptor&>(*entry("InvoiceCareServices1", alias).type).base(),
                  soap::Builtin::String);
    EXPECT_EQ(static_cast<const soap::AliasDescriptor&>(*entry("WSNFe", "StreamBody").type).base(), soap::Builtin::Bytes);

    // The name is registered twice in this namespace, but neither class has a base. A type class
    // with its element class would show the second one derived from the first.
    const auto datasets = types().find("ReturnDataset", kSite.vehicleTrackingService);
    ASSERT_EQ(datasets.size(), 2u);
    for (const auto* d : datasets) {
        const auto& cls = static_cast<const soap::ClassDescriptor&>(*d->type);
        EXPECT_EQ(cls.base(), nullptr);  // independent, not twins
        EXPECT_EQ(cls.findProperty("schema")->flags, soap::kElementRef);
    }
    const auto& retorno = static_cast<const soap::ClassDescriptor&>(*entry("WSIntegracaoRavex", "Retorno2").type);
    // Id must stay mandatory even though other properties in these contracts are optional.
    EXPECT_FALSE(retorno.findProperty("Id")->optional());
    const auto& request = static_cast<const soap::ClassDescriptor&>(*entry("WS_PamCard", "requestTO").type);
    EXPECT_EQ(request.findProperty("fields")->flags, 15u);
    EXPECT_EQ(entry("WS_PamCard", "responseTO").ns, kSite.cardService);
}

TEST_F(LoadedContracts, SecondLoadIsRefusedAndUnloadDropsEverything) {
    // The refusal must leave the first load usable, as unloadAll is called on it next.
    EXPECT_THROW(loadAll(), SoapError);
    unloadAll();
    EXPECT_FALSE(loaded());
    EXPECT_FALSE(soap::runtimeStarted());
    // Loading again shows that unloading left nothing behind that would block it. The count must
    // be 15 again and not the sum of two loads.
    loadAll();  // TearDown unloads again
    EXPECT_EQ(soap::runtime().interfaces().entries().size(), 15u);
}

TEST_F(LoadedContracts, SummaryCountsWhatEachUnitRegistered) {
    const std::vector<UnitSummary> summary = summarize(soap::runtime());
    std::ostringstream text;
    printSummary(text, summary);
    std::cout << text.str();
    // There are fewer units than interfaces because WSIntegracaoRavex contributes three. Its 49
    // operations are the 27, 11 and 11 of those interfaces.
    ASSERT_EQ(summary.size(), 13u);
    EXPECT_EQ(summary.front().unit, "InvoiceCareServices1");
    EXPECT_EQ(summary.front().aliases, 2u);
    EXPECT_EQ(summary.back().unit, "ApisulLog");
    std::size_t interfaces = 0;
    for (const UnitSummary& s : summary) {
        interfaces += s.interfaces;
        if (s.unit == "WSIntegracaoRavex") {
            EXPECT_EQ(s.operations, 49u);
        }
        if (s.unit == "WS_PamCard") {
            // Comparing the three counts as one vector prints them together when one is off.
            EXPECT_EQ((std::vector<std::size_t>{s.classes, s.arrays, s.itemNames}), (std::vector<std::size_t>{2, 1, 1}));
        }
    }
    EXPECT_EQ(interfaces, 15u);
}

// Naming and consistency, on small units of their own.
TEST(ContractUnitNaming, ElementClassesAreNamedBeforeTypeClasses) {
    // Names are given in passes. Element classes go first, in table order: "Veiculo", "Veiculo2",
    // "Carga", and "Status2" because the enumeration already holds "Status". Type classes then
    // take what is free, so the two Veiculo rows get "Veiculo3" and "Veiculo4". "Carga2" is given
    // in the table and kept. Pessoa has no twin and so keeps its plain name.
    const UnitData data{
        .name = "Naming",
        .interfaces = {},
        .types =
            {
                ClassData{.xmlName = "Veiculo", .ns = "urn:a", .twin = true},
                ClassData{.xmlName = "Veiculo", .ns = "urn:b", .twin = true},
                ClassData{.xmlName = "Carga", .ns = "urn:a", .name = "Carga2", .twin = true},
                ClassData{.xmlName = "Pessoa", .ns = "urn:a"},
                EnumData{"Status", "Status", "urn:e", {"A"}},
                ClassData{.xmlName = "Status", .ns = "urn:a", .twin = true},
            },
    };
    const CompiledUnit unit(data);
    // The index is the row in the types table, counting the enumeration, which is why the Status
    // class is number 5.
    EXPECT_EQ(unit.elementName(0), "Veiculo");
    EXPECT_EQ(unit.elementName(1), "Veiculo2");
    EXPECT_EQ(unit.typeName(0), "Veiculo3");
    EXPECT_EQ(unit.typeName(1), "Veiculo4");
    EXPECT_EQ(unit.typeName(2), "Carga2");
    EXPECT_EQ(unit.elementName(2), "Carga");
    EXPECT_EQ(unit.typeName(3), "Pessoa");
    EXPECT_EQ(unit.elementName(5), "Status2");
    EXPECT_EQ(unit.typeName(5), "Status3");
    // The first gap is taken, not the number after the highest: X and X2 are in use, so X3 is
    // chosen although X4 exists.
    EXPECT_EQ(lowestFreeName("X", {"X", "X2", "X4"}), "X3");
}

TEST(ContractUnitNaming, UnitsAreSeparateScopes) {
    // The number at the end of a class name results from clashes inside one unit and has no
    // meaning across units, so a class has to be looked up in the library of its own unit.
    const auto cte = contractUnit("WSCTe").library().classType("Protocolos2");
    const auto nfe = contractUnit("WSNFe").library().classType("Protocolos4");
    EXPECT_NE(&cte->library(), &nfe->library());
    // Even the same class name in two units leads to two descriptors, so comparing names is not
    // enough to tell whether types are the same.
    EXPECT_NE(contractUnit("WSCargas").library().find("RetornoOfboolean2"),
              contractUnit("WSNFe").library().find("RetornoOfboolean2"));
}

TEST(ContractUnitData, InconsistentTablesAreRefused) {
    // A local runtime keeps these tables away from the shared one. The four cases use it in turn,
    // so their interface names differ; otherwise a refusal could come from a duplicate name and
    // not from the inconsistency being tested.
    soap::Runtime runtime;
    // Compiling and registering happen in one call, so a refusal counts no matter which of the two
    // steps raises it.
    const auto registerData = [&](const UnitData& data) { registerUnit(CompiledUnit(data), runtime, {}); };
    // Both names are given explicitly, and a class and an array may not share one within a unit.
    EXPECT_THROW(registerData({.name = "Twice",
                               .interfaces = {},
                               .types = {ClassData{.xmlName = "A", .ns = "urn:a", .name = "A"},
                                         ArrayData{"A", "A", "urn:a", "string"}}}),
                 SoapError);
    // The parameter type is neither built in nor declared in this table, whose type list is empty.
    EXPECT_THROW(registerData({.name = "UnknownParam",
                               .interfaces = {{.name = "I", .ns = "urn:i", .operations = {{"Op", {{"p", "Nope"}}, ""}}}},
                               .types = {}}),
                 SoapError);
    // A namespace in braces is a marker to be replaced at registration, and an unknown one must
    // not end up as a literal namespace.
    EXPECT_THROW(registerData({.name = "UnknownMarker",
                               .interfaces = {{.name = "J", .ns = "{nowhere}"}},
                               .types = {}}),
                 SoapError);
    // The ResultEnvelope rule writes a namespace for the result, but this interface gives none for
    // it. The type itself is a plain string and would not be refused.
    EXPECT_THROW(registerData({.name = "NoResultNamespace",
                               .interfaces = {{.name = "K",
                                               .ns = "urn:k",
                                               .entries = EntryRule::ResultEnvelope,
                                               .operations = {{"Op", {}, "string"}}}},
                               .types = {}}),
                 SoapError);
}

}  // namespace
