// The own child window's members of the family and friends service and of the companion service: the
// children messages reach the window through them.
#include <cstring>

#include "features/companions/child_manager.h"
#include "features/kit/companion_live.h"
#include "features/social/child_menu.h"
#include "features/social/social_live.h"

void TSocialLive::OpenOwnChildInfo() {
  OpenChildMenu(kChildMenuResourceFilter);
}

bool TCompanionLive::ChildMenuPresent() {
  return ChildMenuOpen();
}

int32_t TCompanionLive::ChildMenuPage() {
  return ChildMenuKind();
}

// `cell` is the server's slot number minus one; the window finds the cell.
void TCompanionLive::ChildMenuShowEquipped(int32_t cell, uint16_t item, uint16_t secondValue, uint8_t grade) {
  if (Dox_ChildMenu == nullptr || Dox_ChildMenu->kind != kChildMenuEquipment || cell < 0 || cell > 255)
    return;
  Dox_ChildMenu->EquipDone(item, secondValue, static_cast<uint8_t>(cell), grade);
}

void TCompanionLive::ChildMenuShowUnequipped(int32_t cell) {
  if (Dox_ChildMenu == nullptr || Dox_ChildMenu->kind != kChildMenuEquipment || cell < 0 || cell > 255)
    return;
  Dox_ChildMenu->UnequipDone(static_cast<uint8_t>(cell));
}

// Mode 0 is the click on the own child: the function menu; 1 to 9 open the window in that kind.
void TCompanionLive::OpenChildMenuInfo(int32_t mode) {
  if (mode == 0) {
    if (ChildFunctionMenuOpener != nullptr) ChildFunctionMenuOpener();
    return;
  }
  if (mode >= kChildMenuStatus && mode <= kChildMenuResourceFilter) OpenChildMenu(static_cast<uint8_t>(mode));
}

// The four common skills (a spare byte, the level and the proficiency each) of the status pages.
void TCompanionLive::SetCareSettings(const std::string& settings) {
  if (Dox_ChildManager == nullptr) return;
  auto& skills = Dox_ChildManager->CommonSkills;
  if (settings.size() < sizeof skills) return;
  std::memcpy(skills.data(), settings.data(), sizeof skills);
}
