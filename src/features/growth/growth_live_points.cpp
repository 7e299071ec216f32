// The growth service's members of the point windows: the attribute window of message 176 and the limit
// tables of the point distribution and offline study windows.
#include "features/growth/growth_live.h"

#include "features/growth/martial/offline_study.h"
#include "features/growth/points/attribute_points.h"
#include "features/growth/points/drill_points.h"

// Forwards the attribute window's opening and closing, and stores the art requirements the server
// sends for two other windows. TArtRequirementWindow picks the target: the skill point window or
// the offline study window. Each table lives in its window, so a requirement that arrives without
// that window is dropped.
void TGrowthLive::OpenAttributeWindow(const std::array<uint8_t, 7>& values, int32_t mode,
                                      int32_t secondMode) {
  OpenTransmigration(values, mode, secondMode);
}

void TGrowthLive::CloseAttributeWindow() {
  CloseTransmigration();
}

bool TGrowthLive::ArtRequirementWindowExists(TArtRequirementWindow window) {
  if (window == TArtRequirementWindow::SkillPoints) return zeb_DrillWugon != nullptr;
  return Mox_LogoutStudy != nullptr;
}

void TGrowthLive::SetArtRequirement(TArtRequirementWindow window, int32_t entry,
                                    const TArtRequirement& requirement) {
  // This first bound covers both windows and also keeps a negative entry away from the casts to
  // size_t.
  if (entry < 0 || entry >= kArtRequirementEntries) return;
  if (window == TArtRequirementWindow::OfflineStudy) {
    if (Mox_LogoutStudy != nullptr) Mox_LogoutStudy->requirements[static_cast<size_t>(entry)] = requirement;
    return;
  }
  // The skill point table has its own length, so an entry that passed the first test can still be
  // refused here.
  if (zeb_DrillWugon == nullptr || entry >= Tzeb_DrillWugon::kTableEntries) return;
  zeb_DrillWugon->limits[static_cast<size_t>(entry)] = {requirement.level, requirement.amount,
                                                        requirement.artId};
}
