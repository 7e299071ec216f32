// The bytes the client battle messages put on the link for a given battle state: moves and attacks,
// hit lists, sides, stances, arrays, escape, and the start and result reports. Each case arranges the
// state, asks SendBattleCommand for one code and compares what the link queued.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_fields.h"
#include "battle/battle_sender.h"
#include "battle/camp_rules.h"
#include "battle/client_report_messages.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "common/format.h"
#include "fight_catalogue_test.h"
#include "platform/clock.h"
#include "support/catalogue_test.h"
#include "support/null_fight_surroundings.h"
#include "support/scoped_global.h"

namespace {

class CbmSurroundings : public TNullFightSurroundings {
 public:
  void QueueMessage(const std::string& bytes) override { queued.push_back(bytes); }
  bool IsSpecialBattleMode() override { return special; }
  // Answers for index 38 alone, so a sender that read another word would see 0 and add no leap
  // byte.
  int32_t OwnRoleWord(int32_t index) override { return index == 38 ? leapWord : 0; }
  int32_t ArtBaseDelay(int32_t /*artId*/, int32_t /*grade*/) override { return baseDelay; }
  void SetLastArtBaseDelay(int32_t delay) override { lastDelay = delay; }
  int32_t LastArtBaseDelay() override { return lastDelay; }
  int32_t SceneNumber() override { return scene; }
  uint16_t DirectorBattleNumber() override { return battleNumber; }
  void ResetSceneEventPack() override { ++eventPackResets; }
  int32_t OwnPersonId() override { return ownPersonId; }
  uint16_t OwnAmmunitionWord() override { return ammunition; }
  uint8_t OwnReloadByte() override { return reload; }
  bool OwnPillTimerArmed(int32_t pill) override { return armedPills.count(pill) != 0; }
  void StartOwnPillTimer(int32_t pill, int32_t period) override { startedPills[pill] = period; }
  bool OwnPillAutoUseSetting(int32_t pill) override { return pill == autoUsePill; }
  void SetOwnPillAutoUseFlag(int32_t pill) override { autoUseFlags.push_back(pill); }

  bool special = false;
  int32_t ownPersonId = 0;
  uint16_t ammunition = 0;
  uint8_t reload = 5;
  std::set<int32_t> armedPills;
  std::map<int32_t, int32_t> startedPills;
  int32_t autoUsePill = 0;
  std::vector<int32_t> autoUseFlags;
  int32_t leapWord = 0, baseDelay = 0, lastDelay = 0, scene = 0, eventPackResets = 0;
  uint16_t battleNumber = 0x1234;
  std::vector<std::string> queued;
};

// The first message after a restarted sequence carries sequence number 4.
const std::string kCbmSequence = HexBytes("04 00 00 00");
// The fake clock's tick at the start of each case.
const std::string kCbmTick = HexBytes("40 42 0F 00");

// The base fixture supplies the fight, the clock, the sender and the link. The scoped members put
// the surroundings and the sender into their global slots for the length of one test, and around_
// is declared before the guard that points to it.
class ClientBattleMessagesTest : public FightCatalogueTest {
 protected:
  // A fresh battle for the next case of a table: own fighter (id 0x01020304) on side 1 at row 5,
  // column 7, facing 3; the attack clock and the recorded messages forgotten.
  void NextCase() {
    // Destroys the old battle before the new one is built. Assigning alone would construct the new
    // fight first and have both alive for a moment.
    fight_.reset();
    fight_ = std::make_unique<TQM_Fight>();
    fight_->BattleId = 4711;
    fight_->GridSize = 20;
    Human& own = Stand(1, 0, 5, 7, 1);
    own.Id = 0x01020304;
    own.Number = 0x01020304;
    own.Facing = 3;
    // The attack clock is static and outlives the fight. Without this, an attack in one case could
    // hold back the attack of the next.
    TQM_Fight::AttackClock = {};
    // Assigned in place, so the pointer installed in FightSurroundings stays valid while the
    // recorded values go back to their defaults.
    around_ = CbmSurroundings{};
    notices_.texts.clear();
    // Takes whatever is still queued off the link. The sequence is restarted after it, so the next
    // message that carries a sequence number has 4, as kCbmSequence expects.
    Sent();
    RestartSequence();
  }

  // Clears the record, then recounts the camps and collects the combined list, so the fighter is
  // known to the battle at once. The reference is to the camp record: changes made through it
  // reach the combined list at the next CollectFighters. Ids in camp one are 1000 plus the index;
  // in camp two they come from NpcFighterId, with number 50000 plus the index.
  Human& Stand(int32_t camp, int32_t index, uint8_t y, uint8_t x, uint8_t side) {
    Human& h = (camp == 1 ? fight_->CampOne : fight_->CampTwo)[static_cast<size_t>(index)];
    h = Human{};
    h.InUse = 1;
    h.CellY = y;
    h.CellX = x;
    h.Side = side;
    h.OwnerSlot = -1;
    h.Id = camp == 1 ? 1000 + index : NpcFighterId(index, 50000 + index);
    h.Number = camp == 1 ? h.Id : 50000 + index;
    RecountCamps(*fight_);
    CollectFighters(*fight_);
    return h;
  }

  // The masks depend on the battle's present state, so they have to be taken after a case is
  // arranged. They are applied with exclusive or, while check bytes are worked out from the plain
  // values.
  BattleWireMasks Masks() const { return DeriveBattleWireMasks(0, BattleMaskValue(*fight_)); }
  // The check byte of a code whose builder names fields adding up to `sum`.
  static std::string Check(uint8_t code, uint64_t sum) {
    return BattleByteToBytes(MessageCheckByteOf(BattleCheckSelector(code, {sum})));
  }
  static std::string Int(int32_t v) { return BattleIntToBytes(v); }
  static std::string Byte(uint32_t v) { return BattleByteToBytes(v); }
  static std::string Word(uint16_t v) { return BattleWordToBytes(v); }

  struct Row {
    std::string name;
    std::function<void()> arrange;
    uint8_t code;
    uint8_t variant;
    int32_t value;
    // The whole message (code byte included); empty when nothing may leave.
    std::function<std::string()> expected;
  };
  // Compares everything the link queued, so an extra message fails a row just as a wrong byte
  // does, and an empty expectation means silence. After the last row its battle, notices and
  // surroundings remain, and some tests go on to check them; their last row must therefore stay
  // last.
  void ExpectMessages(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      NextCase();
      row.arrange();
      CollectFighters(*fight_);                     // the combined list copies the records as arranged
      const std::string expected = row.expected();  // before the send, so masks see the same state
      SendBattleCommand(row.code, row.variant, row.value);
      EXPECT_EQ(SentHex(), ToHex(expected)) << row.name;
    }
  }

  CbmSurroundings around_;
  ScopedGlobal<TFightSurroundings> scopedAround_{FightSurroundings, &around_};
  ScopedGlobal<Tqo_MsgSender> scopedSender_{qo_MsgSender, &sender_};
  TickerNotices notices_;
};

// The check byte covers row plus column: 9 + 11 = 20 for the plain move, and 5 + 7 = 12 when a
// confused fighter sends its own cell instead of the one asked for. A leap adds one last byte, 01
// for the command and 02 for the far-leap word; a plain move ends with the tick.
TEST_F(ClientBattleMessagesTest, MovesCarryCellCheckTickAndLeap) {
  const auto own = [this]() -> Human& { return fight_->CampOne[0]; };
  ExpectMessages({
      {"plain move", [] {}, 211, 9, 11, [] { return HexBytes("D3 09 0B") + Check(211, 20) + kCbmTick; }},
      {"a confused fighter reports its own cell", [&] { own().Status[10] = 3; }, 211, 9, 11,
       [] { return HexBytes("D3 05 07") + Check(211, 12) + kCbmTick; }},
      {"leap command", [&] { fight_->Selection[1] = 18; }, 211, 9, 11,
       [] { return HexBytes("D3 09 0B") + Check(211, 20) + kCbmTick + HexBytes("01"); }},
      {"leaping with the far-leap word",
       [&] {
         own().JumpKind = 1;
         around_.leapWord = 1005;
       },
       211, 9, 11, [] { return HexBytes("D3 09 0B") + Check(211, 20) + kCbmTick + HexBytes("02"); }},
      {"special mode without a granted turn", [&] { around_.special = true; }, 211, 9, 11, [] { return ""; }},
      {"special mode with a granted turn",
       [&] {
         around_.special = true;
         own().TurnGranted = 1;
       },
       211, 9, 11, [] { return HexBytes("D3 09 0B") + Check(211, 20) + kCbmTick; }},
      {"no moves in battle kind 6", [&] { fight_->WarKind = 6; }, 211, 9, 11, [] { return ""; }},
      {"steered fighter, masked cell and jump kind",
       [&] {
         Human& npc = Stand(2, 4, 1, 2, 2);
         // For a steered fighter the cell comes from its record, not from the arguments, which
         // here mean camp two and slot 4. Row and column go out masked, but the check still adds
         // the plain 30 + 40 = 70 to the id.
         npc.MoveCellY = 30;
         npc.MoveCellX = 40;
         npc.JumpKind = 2;
       },
       212, 1, 4,
       [&] {
         const Human& npc = fight_->CampTwo[4];
         return HexBytes("D4") + Int(npc.Id) + Byte(30 ^ Masks().cellRow) + Byte(40 ^ Masks().cellColumn) +
                Check(212, static_cast<uint32_t>(npc.Id) + 70) + kCbmTick + HexBytes("02");
       }},
  });
  // A move with the turn granted uses the grant up.
  NextCase();
  around_.special = true;
  fight_->CampOne[0].TurnGranted = 1;
  // The interval of 1 belongs to the granted turn. Sending the move has to clear the grant and
  // bring back the saved 90.
  fight_->CampOne[0].GaugeInterval = 1;
  fight_->CampOne[0].SavedGaugeInterval = 90;
  SendBattleCommand(211, 1, 1);
  EXPECT_EQ(fight_->CampOne[0].TurnGranted, 0);
  EXPECT_EQ(fight_->CampOne[0].GaugeInterval, 90);
}

// In war kind 19 moves and blows go through QueueMessage, and the link stays empty. The own move
// carries the cell the fighter stands on, (5, 7), not the (9, 11) passed in. Cells are two bytes
// each, low byte first.
TEST_F(ClientBattleMessagesTest, HeroBattleMovesAndBlowsLeaveAsReadyBuiltMessages) {
  NextCase();
  fight_->WarKind = 19;
  around_.special = true;
  Human& own = fight_->CampOne[0];
  own.TurnGranted = 1;
  SendBattleCommand(211, 9, 11);
  Human& npc = Stand(2, 1, 0x21, 0x22, 2);
  npc.ActionDetail[4] = 0x31;
  npc.ActionDetail[3] = 0x32;
  npc.Facing = 6;
  SendBattleCommand(212, 1, 1);
  SendBattleCommand(215, 1, 1);
  // The message carries the art without its last two digits: 1234501 / 100 = 12345, which is
  // 0x3039 and goes out as 39 30. ActionDetail holds column before row, while the message puts the
  // row first, hence 11, 12, 13, 14.
  own.ArtId = 1234501;
  own.ActionDetail = {0x12, 0x11, 0, 0x14, 0x13};
  SendBattleCommand(215, 0, 0);
  EXPECT_EQ(SentHex(), "");
  ASSERT_EQ(around_.queued.size(), 4u);
  EXPECT_EQ(ToHex(around_.queued[0]), "D1 09 04 03 02 01 05 00 07 00 03");
  EXPECT_EQ(around_.queued[1], HexBytes("D1 09") + Int(npc.Id) + HexBytes("21 00 22 00 06"));
  EXPECT_EQ(around_.queued[2], HexBytes("D1 0A") + Int(npc.Id) + HexBytes("31 00 32 00 06"));
  EXPECT_EQ(ToHex(around_.queued[3]), "D1 07 04 03 02 01 39 30 11 00 12 00 13 00 14 00");
  EXPECT_EQ(own.TurnGranted, 0);
}

// Three shots are tried and one leaves. The first has no granted turn, and the third has another
// art and is refused without using up its grant. The one that goes out carries row 32 and column
// 64 as 20 40, again the reverse of their order in ActionDetail.
TEST_F(ClientBattleMessagesTest, TheSiegeEngineShotOfBattleKind15IsReadyBuilt) {
  NextCase();
  fight_->WarKind = 15;
  Human& own = fight_->CampOne[0];
  own.ArtId = 800901;
  own.ActionDetail = {64, 32};
  SendBattleCommand(215, 0, 0);  // no granted turn
  own.TurnGranted = 1;
  SendBattleCommand(215, 0, 0);
  own.ArtId = 801201;
  own.TurnGranted = 1;
  SendBattleCommand(215, 0, 0);  // another art
  EXPECT_EQ(SentHex(), "");
  ASSERT_EQ(around_.queued.size(), 1u);
  EXPECT_EQ(ToHex(around_.queued[0]), "9B 26 20 40");
  EXPECT_EQ(own.TurnGranted, 1);
}

TEST_F(ClientBattleMessagesTest, AttacksCarryTheirTwentyEightBytes) {
  // Sets each field to a different value so that a swapped field or byte order shows in the
  // result. Of the attack pattern 0x105 just the low byte 05 is sent, and action kind 27 becomes 3
  // or 16 depending on the art.
  const auto arrangeOwn = [this] {
    Human& own = fight_->CampOne[0];
    own.ActionKind = 27;
    own.ActionPhase = 1;
    own.ArtId = 1234502;
    own.AttackPattern = 0x105;
    own.ActionDetail = {0x07, 0x05, 0, 0x0B, 0x09};  // aim (5, 7), target (9, 11)
    own.PendingItemId = 0x4142;
    own.PendingItemSerial = 0x5152;
    own.PendingItemCount = 3;
    own.ArtLevel = 0x0203;
  };
  // After the code come 28 bytes: id, kind, phase, art, pattern, aim cell, masked target cell,
  // facing, item with serial and count, sequence number, art level and check. The later tests pick
  // out bytes by this layout: the target is at 14 and 15, the item at 17 and 18. The 4 in the
  // check sum is the sequence number.
  const auto ownAttack = [this](uint8_t kind, int32_t art) {
    return HexBytes("D7 04 03 02 01") + Byte(kind) + HexBytes("01") + Int(art) + HexBytes("05 05 07") +
           Byte(9 ^ Masks().cellRow) + Byte(11 ^ Masks().cellColumn) + HexBytes("03 42 41 52 51 03") +
           kCbmSequence + HexBytes("03 02") + Check(215, 0x01020304u + kind + static_cast<uint32_t>(art) + 4);
  };
  ExpectMessages({
      {"ultimate art goes as a special attack", arrangeOwn, 215, 0, 0, [&] { return ownAttack(3, 1234502); }},
      {"an array art goes as action kind 16",
       [&] {
         arrangeOwn();
         fight_->CampOne[0].ArtId = 230601;
       },
       215, 0, 0, [&] { return ownAttack(16, 230601); }},
      {"an art without level takes the weapon's default art",
       [&] {
         arrangeOwn();
         fight_->CampOne[0].ArtId = 12300;
       },
       215, 0, 0, [&] { return ownAttack(3, 801201); }},
      {"art 1 sends nothing",
       [&] {
         arrangeOwn();
         fight_->CampOne[0].ArtId = 1;
       },
       215, 0, 0, [] { return ""; }},
      {"a steered fighter's attack, plain target",
       [&] {
         Human& npc = Stand(2, 2, 1, 1, 2);
         npc.ActionKind = 2;
         // Unlike the own fighter with 12300, which gets 801201 in place of its art, this fighter
         // keeps its art and only gains the level: 801200 becomes 801201. Its target cell 09 0B is
         // sent unmasked.
         npc.ArtId = 801200;  // no level: gets 1
         npc.ActionDetail = {0x07, 0x05, 0, 0x0B, 0x09};
       },
       215, 1, 2,
       [&] {
         const int32_t id = fight_->CampTwo[2].Id;
         return HexBytes("D7") + Int(id) + HexBytes("02 00") + Int(801201) +
                HexBytes("00 05 07 09 0B 00 00 00 00 00 00") + kCbmSequence + HexBytes("00 00") +
                Check(215, static_cast<uint32_t>(id) + 2 + 801201 + 4);
       }},
      {"a guardian seat never attacks", [&] { Stand(2, 2, 1, 1, 2).Number = 44005; }, 215, 1, 2,
       [] { return ""; }},
      {"a proxy whose owner slot names nobody sends nothing",
       [&] {
         // The own fighter has its turn, so silence can come only from the owner slot that names
         // nobody.
         around_.special = true;
         fight_->CampOne[0].TurnGranted = 1;
         Human& proxy = Stand(2, 2, 1, 1, 1);
         proxy.Number = 38179;
         proxy.OwnerSlot = -1;
       },
       215, 1, 2, [] { return ""; }},
  });
}

// The proxy supplies the blow, but the id and the granted turn are the owner's. The same command
// is silent until the owner in slot 0 has a grant, and sending it spends that grant. The target is
// masked here, unlike that of an ordinary steered fighter.
TEST_F(ClientBattleMessagesTest, AProxyAttacksForItsOwnerOnTheOwnersGrantedTurn) {
  NextCase();
  around_.special = true;
  Human& proxy = Stand(2, 3, 1, 1, 1);
  proxy.Number = 38179;
  proxy.OwnerSlot = 0;
  proxy.ActionKind = 2;
  proxy.ArtId = 801201;
  proxy.ActionDetail = {0, 0, 0, 0x0B, 0x09};
  SendBattleCommand(215, 1, 3);
  EXPECT_EQ(SentHex(), "");  // no granted turn
  fight_->CampOne[0].TurnGranted = 1;
  SendBattleCommand(215, 1, 3);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(1, 4), Int(0x01020304));  // the owner's id
  EXPECT_EQ(static_cast<uint8_t>(sent[0][14]), 9 ^ Masks().cellRow);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][15]), 11 ^ Masks().cellColumn);
  EXPECT_EQ(fight_->CampOne[0].TurnGranted, 0);
}

// The interval is 800 ms. The try at 600 ms is held back together with its hit list, since a list
// without its attack would report a blow that was not sent. The try at 900 ms passes, which also
// shows that a refused attack does not restart the interval: counted from 600, just 300 ms would
// have gone by.
TEST_F(ClientBattleMessagesTest, AnAttackWithinTheArtIntervalIsHeldBackAndSoIsItsHitList) {
  NextCase();
  Human& own = fight_->CampOne[0];
  own.ActionKind = 2;
  own.ArtId = 801201;
  fight_->ShownArtId = 801201;
  around_.baseDelay = 300;  // interval 300 + 500 ms
  SendBattleCommand(215, 0, 0);
  EXPECT_EQ(Sent().size(), 1u);
  clock_.Advance(600);
  SendBattleCommand(215, 0, 0);
  SendBattleCommand(216, 0, 0);
  EXPECT_EQ(SentHex(), "");
  clock_.Advance(300);
  SendBattleCommand(215, 0, 0);
  SendBattleCommand(216, 0, 0);
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(ClientBattleMessagesTest, AttackSideEffectsOnCountsAndItems) {
  NextCase();
  Human& own = fight_->CampOne[0];
  own.ArtId = 801201;
  // This item is dropped before the message is built, so bytes 17 and 18 are zero and the quick
  // item is cleared along with it. The battle's attack count still rises by one.
  own.PendingItemId = 58179;
  fight_->QuickItemId = 58179;
  fight_->WarKind = 14;
  fight_->BattleId = 380205;
  SendBattleCommand(215, 0, 0);
  EXPECT_EQ(own.KindFourteenCount, 1);
  EXPECT_EQ(own.PendingItemId, 0);
  EXPECT_EQ(fight_->QuickItemId, 0);
  // The attack went out without the item.
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(17, 2), HexBytes("00 00"));
  // The action kind it was sent with (27 goes as 3) is the message's only.
  own.ActionKind = 27;
  SendBattleCommand(215, 0, 0);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(own.ActionKind, 27);
}

TEST_F(ClientBattleMessagesTest, AFirearmShotEndsTheTurnAndItsMarksGoWithTheSecondHitList) {
  NextCase();
  Human& own = fight_->CampOne[0];
  // The shot is handled as the player's own only if the ids agree. Ammunition is left at 0, which
  // brings the notice to reload and ends the turn: gauge, command and clock flag all go to 0.
  around_.ownPersonId = own.Id;
  own.WeaponId = 14901;
  own.ActionKind = 2;
  own.ArtId = 801201;
  own.ActionGauge = 200;
  fight_->Selection[1] = 2;
  KTime* clock = fight_->ReplaceExtraClockA(0);
  clock->Flag = 1;
  SendBattleCommand(215, 0, 0);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(own.ActionGauge, 0);
  EXPECT_EQ(fight_->CurrentCommand(), 0);
  EXPECT_EQ(clock->Flag, 0);
  EXPECT_EQ(notices_.texts, std::vector<std::string>{GB("已无弹药,请装填..")});
  // The shot counts 1; each hit list counts on, and at 3 the marks go.
  fight_->CellAt(3, 4).AttackMark = 1;
  fight_->CellAt(3, 4).ZoneMark = 1;
  SendBattleCommand(216, 0, 0);
  EXPECT_EQ(fight_->CellAt(3, 4).AttackMark, 1);
  SendBattleCommand(216, 0, 0);
  EXPECT_EQ(fight_->CellAt(3, 4).AttackMark, 0);
  EXPECT_EQ(fight_->CellAt(3, 4).ZoneMark, 0);
  EXPECT_EQ(fight_->FirearmShots, 0);
  EXPECT_EQ(Sent().size(), 2u);
}

// A pill whose timer is already armed still lets the attack out but starts nothing: no period, no
// notice and no auto-use flag, even with the setting on. Otherwise the timer starts with the
// pill's period, and the auto-use notice follows the one for the effect.
TEST_F(ClientBattleMessagesTest, AnAttackWithAPillStartsItsEffectOnce) {
  struct Case {
    uint16_t pill;
    bool armed;
    bool autoUse;
    int32_t period;  // 0: not started
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {28202, false, false, 1200, {GB("「煞气不减丹」药效开始")}},
      {28203, false, true, 7200, {GB("「练功丹」药效开始"), GB("开始,自动使用「练功丹」")}},
      {28204, false, false, 7200, {GB("「内力练功丹」药效开始")}},
      {28204, true, true, 0, {}},
  };
  for (const Case& c : cases) {
    NextCase();
    fight_->CampOne[0].ArtId = 801201;
    fight_->CampOne[0].PendingItemId = c.pill;
    if (c.armed) around_.armedPills.insert(c.pill);
    if (c.autoUse) around_.autoUsePill = c.pill;
    SendBattleCommand(215, 0, 0);
    EXPECT_EQ(Sent().size(), 1u) << c.pill;
    // Looks the pill up with count first, because indexing a map would insert an entry for a pill
    // that was not started.
    EXPECT_EQ(around_.startedPills.count(c.pill) ? around_.startedPills[c.pill] : 0, c.period) << c.pill;
    EXPECT_EQ(notices_.texts, c.notices) << c.pill;
    EXPECT_EQ(around_.autoUseFlags.size(), c.autoUse && !c.armed ? 1u : 0u) << c.pill;
  }
}

TEST_F(ClientBattleMessagesTest, HitListsNameTheFightersTheBlowReached) {
  // Own fighter attacks cell (9, 11); an enemy stands there, another enemy elsewhere.
  const auto arrangeBlow = [this](uint8_t kind) {
    Human& own = fight_->CampOne[0];
    own.ActionKind = kind;
    own.ArtArea = 5;
    own.ActionDetail = {11, 9, 0, 11, 9};
    fight_->CellAt(9, 11).AttackMark = 1;
    fight_->CellAt(9, 12).AttackMark = 1;
  };
  // Attacker and fighter ids are masked with the id mask and the count with its own. The check
  // covers the plain attacker, the count and the sequence number 4, but not the listed ids.
  const auto list = [this](uint8_t code, int32_t attacker, uint8_t count, std::vector<int32_t> ids) {
    const BattleWireMasks m = Masks();
    std::string bytes = Byte(code) + Int(attacker ^ static_cast<int32_t>(m.id)) + Byte(count ^ m.count);
    for (int32_t id : ids) bytes += Int(id ^ static_cast<int32_t>(m.id));
    return bytes + kCbmSequence + Check(code, static_cast<uint32_t>(attacker) + count + 4);
  };
  ExpectMessages({
      {"a blow that reaches nobody still reports", [&] { arrangeBlow(2); }, 216, 0, 0,
       [&] { return list(216, 0x01020304, 0, {}); }},
      {"the enemy on the struck cell",
       [&] {
         arrangeBlow(2);
         Stand(2, 0, 9, 11, 2);
         Stand(2, 1, 9, 12, 2);
       },
       223, 0, 0, [&] { return list(223, 0x01020304, 1, {fight_->CampTwo[0].Id}); }},
      {"a proxy on the struck cell is named by its owner",
       [&] {
         arrangeBlow(2);
         Human& proxy = Stand(2, 0, 9, 11, 2);
         proxy.Number = 38179;
         proxy.OwnerId = 777;
       },
       216, 0, 0, [&] { return list(216, 0x01020304, 1, {777}); }},
      {"battle kind 26 counts a same-side proxy without naming it",
       [&] {
         // Both fighters in the area are counted, yet one id follows, so here the count byte is
         // not the length of the list.
         arrangeBlow(4);  // hidden weapon: strikes the area around the aim cell
         fight_->WarKind = 26;
         Stand(2, 0, 9, 11, 2);
         Human& proxy = Stand(2, 1, 9, 12, 1);
         proxy.Number = 38179;
         proxy.OwnerId = 777;
       },
       216, 0, 0, [&] { return list(216, 0x01020304, 2, {fight_->CampTwo[0].Id}); }},
      {"a steered fighter's empty blow sends nothing",
       [&] {
         Human& npc = Stand(2, 0, 1, 1, 2);
         npc.ActionKind = 2;
       },
       216, 1, 0, [] { return ""; }},
      {"nothing in battle kind 15", [&] { fight_->WarKind = 15; }, 216, 0, 0, [] { return ""; }},
      {"a proxy whose owner slot names nobody has nobody to speak for",
       [&] {
         Human& proxy = Stand(2, 0, 1, 1, 2);
         proxy.Number = 38179;
         // Slot 250 is one past the last record of the camp. The blow does reach a person, so the
         // silence is due to the missing owner and not to an empty list.
         proxy.OwnerSlot = 250;
         proxy.ActionKind = 2;
         proxy.ActionDetail = {1, 1, 0, 1, 1};  // its blow reaches the person below
         Stand(1, 1, 1, 1, 1);
         fight_->CellAt(1, 1).AttackMark = 1;
       },
       216, 1, 0, [] { return ""; }},
      {"support item 28055 reaches the own fighter only",
       [&] {
         arrangeBlow(6);
         Stand(1, 1, 9, 12, 1);
         fight_->CampOne[0].CellY = 9;
         fight_->CampOne[0].CellX = 11;
         CollectFighters(*fight_);
         Stand(1, 2, 9, 12, 1);
         fight_->CampOne[0].PendingSupportItem = 28055;
       },
       216, 0, 0, [&] { return list(216, 0x01020304, 1, {0x01020304}); }},
  });
  // Reads the battle left by the last row: the support item is used up once its hit list has gone
  // out.
  EXPECT_EQ(fight_->CampOne[0].PendingSupportItem, 0);
}

TEST_F(ClientBattleMessagesTest, ObjectMessagesNameObjectsAndTheirTargets) {
  // Builds an object whose id shows its index: 3 gives 200300001 and 5 gives 200500001. The object
  // count is raised to reach the index and not lowered again, so objects can be set in any order.
  const auto object = [this](int32_t i, uint16_t kind, uint8_t side) -> GroundObject& {
    GroundObject& o = fight_->GroundObjects[static_cast<size_t>(i)];
    o = GroundObject{.InUse = 1, .Kind = kind, .ObjectId = 200000000 + 100000 * i + 1, .Serial = 1};
    o.Side = side;
    o.InArea = 1;
    fight_->GroundObjectCount = std::max(fight_->GroundObjectCount, i + 1);
    return o;
  };
  const auto attacking = [this] { fight_->CampOne[0].ActionKind = 2; };
  ExpectMessages({
      {"object state",
       [&] {
         GroundObject& o = object(3, 45006, 2);
         o.Busy = 2;
         o.TargetRow = 8;
         o.TargetColumn = 9;
       },
       243, 3, 3, [] { return HexBytes("F3") + Int(200300001) + HexBytes("02 08 09"); }},
      {"object state in battle kind 12 is the code alone", [&] { fight_->WarKind = 12; }, 243, 3, 3,
       [] { return HexBytes("F3"); }},
      {"a tower's shot names the fighter on its target cell",
       [&] {
         GroundObject& o = object(3, 45006, 1);
         o.Busy = 2;
         o.TargetRow = 9;
         o.TargetColumn = 11;
         Stand(2, 0, 9, 11, 2);
       },
       241, 5, 3,
       [&] {
         return HexBytes("F1") + Int(200300001) + kCbmSequence + Check(241, 200300001u + 4) +
                Int(fight_->CampTwo[0].Id);
       }},
      {"a resting tower strikes nobody", [&] { object(3, 45006, 1); }, 241, 5, 3, [] { return ""; }},
      {"a trap springs on the fighter standing on it",
       [&] {
         GroundObject& o = object(5, 46002, 1);
         o.Busy = 3;
         o.AnchorRow = 9;
         o.AnchorColumn = 11;
         fight_->OccupancyAt(9, 11).InField = 1;
         // Step cost 30 lets the trap name the fighter on its cell, and 99 in the next row makes
         // that cell blocked. The trap still reports itself there, with no fighter after the check
         // byte.
         fight_->OccupancyAt(9, 11).StepCost = 30;
         Stand(2, 0, 9, 11, 2);
       },
       241, 3, 5,
       [&] {
         return HexBytes("F1") + Int(200500001) + kCbmSequence + Check(241, 200500001u + 4) +
                Int(fight_->CampTwo[0].Id);
       }},
      {"a trap names nobody on a blocked cell",
       [&] {
         GroundObject& o = object(5, 46002, 1);
         o.Busy = 3;
         o.AnchorRow = 9;
         o.AnchorColumn = 11;
         fight_->OccupancyAt(9, 11).InField = 1;
         fight_->OccupancyAt(9, 11).StepCost = 99;
         Stand(2, 0, 9, 11, 2);
       },
       241, 3, 5, [] { return HexBytes("F1") + Int(200500001) + kCbmSequence + Check(241, 200500001u + 4); }},
      {"ground objects hit: guardian seats first, traps never",
       [&] {
         attacking();
         // The seat 44004 at index 2 is listed before 45001 at index 0, so the order is by kind
         // first and not by index. The trap 46001 and the object on the own side are left out
         // although both lie in the strike area.
         object(0, 45001, 2);
         object(1, 46001, 2);
         object(2, 44004, 2);
         object(3, 45002, 1);  // own side
       },
       242, 0, 0,
       [&] {
         return HexBytes("F2 04 03 02 01") + kCbmSequence + Check(242, 0x01020304u + 4) + Int(200200001) +
                Int(200000001);
       }},
      {"battlefield objects hit stop at six",
       [&] {
         attacking();
         // All eight objects qualify, with ids 10 to 17. The list ends after 15.
         fight_->BattlefieldObjectCount = 8;
         for (int32_t i = 0; i < 8; ++i)
           fight_->BattlefieldObjects[static_cast<size_t>(i)] = {
               .InUse = 1, .ObjectId = 10 + i, .InArea = 1, .Side = 2};
       },
       246, 0, 0,
       [&] {
         std::string ids;
         for (int32_t i = 0; i < 6; ++i) ids += Int(10 + i);
         return HexBytes("F6 04 03 02 01") + kCbmSequence + Check(246, 0x01020304u + 4) + ids;
       }},
      {"no battlefield object hit, no message", [&] { attacking(); }, 246, 0, 0, [] { return ""; }},
  });
}

TEST_F(ClientBattleMessagesTest, SideStanceArrayAndEscapeMessages) {
  const auto own = [this]() -> Human& { return fight_->CampOne[0]; };
  ExpectMessages({
      {"side", [&] { own().Side = 3; }, 214, 0, 0,
       [] { return HexBytes("D6 04 03 02 01 03") + Check(214, 0x01020304u + 3); }},
      {"stance", [&] { own().Stance = 11; }, 222, 0, 0,
       [] { return HexBytes("DE 04 03 02 01 0B") + kCbmSequence + Check(222, 0x01020304u + 11 + 4); }},
      {"an NPC that never reports its stance", [&] { Stand(2, 1, 1, 1, 2).Id = NpcFighterId(1, 60885); }, 222,
       1, 1, [] { return ""; }},
      {"proxy wait", [] {}, 226, 0, 0, [] { return HexBytes("E2"); }},
      {"pick-up", [] {}, 228, 0, 0, [] { return HexBytes("E4 05 07"); }},
      {"no pick-up in the zone battle 9602",
       [&] {
         fight_->WarKind = 12;
         fight_->BattleId = 9602;
       },
       228, 0, 0, [] { return ""; }},
      {"out of array", [] {}, 232, 0, 0, [] { return HexBytes("E8 00") + Check(232, 0); }},
      {"in array, with the members on array cells",
       [&] {
         // Members are listed if they share the array art and the side and stand on an array cell.
         // Of the four others, 1 and 3 qualify, 2 stands off the array and 4 is on another side
         // although its cell is marked. The check covers just the leading 1, not the ids.
         own().OwnArrayArt = 111301;
         fight_->CellAt(5, 7).ArrayCell = 1;
         for (int32_t i : {1, 2, 3}) {
           Human& h = Stand(1, i, 6, static_cast<uint8_t>(i), 1);
           h.OwnArrayArt = 111301;
           fight_->CellAt(6, i).ArrayCell = i != 2;
         }
         Stand(1, 4, 6, 1, 2).OwnArrayArt = 111301;  // another side
       },
       232, 1, 0, [&] { return HexBytes("E8 01") + Check(232, 1) + Int(1001) + Int(1003); }},
      {"array", [&] { own().ArrayId = 101901; }, 236, 0, 0,
       [] { return HexBytes("EC") + Int(101901) + Check(236, 101901); }},
      {"frame advance", [&] { fight_->MaxFrameAdvance = 9; }, 237, 0, 0, [] { return HexBytes("ED 09"); }},
      {"game-master key", [] {}, 245, 1, 0, [] { return HexBytes("F5 01"); }},
      {"escape", [&] { fight_->EscapeRequested = 1; }, 249, 0, 0, [] { return HexBytes("F9"); }},
      {"no escape from scene 1751", [&] { around_.scene = 1751; }, 249, 0, 0, [] { return ""; }},
      {"no escape off row 93 in battle kind 15",
       [&] {
         fight_->WarKind = 15;
         fight_->EscapeRequested = 1;
         own().CellY = 92;
       },
       249, 0, 0, [] { return ""; }},
  });
  // Checks what the refused escape of the last row leaves: one notice, and the request withdrawn
  // so that it is not tried again.
  EXPECT_EQ(notices_.texts, std::vector<std::string>{GB("此处非逃离点")});
  EXPECT_EQ(fight_->EscapeRequested, 0);
}

TEST_F(ClientBattleMessagesTest, StartReportsDescribeTheField) {
  ExpectMessages({
      {"escape cells, column by column",
       [&] {
         // Grid size 2 means rows and columns 0 to 2. Going column by column, (2, 0) comes before
         // (1, 2), which gives 02 00 01 02. Cell (0, 1) is an escape cell but not in the field, so
         // it is missing.
         fight_->GridSize = 2;
         fight_->WarKind = 1;  // start lines at the field's edges
         for (auto [y, x] : {std::pair{1, 2}, std::pair{2, 0}, std::pair{0, 1}}) {
           fight_->OccupancyAt(y, x).InField = 1;
           fight_->OccupancyAt(y, x).EscapeCell = 1;
         }
         fight_->OccupancyAt(0, 1).InField = 0;  // not passable
       },
       217, 0, 0, [] { return HexBytes("D9 34 12") + Check(217, 0x1234) + HexBytes("02 00 01 02"); }},
      {"no escape cells in battle 1739700",
       [&] {
         fight_->WarKind = 14;
         fight_->BattleId = 1739700;
       },
       217, 0, 0, [] { return ""; }},
      {"battle number and grid size", [] {}, 210, 0, 0, [] { return HexBytes("D2 34 12 00 00 15"); }},
      {"scene byte", [&] { fight_->SceneByte = 17; }, 219, 0, 0, [] { return HexBytes("DB 11"); }},
      {"watcher", [] {}, 238, 0, 0, [] { return HexBytes("EE") + Check(238, 0); }},
  });
}

// The same result gives different verdicts for the two codes: 11 is 0 for code 229 and 2 for code
// 230. The setting at index 16 turns the latter into 0 and also keeps the scene event pack from
// being reset. The verdict is masked on the wire, but the check adds the plain value to the
// sequence number 4.
TEST_F(ClientBattleMessagesTest, ResultReportsCarryTheMaskedVerdict) {
  struct Case {
    uint16_t result;
    uint8_t spar;
    uint8_t code;
    uint8_t verdict;
    int32_t resets;
  };
  const Case cases[] = {
      {22, 0, 229, 1, 0}, {22, 0, 230, 0, 0}, {11, 0, 229, 0, 1}, {11, 0, 230, 2, 0},
      {11, 1, 230, 0, 0}, {16, 0, 230, 1, 1}, {16, 1, 230, 1, 0}, {11, 1, 229, 0, 0},
  };
  for (const Case& c : cases) {
    NextCase();
    fight_->ResultCode = c.result;
    fight_->SceneBattleSettings[16] = c.spar;
    SendBattleCommand(c.code, 0, 0);
    const std::string expected =
        Byte(c.code) + Byte(c.verdict ^ Masks().verdict) + kCbmSequence + Check(c.code, c.verdict + 4u);
    EXPECT_EQ(SentHex(), ToHex(expected)) << c.result << " " << int(c.code);
    EXPECT_EQ(around_.eventPackResets, c.resets) << c.result << " " << int(c.code);
  }
  // The other results draw their verdict: 4..7 for 229, 3..6 for 230.
  for (int32_t draw = 0; draw < 20; ++draw) {
    // Each expectation makes a new draw, so lower and upper bounds are checked on separate values.
    // Twenty rounds make a value outside the range likely to show, but do not prove that each
    // verdict occurs.
    EXPECT_GE(ResultVerdict(229, 15), 4);
    EXPECT_LE(ResultVerdict(229, 15), 7);
    EXPECT_GE(ResultVerdict(230, 15), 3);
    EXPECT_LE(ResultVerdict(230, 15), 6);
  }
}

}  // namespace
