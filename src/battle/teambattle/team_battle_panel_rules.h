// The team battle panel's rules that need no window: the map families and their picture names, the
// bars, the hero name line, the member markers, the building stages, the safe zones and the command
// shapes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The maps of the team battle mode fall into families A..D by their pictures and texts; maps 17004 and
// 17005 belong to the mode but to none of them.
enum class TTeamMapFamily : uint8_t { None, A, B, C, D };

// Every map of the team battle mode (the panel replaces the control panel there).
bool IsTeamBattleMap(int32_t map);
TTeamMapFamily TeamMapFamily(int32_t map);
// Maps 17011..17090: the reduced interface (no attack button, skills loaded at battle start).
bool IsReducedTeamMap(int32_t map);
// The family's base of skill and state ids (4078, 4130, 4146, 4246); 0 for no family.
int32_t TeamFamilyBase(TTeamMapFamily family);
// The picture name of a skill id by the family rule; empty for no family or an id below the base. In
// family C the skill whose level-1 id (`headerId`) is 4246 has "Dota3_00" whatever its level's id.
std::string TeamSkillPictureName(TTeamMapFamily family, int32_t skillId, int32_t headerId);
inline std::string TeamSkillPictureName(TTeamMapFamily family, int32_t skillId) {
  return TeamSkillPictureName(family, skillId, skillId);
}
// The picture name of state icon n (1..); empty outside the family's icon count.
std::string TeamStateIconName(TTeamMapFamily family, int32_t n);
// The built-in description sentence of a family's skill (index skill id - base - 1 into the family's
// table of 48, 12, 100 or 44 texts); empty for no family or an index outside the table.
std::string TeamSkillText(TTeamMapFamily family, int32_t skillId);

// A bar's width: 185 x value div maximum in 64 bits, clamped to 0..185; 0 when the maximum is not
// above 0.
int32_t TeamBarWidth(int64_t value, int64_t maximum);
// The frame 0..15 of the cooldown strip for a skill used `elapsedMs` ago; none once the cooldown has run
// out (or for a cooldown too short to divide into 16 frames).
std::optional<int32_t> CooldownFrame(uint32_t elapsedMs, uint16_t cooldownSeconds);
// At most `limit` bytes of a GB text, never ending inside a two-byte character.
std::string CutAtCharacter(const std::string& text, size_t limit);

// A member marker's screen point from its map position on maps 17001..17003 (division truncating
// toward zero); none on other maps.
struct TScreenPoint {
  int32_t X = 0, Y = 0;
};
std::optional<TScreenPoint> MemberMarkerPoint(int32_t map, int32_t mapX, int32_t mapY);

// A damaged building's stage: 0 high, 1 middle, 2 low, from HP v against the maximum M.
int32_t BuildingStage(int64_t hp, int64_t maximum);
// The building (1..7) of an NPC kind; 0 for others.
int32_t BuildingOfNpcKind(int32_t npcKind);

// The safe zones of the team battle maps: the own fighter's cell (row, column) where an action is
// refused; `byMouse` takes the mouse's rule on map 17339.
bool InTeamSafeZone(int32_t map, int32_t row, int32_t column, bool byMouse);

// The battle's target shape for a skill slot's shape byte (2 gives 1, 3 gives 8, 0 and 1 give 4);
// none leaves the shape as it is.
std::optional<uint8_t> TeamSkillShape(uint8_t shape);
// The skills whose command takes area 0 whatever the hero tables say.
bool SkillTakesNoArea(int32_t skillId);
