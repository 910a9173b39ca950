/*
 * Holds the content of one contract object in slots numbered by its class descriptor, and checks
 * what goes in. The constructor sizes the slots and fills in defaults. Each setter finds the
 * property by name, checks the new content against the property's type, and only then replaces
 * what the slot holds and marks it set. Scalars and the value items of arrays pass through
 * convertValue, which converts or refuses them. Setters and readers reach a slot through slotFor,
 * which refuses a property of an unrelated class.
 */
#include "platform/soap/contract_object.h"

#include "platform/soap/soap_error.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vorna::soap {

namespace {

// The cases follow the order of the alternatives in Value, so a change to that variant must be
// matched here.
std::string describe(const Value& v) {
    switch (v.index()) {
        case 0: return "no value";
        case 1: return "a boolean";
        case 2: return "an integer";
        case 3: return "a double";
        case 4: return "a string";
        default: return "bytes";
    }
}

// Never returns, so a caller may rely on the alternative it has just tested for once it is past
// this call.
[[noreturn]] void mismatch(std::string_view what, const TypeRef& type, const Value& v) {
    throw SoapError(std::string(what) + " takes " + type.name() + ", not " + describe(v));
}

// Accepts an optional sign, digits and at most one dot, with at least one digit somewhere: "-.5"
// and "5." pass, while ".", "+" and "1e5" do not.
bool decimalText(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    bool digits = false, dot = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            digits = true;
        else if (s[i] == '.' && !dot)
            dot = true;
        else
            return false;
    }
    return digits;
}

// xs:decimal has no exponent: the shortest fixed notation that reads back
// as the same double (1e20 is 100000000000000000000, 1e-7 is 0.0000001).
std::string decimalFromDouble(double d, std::string_view what) {
    // to_chars would write these as "nan" or "inf", which xs:decimal cannot express.
    if (!std::isfinite(d))
        throw SoapError(std::string(what) + ": " + (std::isnan(d) ? "NaN" : "an infinite value") +
                        " is not a decimal number");
    char buf[400];  // the longest fixed double (about 1e308 or 5e-324) fits
    const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
    if (r.ec != std::errc())
        throw SoapError(std::string(what) + ": the number does not fit a decimal text");
    return std::string(buf, r.ptr);
}

// Gives a new slot the value that readers see until the property is set. An enumeration starts at
// its first member, or at no value when it lists none. Date-times, variants and types without a
// scalar builtin start with no value.
Value defaultValue(const TypeRef& type) {
    if (type.isKind(TypeKind::Enumeration)) {
        const auto& members = static_cast<const EnumDescriptor*>(type.type)->members();
        return members.empty() ? Value{} : Value{members.front()};
    }
    const auto b = type.scalarBuiltin();
    if (!b)
        return {};
    switch (*b) {
        case Builtin::Int16:
        case Builtin::Int32:
        case Builtin::Int64:
        case Builtin::Byte: return std::int64_t{0};
        case Builtin::Boolean: return false;
        case Builtin::Double: return 0.0;
        case Builtin::Decimal: return std::string("0");
        case Builtin::String:
        case Builtin::XmlDocument: return std::string();
        case Builtin::Bytes: return Bytes{};
        case Builtin::DateTime:
        case Builtin::Variant: return {};
    }
    return {};
}

}  // namespace

// Checks the value by type and returns it in the form to be stored. Only two types change the
// alternative: a double accepts an integer, and a decimal turns integers and doubles into text.
// The name in `what` serves the error messages alone.
Value convertValue(const TypeRef& type, const Value& v, std::string_view what) {
    // Refused for variants too, so a setter cannot put a property back to having no value.
    if (std::holds_alternative<std::monostate>(v))
        throw SoapError(std::string(what) + " needs a value");
    if (type.isKind(TypeKind::Enumeration)) {
        const auto* e = static_cast<const EnumDescriptor*>(type.type);
        const auto* s = std::get_if<std::string>(&v);
        if (!s)
            mismatch(what, type, v);
        if (!e->membersKnown())
            throw SoapError(std::string(what) + ": " + e->name() +
                            " has no member list registered (its members come from the service schema), so '" +
                            *s + "' cannot be checked");
        if (!e->hasMember(*s))
            throw SoapError(std::string(what) + ": '" + *s + "' is not a member of " + e->name());
        return v;
    }
    const auto b = type.scalarBuiltin();
    if (!b)
        throw SoapError(std::string(what) + " holds " + type.name() + ", which is not a plain value");
    switch (*b) {
        case Builtin::Int16:
        case Builtin::Int32:
        case Builtin::Int64:
        case Builtin::Byte: {
            const auto* i = std::get_if<std::int64_t>(&v);
            if (!i)
                mismatch(what, type, v);
            // Int64 keeps these full limits and cannot fail the range test. The narrower types
            // tighten them: int16 gets -32768 to 32767, so 40000 is refused, and a byte refuses
            // -1.
            std::int64_t lo = std::numeric_limits<std::int64_t>::min();
            std::int64_t hi = std::numeric_limits<std::int64_t>::max();
            if (*b == Builtin::Int16) {
                lo = std::numeric_limits<std::int16_t>::min();
                hi = std::numeric_limits<std::int16_t>::max();
            } else if (*b == Builtin::Int32) {
                lo = std::numeric_limits<std::int32_t>::min();
                hi = std::numeric_limits<std::int32_t>::max();
            } else if (*b == Builtin::Byte) {
                lo = 0;
                hi = 255;
            }
            if (*i < lo || *i > hi)
                throw SoapError(std::string(what) + ": " + std::to_string(*i) + " is out of range for " +
                                type.name());
            return v;
        }
        case Builtin::Boolean:
            if (!std::holds_alternative<bool>(v))
                mismatch(what, type, v);
            return v;
        case Builtin::Double:
            // Whole numbers are welcome for a double; one beyond 2^53 may be rounded to a
            // neighbouring double.
            if (const auto* i = std::get_if<std::int64_t>(&v))
                return static_cast<double>(*i);
            if (!std::holds_alternative<double>(v))
                mismatch(what, type, v);
            return v;
        case Builtin::Decimal:
            // Numbers become text here, so a decimal set through this function reads back as a
            // string: 7 is stored as "7" and 0.5 as "0.5". Text from the caller is kept digit for
            // digit, so "1.50" stays "1.50".
            if (const auto* i = std::get_if<std::int64_t>(&v))
                return std::to_string(*i);
            if (const auto* d = std::get_if<double>(&v))
                return decimalFromDouble(*d, what);
            if (const auto* s = std::get_if<std::string>(&v)) {
                if (!decimalText(*s))
                    throw SoapError(std::string(what) + ": '" + *s + "' is not a decimal number");
                return v;
            }
            // mismatch does not return, so control cannot run on into the string case.
            mismatch(what, type, v);
        case Builtin::String:
        case Builtin::XmlDocument:
            if (!std::holds_alternative<std::string>(v))
                mismatch(what, type, v);
            return v;
        case Builtin::Bytes:
            if (!std::holds_alternative<Bytes>(v))
                mismatch(what, type, v);
            return v;
        // A variant keeps whichever alternative it was given.
        case Builtin::Variant:
            return v;
        // A date-time lives in the slot's object pointer, not in its value, so it ends at the
        // refusal below.
        case Builtin::DateTime:
            break;
    }
    throw SoapError(std::string(what) + " holds an object; set it with its own setter");
}

// The object shares ownership of its descriptor, because the setters, the readers and the
// destructor all work from it.
ContractObject::ContractObject(std::shared_ptr<const ClassDescriptor> cls) : cls_(std::move(cls)) {
    if (!cls_)
        throw SoapError("a contract object needs a class");
    // Every slot number must lie below the property count, as the indexing in the loop is not
    // checked.
    slots_.resize(cls_->properties().size());
    for (const PropertyDescriptor* p : cls_->properties())
        slots_[p->slot].value = defaultValue(p->type);
}

// Frees owned content explicitly, because destroying the slot vector would not follow the class
// order. If a derived class has an object property and then an array, and its base has another
// object, the array items go first, then the derived object, then the base's object. The slots are
// already empty of owned items when the vector itself goes.
ContractObject::~ContractObject() {
    for (const ClassDescriptor* c = cls_.get(); c; c = c->base()) {
        for (const PropertyDescriptor& p : c->ownProperties())
            if (p.isArray())
                slots_[p.slot].items.clear();
        for (const PropertyDescriptor& p : c->ownProperties())
            if (p.holdsObject())
                slots_[p.slot].object.reset();
    }
}

const PropertyDescriptor& ContractObject::property(std::string_view name) const {
    const PropertyDescriptor* p = cls_->findProperty(name);
    if (!p)
        throw SoapError("class " + cls_->name() + " has no property " + std::string(name));
    return *p;
}

// Guards the calls that take a descriptor: the slot number of an unrelated class could otherwise
// land on a different property. Testing the owner with isA lets properties declared by a base
// class through.
ContractObject::Slot& ContractObject::slotFor(const PropertyDescriptor& property) {
    if (!property.owner || !cls_->isA(*property.owner) || property.slot >= slots_.size())
        throw SoapError("property " + property.name + " does not belong to class " + cls_->name());
    return slots_[property.slot];
}

const ContractObject::Slot& ContractObject::slotFor(const PropertyDescriptor& property) const {
    // The cast only shares the check above; nothing is modified on this path.
    return const_cast<ContractObject*>(this)->slotFor(property);
}

void ContractObject::markSet(const PropertyDescriptor& property, Slot& slot) {
    // Required properties need no flag, since stored() answers true for them without it.
    if (property.optional())
        slot.specified = true;
}

void ContractObject::set(std::string_view name, Value value) {
    const PropertyDescriptor& p = property(name);
    const std::string what = "property " + cls_->name() + "." + p.name;
    if (p.isArray() || p.holdsObject())
        throw SoapError(what + " holds " + p.type.name() + "; set it with its own setter");
    // Conversion may throw, so it comes before the slot or its flag is touched.
    Value converted = convertValue(p.type, value, what);
    Slot& slot = slotFor(p);
    slot.value = std::move(converted);
    markSet(p, slot);
}

// Null is accepted and still marks an optional property as set. The pointer is taken by value, so
// when the call is refused the object passed in is freed and does not go back to the caller.
void ContractObject::setObject(std::string_view name, std::unique_ptr<ContractObject> object) {
    const PropertyDescriptor& p = property(name);
    const std::string what = "property " + cls_->name() + "." + p.name;
    if (!p.isClass())
        throw SoapError(what + " does not hold a contract object");
    const auto& expected = static_cast<const ClassDescriptor&>(*p.type.type);
    if (object && !object->descriptor().isA(expected))
        throw SoapError(what + " takes " + expected.name() + ", not " + object->descriptor().name());
    // An object that owned itself could not be released by any outside owner.
    if (object.get() == this)
        throw SoapError(what + " cannot hold the object itself");
    Slot& slot = slotFor(p);
    // The old object is held until the function returns, so its destructor runs when the slot and
    // flag already show the new state.
    std::unique_ptr<Remotable> old = std::move(slot.object);
    slot.object = std::move(object);
    markSet(p, slot);
}

// Date-times use the same slot pointer as nested objects. The type checks in this setter and in
// setObject keep the two apart, and the casts in object() and dateTime() depend on that.
void ContractObject::setDateTime(std::string_view name, std::unique_ptr<XsDateTime> value) {
    const PropertyDescriptor& p = property(name);
    if (!p.type.isBuiltin(Builtin::DateTime))
        throw SoapError("property " + cls_->name() + "." + p.name + " does not hold a date-time");
    Slot& slot = slotFor(p);
    std::unique_ptr<Remotable> old = std::move(slot.object);
    slot.object = std::move(value);
    markSet(p, slot);
}

// Nothing leaves `items` until all checks have passed, so after a refusal the caller still has
// them. An empty array passes either branch and still marks an optional property as set.
void ContractObject::setArray(std::string_view name, ContractArray&& items) {
    const PropertyDescriptor& p = property(name);
    const std::string what = "property " + cls_->name() + "." + p.name;
    if (!p.isArray())
        throw SoapError(what + " is not an array");
    const TypeRef& item = static_cast<const ArrayDescriptor&>(*p.type.type).item();
    // Check every item before taking any, so that a refusal changes nothing.
    std::vector<Value> converted;
    if (item.isKind(TypeKind::Class)) {
        if (items.holdsValues())
            throw SoapError(what + " holds objects of class " + item.name() + ", not values");
        const auto& expected = static_cast<const ClassDescriptor&>(*item.type);
        for (std::size_t i = 0; i < items.objects_.size(); ++i) {
            const ContractObject* o = items.objects_[i].get();
            // A null item has no class to test and is let through.
            if (o && !o->descriptor().isA(expected))
                throw SoapError(what + ": item " + std::to_string(i) + " is a " + o->descriptor().name() +
                                ", not a " + expected.name());
            if (o == this)
                throw SoapError(what + " cannot hold the object itself");
        }
    } else {
        if (items.holdsObjects())
            throw SoapError(what + " holds values of type " + item.name() + ", not objects");
        converted.reserve(items.values_.size());
        // For a property with decimal items, 1 and 2.5 become "1" and "2.5". Error messages count
        // items from 0.
        for (std::size_t i = 0; i < items.values_.size(); ++i)
            converted.push_back(convertValue(item, items.values_[i], what + " item " + std::to_string(i)));
    }
    Slot& slot = slotFor(p);
    // Keeps the replaced items alive until the new ones are in place and the flag is set.
    ContractArray old = std::move(slot.items);
    slot.items = std::move(items);
    // The converted values replace the raw ones just moved in. For objects and empty arrays
    // nothing was converted, and the moved content stands.
    if (!converted.empty())
        slot.items.values_ = std::move(converted);
    markSet(p, slot);
}

const ContractObject* ContractObject::object(std::string_view name) const {
    return const_cast<ContractObject*>(this)->object(name);
}

// Gives null while no object is held. The result remains owned by this object, so replacing the
// property ends its life.
ContractObject* ContractObject::object(std::string_view name) {
    const PropertyDescriptor& p = property(name);
    if (!p.isClass())
        throw SoapError("property " + cls_->name() + "." + p.name + " does not hold a contract object");
    return static_cast<ContractObject*>(slotFor(p).object.get());
}

const XsDateTime* ContractObject::dateTime(std::string_view name) const {
    const PropertyDescriptor& p = property(name);
    if (!p.type.isBuiltin(Builtin::DateTime))
        throw SoapError("property " + cls_->name() + "." + p.name + " does not hold a date-time");
    return static_cast<const XsDateTime*>(slotFor(p).object.get());
}

bool ContractObject::stored(const PropertyDescriptor& property) const {
    const Slot& slot = slotFor(property);
    return property.optional() ? slot.specified : true;
}

// An optional property that was never set gives its default here, so only stored() can tell the
// two cases apart.
const Value& ContractObject::value(const PropertyDescriptor& property) const {
    return slotFor(property).value;
}

// Makes no check of the property's kind: only setObject and setDateTime fill this pointer, so
// other properties give null.
const Remotable* ContractObject::ownedObject(const PropertyDescriptor& property) const {
    return slotFor(property).object.get();
}

const ContractArray& ContractObject::array(const PropertyDescriptor& property) const {
    if (!property.isArray())
        throw SoapError("property " + cls_->name() + "." + property.name + " is not an array");
    return slotFor(property).items;
}

}  // namespace vorna::soap
