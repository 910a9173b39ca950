/*
 * Checks how contract objects and arrays store values, refuse unsuitable ones and free what they
 * own. The tests share one type library; make creates an object of a named class from it, and
 * tracked adds a destroy hook that writes the item's label to a log. Ownership and order of
 * destruction are then read from that log. The hooks hold the log by reference and run when
 * objects are destroyed, so a test has to declare its log before the objects that write to it.
 */
#include "platform/soap/contract_object.h"
#include "platform/soap/soap_error.h"
#include "platform/soap/type_library.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace vorna::soap;

// A small unit: a class with every kind of property, its items and a class
// that does not fit.
std::shared_ptr<const TypeLibrary> library() {
    // Built on the first call and kept for the whole run, so objects from different make calls
    // share the same descriptors. Inner in Base and Leader in Trip give one owned object on each
    // level of the hierarchy, which the destruction test relies on.
    static const auto lib = TypeLibrary::build(
        "test",
        {
            ClassDecl{"Base", "", {{"Note", "string", kOptional | kNillable}, {"Inner", "Item", kOptional}}},
            ClassDecl{"Trip",
                      "Base",
                      {
                          {"Year", "int16", kOptional},
                          {"Code", "int64", kOptional},
                          {"Name", "string", kOptional | kNillable},
                          {"Start", "dateTime", kOptional},
                          {"Kind", "Kind", kOptional},
                          {"Price", "decimal", kOptional},
                          {"Drivers", "ArrayOfItem", kOptional | kNillable, "Item"},
                          {"Stops", "ArrayOfItem", kOptional | kNillable, "Item"},
                          {"Tags", "ArrayOfstring", kOptional},
                          {"Leader", "Item", kOptional | kNillable},
                          {"Id", "int32"},
                      }},
            ClassDecl{"Item", "", {{"Label", "string", kOptional}}},
            ClassDecl{"ItemElement", "Item", {}},
            ClassDecl{"Other", "", {}},
            ArrayDecl{"ArrayOfItem", "Item", ""},
            ArrayDecl{"ArrayOfstring", "string", ""},
            EnumDecl{"Kind", {"Nenhum", "PDF", "XML", "Todos"}},
        });
    return lib;
}

std::unique_ptr<ContractObject> make(std::string_view cls) {
    return std::make_unique<ContractObject>(library()->classType(cls));
}

// An item that appends its label to `log` when it is destroyed.
std::unique_ptr<ContractObject> tracked(std::string label, std::vector<std::string>& log, std::string_view cls = "Item") {
    // The class passed in must have a Label property, its own or inherited. The hook copies the
    // label rather than reading it from the item, since it runs while the item is being destroyed.
    auto item = make(cls);
    item->set("Label", label);
    item->setDestroyHook([&log, label] { log.push_back(label); });
    return item;
}

TEST(ContractObject, NewObjectHasNothingSpecifiedButItsRequiredElements) {
    const auto trip = make("Trip");
    // Id is the one property of Trip declared without kOptional, so it counts as stored from the
    // start while the optional ones do not.
    for (const PropertyDescriptor* p : trip->descriptor().properties())
        EXPECT_EQ(trip->stored(*p), !p->optional()) << p->name;
    EXPECT_EQ(std::get<std::int64_t>(trip->value("Year")), 0);
    EXPECT_EQ(std::get<std::string>(trip->value("Name")), "");
    // An enumeration that was never set reads as its first member, so the order of the member list
    // matters.
    EXPECT_EQ(std::get<std::string>(trip->value("Kind")), "Nenhum");
    EXPECT_EQ(trip->object("Leader"), nullptr);
    EXPECT_TRUE(trip->array("Drivers").empty());
}

TEST(ContractObject, SettersMarkSpecifiedEvenForZeroAndEmpty) {
    auto trip = make("Trip");
    // Zero, empty text, an empty array and a null object equal what an unset property reads as.
    // Only the stored flag tells "set to nothing" from "never set".
    trip->set("Year", 0);
    trip->set("Name", "");
    trip->set("Note", "");  // declared by the base
    trip->setArray("Drivers", ContractArray{});
    trip->setObject("Leader", nullptr);
    for (const char* p : {"Year", "Name", "Note", "Drivers", "Leader"})
        EXPECT_TRUE(trip->stored(p)) << p;
    EXPECT_FALSE(trip->stored("Code"));
    // Setting again never clears the flag.
    trip->set("Year", 2024);
    EXPECT_TRUE(trip->stored("Year"));
    EXPECT_EQ(std::get<std::int64_t>(trip->value("Year")), 2024);
}

TEST(ContractObject, RefusedSetsChangeNothing) {
    auto trip = make("Trip");
    struct Case {
        const char* property;
        Value value;
    };
    // The cases differ in why they fail: unknown name, out of range, wrong kind of value, no
    // member of the enumeration, a comma in a decimal, a scalar for an array or object property,
    // text for a dateTime, and a Value holding nothing.
    const std::vector<Case> cases = {
        {"Nope", std::string("x")},
        {"Year", std::int64_t{70000}},  // beyond int16
        {"Year", std::string("1")},
        {"Name", std::int64_t{1}},
        {"Kind", std::string("Other")},
        {"Price", std::string("12,5")},
        {"Drivers", std::string("x")},
        {"Leader", std::string("x")},
        {"Start", std::string("2024-01-01")},
        {"Code", Value{}},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(trip->set(c.property, c.value), SoapError) << c.property;
        // "Nope" has no descriptor, so there is no flag to look at for it.
        if (trip->descriptor().findProperty(c.property)) {
            EXPECT_FALSE(trip->stored(c.property)) << c.property;
        }
    }
    EXPECT_EQ(std::get<std::int64_t>(trip->value("Year")), 0);
    // Decimals are held as text, so the integer 12 reads back as the string "12".
    trip->set("Price", 12);
    EXPECT_EQ(std::get<std::string>(trip->value("Price")), "12");
    trip->set("Kind", "XML");
    EXPECT_EQ(std::get<std::string>(trip->value("Kind")), "XML");
}

TEST(ContractObject, DecimalsFromDoublesAreFixedTextTheStringPathTakes) {
    struct Case {
        double value;
        const char* text;
    };
    // 0.1 must give "0.1" and not the long expansion of its binary value. 1e300 has no expected
    // text because it would run to 301 digits; it is checked for a missing exponent and for the
    // round trip.
    for (const Case& c : {Case{1e20, "100000000000000000000"}, Case{1e-7, "0.0000001"}, Case{12.5, "12.5"},
                          Case{-0.25, "-0.25"}, Case{0.1, "0.1"}, Case{123456789.125, "123456789.125"},
                          Case{1e300, nullptr}}) {
        auto trip = make("Trip");
        trip->set("Price", c.value);
        const std::string text = std::get<std::string>(trip->value("Price"));
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
        if (c.text) {
            EXPECT_EQ(text, c.text);
        }
        // The same text set as a string is accepted and kept as it is.
        auto again = make("Trip");
        again->set("Price", text);
        EXPECT_EQ(std::get<std::string>(again->value("Price")), text);
        // Parsing the text must return the very same double, so shortening the digits may not lose
        // precision.
        EXPECT_EQ(std::stod(text), c.value);
    }
    auto trip = make("Trip");
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_THROW(trip->set("Price", bad), SoapError);
    EXPECT_FALSE(trip->stored("Price"));
}

TEST(ContractObject, AnEnumerationWithoutMembersRefusesEveryValueAndSaysWhy) {
    const auto lib = TypeLibrary::build("unknown", {ClassDecl{"Doc", "", {{"Status", "Status", kOptional}}},
                                                    EnumDecl{"Status", {}}});
    ContractObject doc(lib->classType("Doc"));
    try {
        doc.set("Status", "Autorizado");
        FAIL() << "a value of an enumeration without members was taken";
    } catch (const SoapError& e) {
        // The message has to point at the missing member list. Saying that the value is not a
        // member would send the reader looking for a wrong value.
        const std::string message = e.what();
        EXPECT_NE(message.find("Status has no member list"), std::string::npos) << message;
        EXPECT_EQ(message.find("is not a member"), std::string::npos) << message;
    }
    EXPECT_FALSE(doc.stored("Status"));
}

TEST(ContractObject, ArrayOfWrongClassIsRefusedAndKeptByTheCaller) {
    std::vector<std::string> log;
    auto trip = make("Trip");
    trip->setArray("Drivers", [&] {
        ContractArray a;
        a.append(tracked("kept", log));
        return a;
    }());

    ContractArray wrong;
    wrong.append(tracked("fits", log));
    wrong.append(make("Other"));
    // The first item fits and the second does not, so the items have to be checked before any is
    // taken over. std::move is only a cast here: after the refusal both items are still in wrong,
    // and Drivers keeps its earlier array.
    EXPECT_THROW(trip->setArray("Drivers", std::move(wrong)), SoapError);
    ASSERT_EQ(trip->array("Drivers").size(), 1u);
    EXPECT_EQ(std::get<std::string>(trip->array("Drivers").objectAt(0)->value("Label")), "kept");
    EXPECT_EQ(wrong.size(), 2u);  // still the caller's
    EXPECT_TRUE(log.empty());

    ContractArray values;
    values.append(Value{std::string("x")});
    EXPECT_THROW(trip->setArray("Drivers", std::move(values)), SoapError);
    EXPECT_THROW(trip->setObject("Leader", make("Other")), SoapError);
    EXPECT_THROW(trip->setArray("Name", ContractArray{}), SoapError);

    // A derived class (an element class) fits where its type class is asked.
    ContractArray derived;
    derived.append(make("ItemElement"));
    EXPECT_NO_THROW(trip->setArray("Stops", std::move(derived)));
}

TEST(ContractObject, ScalarArraysAreCheckedItemByItem) {
    auto trip = make("Trip");
    ContractArray bad;
    bad.append(Value{std::string("a")});
    // The array itself accepts text next to a number, since both are scalars. The item type is
    // known to the property, so the refusal comes from setArray.
    bad.append(Value{std::int64_t{1}});
    EXPECT_THROW(trip->setArray("Tags", std::move(bad)), SoapError);
    EXPECT_FALSE(trip->stored("Tags"));
    ContractArray mixed;
    mixed.append(Value{std::string("a")});
    // An object cannot join an array that already holds scalars; this is refused at append, before
    // a property is involved.
    EXPECT_THROW(mixed.append(make("Item")), SoapError);
}

TEST(ContractObject, DestructionFreesArraysThenObjectsThenTheBase) {
    std::vector<std::string> log;
    {
        auto trip = make("Trip");
        trip->setObject("Inner", tracked("base inner", log));
        trip->setObject("Leader", tracked("leader", log));
        ContractArray drivers;
        drivers.append(tracked("driver 1", log));
        // A null item takes up a slot but leaves no log entry, so freeing must step over it and go
        // on to "driver 2".
        drivers.append(std::unique_ptr<ContractObject>{});
        drivers.append(tracked("driver 2", log));
        trip->setArray("Drivers", std::move(drivers));
        ContractArray stops;
        stops.append(tracked("stop 1", log));
        trip->setArray("Stops", std::move(stops));
        trip->setDestroyHook([&log] { log.push_back("trip"); });
    }
    // The order does not follow the calls above: Inner and Leader were set first, yet the arrays
    // go before them. The trip's own hook comes last, when what it owned is already gone.
    const std::vector<std::string> expected = {"driver 1", "driver 2", "stop 1", "leader", "base inner", "trip"};
    EXPECT_EQ(log, expected);
}

TEST(ContractObject, ReplacingAnOwnedValueFreesTheOldOneOnce) {
    std::vector<std::string> log;
    auto trip = make("Trip");
    trip->setObject("Leader", tracked("first", log));
    trip->setObject("Leader", tracked("second", log));
    // The replaced object is freed by the setter itself and not kept until the trip goes.
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    ContractArray a;
    a.append(tracked("old item", log));
    trip->setArray("Drivers", std::move(a));
    trip->setArray("Drivers", ContractArray{});
    EXPECT_EQ(log, (std::vector<std::string>{"first", "old item"}));
    trip.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "old item", "second"}));
}

TEST(ContractObject, UnsetArraysFreeNothing) {
    std::vector<std::string> log;
    {
        auto trip = make("Trip");
        trip->setDestroyHook([&log] { log.push_back("trip"); });
    }
    EXPECT_EQ(log, std::vector<std::string>{"trip"});
}

TEST(ContractObject, ItemsAreEmptiedFromTheirSlotBeforeTheyGo) {
    ContractArray a;
    const ContractArray* seen = &a;
    std::vector<bool> slotEmpty;
    for (int i = 0; i < 2; ++i) {
        auto item = make("Item");
        // The hook looks back into the array while clear is running, so it can tell whether the
        // slot was emptied before its item was destroyed.
        item->setDestroyHook([seen, i, &slotEmpty] {
            // Once freeing has begun the array must not hand out this item any more.
            slotEmpty.push_back(seen->objectAt(static_cast<std::size_t>(i)) == nullptr);
        });
        a.append(std::move(item));
    }
    a.clear();
    EXPECT_EQ(slotEmpty, (std::vector<bool>{true, true}));
    EXPECT_TRUE(a.empty());
}

}  // namespace
