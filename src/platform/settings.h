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

}  // namespace vovevez::platform
