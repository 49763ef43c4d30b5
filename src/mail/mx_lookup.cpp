#include "mail/mx_lookup.h"

#include <QRandomGenerator>

#include <algorithm>

#include "mail/online.h"
#include "platform/dialogs.h"
#include "platform/network.h"
#include "platform/os_services.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace vovevez {

namespace {

std::function<std::uint16_t()>& queryIdSource()
{
    static std::function<std::uint16_t()> source;
    return source;
}

std::string& resolverFile()
{
    static std::string path;
    return path;
}

std::uint16_t nextQueryId()
{
    if (queryIdSource()) return queryIdSource()();
    // A random identifier, so that a forged reply has to guess it.
    return static_cast<std::uint16_t>(QRandomGenerator::system()->bounded(65536));
}

// An index text as a list position; a position outside the list is a run-time failure.
std::size_t listIndex(const std::string& index, std::size_t size)
{
    const double at = platform::Val(index);
    if (at < 0 || at >= static_cast<double>(size)) platform::raiseError(platform::errSubscript);
    return static_cast<std::size_t>(at);
}

}  // namespace

void MXControl::setQueryIdSource(std::function<std::uint16_t()> source) { queryIdSource() = std::move(source); }

void MXControl::setResolverFile(const std::string& path) { resolverFile() = path; }

void MXControl::setDomain(const std::string& New_Domain)
{
    if (New_Domain.size() > 4) ms_Domain = New_Domain;
}

std::string MXControl::DNS(const std::string& Index) const { return sDNS[listIndex(Index, sDNS.size())]; }

std::string MXControl::MX(const std::string& Index) const { return sMX[listIndex(Index, sMX.size())]; }

std::string MXControl::Pref(const std::string& Index) const
{
    return platform::CStr(sPref[listIndex(Index, sPref.size())]);
}

std::string MXControl::GetMX()
{
    // Whether this computer is online, and whether a proxy stands between, the exchange itself
    // answers: without a way to the server no reply comes.
    return MX_Query();
}

void MXControl::GetDNSInfo()
{
    // The installation's servers, else those the resolver is configured with. An entry is a
    // duplicate only when it equals a whole entry already listed.
    std::vector<std::string> found;
    const std::string configured = platform::setting(platform::kMailDns);
    std::size_t start = 0;
    while (start <= configured.size()) {
        std::size_t end = configured.find(',', start);
        if (end == std::string::npos) end = configured.size();
        const std::string entry = platform::Trim(configured.substr(start, end - start));
        if (!entry.empty() && std::find(found.begin(), found.end(), entry) == found.end()) found.push_back(entry);
        start = end + 1;
    }
    if (found.empty())
        found = resolverFile().empty() ? platform::resolverNameServers() : platform::resolverNameServers(resolverFile());
    sDNS = found;
    mi_DNSCount = static_cast<std::int16_t>(static_cast<int>(sDNS.size()) - 1);
}

std::string MXControl::MX_Query()
{
    if (ms_Domain.size() < 5) {
        platform::MsgBox("No Valid Domain Specified");
        return "";
    }
    GetDNSInfo();
    if (sDNS.empty()) {
        platform::MsgBox("No DNS Entries found. Cannont complete MX Lookup.");
        return "";
    }
    // Only the first server is asked.
    const std::string server = platform::firstHostAddress(sDNS[0]);
    if (server.empty()) return "";
    const std::uint16_t id = nextQueryId();
    const auto port = static_cast<std::uint16_t>(platform::Val(platform::setting(platform::kMailDnsPort)));
    MxReply answer;
    const platform::UdpExchange exchange = platform::exchangeDatagram(
        server, port, mxQueryDatagram(ms_Domain, id), timeoutSettingMilliseconds(platform::kMailDnsTimeout),
        [&](const std::string& reply) {
            answer = readMxReply(reply, id, ms_Domain);
            return answer.answersQuery;
        });
    if (exchange.status == platform::UdpExchange::Status::SendFailed) {
        platform::MsgBox("Problem sending");
        return "";
    }
    if (exchange.status == platform::UdpExchange::Status::ReceiveFailed) {
        platform::MsgBox("Problem receiving");
        return "";
    }
    return GetMXName(answer.exchangers);
}

std::string MXControl::GetMXName(const std::vector<MailExchanger>& exchangers)
{
    sMX.assign(1, "");
    sPref.assign(1, 0);
    sBestMX.clear();
    bool haveBest = false;
    int bestPreference = 0;
    int count = 0;
    for (const MailExchanger& exchanger : exchangers) {
        if (platform::Trim(exchanger.name).empty()) continue;
        ++count;
        sMX.resize(count);
        sPref.resize(count);
        sMX[count - 1] = exchanger.name;
        sPref[count - 1] = exchanger.preference;
        mi_MXCount = static_cast<std::int16_t>(count - 1);
        // On equal preferences the earlier exchanger stays the best.
        if (!haveBest || exchanger.preference < bestPreference) {
            haveBest = true;
            bestPreference = exchanger.preference;
            sBestMX = exchanger.name;
        }
    }
    return sBestMX;
}

}  // namespace vovevez
