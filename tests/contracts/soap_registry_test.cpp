/*
 * Checks the type libraries, the attribute text and the registries that contract code fills before
 * any XML is written. Declarations are built into a library, the type registry then ties the
 * library's handles to XML names and namespaces, and the interface registry holds operations,
 * parameters and invoke options. The fixture tests register into their own runtime object, while
 * the last test drives the process-wide one through start and stop. Refused input is expected to
 * surface as SoapError in each of these layers.
 */
#include "platform/soap/attribute_text.h"
#include "platform/soap/runtime.h"
#include "platform/soap/soap_error.h"
#include "platform/soap/type_library.h"

#include <gtest/gtest.h>

namespace {

using namespace vorna::soap;

TEST(AttributeText, FormatsAndParsesBothKeys) {
    EXPECT_EQ(returnNameAttribute("InsereSMPResult"), "[ReturnName=\"InsereSMPResult\"]");
    EXPECT_EQ(parameterAttribute("", "fields"), "[ArrayItemName=\"fields\"]");
    EXPECT_EQ(parameterAttribute("urn:x", ""), "[Namespace=\"urn:x\"]");
    EXPECT_EQ(parameterAttribute("", ""), "");
    // Both keys share one bracket pair, with the namespace first and a comma plus one space
    // between them.
    const std::string both = parameterAttribute("http://a/b", "SMPPontoModeloIntegracao");
    EXPECT_EQ(both, "[Namespace=\"http://a/b\", ArrayItemName=\"SMPPontoModeloIntegracao\"]");
    EXPECT_EQ(attributeValue(both, "Namespace"), "http://a/b");
    EXPECT_EQ(attributeValue(both, "ArrayItemName"), "SMPPontoModeloIntegracao");
    EXPECT_EQ(attributeValue(both, "ReturnName"), std::nullopt);
}

TEST(AttributeText, RefusesMalformedText) {
    // Each text breaks one rule of the format: no brackets, an unquoted value, no closing bracket,
    // no space after the comma, a separator with nothing behind it, and an empty key.
    for (const char* text : {"Namespace=\"x\"", "[Namespace=x]", "[Namespace=\"x\"", "[A=\"1\",B=\"2\"]",
                             "[A=\"1\", ]", "[=\"1\"]"})
        EXPECT_THROW(parseAttributes(text), SoapError) << text;
    // A quote inside a value would end it early when the text is parsed, so formatting refuses it.
    EXPECT_THROW(formatAttributes({{"Namespace", "a\"b"}}), SoapError);
}

TEST(TypeLibrary, RefusesDeclarationsThatDoNotHoldTogether) {
    struct Case {
        const char* what;
        std::vector<TypeDecl> decls;
    };
    // Each case holds one contradiction and is otherwise well formed, so a throw points to the
    // rule named in its first field. Keep new cases that narrow, or a different check could
    // satisfy the test.
    const std::vector<Case> cases = {
        {"name twice", {ClassDecl{"A", "", {}}, EnumDecl{"A", {"x"}}}},
        {"unknown property type", {ClassDecl{"A", "", {{"p", "Nope"}}}}},
        {"base not a class", {EnumDecl{"E", {"x"}}, ClassDecl{"A", "E", {}}}},
        {"base cycle", {ClassDecl{"A", "B", {}}, ClassDecl{"B", "A", {}}}},
        {"item name on a scalar", {ClassDecl{"A", "", {{"p", "string", kOptional, "item"}}}}},
        {"unknown option bits", {ClassDecl{"A", "", {{"p", "string", 16}}}}},
        {"repeated property", {ClassDecl{"A", "", {{"p", "string"}, {"p", "int32"}}}}},
        {"property repeated from the base", {ClassDecl{"B", "", {{"p", "string"}}}, ClassDecl{"A", "B", {{"p", "int32"}}}}},
        {"repeated enum member", {EnumDecl{"E", {"x", "x"}}}},
        {"alias of a type", {ClassDecl{"A", "", {}}, AliasDecl{"S", "A"}}},
        {"builtin name", {ClassDecl{"string", "", {}}}},
    };
    for (const Case& c : cases)
        EXPECT_THROW(TypeLibrary::build("unit", c.decls), SoapError) << c.what;
}

TEST(TypeLibrary, ResolvesForwardReferencesAndOrdersBaseProperties) {
    // Derived comes first and names three types declared after it, so references can only be
    // resolved once the whole list is known.
    const auto lib = TypeLibrary::build(
        "unit", {ClassDecl{"Derived", "Base", {{"own", "ArrayOfItem", kOptional, "Item"}}},
                 ArrayDecl{"ArrayOfItem", "Item", ""}, ClassDecl{"Item", "", {}},
                 ClassDecl{"Base", "", {{"first", "int32", kOptional}}}});
    const auto derived = lib->classType("Derived");
    ASSERT_EQ(derived->properties().size(), 2u);
    // Inherited properties come before the class's own: "first" from Base takes index 0 and "own"
    // takes index 1.
    EXPECT_EQ(derived->properties()[0]->name, "first");
    EXPECT_EQ(derived->properties()[1]->name, "own");
    EXPECT_TRUE(derived->isA(*lib->classType("Base")));
    EXPECT_FALSE(lib->classType("Base")->isA(*derived));
    // The cast is unchecked and relies on ArrayOfItem being declared with ArrayDecl above. Its
    // empty item name falls back to the element type's name, "Item".
    const auto& array = static_cast<const ArrayDescriptor&>(*lib->type("ArrayOfItem"));
    EXPECT_EQ(array.itemXmlName(), "Item");
    EXPECT_THROW(lib->classType("ArrayOfItem"), SoapError);
}

TEST(TypeLibrary, HandlesKeepTheLibraryAlive) {
    // Declared outside the block so that it outlives the local library handle. The reads below
    // work only if a class handle also keeps its library alive.
    std::shared_ptr<const ClassDescriptor> cls;
    {
        const auto lib = TypeLibrary::build("unit", {ClassDecl{"A", "", {{"p", "string", kOptional}}}});
        cls = lib->classType("A");
    }
    EXPECT_EQ(cls->name(), "A");
    EXPECT_EQ(cls->library().scope(), "unit");
    EXPECT_EQ(cls->findProperty("p")->type.builtin, Builtin::String);
}

class RegistryTest : public ::testing::Test {
protected:
    // Thing adds no properties to Thing2, which makes it the element class for that type class.
    // GoogleTest builds a new fixture for each test, so registrations don't carry over from one
    // test to the next.
    std::shared_ptr<const TypeLibrary> lib = TypeLibrary::build(
        "unit", {ClassDecl{"Thing2", "", {{"Items", "ArrayOfstring", kOptional | kNillable}}},
                 ClassDecl{"Thing", "Thing2", {}}, ArrayDecl{"ArrayOfstring", "string", ""}});
    Runtime runtime;
};

TEST_F(RegistryTest, InterfaceEntriesAndSoapAction) {
    InterfaceRegistry& reg = runtime.interfaces();
    reg.registerInterface({"IThing", "unit", "http://tempuri.org/", "utf-8", "http://tempuri.org/IThing/%operationName%",
                           {{"Get", {{"id", "int32"}}, "Thing2"}, {"Put", {}, ""}}});
    // The pointer is taken once and read again after later registrations, so these must update the
    // entry in place.
    const InterfaceEntry* e = reg.find("IThing");
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->documentStyle());  // RPC until told otherwise
    reg.registerInvokeOptions("IThing", kDocumentStyle);
    EXPECT_TRUE(e->documentStyle());
    // The operation name replaces the %operationName% placeholder in the registered template,
    // giving the ending "/Get".
    EXPECT_EQ(e->soapAction("Get"), "http://tempuri.org/IThing/Get");
    EXPECT_EQ(e->returnName("Get"), "return");

    // The ReturnName attribute replaces the default "return". The next call describes that return
    // value as a parameter entry under the new name, with flags of its own: kNillable alone, not
    // the operation's pair.
    reg.registerOperation("IThing", {"Get", "", returnNameAttribute("GetResult"), kOptional | kNillable});
    reg.registerParameter("IThing", {"Get", "GetResult", "", parameterAttribute("urn:r", ""), kNillable});
    EXPECT_EQ(e->returnName("Get"), "GetResult");
    ASSERT_EQ(e->parameterEntries("Get").size(), 1u);
    EXPECT_EQ(e->parameterEntry("Get", "GetResult")->flags, kNillable);

    // Refused here are an unknown operation, an unknown interface, malformed attribute text, a
    // second registration of the same interface and an action for an undeclared operation.
    EXPECT_THROW(reg.registerOperation("IThing", {"Nope", "", "", 0}), SoapError);
    EXPECT_THROW(reg.registerOperation("INope", {"Get", "", "", 0}), SoapError);
    EXPECT_THROW(reg.registerParameter("IThing", {"Get", "x", "", "[bad", 0}), SoapError);
    EXPECT_THROW(reg.registerInterface({"IThing", "unit", "", "", "", {}}), SoapError);
    EXPECT_THROW(e->soapAction("Nope"), SoapError);
}

TEST_F(RegistryTest, EmptyActionMeansNoHeader) {
    runtime.interfaces().registerInterface({"IPlain", "unit", "urn:p", "", "", {{"Go", {}, ""}}});
    EXPECT_EQ(runtime.interfaces().find("IPlain")->soapAction("Go"), "");
}

TEST_F(RegistryTest, LookupByXmlNameReturnsEveryRegistrationInOrder) {
    TypeRegistry& types = runtime.types();
    // Thing2 is registered under the XML name "Thing", the name the element class also uses, so
    // one lookup has to return both, in registration order.
    types.registerClass(lib->classType("Thing2"), "urn:t", "Thing2", "Thing");
    types.registerArrayItemName(lib->classType("Thing2"), "Items", "string");
    types.registerClass(lib->classType("Thing"), "urn:t", "Thing");
    types.registerType(lib->type("ArrayOfstring"), "urn:a", "ArrayOfstring");

    const auto found = types.find("Thing", "urn:t");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->type->name(), "Thing2");
    EXPECT_EQ(found[1]->type->name(), "Thing");
    EXPECT_FALSE(found[0]->scalar);
    EXPECT_EQ(found[0]->multiRef, MultiRefOption::Default);
    EXPECT_TRUE(types.find("Thing", "urn:other").empty());
    // The element class inherits the type class's item name.
    EXPECT_EQ(types.arrayItemName(*lib->classType("Thing"), "Items"), "string");
    // The item name is stored as attribute text, in the same format parameterAttribute produces.
    EXPECT_EQ(types.itemNames().front().attributes, "[ArrayItemName=\"string\"]");

    // The first two calls repeat a type that is already registered; the third names a property
    // Thing2 doesn't have.
    EXPECT_THROW(types.registerClass(lib->classType("Thing"), "urn:t", "Thing"), SoapError);
    EXPECT_THROW(types.registerType(lib->type("Thing"), "urn:t", "Thing"), SoapError);
    EXPECT_THROW(types.registerArrayItemName(lib->classType("Thing2"), "Nope", "x"), SoapError);
}

TEST(SoapRuntime, StartsOnceAndDropsItsRegistriesWhenStopped) {
    ASSERT_FALSE(runtimeStarted());
    EXPECT_THROW(runtime(), SoapError);
    startRuntime();
    EXPECT_THROW(startRuntime(), SoapError);
    // This entry is the marker: if it can't be found after the restart, stopping has discarded the
    // old registries.
    runtime().interfaces().registerInterface({"I", "u", "", "", "", {}});
    stopRuntime();
    startRuntime();
    EXPECT_EQ(runtime().interfaces().find("I"), nullptr);
    // Leaves the process-wide runtime stopped, which the first assertion needs if the tests are
    // repeated in the same process.
    stopRuntime();
    EXPECT_FALSE(runtimeStarted());
}

}  // namespace
