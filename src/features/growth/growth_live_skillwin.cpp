// The growth service's members of the bonus totals and the prospecting radar, and the hooks of the bonus
// panel and the practice commands. The totals are the life-skill model's and exist only with it.
#include "features/growth/growth_live.h"
#include "features/growth/lifeskills/high_level_skill.h"
#include "features/growth/lifeskills/practice_skill_form.h"
#include "features/growth/lifeskills/radar_form.h"
#include "hud/practice_choice_hook.h"
#include "items/bonus_panel_hook.h"

namespace {

// The inventory window draws the bonus panel and the command menu's practice commands open the
// practice-skill choice; set here, where the growth service is, so that both come with it.
const bool kSkillwinHooksSet = (BonusPanelDraw = &Tmav_HighLevelSkill::DrawBonusPanel,
                                PracticeChoiceOpen = &OpenPracticeSkillChoice, true);

}  // namespace

void TGrowthLive::RecalcGearBonuses(uint8_t flag) {
  if (Tmav_HighLevelSkill::Present) Tmav_HighLevelSkill::RecalcGearBonuses(flag);
}

void TGrowthLive::RecalcWorkBonuses(uint8_t /*flag*/) {
  if (Tmav_HighLevelSkill::Present) Tmav_HighLevelSkill::RecalcWorkBonuses();
}

void TGrowthLive::AdjustWorkItemBonus(uint16_t item, int32_t change) {
  if (Tmav_HighLevelSkill::Present) Tmav_HighLevelSkill::AdjustWorkItemBonus(item, change);
}

void TGrowthLive::ShowProspectRadar(uint32_t now, uint8_t radarState, uint16_t resource, uint8_t direction) {
  Tmav_Radar::ShowGuidance(now, radarState, resource, direction);
}

void TGrowthLive::SetRadarState(uint8_t radarState) {
  if (mav_Radar != nullptr) mav_Radar->grade = radarState;
}
