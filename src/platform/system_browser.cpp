// The system browser over SDL, or a record of the addresses under the null backend.
#include "platform/system_browser.h"

#include <SDL.h>

#include "platform/machine_facts.h"

namespace {

constexpr std::string_view kHttpsPrefix = "https://";

// An https address of printable ASCII without blanks: nothing the system's opener could read as an
// option, a second address or a command.
bool IsPlainHttpsAddress(std::string_view address) {
  if (address.size() <= kHttpsPrefix.size() || address.substr(0, kHttpsPrefix.size()) != kHttpsPrefix)
    return false;
  for (const char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7F || c == '"' || c == '\'' || c == '\\') return false;
  }
  return true;
}

}  // namespace

std::vector<std::string>& RecordedBrowserAddresses() {
  static std::vector<std::string> recorded;
  return recorded;
}

bool OpenInSystemBrowser(std::string_view address) {
  if (!IsPlainHttpsAddress(address)) return false;
  if (Machine().headless || SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    RecordedBrowserAddresses().emplace_back(address);
    return true;
  }
  return SDL_OpenURL(std::string(address).c_str()) == 0;
}
