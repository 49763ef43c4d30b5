/*
 * Converts text between Windows-1252 bytes and Unicode through one 32-entry table, indexed when
 * decoding and searched when encoding, so bytes decoded and encoded again come back unchanged.
 */
#include "platform/encoding.h"

#include <QList>

#include <array>

namespace vovevez::platform {

namespace {

// Codes 128 to 159, where the code page differs from Latin-1.
constexpr std::array<char16_t, 32> high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

char32_t unicodeFromCp1252(unsigned char code)
{
    // Code 0x93 reads entry 19, 0x201C; codes outside this range equal their Unicode numbers.
    if (code >= 0x80 && code < 0xA0) return high[code - 0x80];
    return code;
}

QString fromCp1252(const std::string& bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    // Table entries all fit 16 bits, so each byte becomes exactly one QChar.
    for (const char c : bytes) text.append(QChar(static_cast<char16_t>(unicodeFromCp1252(static_cast<unsigned char>(c)))));
    return text;
}

std::string toCp1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // One byte per character: a character outside the basic plane (a surrogate pair) is one "?".
    const QList<uint> codePoints = text.toUcs4();
    for (const uint u : codePoints) {
        // U+0080 to U+009F must go through the table: U+0081 is found there, but U+0080 is not and
        // becomes "?".
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.push_back(static_cast<char>(u));
            continue;
        }
        char found = '?';
        for (std::size_t i = 0; i < high.size(); ++i) {
            if (high[i] == u) {
                // The position gives the code back: 0x0178 at 31 becomes 0x9F.
                found = static_cast<char>(0x80 + i);
                break;
            }
        }
        bytes.push_back(found);
    }
    return bytes;
}

}  // namespace vovevez::platform
