// The learning conditions of a taught art: the defaults and minimums of the art's strength and of special
// moves, the checks against the master's own values (stopping at the first refusal with the fields before
// it stored), empty fields left out, negative experience values, the record kept and released, and the
// refusals of a full record table, a field that is no number and an art without a basic-art field.
#include "features/growth/teaching/learn_restriction.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/format.h"
#include "features/growth/growth_live.h"
#include "teaching_fixture.h"
#include "ui/editor.h"

namespace {

// Opens the learning conditions window for an art, types into its numbered fields, confirms, and
// compares three results: the notice shown, the message sent and the record in
// TVO_KFManager::LearnLimits. Field 25 is the combat experience, and the low numbers are basic
// arts. The own levels and experience start above the minimums under test, so a refusal there
// comes from the art's minimum and not from the master's own value. Tests that need the own value
// to refuse lower it themselves.
class LearnRestrictionTest : public TeachingWorldTest {
 public:
  void SetUp() override {
    TeachingWorldTest::SetUp();
    for (BasicSkillRecord& basic : qo_Role->BasicSkills) basic.level = 100;
    // Above the highest minimum the tests use, 8000000, as level 100 is above the minimum of 80.
    qo_Role->CombatExperience = 9000000;
  }
  // Opening another art while the window is still open reuses it, so a reference returned earlier
  // stays good. After CloseForm, take the window from a new Open or from the global.
  Tmav_LearnRestriction& Open(int32_t art) {
    GrowthLive().OpenLearnRestriction(art, "art");
    EXPECT_NE(mav_LearnRestriction, nullptr);
    return *mav_LearnRestriction;
  }
  // Fields missing from the map are emptied, so prefilled minimums and the texts of an earlier
  // Fill do not linger. An empty map clears the whole form.
  static void Fill(const std::map<int32_t, std::string>& texts) {
    for (int32_t i = 0; i < Tmav_LearnRestriction::kConditions; ++i) {
      const auto it = texts.find(i);
      mav_LearnRestriction->editors[static_cast<size_t>(i)]->SetText(it != texts.end() ? it->second : "");
    }
  }
  static std::string Field(int32_t index) {
    return mav_LearnRestriction->editors[static_cast<size_t>(index)]->Text();
  }
  // 153/14 of an art with its (index, value) records.
  static std::string Body(uint16_t art, const std::map<int32_t, int32_t>& fields) {
    // Numbers go low byte first: art 1403 is 0x057B and becomes "7B 05", and a value of 80 in
    // field 5 becomes "05 50 00 00 00".
    std::string hex = Format("99 0E %02X %02X 00 00", art & 0xFF, art >> 8);
    // The map runs in ascending index order, which is also the order the window has to send its
    // fields in.
    for (const auto& [index, value] : fields) {
      // Unsigned, so that the last shift leaves one byte for negative values too: -5 is written as
      // FB FF FF FF.
      const auto u = static_cast<uint32_t>(value);
      hex += Format(" %02X %02X %02X %02X %02X", index, u & 0xFF, (u >> 8) & 0xFF, (u >> 16) & 0xFF, u >> 24);
    }
    return hex;
  }
};

TEST_F(LearnRestrictionTest, AStrongArtOpensWithItsMinimumsAndRefusesLowerOnes) {
  Tmav_LearnRestriction& w = Open(1403);
  EXPECT_EQ(Field(25), "8000000");
  EXPECT_EQ(Field(5), "80") << "the art's basic kind 6 is field 5";
  EXPECT_EQ(Field(0), "0");
  // Opening already claims a record for the art, before anything is confirmed.
  EXPECT_EQ(TVO_KFManager::LearnLimits[0].key, 1403);
  const std::string notice =
      "1 " + GB("依据此武功的强度系数 实战经验条件设定需大于8000000,相对应的基本武功条件设定需大于80级") +
      "|";
  // Each pass puts one field one below its minimum and keeps the other valid, so both checks are
  // proved separately although they share a notice.
  for (const auto& [index, text] : std::vector<std::pair<int32_t, std::string>>{{25, "7999999"}, {5, "79"}}) {
    std::map<int32_t, std::string> texts = {{25, "8000000"}, {5, "80"}};
    texts[index] = text;
    Fill(texts);
    w.ConfirmConditions();
    EXPECT_EQ(hud.TakeNotices(), notice) << index;
    EXPECT_EQ(Sent(), "") << index;
  }
  Fill({{25, "8000000"}, {5, "80"}});
  w.ConfirmConditions();
  EXPECT_EQ(Sent(), Body(1403, {{5, 80}, {25, 8000000}}));
  EXPECT_EQ(hud.TakeNotices(), "1 " + GB("你要传授的武功学习条件已经设定成功") + "|");
  EXPECT_EQ(TVO_KFManager::LearnLimits[0].values[25], 8000000);

  // A strong art whose basic kind names no basic-art field (kind 20): the combat experience alone.
  w.CloseForm();
  manager.FlushQueues();
  // The first form is closed, so from here the window is reached through mav_LearnRestriction and
  // no longer through w.
  Open(1406);
  EXPECT_EQ(Field(25), "8000000");
  for (int32_t i = 0; i < 25; ++i) EXPECT_EQ(Field(i), "0") << i;
  Fill({{25, "8000000"}});
  mav_LearnRestriction->ConfirmConditions();
  EXPECT_EQ(Sent(), Body(1406, {{25, 8000000}}));
}

TEST_F(LearnRestrictionTest, TheCombatExperienceMinimumFollowsTheStrength) {
  struct Case {
    int32_t art;
    const char* prefilled;
    int32_t minimum;
    std::string notice;
  };
  const std::vector<Case> cases = {
      {1404, "2000000", 2000000, GB("依据此武功的强度系数 实战经验条件设定需大于2000000")},
      {1405, "4000000", 4000000, GB("依据此武功的强度系数 实战经验条件设定需大于4000000")},
      {1401, "4000000", 4000000, GB("依据此武功的强度系数 实战经验条件设定需大于4000000")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.art);
    Tmav_LearnRestriction& w = Open(c.art);
    EXPECT_EQ(Field(25), c.prefilled);
    // The bound is inclusive: for art 1404, 1999999 is refused and 2000000 is sent.
    Fill({{25, std::to_string(c.minimum - 1)}});
    w.ConfirmConditions();
    EXPECT_EQ(hud.TakeNotices(), "1 " + c.notice + "|");
    Fill({{25, std::to_string(c.minimum)}});
    w.ConfirmConditions();
    EXPECT_EQ(Sent(), Body(static_cast<uint16_t>(c.art), {{25, c.minimum}}));
    // Drops the success notice, so that the next case reads just its own refusal.
    hud.TakeNotices();
    w.CloseForm();
    manager.FlushQueues();
  }
}

TEST_F(LearnRestrictionTest, ASpecialMoveNeeds80InItsBasicArtThen8000000) {
  Tmav_LearnRestriction& w = Open(1005);
  EXPECT_EQ(Field(25), "8000000");
  EXPECT_EQ(Field(2), "80");
  // Both fields are too low here, and the single notice about the basic art shows that it is
  // checked before the combat experience.
  Fill({{2, "79"}, {25, "1"}});
  w.ConfirmConditions();
  EXPECT_EQ(hud.TakeNotices(), "1 " + GB("必杀技 相对应基本武功条件设定需大于80级") + "|");
  Fill({{2, "80"}, {25, "7999999"}});
  w.ConfirmConditions();
  EXPECT_EQ(hud.TakeNotices(), "1 " + GB("必杀技 实战经验条件设定需大于8000000") + "|");
  EXPECT_EQ(Sent(), "");
}

TEST_F(LearnRestrictionTest, FilledFieldsAreCheckedInOrderAndEmptyOnesLeftOut) {
  Tmav_LearnRestriction& w = Open(1311);
  Fill({});
  w.ConfirmConditions();
  // Empty is not the same as zero: an empty field is left out of the message, while the "-0" in
  // field 24 below is sent as 0.
  EXPECT_EQ(Sent(), Body(1311, {})) << "a weak art with every field empty";
  hud.TakeNotices();

  // Field 3 above the own level stops there: fields 0 to 2 are stored, nothing is sent.
  qo_Role->BasicSkills[3].level = 4;
  Fill({{0, "1"}, {1, "2"}, {2, "3"}, {3, "5"}, {4, "1"}});
  w.ConfirmConditions();
  EXPECT_EQ(hud.TakeNotices(), "1 " + GB("你设定基本鞭法的级数不能大于自己的级数") + "|");
  EXPECT_EQ(Sent(), "");
  const TLearnLimit& record = TVO_KFManager::LearnLimits[0];
  EXPECT_EQ(record.values[2], 3);
  // The refused value itself is not stored, and field 4 stays 0 although its 1 would pass, because
  // the check ends at field 3.
  EXPECT_EQ(record.values[3], 0);
  EXPECT_EQ(record.values[4], 0);

  // Fame, world and combat experience may be negative; the fields show the stored numbers.
  qo_Role->Fame = 0;
  // The texts are read as numbers and written back in plain form, so "007" turns into "7" and "-0"
  // into "0".
  Fill({{23, "-5"}, {24, "-0"}, {16, "007"}});
  qo_Role->Strength = 7;
  w.ConfirmConditions();
  EXPECT_EQ(Sent(), Body(1311, {{16, 7}, {23, -5}, {24, 0}}));
  EXPECT_EQ(Field(16), "7");
  EXPECT_EQ(Field(24), "0");
  hud.TakeNotices();
}

TEST_F(LearnRestrictionTest, EachFieldIsComparedWithTheMastersOwnValue) {
  struct Case {
    int32_t index;
    int32_t value;
    std::string refusal;
  };
  qo_Role->BasicSkills[12].level = 10;
  qo_Role->ReadingArtLevel = 10;
  qo_Role->Composure = 10;
  qo_Role->WorldExperience = 10;
  qo_Role->CombatExperience = 10;
  Tmav_LearnRestriction& w = Open(1311);
  const std::vector<Case> cases = {
      {12, 10, ""},
      {12, 11, GB("你设定闪躲跳跃的级数不能大于自己的级数")},
      {15, 11, GB("你设定读书识字的级数不能大于自己的级数")},
      {20, 11, GB("你设定定力的级数不能大于自己的级数")},
      {24, 11, GB("你设定江湖历练的级数不能大于自己的级数")},
      {25, 11, GB("你设定实战经验不能大于自己的实战经验")},
      {25, -1, ""},
      {20, -1, ""},
  };
  // An empty result means accepted. A value equal to the own one passes, so 10 goes through and 11
  // is refused.
  for (const Case& c : cases)
    EXPECT_EQ(w.CheckConditionValue(c.index, c.value), c.refusal) << c.index << " " << c.value;
  EXPECT_EQ(Tmav_LearnRestriction::ConditionLabel(12), GB("闪躲踪跃"));
}

TEST_F(LearnRestrictionTest, TheRecordIsKeptReopenedAndReleased) {
  // A record made beforehand under the art's key must be found again and its values shown, rather
  // than a new one being claimed.
  TVO_KFManager::LearnLimits[0].key = 1201;
  TVO_KFManager::LearnLimits[0].values[7] = 44;
  Tmav_LearnRestriction& w = Open(1201);
  EXPECT_EQ(w.recordIndex, 0);
  EXPECT_EQ(Field(7), "44");
  Fill({{7, "9"}});
  // Reverting does two things: it frees the record by setting its key to 0, and it brings back the
  // text the field was opened with, 44 instead of the typed 9.
  w.RevertConditions();
  EXPECT_EQ(TVO_KFManager::LearnLimits[0].key, 0);
  EXPECT_EQ(Field(7), "44");
  EXPECT_EQ(Field(8), "0");

  // Another art takes the first free record.
  Open(1311);
  EXPECT_EQ(w.recordIndex, 0);
  EXPECT_EQ(TVO_KFManager::LearnLimits[0].key, 1311);
}

TEST_F(LearnRestrictionTest, AFullRecordTableOrAFieldThatIsNoNumberStoresAndSendsNothing) {
  // A key of 0 marks a free record, so keys from 100 up leave none to claim and the window opens
  // with index -1.
  for (int32_t i = 0; i < TVO_KFManager::kLearnLimits; ++i)
    TVO_KFManager::LearnLimits[static_cast<size_t>(i)].key = 100 + i;
  Tmav_LearnRestriction& w = Open(1311);
  EXPECT_EQ(w.recordIndex, -1);
  Fill({{0, "1"}});
  w.ConfirmConditions();
  EXPECT_EQ(Sent(), "");
  for (const TLearnLimit& limit : TVO_KFManager::LearnLimits) EXPECT_EQ(limit.values[0], 0);
  // With index -1 there is no record to release, so the first one has to keep its key.
  w.RevertConditions();
  EXPECT_EQ(TVO_KFManager::LearnLimits[0].key, 100);

  TVO_KFManager::LearnLimits.fill({});
  Open(1311);
  for (const std::string bad : {"1x", "-", "--1", "+5"}) {
    Fill({{0, "1"}, {1, bad}});
    w.ConfirmConditions();
    EXPECT_EQ(Sent(), "") << bad;
    // Field 0 is valid and comes first, yet it is not stored either: a text that is no number
    // stops the whole confirmation, unlike a value above the own level, which keeps the fields
    // before it.
    EXPECT_EQ(TVO_KFManager::LearnLimits[0].values[0], 0) << bad;
  }
  EXPECT_EQ(hud.TakeNotices(), "");
}

TEST_F(LearnRestrictionTest, TabAndAClickChooseTheCurrentField) {
  Tmav_LearnRestriction& w = Open(1311);
  w.currentEditor = 25;
  // 25 is the last field, so the next one wraps round to 0.
  w.FocusNextEditor();
  EXPECT_EQ(w.currentEditor, 0);
  EXPECT_EQ(manager.focused, w.editors[0]);
  const Tqo_Editor& field = *w.editors[9];
  // The click position counts from the same origin as the window's own, so the window's and the
  // field's offsets are added, plus 3 pixels to land inside the field.
  w.SelectClickedEditor(w.left + field.left + 3, w.top + field.top + 3);
  EXPECT_EQ(w.currentEditor, 9);
}

}  // namespace
