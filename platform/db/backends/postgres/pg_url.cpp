// URLs as they may be shown: read by libpq's own parser, so that what is taken
// for the password is exactly what libpq takes for it, and rebuilt without it
// (nor a client key's passphrase).
#include "platform/db/backend.h"

#include <libpq-fe.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <optional>

namespace vorna::db {
namespace {

struct OptionsDeleter {
    void operator()(PQconninfoOption* o) const { PQconninfoFree(o); }
};
using Options = std::unique_ptr<PQconninfoOption, OptionsDeleter>;

bool isPostgresUrl(const std::string& url) {
    return url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0;
}

// libpq's reading of the URL; nullptr when it cannot read it (its message,
// which may quote the password, is dropped).
Options parsed(const std::string& url) {
    char* error = nullptr;
    Options options(PQconninfoParse(url.c_str(), &error));
    if (error) PQfreemem(error);
    return options;
}

std::string encoded(const std::string& text, bool keepSlashes) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || std::strchr("-._~", c) || (keepSlashes && c == '/')) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// A host that can stand in the authority: a name or an address, one of them.
bool plainHost(const std::string& host) {
    return !host.empty() && host.front() != '/' && host.find(',') == std::string::npos &&
           host.find('@') == std::string::npos;
}

// The password, and the passphrase of a client key (sslpassword): secrets both.
bool secret(const char* keyword) {
    return std::strcmp(keyword, "password") == 0 || std::strcmp(keyword, "sslpassword") == 0;
}

}  // namespace

bool urlCarriesPassword(const std::string& url) {
    if (!isPostgresUrl(url)) return false;
    Options options = parsed(url);
    if (!options) return true;  // unreadable: assume the worst
    for (const PQconninfoOption* o = options.get(); o->keyword; ++o)
        if (secret(o->keyword) && o->val && *o->val) return true;
    return false;
}

std::string displayUrl(const std::string& url) {
    if (!isPostgresUrl(url)) return url;
    Options options = parsed(url);
    if (!options) return "postgresql://(a URL that cannot be read)";
    std::string user, host, port, dbname;
    std::vector<std::pair<std::string, std::string>> rest;
    for (const PQconninfoOption* o = options.get(); o->keyword; ++o) {
        if (!o->val || !*o->val || secret(o->keyword)) continue;
        const std::string key = o->keyword, value = o->val;
        if (key == "user") user = value;
        else if (key == "host") host = value;
        else if (key == "port") port = value;
        else if (key == "dbname") dbname = value;
        else rest.emplace_back(key, value);
    }
    std::string out = "postgresql://";
    if (!user.empty()) out += encoded(user, false) + "@";
    const bool inAuthority = host.empty() || plainHost(host);
    if (inAuthority && !host.empty())
        out += host.find(':') != std::string::npos ? "[" + host + "]" : encoded(host, false);
    if (inAuthority && !port.empty() && port.find(',') == std::string::npos) out += ":" + encoded(port, false);
    else if (!port.empty()) rest.emplace(rest.begin(), "port", port);
    if (!inAuthority) rest.emplace(rest.begin(), "host", host);
    out += "/" + encoded(dbname, false);
    char separator = '?';
    for (const auto& [key, value] : rest) {
        out += separator + key + "=" + encoded(value, true);
        separator = '&';
    }
    return out;
}

}  // namespace vorna::db
