// Pieces of the host database that need no database.
#include "host/database/host_database.h"

#include <gtest/gtest.h>

namespace vorna::hostdb {
namespace {

TEST(HostSha256, KnownDigests) {
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(sha256Hex(std::string(1000, 'a')),
              "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3");
}

TEST(HostScript, SplitsStatementsAndBlocks) {
    const std::string script =
        "-- a comment line\n"
        "INSERT INTO T (A) VALUES ('x; not the end');\n"
        "\n"
        "INSERT INTO T (A)\n"
        "VALUES ('it''s\n"
        "two lines;');\n"
        "UPDATE T SET A = 1 -- the owner's note\n"
        " WHERE B = 2;\n"
        "BEGIN\n"
        "  X;\n"
        "  Y;\n"
        "END;\n"
        "/\n"
        "SELECT 1 FROM DUAL;";
    const auto statements = splitScript(script);
    ASSERT_EQ(statements.size(), 5u);
    EXPECT_EQ(statements[0].text, "INSERT INTO T (A) VALUES ('x; not the end')");
    EXPECT_EQ(statements[0].line, 2);
    EXPECT_EQ(statements[1].text, "INSERT INTO T (A)\nVALUES ('it''s\ntwo lines;')");
    EXPECT_EQ(statements[1].line, 4);
    EXPECT_EQ(statements[2].text, "UPDATE T SET A = 1 -- the owner's note\n WHERE B = 2");
    EXPECT_EQ(statements[3].text, "BEGIN\n  X;\n  Y;\nEND;");
    EXPECT_EQ(statements[3].line, 9);
    EXPECT_EQ(statements[4].text, "SELECT 1 FROM DUAL");
}

TEST(HostScript, RefusesAnUnfinishedStatement) {
    EXPECT_THROW(splitScript("INSERT INTO T VALUES (1);\nUPDATE T SET A = 2"), std::runtime_error);
    EXPECT_THROW(splitScript("BEGIN\n  X;\nEND;\n"), std::runtime_error);
}

TEST(HostLogo, IsAWindowsBitmapOfItsDeclaredSize) {
    const auto bmp = demoLogoBitmap();
    ASSERT_GE(bmp.size(), 54u);
    const auto u32 = [&](std::size_t at) {
        return std::uint32_t(bmp[at]) | std::uint32_t(bmp[at + 1]) << 8 | std::uint32_t(bmp[at + 2]) << 16 |
               std::uint32_t(bmp[at + 3]) << 24;
    };
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(u32(2), bmp.size());
    EXPECT_EQ(u32(10), 54u);  // pixels right after the headers
    EXPECT_EQ(u32(14), 40u);  // BITMAPINFOHEADER
    const std::uint32_t width = u32(18), height = u32(22);
    EXPECT_EQ(bmp[28], 24);   // bits per pixel
    EXPECT_EQ(54 + (width * 3 + 3) / 4 * 4 * height, bmp.size());
}

}  // namespace
}  // namespace vorna::hostdb
