// The learning-rule check: each requirement in its order, the first failure's text, and the catalogue's
// entry through the own character.
#include "battle/arts/learn_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "support/art_table_writers.h"
#include "support/scoped_global.h"

namespace {

// Each case takes a rule that asks for nothing and this learner, changes a few fields of either
// and compares the text that CheckLearnRule returns, where an empty text means that the art may be
// learnt. Names reach the check through two callbacks, so most of the tests need no catalogue. The
// last test goes through the catalogue instead, which takes the learner's facts from qo_Role and
// skips the check while a master teaches. The expected texts are GB bytes, like those the check
// returns.
TLearnerFacts Learner() {
  TLearnerFacts who;
  who.Sex = 1;
  who.School = 3;
  who.Arts[7] = {1027, 40};
  return who;
}

// Other numbers give an empty name, so a check that asked for the wrong art or item would show in
// the text.
const TLearnRuleNames kNames{
    .art = [](int32_t art) { return art == 1027 ? std::string("Taiji") : std::string(); },
    .item = [](int32_t item) { return item == 30001 ? Utf8ToGb("长生剑") : std::string(); },
};

TEST(LearnRules, EachRequirementGivesItsTextAndTheFirstFailureWins) {
  struct Case {
    const char* name;
    std::function<void(KFLearnRule&)> rule;
    std::function<void(TLearnerFacts&)> who;
    std::string text;
  };
  // Most number demands are minimums that the exact value meets. The pk value is a maximum:
  // against a limit of 10, 10 passes and 11 fails. A demand below zero and an unknown attribute
  // code are passed over without a text.
  const Case cases[] = {
      {"nothing asked", [](KFLearnRule&) {}, [](TLearnerFacts&) {}, ""},
      {"school", [](KFLearnRule& r) { r.School = 4; }, [](TLearnerFacts&) {}, GB("门派不符,无法学习")},
      {"own school", [](KFLearnRule& r) { r.School = 3; }, [](TLearnerFacts&) {}, ""},
      {"male only", [](KFLearnRule& r) { r.SexRule = 0; }, [](TLearnerFacts& w) { w.Sex = 2; },
       GB("性别不符,无法学习")},
      {"female only", [](KFLearnRule& r) { r.SexRule = 1; }, [](TLearnerFacts&) {}, GB("性别不符,无法学习")},
      {"castrated, art not barred",
       [](KFLearnRule& r) {
         r.SexRule = 2;
         // Under the same sex rule the art number decides: 1500 stays open to a castrated learner
         // and 1504 does not.
         r.ArtId = 1500;
       },
       [](TLearnerFacts& w) { w.SelfCastrated = true; }, ""},
      {"castrated, art barred",
       [](KFLearnRule& r) {
         r.SexRule = 2;
         r.ArtId = 1504;
       },
       [](TLearnerFacts& w) { w.SelfCastrated = true; }, GB("自宫者无法学习")},
      {"castrated only", [](KFLearnRule& r) { r.SexRule = 3; }, [](TLearnerFacts&) {}, GB("自宫者才可学习")},
      {"prerequisite met at its minimum",
       [](KFLearnRule& r) {
         // The demand stands in slot 1 with slot 0 left open, so an open slot is skipped and does
         // not end the search. The learner's 40 meets a minimum of 40 but not the 41 of the next
         // case.
         r.PrerequisiteArts[1] = 1027;
         r.PrerequisiteValues[1] = 40;
       },
       [](TLearnerFacts&) {}, ""},
      {"prerequisite too low",
       [](KFLearnRule& r) {
         r.PrerequisiteArts[1] = 1027;
         r.PrerequisiteValues[1] = 41;
       },
       [](TLearnerFacts&) {}, "Taiji" + GB("等级需要") + "41" + GB("级")},
      {"skill code",
       [](KFLearnRule& r) {
         // Code 0 asks for nothing, so the first text comes from code 170, which is measured on
         // Reading: 4 is below 5.
         r.SkillCodes = {0, 170, 73};
         r.SkillMinimums = {0, 5, 200};
       },
       [](TLearnerFacts& w) { w.Reading = 4; }, GB("读书识字等级需要") + "5" + GB("级")},
      {"basic skill",
       [](KFLearnRule& r) {
         // Basic skill codes count from 1, so code 12 reads BasicSkills[11], where 29 is below 30.
         // Code 16 gives no text even with a minimum of 900.
         r.BasicSkillCodes = {16, 12};
         r.BasicSkillMinimums[0] = 900;
         r.BasicSkillMinimums[1] = 30;
       },
       [](TLearnerFacts& w) { w.BasicSkills[11] = 29; }, GB("搏击格斗等级需要") + "30" + GB("级")},
      {"pk value above", [](KFLearnRule& r) { r.AttributeCodes[3] = 56, r.AttributeValues[3] = 10; },
       [](TLearnerFacts& w) { w.PkValue = 11; }, GB("pk值不可高于") + "10"},
      {"pk value at", [](KFLearnRule& r) { r.AttributeCodes[3] = 56, r.AttributeValues[3] = 10; },
       [](TLearnerFacts& w) { w.PkValue = 10; }, ""},
      {"negative experience demand",
       [](KFLearnRule& r) { r.AttributeCodes[0] = 43, r.AttributeValues[0] = -5; }, [](TLearnerFacts&) {},
       ""},
      {"experience", [](KFLearnRule& r) { r.AttributeCodes[0] = 68, r.AttributeValues[0] = 7; },
       [](TLearnerFacts& w) { w.JianghuExperience = 6; }, GB("江湖历练需要") + "7"},
      {"attack", [](KFLearnRule& r) { r.AttributeCodes[7] = 41, r.AttributeValues[7] = 300; },
       [](TLearnerFacts& w) { w.Attack = 299; }, GB("攻击力等级需要") + "300" + GB("级")},
      {"tendency", [](KFLearnRule& r) { r.AttributeCodes[2] = 80, r.AttributeValues[2] = 1; },
       [](TLearnerFacts&) {}, GB("武功顷向不符无法学习")},
      {"unknown attribute code", [](KFLearnRule& r) { r.AttributeCodes[2] = 99, r.AttributeValues[2] = 1; },
       [](TLearnerFacts&) {}, ""},
      {"forbidden skill", [](KFLearnRule& r) { r.ForbiddenSkill = 172; },
       [](TLearnerFacts& w) { w.Trading = 1; }, GB("不可以有交易之道技能")},
      {"good/evil maximum", [](KFLearnRule& r) { r.GoodEvilMax = -5; }, [](TLearnerFacts&) {},
       GB("善恶值不可高于") + "-5"},
      {"good/evil minimum", [](KFLearnRule& r) { r.GoodEvilMin = 5; }, [](TLearnerFacts&) {},
       GB("善恶值不可低于") + "5"},
      {"item held",
       [](KFLearnRule& r) {
         // Any item from the low to the high number will do, both ends included: 30005 is enough.
         r.ItemLow = 30001;
         r.ItemHigh = 30005;
       },
       [](TLearnerFacts& w) {
         w.ThirdBagItems = {7, 30005};
       },
       ""},
      {"item missing",
       [](KFLearnRule& r) {
         // 30006 lies just past the range, and the text names the item at its low end.
         r.ItemLow = 30001;
         r.ItemHigh = 30005;
       },
       [](TLearnerFacts& w) { w.ThirdBagItems = {30006}; }, GB("缺少") + Utf8ToGb("长生剑")},
      {"only the first failure",
       [](KFLearnRule& r) {
         // Two demands are set, and the text of the prerequisite, which is checked earlier, is the
         // one returned.
         r.PrerequisiteArts[0] = 1027;
         r.PrerequisiteValues[0] = 50;
         r.AttributeCodes[0] = 30;
         r.AttributeValues[0] = 90;
       },
       [](TLearnerFacts&) {}, "Taiji" + GB("等级需要") + "50" + GB("级")},
  };
  for (const Case& c : cases) {
    // Rule and learner are built afresh for every case, so no change carries over to the next.
    KFLearnRule rule = MakeOpenLearnRule(2000);
    c.rule(rule);
    TLearnerFacts who = Learner();
    c.who(who);
    EXPECT_EQ(CheckLearnRule(rule, who, kNames), c.text) << c.name;
  }
}

TEST(LearnRules, TheMissingItemTextStopsAt68BytesOnACharacterBoundary) {
  KFLearnRule rule = MakeOpenLearnRule(2000);
  // Equal ends make a range of one item.
  rule.ItemLow = rule.ItemHigh = 30002;
  // "缺少" (4 bytes) + one byte + 40 two-byte characters: bytes 67 and 68 make one character.
  std::string longName = "a";
  for (int i = 0; i < 40; ++i) longName += Utf8ToGb("剑");
  // The art callback stays empty because this rule has no prerequisite that would need a name.
  const TLearnRuleNames names{.art = {}, .item = [&](int32_t) { return longName; }};
  const std::string text = CheckLearnRule(rule, Learner(), names);
  EXPECT_EQ(text.size(), 67u) << "the character that would cross byte 68 is left out";
  // The 63 bytes are the one-byte letter and 31 whole characters: 4 + 1 + 62 = 67. One more
  // character would make 69, past the limit of 68.
  EXPECT_EQ(text, GB("缺少") + longName.substr(0, 63));
}

TEST(LearnRules, TheCatalogueChecksTheOwnCharacterUnlessAMasterTeaches) {
  auto role = std::make_unique<Tqo_Role>();
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, role.get()};
  role->Sex = 1;
  // The raw value 9 is one below the minimum of 10 set for art 1101.
  role->Arts[0] = ArtRecord{0, 9, 0, 1027};
  KFLearnRule sword = MakeOpenLearnRule(1101);
  sword.PrerequisiteArts[0] = 1027;
  sword.PrerequisiteValues[0] = 10;
  TVO_KFManager catalogue({MakeArtName(1027, "Taiji")}, {sword}, {});
  EXPECT_EQ(catalogue.CheckLearnRules(1101), "Taiji" + GB("等级需要") + "10" + GB("级"));
  EXPECT_EQ(catalogue.CheckLearnRules(1102), "") << "an art without a rule";
  // The level is changed in the role itself, and the catalogue reads it again at the next check.
  role->Arts[0].level = 10;
  EXPECT_EQ(catalogue.CheckLearnRules(1101), "");
  // Back to a level that fails, so that the empty text below can only come from the master's
  // teaching.
  role->Arts[0].level = 9;
  MasterStudyUnderWay = [] { return true; };
  EXPECT_EQ(catalogue.CheckLearnRules(1101), "") << "a master's teaching is not checked";
  // The hook is global and nothing here restores it by itself; left set, it would switch off the
  // check for later tests.
  MasterStudyUnderWay = nullptr;
}

}  // namespace
