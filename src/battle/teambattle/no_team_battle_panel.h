// The team battle panel's answers while no panel exists: message 252 and the combatants change nothing
// on screen.
#pragma once

#include "battle/teambattle/panel_hooks.h"

class TNoTeamBattlePanel : public TTeamBattlePanelHooks {
 public:
  bool Exists() override { return false; }
  uint8_t DisplayedHero() override { return 0; }
  void SetDisplayedHero(uint8_t /*record*/) override {}
  uint8_t OwnHero() override { return 0; }
  void SetOwnHero(uint8_t /*record*/) override {}
  uint8_t CommandMode() override { return 0; }
  void SetCommandMode(uint8_t /*mode*/) override {}
  void LoadHeroSkills() override {}
  void LoadSkillLevel(uint8_t /*skill*/, uint8_t /*level*/) override {}
  std::optional<int32_t> ActiveSkillOfSlot(uint8_t /*slot*/) override { return {}; }
  void NoteSkillUsed(int32_t /*skillId*/) override {}
  void RebuildStateIcons(uint8_t /*record*/) override {}
  void ClearStateIcons() override {}
  TTeamMemberMarkers* MemberMarkers() override { return nullptr; }
  void PlaceMemberMarker(int32_t /*member*/) override {}
  void ShowBuildingDamage(int32_t /*npcSlot*/, int32_t /*hp*/, int32_t /*building*/) override {}
};
