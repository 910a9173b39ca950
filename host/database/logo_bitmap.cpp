// The demo company's logo: a small Windows bitmap drawn in code (a cedar on a
// wine-red field over a green band), so that no binary file is kept.
#include "host/database/host_database.h"

#include <cstdlib>

namespace vorna::hostdb {
namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 48;

struct Rgb {
    std::uint8_t r, g, b;
};

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// x to the right, y downwards from the top-left corner.
Rgb pixel(int x, int y) {
    const Rgb field{122, 18, 38}, band{24, 96, 52}, tree{245, 240, 228}, trunk{150, 110, 70};
    if (y >= kHeight - 8) return band;
    const int cx = 24;
    // three stacked triangles make the cedar
    for (int tier = 0; tier < 3; ++tier) {
        const int top = 4 + tier * 9, bottom = top + 14;
        if (y >= top && y < bottom && std::abs(x - cx) <= (y - top) + tier * 2) return tree;
    }
    if (y >= 32 && y < kHeight - 8 && std::abs(x - cx) <= 2) return trunk;
    // a stripe to the right, where the name goes in print
    if (y >= 18 && y < 24 && x >= 48 && x < kWidth - 8) return tree;
    return field;
}

}  // namespace

std::vector<std::uint8_t> demoLogoBitmap() {
    const int rowBytes = (kWidth * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(rowBytes * kHeight);
    std::vector<std::uint8_t> out;
    out.reserve(54 + pixelBytes);
    // file header
    out.push_back('B');
    out.push_back('M');
    put32(out, 54 + pixelBytes);
    put32(out, 0);
    put32(out, 54);
    // info header
    put32(out, 40);
    put32(out, kWidth);
    put32(out, kHeight);  // positive: rows stored bottom-up
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);  // no compression
    put32(out, pixelBytes);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int row = kHeight - 1; row >= 0; --row) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgb p = pixel(x, row);
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
        }
        for (int pad = kWidth * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    return out;
}

}  // namespace vorna::hostdb
