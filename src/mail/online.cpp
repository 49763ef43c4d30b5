/*
 * Reads the web and time-out settings, tests whether the update host can be reached, and converts
 * and compares dates. Settings are read anew on each call, so a changed setting takes effect at
 * the next one. The two date functions fit together: lastModifiedDate gives the month-first form
 * that daysBetween reads through dateOf. Failures come back as an empty value or false, and no
 * function here shows a message.
 */
#include "mail/online.h"

#include <QDate>
#include <QRegularExpression>
#include <QUrl>

#include "platform/network.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace vovevez {

namespace {

std::optional<QDate> dateOf(const std::string& monthDayYear)
{
    static const QRegularExpression form("^(\\d{2})-(\\d{2})-(\\d{4})$");
    const auto match = form.match(QString::fromStdString(monthDayYear));
    if (!match.hasMatch()) return std::nullopt;
    // The text is month first, QDate wants year, month, day. A date such as "02-30-2004" fits the
    // pattern and is refused by isValid.
    const QDate date(match.captured(3).toInt(), match.captured(1).toInt(), match.captured(2).toInt());
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

}  // namespace

int timeoutSettingMilliseconds(const char* key)
{
    // A negative setting counts as 0. The multiplication comes before the cast, so "2.5" becomes
    // 2500 and not 2000.
    return static_cast<int>(std::max(0.0, platform::Val(platform::setting(key))) * 1000);
}

std::string updateHost()
{
    const QUrl page(QString::fromStdString(platform::setting(platform::kUpgradePage)));
    return page.isValid() ? page.host().toStdString() : std::string();
}

std::string updateHostDidNotAnswer()
{
    const std::string host = updateHost();
    if (host.empty()) return "No update host is set up for this installation (setting " + std::string(platform::kUpgradePage) + ").";
    return "The update host " + host + " did not answer. It may be down, or this computer may not be connected to the internet; try again later.";
}

bool forcedConnectionTest()
{
    const QUrl page(QString::fromStdString(platform::setting(platform::kUpgradePage)));
    if (!page.isValid() || page.host().isEmpty()) return false;
    // A port written in the address wins; otherwise "http" means 80 and every other scheme 443.
    const int port = page.port(page.scheme() == "http" ? 80 : 443);
    return platform::canConnect(page.host().toStdString(), static_cast<std::uint16_t>(port),
                                timeoutSettingMilliseconds(platform::kHttpTimeout));
}

std::optional<std::string> lastModifiedDate(const std::string& header)
{
    static const QRegularExpression form(
        "^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), (\\d{2}) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) (\\d{4}) "
        "(\\d{2}):(\\d{2}):(\\d{2}) GMT$");
    // The names lie end to end, three letters each, so position / 3 + 1 is the number: "Mar" is
    // found at 6 and gives 3. The days work the same way and start at Monday = 1, as QDate counts.
    static const QString months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    static const QString days = "MonTueWedThuFriSatSun";
    const auto match = form.match(QString::fromStdString(header));
    if (!match.hasMatch()) return std::nullopt;
    const int month = static_cast<int>(months.indexOf(match.captured(3))) / 3 + 1;
    const QDate date(match.captured(4).toInt(), month, match.captured(2).toInt());
    if (!date.isValid() || date.dayOfWeek() != days.indexOf(match.captured(1)) / 3 + 1) return std::nullopt;
    // Second 60 is let through for a leap second. The time is only checked; the date returned
    // stays the GMT one and is not moved to local time.
    if (match.captured(5).toInt() > 23 || match.captured(6).toInt() > 59 || match.captured(7).toInt() > 60)
        return std::nullopt;
    return date.toString("MM-dd-yyyy").toStdString();
}

std::optional<long long> daysBetween(const std::string& from, const std::string& to)
{
    const auto start = dateOf(from);
    const auto end = dateOf(to);
    if (!start || !end) return std::nullopt;
    // From "01-30-2004" to "02-02-2004" gives 3; the reverse gives -3.
    return start->daysTo(*end);
}

std::string homePageAddress()
{
    std::string site = platform::setting(platform::kWebSite);
    // Without a scheme QUrl would take the host name for a path, so one is put in front before
    // parsing.
    if (site.find("://") == std::string::npos) site = "https://" + site;
    QUrl url(QString::fromStdString(site));
    if (url.path().isEmpty()) url.setPath("/");
    return url.toString().toStdString();
}

}  // namespace vovevez
