// The learning rules of dat\KFLearn.dat and the check that tells the player the first requirement of an
// art that the own character does not meet, before a study is asked of the server.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#pragma pack(push, 1)
// One 86-byte rule.
struct KFLearnRule {
  uint8_t Unread0;
  uint16_t ArtId;
  uint8_t Unread3;
  int16_t School;   // 0 any school
  uint8_t SexRule;  // 0 male only, 1 female only, 2 barred to the self-castrated for listed arts, 3 them only
  int16_t GoodEvilMin;
  int16_t GoodEvilMax;
  uint8_t ForbiddenSkill;  // 0, 73, 170 or 172
  std::array<uint8_t, 3> SkillCodes;
  std::array<uint8_t, 3> SkillMinimums;
  std::array<uint8_t, 2> BasicSkillCodes;  // 1..15
  uint16_t BasicSkillMinimums[2];          // plain arrays: the record's words are not aligned
  uint16_t PrerequisiteArts[3];
  uint16_t PrerequisiteValues[3];
  std::array<uint8_t, 8> AttributeCodes;
  std::array<uint8_t, 2> Unread44;
  int32_t AttributeValues[8];
  int32_t ItemLow;  // 0 no item needed
  int32_t ItemHigh;
};
#pragma pack(pop)
static_assert(sizeof(KFLearnRule) == 86);
static_assert(offsetof(KFLearnRule, School) == 4 && offsetof(KFLearnRule, ForbiddenSkill) == 11 &&
              offsetof(KFLearnRule, BasicSkillMinimums) == 20 &&
              offsetof(KFLearnRule, PrerequisiteArts) == 24 && offsetof(KFLearnRule, AttributeCodes) == 36 &&
              offsetof(KFLearnRule, AttributeValues) == 46 && offsetof(KFLearnRule, ItemLow) == 78);

// What the check reads of the learner (the own character's values).
struct TLearnerFacts {
  struct LearntArt {
    uint16_t Art = 0;
    uint16_t Value = 0;  // raw level value
  };
  bool MasterStudy = false;  // a study with the master is under way
  uint16_t School = 0;
  uint8_t Sex = 0;  // 1 male, 2 female
  bool SelfCastrated = false;
  std::array<LearntArt, 50> Arts{};
  uint8_t SchoolSkill = 0;
  uint16_t Reading = 0, Trading = 0;
  std::array<uint16_t, 15> BasicSkills{};  // codes 1..15
  uint8_t Strength = 0, Courage = 0, Comprehension = 0, Fortune = 0, Composure = 0, Agility = 0;
  uint8_t Constitution = 0, PkValue = 0;
  int32_t Attack = 0, Defence = 0, KillingAura = 0;
  uint32_t CombatExperience = 0, Fame = 0, JianghuExperience = 0;
  int16_t GoodEvil = 0, ArtTendency = 0;
  std::vector<uint16_t> ThirdBagItems;  // the slots in use of the third bag (at most 515)
};

// The names the failure texts carry: an art's catalogue name and an item's definition name.
struct TLearnRuleNames {
  std::function<std::string(int32_t art)> art;
  std::function<std::string(int32_t item)> item;
};

// The first rule of the art among the rules; null when it has none.
const KFLearnRule* FindLearnRule(const std::vector<KFLearnRule>& rules, int32_t art);
// The first requirement of the rule that the learner misses, as its text; empty when every one is met.
std::string CheckLearnRule(const KFLearnRule& rule, const TLearnerFacts& learner,
                           const TLearnRuleNames& names);
// The art is barred to self-castrated characters under sex rule 2.
bool BarredToSelfCastrated(int32_t art);

// The own character's facts (zero without one); the master-study flag comes from the hook.
TLearnerFacts OwnLearnerFacts();
// The command window's master-study flag (set when the master is asked to teach, cleared when the
// learning window closes); empty: no study under way.
extern std::function<bool()> MasterStudyUnderWay;
