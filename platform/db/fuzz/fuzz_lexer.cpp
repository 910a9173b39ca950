// The lexer on arbitrary bytes: it must end, give every byte back in order,
// and its helpers must read any token it makes.
#include "platform/db/dialect/lexer.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace vorna::db::dialect;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<Token> tokens = lex(text);
    std::size_t offset = 0;
    for (const Token& t : tokens) {
        if (t.text.empty() || t.offset != offset || text.substr(offset, t.text.size()) != t.text) std::abort();
        offset += t.text.size();
        switch (t.kind) {
            case TokenKind::String: (void)stringValue(t); break;
            case TokenKind::Bind: (void)bindName(t); break;
            case TokenKind::QuotedIdent: (void)quotedName(t); break;
            default: break;
        }
        if (!t.terminated && offset != size) std::abort();  // only the last token can be cut short
    }
    if (offset != size) std::abort();
    return 0;
}
