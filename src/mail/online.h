// Small services of the online features: whether the product's site can be reached, the date of
// a "Last-Modified" header, and the address of the product's home page.
#pragma once

#include <optional>
#include <string>

namespace vovevez {

// The forced-connection test: a connection to the host of the upgrade page can be made within
// the web time-out.
bool forcedConnectionTest();
// The host that test asks, as the installation names it.
std::string updateHost();
// What to tell when that host did not answer: it names the host, and does not claim that the
// computer has no connection, which the test cannot tell.
std::string updateHostDidNotAnswer();

// The date of an HTTP date in its one standard form, "Wed, 15 Jan 2003 10:00:00 GMT", as
// "mm-dd-yyyy"; nothing for any other text, or a date that does not exist or names the wrong
// weekday.
std::optional<std::string> lastModifiedDate(const std::string& header);

// Whole days from one "mm-dd-yyyy" date to another (later is positive); nothing when either is
// not a date.
std::optional<long long> daysBetween(const std::string& from, const std::string& to);

// The product's home page: the site of the installation, as a web address.
std::string homePageAddress();

// A time-out setting in seconds (fractions allowed), as milliseconds.
int timeoutSettingMilliseconds(const char* key);

}  // namespace vovevez
