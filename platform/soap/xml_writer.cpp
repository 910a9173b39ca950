/*
 * Writes one contract object and the objects below it as XML text. writeXml() looks up the
 * registration for the root's namespace and default name, then a Writer appends everything to a
 * single string. object() writes the tags and passes each stored property to property(), which
 * chooses the form by type and returns to object() for nested classes, directly or through array()
 * and item(). The default namespace in force travels down as an argument, so a tag declares its
 * own only where it differs.
 */
#include "platform/soap/xml_writer.h"

#include "platform/soap/soap_error.h"
#include "platform/soap/type_library.h"

#include <charconv>
#include <cmath>

namespace vorna::soap {

namespace {

void escapeInto(std::string& out, std::string_view text, bool attribute) {
    for (char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
        // characters without this conversion.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"':
                out += attribute ? "&quot;" : "\"";
                break;
            // XML parsers turn a bare carriage return into a line feed; a character reference
            // survives the reading.
            case '\r': out += "&#13;"; break;
            default:
                if (u < 0x20 && c != '\t' && c != '\n')
                    throw SoapError("text holds control character " + std::to_string(u) + ", which XML cannot carry");
                out += c;
        }
    }
}

std::string base64(const Bytes& bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Every started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Packs three bytes into 24 bits, with zeros for missing ones, and cuts them into four
        // 6-bit digits. The single byte 0x4D gives 0x4D0000, digits 19 and 16, and two padding
        // signs: TQ==.
        const std::uint32_t n = (bytes[i] << 16) | ((i + 1 < bytes.size() ? bytes[i + 1] : 0) << 8) |
                                (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
    }
    return out;
}

std::string valueText(const Value& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, bool>) {
                return x ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return std::to_string(x);
            } else if constexpr (std::is_same_v<T, double>) {
                // XML Schema spells these values NaN, INF and -INF, unlike to_chars.
                if (std::isnan(x))
                    return "NaN";
                if (std::isinf(x))
                    return x > 0 ? "INF" : "-INF";
                // Without a format, to_chars gives the shortest text that reads back as the same
                // double, whatever the locale; that fits well within 64 characters.
                char buf[64];
                const auto r = std::to_chars(buf, buf + sizeof buf, x);
                return std::string(buf, r.ptr);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return x;
            } else {
                return base64(x);
            }
        },
        v);
}

// Collects one document in out_. The registry is held by reference and must outlive the Writer;
// take() moves the text away, so it comes last.
class Writer {
public:
    explicit Writer(const TypeRegistry& types) : types_(types) {}

    std::string take() { return std::move(out_); }

    // ns is the element's own namespace, scopeNs the default one around it. Children get ns as
    // their scope, because after this tag it is the default.
    void object(const ContractObject& obj, std::string_view name, const std::string& ns,
                const std::string& scopeNs, bool root) {
        openTag(name, ns, scopeNs);
        // Binding the xsi prefix once on the root lets emptyElement() write xsi:nil at any depth.
        if (root) {
            out_ += " xmlns:xsi=\"";
            out_ += kXsiNamespace;
            out_ += '"';
        }
        out_ += '>';
        for (const PropertyDescriptor* p : obj.descriptor().properties())
            if (obj.stored(*p))
                property(obj, *p, ns);
        closeTag(name);
    }

private:
    void openTag(std::string_view name, const std::string& ns, const std::string& scopeNs) {
        out_ += '<';
        out_ += name;
        // An element in its parent's namespace inherits the default and declares nothing. An
        // unqualified child of a qualified parent has an empty ns, so it gets an empty xmlns,
        // which takes it out of the parent's namespace.
        if (ns != scopeNs) {
            out_ += " xmlns=\"";
            escapeInto(out_, ns, true);
            out_ += '"';
        }
    }
    void closeTag(std::string_view name) {
        out_ += "</";
        out_ += name;
        out_ += '>';
    }
    void textElement(std::string_view name, const std::string& ns, const std::string& scopeNs,
                     std::string_view text) {
        openTag(name, ns, scopeNs);
        if (text.empty()) {
            out_ += "/>";
            return;
        }
        out_ += '>';
        escapeInto(out_, text, false);
        closeTag(name);
    }
    void emptyElement(std::string_view name, const std::string& ns, const std::string& scopeNs, bool nil) {
        openTag(name, ns, scopeNs);
        out_ += nil ? " xsi:nil=\"true\"/>" : "/>";
    }

    void property(const ContractObject& obj, const PropertyDescriptor& p, const std::string& scopeNs) {
        const bool unqualified = hasOption(p.flags, kUnqualified);
        // The namespace is that of the declaring class, so an inherited property stays in its
        // base's namespace. This throws when the declaring class is not registered.
        const std::string ns = unqualified ? std::string() : types_.namespaceOf(*p.owner);
        if (p.isArray()) {
            array(obj, p, ns, scopeNs);
        } else if (p.isClass()) {
            const auto* child = static_cast<const ContractObject*>(obj.ownedObject(p));
            // A stored property without an object still gets its element, marked nil only if the
            // property is nillable.
            if (!child)
                emptyElement(p.name, ns, scopeNs, p.nillable());
            else
                object(*child, p.name, ns, scopeNs, false);
        } else if (p.type.isBuiltin(Builtin::DateTime)) {
            const auto* dt = static_cast<const XsDateTime*>(obj.ownedObject(p));
            if (!dt)
                emptyElement(p.name, ns, scopeNs, p.nillable());
            else
                textElement(p.name, ns, scopeNs, dt->text());
        } else if (p.type.isBuiltin(Builtin::XmlDocument)) {
            const std::string& doc = std::get<std::string>(obj.value(p));
            if (doc.empty()) {
                emptyElement(p.name, ns, scopeNs, p.nillable());
            } else if (hasOption(p.flags, kElementRef)) {
                out_ += doc;  // the document is the element
            } else {
                openTag(p.name, ns, scopeNs);
                out_ += '>';
                // The text is markup already, so it is not escaped and must be well formed. Its
                // elements without an xmlns of their own fall into the namespace in force here.
                out_ += doc;
                closeTag(p.name);
            }
        } else {
            textElement(p.name, ns, scopeNs, valueText(obj.value(p)));
        }
    }

    void array(const ContractObject& obj, const PropertyDescriptor& p, const std::string& ns,
               const std::string& scopeNs) {
        const ContractArray& items = obj.array(p);
        const auto& arrayType = static_cast<const ArrayDescriptor&>(*p.type.type);
        // An empty dynamic array is a null one.
        if (items.empty()) {
            emptyElement(p.name, ns, scopeNs, p.nillable());
            return;
        }
        // A registered item name comes first. Without one, a repeating element uses the property's
        // name and a wrapped list the array type's item name.
        const std::string itemName =
            types_.arrayItemName(*p.owner, p.name)
                .value_or(hasOption(p.flags, kUnbounded) ? p.name : arrayType.itemXmlName());
        // The items stand directly in the parent, without a wrapper, so their scope is still
        // scopeNs: two items become two sibling elements.
        if (hasOption(p.flags, kUnbounded)) {
            for (std::size_t i = 0; i < items.size(); ++i)
                item(items, i, itemName, ns, scopeNs);
            return;
        }
        // Wrapped items take the namespace the array type is registered under, which may differ
        // from the wrapper's. An unregistered array type keeps the property's, and items of an
        // unqualified property stay unqualified.
        std::string itemNs = ns;
        if (!ns.empty())
            if (const TypeEntry* e = types_.findType(arrayType))
                itemNs = e->ns;
        openTag(p.name, ns, scopeNs);
        out_ += '>';
        for (std::size_t i = 0; i < items.size(); ++i)
            item(items, i, itemName, itemNs, ns);
        closeTag(p.name);
    }

    void item(const ContractArray& items, std::size_t i, const std::string& name, const std::string& ns,
              const std::string& scopeNs) {
        if (items.holdsObjects()) {
            const ContractObject* o = items.objectAt(i);
            // A null item is written as nil whatever the property's options, so the items after it
            // keep their positions.
            if (!o)
                emptyElement(name, ns, scopeNs, true);
            else
                object(*o, name, ns, scopeNs, false);
        } else {
            textElement(name, ns, scopeNs, valueText(items.valueAt(i)));
        }
    }

    const TypeRegistry& types_;
    std::string out_;
};

}  // namespace

std::string writeXml(const ContractObject& object, const TypeRegistry& types, std::string_view elementName) {
    const TypeEntry* entry = types.findType(object.descriptor());
    if (!entry)
        throw SoapError("class " + object.descriptor().name() + " of " + object.descriptor().library().scope() +
                        " is not registered");
    // No default namespace surrounds the root, hence the empty scope: a root with a namespace
    // declares it. A given elementName replaces only the tag name, not the registered namespace.
    Writer writer(types);
    writer.object(object, elementName.empty() ? std::string_view(entry->xmlName()) : elementName, entry->ns,
                  std::string(), true);
    return writer.take();
}

}  // namespace vorna::soap
