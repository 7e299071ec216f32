// The feature lists of the attributed weapon (the burst attribute's art, an attribute to forget), the
// skills a skill item raises (kinds 37-43), the true-martial effects and the special items' claim record,
// with the group's built-in name tables.
#include <algorithm>
#include <array>
#include <string>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "features/kit/choice_list_rows.h"
#include "features/kit/harbour_tables.h"
#include "features/lists/feature_lists_stores.h"
#include "hud/list_form.h"
#include "items/attribute_weapons.h"
#include "media/item_table_view.h"
#include "services/battle_services.h"

namespace {

// The true-martial effects: names (this client's), maxima and hints.
constexpr TTrueMartialEffect kTrueMartialTable[kTrueMartialEffects] = {
    {"物理攻击", 800, "每1点增加角色物理攻1"},  {"物理防御", 800, "每1点增加角色物理防1"},
    {"爆击率", 650, "每10点增加角色爆击率1%"},  {"闪避率", 650, "每10点增加角色闪避率1%"},
    {"反击率", 450, "每10点增加角色反击率1%"},  {"自修熟练度", 500, "每10点增加自修所获得的熟练度+1"},
    {"属性点数", 250, "每10点增加任一属性1点"},
};

constexpr const char* kSkillGrades[] = {"日", "月", "星"};
// Skill items 28299..28305 open kinds 37..43.
constexpr int32_t kSkillFirstKind = 37;
constexpr int32_t kSkillLastKind = 43;
// Advanced kinds 5, 10 and 11 show their rows without a grade.
constexpr bool SkillKindWithoutGrade(uint8_t kind) {
  return kind == 5 || kind == 10 || kind == 11;
}

// The art of the burst attribute that a fist weapon also takes.
constexpr uint16_t kSkillFistBurstArt = 2708;
constexpr int32_t kSkillFistGroup = 12;
constexpr int32_t kSkillBurstArtLimit = 9999;

struct TWeaponGroupRange {
  uint16_t first, last;
  int32_t group;
};
constexpr TWeaponGroupRange kSkillWeaponGroups[] = {
    {11180, 11184, 1}, {12181, 12185, 3}, {13105, 13109, 5},
    {14095, 14099, 2}, {15119, 15123, 4}, {18120, 18124, kSkillFistGroup},
};

// The own record (1..20) of the second attribute-weapon table that holds the wielded weapon; null when
// none does.
const AttributeWeaponRecordB* WieldedRecordB() {
  if (qo_Role == nullptr) return nullptr;
  const uint16_t serial = qo_Role->WieldedWeaponSerial();
  for (int32_t number = 1; number <= 20; ++number) {
    const AttributeWeaponRecordB* record = AttributeWeaponsB.At(number);
    if (record != nullptr && record->Serial == serial) return record;
  }
  return nullptr;
}

// The weapon group of the wielded weapon's own record by its weapon item (other weapons: group 0); -1
// when no own record holds the wielded weapon, which lists no art.
int32_t WieldedWeaponGroupB() {
  const AttributeWeaponRecordB* record = WieldedRecordB();
  if (record == nullptr) return -1;
  const uint16_t weapon = record->WeaponId;
  for (const TWeaponGroupRange& range : kSkillWeaponGroups) {
    if (weapon >= range.first && weapon <= range.last) return range.group;
  }
  return 0;
}

// The art is one of the weapon group's: its catalogue list group is the group, or it is the fist art
// 2708 on a fist weapon.
bool ArtFitsWeaponGroup(uint16_t art, int32_t group) {
  TArtCatalogueFacts facts;
  if (group < 0 || BattleServices == nullptr || !BattleServices->ArtCatalogueEntry(art, facts)) return false;
  return facts.specialKind == group || (art == kSkillFistBurstArt && group == kSkillFistGroup);
}

void ShowWeaponBurstArts(const std::string& payload) {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceD, GB("请设定『爆』搭配的武功"), false, 50);
  SetValueFromPayload(form, payload);
  form.OnChoose = ChooseWeaponBurstArt;
  const int32_t group = WieldedWeaponGroupB();
  if (qo_Role != nullptr) {
    for (const ArtRecord& entry : qo_Role->Arts) {
      const uint16_t art = entry.artId;
      if (art == 0 || art > kSkillBurstArtLimit || !ArtFitsWeaponGroup(art, group)) continue;
      const std::string name = BattleServices->ArtName(art);
      form.AddLine(Format("%zu.", form.Lines.size() + 1) + name);
      form.DataList1.push_back(art);
    }
  }
  form.ShowInMode(2);
}

// The wielded serial goes with the list (Value2), so that the answer forgets the attribute of the weapon
// the list showed.
void ShowAttributesToForget() {
  const AttributeWeaponRecordB* record = WieldedRecordB();
  TDox_Form& form = BeginFeatureList(kFeaturePlaceC, GB("请选择要遗忘的属性"), true, 30);
  form.OnChoose = ChooseAttributeToForget;
  form.Value2 = qo_Role != nullptr ? qo_Role->WieldedWeaponSerial() : 0;
  if (record != nullptr) {
    const std::array<std::pair<uint8_t, uint8_t>, 2> pairs{
        {{record->Kind1, record->Level1}, {record->Kind2, record->Level2}}};
    for (const auto& [code, level] : pairs) {
      if (code == 0) continue;
      const std::string& name = ShortAttributeName(code);
      form.AddLine(GB("属性:") + name + "  " + GB(" 等级:") + Format("%d", level));
      form.DataStrings.push_back(name);
      form.DataList1.push_back(code);
    }
  }
  form.ShowInMode(1);
}

void AddSkillRow(TDox_Form& form, const std::string& text, const std::string& skill, int32_t first,
                 int32_t second, int32_t third) {
  form.AddLine(text);
  form.DataStrings.push_back(skill);
  form.DataList1.push_back(first);
  form.DataList2.push_back(second);
  form.DataList3.push_back(third);
}

std::string SkillLevelText(int32_t level) {
  return GB(" 等级:") + Format("%d", level);
}

// The life skills (tier 1) or third-tier skills with a level: `prefix` + skill + level; DataList2 holds
// the level, or the tier when `tier` is given.
void AddLevelSkills(TDox_Form& form, const std::array<LifeSkillRecord, kLifeSkills>& skills,
                    const std::string& prefix, int32_t tier) {
  for (int32_t index = 0; index < kLifeSkills; ++index) {
    const int32_t level = skills[static_cast<size_t>(index)].level;
    if (level == 0) continue;
    const std::string skill = LifeSkillNameOfIndex(index);
    AddSkillRow(form, prefix + skill + SkillLevelText(level), skill, index, tier != 0 ? tier : level, 0);
  }
}

// The advanced skills (tier 2): a kind k names life skill k - 1; a grade outside 1..3 reads as 1. In the
// advanced list (all tiers false) kinds 5, 10 and 11 show no grade; in the all-tier lists every row does.
void AddAdvancedSkills(TDox_Form& form, const std::string& prefix, bool allTiers) {
  for (const AdvancedSkillRecord& entry : qo_Role->AdvancedSkills) {
    if (entry.kind == 0) continue;
    const std::string skill = LifeSkillNameOfIndex(entry.kind - 1);
    const int32_t grade = entry.grade >= 1 && entry.grade <= 3 ? entry.grade : 1;
    std::string graded("(");
    graded += AdvancedGradeName(grade) + ")" + skill;
    const std::string text = !allTiers && SkillKindWithoutGrade(entry.kind) ? "    " + skill : graded;
    AddSkillRow(form, prefix + text + SkillLevelText(entry.level), skill, entry.kind,
                allTiers ? 2 : entry.level, entry.grade);
  }
}

void ShowSkillsForItem(int32_t kind, const std::string& payload) {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceD, GB("请选择技能"), false, 50);
  SetValueFromPayload(form, payload);
  form.OnChoose = ChooseSkillForItem;
  if (qo_Role != nullptr) {
    if (kind == 37) {
      AddLevelSkills(form, qo_Role->LifeSkills, "", 0);
    } else if (kind == 38) {
      AddAdvancedSkills(form, "", false);
    } else if (kind == 39) {
      AddLevelSkills(form, qo_Role->ThirdTierSkills, "", 0);
    } else {
      AddLevelSkills(form, qo_Role->LifeSkills, GB("一阶  "), 1);
      AddAdvancedSkills(form, GB("二阶  "), true);
      AddLevelSkills(form, qo_Role->ThirdTierSkills, GB("三阶  "), 3);
    }
  }
  form.ShowInMode(2);
}

void ShowTrueMartialEffects() {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceA, GB("真武系统"), true, 20);
  SetFeatureHeading(form, GB("真武效果            现有值/最大值"), 50);
  form.OnHover = ShowTrueMartialHint;
  for (int32_t i = 0; i < kTrueMartialEffects; ++i) {
    const TTrueMartialEffect& effect = TrueMartialEffect(i);
    const int32_t value = qo_Role != nullptr ? qo_Role->FeatureWords[static_cast<size_t>(i)] : 0;
    form.AddLine("    " + PadRight(Utf8ToGb(effect.name), 20) + Format("%d/%d", value, effect.maximum));
  }
  form.ShowInMode(2);
}

}  // namespace

const TTrueMartialEffect& TrueMartialEffect(int32_t index) {
  CheckRange(index, 0, kTrueMartialEffects - 1);
  return kTrueMartialTable[index];
}

std::string ShortAttributeName(int32_t code) {
  std::string name = WeaponAttributeName(code);
  if (name.empty()) throw ERangeError();
  return name;
}

std::string LifeSkillNameOfIndex(int32_t index) {
  CheckRange(index, 0, kLifeSkills - 1);
  return LifeSkillNames[index + 1];
}

std::string AdvancedGradeName(int32_t grade) {
  CheckRange(grade, 1, 3);
  return Utf8ToGb(kSkillGrades[grade - 1]);
}

bool ShowStoreSkillList(int32_t kind, const std::string& payload) {
  if (kind >= kSkillFirstKind && kind <= kSkillLastKind) {
    ShowSkillsForItem(kind, payload);
    return true;
  }
  switch (kind) {
    case 23:
      ShowWeaponBurstArts(payload);
      return true;
    case 24:
      ShowAttributesToForget();
      return true;
    case 45:
      ShowTrueMartialEffects();
      return true;
    case 46:
      ShowItemCountRecords(GB("特殊物品领取纪录"), GB("物品名              已领取/可领取"), payload);
      return true;
    default:
      return false;
  }
}
