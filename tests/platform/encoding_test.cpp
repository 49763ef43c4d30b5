/*
 * Checks the conversion between Windows-1252 bytes and Qt strings in both directions: every byte
 * value must survive the round trip, and chosen bytes must map to exact characters both ways.
 */
#include <gtest/gtest.h>

#include "platform/encoding.h"

namespace vovevez::platform {
namespace {

TEST(Encoding, EveryByteCrossesToUnicodeAndBack)
{
    std::string all;
    // The counter is an int because a char could never reach 256, and the loop includes byte 0, so
    // text cut at a null would fail.
    for (int code = 0; code < 256; ++code) all.push_back(static_cast<char>(code));
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
}

TEST(Encoding, TheCodePageSpecialsMapToTheirCharacters)
{
    struct Case {
        std::string bytes;
        QString text;
    };
    const Case cases[] = {
        {"\x80", QString(QChar(0x20AC))},          // euro sign
        {"\x9C", QString(QChar(0x0153))},          // oe ligature
        {"\xB2", QString(QChar(0x00B2))},          // superscript two
        {"Zo\xEB", QString::fromUtf8("Zo\xC3\xAB")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fromCp1252(c.bytes), c.text);
        EXPECT_EQ(toCp1252(c.text), c.bytes);
    }
    // Characters the code page lacks become "?", one per character.
    EXPECT_EQ(toCp1252(QString::fromUtf8("\xD0\x96 \xF0\x9F\x98\x80")), "? ?");
}

}  // namespace
}  // namespace vovevez::platform
