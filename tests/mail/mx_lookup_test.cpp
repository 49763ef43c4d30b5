/*
 * Checks the lookup that asks a DNS server for a domain's mail exchangers and picks the one to
 * use. In most tests a fixture server inside the test builds its reply from the identifier of the
 * query it received, and the last one runs a real dnsmasq. Each lookup reads its server and port
 * from the settings, so these are set after the server has its port and before GetMX() is called.
 * Results are then read from the control by index, and failures from the recorded dialogs. The
 * identifier source and the resolver file are static in MXControl, and the base fixture resets
 * both after each test.
 */
#include <QTemporaryDir>

#include "dns_reply_fixtures.h"
#include "local_servers.h"
#include "mail/mx_lookup.h"
#include "online_fixture.h"
#include "platform/network.h"

namespace vovevez {
namespace {

using testing::dnsName;
using testing::mxRecord;
using testing::pointerTo;
using testing::ReplyFixture;

class MxLookup : public testing::OnlineTest {
protected:
    // Points later lookups at a server on this machine. The list may name several servers,
    // separated by commas, but they share the one port.
    void useServer(std::uint16_t port, const std::string& servers = "127.0.0.1")
    {
        platform::setSetting(platform::kMailDns, servers);
        platform::setSetting(platform::kMailDnsPort, std::to_string(port));
    }
};

TEST_F(MxLookup, TheLowestPreferenceWinsAndEveryExchangerStaysReadable)
{
    // The records keep the order of the reply, whatever their preference, and the counts give the
    // last index, not the number of records: two records give MXCount() 1. Of equal preferences
    // the first in the reply wins. pointerTo(12) refers back to the name in the question, which
    // starts right after the 12-byte DNS header; in the last row it supplies "example.org" after
    // the label "mail".
    const struct {
        const char* name;
        std::string records;
        unsigned count;
        std::string best;
        std::vector<std::string> list;  // "name/preference" by index
    } cases[] = {
        {"10 then 5", mxRecord(pointerTo(12), 10, dnsName("a.example.org")) + mxRecord(pointerTo(12), 5, dnsName("b.example.org")),
         2, "b.example.org", {"a.example.org/10", "b.example.org/5"}},
        {"5 then 10", mxRecord(pointerTo(12), 5, dnsName("b.example.org")) + mxRecord(pointerTo(12), 10, dnsName("a.example.org")),
         2, "b.example.org", {"b.example.org/5", "a.example.org/10"}},
        {"equal preferences", mxRecord(pointerTo(12), 7, dnsName("first.example.org")) + mxRecord(pointerTo(12), 7, dnsName("second.example.org")),
         2, "first.example.org", {"first.example.org/7", "second.example.org/7"}},
        {"a label and a pointer", mxRecord(pointerTo(12), 10, "\x04" "mail" + pointerTo(12)), 1, "mail.example.org",
         {"mail.example.org/10"}},
    };
    for (const auto& c : cases) {
        // Each row gets a server of its own, which must live until GetMX() has returned.
        testing::FixtureDnsServer server([&](std::uint16_t id) {
            return ReplyFixture{.id = id, .answerCount = c.count, .records = c.records}.bytes();
        });
        useServer(server.port());
        MXControl lookup;
        lookup.setDomain("example.org");
        EXPECT_EQ(lookup.GetMX(), c.best) << c.name;
        EXPECT_EQ(lookup.MXCount(), static_cast<int>(c.list.size()) - 1) << c.name;
        EXPECT_EQ(lookup.PrefCount(), lookup.MXCount());
        for (std::size_t i = 0; i < c.list.size(); ++i) {
            const std::string index = std::to_string(i);
            EXPECT_EQ(lookup.MX(index) + "/" + lookup.Pref(index), c.list[i]) << c.name;
        }
        EXPECT_EQ(lookup.DNS("0"), "127.0.0.1");
    }
}

TEST_F(MxLookup, AReplyWithoutExchangersGivesNoneAndKeepsTheEarlierCount)
{
    // Captured by reference, so the same server answers the first query with two records and the
    // second with none.
    bool refuse = false;
    testing::FixtureDnsServer server([&](std::uint16_t id) {
        if (refuse) return ReplyFixture{.id = id, .flags = 0x8183}.bytes();
        return ReplyFixture{.id = id, .answerCount = 2,
                            .records = mxRecord(pointerTo(12), 1, dnsName("a.example.org")) +
                                       mxRecord(pointerTo(12), 2, dnsName("b.example.org"))}
            .bytes();
    });
    useServer(server.port());
    MXControl lookup;
    lookup.setDomain("example.org");
    EXPECT_EQ(lookup.GetMX(), "a.example.org");
    refuse = true;
    EXPECT_EQ(lookup.GetMX(), "");
    // Still the last index from the first lookup. A caller must therefore judge success by what
    // GetMX() returns, not by the count.
    EXPECT_EQ(lookup.MXCount(), 1);
    EXPECT_TRUE(prompts().empty());
}

TEST_F(MxLookup, AReplyWithAnotherIdentifierIsIgnoredUntilTheTimeOut)
{
    const auto forged = [](std::uint16_t id) {
        // The sum is an int, and the cast brings it back to 16 bits, so 0xFFFF gives 0, which
        // still differs from the identifier asked with.
        return ReplyFixture{.id = static_cast<std::uint16_t>(id + 1), .answerCount = 1,
                            .records = mxRecord(pointerTo(12), 1, dnsName("forged.example.org"))}
            .bytes();
    };
    // The forged reply comes first and is passed over; the lookup takes the reply to its query.
    {
        testing::FixtureDnsServer server(
            [](std::uint16_t id) {
                return ReplyFixture{.id = id, .answerCount = 1, .records = mxRecord(pointerTo(12), 5, dnsName("mail.example.org"))}
                    .bytes();
            },
            forged);
        useServer(server.port());
        MXControl lookup;
        lookup.setDomain("example.org");
        EXPECT_EQ(lookup.GetMX(), "mail.example.org");
        EXPECT_EQ(lookup.MXCount(), 0);
        EXPECT_TRUE(prompts().empty());
    }
    // Nothing but forged replies: the lookup waits out its time-out and asks no second time. The
    // small time-out only bounds the wait for an answer that never comes.
    testing::FixtureDnsServer server(forged);
    useServer(server.port());
    // Replaces the fixture's 600 for this part alone; the exchange above was answered and did not
    // depend on the time-out.
    platform::setSetting(platform::kMailDnsTimeout, "0.2");
    MXControl lookup;
    lookup.setDomain("example.org");
    // Queued before the lookup because GetMX() shows its dialog before it returns.
    answer(1);
    EXPECT_EQ(lookup.GetMX(), "");
    EXPECT_EQ(prompts(), std::vector<std::string>{"Problem receiving"});
    // The server counts queries as the test's events run, so the count may lag behind GetMX().
    // Once the first query is counted, another round of events lets a second one show up if it was
    // sent.
    platform::waitUntil([&] { return server.queries > 0; });
    platform::DoEvents();
    EXPECT_EQ(server.queries, 1);
}

TEST_F(MxLookup, TheQueryCarriesTheInjectedIdentifier)
{
    std::uint16_t seen = 0;
    testing::FixtureDnsServer server([&](std::uint16_t id) {
        seen = id;
        return ReplyFixture{.id = id}.bytes();
    });
    useServer(server.port());
    // The source is static and serves every MXControl until the fixture's TearDown() clears it.
    // The server sees the same number that the source returned.
    MXControl::setQueryIdSource([] { return std::uint16_t{0x4242}; });
    MXControl lookup;
    lookup.setDomain("example.org");
    lookup.GetMX();
    EXPECT_EQ(seen, 0x4242);
}

TEST_F(MxLookup, ShortDomainsAndMissingServersShowTheirMessageAndGiveNone)
{
    MXControl lookup;
    // Four characters are too few for a domain. The refused value leaves the earlier one in place:
    // empty here, "example.org" further down.
    lookup.setDomain("a.bc");
    EXPECT_EQ(lookup.Domain(), "");
    answer(1);
    EXPECT_EQ(lookup.GetMX(), "");
    lookup.setDomain("example.org");
    lookup.setDomain("x.yz");
    EXPECT_EQ(lookup.Domain(), "example.org");

    QTemporaryDir folder;
    const QString empty = folder.filePath("resolv.conf");
    // Opening for writing creates the file, and the temporary QFile closes it again at once,
    // leaving a resolver file that names no server.
    QFile(empty).open(QIODevice::WriteOnly);
    MXControl::setResolverFile(empty.toStdString());
    answer(1);
    EXPECT_EQ(lookup.GetMX(), "");
    // As with the exchangers, the count is the last index, so an empty list gives -1.
    EXPECT_EQ(lookup.DNSCount(), -1);
    EXPECT_EQ(prompts(), (std::vector<std::string>{"No Valid Domain Specified",
                                                   "No DNS Entries found. Cannont complete MX Lookup."}));
}

TEST_F(MxLookup, ServerListsCompareWholeEntries)
{
    testing::FixtureDnsServer server([](std::uint16_t id) { return ReplyFixture{.id = id}.bytes(); });
    useServer(server.port(), "127.0.0.1, 127.0.0.10,127.0.0.1 ,");
    MXControl lookup;
    lookup.setDomain("example.org");
    lookup.GetMX();
    EXPECT_EQ(lookup.DNSCount(), 1);
    EXPECT_EQ(lookup.DNS("1"), "127.0.0.10");

    // Without the setting, the resolver file's servers serve, each once, in the file's order.
    QTemporaryDir folder;
    const QString path = folder.filePath("resolv.conf");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("# local\nsearch example.org\nnameserver 10.0.0.10\nnameserver\t10.0.0.1 ; second\n"
               "nameserver 10.0.0.10\n#nameserver 10.9.9.9\noptions ndots:1\n");
    // Closing writes out the buffered text before the file is read by its path.
    file.close();
    EXPECT_EQ(platform::resolverNameServers(path.toStdString()), (std::vector<std::string>{"10.0.0.10", "10.0.0.1"}));
}

TEST_F(MxLookup, ALocalDnsServerNamesTheExchangerOfLowestPreference)
{
    const std::uint16_t port = testing::freeUdpPort();
    testing::ServerProcess dnsmasq;
    ASSERT_TRUE(dnsmasq.start("dnsmasq",
                              {"-k", "-C", "/dev/null", "--no-resolv", "--listen-address=127.0.0.1", "--bind-interfaces",
                               "--port=" + QString::number(port), "--mx-host=example.test,mail.example.test,10",
                               "--mx-host=example.test,backup.other.test,5"},
                              [port] { return testing::dnsServes(port); }))
        << dnsmasq.output();
    useServer(port);
    MXControl lookup;
    lookup.setDomain("example.test");
    // Preference 5 beats 10, although the record with 10 is given first.
    EXPECT_EQ(lookup.GetMX(), "backup.other.test");
    EXPECT_EQ(lookup.MXCount(), 1);
    lookup.setDomain("nothing.test");
    EXPECT_EQ(lookup.GetMX(), "");
    EXPECT_TRUE(prompts().empty());
}

}  // namespace
}  // namespace vovevez
