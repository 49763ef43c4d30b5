// Reply datagrams of a DNS server for the mail-server lookup tests, built byte by byte: a header,
// the question and answer records, with names written plainly or as compression pointers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vovevez::testing {

// "example.org" as labels with the end byte.
inline std::string dnsName(const std::string& dotted)
{
    std::string out;
    std::size_t start = 0;
    while (start < dotted.size()) {
        std::size_t end = dotted.find('.', start);
        if (end == std::string::npos) end = dotted.size();
        out += static_cast<char>(end - start);
        out += dotted.substr(start, end - start);
        start = end + 1;
    }
    return out + std::string(1, '\0');
}

inline std::string word(unsigned value) { return {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)}; }

inline std::string pointerTo(unsigned offset) { return word(0xC000 | offset); }

// A reply: identifier, flags (response and recursion bits; rcode in the low bits of the
// second byte), the question for `domain` (type 15, class 1) at offset 12, and `records`,
// which are counted by `answerCount` whatever they hold.
struct ReplyFixture {
    std::uint16_t id = 0x11DF;
    unsigned flags = 0x8180;
    std::string domain = "example.org";
    unsigned answerCount = 0;
    std::string records;

    std::string bytes() const
    {
        return word(id) + word(flags) + word(1) + word(answerCount) + word(0) + word(0) + dnsName(domain) + word(15) +
               word(1) + records;
    }
};

// One answer record: the owner name, type, class 1, a time to live and the record data.
inline std::string record(const std::string& owner, unsigned type, const std::string& data)
{
    return owner + word(type) + word(1) + std::string("\x00\x00\x0E\x10", 4) + word(static_cast<unsigned>(data.size())) + data;
}

inline std::string mxRecord(const std::string& owner, unsigned preference, const std::string& exchanger)
{
    return record(owner, 15, word(preference) + exchanger);
}

}  // namespace vovevez::testing
