// The DNS messages of the mail-server lookup. This file needs nothing but the message code, so
// it also builds on its own with the address sanitizer (see the closing note of the mail work):
//   g++ -std=c++20 -fsanitize=address,undefined -D_GLIBCXX_ASSERTIONS -Isrc -Itests
//       tests/mail/dns_message_test.cpp src/mail/dns_message.cpp -lgtest -lgtest_main -pthread
#include <random>

#include <gtest/gtest.h>

#include "mail/dns_message.h"
#include "mail/dns_reply_fixtures.h"

namespace vovevez {
namespace {

using testing::mxRecord;
using testing::dnsName;
using testing::pointerTo;
using testing::record;
using testing::ReplyFixture;
using testing::word;

// The length adds up as 12 header bytes, 8 for "example" with its length byte, 4 for "org" with
// its own, and 5 for the end byte, type 15 and class 1.
TEST(MxQuery, ExampleOrgIsTwentyNineBytesWithTheGivenIdentifier)
{
    // The explicit lengths keep the zero bytes, at which a plain literal would end. The length
    // byte 7 stands in a literal of its own because the "e" of "example" would otherwise be read
    // as a further hex digit.
    const std::string expected = std::string("\xAB\xCD\x01\x00\x00\x01\x00\x00\x00\x00\x00\x00", 12) +
                                 "\x07" "example" "\x03" "org" + std::string("\x00\x00\x0F\x00\x01", 5);
    EXPECT_EQ(expected.size(), 29u);
    EXPECT_EQ(mxQueryDatagram("example.org", 0xABCD), expected);
    // A final dot is the root label itself, not a second end byte.
    EXPECT_EQ(mxQueryDatagram("example.org.", 0xABCD), expected);
    // MakeQName yields the labels without the end byte; in the datagram above that byte is the
    // first of the closing five.
    EXPECT_EQ(MakeQName("mail.example.org"), "\x04" "mail" "\x07" "example" "\x03" "org");
}

// Flattens the exchangers to "name/preference" in the order the reply gave them, so a comparison
// also checks order: preferences 10 then 5 stay in that sequence, unsorted.
std::vector<std::string> names(const MxReply& reply)
{
    std::vector<std::string> found;
    for (const MailExchanger& e : reply.exchangers) found.push_back(e.name + "/" + std::to_string(e.preference));
    return found;
}

TEST(MxReplyReading, ReadsTheExchangersOfEveryWellFormedReplyAndNothingOfTheOthers)
{
    // Offset 12 is the first byte after the header, where the question's name starts, so this
    // pointer stands for "example.org".
    const std::string owner = pointerTo(12);
    const std::string plainOwner = dnsName("example.org");
    // `answers` and `exchangers` are separate expectations: a reply with an error code, the
    // truncation bit or a bad name still answers the query but yields no exchanger. In the
    // self-pointer case, 12 header bytes, 17 of question, 12 of record up to its data and 2 of
    // preference put the name at offset 43, which is where it points.
    const struct {
        const char* name;
        ReplyFixture reply;
        bool answers;
        std::vector<std::string> exchangers;
    } cases[] = {
        {"compressed names", {.answerCount = 1, .records = mxRecord(owner, 10, "\x04" "mail" + pointerTo(12))},
         true, {"mail.example.org/10"}},
        {"plain names", {.answerCount = 1, .records = mxRecord(plainOwner, 10, dnsName("mx.other.net"))},
         true, {"mx.other.net/10"}},
        {"a CNAME first is skipped", {.answerCount = 2, .records = record(owner, 5, dnsName("alias.example.org")) +
                                                                    mxRecord(owner, 20, dnsName("mx.example.org"))},
         true, {"mx.example.org/20"}},
        {"answer count past the data", {.answerCount = 3, .records = mxRecord(owner, 10, dnsName("mx.example.org"))},
         true, {"mx.example.org/10"}},
        {"preferences 10 then 5", {.answerCount = 2, .records = mxRecord(owner, 10, dnsName("a.example.org")) +
                                                                 mxRecord(owner, 5, dnsName("b.example.org"))},
         true, {"a.example.org/10", "b.example.org/5"}},
        {"a pointer to itself", {.answerCount = 1, .records = mxRecord(owner, 10, pointerTo(12 + 17 + 12 + 2))},
         true, {}},
        {"a pointer forwards", {.answerCount = 1, .records = mxRecord(owner, 10, pointerTo(200))}, true, {}},
        {"a label past the record", {.answerCount = 1, .records = mxRecord(owner, 10, "\x3F" "abc")}, true, {}},
        {"the root as exchanger", {.answerCount = 1, .records = mxRecord(owner, 0, std::string(1, '\0'))}, true, {}},
        {"no such domain", {.flags = 0x8183, .answerCount = 1, .records = mxRecord(owner, 10, dnsName("mx.example.org"))},
         true, {}},
        {"truncated", {.flags = 0x8380, .answerCount = 1, .records = mxRecord(owner, 10, dnsName("mx.example.org"))},
         true, {}},
        {"another identifier", {.id = 0x1234, .answerCount = 1, .records = mxRecord(owner, 10, dnsName("mx.example.org"))},
         false, {}},
        {"a query, not a response", {.flags = 0x0100, .answerCount = 1, .records = mxRecord(owner, 10, dnsName("mx.example.org"))},
         false, {}},
        {"another question", {.domain = "example.com", .answerCount = 1, .records = mxRecord(owner, 10, dnsName("mx.example.com"))},
         false, {}},
    };
    for (const auto& c : cases) {
        // 0x11DF is the fixture's default identifier, so only the case that sets its own
        // identifier fails on that ground.
        const MxReply read = readMxReply(c.reply.bytes(), 0x11DF, "example.org");
        EXPECT_EQ(read.answersQuery, c.answers) << c.name;
        EXPECT_EQ(names(read), c.exchangers) << c.name;
    }
    // The question may come back in another letter case.
    EXPECT_TRUE(readMxReply(ReplyFixture{.domain = "Example.ORG"}.bytes(), 0x11DF, "example.org").answersQuery);
}

TEST(MxReplyReading, APointerChainEndsAfterSixteenJumps)
{
    // A record of another type at offset 29 carries, from offset 41, the name "end" and then
    // twenty links "x" that each point one step back: link k is k jumps away from "end".
    std::string chain = dnsName("end");
    // Offset 41 is 12 header bytes, 17 of question and 12 of record before its data. "end" takes 5
    // bytes and each link 4, so link 1 is at 46, link 10 at 82 and link 20 at 122.
    std::vector<unsigned> link{41};
    for (int k = 1; k <= 20; ++k) {
        // The offset is taken before the link is appended, while the chain's size still marks
        // where the link will start.
        link.push_back(41 + static_cast<unsigned>(chain.size()));
        chain += "\x01" "x" + pointerTo(link[static_cast<std::size_t>(k - 1)]);
    }
    ReplyFixture reply{.answerCount = 3};
    // The pointer after "y" is a jump too: entering at link 10 takes 11 jumps and is read,
    // entering at link 20 takes 21 and is refused. The record of type 16 only carries the chain
    // and gives no exchanger itself.
    reply.records = record(pointerTo(12), 16, chain) + mxRecord(pointerTo(12), 1, "\x01" "y" + pointerTo(link[10])) +
                    mxRecord(pointerTo(12), 2, "\x01" "y" + pointerTo(link[20]));
    const MxReply read = readMxReply(reply.bytes(), 0x11DF, "example.org");
    ASSERT_EQ(read.exchangers.size(), 1u);
    EXPECT_EQ(read.exchangers[0].name, "y.x.x.x.x.x.x.x.x.x.x.end");
}

// Damages well-formed replies at random and reads them. The expectations check only the names'
// length; a read outside the datagram is what a build with the address sanitizer would report.
TEST(MxReplyReading, MutatedRepliesAreReadWithinTheirBytes)
{
    const std::string owner = pointerTo(12);
    // The second seed's pointer to 41 leads into the data of the CNAME record before it, so its
    // exchanger reads "mx.alias.example.org" until a change breaks it.
    const std::vector<std::string> seeds = {
        ReplyFixture{.answerCount = 2, .records = mxRecord(owner, 10, "\x04" "mail" + pointerTo(12)) +
                                                  mxRecord(owner, 5, dnsName("backup.other.test"))}.bytes(),
        ReplyFixture{.answerCount = 2, .records = record(owner, 5, dnsName("alias.example.org")) +
                                                  mxRecord(owner, 20, "\x02" "mx" + pointerTo(41))}.bytes(),
    };
    // The fixed seed repeats the same mutations on every run, so a failing round can be
    // reproduced.
    std::mt19937 chance(20261214);
    int read = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string bytes = seeds[static_cast<std::size_t>(round) % seeds.size()];
        const int changes = 1 + static_cast<int>(chance() % 6);
        for (int k = 0; k < changes; ++k) {
            // The position is drawn from the current size, which earlier changes may have altered.
            // The size never reaches zero, since a cut keeps at least one byte, so the remainder
            // is always defined.
            const std::size_t at = chance() % bytes.size();
            switch (chance() % 4) {
            case 0: bytes[at] = static_cast<char>(chance()); break;
            // Both top bits set make the byte read as the start of a compression pointer wherever
            // a name expects a length.
            case 1: bytes[at] = static_cast<char>(0xC0 | (chance() & 0x3F)); break;
            case 2: bytes.resize(at + 1); break;
            // An inserted value from 0 to 63 can pass as a label length, and it shifts what
            // follows, so later pointers and record lengths no longer fit.
            default: bytes.insert(at, 1, static_cast<char>(chance() % 64)); break;
            }
        }
        // Keep the identifier, so that the reading goes past the header.
        bytes[0] = '\x11';
        // A cut may have left a single byte, and then there is no second one to write.
        if (bytes.size() > 1) bytes[1] = '\xDF';
        const MxReply reply = readMxReply(bytes, 0x11DF, "example.org");
        for (const MailExchanger& e : reply.exchangers) {
            // 253 characters is the longest dotted name that fits the 255 bytes DNS allows,
            // counting the first length byte and the end byte.
            EXPECT_LE(e.name.size(), 253u);
            ++read;
        }
    }
    // Some mutations leave a readable exchanger: the walk went through whole replies.
    EXPECT_GT(read, 1000);
}

}  // namespace
}  // namespace vovevez
