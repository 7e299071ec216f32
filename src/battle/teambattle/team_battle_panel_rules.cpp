// The team battle panel's window-free rules: map families, picture names, bars, the name line, marker
// points, building stages, safe zones and command shapes.
#include "battle/teambattle/team_battle_panel_rules.h"

#include <algorithm>
#include <iterator>

#include "common/format.h"
#include "common/ranges.h"

// Stateless lookups that turn map, skill and NPC ids into the panel's names, numbers and points. A
// map id is classified into a family first, and the family then supplies the base that turns a
// skill id into a small number for picture names and texts. Maps 17004 and 17005 pass as battle
// maps yet have family None, so they get empty names and texts. Inputs with no match give an empty
// string, none, 0 or false, depending on the return type.
bool IsTeamBattleMap(int32_t map) {
  return Within(map, 17001, 17005) || TeamMapFamily(map) != TTeamMapFamily::None;
}

TTeamMapFamily TeamMapFamily(int32_t map) {
  if (Within(map, 17001, 17003)) return TTeamMapFamily::A;
  if (IsReducedTeamMap(map)) return TTeamMapFamily::B;
  // The ids have gaps: 17173 lies between two accepted values and still gives None.
  if (map == 17128 || map == 17129 || Within(map, 17164, 17172) || map == 17174 || map == 17175 ||
      Within(map, 17316, 17333))
    return TTeamMapFamily::C;
  if (Within(map, 17339, 17341)) return TTeamMapFamily::D;
  return TTeamMapFamily::None;
}

bool IsReducedTeamMap(int32_t map) {
  return Within(map, 17011, 17090);
}

// A family's first skill is base + 1, so 4079 in family A becomes number 1.
int32_t TeamFamilyBase(TTeamMapFamily family) {
  switch (family) {
    case TTeamMapFamily::A:
      return 4078;
    case TTeamMapFamily::B:
      return 4130;
    case TTeamMapFamily::C:
      return 4146;
    case TTeamMapFamily::D:
      return 4246;
    case TTeamMapFamily::None:  // a map of no family numbers no skills
      return 0;
  }
  return 0;
}

std::string TeamSkillPictureName(TTeamMapFamily family, int32_t skillId, int32_t headerId) {
  const int32_t n = skillId - TeamFamilyBase(family);
  // The base id itself passes with n = 0; only lower ids are refused.
  if (n < 0) return {};
  switch (family) {
    case TTeamMapFamily::A:
      return Format("Dota%d", n);
    case TTeamMapFamily::B:
      return Format("Dota_%d", n);
    case TTeamMapFamily::C:
      // 4246 is 4146 + 100 here but also family D's base, so the family has to come from the map,
      // never from the skill id.
      return headerId == 4246 ? std::string("Dota3_00") : Format("Dota3_%d", n);
    case TTeamMapFamily::D:
      return Format("Dota5_%d", n);
    case TTeamMapFamily::None:  // a map of no family shows no skill pictures
      return {};
  }
  return {};
}

std::string TeamStateIconName(TTeamMapFamily family, int32_t n) {
  switch (family) {
    case TTeamMapFamily::A:
      // Icon numbers are shifted by 63: n = 1 gives "Dota64" and n = 48 gives "Dota111".
      return Within(n, 1, 48) ? Format("Dota%d", 63 + n) : std::string();
    case TTeamMapFamily::B:
      return Within(n, 1, 12) ? Format("Dota2_%d", n) : std::string();
    case TTeamMapFamily::C:
      if (n == 100) return "Dota4_00";
      return Within(n, 1, 99) ? Format("Dota4_%d", n) : std::string();
    case TTeamMapFamily::D:
      return Within(n, 1, 44) ? Format("Dota6_%d", n) : std::string();
    case TTeamMapFamily::None:  // a map of no family shows no state icons
      return {};
  }
  return {};
}

std::string TeamSkillText(TTeamMapFamily family, int32_t skillId) {
  // The families' tables hold one sentence per skill; this client's tables are neutral sentences by
  // the skill's place in its family.
  static const std::string* const kSentences[] = {
      &GB("范围内友军增加攻击力。"), &GB("对目标造成伤害。"),     &GB("短时间内提高自身防御。"),
      &GB("恢复范围内友军的气。"),   &GB("使目标暂时无法行动。"), &GB("提高自身的移动速度。"),
      &GB("对范围内敌军造成伤害。"), &GB("降低目标的装甲。"),
  };
  // Indexed by the enum's value, so the order must stay None, A, B, C, D.
  static constexpr int32_t kTableSizes[] = {0, 48, 12, 100, 44};
  const int32_t index = skillId - TeamFamilyBase(family) - 1;
  if (family == TTeamMapFamily::None || !Within(index, 0, kTableSizes[static_cast<int32_t>(family)] - 1))
    return {};
  // The eight sentences repeat: skill 4087 in family A has index 8 and shows the first one again.
  return *kSentences[static_cast<size_t>(index) % std::size(kSentences)];
}

int32_t TeamBarWidth(int64_t value, int64_t maximum) {
  constexpr int64_t kFull = 185;
  if (maximum <= 0) return 0;
  // Multiplying before dividing keeps the fraction: 50 of 200 gives 9250 / 200 = 46.
  return static_cast<int32_t>(std::clamp<int64_t>(kFull * value / maximum, 0, kFull));
}

std::optional<int32_t> CooldownFrame(uint32_t elapsedMs, uint16_t cooldownSeconds) {
  const uint32_t period = uint32_t{cooldownSeconds} * 1000u;
  // A zero cooldown ends here, before the division below.
  if (elapsedMs >= period || period / 16 == 0) return std::nullopt;
  // For 8 seconds a step is 500 ms, so 3200 ms gives frame 6.
  return static_cast<int32_t>(elapsedMs / (period / 16));
}

std::string CutAtCharacter(const std::string& text, size_t limit) {
  size_t end = 0;
  while (end < text.size()) {
    // A high byte counts as a pair unless it is the last byte. With one ASCII letter and two
    // pairs, a limit of 4 keeps 3 bytes.
    const size_t step = static_cast<unsigned char>(text[end]) >= 0x80 && end + 1 < text.size() ? 2 : 1;
    if (end + step > limit) break;
    end += step;
  }
  return text.substr(0, end);
}

std::optional<TScreenPoint> MemberMarkerPoint(int32_t map, int32_t mapX, int32_t mapY) {
  const int64_t x = mapX, y = mapY;
  switch (map) {
    case 17001:
      // The axes swap: map y drives screen X. Position (87, 83) gives 2400 / 40 + 719 = 779 and
      // 2720 / 68 + 119 = 159.
      return TScreenPoint{static_cast<int32_t>((y * 60 - 2580) / 40 + 719),
                          static_cast<int32_t>((x * 40 - 760) / 68 + 119)};
    case 17002:
      return TScreenPoint{static_cast<int32_t>((y * 60 - 2820) / 39 + 729),
                          static_cast<int32_t>((x * 50 - 800) / 81 + 69)};
    case 17003:
      return TScreenPoint{static_cast<int32_t>((y * 60 - 2820) / 32 + 729),
                          static_cast<int32_t>((x * 50 - 800) / 86 + 19)};
    default:
      return std::nullopt;
  }
}

int32_t BuildingStage(int64_t hp, int64_t maximum) {
  // With a maximum of 900, 299 is stage 2, 300 to 599 stage 1, and 600 stage 0.
  if (hp < maximum / 3) return 2;
  if (hp >= (2 * maximum) / 3) return 0;
  return 1;
}

int32_t BuildingOfNpcKind(int32_t npcKind) {
  if (npcKind == 60328) return 1;
  if (Within(npcKind, 60329, 60332)) return npcKind - 60327;
  if (npcKind == 60880) return 6;
  if (npcKind == 60881) return 7;
  return 0;
}

bool InTeamSafeZone(int32_t map, int32_t row, int32_t column, bool byMouse) {
  switch (map) {
    case 17128:
      return row == 27 && Within(column, 59, 63);
    case 17129:
      return row == 88 && Within(column, 54, 58);
    case 17339:
      // The mouse rule ignores the column: row 100, column 10 is refused by mouse only.
      return byMouse ? row >= 98 : Within(row, 106, 112) && Within(column, 57, 75);
    default:
      return false;
  }
}

std::optional<uint8_t> TeamSkillShape(uint8_t shape) {
  switch (shape) {
    case 0:
    case 1:
      return 4;
    case 2:
      return 1;
    case 3:
      return 8;
    default:
      return std::nullopt;
  }
}

bool SkillTakesNoArea(int32_t skillId) {
  // Matched by id alone, without a family; 4062 lies below every family base.
  return skillId == 4062 || skillId == 4089 || skillId == 4091 || skillId == 4110 || skillId == 4126;
}
