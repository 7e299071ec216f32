// Who steers the NPCs and the battle arrays of persons: the NPC host flag with the targets it drops
// (235), arrays raised or dropped with their notices (236), the frame query (237) and the arts persons
// bring to arrays (238), with the client messages each puts on the link.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_fields.h"
#include "battle/battle_ranges.h"
#include "battle/battle_receiver.h"
#include "battle/battle_sender.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "fight_catalogue_test.h"
#include "support/catalogue_test.h"

namespace {

constexpr int32_t kHostOwnId = 5001;
constexpr int32_t kHostOtherId = 5002;
// An array of three members: two cells in front of the holder and the holder's own cell.
constexpr int32_t kHostArray = 101901;

class NpcHostMessagesTest : public FightCatalogueTest {
 protected:
  void SetUp() override {
    FightCatalogueTest::SetUp();
    NextCase();
  }
  // A 21 x 21 open field; the own fighter (side 1) at (10, 10), another person (side 2) at (3, 3);
  // three NPCs (slot 1 not in use) with targets and actions; three busy ground objects, two counted.
  void NextCase() {
    fight_.reset();
    fight_ = std::make_unique<TQM_Fight>();
    fight_->GridSize = 20;
    fight_->MaxFrameAdvance = 9;
    for (int32_t y = 0; y <= 20; ++y)
      for (int32_t x = 0; x <= 20; ++x) fight_->OccupancyAt(y, x).InField = 1;
    Person(0, kHostOwnId, 1, 10, 10);
    Person(1, kHostOtherId, 2, 3, 3);
    fight_->CampOneCount = 2;
    for (int32_t k = 0; k < 3; ++k) {
      Human& npc = fight_->CampTwo[static_cast<size_t>(k)];
      npc.InUse = k == 1 ? 0 : 1;
      npc.TargetIndex = 7;
      npc.TargetKind = 2;
      npc.ActionKind = 3;
      npc.ActionPhase = 4;
    }
    fight_->CampTwoCount = 2;
    fight_->GroundObjectCount = 2;
    for (int32_t k = 0; k < 3; ++k) fight_->GroundObjects[static_cast<size_t>(k)].Busy = 1;
    notices_.texts.clear();
    Sent();
  }
  Human& Person(int32_t slot, int32_t id, uint8_t side, uint8_t y, uint8_t x) {
    Human& h = fight_->CampOne[static_cast<size_t>(slot)];
    h.InUse = 1;
    h.Id = h.Number = id;
    h.Side = side;
    h.CellY = y;
    h.CellX = x;
    h.MoveRange = 3;
    return h;
  }
  // The array report the own fighter sends when its array is taken back.
  static std::string ArrayDropped() {
    return HexBytes("EC 00 00 00 00") + BattleByteToBytes(BattleCheckValue(236, {0}));
  }
  static std::string ArrayRecord(int32_t id, int32_t array) {
    return Int32ToLeBytes(id) + Int32ToLeBytes(array);
  }
  int32_t ArrayCellsOfSide(uint8_t side) {
    int32_t count = 0;
    for (int32_t y = 0; y <= 20; ++y)
      for (int32_t x = 0; x <= 20; ++x) {
        const BattleCell& cell = fight_->CellAt(y, x);
        if (cell.ArrayCell && cell.ArraySide == side) ++count;
      }
    return count;
  }

  TickerNotices notices_;
};

TEST_F(NpcHostMessagesTest, TheHostFlagIsSetOnlyByOneAndEveryNpcDropsItsTarget) {
  struct Case {
    const char* name;
    uint8_t warKind;
    int32_t battleId;
    std::string body;
    uint8_t host;
    bool objectsFreed, targetsDropped;
  };
  const Case cases[] = {
      {"1 in a zone battle", 5, 0, "\x01", 1, true, true},
      {"2 is not 1", 1, 0, "\x02", 0, false, true},
      {"zone battle 9602 of kind 12", 12, 9602, std::string(1, '\0'), 0, true, true},
      {"battle 9604 of kind 12 keeps its objects busy", 12, 9604, "\x01", 1, false, true},
      {"an empty body changes nothing", 5, 0, "", 7, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextCase();
    fight_->WarKind = c.warKind;
    fight_->BattleId = c.battleId;
    fight_->NpcHost = 7;
    ReceiveBattleMessage(*fight_, 235, c.body);
    EXPECT_EQ(fight_->NpcHost, c.host);
    EXPECT_EQ(fight_->GroundObjects[0].Busy, c.objectsFreed ? 0 : 1);
    EXPECT_EQ(fight_->GroundObjects[1].Busy, c.objectsFreed ? 0 : 1);
    EXPECT_EQ(fight_->GroundObjects[2].Busy, 1) << "past the object count";
    const Human& npc = fight_->CampTwo[0];
    EXPECT_EQ(npc.TargetIndex, c.targetsDropped ? -1 : 7);
    EXPECT_EQ(npc.TargetKind + npc.ActionKind + npc.ActionPhase, c.targetsDropped ? 0 : 9);
    EXPECT_EQ(fight_->CampTwo[1].TargetIndex, 7) << "not in use";
    EXPECT_EQ(fight_->CampTwo[2].TargetIndex, 7) << "past the camp count";
    EXPECT_EQ(SentHex(), "");
  }
}

TEST_F(NpcHostMessagesTest, ArraysRaisedOrDroppedMarkCellsPostNoticesAndTakeBackAnOwnArrayWithoutRoom) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::string body;
    int32_t ownArray, otherArray;
    int32_t ownCells, otherCells;
    std::vector<std::string> notices;
    std::string sent;
  };
  const auto own = [this]() -> Human& { return fight_->CampOne[0]; };
  const Case cases[] = {
      {"the own array in the open",
       [] {},
       ArrayRecord(kHostOwnId, kHostArray),
       kHostArray,
       0,
       3,
       0,
       {GB("布阵成功")},
       ""},
      {"the own array in a corner has no room",
       [&] { own().CellY = own().CellX = 0; },
       ArrayRecord(kHostOwnId, kHostArray),
       0,
       0,
       1,
       0,
       {GB("空间不足,布阵失败")},
       ArrayDropped()},
      {"another person's array: cells, no notice",
       [] {},
       ArrayRecord(kHostOtherId, kHostArray),
       0,
       kHostArray,
       0,
       3,
       {},
       ""},
      // Taking the array down tells the server the own fighter stands in none (232).
      {"array 0 takes the own array down without a notice",
       [&] {
         own().ArrayId = kHostArray;
         own().OwnArrayArt = kHostArray;
         ShowRange(*fight_, 4, 0);
       },
       ArrayRecord(kHostOwnId, 0),
       0,
       0,
       0,
       0,
       {},
       HexBytes("E8 00") + BattleByteToBytes(BattleCheckValue(232, {0}))},
      {"an unknown person and a short tail",
       [] {},
       ArrayRecord(9999, kHostArray) + "\x01\x02",
       0,
       0,
       0,
       0,
       {},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextCase();
    c.arrange();
    fight_->CampOneChanged = 0;
    ReceiveBattleMessage(*fight_, 236, c.body);
    EXPECT_EQ(fight_->CampOne[0].ArrayId, c.ownArray);
    EXPECT_EQ(fight_->CampOne[1].ArrayId, c.otherArray);
    EXPECT_EQ(ArrayCellsOfSide(1), c.ownCells);
    EXPECT_EQ(ArrayCellsOfSide(2), c.otherCells);
    EXPECT_EQ(notices_.texts, c.notices);
    EXPECT_EQ(SentHex(), ToHex(c.sent));
    EXPECT_EQ(fight_->CampOneChanged, 1);
  }
}

TEST_F(NpcHostMessagesTest, TheFrameQueryAnswersOnceWithTheFrameAdvance) {
  for (const std::string& body : {std::string(), std::string("\x01\x02\x03")}) {
    NextCase();
    ReceiveBattleMessage(*fight_, 237, body);
    EXPECT_EQ(SentHex(), "ED 09");
  }
}

TEST_F(NpcHostMessagesTest, ArraySlotArtsFillTheSlotsAndDropAnOwnArrayThePersonDoesNotKnow) {
  const auto record = [](int32_t id, uint16_t a2, uint16_t a3, uint16_t a4, uint16_t a11, uint16_t known) {
    return Int32ToLeBytes(id) + Int16ToLeBytes(a2) + Int16ToLeBytes(a3) + Int16ToLeBytes(a4) +
           Int16ToLeBytes(a11) + Int16ToLeBytes(known);
  };
  struct Case {
    const char* name;
    int32_t ownArrayBefore;
    std::string body;
    int32_t ownArrayAfter;
    std::string sent;
  };
  const Case cases[] = {
      {"array 3 known, 401 raised: dropped", 401, record(kHostOwnId, 1, 2, 3, 4, 3), 0, ArrayDropped()},
      {"array 3 known and raised", 301, record(kHostOwnId, 1, 2, 3, 4, 3), 301, ""},
      {"no array raised", 0, record(kHostOwnId, 1, 2, 3, 4, 3), 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextCase();
    fight_->CampOne[0].ArrayId = c.ownArrayBefore;
    ReceiveBattleMessage(*fight_, 238, c.body);
    EXPECT_EQ(fight_->CampOne[0].ArrayId, c.ownArrayAfter);
    EXPECT_EQ(fight_->CampOne[0].OwnArrayArt, 301);
    EXPECT_EQ(SentHex(), ToHex(c.sent));
  }

  // Another person: slot 11's art 3800 is kept as 2307, slot 0 is emptied; an NPC id and a short tail
  // are skipped.
  NextCase();
  Human& other = fight_->CampOne[1];
  other.ArraySlots.fill(9);
  other.ArrayId = 401;
  fight_->CampOneChanged = 0;
  ReceiveBattleMessage(
      *fight_, 238,
      record(NpcFighterId(1, 4200), 5, 5, 5, 5, 5) + record(kHostOtherId, 11, 12, 13, 3800, 7) + "\x01\x02");
  EXPECT_EQ(other.ArraySlots, (std::array<int16_t, 12>{0, 9, 11, 12, 13, 9, 9, 9, 9, 9, 9, 2307}));
  EXPECT_EQ(other.OwnArrayArt, 701);
  EXPECT_EQ(other.ArrayId, 401) << "only the own array is checked";
  EXPECT_EQ(fight_->CampOneChanged, 1);
  EXPECT_EQ(SentHex(), "");

  // An art word above 32767 does not fit a slot: the message ends there, the later slots and the
  // known array untouched and no step flag set.
  NextCase();
  Human& cut = fight_->CampOne[1];
  cut.ArraySlots.fill(9);
  cut.OwnArrayArt = 0;
  fight_->CampOneChanged = 0;
  ReceiveBattleMessage(*fight_, 238, record(kHostOtherId, 11, 40000, 13, 14, 7));
  EXPECT_EQ(cut.ArraySlots, (std::array<int16_t, 12>{0, 9, 11, 9, 9, 9, 9, 9, 9, 9, 9, 9}));
  EXPECT_EQ(cut.OwnArrayArt, 0);
  EXPECT_EQ(fight_->CampOneChanged, 0);
}

}  // namespace
