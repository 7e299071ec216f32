// The stage controller's answers to the HUD's server choice lists: the death notices and the child's shop
// items of the per-character settings, the main window's edition flags and the option switches window.
#include <string>
#include <vector>

#include "shell/game_set.h"
#include "shell/main_window.h"
#include "shell/stage_ctrl.h"
#include "tools/special_form.h"
#include "ui/window_manager.h"

std::vector<std::string> Tqo_StageCtrl::DeathNoticeList(int32_t which) {
  if (qo_GameSet == nullptr) return {};
  const std::deque<std::string>& notes = which == 1 ? qo_GameSet->DeathNotes : qo_GameSet->KillerNotes;
  return {notes.begin(), notes.end()};
}

std::vector<uint16_t> Tqo_StageCtrl::ChildShopItems() {
  std::vector<uint16_t> items;
  if (qo_GameSet != nullptr) qo_GameSet->CollectTradableItems(items);
  return items;
}

// The main window's edition flags (it sets A and B when it is made).
bool Tqo_StageCtrl::AnyEditionFlag() {
  return Form1 != nullptr && (Form1->EditionFlagA != 0 || Form1->EditionFlagB != 0 ||
                              Form1->EditionFlagC != 0 || Form1->EditionFlagD != 0);
}

void Tqo_StageCtrl::ReturnToOptionSwitches() {
  if (qo_SpecialForm != nullptr && qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, qo_SpecialForm);
}
