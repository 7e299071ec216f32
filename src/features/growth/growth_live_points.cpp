// The growth service's members of the point windows: the attribute window of message 176 and the limit
// table of the point distribution window.
#include "features/growth/growth_live.h"
#include "features/growth/points/attribute_points.h"
#include "features/growth/points/drill_points.h"

void TGrowthLive::OpenAttributeWindow(const std::array<uint8_t, 7>& values, int32_t mode,
                                      int32_t secondMode) {
  OpenTransmigration(values, mode, secondMode);
}

void TGrowthLive::CloseAttributeWindow() {
  CloseTransmigration();
}

bool TGrowthLive::ArtRequirementWindowExists(TArtRequirementWindow window) {
  if (window == TArtRequirementWindow::SkillPoints) return zeb_DrillWugon != nullptr;
  return false;
}

void TGrowthLive::SetArtRequirement(TArtRequirementWindow window, int32_t entry,
                                    const TArtRequirement& requirement) {
  if (window != TArtRequirementWindow::SkillPoints || zeb_DrillWugon == nullptr || entry < 0 ||
      entry >= Tzeb_DrillWugon::kTableEntries)
    return;
  zeb_DrillWugon->limits[static_cast<size_t>(entry)] = {requirement.level, requirement.amount,
                                                        requirement.artId};
}
