/*
 * Tests the XML writer on a small type library built for the purpose, so the results don't depend
 * on the real contracts. The fixture registers the library's types in its own runtime; each test
 * fills generic objects by property name and compares the output with exact text. Property flags
 * decide whether an element is left out, written as nil, repeated or stripped of its namespace,
 * while the registry supplies element names and namespaces.
 */
#include "platform/soap/runtime.h"
#include "platform/soap/soap_error.h"
#include "platform/soap/type_library.h"
#include "platform/soap/xml_writer.h"

#include <gtest/gtest.h>

namespace {

using namespace vorna::soap;

class XmlWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry& t = runtime.types();
        // The last argument is the XML name, so Trip2 is written as "Trip" and Driver2 as
        // "Driver". Trip2's item name is also registered ahead of the derived Trip.
        t.registerClass(lib->classType("Trip2"), "urn:trip", "Trip2", "Trip");
        t.registerArrayItemName(lib->classType("Trip2"), "Drivers", "Driver");
        t.registerClass(lib->classType("Trip"), "urn:trip", "Trip");
        t.registerClass(lib->classType("Driver2"), "urn:people", "Driver2", "Driver");
        t.registerClass(lib->classType("Request"), "urn:card", "Request");
        t.registerClass(lib->classType("Field"), "urn:card", "Field");
        t.registerType(lib->type("ArrayOfDriver"), "urn:people", "ArrayOfDriver");
        t.registerType(lib->type("ArrayOfint"), "urn:arrays", "ArrayOfint");
        t.registerType(lib->type("Fields"), "urn:card", "Fields");
    }

    std::unique_ptr<ContractObject> make(std::string_view cls) {
        return std::make_unique<ContractObject>(lib->classType(cls));
    }

    // The order of the properties fixes the order of the elements. Id is the one property of Trip2
    // without kOptional, so it appears in each expected Trip even when no test sets it.
    std::shared_ptr<const TypeLibrary> lib = TypeLibrary::build(
        "test",
        {
            ClassDecl{"Trip2",
                      "",
                      {
                          {"Year", "int16", kOptional},
                          {"Name", "string", kOptional | kNillable},
                          {"Drivers", "ArrayOfDriver", kOptional | kNillable, "Driver"},
                          {"Numbers", "ArrayOfint", kOptional, "int"},
                          {"Leader", "Driver2", kOptional | kNillable},
                          {"Start", "dateTime", kOptional},
                          {"Ok", "boolean", kOptional},
                          {"Data", "bytes", kOptional},
                          {"Id", "int32"},
                      }},
            ClassDecl{"Trip", "Trip2", {}},
            ClassDecl{"Driver2", "", {{"IdPais", "int32", kOptional | kNillable}}},
            ClassDecl{"Request",
                      "",
                      {{"context", "string", kOptional | kUnqualified},
                       {"fields", "Fields", kOptional | kUnbounded | kNillable | kUnqualified, "fields"}}},
            ClassDecl{"Field", "", {{"key", "string", kOptional | kUnqualified}}},
            ArrayDecl{"ArrayOfDriver", "Driver2", "Driver"},
            ArrayDecl{"ArrayOfint", "int32", ""},
            ArrayDecl{"Fields", "Field", ""},
        });
    Runtime runtime;
};

constexpr const char* kRoot = "<Trip xmlns=\"urn:trip\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">";

// The optional properties stay out while unset, but the required Id is written with its default of
// 0.
TEST_F(XmlWriterTest, NewObjectWritesOnlyItsRequiredElement) {
    EXPECT_EQ(writeXml(*make("Trip2"), runtime.types()), std::string(kRoot) + "<Id>0</Id></Trip>");
    // The element class writes under the same XML name.
    EXPECT_EQ(writeXml(*make("Trip"), runtime.types()), std::string(kRoot) + "<Id>0</Id></Trip>");
}

TEST_F(XmlWriterTest, ZeroEmptyAndNullValuesAreWrittenOnceSet) {
    auto trip = make("Trip2");
    trip->set("Year", 0);
    trip->set("Name", "");
    // Leader is set before Drivers but written after it. A null object and an empty array both
    // come out as xsi:nil, unlike the empty string, which gives a bare element.
    trip->setObject("Leader", nullptr);
    trip->setArray("Drivers", ContractArray{});
    trip->set("Ok", false);
    EXPECT_EQ(writeXml(*trip, runtime.types()),
              std::string(kRoot) +
                  "<Year>0</Year><Name/><Drivers xsi:nil=\"true\"/><Leader xsi:nil=\"true\"/><Ok>false</Ok>"
                  "<Id>0</Id></Trip>");
}

TEST_F(XmlWriterTest, NestedObjectsAndArraysCarryTheirNamespacesAndItemNames) {
    auto trip = make("Trip2");
    auto driver = make("Driver2");
    driver->set("IdPais", 55);
    ContractArray drivers;
    drivers.append(std::move(driver));
    // A null item keeps its place in the array and is written as a nil Driver element.
    drivers.append(std::unique_ptr<ContractObject>{});
    trip->setArray("Drivers", std::move(drivers));
    // Numbers takes its item element name "int" from the property declaration and the namespace
    // urn:arrays from the registration of ArrayOfint.
    ContractArray numbers;
    numbers.append(Value{std::int64_t{7}});
    trip->setArray("Numbers", std::move(numbers));
    // An object with nothing set is still an object, so Leader becomes an empty open and close
    // pair rather than a nil element.
    auto leader = make("Driver2");
    trip->setObject("Leader", std::move(leader));
    trip->setDateTime("Start", std::make_unique<XsDateTime>("2024-05-01T06:30:00"));
    // Bytes are written as base64. The first three, "abc", give YWJj; the single byte left over,
    // "d", gives ZA and two padding signs.
    trip->set("Data", Bytes{'a', 'b', 'c', 'd'});
    trip->set("Id", 3);
    EXPECT_EQ(writeXml(*trip, runtime.types(), "smp"),
              "<smp xmlns=\"urn:trip\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
              "<Drivers><Driver xmlns=\"urn:people\"><IdPais>55</IdPais></Driver>"
              "<Driver xmlns=\"urn:people\" xsi:nil=\"true\"/></Drivers>"
              "<Numbers><int xmlns=\"urn:arrays\">7</int></Numbers>"
              "<Leader></Leader>"
              "<Start>2024-05-01T06:30:00</Start><Data>YWJjZA==</Data><Id>3</Id></smp>");
}

// kUnbounded drops the wrapper, so two items give two sibling "fields" elements. kUnqualified puts
// xmlns="" on each; the key inside needs none, since it already inherits the empty namespace.
TEST_F(XmlWriterTest, UnqualifiedUnboundedArrayRepeatsItsItemsInPlace) {
    auto request = make("Request");
    EXPECT_EQ(writeXml(*request, runtime.types()),
              "<Request xmlns=\"urn:card\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"></Request>");
    request->set("context", "Viagem");
    ContractArray fields;
    for (const char* k : {"a", "b"}) {
        auto f = make("Field");
        f->set("key", k);
        fields.append(std::move(f));
    }
    request->setArray("fields", std::move(fields));
    EXPECT_EQ(writeXml(*request, runtime.types()),
              "<Request xmlns=\"urn:card\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
              "<context xmlns=\"\">Viagem</context>"
              "<fields xmlns=\"\"><key>a</key></fields><fields xmlns=\"\"><key>b</key></fields></Request>");
}

TEST_F(XmlWriterTest, TextIsEscapedAndUnwritableTextRefused) {
    auto trip = make("Trip2");
    trip->set("Name", "A&B <c> \"d\"");
    // Double quotes stay as they are because they need escaping only inside attribute values.
    EXPECT_NE(writeXml(*trip, runtime.types()).find("<Name>A&amp;B &lt;c&gt; \"d\"</Name>"), std::string::npos);
    // XML 1.0 has no way to represent the control character 7, not even as a character reference,
    // so the writer has to refuse the text.
    trip->set("Name", std::string("bell\x07"));
    EXPECT_THROW(writeXml(*trip, runtime.types()), SoapError);
}

TEST_F(XmlWriterTest, UnregisteredClassIsRefused) {
    // The object still knows its class through the library, but this runtime's registry has no XML
    // name or namespace for it.
    Runtime empty;
    EXPECT_THROW(writeXml(*make("Trip2"), empty.types()), SoapError);
}

}  // namespace
