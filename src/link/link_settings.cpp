// The link's settings.
#include "link/link_settings.h"

#include "common/settings_reader.h"
#include "platform/files.h"

// Holds one settings value, which ReadLinkSettings first resets to the default and then replaces
// only if the file supplies a non-empty text.
std::string ReconnectPassword = kDefaultReconnectPassword;

void ReadLinkSettings(std::string_view settingsFile) {
  ReconnectPassword = kDefaultReconnectPassword;
  if (!FileExists(settingsFile)) return;
  std::string value = TSettingsReader(settingsFile).String("Link", "ReconnectPassword", "");
  if (!value.empty()) ReconnectPassword = std::move(value);
}
