// Art levels and their comparisons, item requirements, the closing of gaps in the art table, skill
// books, study results and the healing art.
#include "actors/own/gear_fixture.h"
#include "common/format.h"
#include "platform/exceptions.h"

namespace own_role_test {

namespace {

constexpr uint16_t kBook = 35100;  // a book the server chooses the art of

class ArtsTest : public GearTest {
 protected:
  ArtsTest() {
    items.Add({kBook, 21, 1, 1, 0, 0});
    for (uint16_t book : {35041, 35048, 35052}) items.Add({book, 21, 1, 1, 0, 0});
  }
  // Writes one record by index and leaves ArtCount alone, so a test can build gaps, duplicates or
  // records beyond the count. The test sets the count itself.
  void Hold(size_t record, uint16_t art, uint16_t level) {
    role.Arts[record].artId = art;
    role.Arts[record].level = level;
  }
};

}  // namespace

TEST_F(ArtsTest, LevelsAndComparisonsOfTheFirstHeldRecord) {
  Hold(0, 1201, 20);
  Hold(1, 1201, 90);
  Hold(2, 1500, 40);  // beyond the count
  role.ArtCount = 2;
  // With two records of art 1201 the lower index wins, giving 20 and not 90. Record 2 lies outside
  // the count of 2, so art 1500 reads as level 0.
  EXPECT_EQ(role.GetSkillValue(1201), 20);
  EXPECT_EQ(role.GetSkillValue(1500), 0);
  const struct {
    uint16_t art;
    // At equal levels comparisons 0 and 2 pass, and 1 and 3 fail. For an art not held, 0 and 2
    // fail even against level 0, while 1 and 3 pass. Code 4 does not exist and fails.
    int32_t comparison;
    int64_t level;
    bool result;
  } cases[] = {{1201, 0, 20, true},  {1201, 1, 20, false}, {1201, 2, 20, true},
               {1201, 3, 20, false}, {1201, 4, 20, false}, {1500, 1, 5, true},
               {1500, 0, 0, false},  {1500, 2, 0, false},  {1500, 3, 0, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(role.TestSkillLevel(c.art, c.comparison, c.level), c.result) << c.art << " " << c.comparison;
  }
}

TEST_F(ArtsTest, ItemRequirements) {
  role.Sex = 1;
  role.BasicSkills[2].level = 30;
  role.BasicSkills[0].proficiency = 500;
  const struct {
    // Required sex 0 suits everyone; any other value has to equal the role's, which is 1 here.
    uint8_t sex;
    uint16_t art;
    uint16_t artLevel;
    // An art that is not held does not fail the requirement. Once it is held its level counts: 29
    // against 30 fails, 30 passes.
    uint16_t heldLevel;  // 0: the art is not held
    // Code 21 reads the level of basic skill 2, and 1002 the proficiency of basic skill 0; both
    // accept the exact value and refuse one more. Codes 170 and 13 pass even with 9999, so they
    // test nothing here.
    int32_t code;
    uint16_t value;
    bool meets;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, true},       {2, 0, 0, 0, 0, 0, false},      {1, 0, 0, 0, 0, 0, true},
      {0, 1007, 30, 0, 0, 0, true},   {0, 1007, 30, 29, 0, 0, false}, {0, 1007, 30, 30, 0, 0, true},
      {0, 0, 0, 0, 21, 30, true},     {0, 0, 0, 0, 21, 31, false},    {0, 0, 0, 0, 1002, 500, true},
      {0, 0, 0, 0, 1002, 501, false}, {0, 0, 0, 0, 170, 9999, true},  {0, 0, 0, 0, 13, 9999, true},
  };
  uint16_t item = 20001;
  for (const auto& c : cases) {
    items.Add({.id = item,
               .kind = 21,
               .requiredArt = c.art,
               .requiredArtLevel = c.artLevel,
               .requiredSex = c.sex,
               .requirementCode = c.code,
               .requiredValue = c.value});
    // Record 0 keeps the art of an earlier case, and the count of 0 is what makes it not held.
    role.ArtCount = 0;
    if (c.heldLevel != 0) {
      Hold(0, c.art, c.heldLevel);
      role.ArtCount = 1;
    }
    EXPECT_EQ(role.MeetsRequirements(item), c.meets) << item;
    ++item;
  }
}

TEST_F(ArtsTest, CompactingClosesGapsAndKeepsTheCount) {
  Hold(1, 1201, 5);
  Hold(3, 1305, 7);
  role.Arts[3].first = 9;
  role.Arts[3].experience = 11;
  role.ArtCount = 4;
  // Records 1 and 3 move to 0 and 1 as a whole, in their old order, leading byte and experience
  // included.
  role.CompactArtRecords();
  EXPECT_EQ(+role.Arts[0].artId, 1201);
  EXPECT_EQ(+role.Arts[1].artId, 1305);
  EXPECT_EQ(+role.Arts[1].first, 9);
  EXPECT_EQ(+role.Arts[1].experience, 11);
  // The vacated records are cleared with their leading byte, unlike the record freed by
  // RemoveArtRecord, which keeps it.
  for (size_t i : {2u, 3u}) {
    EXPECT_EQ(+role.Arts[i].artId, 0);
    EXPECT_EQ(+role.Arts[i].first, 0);
  }
  // The count is still 4 with two arts held, so after compacting it must not be read as the number
  // of arts.
  EXPECT_EQ(+role.ArtCount, 4);
}

TEST_F(ArtsTest, BooksRefusedByTheFirstFailingCheck) {
  QueuedMessages queued;
  struct Case {
    uint16_t book;
    void (*prepare)(Tqo_Role&);
    std::string notice;
  };
  // Several cases fail more than one check, which pins the order by the notice shown. Book 35052
  // tests energy, spirit, learning points and then the level of art 1007. For kBook a full table
  // comes before spirit, and the spirit needed is 20 less half the insight: insight 10 needs 15,
  // and insight 40 would give 0 but needs 2.
  const Case cases[] = {
      {35041, [](Tqo_Role& r) { r.Spirit = 14; }, GB("神不足")},
      {35041, [](Tqo_Role& r) { r.Spirit = 15, r.ReadingArtLevel = 51; }, GB("此书已阅读完毕")},
      {35048, [](Tqo_Role& r) { r.Spirit = 19, r.KillingAura = 0; }, GB("神不足")},
      {35048, [](Tqo_Role& r) { r.Spirit = 20, r.KillingAura = 0; }, GB("煞气已除")},
      {35052, [](Tqo_Role& r) { r.Energy = 19, r.Spirit = 0; }, GB("精不足")},
      {35052, [](Tqo_Role& r) { r.Energy = 20, r.Spirit = 19; }, GB("神不足")},
      {35052, [](Tqo_Role& r) { r.Energy = 20, r.Spirit = 20, r.LearningPoints = 0; }, GB("学习点数不足")},
      {35052,
       [](Tqo_Role& r) {
         r.Energy = 20, r.Spirit = 20, r.LearningPoints = 1;
         r.Arts[0].artId = 1007, r.Arts[0].level = 30, r.ArtCount = 1;
       },
       GB("武功等级过高，无法再练")},
      {kBook, [](Tqo_Role& r) { r.ArtCount = 50, r.Spirit = 0; }, GB("可以学习的特殊武功已经满了")},
      {kBook, [](Tqo_Role& r) { r.Insight = 10, r.Spirit = 14; }, GB("神不足")},
      {kBook, [](Tqo_Role& r) { r.Insight = 40, r.Spirit = 1; }, GB("神不足")},  // never below 2
  };
  for (const Case& c : cases) {
    // A fresh role for each case keeps the values set by one case from deciding the next.
    Tqo_Role fresh;
    c.prepare(fresh);
    hud.notices.clear();
    fresh.ReadSkillBook(c.book, 3, 4);
    EXPECT_EQ(Notices(), std::vector<std::string>{c.notice}) << c.book;
  }
  // A refusal is purely local; none of these calls sends anything.
  EXPECT_TRUE(queued.Sent().empty());
}

TEST_F(ArtsTest, BooksSentWithTheirVariantOrTwoZerosAndTheReadingPointer) {
  QueuedMessages queued;
  PointerStandIn pointer;
  role.Spirit = 20;
  role.Energy = 20;
  role.LearningPoints = 1;
  role.KillingAura = 5;
  role.Insight = 10;  // 20 - 5 = 15 <= 20
  role.ReadSkillBook(kBook, 3, 4);
  // The cursor is checked after each book because only 35048 changes it to kind 15.
  EXPECT_NE(pointer.cursor.cursorKind, 15);
  role.ReadSkillBook(35052, 3, 4);
  EXPECT_NE(pointer.cursor.cursorKind, 15);
  role.ReadSkillBook(35048, 3, 4);
  EXPECT_EQ(pointer.cursor.cursorKind, 15);
  // After 0x60 comes the book's id, low byte first: 1C 89 is 0x891C, or 35100. The arguments 3 and
  // 4 follow as 03 00 and 04, but kBook sends zeros in their place.
  const std::vector<std::string> expected = {std::string("\x60\x1C\x89\x00\x00\x00", 6),
                                             std::string("\x60\xEC\x88\x03\x00\x04", 6),
                                             std::string("\x60\xE8\x88\x03\x00\x04", 6)};
  EXPECT_EQ(queued.Sent(), expected);
  EXPECT_TRUE(hud.notices.empty());
}

TEST_F(ArtsTest, StudyResultsReachSkillsReadingArtAndRecords) {
  Hold(0, 1201, 5);
  role.ArtCount = 1;
  // The text holds five fields, each closed by @: what was studied, level, experience, learning
  // points and energy. 8003 leads to basic skill 2, 55555 to the reading art, and 1201 to its art
  // record.
  role.ApplyStudyResult("8003@12@345@7@880@", true);
  EXPECT_EQ(+role.BasicSkills[2].level, 12);
  EXPECT_EQ(+role.BasicSkills[2].proficiency, 345);
  EXPECT_EQ(role.LearningPoints, 7);
  EXPECT_EQ(role.Energy, 880);
  role.ApplyStudyResult("55555@3@40@7@880@", true);
  EXPECT_EQ(role.ReadingArtLevel, 3);
  EXPECT_EQ(role.ReadingArtExperience, 40);
  role.ApplyStudyResult("1201@6@50@7@880@", true);
  EXPECT_EQ(+role.Arts[0].level, 6);
  // Art 1305 has no record yet, so one is appended and the count becomes 2. Passing false brings
  // the notice with the remaining energy; the three calls with true showed none.
  role.ApplyStudyResult("1305@1@2@6@870@", false);
  EXPECT_EQ(+role.Arts[1].artId, 1305);
  EXPECT_EQ(+role.ArtCount, 2);
  EXPECT_EQ(Notices(),
            std::vector<std::string>{GB("研读") + "art1305" + GB("后，") + GB("目前的精：") + "870"});
  // Too few fields and a field that is not a number both end in the same exception.
  EXPECT_THROW(role.ApplyStudyResult("1305@1@2@", true), EConvertError);
  EXPECT_THROW(role.ApplyStudyResult("1305@x@2@6@870@", true), EConvertError);
}

TEST_F(ArtsTest, StudyResultOfANewArtWithEveryRecordTakenChangesNothing) {
  for (size_t i = 0; i < role.Arts.size(); ++i) Hold(i, static_cast<uint16_t>(1000 + i), 1);
  role.ArtCount = 50;
  // A copy of the whole table lets the byte comparison below catch a change in any field of any
  // record.
  const auto before = role.Arts;
  role.ApplyStudyResult("2999@1@2@3@4@", true);
  EXPECT_EQ(std::memcmp(before.data(), role.Arts.data(), sizeof(before)), 0);
  EXPECT_EQ(+role.ArtCount, 50);
}

TEST_F(ArtsTest, HealingArtNeedsTheArtSpiritAndEnergy) {
  PointerStandIn pointer;
  // One point of spirit and of energy is enough, so the first call fails for want of an equipped
  // art alone.
  role.Spirit = 1;
  role.Energy = 1;
  role.BeginHealingArt();
  EXPECT_EQ(Notices(), std::vector<std::string>{GB("必须装备") + "art1906" + GB("或") + "art1322" +
                                                GB("才能为他人疗伤")});
  role.EquippedArts[4] = 1322;
  role.Spirit = 0;
  role.BeginHealingArt();
  role.Spirit = 1;
  role.Energy = 0;
  role.BeginHealingArt();
  // Notices pile up over the three calls; index 0 is the one about the equipped art.
  const std::vector<std::string> last = {Notices()[1], Notices()[2]};
  EXPECT_EQ(last, (std::vector<std::string>{GB("神不足"), GB("精不足")}));
  EXPECT_FALSE(pointer.cursor.armed);
}

TEST_F(ArtsTest, HealingClickSendsTheForceActionForAPersonNotOfKindTwo) {
  QueuedMessages queued;
  PointerStandIn pointer;
  role.EquippedArts[0] = 1906;
  role.Spirit = 1;
  role.Energy = 1;
  // Beginning sends nothing. It sets the cursor and leaves a callback that looks up the hovered
  // person at the time of the click, so the target can change in between.
  role.BeginHealingArt();
  EXPECT_EQ(pointer.cursor.cursorKind, 6);
  ASSERT_TRUE(pointer.cursor.clickCallback);
  Tqo_Man target;
  target.PersonId = 0x01020304;
  target.KindAndStatus = 0x42;  // kind 2
  pointer.manager.SetHover(&target);
  pointer.cursor.clickCallback(TMouseButton{}, 0);
  EXPECT_TRUE(queued.Sent().empty());
  target.KindAndStatus = 0x81;
  pointer.cursor.clickCallback(TMouseButton{}, 0);
  const std::vector<std::string> sent = queued.Sent();
  // Stops the test here if nothing was sent, since the lines below read sent[0].
  ASSERT_EQ(sent.size(), 1u);
  // 98, kind 9, sequence, check byte, then the person's id.
  EXPECT_EQ(sent[0].substr(0, 2), "\x62\x09");
  // The id 0x01020304 goes out low byte first.
  EXPECT_EQ(sent[0].substr(sent[0].size() - 4), "\x04\x03\x02\x01");
  NpcStandIn npc(41001);
  pointer.manager.SetHover(&npc);
  pointer.cursor.clickCallback(TMouseButton{}, 0);
  EXPECT_TRUE(queued.Sent().empty());
}

}  // namespace own_role_test
