#include "platform/settings.h"

#include <QSettings>

#include <map>
#include <memory>

namespace vovevez::platform {

namespace {

const std::map<std::string, std::string>& defaults()
{
    static const std::map<std::string, std::string> values = {
        {kSignInMode, "standalone"},
        {kMasterEntry, "Quvo482"},
        {kWebSite, "www.vovevez.example"},
    };
    return values;
}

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
    const auto stored = open()->value(QString::fromStdString(key));
    if (stored.isValid()) return stored.toString().toStdString();
    const auto it = defaults().find(key);
    return it == defaults().end() ? std::string() : it->second;
}

void setSetting(const std::string& key, const std::string& value)
{
    auto settings = open();
    settings->setValue(QString::fromStdString(key), QString::fromStdString(value));
    settings->sync();
}

void clearSettings()
{
    auto settings = open();
    settings->clear();
    settings->sync();
}

void useSettingsFile(const std::string& path) { settingsPath() = path; }

}  // namespace vovevez::platform
