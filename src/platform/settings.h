// Installation settings: values an installation chooses once (the sign-in mode, the master
// entry, the hosts of the online features). They live in one settings file with compiled-in
// defaults; tests set them through the same functions.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vovevez::platform {

// The value of a setting, without the blanks around it, or its compiled-in default when the
// installation does not set it. The key is found whatever the letter case of the file's key.
std::string setting(const std::string& key);
// A setting whose value is one of a few words: the word as `allowed` spells it, whatever the
// letter case and the blanks around it in the file; nothing when the value is none of them.
std::optional<std::string> settingChoice(const std::string& key, const std::vector<std::string>& allowed);
// Writes a setting (into the user-level file; an installation-wide file is read as fallback).
void setSetting(const std::string& key, const std::string& value);
// Forgets every installation value, so the defaults hold again.
void clearSettings();
// Makes the settings live in the given file instead of the installation's (tests).
void useSettingsFile(const std::string& path);
// The path of the settings file that is read, as a person would look for it.
std::string settingsFilePath();

// Keys.
inline constexpr const char* kSignInMode = "signin/mode";  // "standalone" or "network"
inline constexpr const char* kMasterEntry = "signin/master";  // opens the teacher page
inline constexpr const char* kWebSite = "online/website";  // the product's web site, as shown
// The online features: the page whose date tells the newest version, the address that offers
// the upgrade, the author's mailbox, where the mail goes and how long each exchange may take.
inline constexpr const char* kUpgradePage = "online/upgradepage";
inline constexpr const char* kUpgradeAddress = "online/upgrade";
inline constexpr const char* kHttpTimeout = "online/httptimeout";  // seconds
inline constexpr const char* kMailRecipient = "mail/recipient";
inline constexpr const char* kMailRecipientName = "mail/recipientname";
inline constexpr const char* kMailDns = "mail/dns";  // name servers, comma-separated; "" the resolver file's
inline constexpr const char* kMailDnsPort = "mail/dnsport";
inline constexpr const char* kMailDnsTimeout = "mail/dnstimeout";  // seconds
inline constexpr const char* kMailSmtpHost = "mail/smtphost";  // "" the exchanger the lookup finds
inline constexpr const char* kMailSmtpPort = "mail/smtpport";
inline constexpr const char* kMailSmtpTimeout = "mail/smtptimeout";  // seconds
inline constexpr const char* kMailHelo = "mail/helo";  // the name this computer gives; "" its host name

}  // namespace vovevez::platform
