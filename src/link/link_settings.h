// Settings of the link that live outside the code: the password of the login on the second socket
// after a server redirect.
#pragma once

#include <string>
#include <string_view>

// The password the client logs in with on the second socket; "580947" unless the settings name
// another. Never written to any log.
extern std::string ReconnectPassword;
constexpr const char* kDefaultReconnectPassword = "580947";

// Reads [Link] ReconnectPassword of the settings file (GameSetting.ini); a missing file, section, key
// or an empty value keeps the default.
void ReadLinkSettings(std::string_view settingsFile);
