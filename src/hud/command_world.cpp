// The command menu's world's shared effects: the ticker, the chat log and the control panel's channel.
#include <string>

#include "hud/command_menu.h"
#include "hud/control_form.h"
#include "hud/standard_dialogs.h"
#include "link/server_link.h"
#include "media/glyph_files.h"
#include "services/hud_services.h"
#include "services/sea_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

void TCommandWorld::Notice(const std::string& text) {
  PostTicker(text);
}

void TCommandWorld::ChatLine(const std::string& text, uint8_t kind, int32_t value, bool checkLinks) {
  if (HudServices != nullptr) HudServices->AddChatLine(text, kind, value, checkLinks);
}

// The ship control and shipyard windows set the control panel's channel along with their own.
void TCommandWorld::SelectShipChannel(int32_t channel) {
  SetPanelChannel(channel);
}

// The shipyard's stock window while it exists.
bool TCommandWorld::ShipyardStockOpen() {
  return SeaServices != nullptr && SeaServices->BuildStockPresent();
}

void TCommandWorld::SelectStockChannel(int32_t channel) {
  if (SeaServices != nullptr) SeaServices->SelectStockChannel(channel);
}

void TCommandWorld::SetShipChannel(int32_t channel) {
  SetPanelChannel(channel);
}

int32_t TCommandWorld::PanelChannel() {
  return qo_ControlForm != nullptr ? qo_ControlForm->Channel() : 0;
}

void TCommandWorld::SelectPanelChannel(int32_t channel) {
  if (qo_ControlForm != nullptr) qo_ControlForm->SelectChannel(channel);
}

void TCommandWorld::SetPanelChannel(int32_t channel) {
  if (qo_ControlForm != nullptr) qo_ControlForm->SetChannel(channel);
}
