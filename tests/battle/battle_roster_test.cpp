// The roster messages: fighters joining with cells (220) in both record widths, joining by side (221)
// and leaving (230), with the server faults they must survive.
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_grid.h"
#include "battle/battle_receiver.h"
#include "platform/clock.h"
#include "scene/npc_data.h"
#include "support/battle_message_builder.h"
#include "support/null_fight_surroundings.h"
#include "support/scoped_global.h"

namespace {

constexpr int32_t kRosterOwnId = 7001;

// Answers the receiver's questions from maps a test can change between messages, and records its
// calls in plain counters. A key absent from a map means the person or role is unknown, reported
// as -1 or an empty optional. The counters run for the whole test, because the fixture's SetUp
// does not reset them.
class RosterSurroundings : public TNullFightSurroundings {
 public:
  int32_t OwnPersonId() override { return kRosterOwnId; }
  int32_t ScenePersonIndex(int32_t personId) override {
    // A person is found in two steps: the id gives a scene slot, and the slot gives the facts. Id
    // 7002 leads to slot 3, and slot 3 holds "guest".
    auto it = sceneSlots.find(personId);
    return it == sceneSlots.end() ? -1 : it->second;
  }
  std::optional<ScenePersonFacts> ScenePersonAt(int32_t slot) override {
    auto it = scenePersons.find(slot);
    return it == scenePersons.end() ? std::nullopt : std::optional<ScenePersonFacts>(it->second);
  }
  bool OnSecondLink() override { return secondLink; }
  // Cuts the label to three characters so a test can tell that the call was made: "home" comes
  // back as "hom".
  std::string TruncateRoleName(const std::string& label) override { return label.substr(0, 3); }
  std::string MapObjectName(int32_t index) override { return "obj" + std::to_string(index); }
  std::optional<RoleListEntry> SceneRoleListEntry(int32_t personId) override {
    auto it = roleList.find(personId);
    return it == roleList.end() ? std::nullopt : std::optional<RoleListEntry>(it->second);
  }
  std::optional<int32_t> SceneRolePair(int32_t personId) override {
    auto it = rolePairs.find(personId);
    return it == rolePairs.end() ? std::nullopt : std::optional<int32_t>(it->second);
  }
  void SetDirectorRosterChanged() override { ++rosterChanged; }
  void SaveDirectorOwnRecord(const Human& record) override { savedOwnId = record.Id; }
  void ReturnFromBattle() override { ++returns; }

  std::map<int32_t, int32_t> sceneSlots, rolePairs;
  std::map<int32_t, ScenePersonFacts> scenePersons;
  std::map<int32_t, RoleListEntry> roleList;
  bool secondLink = false;
  int32_t rosterChanged = 0, savedOwnId = 0, returns = 0;
};

// NPC definitions put into the main table for one test and taken out again afterwards.
class RosterNpcDefinitions {
 public:
  ~RosterNpcDefinitions() {
    for (auto& [number, index] : saved_) {
      NpcIndexOfId[static_cast<size_t>(number)] = index.first;
      NpcMainTable.Records[index.first] = index.second;
    }
  }
  NpcRecord& Define(uint16_t number, uint16_t index) {
    saved_.emplace(number, std::make_pair(NpcIndexOfId[number], NpcMainTable.Records[index]));
    NpcIndexOfId[number] = index;
    NpcRecord& d = NpcMainTable.Records[index];
    // The record is cleared before it is handed out, so fields the caller leaves alone hold their
    // defaults instead of whatever the table held.
    d = NpcRecord{};
    return d;
  }

 private:
  std::map<uint16_t, std::pair<uint16_t, NpcRecord>> saved_;
};

class BattleRosterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClockSource(&clock_);
    // A new fight per call clears slots, weights and flags left by an earlier case. Role maps and
    // counters in around_ are not touched here and carry over.
    fight_ = std::make_unique<TQM_Fight>();
    fight_->WarKind = 1;
    // The view offset is not zero and differs by axis, so a screen position that forgot to
    // subtract it, or swapped the axes, would fail its check.
    fight_->ViewX = 10;
    fight_->ViewY = 20;
    // Rows and columns 0 to 12 become usable field. Each cell's point encodes its position, so
    // cell (4, 5) has the point (1005, 2004).
    for (int32_t y = 0; y <= 12; ++y) {
      for (int32_t x = 0; x <= 12; ++x) {
        fight_->OccupancyAt(y, x).InField = 1;
        fight_->CellAt(y, x).PointX = 1000 + x;
        fight_->CellAt(y, x).PointY = 2000 + y;
      }
    }
    around_.sceneSlots = {{kRosterOwnId, 0}, {7002, 3}};
    around_.scenePersons[0] = {
        .Name = "own", .ServerLabel = "home", .Profession = 2, .FactionRank = 5, .MaxLife = 900};
    around_.scenePersons[3] = {
        .Name = "guest", .ServerLabel = "far", .Profession = 1, .FactionRank = 4, .MaxLife = 500};
    NpcRecord& wolf = npcs_.Define(4100, 7);
    wolf.name.assign("wolf");
    wolf.maxLife = 3000;
    wolf.battleBody = 32;  // size class 3, shape unit 2
  }
  void TearDown() override {
    // The fight is destroyed while the fake clock is still installed. The clock source is cleared
    // next, so it does not outlive clock_.
    fight_.reset();
    SetClockSource(nullptr);
  }

  void Receive(uint8_t type, const std::string& body) { ReceiveBattleMessage(*fight_, type, body); }
  // Takes the row before the column, as CellAt does. The side is used directly as the index, so
  // side 1 reads element 1, not element 0.
  uint16_t WeightAt(int32_t y, int32_t x, int32_t side) {
    return fight_->CellAt(y, x).SideWeight[static_cast<size_t>(side)];
  }

  FakeClock clock_;
  RosterSurroundings around_;
  // Declared after around_, so it is destroyed first and the global slot stops pointing at around_
  // before that object goes.
  ScopedGlobal<TFightSurroundings> aroundSlot_{FightSurroundings, &around_};
  RosterNpcDefinitions npcs_;
  std::unique_ptr<TQM_Fight> fight_;
};

// --- 220: fighters join with their cells ---

TEST_F(BattleRosterTest, PersonsTakeTheFirstFreeSlotInBothRecordWidths) {
  // The same record is sent in both widths. The narrow one carries no maximum life, so the scene's
  // 500 is used, while the wide one delivers 4321.
  struct Case {
    size_t width;
    int32_t expectedMaxLife;
    int16_t expectedKindThree;  // status bit 512 needs the wide word
  };
  for (const Case& c : {Case{kBattleRosterNarrow, 500, 0}, Case{kBattleRosterWide, 4321, 1}}) {
    SetUp();
    // Slot 0 is free here as well, yet the guest does not take it: that slot belongs to the own
    // fighter.
    fight_->CampOne[1].InUse = 1;  // taken: the guest goes to slot 2
    // The status 0x0210 is bit 512 plus bit 16. A narrow record keeps just the low byte 0x10, so
    // bit 16 survives and bit 512 is lost.
    const BattleRosterRecord guest{.id = 7002,
                                   .side = 2,
                                   .row = 4,
                                   .column = 5,
                                   .facing = 3,
                                   .life = 300,
                                   .nameIndex = 9,
                                   .status = 0x0210,
                                   .ownerId = 55,
                                   .maxLifeMark = 1,
                                   .maxLife = 4321};
    Receive(220, BattleRosterBody({guest}, c.width));
    const Human& h = fight_->CampOne[2];
    SCOPED_TRACE(c.width);
    EXPECT_EQ(h.InUse, 1);
    EXPECT_EQ(h.Id, 7002);
    EXPECT_EQ(h.SourceIndex, 3);
    EXPECT_EQ(h.Name.str(), "guest");
    EXPECT_EQ(h.RankA, 1);
    EXPECT_EQ(h.RankB, 4);
    EXPECT_EQ(h.BodyModel, 1);  // the person's second rank byte, which its figure is drawn with
    EXPECT_EQ(h.MaxLife, c.expectedMaxLife);
    EXPECT_EQ(h.Status[1], 1);  // bit 16, in the byte and in the word
    EXPECT_EQ(h.Status[3], c.expectedKindThree);
    // The cell point loses a fixed offset and then the view: 1005 - 81 - 10 = 914 across, and 2004
    // - 91 - 20 = 1893 down.
    EXPECT_EQ(h.ScreenX, 1005 - 81 - 10);
    EXPECT_EQ(h.DestY, 2004 - 91 - 20);
    // The fighter's own cell weighs 99 and the neighbouring cell 1, both booked under its side 2.
    EXPECT_EQ(WeightAt(4, 5, 2), 99);
    EXPECT_EQ(WeightAt(3, 5, 2), 1);
    EXPECT_EQ(fight_->MaxSide, 2);
    EXPECT_EQ(fight_->CampOneChanged, 1);
    EXPECT_EQ(fight_->CellFlagsDirty, 1);
    EXPECT_EQ(fight_->JudgeRequest, 1);
    TearDown();
  }
  SetUp();
}

TEST_F(BattleRosterTest, OwnFighterKeepsItsMaximumLifeAndLeavesNoWeight) {
  // Set beforehand to a value that neither the scene (900) nor the record (5) holds, so an
  // overwrite from either source would show.
  fight_->CampOne[0].MaxLife = 777;
  // On the second link the name gets the shortened server label in front: "home" becomes "hom",
  // which gives "hom own".
  around_.secondLink = true;
  const BattleRosterRecord own{.id = kRosterOwnId,
                               .side = 1,
                               .row = 6,
                               .column = 7,
                               .life = 0,
                               .status = 0xFFFF,
                               .maxLifeMark = 1,
                               .maxLife = 5};
  Receive(220, BattleRosterBody({own}, kBattleRosterWide));
  const Human& h = fight_->CampOne[0];
  EXPECT_EQ(h.InUse, 1);
  EXPECT_EQ(h.MaxLife, 777);
  EXPECT_EQ(h.Status[1], 0);
  EXPECT_EQ(h.Name.str(), "hom own");
  EXPECT_EQ(h.Down, 1);  // a life of 0 falls at once
  EXPECT_EQ(WeightAt(6, 7, 1), 0);
  EXPECT_EQ(around_.rosterChanged, 1);
}

TEST_F(BattleRosterTest, APersonMissingFromTheSceneJoinsFallenOutsideKindTwelve) {
  for (uint8_t kind : {1, 12}) {
    fight_->WarKind = kind;
    // The fight is kept between passes, so slot 1 has to be emptied or the second join would not
    // land there.
    fight_->CampOne[1] = Human{};
    Receive(220, BattleRosterBody({{.id = 7999, .row = 1, .column = 1, .life = 250}}, kBattleRosterNarrow));
    EXPECT_EQ(fight_->CampOne[1].SourceIndex, 0) << int(kind);
    EXPECT_EQ(fight_->CampOne[1].Life, kind == 12 ? 250 : 0) << int(kind);
  }
}

TEST_F(BattleRosterTest, KindElevenRolesSetLifeFromTheRoleTable) {
  fight_->WarKind = 11;
  // Each pair is a role and the life expected for it. Role 37 lies past the end of the table, so
  // the 300 from the message stays, though the inner force is still set to 1000.
  const std::vector<std::pair<int32_t, int32_t>> roles = {{1, 40000},  {24, 30000}, {30, 20000}, {28, 12000},
                                                          {32, 21000}, {36, 50000}, {37, 300}};
  for (auto [role, life] : roles) {
    fight_->CampOne[1] = Human{};
    around_.rolePairs[7002] = role;
    Receive(220, BattleRosterBody({{.id = 7002, .row = 1, .column = 1, .life = 300}}, kBattleRosterNarrow));
    EXPECT_EQ(fight_->CampOne[1].Life, life) << role;
    EXPECT_EQ(fight_->CampOne[1].InnerForce, 1000) << role;
  }
}

TEST_F(BattleRosterTest, KindThirteenRolesTakeTheFullLifeOfTheRoleTable) {
  fight_->WarKind = 13;
  struct Case {
    int32_t role;
    int32_t wantMaxLife;
  };
  // The role's life replaces the scene's maximum of 500. Role number and remaining kills are
  // copied from the role list entry.
  for (const Case& c : {Case{1, 30000}, Case{10, 15000}, Case{22, 90000}}) {
    fight_->CampOne[1] = Human{};
    around_.roleList[7002] = {.RoleNo = c.role, .KillsLeft = 4};
    Receive(220, BattleRosterBody({{.id = 7002, .row = 1, .column = 1, .life = 300}}, kBattleRosterNarrow));
    EXPECT_EQ(fight_->CampOne[1].RoleNo, c.role);
    EXPECT_EQ(fight_->CampOne[1].MaxLife, c.wantMaxLife) << c.role;
    EXPECT_EQ(fight_->CampOne[1].KillsLeft, 4) << c.role;
  }
  // A role outside the table ends the message: the scene's maximum life stays and the roster's
  // closing flags are not set.
  fight_->CampOne[1] = Human{};
  // The joins in the loop above may have left this flag set. Clearing it makes a 0 after the next
  // message prove that the closing step did not run.
  fight_->JudgeRequest = 0;
  around_.roleList[7002] = {.RoleNo = 24};
  Receive(220, BattleRosterBody({{.id = 7002, .row = 1, .column = 1, .life = 300}}, kBattleRosterNarrow));
  EXPECT_EQ(fight_->CampOne[1].MaxLife, 500);
  EXPECT_EQ(fight_->JudgeRequest, 0);
}

TEST_F(BattleRosterTest, NpcsFillTheirOwnSlotFromTheDefinition) {
  // The owner has to be in its slot before the NPC arrives, because the record names it by id and
  // the fighter stores the slot: 7002 becomes OwnerSlot 1.
  fight_->CampOne[1].InUse = 1;
  fight_->CampOne[1].Id = 7002;
  const BattleRosterRecord npc{
      .id = BattleNpcId(4, 4100), .side = 2, .row = 8, .column = 8, .life = 2500, .ownerId = 7002};
  // The first NPC has no name index and keeps the definition's "wolf". This one carries 12, which
  // is looked up as a map object and gives "obj12".
  const BattleRosterRecord named{
      .id = BattleNpcId(5, 4100), .side = 2, .row = 9, .column = 9, .nameIndex = 12};
  Receive(220, BattleRosterBody({npc, named}, kBattleRosterNarrow));
  const Human& h = fight_->CampTwo[4];
  EXPECT_EQ(h.Number, 4100);
  EXPECT_EQ(h.SourceIndex, 7);
  EXPECT_EQ(h.MaxLife, 3000);
  EXPECT_EQ(h.SizeClass, 3);
  EXPECT_EQ(h.ShapeUnit, 2);
  EXPECT_EQ(h.Name.str(), "wolf");
  EXPECT_EQ(h.OwnerSlot, 1);
  EXPECT_EQ(WeightAt(6, 6, 2), 99);  // the 3 x 3 block ending at its cell
  EXPECT_EQ(h.AiCopy[12], 100);      // the AI record was made and copied
  EXPECT_EQ(fight_->CampTwo[5].Name.str(), "obj12");
  // The count reaches one past the highest slot filled, not the number of NPCs: slots 4 and 5 give
  // 6.
  EXPECT_EQ(fight_->CampTwoCount, 6);

  // A slot in use is never refilled.
  Receive(220, BattleRosterBody({{.id = BattleNpcId(4, 4100), .life = 1}}, kBattleRosterNarrow));
  EXPECT_EQ(fight_->CampTwo[4].Life, 2500);
}

TEST_F(BattleRosterTest, TheNpcListEntryOfTheSlotNamesTheFighter) {
  // The name in the list entry wins over the record's name index 12 for slot 4. Slot 5 has neither
  // and falls back to the definition.
  fight_->NpcList[4].Name.assign("listed");
  Receive(220,
          BattleRosterBody(
              {{.id = BattleNpcId(4, 4100), .side = 2, .row = 8, .column = 8, .life = 5, .nameIndex = 12},
               {.id = BattleNpcId(5, 4100), .side = 2, .row = 9, .column = 9, .life = 5}},
              kBattleRosterNarrow));
  EXPECT_EQ(fight_->CampTwo[4].Name.str(), "listed");
  EXPECT_EQ(fight_->CampTwo[5].Name.str(), "wolf");
}

TEST_F(BattleRosterTest, AProxyFighterShowsOnlyForTheOwnFighter) {
  npcs_.Define(38179, 8);
  // The proxy is shown or hidden by comparing its owner with the own fighter, so the own id has to
  // be known first.
  fight_->CampOne[0].Id = kRosterOwnId;
  Receive(220,
          BattleRosterBody({{.id = BattleNpcId(1, 38179), .row = 1, .column = 1, .ownerId = kRosterOwnId},
                            {.id = BattleNpcId(2, 38179), .row = 1, .column = 2, .ownerId = 7002}},
                           kBattleRosterNarrow));
  EXPECT_EQ(fight_->CampTwo[1].Hidden, 0);
  EXPECT_EQ(fight_->CampTwo[2].Hidden, 1);
  // With a partner slot already set, the own fighter itself joins hidden.
  fight_->CampOne[0].PartnerSlot = 1;
  Receive(220, BattleRosterBody({{.id = kRosterOwnId, .row = 1, .column = 1}}, kBattleRosterNarrow));
  EXPECT_EQ(fight_->CampOne[0].Hidden, 1);
}

// Bytes from the server that would index outside a table end the message (or skip the record) and
// leave what came before.
TEST_F(BattleRosterTest, MalformedRostersEndSafely) {
  struct Case {
    const char* name;
    std::string body;
    bool firstKept;
    bool closed;  // the closing recount and flags ran
  };
  // A good record goes ahead of the bad one, so each case can tell whether earlier work was kept
  // when the message stopped.
  const BattleRosterRecord first{.id = 7002, .row = 1, .column = 1};
  // The limits are tried from just outside: grid indexes end at 250, so row 251 is the first bad
  // one, and the camp's slots end at 249, so slot 250 is.
  const std::vector<Case> cases = {
      {"cell row 251", BattleRosterBody({first, {.id = 7003, .row = 251}}, kBattleRosterNarrow), true, false},
      {"cell column 255", BattleRosterBody({first, {.id = 7003, .column = 255}}, kBattleRosterNarrow), true,
       false},
      {"npc slot 250", BattleRosterBody({first, {.id = BattleNpcId(250, 4100)}}, kBattleRosterNarrow), true,
       false},
      {"npc number above the index", BattleRosterBody({first, {.id = 199999999}}, kBattleRosterNarrow), true,
       false},
      {"count 0", BattleBytes().Word(0).Str(), false, false},
      {"cut inside the second record", BattleRosterBody({first, first}, kBattleRosterNarrow).substr(0, 30),
       true, false},
      {"empty body", "", false, false},
  };
  for (const Case& c : cases) {
    // Without a new fight the 7002 of an earlier case would still sit in slot 1 and hide a case
    // that keeps nothing.
    SetUp();
    Receive(220, c.body);
    EXPECT_EQ(fight_->CampOne[1].Id == 7002, c.firstKept) << c.name;
    EXPECT_EQ(fight_->CampOneChanged == 1, c.closed) << c.name;
    TearDown();
  }
  SetUp();
}

TEST_F(BattleRosterTest, AStaleOwnerSlotIsNeverAnIndex) {
  npcs_.Define(38520, 9).maxLife = 60;
  // Values left in the slot by an earlier occupant, on both sides of the valid range 0 to 249. The
  // maximum life must then come from the definition, which is 60.
  for (int32_t ownerSlot : {-1, 250, 1500, 65535}) {
    fight_->CampTwo[3] = Human{};
    fight_->CampTwo[3].OwnerSlot = ownerSlot;
    Receive(220,
            BattleRosterBody({{.id = BattleNpcId(3, 38520), .row = 1, .column = 1, .ownerId = 200000005}},
                             kBattleRosterNarrow));
    EXPECT_EQ(fight_->CampTwo[3].MaxLife, 60) << ownerSlot;
  }
}

// --- 221: fighters of one side join without cells ---

TEST_F(BattleRosterTest, SideRosterUpdatesAPersonInPlaceAndNamesNpcsByMapObject) {
  // Another person fills the lower slot, so the update has to find 7002 by its id in slot 2 and
  // not take the first slot it meets.
  fight_->CampOne[1].InUse = 1;
  fight_->CampOne[1].Id = 7005;
  fight_->CampOne[2].InUse = 1;
  fight_->CampOne[2].Id = 7002;
  Receive(221, BattleSideRosterBody(3,
                                    {{.id = 7002, .life = 800, .status = 0x10},
                                     {.id = BattleNpcId(6, 4100), .life = 40, .nameIndex = 0}},
                                    false));
  EXPECT_EQ(fight_->CampOne[1].Id, 7005);
  EXPECT_EQ(fight_->CampOne[2].Life, 800);
  // The scene lists 500 for this person, yet the maximum follows the 800 life in the message.
  EXPECT_EQ(fight_->CampOne[2].MaxLife, 800);
  EXPECT_EQ(fight_->CampOne[2].Side, 3);
  EXPECT_EQ(fight_->CampOne[2].Status[1], 1);
  EXPECT_EQ(fight_->CampTwo[6].Name.str(), "wolf");
  EXPECT_EQ(fight_->CampTwo[6].JoinOrder, 1);
  // Unlike 220, this code leaves the camp-changed flag alone while still asking for a judgement.
  EXPECT_EQ(fight_->CampOneChanged, 0);
  EXPECT_EQ(fight_->JudgeRequest, 1);

  // Side 255 is a side like any other: the person joins on it.
  Receive(221, BattleSideRosterBody(255, {{.id = 7003}}, true));
  // Slots 1 and 2 are taken, so the newcomer lands in slot 3.
  EXPECT_EQ(fight_->CampOne[3].InUse, 1);
  EXPECT_EQ(fight_->CampOne[3].Side, 255);
  EXPECT_EQ(fight_->MaxSide, 255);
  // The first message left JudgeRequest at 1. After this body, which carries no fighter, it reads
  // 0.
  Receive(221, BattleBytes().Byte(0).Byte(1).Str());
  EXPECT_EQ(fight_->JudgeRequest, 0);
}

TEST_F(BattleRosterTest, BothRosterCodesTakeThePersonsOwnStatusBytesFromTheScene) {
  struct Case {
    uint8_t type;
    std::string body;
  };
  const Case cases[] = {
      {220,
       BattleRosterBody({{.id = 7002, .side = 1, .row = 4, .column = 5, .life = 300}}, kBattleRosterWide)},
      // A fresh slot whose previous occupant had another id: the copy must read the new person.
      {221, BattleSideRosterBody(1, {{.id = 7002, .life = 300}}, false)},
  };
  for (const Case& c : cases) {
    // Has to come before the status bytes are filled in, because it writes scenePersons[3] anew.
    SetUp();
    // Scene bytes for kinds 21..27; the wire carries none of those kinds.
    around_.scenePersons[3].StatusBytes = {1, 0, 0, 1, 0, 0, 1};
    // The slot holds an old id but is not in use, so it counts as free. Facts looked up with the
    // old id would find no scene person.
    fight_->CampOne[1].Id = 7009;
    Receive(c.type, c.body);
    const Human& h = fight_->CampOne[1];
    SCOPED_TRACE(int{c.type});
    EXPECT_EQ(h.Id, 7002);
    // Byte k of the scene's seven goes to kind 21 + k, so the ones at positions 0, 3 and 6 appear
    // as kinds 21, 24 and 27.
    EXPECT_EQ(h.Status[21], 1);
    EXPECT_EQ(h.Status[22], 0);
    EXPECT_EQ(h.Status[24], 1);
    EXPECT_EQ(h.Status[27], 1);
    TearDown();
  }
  SetUp();
}

// --- 230: a fighter leaves ---

class BattleRemoveTest : public BattleRosterTest {
 protected:
  void SetUp() override {
    BattleRosterTest::SetUp();
    // Fighters join through a real 220 message, so removal works on slots and weights the receiver
    // made: the own fighter in slot 0, 7002 in slot 1 and the NPC in slot 0 of camp two.
    Receive(220, BattleRosterBody({{.id = kRosterOwnId, .side = 1, .row = 3, .column = 3},
                                   {.id = 7002, .side = 2, .row = 5, .column = 5},
                                   {.id = BattleNpcId(0, 4100), .side = 2, .row = 8, .column = 8}},
                                  kBattleRosterNarrow));
    fight_->FighterCount = 3;
    // The record gave no life, so the own fighter joined fallen. It gets some life back here.
    fight_->CampOne[0].Life = 50;
    // The own fighter leaves no weight when it joins, so some is put down by hand. Otherwise the
    // later check for 0 at (3, 3) would prove nothing.
    AddFootprintWeight(*fight_, 1, 3, 0, 1, 3);
  }
};

TEST_F(BattleRemoveTest, TheOwnFighterEndsItsBattleOrWatches) {
  // The order matters: the count of returns is not reset by SetUp, so the pass expecting 0 has to
  // run before the one expecting 1.
  for (bool watch : {false, true}) {
    SetUp();
    fight_->WarKind = 6;
    Receive(230, BattleRemoveBody(kRosterOwnId, watch));
    const Human& own = fight_->CampOne[0];
    SCOPED_TRACE(watch);
    EXPECT_EQ(around_.savedOwnId, kRosterOwnId);
    // Leaving frees the slot and pauses the tick. Watching keeps the slot in use but hidden, with
    // side 0 and view mode 6.
    EXPECT_EQ(own.InUse, watch ? 1 : 0);
    EXPECT_EQ(fight_->TickPaused, watch ? 0 : 1);
    EXPECT_EQ(own.Hidden, watch ? 1 : 0);
    // A watcher ends on side 0, so its weight has to be found by the side it had before, which was
    // 1.
    EXPECT_EQ(own.Side, watch ? 0 : 1);
    EXPECT_EQ(fight_->ViewMode, watch ? 6 : 0);
    EXPECT_EQ(around_.returns, watch ? 1 : 0);
    EXPECT_EQ(own.CellX, 0);
    // The weight goes with the side the fighter stood for, watcher or not.
    EXPECT_EQ(WeightAt(3, 3, 1), 0);
    TearDown();
  }
  SetUp();
}

TEST_F(BattleRemoveTest, NpcsAndUnknownIdsLeaveAsTheyShould) {
  Receive(230, BattleRemoveBody(BattleNpcId(0, 4100), false));
  EXPECT_EQ(fight_->CampTwo[0].InUse, 0);
  // The wolf covers 3 x 3 cells ending at (8, 8), so (6, 6) is its far corner. A 0 there shows
  // that more than its own cell was cleared.
  EXPECT_EQ(WeightAt(6, 6, 2), 0);
  EXPECT_EQ(fight_->CampTwoCount, 0);

  // The joins in SetUp set this flag, so it is cleared to show that even an unknown id raises it,
  // while 7002 keeps its slot.
  fight_->CampOneChanged = 0;
  Receive(230, BattleRemoveBody(123456, false));
  EXPECT_EQ(fight_->CampOneChanged, 1);
  EXPECT_EQ(fight_->CampOne[1].InUse, 1);
}

}  // namespace
