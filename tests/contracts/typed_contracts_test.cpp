/*
 * Exercises the typed contract classes through their setters and compares the XML they produce
 * with exact strings. The fixture loads the contract modules before each test and unloads them
 * afterwards, because writing looks up names and namespaces in the process-wide runtime. The tests
 * separate a property that was never set from one set to zero, empty or null, and follow the
 * ownership of objects moved into a contract. The last test runs without the fixture to show what
 * works before registration.
 */
#include "contracts/apisul_log_classes.h"
#include "contracts/module_init.h"
#include "contracts/pamcard_classes.h"
#include "platform/soap/runtime.h"
#include "platform/soap/soap_error.h"
#include "platform/soap/xml_writer.h"

#include <gtest/gtest.h>

namespace {

using namespace vorna;
using namespace vorna::contracts;

// The first string comes back as the xmlns of the requestTO elements expected below.
const ServiceNamespaces kSite{"http://card.example", "http://trace.example/", "http://track.example/s/Service.asmx"};

class TypedContracts : public ::testing::Test {
protected:
    void SetUp() override { loadAll(kSite); }
    void TearDown() override { unloadAll(); }
    // With no element name given, the root takes its name from the type registration, as the first
    // test shows.
    std::string xml(const soap::ContractObject& o, std::string_view element = {}) {
        return soap::writeXml(o, soap::runtime().types(), element);
    }
};

// Expected on each root element, even when no xsi:nil follows.
constexpr const char* kXsi = " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";

TEST_F(TypedContracts, NewSmpWritesAnEmptyElement) {
    SMPModeloIntegracao2 smp;
    EXPECT_FALSE(smp.AnoSMP_Specified());
    EXPECT_FALSE(smp.Motoristas_Specified());
    EXPECT_EQ(xml(smp), "<SMPModeloIntegracao xmlns=\"http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo\"" +
                            std::string(kXsi) + "></SMPModeloIntegracao>");
}

// Elements appear in declared property order, not in the order of the setter calls:
// DataInicioViagem is set after IdSMP but written before it.
TEST_F(TypedContracts, SmpSettersWriteZeroEmptyAndArrays) {
    SMPModeloIntegracao smp;  // the element class behaves as its type class
    smp.setAnoSMP(0);
    smp.setManifesto("");
    // Above the 32-bit limit of 2,147,483,647, so a narrower type anywhere on the way would change
    // the number.
    smp.setIdSMP(9'000'000'000);
    smp.setDataInicioViagem(std::make_unique<soap::XsDateTime>("2024-03-01T08:00:00"));
    std::vector<std::unique_ptr<MotoristaModeloIntegracao2>> motoristas;
    motoristas.push_back(std::make_unique<MotoristaModeloIntegracao2>());
    motoristas.back()->setIdPais(1058);
    smp.setMotoristas(std::move(motoristas));
    // An empty array still counts as set and is written as a nil element, whereas the empty
    // Manifesto string becomes a plain empty element.
    smp.setPontos({});
    EXPECT_TRUE(smp.AnoSMP_Specified());
    EXPECT_EQ(smp.IdSMP(), 9'000'000'000);
    EXPECT_EQ(smp.Motoristas().size(), 1u);
    EXPECT_EQ(xml(smp, "smp"),
              "<smp xmlns=\"http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo\"" + std::string(kXsi) +
                  "><AnoSMP>0</AnoSMP><DataInicioViagem>2024-03-01T08:00:00</DataInicioViagem><IdSMP>9000000000</IdSMP>"
                  "<Manifesto/><Motoristas><MotoristaModeloIntegracao><IdPais>1058</IdPais></MotoristaModeloIntegracao>"
                  "</Motoristas><Pontos xsi:nil=\"true\"/></smp>");
}

TEST_F(TypedContracts, SmpRefusesItemsOfAnotherClass) {
    SMPModeloIntegracao2 smp;
    // The untyped array accepts an object of any contract class; the item class is checked when
    // the array is assigned to a property. A refused assignment leaves the property unspecified.
    soap::ContractArray wrong;
    wrong.append(std::make_unique<VeiculoModeloIntegracao2>());
    EXPECT_THROW(smp.setArray("Motoristas", std::move(wrong)), soap::SoapError);
    EXPECT_FALSE(smp.Motoristas_Specified());
    EXPECT_THROW(smp.set("Nope", 1), soap::SoapError);
}

TEST_F(TypedContracts, RequestWithoutFieldsLeavesTheElementOut) {
    requestTO request;
    request.setContext("ConsultarFrete");
    EXPECT_FALSE(request.fields_Specified());
    EXPECT_EQ(xml(request, "arg0"),
              "<arg0 xmlns=\"http://card.example\"" + std::string(kXsi) +
                  "><context xmlns=\"\">ConsultarFrete</context></arg0>");
}

TEST_F(TypedContracts, RequestWithEmptyFieldsWritesTheElement) {
    requestTO request;
    // Only the call matters here: an empty list marks the property as set, so one nil element
    // appears where the previous test has none.
    request.setFields({});
    EXPECT_TRUE(request.fields_Specified());
    EXPECT_EQ(xml(request, "arg0"),
              "<arg0 xmlns=\"http://card.example\"" + std::string(kXsi) + "><fields xmlns=\"\" xsi:nil=\"true\"/></arg0>");
}

TEST_F(TypedContracts, RequestWithFieldsWritesEachPairAndFreesThemOnce) {
    // Must outlive the request, because the destroy hooks hold a reference to it and run when the
    // block ends.
    std::vector<std::string> freed;
    {
        requestTO request;
        responseTO pairs;
        pairs.push_back(std::make_unique<fieldTO>("viagem.id", "42"));
        pairs.push_back(std::make_unique<fieldTO>());
        pairs.back()->setKey("viagem.placa");
        pairs[0]->setDestroyHook([&] { freed.push_back("viagem.id"); });
        pairs[1]->setDestroyHook([&] { freed.push_back("viagem.placa"); });
        // Moves the pairs into the request, which owns them from here on. Later reads go through
        // request.fields().
        request.setFields(std::move(pairs));
        EXPECT_EQ(xml(request, "arg0"),
                  "<arg0 xmlns=\"http://card.example\"" + std::string(kXsi) +
                      "><fields xmlns=\"\"><key>viagem.id</key><value>42</value></fields>"
                      "<fields xmlns=\"\"><key>viagem.placa</key></fields></arg0>");
        const auto* first = request.fields().objectAt(0);
        EXPECT_EQ(std::get<std::string>(first->value("value")), "42");
        EXPECT_TRUE(freed.empty());
    }
    // One entry per pair, in array order, shows that moving and writing destroyed nothing and that
    // the request freed each object once.
    EXPECT_EQ(freed, (std::vector<std::string>{"viagem.id", "viagem.placa"}));
}

TEST(TypedContractsUnloaded, ObjectsNeedNoRegistrationUntilWritten) {
    // No fixture here: building and reading an object needs no registry, and only writing against
    // the empty one throws.
    fieldTO field("k", "v");
    EXPECT_EQ(field.key(), "k");
    EXPECT_TRUE(field.value_Specified());
    soap::Runtime empty;
    EXPECT_THROW(soap::writeXml(field, empty.types()), soap::SoapError);
}

}  // namespace
