// Practice with books and items: the book tables (runs of seven and ten, the cooking run, the life
// books' skills, numbers and intervals), the starts with their refusals and bytes (160/6 grade and kind,
// 158/49 index and band, 158/89 the book), the repetition on the fake clock (158/48, 158/88, the
// advanced book started again every 8 s even after a refusal, the pointer and busy state restored) and
// the step results (the item counted from 5 bytes, the skill part only from 12).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/kit/high_level_skill.h"
#include "hud/command_menu.h"
#include "hud/hud_windows.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/item_table_fixture.h"
#include "support/scoped_global.h"
#include "ui/cursor.h"

namespace {

using Skill = Tmav_HighLevelSkill;

// Shared by the practice tests: the skill model is created anew for each one and freed before the
// base fixture goes down, and the role, pointer and command window are real objects behind the
// globals.
class SkillPracticeTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    Skill::Create();
    // The clock must not start at 0: Begin copies it to actionStart, where 0 means that no
    // practice is running.
    FrameTick = 1000;
    // Enough for both kinds of practice: advanced books and practice items need 40, life books 25.
    // Tests of the refusal lower it to 39 or 24.
    role.Energy = 100;
    // 40001 is hex 9C41, so it appears as 41 9C at the front of the step results below.
    items_.Add({.id = 40001, .kind = 20, .name = GB("矿石")});
  }
  void TearDown() override {
    Skill::Free();
    CatalogueTest::TearDown();
  }
  // What the item use does before it opens the practice: the practice tick set.
  void Begin() { Skill::State.actionStart = FrameTick; }

  ItemTableFixture items_;
  TickerNotices notices;
  Tqo_Role role;
  Tqo_Cursor cursor;
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_MsgSender> senderScope{qo_MsgSender, &sender_};
  ScopedGlobal<Tqo_Cursor> cursorScope{qo_Cursor, &cursor};
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
};

TEST(SkillPracticeBooks, BookIdsGiveKindGradeAndLevel) {
  struct Case {
    uint16_t book;
    bool isBook;
    int32_t kind, grade, level;
  };
  // In a run of seven the levels go from 4 to 10: 58679 is level 4, 58685 is 4 + 6 = 10, and 58686
  // starts the next grade at 4 again. A run of ten goes from 1 to 10, as 58811 to 58820 do. 58678
  // and 58901 lie just outside the books at either end.
  const std::vector<Case> cases = {
      {58678, false, 0, 0, 0}, {58679, true, 7, 1, 4},  {58685, true, 7, 1, 10},  {58686, true, 7, 2, 4},
      {58783, true, 4, 3, 10}, {58784, true, 11, 0, 1}, {58793, true, 11, 0, 10}, {58794, true, 5, 0, 4},
      {58800, true, 5, 0, 10}, {58801, true, 10, 0, 1}, {58810, true, 10, 0, 10}, {58811, true, 6, 1, 1},
      {58820, true, 6, 1, 10}, {58845, true, 1, 1, 5},  {58900, true, 9, 3, 10},  {58901, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Skill::TPracticeBook book;
    ASSERT_EQ(Skill::PracticeBookOf(c.book, book), c.isBook) << c.book;
    // For an id that is no book the return value is all that counts; the record's fields are not
    // looked at.
    if (!c.isBook) continue;
    EXPECT_EQ(book.kind, c.kind) << c.book;
    EXPECT_EQ(book.grade, c.grade) << c.book;
    EXPECT_EQ(book.level, c.level) << c.book;
  }
}

TEST(SkillPracticeBooks, BooksFitTheirBandOfPoints) {
  struct Case {
    int32_t level, points;
    bool fits;
  };
  // Level n covers the points from (n - 1) * 10 + 1 to n * 10, so level 4 takes 31 to 40. Zero
  // points are below even the first band.
  const std::vector<Case> cases = {{1, 0, false},  {1, 1, true},    {1, 10, true},   {1, 11, false},
                                   {4, 30, false}, {4, 31, true},   {4, 40, true},   {10, 90, false},
                                   {10, 91, true}, {10, 100, true}, {10, 101, false}};
  for (const Case& c : cases)
    EXPECT_EQ(Skill::BookFitsPoints(c.level, c.points), c.fits) << c.level << "/" << c.points;
}

TEST(SkillPracticeBooks, LifeBooksNameTheirSkillNumberAndInterval) {
  struct Case {
    uint16_t book;
    int32_t kind, number;
    uint32_t interval;
  };
  // Three ranges of 110 ids, with ten books to a skill, differ in their interval: from 63182 it is
  // 20,000 ms, from 63292 15,000 and from 63402 5,000. Within ten books the number runs 1 to 9 and
  // then 0 for the tenth. The last two ids are outside the ranges: they still yield a number and
  // an interval, so kind 0 is the sign that an id is no life book.
  const std::vector<Case> cases = {
      {63182, 6, 1, 20000},  {63191, 6, 0, 20000}, {63192, 7, 1, 20000}, {63282, 11, 1, 20000},
      {63291, 11, 0, 20000}, {63292, 6, 1, 15000}, {63402, 6, 1, 5000},  {63511, 11, 0, 5000},
      {63181, 0, 0, 20000},  {63512, 0, 1, 20000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Skill::LifeBookSkillKind(c.book), c.kind) << c.book;
    EXPECT_EQ(Skill::LifeBookNumber(c.book), c.number) << c.book;
    EXPECT_EQ(Skill::LifeBookInterval(c.book), c.interval) << c.book;
  }
  // Book 1 fits practice levels 0..9, the tenth book 90..99.
  EXPECT_TRUE(Skill::LifeBookFitsLevel(1, 0));
  // The bands start at 0 here, not at 1 as for the advanced books: book n takes (n - 1) * 10 to n
  // * 10 - 1, so book 5 takes 40 to 49. Number 0 has to be read as ten, which gives 90 to 99.
  EXPECT_TRUE(Skill::LifeBookFitsLevel(1, 9));
  EXPECT_FALSE(Skill::LifeBookFitsLevel(1, 10));
  EXPECT_TRUE(Skill::LifeBookFitsLevel(5, 45));
  EXPECT_FALSE(Skill::LifeBookFitsLevel(0, 89));
  EXPECT_TRUE(Skill::LifeBookFitsLevel(0, 90));
  EXPECT_TRUE(Skill::LifeBookFitsLevel(0, 99));
  EXPECT_FALSE(Skill::LifeBookFitsLevel(0, 100));
}

TEST_F(SkillPracticeTest, AdvancedBookStartsOrRefuses) {
  struct Case {
    const char* what;
    uint16_t book;
    uint8_t grade, kind;
    uint16_t points, energy;
    std::string notice, sent;
  };
  // The fitting cases sit on or inside the limits: vitality 40 is just enough, and 31 is the first
  // point of level 4. Book 58821 is one past the run for grade 1, kind 6, which is the one skill
  // the role has in that case, so no entry matches it.
  const std::vector<Case> cases = {
      {"fits", 58811, 1, 6, 5, 40, "", "A0 06 01 06"},
      {"smithing level 4", 58679, 1, 7, 31, 100, "", "A0 06 01 07"},
      {"vitality 39", 58811, 1, 6, 5, 39, "精不足 无法修炼", ""},
      {"points above the band", 58811, 1, 6, 11, 100, "修练书的等级不符", ""},
      {"no such skill", 58821, 1, 6, 5, 100, "你尚无此进阶技能", ""},
  };
  for (const Case& c : cases) {
    role.AdvancedSkills = {};
    role.AdvancedSkills[2] = {c.grade, c.kind, c.points, 0};
    role.Energy = c.energy;
    // A started case leaves the role busy and the pointer changed, so both are put back before the
    // next case; otherwise a refusal would seem to have set them.
    role.WorkState = 0;
    cursor.cursorKind = 0;
    notices.texts.clear();
    Begin();
    Skill::StartBookPractice(c.book);
    EXPECT_EQ(SentHex(), c.sent) << c.what;
    const bool started = !c.sent.empty();
    EXPECT_EQ(notices.texts,
              started ? std::vector<std::string>{} : std::vector<std::string>{Utf8ToGb(c.notice.c_str())})
        << c.what;
    // Begin has already set the tick, so a refused start must clear it again. If it stayed, the
    // repetition would take the practice as running.
    EXPECT_EQ(Skill::State.actionStart != 0, started) << c.what;
    EXPECT_EQ(role.WorkState, started ? 2 : 0) << c.what;
    EXPECT_EQ(cursor.cursorKind, started ? 88 : 0) << c.what;
    if (started) {
      // The working skill is stored as slot + 1: the entry is in slot 2, hence 3.
      EXPECT_EQ(Skill::State.workingSkill, 3) << c.what;
    }
  }
}

TEST_F(SkillPracticeTest, LifeSkillItemsStartInTheirBand) {
  struct Case {
    const char* what;
    uint16_t item;
    uint8_t level;
    uint16_t energy;
    std::string notice, sent;
  };
  // The distance from 58901 gives both sent bytes: the remainder by 11 is the skill index and the
  // quotient is the band. 58912 is 11 further, so it is skill 0 in band 1. Level 70 still belongs
  // to band 0, and 71 is the first of band 1.
  const std::vector<Case> cases = {
      {"band 0 at 70", 58901, 70, 100, "", "9E 31 00 00"},
      {"band 0 at 30", 58901, 30, 100, "", "9E 31 00 00"},
      {"band 0 at 71", 58901, 71, 100, "修练技能等级不符", ""},
      {"band 1 at 71", 58912, 71, 100, "", "9E 31 00 01"},
      {"band 1 at 70", 58912, 70, 100, "修练技能等级不符", ""},
      {"vitality 39", 58901, 50, 39, "精不足 无法修炼", ""},
  };
  for (const Case& c : cases) {
    role.LifeSkills[0].level = c.level;
    role.Energy = c.energy;
    notices.texts.clear();
    // A life book left over from an earlier practice. Starting with a practice item must drop it,
    // whether the start succeeds or is refused.
    Skill::State.restoreItem = 63182;
    Begin();
    Skill::StartLifeSkillPractice(c.item);
    EXPECT_EQ(SentHex(), c.sent) << c.what;
    const bool started = !c.sent.empty();
    EXPECT_EQ(Skill::State.actionStart != 0, started) << c.what;
    EXPECT_EQ(Skill::State.restoreItem, 0) << c.what;
    if (started) {
      EXPECT_EQ(Skill::State.actionByte, 2) << c.what;
    }
    if (!started) {
      EXPECT_EQ(notices.texts, std::vector<std::string>{Utf8ToGb(c.notice.c_str())}) << c.what;
    }
  }
  // Item 58904 practises the fourth life skill; a level total of exactly 400 refuses every item.
  role.Energy = 100;
  role.LifeSkills[3].level = 40;
  Begin();
  Skill::StartLifeSkillPractice(58904);
  EXPECT_EQ(SentHex(), "9E 31 03 00");
  // The levels add up to 50 + 3 * 100 + 50 = 400. Skill 0 stays at 50, which fits band 0, and
  // vitality is full, so the total is the one thing left that can cause the refusal.
  for (LifeSkillRecord& skill : role.LifeSkills) skill.level = 0;
  role.LifeSkills[0].level = 50;
  role.LifeSkills[1].level = 100;
  role.LifeSkills[2].level = 100;
  role.LifeSkills[3].level = 100;
  role.LifeSkills[4].level = 50;
  notices.texts.clear();
  Begin();
  Skill::StartLifeSkillPractice(58901);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("已超过技能修练等级")});
  EXPECT_EQ(Skill::State.actionStart, 0u);
}

TEST_F(SkillPracticeTest, LifeBooksStartWhenThePracticeLevelFits) {
  // Mining is kind 6 and its practice level is kept at index 5, one less than the kind. Level 95
  // falls to the tenth book, 63191.
  role.ToolStates[5].state = 95;  // mining practice level
  role.Energy = 25;
  Begin();
  Skill::StartLifeSkillPractice(63191);
  // The start carries the whole book id, low byte first: 63191 is hex F6D7. The vitality of 25 is
  // exactly the least that a life book needs.
  EXPECT_EQ(SentHex(), "9E 59 D7 F6");
  EXPECT_EQ(Skill::State.restoreItem, 63191);
  EXPECT_EQ(Skill::State.actionByte, 2);

  role.Energy = 24;
  Begin();
  Skill::StartLifeSkillPractice(63191);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(notices.texts.back(), GB("精不足 无法修炼"));
  EXPECT_EQ(Skill::State.actionStart, 0u);

  role.Energy = 100;
  Begin();
  Skill::StartLifeSkillPractice(63182);  // book 1 of mining: levels 0..9
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(notices.texts.back(), GB("修练书的等级不符"));
  EXPECT_EQ(Skill::State.actionStart, 0u);
}

TEST_F(SkillPracticeTest, ThePracticeRepeatsOnItsTimes) {
  // A practice item: 158/48 once more than 8,000 ms have passed.
  role.LifeSkills[2].level = 40;
  Begin();
  Skill::StartLifeSkillPractice(58903);
  Sent();
  // The practice began at 1000, so exactly 8,000 ms have passed here and nothing may be sent; one
  // more millisecond makes it due.
  FrameTick = 9000;
  Skill::StepPractice();
  EXPECT_EQ(SentHex(), "");
  FrameTick = 9001;
  Skill::StepPractice();
  EXPECT_EQ(SentHex(), "9E 30 02");
  // The wait is counted from the repetition itself, not from the time at which it fell due, so a
  // late step moves the following ones back as well.
  EXPECT_EQ(Skill::State.actionStart, 9001u);
  EXPECT_EQ(Skill::State.workingValue, 1) << "the chat panel's copy follows";
  EXPECT_EQ(Skill::State.workIndex, 2);

  // A life book of the third range: every 5,000 ms while it still fits; once the level has grown past it
  // the practice ends.
  role.ToolStates[0].state = 12;  // wood-cutting practice level: book 2 of its run
  // 63402 starts the third range; seven skills of ten books further and one more gives 63473, the
  // second book of its skill. It fits the levels 10 to 19, so 12 is accepted. The next line checks
  // this reckoning before the test relies on it.
  const uint16_t book = 63402 + 7 * 10 + 1;
  ASSERT_EQ(Skill::LifeBookSkillKind(book), 1);
  Begin();
  Skill::StartLifeSkillPractice(book);
  EXPECT_EQ(SentHex(),
            "9E 59 " + ToHex(std::string{static_cast<char>(book & 0xFF), static_cast<char>(book >> 8)}));
  FrameTick += 5001;
  Skill::StepPractice();
  // A repetition sends just the low byte of the book id: 63473 is hex F7F1, so the start ends in
  // F1 F7 and the repetition in F1.
  EXPECT_EQ(SentHex(), "9E 58 " + ToHex(std::string(1, static_cast<char>(book & 0xFF))));
  // Level 20 is the first one past the book's band. The next due step then ends the practice by
  // clearing the tick and the remembered book, and sends nothing.
  role.ToolStates[0].state = 20;
  FrameTick += 5001;
  Skill::StepPractice();
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(Skill::State.actionStart, 0u);
  EXPECT_EQ(Skill::State.restoreItem, 0);

  // The tick after the end restores the pointer and the busy state.
  ASSERT_EQ(cursor.cursorKind, 88);
  Skill::StepPractice();
  EXPECT_EQ(cursor.cursorKind, 0);
  EXPECT_EQ(role.WorkState, 0);
  EXPECT_EQ(Skill::State.workingValue, 0);
}

TEST_F(SkillPracticeTest, AFailedBookRepeatIsTriedAgainEveryEightSeconds) {
  role.AdvancedSkills[0] = {1, 6, 5, 0};
  // The repetition reads the book from the command window's pending item, so it has to be set here
  // in addition to the argument of the start.
  commands.pendingItemId = 58811;
  Begin();
  Skill::StartBookPractice(58811);
  EXPECT_EQ(SentHex(), "A0 06 01 06");
  FrameTick += 8001;
  Skill::StepPractice();
  EXPECT_EQ(SentHex(), "A0 06 01 06");
  // One below the least vitality, so from here on the due repetitions are refused.
  role.Energy = 39;
  for (int32_t round = 0; round < 2; ++round) {
    notices.texts.clear();
    FrameTick += 8000;
    Skill::StepPractice();
    EXPECT_TRUE(notices.texts.empty()) << round;
    FrameTick += 1;
    Skill::StepPractice();
    EXPECT_EQ(notices.texts, std::vector<std::string>{GB("精不足 无法修炼")}) << round;
    // A refused repetition sets the tick to the present instead of clearing it as a refused first
    // start does. That keeps the practice running, and the next attempt comes after another 8,000
    // ms have been passed.
    EXPECT_EQ(Skill::State.actionStart, FrameTick) << round;
  }
  EXPECT_EQ(SentHex(), "");
}

TEST_F(SkillPracticeTest, StepResultsCountTheItemAndReadTheSkillOnlyWhenWhole) {
  FrameTick = 4000;
  role.AdvancedSkills[1] = {2, 3, 40, 500};
  // Five bytes: the item alone.
  Skill::ApplyPracticeResult(HexBytes("41 9C 05 00 02"));
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("得到 ") + GB("矿石")});
  EXPECT_EQ(role.CountItemSlots(40001), 2);
  // Eleven bytes: the skill part is not whole and is left alone.
  Skill::ApplyPracticeResult(HexBytes("41 9C 05 00 01 02 03 2A 01 02 00"));
  EXPECT_EQ(+role.AdvancedSkills[1].level, 40);
  // Twelve bytes with a gain: the entry takes the values and is the last updated one.
  Skill::ApplyPracticeResult(HexBytes("41 9C 05 00 01 02 03 2A 58 02 00 00"));
  EXPECT_EQ(+role.AdvancedSkills[1].level, 42);
  EXPECT_EQ(+role.AdvancedSkills[1].experience, 600);
  EXPECT_EQ(Skill::State.flashSkill, 2);
  EXPECT_EQ(Skill::State.flashStart, 4000u);
  // Too short even for the item part. No value is compared; the call just has to return.
  Skill::ApplyPracticeResult(HexBytes("41 9C"));
}

TEST_F(SkillPracticeTest, NoGainTellsTheCompositionPracticeOutcome) {
  struct Case {
    const char* what;
    bool pending;
    std::string body;
    std::vector<std::string> notices;
    uint16_t points;
    int32_t experience;
  };
  // The zero amount in the fifth byte means no gain, and the skill part follows: grade, kind,
  // points, experience. Against the entry's 40 and 500, points 2A (42) and experience 0258 (600)
  // give rises of 2 and 100. The experience is signed, so FF FF FF FF is -1, and lower values are
  // stored as well. At 100 points, or with no composition pending, the entry keeps its old values.
  const std::vector<Case> cases = {
      {"no composition pending", false, "00 00 00 00 00 02 03 2C 00 00 00 00", {"合成失败"}, 40, 500},
      {"top points",
       true,
       "00 00 00 00 00 02 03 64 00 00 00 00",
       {"技能等级已是最高级，无需再练习"},
       40,
       500},
      {"both rise", true, "00 00 00 00 00 02 03 2A 58 02 00 00", {"等级上升2", "经验值上升100"}, 42, 600},
      {"experience only", true, "00 00 00 00 00 02 03 28 F5 01 00 00", {"经验值上升1"}, 40, 501},
      {"nothing rose", true, "00 00 00 00 00 02 03 27 FF FF FF FF", {"练习技能"}, 39, -1},
      {"no such entry", true, "00 00 00 00 00 03 03 2A 58 02 00 00", {}, 40, 500},
  };
  for (const Case& c : cases) {
    // The entry is written anew for each case because an earlier case may have changed it, and the
    // rises are measured against these values.
    role.AdvancedSkills[1] = {2, 3, 40, 500};
    Skill::PracticeCompositionPending = c.pending;
    notices.texts.clear();
    Skill::ApplyPracticeResult(HexBytes(c.body));
    std::vector<std::string> expected;
    for (const std::string& text : c.notices) expected.push_back(Utf8ToGb(text.c_str()));
    EXPECT_EQ(notices.texts, expected) << c.what;
    EXPECT_EQ(+role.AdvancedSkills[1].level, c.points) << c.what;
    EXPECT_EQ(+role.AdvancedSkills[1].experience, c.experience) << c.what;
  }
}

// The book of a practice with books is the command window's pending item: the pending-action record
// saves it through the HUD and a resume after a scene change puts it back where the repetition reads it.
TEST(SkillPracticeBookMemory, TheHudKeepsTheBookAsTheCommandWindowsPendingItem) {
  // The two objects are not handed to each other: the HUD finds the command window through its
  // global, and both directions, reading and writing, go to that window's field.
  THudWindows display;
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  commands.pendingItemId = 58811;
  EXPECT_EQ(display.SelectedCommandItem(), 58811);
  display.SetSelectedCommandItem(45416);
  EXPECT_EQ(commands.pendingItemId, 45416);
}

}  // namespace
