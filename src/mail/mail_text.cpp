/*
 * Checks typed mail entries and turns accepted ones into the text that goes into the SMTP
 * dialogue. The checks build on each other: an address is split at its "@", its host part goes
 * through the host name check, and both halves share the character tests at the top. The forming
 * functions refuse nothing: a plain header text with a line break in it would pass unchanged, so
 * hasControlCharacters has to run on it first. No function keeps state between calls.
 */
#include "mail/mail_text.h"

#include <QByteArray>
#include <QDateTime>

#include <cstdio>

#include "platform/encoding.h"

namespace vovevez {

namespace {

bool isLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool isAtomCharacter(char c)
{
    // The dot is missing on purpose: isMailAddress handles dots itself, because their position
    // matters.
    static const std::string specials = "!#$%&'*+-/=?^_`{|}~";
    return isLetterOrDigit(c) || specials.find(c) != std::string::npos;
}

}  // namespace

bool hasControlCharacters(const std::string& text, bool lineBreaksAllowed)
{
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (lineBreaksAllowed && (c == '\r' || c == '\n' || c == '\t')) continue;
        if (c < 32 || c == 127) return true;
    }
    return false;
}

bool isHostName(const std::string& name)
{
    std::string host = name;
    // Only one final dot is dropped; "a.b.." keeps its second dot and fails below on an empty
    // label.
    if (!host.empty() && host.back() == '.') host.pop_back();
    if (host.empty() || host.size() > 253) return false;
    std::size_t start = 0;
    // The "<=" gives a text that still ends in a dot one more round with an empty label, which is
    // refused. After the last label start is size + 1, which ends the loop.
    while (start <= host.size()) {
        std::size_t end = host.find('.', start);
        if (end == std::string::npos) end = host.size();
        const std::string label = host.substr(start, end - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (char c : label) {
            if (!isLetterOrDigit(c) && c != '-') return false;
        }
        start = end + 1;
    }
    return true;
}

bool isMailAddress(const std::string& address)
{
    if (address.size() > 254) return false;
    // An earlier "@" lands in the local part, where isAtomCharacter refuses it.
    const std::size_t at = address.rfind('@');
    if (at == std::string::npos || at == 0) return false;
    const std::string local = address.substr(0, at);
    const std::string host = address.substr(at + 1);
    if (local.size() > 64 || local.front() == '.' || local.back() == '.') return false;
    for (std::size_t i = 0; i < local.size(); ++i) {
        if (local[i] == '.') {
            // Reading i + 1 stays inside the text because a local part ending in a dot was refused
            // above.
            if (local[i + 1] == '.') return false;
        } else if (!isAtomCharacter(local[i])) {
            return false;
        }
    }
    // The search for a dot comes first, so back() is not reached with an empty host. The final dot
    // that isHostName allows is refused here.
    return host.find('.') != std::string::npos && host.back() != '.' && isHostName(host);
}

std::string mailDate(const platform::DateTime& when)
{
    static const char* const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate date(when.year, when.month, when.day);
    const QDateTime local(date, QTime(when.hour, when.minute, when.second), Qt::LocalTime);
    const int offsetMinutes = local.offsetFromUtc() / 60;
    // The sign is printed separately, so the division works on a positive number: -210 minutes
    // gives "-", 210 / 60 = 3 and 210 % 60 = 30, thus "-0330".
    const int magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d %c%02d%02d", days[date.dayOfWeek() - 1],
                  when.day, months[when.month - 1], when.year, when.hour, when.minute, when.second,
                  offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    return text;
}

std::string encodedHeaderText(const std::string& text)
{
    bool plain = true;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 128) plain = false;
    }
    if (plain) return text;
    const QByteArray utf8 = platform::fromCp1252(text).toUtf8();
    // Each encoded word carries at most 45 bytes (60 characters of base64), cut between
    // characters, so that every line stays under 78 characters.
    std::string encoded;
    qsizetype start = 0;
    while (start < utf8.size()) {
        // If byte 45 is the second byte of a character, end steps back to 44 and that character
        // opens the next word. A UTF-8 character has at most 4 bytes, so a word is never empty.
        qsizetype end = std::min<qsizetype>(start + 45, utf8.size());
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
        // The space marks a continuation line; mail readers drop the break between adjacent
        // encoded words, so the text joins without a gap.
        if (!encoded.empty()) encoded += "\r\n ";
        encoded += "=?UTF-8?B?" + utf8.mid(start, end - start).toBase64().toStdString() + "?=";
        start = end;
    }
    return encoded;
}

std::string transmittedBody(const std::string& body)
{
    std::string out;
    out.reserve(body.size() + body.size() / 16 + 2);
    bool lineStart = true;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < body.size() && body[i + 1] == '\n') ++i;
            out += "\r\n";
            // The flag also starts as true, so a dot that opens the body is doubled too: a line
            // "." travels as "..", while "a.b" stays as it is.
            lineStart = true;
            continue;
        }
        if (lineStart && c == '.') out += '.';
        out += c;
        lineStart = false;
    }
    return out;
}

}  // namespace vovevez
