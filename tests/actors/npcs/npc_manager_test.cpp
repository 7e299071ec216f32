// The NPC manager: placing event entries by scene mode, the definition copy, the slots with removal, the
// scene set-up's special cases.
#include <gtest/gtest.h>

#include "actors/actor_hooks.h"
#include "actors/npcs/npc_fixture.h"
#include "common/format.h"

namespace {

TEST(NpcManagerTest, AnEntryIsPlacedByTheMapUnitOfTheSceneMode) {
  struct Case {
    int32_t mode;
    bool built;
    int32_t x, y;
  };
  // Entry (10, 5) shows the size of a map unit: 48 pixels on a tile map (480, 240) and 20 on a
  // scene map (200, 100). Halls and houses build nothing.
  for (const Case c : {Case{smTileMap, true, 480, 240}, Case{smSceneMap, true, 200, 100},
                       Case{smHall, false, 0, 0}, Case{smHouse, false, 0, 0}}) {
    NpcWorld world(1000, c.mode);
    TNpcPlacement entry = NpcEntry(20001, 7, 10, 5);
    entry.SecondX = 12;
    entry.SecondY = 6;
    world.npcs->BuildFromEvents({entry});
    ASSERT_EQ(world.npcs->SlotCount(), c.built ? 1 : 0) << "mode " << c.mode;
    if (!c.built) continue;
    const Tqo_NPC& npc = *world.npcs->At(0);
    EXPECT_EQ(npc.X, c.x);
    EXPECT_EQ(npc.Y, c.y);
    EXPECT_EQ(npc.HomeX, c.x);
    // The second point uses the same unit as the first: x 12 becomes 576 on a tile map and 240 on
    // a scene map.
    EXPECT_EQ(npc.SecondX, 12 * c.x / 10);
    EXPECT_EQ(npc.SecondY, 6 * c.y / 5);
    EXPECT_EQ(npc.Visible, 1);
  }
}

TEST(NpcManagerTest, PointsFarOutsideAnyMapAreHeldAtTheLimit) {
  NpcWorld world(1000, smTileMap);
  // These extremes would not fit in 32 bits once multiplied by 48. The second x of 100000 would
  // give 4800000, which fits but still exceeds the limit of 1048576.
  TNpcPlacement entry = NpcEntry(20001, 1, INT32_MAX, INT32_MIN);
  entry.SecondX = 100000;
  Tqo_NPC& npc = *world.npcs->At(world.npcs->AddFromEvent(entry));
  EXPECT_EQ(npc.X, 1 << 20);
  EXPECT_EQ(npc.Y, -(1 << 20));
  EXPECT_EQ(npc.SecondX, 1 << 20);
  npc.MoveMode = 1;
  // The fixture's clock starts at 100000, so a stop time of 0 lies far in the past and the first
  // update sets the NPC walking without a rest.
  npc.StopTime = 0;
  npc.Update();
  EXPECT_EQ(npc.MoveState, 1);
  npc.Update();
  EXPECT_EQ(npc.MoveState, 0) << "a target that far ends the walk";
  EXPECT_EQ(npc.Y, -(1 << 20));
}

TEST(NpcManagerTest, TheDefinitionIsCopiedFromTheRecordOfTheIdAndUnknownIdsTakeRecordZero) {
  NpcWorld world(1000);
  world.Define(20001, 12, -400);
  const Tqo_NPC& known = world.Place(20001);
  // The fixture gives each definition the figure id + 1, hence 20002. The alternate figure starts
  // out equal to it.
  EXPECT_EQ(known.Definition.Figure, 20002);
  EXPECT_EQ(known.AlternateFigure, 20002);
  EXPECT_EQ(known.Definition.School, 12);
  // The value -400 is below -350, which selects this colour.
  EXPECT_EQ(known.NameColour(), 0x07FF);
  // Id 20002 was not defined, so its index is 0 and it gets the blank record, with figure and
  // school 0.
  const Tqo_NPC& unknown = world.Place(20002);
  EXPECT_EQ(unknown.Definition.Figure, 0);
  EXPECT_EQ(unknown.Definition.School, 0);
  EXPECT_THROW(world.npcs->At(0)->LoadDefinition(10001), ERangeError);
}

TEST(NpcManagerTest, NameColoursFollowTheColourValue) {
  NpcWorld world(1000);
  // Both limits belong to the middle colour: 350 and -350 still give 0xFFE0, and one step further
  // out changes it.
  for (const auto& [value, colour] : std::vector<std::pair<int16_t, uint16_t>>{
           {351, 0xFFFF}, {350, 0xFFE0}, {-350, 0xFFE0}, {-351, 0x07FF}}) {
    Tqo_NPC npc;
    npc.Definition.NameColour = value;
    EXPECT_EQ(npc.NameColour(), colour) << value;
  }
}

TEST(NpcManagerTest, RemovingFreesTheNpcMovesTheLastOneAndLowersBothCounts) {
  NpcWorld world(1000);
  for (uint16_t object = 1; object <= 3; ++object) world.Place(20000 + object, object);
  world.npcs->RemoveAt(0);
  EXPECT_EQ(world.npcs->SlotCount(), 2);
  EXPECT_EQ(world.npcs->LiveCount(), 2);
  // The last NPC fills the gap, so objects 1, 2, 3 become 3, 2. A slot number kept from before a
  // removal may therefore name another NPC.
  EXPECT_EQ(world.npcs->At(0)->ObjectNo, 3);
  EXPECT_EQ(world.npcs->At(1)->ObjectNo, 2);
  // Adding keeps working for the rest of the scene.
  EXPECT_EQ(world.npcs->Add(9, 20009, ""), 2);
  // This takes out the NPC just added, in the last slot, where no other has to move. The two calls
  // after it lie outside the slots and change nothing.
  world.npcs->RemoveAt(2);
  world.npcs->RemoveAt(-1);
  world.npcs->RemoveAt(7);
  EXPECT_EQ(world.npcs->SlotCount(), 2);
  EXPECT_EQ(world.npcs->LiveCount(), 2);
  world.npcs->Clear();
  // Slot 0 is out of range too once the manager is empty, and the count must not drop below zero.
  world.npcs->RemoveAt(0);
  EXPECT_EQ(world.npcs->SlotCount(), 0);
}

TEST(NpcManagerTest, AtMost801EntriesAndNoMoreThanTheSlotsAreBuilt) {
  NpcWorld world(1000);
  std::vector<TNpcPlacement> entries;
  // One entry more than the limit is offered, so the last one is dropped without an error.
  for (uint16_t i = 0; i < 802; ++i) entries.push_back(NpcEntry(20001, i, 1, 1));
  world.npcs->BuildFromEvents(entries);
  EXPECT_EQ(world.npcs->SlotCount(), 801);
  world.npcs->Clear();
  // A second build after clearing reaches 801 again, so the limit applies to each build and does
  // not run on from the first.
  world.npcs->BuildFromEvents(entries);
  EXPECT_EQ(world.npcs->SlotCount(), 801);
  while (world.npcs->SlotCount() < Tqo_NPCManager::kCapacity) world.npcs->Add(1, 20001, "");
  // Add reports a full manager with -1, which callers must check before using the slot.
  EXPECT_EQ(world.npcs->Add(1, 20001, ""), -1);
}

TEST(NpcManagerTest, TheFirstNpcOfAnObjectAnswersForIt) {
  NpcWorld world(1000);
  world.Place(20001, 5);
  world.Place(20002, 5);
  // Both NPCs belong to object 5, and the one in the lower slot answers. An unknown object gives
  // -1 here and a null pointer from FindByObject.
  EXPECT_EQ(world.npcs->NpcIdOfObject(5), 20001);
  EXPECT_EQ(world.npcs->FindByObject(5), world.npcs->At(0));
  EXPECT_EQ(world.npcs->NpcIdOfObject(6), -1);
  EXPECT_EQ(world.npcs->FindByObject(6), nullptr);
}

TEST(NpcManagerTest, TwoNpcsAreNeverMadeInTheirScenes) {
  struct Case {
    int32_t scene, id, period;
    bool made;
  };
  // In scene 3501 NPC 58021 is made in period 0 but not in 1 or 11, while scene 3500 makes it in
  // period 5. NPC 60441 is left out of scene 8206 and made in 8205.
  for (const Case c : {Case{3501, 58021, 0, true}, Case{3501, 58021, 1, false}, Case{3501, 58021, 11, false},
                       Case{3500, 58021, 5, true}, Case{8206, 60441, 0, false}, Case{8205, 60441, 0, true}}) {
    NpcWorld world(c.scene);
    // The period must be set before the build, because that is when it is decided whether the NPC
    // is made.
    world.scene.period = c.period;
    world.npcs->BuildFromEvents({NpcEntry(static_cast<uint16_t>(c.id), 1, 1, 1)});
    EXPECT_EQ(world.npcs->SlotCount(), c.made ? 1 : 0) << c.scene << " " << c.id << " " << c.period;
  }
}

TEST(NpcManagerTest, StallNpcsOfTheMarketTakeTheirNumbersAndHideWithoutTheirEventFlag) {
  NpcWorld world(17220);
  // Stall n has event flag 12 + n and table entry n - 1. Flag 14 is missing here, so stall 2
  // hides, though its number is still entered in the table.
  world.services.eventFlags = {13, 15};  // stalls 1 and 3 open
  world.npcs->BuildFromEvents({NpcEntry(60777, 1, 1, 1), NpcEntry(60777, 2, 2, 2), NpcEntry(60778, 3, 3, 3)});
  EXPECT_EQ(NpcStallTable[0], 60777);
  EXPECT_EQ(NpcStallTable[1], 60777);
  EXPECT_EQ(NpcStallTable[2], 60778);
  EXPECT_EQ(world.npcs->At(0)->Visible, 1);
  EXPECT_EQ(world.npcs->At(1)->Visible, 0) << "stall 2's flag is clear";
  EXPECT_EQ(world.npcs->At(2)->Visible, 1);
}

TEST(NpcManagerTest, CounterModeScenesDrawOtherFiguresExceptForTheCounterAndStatueNpcs) {
  NpcWorld world(3301);
  world.services.counterMode = true;
  world.Define(55002);
  world.Define(20001);
  world.Define(40999);  // figure 41000, a statue figure
  world.npcs->BuildFromEvents({NpcEntry(55002, 1, 1, 1), NpcEntry(20001, 2, 1, 1), NpcEntry(40999, 3, 1, 1)});
  EXPECT_EQ(world.npcs->At(0)->AlternateFigure, 55003);
  // Its own figure would be 20002. The replacement may be any of four, so the test checks a range;
  // the other two NPCs keep id + 1.
  EXPECT_GE(world.npcs->At(1)->AlternateFigure, 10664);
  EXPECT_LE(world.npcs->At(1)->AlternateFigure, 10667);
  EXPECT_EQ(world.npcs->At(2)->AlternateFigure, 41000);
}

TEST(NpcManagerTest, SpeechLinesComeFromTheTextsFollowingTheFirstOne) {
  NpcWorld world(1000);
  NpcSceneLink.lookupText = [](int32_t number, std::string& out) {
    if (number == 503) return false;
    out = Format("line %d", number);
    return true;
  };
  TNpcPlacement entry = NpcEntry(20001, 1, 1, 1);
  entry.FirstTextId = 500;
  world.npcs->BuildFromEvents({entry, NpcEntry(20002, 2, 1, 1)});
  const Tqo_NPC& npc = *world.npcs->At(0);
  EXPECT_EQ(npc.Speech, "line 500");
  EXPECT_EQ(npc.SpeechLines[0], "line 500");
  EXPECT_EQ(npc.SpeechLines[3], "") << "a missing text gives an empty line";
  EXPECT_EQ(npc.SpeechLines[9], "line 509");
  // This entry was given no first text, so its lines stay empty although the lookup would answer.
  EXPECT_TRUE(world.npcs->At(1)->SpeechLines[0].empty());
}

TEST(NpcManagerTest, TokenGameNpcsAreNamedByTheEdition) {
  struct Case {
    bool fourth;
    int32_t scene, id, object;
    bool renamed;
  };
  // With the fourth edition, scene 8000 renames object 200 but not 201, and scene 8206 does not
  // rename 200. Without it, object 5 is renamed in 8206 and object 199 in 8000 is not.
  for (const Case c : {Case{true, 8000, 39003, 200, true}, Case{true, 8000, 39003, 201, false},
                       Case{true, 8206, 39003, 200, false}, Case{false, 8206, 39007, 5, true},
                       Case{false, 8000, 39007, 199, false}}) {
    NpcWorld world(c.scene);
    struct Edition : NpcTestServices {
      bool FourthEdition() override { return true; }
    } fourth;
    // The world's constructor installs its own services, so the replacement has to come after it.
    if (c.fourth) NpcServices = &fourth;
    world.npcs->BuildFromEvents(
        {NpcEntry(static_cast<uint16_t>(c.id), static_cast<uint16_t>(c.object), 1, 1)});
    const std::string expected = c.id == 39003 ? GB("对对碰特使") : GB("兑换商人");
    EXPECT_EQ(world.npcs->At(0)->Name == expected, c.renamed) << c.scene << " " << c.id << " " << c.object;
    // The edition object is destroyed before the world, whose destructor still frees the NPC
    // manager, so the pointer must go back first.
    NpcServices = &world.services;
  }
}

TEST(NpcManagerTest, ANewManagerClearsBothSwitchesAndTheNamePlatesReadTheSecond) {
  // Both switches are set and the hook is emptied beforehand, so the checks below can pass only if
  // building the world resets them.
  Npc41Switch = 1;
  NpcSecondSwitch = 1;
  ActorHooks.npcSecondSwitch = nullptr;
  NpcWorld world(1000);
  EXPECT_EQ(Npc41Switch, 0);
  ASSERT_TRUE(ActorHooks.npcSecondSwitch);
  EXPECT_FALSE(ActorHooks.npcSecondSwitch());
  NpcSecondSwitch = 1;
  EXPECT_TRUE(ActorHooks.npcSecondSwitch());
  // The switch is global and outlives the world, so it is put back for later tests.
  NpcSecondSwitch = 0;
}

}  // namespace
