// The payment site's setting.
#include "common/payment_settings.h"

#include "common/settings_reader.h"
#include "common/text_utils.h"
#include "platform/files.h"

// Keeps the payment site's root in one global, whose emptiness means not set up.
std::string PaymentHost;

void ReadPaymentSettings(std::string_view settingsFile) {
  // Cleared before the early returns so that a repeated read cannot keep an old host.
  PaymentHost.clear();
  if (!FileExists(settingsFile)) return;
  std::string host = TrimBlanks(TSettingsReader(settingsFile).String("Payment", "Host", ""));
  while (!host.empty() && host.back() == '/') host.pop_back();
  // A value of slashes alone ends here instead of becoming a bare scheme.
  if (host.empty()) return;
  if (host.find("://") == std::string::npos) host = "https://" + host;
  PaymentHost = std::move(host);
}

bool PaymentConfigured() {
  return !PaymentHost.empty();
}

std::string PaymentAddress(std::string_view path) {
  if (PaymentHost.empty()) return {};
  return PaymentHost + std::string(path);
}
