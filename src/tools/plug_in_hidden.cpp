// The automation panel's two hidden pages: the disabled mini-game, study and riddle controls, the fast
// walk switch with its clear button, and the list of the own character's martial arts.
#include <optional>

#include "actors/own/own_role.h"
#include "common/language.h"
#include "link/msg_sender.h"
#include "services/battle_services.h"
#include "tools/plug_in.h"

namespace {
constexpr int32_t kFastWalkBox = 14;
constexpr uint8_t kFastWalkOn = 12, kFastWalkOff = 13;
}  // namespace

void TForm3::DisableGamePage() {
  for (int32_t n = 35; n <= 50; ++n) CheckBox(n).enabled = false;
  Label(51).enabled = false;
  ComboBox(14).enabled = ComboBox(15).enabled = false;
  CheckBox(54).enabled = CheckBox(55).enabled = CheckBox(56).enabled = false;
  Edit(33).enabled = false;
  Label(52).enabled = Label(53).enabled = false;
}

void TForm3::CheckBox14Click() {
  SendFastWalk();
}

void TForm3::SendFastWalk() {
  if (qo_MsgSender == nullptr) return;
  qo_MsgSender->SendForceAction(CheckBox(kFastWalkBox).checked ? kFastWalkOn : kFastWalkOff, std::nullopt);
}

void TForm3::Button6Click() {
  for (int32_t n = 12; n <= 24; ++n) {
    TPanelCheckBox& box = CheckBox(n);
    if (!box.checked) continue;
    box.checked = false;
    // Unticking a ticked box is a click on it.
    if (n == kFastWalkBox) CheckBox14Click();
  }
}

void TForm3::FillArtList() {
  if (qo_Role == nullptr) return;
  TPanelComboBox& list = ComboBox(16);
  for (const ArtRecord& art : qo_Role->Arts) {
    if (art.artId == 0) continue;
    list.Add(GbToDisplayText(BattleServices != nullptr ? BattleServices->ArtName(art.artId) : std::string()));
  }
  list.itemIndex = list.items.empty() ? -1 : 0;
}

void TForm3::ComboBox16Change() {
  FillArtList();
  CheckBox(51).checked = false;
}
