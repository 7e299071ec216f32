// The ticker notice posted through the heads-up display's services.
#include "services/ticker.h"

#include "services/hud_services.h"

void PostTicker(const std::string& text, int32_t colour) {
  if (HudServices != nullptr) HudServices->PostTickerNotice(text, colour);
}
