// The companion service's mercenary window members: the owned mercenaries' list from the server fills
// the window, opens it in the mode the merchant asked for, or closes it.
#include "features/kit/companion_live.h"
#include "features/organisations/mercenary_form.h"

bool TCompanionLive::MercenaryFormPresent() {
  return fy_MercenaryForm != nullptr;
}

uint8_t TCompanionLive::MercenaryFormMode() {
  return fy_MercenaryForm != nullptr ? fy_MercenaryForm->requestedMode : 0;
}

void TCompanionLive::SetMercenaryList(const std::vector<TMercenaryEntry>& entries) {
  MercenaryWindow().entries = entries;
}

size_t TCompanionLive::MercenaryListSize() {
  return fy_MercenaryForm != nullptr ? fy_MercenaryForm->entries.size() : 0;
}

void TCompanionLive::RefreshFirstMercenary(uint16_t level, int32_t experience, int32_t qi, int32_t maxQi) {
  if (fy_MercenaryForm == nullptr || fy_MercenaryForm->entries.empty()) return;
  TMercenaryEntry& first = fy_MercenaryForm->entries.front();
  first.level = level;
  first.experience = experience;
  first.qi = qi;
  first.maxQi = maxQi;
}

void TCompanionLive::OpenMercenaryForm() {
  Tfy_MercenaryForm& window = MercenaryWindow();
  window.OpenMode(window.requestedMode);
}

void TCompanionLive::CloseMercenaryForm() {
  if (fy_MercenaryForm != nullptr) fy_MercenaryForm->Close();
}
