#include "mail/dns_message.h"

#include <cstddef>
#include <optional>

namespace vovevez {

namespace {

constexpr int kTypeMx = 15;
constexpr int kClassInternet = 1;
constexpr int kMaxJumps = 16;
constexpr std::size_t kMaxNameBytes = 255;
constexpr std::size_t kMaxLabel = 63;

// The reply's bytes in a buffer of exactly their size, so that a read past them is caught by the
// checked builds instead of finding a terminator or spare capacity.
using Bytes = std::vector<unsigned char>;

unsigned byteAt(const Bytes& bytes, std::size_t at) { return bytes[at]; }

unsigned wordAt(const Bytes& bytes, std::size_t at) { return byteAt(bytes, at) << 8 | byteAt(bytes, at + 1); }

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowered(a[i]) != lowered(b[i])) return false;
    }
    return true;
}

// A name read from the reply: its text (labels joined by dots, without a final dot) and the
// position just after it where the name started (past its end byte or its first pointer).
struct ReadName {
    std::string text;
    std::size_t next = 0;
};

std::optional<ReadName> readName(const Bytes& bytes, std::size_t at)
{
    ReadName name;
    std::size_t position = at;
    std::size_t wireBytes = 0;
    int jumps = 0;
    bool jumped = false;
    for (;;) {
        if (position >= bytes.size()) return std::nullopt;
        const unsigned length = byteAt(bytes, position);
        if (length == 0) {
            if (!jumped) name.next = position + 1;
            return ++wireBytes <= kMaxNameBytes ? std::optional<ReadName>(name) : std::nullopt;
        }
        if ((length & 0xC0) == 0xC0) {
            if (position + 1 >= bytes.size() || ++jumps > kMaxJumps) return std::nullopt;
            const std::size_t target = wordAt(bytes, position) & 0x3FFF;
            // Only backwards: a name can then never lead back into itself.
            if (target >= position) return std::nullopt;
            if (!jumped) name.next = position + 2;
            jumped = true;
            position = target;
            continue;
        }
        // The two other prefixes are no labels.
        if ((length & 0xC0) != 0 || length > kMaxLabel) return std::nullopt;
        wireBytes += 1 + length;
        if (wireBytes > kMaxNameBytes || position + 1 + length > bytes.size()) return std::nullopt;
        if (!name.text.empty()) name.text += '.';
        name.text.append(bytes.begin() + static_cast<std::ptrdiff_t>(position + 1),
                         bytes.begin() + static_cast<std::ptrdiff_t>(position + 1 + length));
        position += 1 + length;
    }
}

}  // namespace

std::string MakeQName(const std::string& sDomain)
{
    std::string encoded;
    std::string label;
    for (char c : sDomain) {
        if (c == '.') {
            encoded += static_cast<char>(label.size());
            encoded += label;
            label.clear();
        } else {
            label += c;
        }
    }
    encoded += static_cast<char>(label.size());
    encoded += label;
    return encoded;
}

std::string mxQueryDatagram(const std::string& domain, std::uint16_t id)
{
    std::string datagram;
    datagram += static_cast<char>(id >> 8);
    datagram += static_cast<char>(id & 0xFF);
    datagram += std::string("\x01\x00\x00\x01\x00\x00\x00\x00\x00\x00", 10);
    datagram += MakeQName(domain);
    // A domain ending in "." already ends in its empty label, the end of the name.
    if (domain.empty() || domain.back() != '.') datagram += '\0';
    datagram += std::string("\x00\x0F\x00\x01", 4);
    return datagram;
}

MxReply readMxReply(const std::string& datagram, std::uint16_t id, const std::string& domain)
{
    const Bytes reply(datagram.begin(), datagram.end());
    MxReply result;
    if (reply.size() < 12 || wordAt(reply, 0) != id) return result;
    const unsigned flags = byteAt(reply, 2);
    const bool response = (flags & 0x80) != 0;
    if (!response || wordAt(reply, 4) != 1) return result;
    const auto question = readName(reply, 12);
    if (!question || question->next + 4 > reply.size()) return result;
    std::string asked = domain;
    if (!asked.empty() && asked.back() == '.') asked.pop_back();
    if (!sameName(question->text, asked) || wordAt(reply, question->next) != kTypeMx ||
        wordAt(reply, question->next + 2) != kClassInternet)
        return result;
    result.answersQuery = true;

    const bool truncated = (flags & 0x02) != 0;
    const unsigned errorCode = byteAt(reply, 3) & 0x0F;
    if (truncated || errorCode != 0) return result;

    std::size_t position = question->next + 4;
    for (unsigned answer = 0, count = wordAt(reply, 6); answer < count; ++answer) {
        const auto owner = readName(reply, position);
        if (!owner || owner->next + 10 > reply.size()) break;
        const std::size_t fields = owner->next;
        const std::size_t data = fields + 10;
        const std::size_t end = data + wordAt(reply, fields + 8);
        if (end > reply.size()) break;
        if (wordAt(reply, fields) == kTypeMx && wordAt(reply, fields + 2) == kClassInternet && end - data >= 3) {
            const auto exchanger = readName(reply, data + 2);
            // The exchanger's name must lie within its record.
            if (exchanger && exchanger->next <= end && !exchanger->text.empty()) {
                result.exchangers.push_back({exchanger->text, static_cast<std::int16_t>(wordAt(reply, data))});
            }
        }
        position = end;
    }
    return result;
}

}  // namespace vovevez
