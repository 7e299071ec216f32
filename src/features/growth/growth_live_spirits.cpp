// The growth service's members of the ghost pet window (183/50 and 51) and the zodiac draw (169/212).
#include "features/growth/growth_live.h"

#include "features/growth/points/ghost_pet.h"
#include "features/growth/selfmade/zodiac_forms.h"

// Opens the ghost pet window and passes it single values, and starts the zodiac draw. The setters
// reach the window through the global B_DevilForm and drop their value when it is absent, so the
// window has to be opened before the values arrive.
void TGrowthLive::OpenDevilForm() {
  TB_DevilForm::OpenForm();
}

void TGrowthLive::SetDevilAge(uint16_t age) {
  if (B_DevilForm != nullptr) B_DevilForm->SetGrowth(age);
}

// The 32-bit values are shown unsigned.
void TGrowthLive::SetDevilHp(int32_t hp) {
  if (B_DevilForm != nullptr) B_DevilForm->SetHp(static_cast<uint32_t>(hp));
}

void TGrowthLive::SetDevilHunger(uint8_t hunger) {
  if (B_DevilForm != nullptr) B_DevilForm->SetHunger(hunger);
}

void TGrowthLive::SetDevilSpecialSkill(uint8_t skill) {
  if (B_DevilForm != nullptr) B_DevilForm->SetSpecialSkill(skill);
}

void TGrowthLive::SetDevilExperience(int32_t experience) {
  // The cast keeps the bits, so an incoming -1 is handed over as 4294967295.
  if (B_DevilForm != nullptr) B_DevilForm->SetExperience(static_cast<uint32_t>(experience));
}

void TGrowthLive::SetDevilMaxHp(int32_t maxHp) {
  if (B_DevilForm != nullptr) B_DevilForm->SetMaxHp(static_cast<uint32_t>(maxHp));
}

void TGrowthLive::SetDevilName(const std::string& name) {
  if (B_DevilForm != nullptr) B_DevilForm->SetName(name);
}

// The leading :: picks the free function; without it this member would call itself.
void TGrowthLive::StartZodiacDraw(int32_t sign) {
  ::StartZodiacDraw(sign);
}
