// Server codes 239 (combat effects), 244 (closing countdown), 245 (tally holder), 246 (use refused) and
// 249 (escape answer) through the receiver, with bodies cut short.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_fields.h"
#include "battle/battle_receiver.h"
#include "battle/battle_sender.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle_code_recorder.h"
#include "common/format.h"
#include "platform/clock.h"
#include "services/hud_services.h"
#include "support/null_fight_surroundings.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"

namespace {

// First id of the own camp: the fixture numbers its three persons 6101, 6102 and 6103 from it, so
// 6110 (+ 9) belongs to nobody.
constexpr int32_t kFxOwnId = 6101;

// Gives the receiver a light skill level that a test can set; the failed escape chooses its notice
// by it.
class FxSurroundings : public TNullFightSurroundings {
 public:
  uint16_t OwnLightSkillLevel() override { return lightSkill; }
  uint16_t lightSkill = 0;
};

// Keeps each notice as its text, a slash and its colour, so one string comparison checks both. The
// list outlives a repeated SetUp, and a test that counts notices per row must clear it.
class FxHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text + "/" + std::to_string(colour));
  }
  std::vector<std::string> notices;
};

// Drives the real receiver on a fresh fight with three camp-one persons, while the clock, HUD,
// surroundings and outgoing codes are doubles that the tests read back.
class EffectMessagesTest : public ::testing::Test {
 protected:
  // Some tests call this again halfway to get a fresh fight. Only the fight is replaced: the clock
  // keeps its time, and the recorded notices and codes stay. References into the old fight are
  // dead afterwards.
  void SetUp() override {
    // The clock goes in before the fight is built, so that the fight's timers count in fake time
    // from the start.
    SetClockSource(&clock_);
    fight_ = std::make_unique<TQM_Fight>();
    BattleSendSource = &codes_;
    // Each person gets its own position, slot 2 standing at (202, 302), so a caption placed by the
    // wrong fighter's coordinates shows up.
    for (int32_t i = 0; i < 3; ++i) {
      Human& h = fight_->CampOne[static_cast<size_t>(i)];
      h.InUse = 1;
      h.Id = kFxOwnId + i;
      h.Side = 1;
      h.ScreenX = 200 + i;
      h.ScreenY = 300 + i;
    }
    fight_->CampOneCount = 3;
    // The count must not be zero, or the receiver passes over code 239 altogether, as a later test
    // checks.
    fight_->FighterCount = 6;
    CollectFighters(*fight_);
  }
  // May run twice in a row, since the escape test calls it after each row and the framework once
  // more at the end; each step can be repeated.
  void TearDown() override {
    BattleSendSource = nullptr;
    fight_.reset();
    SetClockSource(nullptr);
  }
  // Puts an NPC into a camp-two slot. Its id is built from both slot and number, which lets the
  // receiver notice that a slot now holds someone else. The count only grows: slot 3 makes it at
  // least 4, even if slots 0 to 2 are empty.
  Human& Npc(int32_t slot, int32_t number) {
    Human& h = fight_->CampTwo[static_cast<size_t>(slot)];
    h.InUse = 1;
    h.Number = number;
    h.Id = NpcFighterId(slot, number);
    h.ScreenX = 50;
    h.ScreenY = 60;
    fight_->CampTwoCount = static_cast<uint8_t>(std::max<int32_t>(fight_->CampTwoCount, slot + 1));
    return h;
  }
  void Receive(uint8_t type, const std::string& body) { ReceiveBattleMessage(*fight_, type, body); }
  // One record of a 239 body, the fighter's id and then the effect byte. Records follow one
  // another without a separator, so a test joins them with plus.
  static std::string Effect(int32_t id, uint8_t code) {
    return BattleIntToBytes(id) + BattleByteToBytes(code);
  }

  FakeClock clock_;
  FxSurroundings around_;
  FxHud hud_;
  BattleCodeRecorder codes_;
  // The slots come after the doubles they point at; members are destroyed in reverse order, so the
  // slots go first.
  ScopedGlobal<TFightSurroundings> aroundSlot_{FightSurroundings, &around_};
  ScopedGlobal<THudServices> hudSlot_{HudServices, &hud_};
  std::unique_ptr<TQM_Fight> fight_;
};

// What one effect started on a fighter: which captions (by their start bytes) and which marks.
std::string FxShown(const Human& h) {
  std::string shown;
  // Zero values are left out, so an empty result means that none of the listed fields was started.
  // The order of the calls below is the order the expected strings must use.
  auto add = [&](const char* name, int32_t value) {
    if (value != 0) shown += std::string(shown.empty() ? "" : " ") + name + "=" + std::to_string(value);
  };
  add("bounce", h.BounceStep);
  add("liftA", h.LiftStepA);
  add("liftB", h.LiftStepB);
  add("blink", h.BlinkStep);
  add("liftC", h.LiftStepC);
  add("markA", h.EffectMarkA);
  add("timer1", h.IndicatorTimer1);
  add("value1", h.IndicatorValue1);
  add("picture1", h.IndicatorPicture1);
  add("markB", h.EffectMarkB);
  return shown;
}

TEST_F(EffectMessagesTest, EachEffectCodeStartsItsCaptionsAndMarks) {
  struct Row {
    uint8_t code;
    std::string person, npc;
  };
  // Codes 1, 17, 18 and 20 act alike on both camps. Code 19 marks a person but sets an indicator
  // value on an NPC, and the codes from 21 on leave the NPC's listed fields alone. Codes 63 and 84
  // show nothing on either.
  const Row rows[] = {
      {1, "bounce=1", "bounce=1"},
      {17, "bounce=1 markA=17", "bounce=1 markA=17"},
      {18, "bounce=1 timer1=18", "bounce=1 timer1=18"},
      {19, "bounce=1 markA=19", "bounce=1 value1=19"},
      {20, "picture1=20", "picture1=20"},
      {21, "markA=21", ""},
      {33, "markA=33", ""},
      {34, "markB=34", ""},
      {45, "markB=45", ""},
      {47, "liftB=1", ""},
      {48, "blink=1", ""},
      {58, "blink=1", ""},
      {59, "markA=59", ""},
      {62, "markA=62", ""},
      {63, "", ""},
      {70, "liftA=1", ""},
      {71, "liftC=1", ""},
      {72, "liftC=1", ""},
      {73, "markB=73", ""},
      {74, "liftA=1", ""},
      {83, "liftA=1", ""},
      {84, "", ""},
  };
  Human& person = fight_->CampOne[1];
  // Taken before any effect, so that each row starts without the marks of the row before.
  const Human freshPerson = person;
  for (const Row& row : rows) {
    person = freshPerson;
    fight_->CampTwo[3] = Human{};
    Human& npc = Npc(3, 40001);
    // Starts at 1 because code 20 is seen only by its clearing the person's toggle.
    person.HitToggle = npc.HitToggle = 1;
    Receive(239, Effect(person.Id, row.code) + Effect(npc.Id, row.code));
    EXPECT_EQ(FxShown(person), row.person) << int(row.code);
    EXPECT_EQ(FxShown(npc), row.npc) << int(row.code);
    EXPECT_EQ(person.HitToggle, row.code == 20 ? 0 : 1) << int(row.code);
  }
}

TEST_F(EffectMessagesTest, CaptionsStandBesideTheFighterWithTheirTexts) {
  Human& person = fight_->CampOne[2];
  // The five codes fill five separate captions, so all of them can be checked after a single
  // message.
  Receive(239, Effect(person.Id, 5) + Effect(person.Id, 47) + Effect(person.Id, 50) + Effect(person.Id, 81) +
                   Effect(person.Id, 71));
  EXPECT_EQ(person.BounceText.str(), GB("未命中"));
  // For the person at (202, 302) the bouncing caption starts at (312, 290).
  EXPECT_EQ(std::make_pair(person.BounceX, person.BounceOffset), std::make_pair(202 + 110, 302 - 12));
  EXPECT_EQ(person.LiftTextB.str().size(), 8u);
  EXPECT_EQ(std::make_pair(person.LiftXB, person.LiftOffsetB), std::make_pair(202 + 100, 302 + 30));
  EXPECT_FALSE(person.BlinkText.empty());
  EXPECT_EQ(std::make_pair(person.BlinkX, person.BlinkY), std::make_pair(202 + 120, 302 + 30));
  EXPECT_NE(person.LiftTextA.str().find(GB("[毒气攻心]")), std::string::npos);
  EXPECT_EQ(std::make_pair(person.LiftXA, person.LiftOffsetA), std::make_pair(202 + 110, 302 - 12));
  EXPECT_NE(person.LiftTextC.str().find(GB("[命中]")), std::string::npos);
  EXPECT_EQ(std::make_pair(person.LiftXC, person.LiftOffsetC), std::make_pair(202 + 120, 302));

  // Effect 73 has no caption; 44..46 post their notices in colour 2.
  Receive(239, Effect(person.Id, 73) + Effect(person.Id, 44) + Effect(person.Id, 46));
  // The list was not cleared, so a count of two also shows that the five captions above posted no
  // notice.
  EXPECT_EQ(hud_.notices.size(), 2u);
  EXPECT_NE(hud_.notices[0].find(GB("回补精气神") + "/2"), std::string::npos);
  EXPECT_NE(hud_.notices[1].find(GB("强化攻击力") + "/2"), std::string::npos);
}

TEST_F(EffectMessagesTest, UnknownRecordsArePassedOverAndABadSlotEndsTheMessage) {
  Human& person = fight_->CampOne[0];
  Human& npc = Npc(2, 40001);
  // An unknown person, an NPC id whose slot holds another NPC, a zero effect, then a real record and a
  // short tail.
  Receive(239, Effect(9999, 17) + Effect(NpcFighterId(2, 40002), 17) + Effect(person.Id, 0) +
                   Effect(person.Id, 21) + "\x01\x02");
  // The mark 21 comes from the fourth record, so the three before it were skipped without ending
  // the message.
  EXPECT_EQ(person.EffectMarkA, 21);
  EXPECT_EQ(npc.EffectMarkA, 0);

  // An NPC slot outside the camp (a negative id counts as a person and is merely unknown).
  Receive(239, Effect(-5, 17) + Effect(NpcFighterId(250, 1), 17) + Effect(person.Id, 22));
  // Slot 250 ends the message, so the valid record with 22 behind it is not reached and the mark
  // stays 21.
  EXPECT_EQ(person.EffectMarkA, 21);

  // With no fighters counted, even a record for a known person changes nothing.
  fight_->FighterCount = 0;
  Receive(239, Effect(person.Id, 23));
  EXPECT_EQ(person.EffectMarkA, 21);
}

TEST_F(EffectMessagesTest, EffectElevenTurnsTheFirstFighterTowardsTheSecond) {
  Human& own = fight_->CampOne[0];
  Human& other = fight_->CampOne[2];
  other.ScreenX = 600;
  own.Facing = other.Facing = 3;
  // The target's position comes first, then the turning fighter's, then its present facing.
  const uint8_t towards = FacingTowards(600, 302, 200, 300, 3);
  // If the direction came out as 3, the facing would not change and the checks below would prove
  // nothing.
  ASSERT_NE(towards, 3);
  Receive(239, Effect(own.Id, 11) + Effect(other.Id, 11));
  EXPECT_EQ(own.Facing, towards);
  EXPECT_EQ(other.Facing, 3);  // turned towards itself
  // Comparing the whole list shows that the two records together ask for code 231 just once.
  EXPECT_EQ(codes_.asked, std::vector<std::string>{"231(0,0)"});

  // A horse marked for capture by effect 13; 14 tells that no more horses fit.
  Human& horse = Npc(4, 40118);
  Receive(239, Effect(horse.Id, 13) + Effect(horse.Id, 14));
  EXPECT_EQ(horse.CaptureMarked, 1);
  EXPECT_EQ(hud_.notices.size(), 1u);
}

TEST_F(EffectMessagesTest, CloseCountdownStartsOnceAndKeepsAPendingResultsTimer) {
  // Lets the fight's timer reach 3000 first, so that a restart to 0 can be told from a timer left
  // alone.
  clock_.Advance(3000);
  Receive(244, BattleByteToBytes(4));
  EXPECT_EQ(fight_->CountdownKind, 4);
  EXPECT_EQ(fight_->CountdownRunning, 1);
  EXPECT_EQ(fight_->ResultTimer->ElapsedMs(), 0u);
  EXPECT_EQ(fight_->RebuildFighters, 0);
  clock_.Advance(2000);
  Receive(244, BattleByteToBytes(5));
  EXPECT_EQ(fight_->CountdownKind, 5);
  // The second message changes the kind but does not restart the running countdown, so the 2000 ms
  // since the first one remain.
  EXPECT_EQ(fight_->ResultTimer->ElapsedMs(), 2000u);

  SetUp();
  // A result is already waiting, so the countdown starts without touching the timer: it reads
  // 3000, not 0.
  fight_->ResultCode = 22;
  clock_.Advance(3000);
  Receive(244, BattleByteToBytes(1));
  EXPECT_EQ(fight_->CountdownRunning, 1);
  EXPECT_EQ(fight_->ResultTimer->ElapsedMs(), 3000u);

  Receive(244, "");
  // An empty body asks for a rebuild of the fighters and leaves the kind at 1.
  EXPECT_EQ(fight_->RebuildFighters, 1);
  EXPECT_EQ(fight_->CountdownKind, 1);
}

TEST_F(EffectMessagesTest, TallyHolderIsMarkedAmongTheCampOnePersonsInUse) {
  fight_->CampOne[1].InUse = 0;
  Receive(245, BattleIntToBytes(kFxOwnId + 1));               // not in use
  Receive(245, BattleIntToBytes(kFxOwnId + 9));               // nobody
  Receive(245, BattleIntToBytes(kFxOwnId + 2).substr(0, 3));  // cut short: id 0
  // Goes through every slot of the camp, so a mark on an unused slot would be found too.
  for (const Human& h : fight_->CampOne) EXPECT_EQ(h.HoldsTally, 0);
  Receive(245, BattleIntToBytes(kFxOwnId + 2));
  EXPECT_EQ(fight_->CampOne[2].HoldsTally, 1);
}

TEST_F(EffectMessagesTest, UseRefusedNamesWhatWasMissing) {
  struct Row {
    std::string body;
    std::string notice;
    uint8_t rebuild;
  };
  // The empty body must stay last: it raises the rebuild flag, and the rows share one fight that
  // is not reset between them. The zero byte is built by count because a plain literal would end
  // at it and give an empty body.
  const Row rows[] = {
      {"\x01", "精不足,无法使用", 0},
      {"\x02", "气不足,无法使用", 0},
      {"\x03", "神不足,无法使用", 0},
      {"\x04", "内力不足,无法使用", 0},
      {"\x05", "使用药品失败", 0},
      {std::string(1, '\0'), "", 0},
      {"\x06", "", 0},
      {"", "", 1},
  };
  for (const Row& row : rows) {
    hud_.notices.clear();
    Receive(246, row.body);
    // A row without text expects no notice at all, not one with an empty text.
    const std::vector<std::string> expected =
        row.notice.empty() ? std::vector<std::string>{}
                           : std::vector<std::string>{Utf8ToGb(row.notice.c_str()) + "/0"};
    EXPECT_EQ(hud_.notices, expected) << row.notice;
    EXPECT_EQ(fight_->RebuildFighters, row.rebuild) << row.notice;
  }
}

TEST_F(EffectMessagesTest, FailedEscapeTellsWhyAndReportsAHeldStance) {
  struct Row {
    std::string name;
    std::function<void(TQM_Fight&)> place;
    uint16_t lightSkill;
    uint8_t stance;
    std::string notice;
    std::vector<std::string> codes;
  };
  // An exit cell or map escape cell decides the notice before the light skill does: skill 50 on
  // the map cell still gives the plain failure. On other cells 19 is too low and 20 is enough for
  // the light-skill text. Stances 7 and 8 send code 222, while 0 and 9 send nothing.
  const Row rows[] = {
      {"on an exit cell",
       [](TQM_Fight& f) { f.OccupancyAt(0x21, 0x43).EscapeCell = 1; },
       0,
       0,
       "逃离失败",
       {}},
      {"on a map escape cell",
       [](TQM_Fight& f) {
         f.BattleId = 1739200;
         f.CampOne[0].CellY = 31;
         f.CampOne[0].CellX = 42;
       },
       50,
       0,
       "逃离失败",
       {}},
      {"ordinary cell, light skill 19", [](TQM_Fight&) {}, 19, 7, "此处非逃离点", {"222(0,0)"}},
      {"ordinary cell, light skill 20", [](TQM_Fight&) {}, 20, 8, "使用轻功逃离失败", {"222(0,0)"}},
      {"stance 9 is not reported", [](TQM_Fight&) {}, 20, 9, "使用轻功逃离失败", {}},
      {"outside the grid", [](TQM_Fight& f) { f.CampOne[0].CellY = 255; }, 0, 0, "此处非逃离点", {}},
  };
  for (const Row& row : rows) {
    // A fresh fight for each row keeps an exit cell or battle id from reaching the next one.
    SetUp();
    hud_.notices.clear();
    fight_->CampOne[0].CellY = 0x21;
    fight_->CampOne[0].CellX = 0x43;
    fight_->CampOne[0].Stance = row.stance;
    around_.lightSkill = row.lightSkill;
    // Runs after the default cell and stance are set, so a row can move the person, as the one
    // outside the grid does with CellY 255.
    row.place(*fight_);
    Receive(249, std::string(1, '\0'));
    EXPECT_EQ(hud_.notices, std::vector<std::string>{Utf8ToGb(row.notice.c_str()) + "/0"}) << row.name;
    EXPECT_EQ(codes_.asked, row.codes) << row.name;
    EXPECT_EQ(fight_->ResultCode, 0) << row.name;
    // The recorder is not part of the fight, so its list has to be emptied by hand.
    codes_.asked.clear();
    TearDown();
  }
}

TEST_F(EffectMessagesTest, SuccessfulEscapeEndsTheBattleThroughTheJudge) {
  Receive(249, "\x01");
  EXPECT_EQ(fight_->Escaped, 1);
  EXPECT_EQ(fight_->ResultCode, 1006);
  EXPECT_EQ(codes_.asked, std::vector<std::string>{"230(0,0)"});  // three persons: not alone

  // A later answer of 2 keeps the success and runs it again; an empty body changes nothing.
  Receive(249, "\x02");
  // Answer 2 leaves the flag at 1, and the second recorded code shows that the ending ran again.
  EXPECT_EQ(fight_->Escaped, 1);
  EXPECT_EQ(codes_.asked.size(), 2u);
  Receive(249, "");
  EXPECT_EQ(codes_.asked.size(), 2u);
  Receive(249, std::string(1, '\0'));
  // A zero answer takes back even an earlier success. Its failure notice is the only one in the
  // test, so the successful answers posted none.
  EXPECT_EQ(fight_->Escaped, 0);
  EXPECT_TRUE(hud_.notices.size() == 1u);
}

}  // namespace
