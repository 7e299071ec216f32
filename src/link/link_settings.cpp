// The link's settings.
#include "link/link_settings.h"

#include "platform/files.h"
#include "platform/ini_file.h"

std::string ReconnectPassword = kDefaultReconnectPassword;

void ReadLinkSettings(std::string_view settingsFile) {
  ReconnectPassword = kDefaultReconnectPassword;
  if (!FileExists(settingsFile)) return;
  TIniFile ini(settingsFile);
  std::string value = ini.ReadString("Link", "ReconnectPassword", "");
  if (!value.empty()) ReconnectPassword = std::move(value);
}
