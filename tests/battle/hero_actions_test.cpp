// Hero-battle actions: the roster message bytes, the minimap reports and target checks of battle kind
// 19, the turn towards an attacker and the end of a continuous action.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_fields.h"
#include "battle/battle_sender.h"
#include "battle/camp_rules.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/hero_actions.h"
#include "common/format.h"
#include "common/timers.h"
#include "platform/clock.h"
#include "support/catalogue_test.h"
#include "support/null_fight_surroundings.h"
#include "support/scoped_global.h"

namespace {

// Each test sets up a fight whose camp-one slot 0 holds the own fighter, calls one action and
// compares the exact bytes or state it leaves behind. Output comes back on two paths: the roster
// and the turns are read with Sent(), while the reports of kind 19 go through QueueMessage into
// the queued list of the surroundings. The fixture puts its own clock and surroundings in global
// slots, so these must outlive the fight that the actions work on. Notices to the player are
// gathered in notices_.
constexpr int32_t kHeroOwnId = 9101;

// Records queued messages and lets a test choose the panel and the pending skill. The pending
// skill is real state: the action reads it and then clears it through this object, so a second
// call sees 0.
class HeroSurroundings : public TNullFightSurroundings {
 public:
  int32_t OwnPersonId() override { return kHeroOwnId; }
  void QueueMessage(const std::string& bytes) override { queued.push_back(bytes); }
  std::optional<Kind19PanelChoice> Kind19Panel() override { return panel; }
  uint8_t Kind19PendingSkill() override { return pendingSkill; }
  void ClearKind19PendingSkill() override { pendingSkill = 0; }
  // Gives each skill its own value, so that a message shows which skill was looked up: skill 3
  // gives 301.
  int16_t Kind19HeroTableValue(uint8_t skill) override { return static_cast<int16_t>(skill * 100 + 1); }

  std::vector<std::string> queued;
  std::optional<Kind19PanelChoice> panel;
  uint8_t pendingSkill = 0;
};

class HeroActionsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    SetClockSource(&clock_);
    fight_ = std::make_unique<TQM_Fight>();
    Human& own = fight_->CampOne[0];
    own.InUse = 1;
    own.Id = kHeroOwnId;
    own.CellY = 0x21;
    own.CellX = 0x43;
    fight_->CampOneCount = 1;
  }
  void TearDown() override {
    fight_.reset();
    // SetClockSource holds a pointer to a member of this fixture, so it must be withdrawn before
    // the fixture is destroyed.
    SetClockSource(nullptr);
    CatalogueTest::TearDown();
  }
  // Fills a camp-two slot but leaves CampTwoCount alone, so each test decides which slots lie
  // within the count. The id is built from slot and number.
  Human& Npc(int32_t slot, int32_t number) {
    Human& h = fight_->CampTwo[static_cast<size_t>(slot)];
    h.InUse = 1;
    h.Number = number;
    h.Id = NpcFighterId(slot, number);
    return h;
  }

  FakeClock clock_;
  HeroSurroundings around_;
  // Must stay below around_: members are built in order and destroyed in reverse, so the object
  // pointed to exists as long as this slot does.
  ScopedGlobal<TFightSurroundings> aroundSlot_{FightSurroundings, &around_};
  TickerNotices notices_;
  std::unique_ptr<TQM_Fight> fight_;
};

uint32_t HeroByteSum(std::string_view bytes) {
  uint32_t sum = 0;
  // Goes through uint8_t because char may be signed; byte 0xDA would otherwise count as -38
  // instead of 218.
  for (char c : bytes) sum += static_cast<uint8_t>(c);
  return sum;
}

TEST_F(HeroActionsTest, RosterListsTheCampTwoFightersInUseWithMaskedCells) {
  Human& first = Npc(0, 40001);
  first.Side = 2;
  first.MoveCellY = 0x12;
  first.MoveCellX = 0x34;
  first.NameIndex = 0x0102;
  Human& third = Npc(2, 40003);
  third.Side = 3;
  third.MoveCellY = 7;
  third.MoveCellX = 9;
  third.NameIndex = 5;
  Npc(5, 40006);  // beyond CampTwoCount: not listed
  // Slots 0 to 2 are within the count, but slot 1 is not in use, so two entries are expected,
  // without a gap between them.
  fight_->CampTwoCount = 3;
  fight_->BattleId = 321;
  const BattleWireMasks masks = CurrentBattleWireMasks();

  BuildRosterDigest(*fight_, 218, 7);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const std::string& message = sent[0];
  // Type byte, four-byte sum, count and check value, then ten bytes for each fighter: 27 in all.
  ASSERT_EQ(message.size(), 1u + 4 + 2 + 2 * 10);
  EXPECT_EQ(static_cast<uint8_t>(message[0]), 218);
  // The sum covers what follows it, from the count byte on, and so not the type byte or itself.
  const std::string body = message.substr(5);
  EXPECT_EQ(static_cast<uint32_t>(BattleBytesToInt(message.substr(1, 4))), HeroByteSum(body));
  EXPECT_EQ(body[0], 2);
  EXPECT_EQ(static_cast<uint8_t>(body[1]), BattleCheckValue(218, {2, 7}));
  struct Entry {
    const Human& npc;
    size_t at;
  };
  // Count and check value take body bytes 0 and 1, so the entries start at 2 and 12.
  for (const Entry& e : {Entry{first, 2}, Entry{third, 12}}) {
    EXPECT_EQ(BattleBytesToInt(body.substr(e.at)), e.npc.Id);
    EXPECT_EQ(static_cast<uint8_t>(body[e.at + 4]), e.npc.Side);
    EXPECT_EQ(static_cast<uint8_t>(body[e.at + 5]), MaskBattleRow(e.npc.MoveCellY, masks));
    EXPECT_EQ(static_cast<uint8_t>(body[e.at + 6]), MaskBattleColumn(e.npc.MoveCellX, masks));
    EXPECT_LT(static_cast<uint8_t>(body[e.at + 7]), 128);
    EXPECT_EQ(BattleBytesToWord(body.substr(e.at + 8)), e.npc.NameIndex);
  }

  // No camp-2 fighters: count 0 and no entries.
  fight_->CampTwoCount = 0;
  BuildRosterDigest(*fight_, 218, 7);
  const uint8_t check = BattleCheckValue(218, {0, 7});
  // With a count of 0 the body sums to 0 plus the check value, which is why check appears both as
  // the four-byte sum and as the last byte.
  EXPECT_EQ(Sent(), std::vector<std::string>{BattleByteToBytes(218) + BattleIntToBytes(check) +
                                             BattleByteToBytes(0) + BattleByteToBytes(check)});
}

TEST_F(HeroActionsTest, MinimapClickReportsTheZoneWithTheOwnFighter) {
  fight_->WarKind = 19;
  fight_->CampOne[0].ArtId = 408901;
  struct Row {
    int32_t mx, my, zone;
  };
  // Most points sit beside an edge: at y 1, x 30 gives zone 23 and x 31 gives 24; at x 0, y 13
  // gives 23 and y 14 gives 21.
  const Row rows[] = {{31, 1, 24},  {30, 1, 23}, {0, 0, 0},   {0, 13, 23}, {0, 14, 21}, {30, 100, 9},
                      {31, 101, 8}, {0, 137, 3}, {0, 138, 1}, {0, 190, 1}, {0, 191, 0}, {60, 150, 2}};
  for (const Row& row : rows) {
    around_.queued.clear();
    ReportKind19Action(*fight_, row.mx, row.my);
    ASSERT_EQ(around_.queued.size(), 2u) << row.mx << "," << row.my;
    const std::string cell = BattleWordToBytes(0x21) + BattleWordToBytes(0x43);
    // The art is sent without its last two digits, 408901 as 4089, and the own cell is sent twice,
    // row before column.
    EXPECT_EQ(around_.queued[0],
              HexBytes("D1 07") + BattleIntToBytes(kHeroOwnId) + BattleWordToBytes(4089) + cell + cell);
    const std::string& zone = around_.queued[1];
    ASSERT_EQ(zone.size(), 3u);
    EXPECT_EQ(zone.substr(0, 2), HexBytes("D1 0E"));
    // 4 x zone less a random 0..3, as a byte.
    const int32_t jitter = static_cast<uint8_t>(4 * row.zone - static_cast<uint8_t>(zone[2]));
    EXPECT_LE(jitter, 3) << row.mx << "," << row.my;
  }

  // A pending hero skill goes first, once.
  around_.queued.clear();
  around_.pendingSkill = 3;
  ReportKind19Action(*fight_, 0, 0);
  ReportKind19Action(*fight_, 0, 0);
  // Three messages from the first call and two from the second. The skill's table value 301 is
  // 0x012D, sent low byte first as 2D 01.
  ASSERT_EQ(around_.queued.size(), 5u);
  EXPECT_EQ(around_.queued[0], HexBytes("D1 06 03 2D 01") + BattleIntToBytes(kHeroOwnId));
  EXPECT_EQ(around_.pendingSkill, 0);

  // Outside battle kind 19 nothing is reported.
  around_.queued.clear();
  fight_->WarKind = 18;
  ReportKind19Action(*fight_, 31, 1);
  EXPECT_TRUE(around_.queued.empty());
}

TEST_F(HeroActionsTest, KindNineteenTargetsByHeroClassAndCoolDown) {
  // The panel stamps a skill's use with the frame tick; the cool-down counts on it across its wrap.
  clock_.Advance(100000);
  FrameTick = 500;
  const uint32_t now = FrameTick;
  struct Row {
    std::string name;
    uint8_t heroClass, slot, kind;
    uint16_t coolDown;
    uint32_t usedAgo;
    int32_t art;
    bool ownCell;
    bool allowed;
    std::string notice;
  };
  // Ten seconds are 10000 ticks, and the skill is free again at exactly that age. Only the rows
  // with skill kind 2 are held to it. An empty notice demands silence, even where the target is
  // refused, as for class 13.
  const Row rows[] = {
      {"timed skill cooling down", 2, 1, 2, 10, 9999, 0, false, false, ""},
      {"timed skill cooled down", 2, 1, 2, 10, 10000, 0, false, true, ""},
      {"untimed skill", 2, 1, 1, 10, 0, 0, false, true, ""},
      {"class 1 skill 2 on itself", 1, 2, 0, 0, 0, 0, true, false, "不能对自己施展"},
      {"class 1 skill 2 elsewhere", 1, 2, 0, 0, 0, 0, false, true, ""},
      {"class 1 skill 3 on itself", 1, 3, 0, 0, 0, 0, true, true, ""},
      {"class 3 minimap art on itself", 3, 1, 0, 0, 0, 408901, true, false, "请点选「小地图」"},
      {"class 4 minimap art on itself", 4, 1, 0, 0, 0, 409101, true, false, "请点选「小地图」"},
      {"class 4 with class 3's art", 4, 1, 0, 0, 0, 408901, true, true, ""},
      {"class 13 on itself", 13, 1, 0, 0, 0, 413301, true, false, ""},
      {"class 13 elsewhere", 13, 1, 0, 0, 0, 413301, false, true, ""},
      {"class 14 on itself", 14, 1, 0, 0, 0, 413601, true, false, ""},
      {"class 14 other art on itself", 14, 1, 0, 0, 0, 413701, true, true, ""},
      {"class 15 on itself", 15, 1, 0, 0, 0, 413901, true, false, ""},
      {"other class", 9, 2, 0, 0, 0, 413901, true, true, ""},
  };
  for (const Row& row : rows) {
    around_.panel = TFightSurroundings::Kind19PanelChoice{.HeroClass = row.heroClass,
                                                          .SkillSlot = row.slot,
                                                          .SkillKind = row.kind,
                                                          .CoolDownSeconds = row.coolDown,
                                                          .LastUsedTick = now - row.usedAgo};
    fight_->CampOne[0].ArtId = row.art;
    notices_.texts.clear();
    const int32_t y = row.ownCell ? 0x21 : 0x22;
    EXPECT_EQ(Kind19TargetAllowed(*fight_, y, 0x43), row.allowed) << row.name;
    // Notices are compared as GB bytes, whereas the table holds UTF-8.
    const std::vector<std::string> expected = row.notice.empty()
                                                  ? std::vector<std::string>{}
                                                  : std::vector<std::string>{Utf8ToGb(row.notice.c_str())};
    EXPECT_EQ(notices_.texts, expected) << row.name;
  }
}

TEST_F(HeroActionsTest, StruckFighterTurnsTowardsTheSecondRecordsFighter) {
  Human& own = fight_->CampOne[0];
  own.ScreenX = 100;
  own.ScreenY = 100;
  own.Facing = 0;
  Human& attacker = fight_->CampOne[1];
  attacker.InUse = 1;
  attacker.Id = 9102;
  attacker.ScreenX = 300;
  attacker.ScreenY = 100;
  fight_->CampOneCount = 2;
  const uint8_t towards = FacingTowards(300, 100, 100, 100, 0);
  // If the expected facing equalled the starting 0, the checks below could not tell a turn from no
  // turn.
  ASSERT_NE(towards, 0);
  // Two five-byte records, each an id and the effect byte 11. The struck fighter comes first, the
  // one to face second.
  const std::string message = BattleIntToBytes(kHeroOwnId) + "\x0B" + BattleIntToBytes(9102) + "\x0B";

  TurnTowardsAttacker(*fight_, 0, 12, 0, message);               // only effect 11 turns
  TurnTowardsAttacker(*fight_, 0, 11, 0, message.substr(0, 5));  // no second record: id 0
  TurnTowardsAttacker(*fight_, 0, 11, -1, message);              // no such slot
  EXPECT_EQ(own.Facing, 0);
  EXPECT_EQ(SentHex(), "");

  TurnTowardsAttacker(*fight_, 0, 11, 0, message);
  EXPECT_EQ(own.Facing, towards);
  EXPECT_EQ(Sent(), std::vector<std::string>{BattleByteToBytes(231) + BattleIntToBytes(kHeroOwnId) +
                                             BattleByteToBytes(towards)});

  // Camp two: the steering client reports the camp-2 fighter's new facing.
  Human& npc = Npc(4, 40004);
  Human& striker = Npc(1, 40002);
  striker.ScreenX = 100;
  striker.ScreenY = 300;
  // Slot 4 must lie within the count. The NPC's screen position stays at 0, 0, which the expected
  // facing below uses.
  fight_->CampTwoCount = 5;
  const std::string npcMessage = BattleIntToBytes(npc.Id) + "\x0B" + BattleIntToBytes(striker.Id) + "\x0B";
  TurnTowardsAttacker(*fight_, 1, 11, 4, npcMessage);
  EXPECT_EQ(npc.Facing, FacingTowards(100, 300, 0, 0, 0));
  EXPECT_EQ(SentHex(), "");
  // Without the host flag the NPC turned locally but nothing was sent. The same call now also
  // sends the report, although the NPC had already been turned.
  fight_->NpcHost = 1;
  TurnTowardsAttacker(*fight_, 1, 11, 4, npcMessage);
  EXPECT_EQ(Sent(), std::vector<std::string>{BattleByteToBytes(231) + BattleIntToBytes(npc.Id) +
                                             BattleByteToBytes(npc.Facing)});
}

TEST_F(HeroActionsTest, CancellingAContinuousActionTellsThePlayerOnce) {
  CancelContinuousAction(*fight_);
  EXPECT_TRUE(notices_.texts.empty());
  fight_->ContinuousAction = 1;
  fight_->ContinuousArmed = 1;
  CancelContinuousAction(*fight_);
  // The call before it cleared both fields, so this one finds no action to end and the list keeps
  // a single notice.
  CancelContinuousAction(*fight_);
  EXPECT_EQ(fight_->ContinuousAction, 0);
  EXPECT_EQ(fight_->ContinuousArmed, 0);
  EXPECT_EQ(notices_.texts, std::vector<std::string>{GB("取消连续动作")});
}

}  // namespace
