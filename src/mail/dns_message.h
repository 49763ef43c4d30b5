// The DNS messages of the mail-server lookup: the query for a domain's mail exchangers and the
// reading of the reply. The reply comes from the network, so it is read defensively: every read
// stays inside the bytes received, a name is at most 255 bytes of labels of at most 63, a
// compression pointer may only point backwards and a name follows at most 16 of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vovevez {

// The domain as DNS labels: each part between dots as its length byte and its characters; the
// end byte 0 is not included. A domain ending in "." gets a final empty label (one byte 0).
std::string MakeQName(const std::string& sDomain);

// The query datagram for the mail exchangers (type 15, class 1) of `domain`, with recursion
// desired and the identifier `id`.
std::string mxQueryDatagram(const std::string& domain, std::uint16_t id);

struct MailExchanger {
    std::string name;
    std::int16_t preference = 0;
};

struct MxReply {
    // The datagram answers the query: the identifier, the response flag and the question (the
    // domain, type 15, class 1) match.
    bool answersQuery = false;
    // The exchangers of the answer records, in reply order. Empty for an error reply, a
    // truncated one or one without mail-exchanger records; other records are skipped.
    std::vector<MailExchanger> exchangers;
};

MxReply readMxReply(const std::string& reply, std::uint16_t id, const std::string& domain);

}  // namespace vovevez
