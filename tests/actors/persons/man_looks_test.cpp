// A person's looks from the appearance records and the own entry block, its worn-item records, carts,
// horse, pet and following child, and the carried light with its renewal.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "actors/actor_hooks.h"
#include "actors/directories/player_manager.h"
#include "actors/followers/car.h"
#include "actors/followers/horse.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/presentation/combatant_drawing.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/timers.h"
#include "services/actor_services.h"
#include "services/companion_services.h"
#include "support/null_actor_services.h"
#include "support/null_companion_services.h"
#include "support/person_records.h"
#include "support/scoped_global.h"

namespace {

// Turns the pet and child calls made by the person code into text lines in one journal, so that a
// single comparison checks the kinds, ids and names, the number of calls and their order.
class LooksCompanions : public TNullCompanionServices {
 public:
  void AttachPetToMan(Tqo_Man& person, int32_t kind, const std::string& name) override {
    journal.push_back(Format("pet %d %d %s", person.PersonId, kind, name.c_str()));
  }
  void RemoveChild(int32_t childId) override { journal.push_back(Format("child %d", childId)); }
  std::vector<std::string> journal;
};

// Serves the test's slots as bag 3 and reports every other bag as empty, so a lamp search that
// looks in a different bag finds nothing. BagSlotAt ignores the bag and does not check the index,
// so a caller has to stay below BagSlotCount.
class LampBag : public TNullActorServices {
 public:
  int32_t BagSlotCount(int32_t bag) override { return bag == 3 ? static_cast<int32_t>(slots.size()) : 0; }
  TBagSlotView BagSlotAt(int32_t /*bag*/, int32_t index) override { return slots[index]; }
  std::vector<TBagSlotView> slots;
};

constexpr int32_t kOwnId = 500;
constexpr int32_t kOtherId = 70001;

class ManLooksTest : public ::testing::Test {
 protected:
  // The own role must have its id before EnterScene, which returns the person standing for that
  // id; the other person is simply added by its id. FrameTick gets a known value because light
  // start times are compared with it.
  void SetUp() override {
    CreateOwnRole(kOwnId);
    FrameTick = 1000;
    own = men.EnterScene(10, 20);
    other = men.GetMan(men.FindOrAddMan(kOtherId));
    ASSERT_NE(own, nullptr);
    ASSERT_NE(other, nullptr);
    // The values mostly differ from each other, so a field read from the wrong place in the record
    // shows up as a wrong number in the checks.
    looks.x = 200;
    looks.y = 300;
    looks.facing = 6;
    looks.name = "walker";
    looks.secondName = "nick";
    looks.schoolId = 11;
    looks.guildId = 12;
    looks.partyId = 13;
    looks.firstRank = 2;
    looks.secondRank = 7;
    looks.lookCodes[0] = 11001;
    looks.lookCodes[1] = 12002;
    looks.lookCodes[2] = 13003;
    // Negative and beyond the range of a signed byte, so both the sign and the width of the field
    // matter.
    looks.moral = -150;
    looks.crime = 9;
    looks.kindAndStatus = 0x41;
    looks.statusFlags = 3;
    looks.lookVariant = 4;
    looks.titleNumber = 5;
    looks.firstCartKind = 43001;
    looks.lightCode = 3;
    looks.secondCartKind = 8;
    looks.secondCartName = "escort";
    looks.petKind = 21;
    looks.petName = "mao";
    looks.speedLevel = 31;
  }
  // ActorHooks is global, and the hook set by a test captures a local of that test's body, so it
  // must not outlive the test. The fixture's managers still exist here, as members are destroyed
  // only after TearDown.
  void TearDown() override {
    ActorHooks.wornItemChanged = nullptr;
    FreeOwnRole();
  }
  // Feeds one full record to the person. LoadAppearance moves the view it is given, and this
  // helper drops the moved view, so tests that check how much was consumed call LoadAppearance
  // themselves.
  void Load(Tqo_Man& person, const PersonLooks& record) {
    const std::string bytes = AppearanceRecordBytes(record);
    std::string_view text = bytes;
    person.LoadAppearance(text);
  }

  // The managers and the journal are declared before the ScopedGlobal slots that refer to them.
  // Members are destroyed in reverse order, so the slots end before the objects they point to.
  Tqo_PlayerManager players;
  Tqo_ManManager men;
  LooksCompanions companions;
  ScopedGlobal<Tqo_PlayerManager> playersSlot{qo_PlayerManager, &players};
  ScopedGlobal<Tqo_ManManager> menSlot{qo_ManManager, &men};
  ScopedGlobal<TCompanionServices> companionsSlot{CompanionServices, &companions};
  Tqo_Man* own = nullptr;
  Tqo_Man* other = nullptr;
  PersonLooks looks;
};

TEST_F(ManLooksTest, AppearanceRecordDescribesThePersonAndItsPlayer) {
  // The trailing text proves that the loader consumes exactly its own record: the view must end up
  // at "next", ready for whatever follows in the same block.
  const std::string bytes = AppearanceRecordBytes(looks) + "next";
  std::string_view text = bytes;
  other->LoadAppearance(text);
  EXPECT_EQ(text, "next");
  EXPECT_EQ(other->X, 200);
  EXPECT_EQ(other->Y, 300);
  EXPECT_EQ(other->Facing, 6);
  const Tqo_Player* player = other->Player();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->GetName(), "walker");
  EXPECT_EQ(player->GetSecondName(), "nick");
  EXPECT_EQ(player->FactionId, 11);
  EXPECT_EQ(player->OrgId, 12);
  EXPECT_EQ(player->PartyId, 13);
  EXPECT_EQ(player->FactionRank, 2);
  EXPECT_EQ(player->Profession, 7);
  EXPECT_EQ(other->WornItems[0].item, 11001);
  EXPECT_EQ(other->WornItems[1].item, 12002);
  EXPECT_EQ(other->WornItems[2].item, 13003);
  EXPECT_EQ(other->MoralValue, -150);
  EXPECT_EQ(other->CrimeValue, 9);
  EXPECT_EQ(other->PoolValue, 100u);
  EXPECT_EQ(other->KindAndStatus, 0x41);
  EXPECT_EQ(other->StatusFlags, 3);
  EXPECT_EQ(other->LookVariant, 4);
  EXPECT_EQ(other->TitleNumber, 5);
  // Carts are created at the person's new position, 200 and 300, so the position has to be known
  // by the time they are made.
  ASSERT_NE(other->FirstCart, nullptr);
  EXPECT_EQ(other->FirstCart->Kind, 43001);
  EXPECT_EQ(other->FirstCart->X, 200);
  EXPECT_EQ(other->FirstCart->Y, 300);
  ASSERT_NE(other->SecondCart, nullptr);
  EXPECT_EQ(other->SecondCart->Kind, 8);
  EXPECT_EQ(other->SecondCart->Label, "escort");
  // The record's light code is not the light kind: code 3 gives kind 4. The clock starts at the
  // current FrameTick, which SetUp left at 1000.
  EXPECT_EQ(other->LightKind, 4);
  EXPECT_EQ(other->LightDuration, 1'000'000u);
  EXPECT_EQ(other->LightStart, 1000u);
  EXPECT_EQ(companions.journal, std::vector<std::string>{"pet 70001 21 mao"});
  // Level 31 gives 31 * 14 - 20 = 414.
  EXPECT_EQ(other->Speed, 31 * 14 - 20);
}

// The length byte claims 240 characters while the name has 16. The reader must limit the length to
// the field instead of running into the fields behind it.
TEST_F(ManLooksTest, NameLengthBytePastItsFieldGivesTheWholeField) {
  looks.name = "0123456789abcdef";
  looks.nameLengthByte = 240;
  Load(*other, looks);
  EXPECT_EQ(other->Player()->GetName(), "0123456789abcdef");
}

TEST_F(ManLooksTest, KindsZeroKeepFollowersAndNewKindsReplaceThem) {
  other->SetFirstCart(5);
  other->SetSecondCart(6, "old");
  // The raw pointers show that the same cart objects survive, not equal copies. They are compared
  // only before the second Load, which may destroy the carts they point to.
  const Tqo_Car* first = other->FirstCart.get();
  const Tqo_Car* second = other->SecondCart.get();
  // Kind 0 in a record means "no change", not "remove": both carts stay and no pet call reaches
  // the journal.
  PersonLooks none = looks;
  none.firstCartKind = 0;
  none.secondCartKind = 0;
  none.petKind = 0;
  Load(*other, none);
  EXPECT_EQ(other->FirstCart.get(), first);
  EXPECT_EQ(other->SecondCart.get(), second);
  EXPECT_TRUE(companions.journal.empty());
  Load(*other, looks);
  EXPECT_EQ(other->FirstCart->Kind, 43001);
  EXPECT_EQ(other->SecondCart->Label, "escort");
}

TEST_F(ManLooksTest, LightCodesWithoutLightKeepTheKindButRestartTheClock) {
  other->LightKind = 2;
  other->LightDuration = 77;
  for (uint8_t code : {uint8_t{0}, uint8_t{6}}) {
    // The tick moves on in each round, to 1010 and then 1020, so a restarted clock can be told
    // from the value left by the round before.
    FrameTick += 10;
    looks.lightCode = code;
    Load(*other, looks);
    EXPECT_EQ(other->LightKind, 2) << int{code};
    EXPECT_EQ(other->LightDuration, 77u) << int{code};
    EXPECT_EQ(other->LightStart, FrameTick) << int{code};
  }
}

// The same record that gives another person kind 4 leaves the own person's light kind and start
// alone. The lamp item 37003 also leads to kind 4, but with a duration of 900,000 instead of the
// record's 1,000,000.
TEST_F(ManLooksTest, OwnPersonsLightComesOnlyFromItsLamps) {
  own->LightKind = 2;
  own->LightStart = 5;
  Load(*own, looks);
  EXPECT_EQ(own->LightKind, 2);
  EXPECT_EQ(own->LightStart, 5u);
  own->StartLightByItem(37003);
  EXPECT_EQ(own->LightKind, 4);
  EXPECT_EQ(own->LightDuration, 900'000u);
  own->ClearLight();
  EXPECT_EQ(own->LightKind, 0);
}

// The length has to be checked before anything is written: after the throw the view still holds
// all 89 bytes, the position is still 0 and no cart was made.
TEST_F(ManLooksTest, CutRecordRaisesAndChangesNothing) {
  const std::string bytes = AppearanceRecordBytes(looks).substr(0, 89);
  std::string_view text = bytes;
  EXPECT_THROW(other->LoadAppearance(text), ERangeError);
  EXPECT_EQ(text.size(), 89u);
  EXPECT_EQ(other->X, 0);
  EXPECT_EQ(other->FirstCart, nullptr);
}

TEST_F(ManLooksTest, ShortRecordLeavesTheNamesAndEndsTheTransformation) {
  // The full record comes first because it supplies the name "walker" that the short one must
  // leave in place.
  Load(*other, looks);
  other->Transformed = 1;
  PersonLooks moved = looks;
  moved.x = 40;
  moved.lookCodes[0] = 11999;
  const std::string bytes = ShortAppearanceRecordBytes(moved);
  std::string_view text = bytes;
  other->LoadShortAppearance(text);
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(other->Transformed, 0);
  EXPECT_EQ(other->X, 40);
  EXPECT_EQ(other->WornItems[0].item, 11999);
  EXPECT_EQ(other->Player()->GetName(), "walker");
}

TEST_F(ManLooksTest, OwnEntryBlockPlacesTheOwnPerson) {
  looks.sceneId = 3345;
  // Facing starts at 1 and the record's looks carry 6, so the expected 4 is neither a leftover nor
  // taken from looks.facing.
  own->Facing = 1;
  own->LoadOwnEntry(OwnEntryRecordBytes(kOwnId, looks));
  EXPECT_EQ(own->X, 200);
  EXPECT_EQ(own->Y, 300);
  EXPECT_EQ(own->SceneId, 3345);
  EXPECT_EQ(own->SpecialFigure, 1);
  EXPECT_EQ(own->FigureId, 10102);
  EXPECT_EQ(own->Facing, 4);
  EXPECT_EQ(own->Player()->GetName(), "walker");
  // A block of 49 bytes is too short and raises the same error as a cut appearance record.
  EXPECT_THROW(own->LoadOwnEntry(std::string(49, '\0')), ERangeError);
}

TEST_F(ManLooksTest, TheOwnPersonsWornItemsBySlotTellTheHook) {
  std::vector<std::string> told;
  ActorHooks.wornItemChanged = [&](uint16_t item, int32_t takenOff, uint8_t uses) {
    told.push_back(Format("%u %d %u", item, takenOff, uses));
  };
  // Slots 1, 3 and 6 map to WornItems 0, 1 and 2. Slot 2 has no record, so setting it tells the
  // hook nothing. Taking off slot 3 reports the item and uses it held before, giving "12002 1 6";
  // the hook therefore needs the old values, not the cleared ones.
  own->SetWornItem(1, 11001, 5, 7);
  own->SetWornItem(3, 12002, 6, 8);
  own->SetWornItem(6, 13003, 9, 10);
  own->SetWornItem(2, 14004, 1, 1);
  own->ClearWornItem(3);
  EXPECT_EQ(told, (std::vector<std::string>{"11001 0 5", "12002 0 6", "13003 0 9", "12002 1 6"}));
  // Another person's equipment is kept without telling the hook.
  told.clear();
  other->SetWornItem(1, 11001, 5, 7);
  other->SetWornItem(3, 12002, 6, 8);
  other->SetWornItem(6, 13003, 9, 10);
  other->SetWornItem(2, 14004, 1, 1);
  EXPECT_EQ(other->WornItems[0].item, 11001);
  EXPECT_EQ(other->WornItems[0].uses, 5);
  EXPECT_EQ(other->WornItems[0].valueWord, 7);
  EXPECT_EQ(other->WornItems[1].item, 12002);
  EXPECT_EQ(other->WornItems[2].item, 13003);
  other->ClearWornItem(3);
  other->ClearWornItem(4);
  EXPECT_EQ(other->WornItems[1].item, 0);
  EXPECT_TRUE(told.empty());
  // Despite its name, this leaves the third record alone: 13003 from slot 6 is still there
  // afterwards.
  other->ClearWornItems();
  EXPECT_EQ(other->WornItems[0].item, 0);
  EXPECT_EQ(other->WornItems[2].item, 13003);
}

TEST_F(ManLooksTest, SpentLightIsRenewedOnlyWithAFreeLampInTheThirdBag) {
  LampBag bag;
  ScopedGlobal<TActorServices> bagSlot(ActorServices, &bag);
  struct Case {
    std::vector<TBagSlotView> slots;
    bool renewed;
  };
  // The lamp must be item 40333, and its fourth value decides whether it is free: 0, 16, 0x80 and
  // 20 pass, 2 does not. The last case puts the lamp in the second slot, so the search has to go
  // past a foreign item.
  const Case cases[] = {
      {{{40333, 0, 0, 0}}, true},
      {{{40333, 0, 0, 16}}, true},
      {{{40333, 0, 0, 0x80}}, true},
      {{{40333, 0, 0, 2}}, false},
      {{{40332, 0, 0, 0}}, false},
      {{}, false},
      {{{1, 0, 0, 0}, {40333, 0, 0, 20}}, true},
  };
  for (const Case& c : cases) {
    // The light is set up again in each round, because a round without a free lamp puts it out.
    bag.slots = c.slots;
    own->LightKind = 3;
    own->LightStart = 1000;
    own->LightDuration = 100;
    // A light is spent only when more than its duration has passed: 1100 - 1000 = 100 still burns,
    // 101 does not. Renewal keeps the kind and moves the start to the current tick; otherwise the
    // kind becomes 0 and the start stays.
    FrameTick = 1100;
    own->CheckCarriedLight();
    EXPECT_EQ(own->LightKind, 3) << "not yet spent";
    FrameTick = 1101;
    own->CheckCarriedLight();
    EXPECT_EQ(own->LightKind, c.renewed ? 3 : 0);
    EXPECT_EQ(own->LightStart, c.renewed ? 1101u : 1000u);
  }
  // The own person's step checks it; another person's light runs on.
  bag.slots.clear();
  // FrameTick is still 1101, so with a start of 0 and a duration of 10 both lights are long spent,
  // and the bag holds no lamp to renew either.
  own->LightStart = other->LightStart = 0;
  own->LightKind = other->LightKind = 1;
  own->LightDuration = other->LightDuration = 10;
  own->MoveStep();
  other->MoveStep();
  EXPECT_EQ(own->LightKind, 0);
  EXPECT_EQ(other->LightKind, 1);
}

TEST_F(ManLooksTest, HorseFigureByBodyModelAndRiding) {
  // The figure depends on the player's Profession and the horse kind: 7 with kind 1 gives 20588, 5
  // with kind 5 gives 20586.
  other->Player()->Profession = 7;
  other->X = 50;
  other->SetHorse(1);
  ASSERT_NE(other->Horse, nullptr);
  EXPECT_EQ(other->Horse->Figure, 20582 + 6);
  EXPECT_EQ(other->Horse->Stamina, 800);
  EXPECT_EQ(other->Horse->Name, GB("流云马"));
  EXPECT_EQ(other->Horse->X, 50);
  other->Player()->Profession = 5;
  other->SetHorse(5);
  EXPECT_EQ(other->Horse->Figure, 20586);
  other->Mount();
  EXPECT_EQ(other->Riding, 1);
  EXPECT_EQ(other->Horse->State, kHorseRidden);
  // Level 40 stands for speed 540. Removing the horse must also end the riding and put the speed
  // back to 260, or the person would keep its riding pace on foot.
  other->SetSpeedLevel(40);
  other->RemoveHorse();
  EXPECT_EQ(other->Horse, nullptr);
  EXPECT_EQ(other->Riding, 0);
  EXPECT_EQ(other->Speed, 260);
  other->Mount();
  EXPECT_EQ(other->Riding, 0);
  other->SetHorse(6);
  EXPECT_EQ(other->Horse, nullptr) << "a kind outside the table gives no horse";
}

TEST_F(ManLooksTest, DismountStopsTheHorseAndWalksOnFoot) {
  other->SetHorse(0);
  other->Mount();
  other->SetSpeedLevel(40);
  // Gives the horse somewhere to go, so that Dismount has a walk to stop; it does so by setting
  // the target to the horse's own X.
  other->Horse->TargetX = 99;
  other->Dismount();
  EXPECT_EQ(other->Riding, 0);
  EXPECT_EQ(other->Speed, 260);
  EXPECT_EQ(other->Horse->TargetX, other->Horse->X);
}

// One journal line covers three calls: without a following child nothing happens, the other
// person's child is removed as 70001 + 30,000,000 = 30070001, and the own person's child is left
// alone.
TEST_F(ManLooksTest, FollowingChildLeavesWithAnotherPersonOnly) {
  other->ReleaseChild();
  other->ChildFollows = 1;
  other->ReleaseChild();
  own->ChildFollows = 1;
  own->ReleaseChild();
  EXPECT_EQ(companions.journal, std::vector<std::string>{Format("child %d", kOtherId + 30'000'000)});
}

TEST_F(ManLooksTest, FollowerPlacesCountThePresentFollowers) {
  // The start values of -1 cannot be valid results, so they show that both outputs are written.
  int32_t count = -1, place = -1;
  other->SetFirstCart(3);
  other->SetHorse(0);
  other->SetFourthCart(4);
  // First cart, horse and fourth cart are present, yet the horse's query counts 2 and the one for
  // kind 9 counts 3: the queries do not count the same set of followers. The place counts from 0,
  // so a lone follower gives count 1 and place 0.
  other->CountFollowersForHorse(count, place);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(place, 1);
  other->CountFollowersForKind9(count, place);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(place, 1);
  other->RemoveFourthCart();
  other->RemoveFirstCart();
  other->CountFollowersForKind7(count, place);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(place, 0);
}

TEST_F(ManLooksTest, OverheadPicturesStepByTheirAnimationsIntervalsWhenTheBattleDrawsThem) {
  men.Flashes[0].count = 3;
  men.Flashes[0].time = 100;
  men.Flashes[6].count = 13;
  men.Flashes[6].time = 50;
  other->ShowOverheadPicture(0, true);
  other->ShowOverheadPicture(6, true);
  other->ShowOverheadPicture(7, true);  // no such slot
  TCombatantWorld world;
  // Slot 0 runs 1, 2, 0, so exactly 100 ms is enough for a step. Slot 6 could fit six intervals of
  // 50 ms into these 300 ms but moves only three frames, because time beyond one interval is not
  // caught up.
  for (int step = 0; step < 3; ++step) {
    FrameTick += 100;
    world.DrawOverheadPictures(kOtherId, 10, 10);
  }
  EXPECT_EQ(other->OverheadSlots[0].frame, 0) << "three frames: back to the first";
  EXPECT_EQ(other->OverheadSlots[6].frame, 3) << "a step per draw at most";
  FrameTick += 40;
  other->AdvanceOverheadPictures();
  EXPECT_EQ(other->OverheadSlots[0].frame, 0) << "40 ms is short of its interval";
  other->ShowOverheadPicture(6, false);
  // Slot 0 has now waited 140 ms since its last step and moves on by one frame, while the hidden
  // slot 6 is back at frame 0.
  FrameTick += 100;
  other->AdvanceOverheadPictures();
  EXPECT_EQ(other->OverheadSlots[6].frame, 0);
  EXPECT_EQ(other->OverheadSlots[0].frame, 1);
  EXPECT_EQ(own->OverheadSlots[0].frame, 0);
  world.DrawOverheadPictures(12345, 0, 0);  // nobody with the id: nothing
}

}  // namespace
