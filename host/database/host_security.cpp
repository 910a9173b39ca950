// Secrets of the host: the role password's salted hash, and database URLs
// with passwords in the process's arguments.
#include "host/database/host_database.h"

#include "platform/db/backend.h"

#include <cstring>
#include <fstream>
#include <random>

namespace vorna::hostdb {
namespace {

// Marks the salted form, "s1$" + salt + "$" + hash; a stored value without it is compared as an
// unsalted hash.
constexpr std::string_view kSaltedPrefix = "s1$";

std::string randomSalt() {
    unsigned char bytes[16];
    std::ifstream random("/dev/urandom", std::ios::binary);
    // Short or failed reads fall back to std::random_device, which refills all 16 bytes. The salt
    // is 32 hex digits, so it holds no '$' that could be taken for the separator.
    if (!random.read(reinterpret_cast<char*>(bytes), sizeof bytes)) {
        std::random_device device;
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(device());
    }
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

}  // namespace

std::string rolePasswordHash(std::string_view password) {
    const std::string salt = randomSalt();
    return std::string(kSaltedPrefix) + salt + "$" + sha256Hex(salt + std::string(password));
}

bool rolePasswordMatches(std::string_view stored, std::string_view password) {
    if (stored.substr(0, kSaltedPrefix.size()) == kSaltedPrefix) {
        const std::string_view rest = stored.substr(kSaltedPrefix.size());
        const auto dollar = rest.find('$');
        // A salted value without its second '$' matches no password.
        if (dollar == std::string_view::npos) return false;
        return rest.substr(dollar + 1) == sha256Hex(std::string(rest.substr(0, dollar)) + std::string(password));
    }
    return stored == sha256Hex(password);
}

bool hidePasswordInArgument(char* argument) {
    if (!argument) return false;
    char* url = std::strstr(argument, "postgres");
    if (!url || !db::urlCarriesPassword(url)) return false;
    const std::string shown = db::displayUrl(url);
    const std::size_t room = std::strlen(url);
    // The display form may not outgrow the old text: with room 40 and 33 characters shown, 33 are
    // copied and 7 zeroed.
    const std::size_t n = std::min(room, shown.size());
    std::memcpy(url, shown.data(), n);
    std::memset(url + n, 0, room - n);
    return true;
}

}  // namespace vorna::hostdb
