// The mail-server lookup MX1 of the mail window: it finds the mail exchanger of a domain by
// asking the first configured DNS server, in one UDP exchange, for the domain's mail-exchanger
// records. The exchanger with the lowest preference is the result; the servers, exchangers and
// preferences of the last lookup stay readable.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mail/dns_message.h"

namespace vovevez {

class MXControl {
public:
    // The best exchanger of Domain, or "" when none was found. A domain under 5 characters, no
    // DNS server, a query that cannot be sent and a reply that does not come in time show their
    // message and give "".
    std::string GetMX();

    // Highest indexes (one less than the number of entries; -1 for none).
    std::int16_t DNSCount() const { return mi_DNSCount; }
    std::int16_t MXCount() const { return mi_MXCount; }
    std::int16_t PrefCount() const { return mi_MXCount; }

    const std::string& Domain() const { return ms_Domain; }
    // Only a text longer than 4 characters replaces the domain.
    void setDomain(const std::string& New_Domain);

    // Entries by index, given as a number text; an index without an entry is a run-time failure.
    std::string DNS(const std::string& Index) const;
    std::string MX(const std::string& Index) const;
    std::string Pref(const std::string& Index) const;

    // The query identifier of the next lookups (tests); nullptr: a random one for each lookup.
    static void setQueryIdSource(std::function<std::uint16_t()> source);
    // The resolver file whose name servers serve when the installation names none (tests); ""
    // returns to the system's.
    static void setResolverFile(const std::string& path);

private:
    std::string MX_Query();
    void GetDNSInfo();
    std::string GetMXName(const std::vector<MailExchanger>& exchangers);

    std::string ms_Domain;
    std::vector<std::string> sDNS;
    std::int16_t mi_DNSCount = -1;
    std::vector<std::string> sMX{""};
    std::vector<std::int16_t> sPref{0};
    std::int16_t mi_MXCount = 0;
    std::string sBestMX;
};

}  // namespace vovevez
