/*
 * Reads and writes installation settings through QSettings in INI format, with a built-in table
 * behind them. Each call opens its own QSettings object, and the only changeable state kept
 * between calls is the path set by useSettingsFile.
 */
#include "platform/settings.h"

#include <QSettings>
#include <QVariant>

#include <map>
#include <memory>

namespace vovevez::platform {

namespace {

// A key without an entry here reads as empty text when the file does not set it either.
const std::map<std::string, std::string>& defaults()
{
    static const std::map<std::string, std::string> values = {
        {kSignInMode, "standalone"},
        {kMasterEntry, "Quvo482"},
        {kWebSite, "www.vovevez.example"},
        {kUpgradePage, "https://www.vovevez.example/upgrades.htm"},
        {kUpgradeAddress, "https://www.vovevez.example/setup/"},
        {kHttpTimeout, "30"},
        {kMailRecipient, "prof@vovevez.example"},
        {kMailRecipientName, "Professor Devuzudo"},
        {kMailDns, ""},
        {kMailDnsPort, "53"},
        {kMailDnsTimeout, "5"},
        {kMailSmtpHost, ""},
        {kMailSmtpPort, "25"},
        {kMailSmtpTimeout, "50"},
        {kMailHelo, ""},
    };
    return values;
}

// An empty path stands for the user's normal settings file, so useSettingsFile("") returns to it.
std::string& settingsPath()
{
    static std::string path;
    return path;
}

std::unique_ptr<QSettings> open()
{
    if (!settingsPath().empty())
        return std::make_unique<QSettings>(QString::fromStdString(settingsPath()), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Vovevez", "Vovevez");
}

}  // namespace

std::string setting(const std::string& key)
{
    const auto settings = open();
    const QString wanted = QString::fromStdString(key);
    // The exact spelling wins; other letter cases are tried only when it is absent, and the first
    // match is taken.
    QVariant stored = settings->value(wanted);
    if (!stored.isValid()) {
        // A person editing the file may write "SignIn/Mode" for "signin/mode".
        for (const QString& present : settings->allKeys()) {
            if (present.compare(wanted, Qt::CaseInsensitive) == 0) {
                stored = settings->value(present);
                break;
            }
        }
    }
    // A value stored as empty counts as set and hides the default.
    if (stored.isValid()) return stored.toString().trimmed().toStdString();
    const auto it = defaults().find(key);
    return it == defaults().end() ? std::string() : it->second;
}

// The built-in default is checked against `allowed` too. With "Network" in the file and "network"
// allowed, the result is "network".
std::optional<std::string> settingChoice(const std::string& key, const std::vector<std::string>& allowed)
{
    const QString value = QString::fromStdString(setting(key));
    for (const std::string& word : allowed) {
        if (value.compare(QString::fromStdString(word), Qt::CaseInsensitive) == 0) return word;
    }
    return std::nullopt;
}

void setSetting(const std::string& key, const std::string& value)
{
    auto settings = open();
    settings->setValue(QString::fromStdString(key), QString::fromStdString(value));
    // Writes the change out now, so the object opened by the next call finds it.
    settings->sync();
}

void clearSettings()
{
    auto settings = open();
    settings->clear();
    settings->sync();
}

void useSettingsFile(const std::string& path) { settingsPath() = path; }

// Asks QSettings for the name, so the answer is right with or without a path set by
// useSettingsFile.
std::string settingsFilePath() { return open()->fileName().toStdString(); }

}  // namespace vovevez::platform
