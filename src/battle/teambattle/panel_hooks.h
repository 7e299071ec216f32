// What message 252 asks of the team battle panel (Tzeb_Warkind_19_Form): the displayed and own hero, the
// command mode, the skill slots, the state icons, the member markers and the building pictures. The
// panel fills TeamBattlePanel while it exists; the default object answers as if there were no panel, so
// every call is skipped while none exists.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

// A team member's marker on the mini-map (id 0: empty marker).
struct TeamMemberMarker {
  int32_t PersonId = 0;
  int32_t MapX = 0, MapY = 0, MapNumber = 0;
  int32_t ScreenY = 0, ScreenX = 0;
};
inline constexpr int32_t kTeamMemberMarkers = 7;
using TTeamMemberMarkers = std::array<TeamMemberMarker, kTeamMemberMarkers>;

class TTeamBattlePanelHooks {
 public:
  virtual ~TTeamBattlePanelHooks() = default;
  // The panel exists: all the other members act only then.
  virtual bool Exists() = 0;
  virtual uint8_t DisplayedHero() = 0;
  virtual void SetDisplayedHero(uint8_t /*record*/) = 0;
  virtual uint8_t OwnHero() = 0;
  virtual void SetOwnHero(uint8_t /*record*/) = 0;
  virtual uint8_t CommandMode() = 0;
  virtual void SetCommandMode(uint8_t /*mode*/) = 0;
  // The four skill slots from the displayed hero's definition (level-1 entries); one slot from a level.
  virtual void LoadHeroSkills() = 0;
  virtual void LoadSkillLevel(uint8_t /*skill*/, uint8_t /*level*/) = 0;
  // The id of an active skill in slot 1..4 (none for a passive or empty slot).
  virtual std::optional<int32_t> ActiveSkillOfSlot(uint8_t /*slot*/) = 0;
  virtual void NoteSkillUsed(int32_t /*skillId*/) = 0;
  virtual void RebuildStateIcons(uint8_t /*record*/) = 0;
  virtual void ClearStateIcons() = 0;
  // The seven member markers (null without a panel) and the placing of marker 1..7 on the mini-map.
  virtual TTeamMemberMarkers* MemberMarkers() = 0;
  virtual void PlaceMemberMarker(int32_t /*member*/) = 0;
  virtual void ShowBuildingDamage(int32_t /*npcSlot*/, int32_t /*hp*/, int32_t /*building*/) = 0;
};

// Never null: the panel's object while it exists, otherwise a default one.
TTeamBattlePanelHooks& TeamBattlePanel();
// The panel sets itself on creation and null on freeing.
void SetTeamBattlePanel(TTeamBattlePanelHooks* panel);
