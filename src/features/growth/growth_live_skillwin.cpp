// The growth service's members of the bonus totals and their panel, the practice commands' choice and the
// prospecting radar. The totals are the life-skill model's and exist only with it.
#include "features/growth/growth_live.h"
#include "features/growth/lifeskills/practice_skill_form.h"
#include "features/growth/lifeskills/radar_form.h"
#include "features/kit/high_level_skill.h"

void TGrowthLive::RecalcGearBonuses(uint8_t flag) {
  if (Tmav_HighLevelSkill::Present) Tmav_HighLevelSkill::RecalcGearBonuses(flag);
}

void TGrowthLive::RecalcWorkBonuses(uint8_t /*flag*/) {
  if (Tmav_HighLevelSkill::Present) Tmav_HighLevelSkill::RecalcWorkBonuses();
}

void TGrowthLive::AdjustWorkItemBonus(uint16_t item, int32_t change) {
  if (Tmav_HighLevelSkill::Present) Tmav_HighLevelSkill::AdjustWorkItemBonus(item, change);
}

void TGrowthLive::DrawBonusPanel(int32_t x, int32_t y, uint8_t layout, bool bagButtonShown) {
  Tmav_HighLevelSkill::DrawBonusPanel(x, y, layout, bagButtonShown);
}

void TGrowthLive::OpenPracticeChoice(uint8_t kind) {
  OpenPracticeSkillChoice(kind);
}

void TGrowthLive::ShowProspectRadar(uint32_t now, uint8_t radarState, uint16_t resource, uint8_t direction) {
  Tmav_Radar::ShowGuidance(now, radarState, resource, direction);
}

void TGrowthLive::SetRadarState(uint8_t radarState) {
  if (mav_Radar != nullptr) mav_Radar->grade = radarState;
}
