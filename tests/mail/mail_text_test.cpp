/*
 * Checks the helpers that prepare the text of a mail: which addresses and host names are accepted,
 * where control characters are refused, and how the body, a header and the date are written for
 * sending. Three of the tests run a table of inputs and expected results through one loop and
 * print the input when a row fails. Only the date test changes state outside itself, the process's
 * TZ variable, and it puts that back at the end.
 */
#include <QByteArray>
#include <QString>

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "mail/mail_text.h"

namespace vovevez {
namespace {

TEST(MailText, AddressesMustBeAPlainLocalPartAtAHostName)
{
    // The last three rows each isolate one limit. Their lengths are 64 + 1 + 189 = 254, 65 + 1 +
    // 188 = 254 and 64 + 1 + 190 = 255, so the second fails for its local part alone and the third
    // for its total alone. No host label in them exceeds 63 characters.
    const struct {
        std::string address;
        bool accepted;
    } cases[] = {
        {"ann@school.edu", true},
        {"a.b+c_d@mail.example.org", true},
        {"o'neil@x9.example", true},
        {"ann@sch-ool.edu", true},
        {"@school.edu", false},
        {"ann@.school.edu", false},
        {"ann@school", false},
        {"annschool.edu", false},
        {"ann@school.edu\r\nrcpt to: other@x.org", false},
        {"ann@school.edu\n", false},
        {"ann smith@school.edu", false},
        {"<ann@school.edu>", false},
        {"ann..b@school.edu", false},
        {".ann@school.edu", false},
        {"ann@-school.edu", false},
        {"ann@,school.edu", false},
        {"ann@school.edu.", false},
        // At most 64 characters before the "@" and 254 in all.
        {std::string(64, 'a') + "@" + std::string(60, 'b') + "." + std::string(60, 'c') + "." + std::string(63, 'd') + ".org", true},
        {std::string(65, 'a') + "@" + std::string(59, 'b') + "." + std::string(60, 'c') + "." + std::string(63, 'd') + ".org", false},
        {std::string(64, 'a') + "@" + std::string(61, 'b') + "." + std::string(60, 'c') + "." + std::string(63, 'd') + ".org", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isMailAddress(c.address), c.accepted) << c.address;
}

TEST(MailText, HostNamesAndControlCharacters)
{
    EXPECT_TRUE(isHostName("localhost"));
    // One closing dot is accepted in a bare host name, though the address table above refuses it
    // after the "@".
    EXPECT_TRUE(isHostName("mail.example.org."));
    EXPECT_FALSE(isHostName("mail..example.org"));
    EXPECT_FALSE(isHostName("mail.example.org\r\nquit"));
    // A label may have at most 63 characters, so 64 is the first length refused.
    EXPECT_FALSE(isHostName(std::string(64, 'a') + ".org"));
    EXPECT_FALSE(isHostName(""));

    EXPECT_FALSE(hasControlCharacters("Comments about Vovevez"));
    EXPECT_TRUE(hasControlCharacters("Hi\r\nBcc: x@y.z"));
    EXPECT_TRUE(hasControlCharacters("tab\there"));
    // The length 4 is given because a string built from the literal alone would stop before the
    // zero byte and hold just "nul".
    EXPECT_TRUE(hasControlCharacters(std::string("nul\0", 4)));
    // With true as second argument, tabs and line breaks pass, as a message body needs them; other
    // control characters, like the bell below, are still refused.
    EXPECT_FALSE(hasControlCharacters("line one\r\nline\ttwo", true));
    EXPECT_TRUE(hasControlCharacters("bell\x07", true));
    // Bytes from 0x80 up are letters here, not control characters. The literal is split because
    // "e" is a hex digit and would otherwise be read as part of the escape.
    EXPECT_FALSE(hasControlCharacters("Gr\xFC\xDF" "e"));
}

TEST(MailText, TheBodyTravelsWithCrLfAndDoubledLeadingDots)
{
    // A lone LF, a lone CR and a CR LF pair each become one CR LF, so "\r\n" must not count twice.
    // A dot is doubled just at the start of a line, because SMTP ends the message at a line
    // holding a single dot.
    const struct {
        std::string body;
        std::string sent;
    } cases[] = {
        {"Hi", "Hi"},
        {"one\ntwo\rthree\r\nfour", "one\r\ntwo\r\nthree\r\nfour"},
        {".", ".."},
        {"a\r\n.\r\nb", "a\r\n..\r\nb"},
        {"..x\n.y", "...x\r\n..y"},
        {"no.dot.at.start", "no.dot.at.start"},
        {"\n\n", "\r\n\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(transmittedBody(c.body), c.sent) << c.body;
}

TEST(MailText, NonAsciiHeaderTextIsEncodedInWordsOfLimitedLength)
{
    EXPECT_EQ(encodedHeaderText("Comments to the Prof"), "Comments to the Prof");
    // The input is Latin-1, one byte per character; the encoded word holds the UTF-8 form, in
    // which FC becomes C3 BC and DF becomes C3 9F.
    EXPECT_EQ(encodedHeaderText("Gr\xFC\xDF" "e"), "=?UTF-8?B?" + QByteArray("Gr\xC3\xBC\xC3\x9F" "e").toBase64().toStdString() + "?=");
    // A long text folds onto continuation lines, never inside a character.
    const std::string longText(80, '\xE9');
    const std::string encoded = encodedHeaderText(longText);
    std::string decoded;
    std::size_t start = 0;
    // Takes the folded text apart at each "\r\n " and joins the decoded pieces. The 80 characters
    // make 160 bytes of UTF-8, and a word of 76 has room for 64 Base64 characters, or 48 bytes, so
    // at least four words are needed.
    while (start < encoded.size()) {
        std::size_t end = encoded.find("\r\n ", start);
        if (end == std::string::npos) end = encoded.size();
        const std::string word = encoded.substr(start, end - start);
        EXPECT_LE(word.size(), 76u);
        ASSERT_EQ(word.substr(0, 10), "=?UTF-8?B?");
        // The 12 characters taken off are the 10 of "=?UTF-8?B?" and the 2 of "?=".
        const QByteArray part = QByteArray::fromBase64(QByteArray::fromStdString(word.substr(10, word.size() - 12)));
        // Half a character would decode to the replacement character and come back as other bytes,
        // so the round trip fails if a word cuts one in two.
        EXPECT_TRUE(QString::fromUtf8(part).toUtf8() == part) << "a word ends inside a character";
        decoded += part.toStdString();
        // Skips the three characters of the fold. After the last word this passes the end of the
        // text and stops the loop.
        start = end + 3;
    }
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromStdString(decoded)), QString(80, QChar(0xE9)));
}

// The "Date:" header gives the offset of the computer's time zone on the day of sending.
TEST(MailText, TheDateCarriesTheRealLocalOffset)
{
    const char* previous = std::getenv("TZ");
    // The value is copied because setenv() may invalidate the pointer from getenv(); afterwards
    // the pointer just tells whether TZ was set at all.
    const std::string kept = previous ? previous : "";
    const struct {
        const char* zone;
        platform::DateTime when;
        const char* text;
    } cases[] = {
        {"America/Chicago", {2004, 7, 5, 14, 3, 22}, "Mon, 05 Jul 2004 14:03:22 -0500"},
        {"America/Chicago", {2026, 12, 14, 9, 0, 0}, "Mon, 14 Dec 2026 09:00:00 -0600"},
        {"Europe/Berlin", {2026, 12, 14, 9, 0, 0}, "Mon, 14 Dec 2026 09:00:00 +0100"},
        {"Asia/Kolkata", {2026, 1, 1, 23, 59, 59}, "Thu, 01 Jan 2026 23:59:59 +0530"},
        {"UTC", {2026, 2, 28, 0, 0, 0}, "Sat, 28 Feb 2026 00:00:00 +0000"},
    };
    for (const auto& c : cases) {
        setenv("TZ", c.zone, 1);
        // The C library takes up the changed TZ here. The two Chicago rows differ by an hour
        // because July has summer time and December does not.
        tzset();
        EXPECT_EQ(mailDate(c.when), c.text) << c.zone;
    }
    if (previous) setenv("TZ", kept.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace vovevez
