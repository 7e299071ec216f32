// The event rules' services of the running client, asked through the slot: the own character's pets and
// state words, the own school's leader and posts, the encounter state kept per character, the own ship's
// walk meter and class, and the persons of the scene told by their pointers.
#include "shell/event_rule_live.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "actors/directories/faction_manager.h"
#include "actors/own/own_person_link.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

class EventRuleLiveTest : public WorldHandlerTest {
 protected:
  TEventRuleLive live;
  ScopedGlobal<TEventRuleServices> slot{EventRuleServices, &live};
  TEventRuleServices& rules() { return *EventRuleServices; }
};

TEST_F(EventRuleLiveTest, ThePetConditionsReadTheCurrentPetAndTheFilledSlots) {
  // Slots 1 and 3 hold pets of kind 52005, slot 2 one of kind 52009; a kind of slot 4 without its pet
  // is not counted.
  qo_Role->PetKinds = {52005, 52009, 52005, 52005, 0};
  for (size_t i : {0u, 1u, 2u}) qo_Role->Pets[i].inUse = 1;
  struct Case {
    uint8_t current;
    int32_t kind;
  };
  for (const Case& c : {Case{0, 0}, Case{2, 52009}, Case{3, 52005}, Case{6, 0}}) {
    qo_Role->CurrentPet = c.current;
    EXPECT_EQ(rules().CurrentPetKind(), c.kind) << "current pet " << int{c.current};
  }
  // Select 1 counts every filled slot, another select the filled slots of that kind.
  EXPECT_EQ(rules().CountPetSlots(1), 3);
  EXPECT_EQ(rules().CountPetSlots(52005), 2);
  EXPECT_EQ(rules().CountPetSlots(52009), 1);
  EXPECT_EQ(rules().CountPetSlots(52001), 0);
  // The current pet's values: tameness (code 1) at least 40, below 40.
  qo_Role->CurrentPet = 1;
  qo_Role->Pets[0].tameness = 40;
  EXPECT_TRUE(rules().TestCurPetAttribute(1, 1, 40));
  EXPECT_FALSE(rules().TestCurPetAttribute(1, 2, 40));
  qo_Role->CurrentPet = 0;
  EXPECT_FALSE(rules().TestCurPetAttribute(1, 1, 0)) << "no current pet passes no pet test";
}

TEST_F(EventRuleLiveTest, StateWordsOneToTwentyAreTheRolesStatusValues) {
  for (size_t i = 0; i < qo_Role->Status.size(); ++i) qo_Role->Status[i] = static_cast<int16_t>(100 + i);
  EXPECT_EQ(rules().RoleStateWord(1), 101);
  EXPECT_EQ(rules().RoleStateWord(9), 109);
  EXPECT_EQ(rules().RoleStateWord(20), 120);
  EXPECT_EQ(rules().RoleStateWord(0), 0);
  EXPECT_EQ(rules().RoleStateWord(21), 0);
}

TEST_F(EventRuleLiveTest, TheOwnSchoolsRecordTellsItsLeaderAndItsPostHolders) {
  Tqo_FactionManager schools;
  ScopedGlobal<Tqo_FactionManager> schoolSlot{qo_FactionManager, &schools};
  ASSERT_NE(OwnPersonLink, nullptr);
  schools.AddSchool(kWorldOwnId, 120, "Own school");
  schools.AddSchool(kWorldOwnId, 121, "Other school");
  // Without a school of its own the own person leads none and holds no post.
  EXPECT_FALSE(rules().IsSchoolLeader());
  EXPECT_FALSE(rules().IsPostHolder(1));
  OwnPersonLink->SetSchoolId(120);
  EXPECT_TRUE(rules().IsSchoolLeader());
  EXPECT_FALSE(rules().IsPostHolder(1)) << "the leader holds no post";
  schools.ClearLeader(120);
  EXPECT_FALSE(rules().IsSchoolLeader());
  // A post of another school does not count; any post of the own school does, whichever is asked.
  schools.FindFaction(121)->Officers[0] = kWorldOwnId;
  EXPECT_FALSE(rules().IsPostHolder(1));
  schools.FindFaction(120)->Officers[5] = kWorldOwnId;
  EXPECT_TRUE(rules().IsPostHolder(1));
  EXPECT_TRUE(rules().IsPostHolder(7));
}

TEST_F(EventRuleLiveTest, AMissedEncounterIsKeptForTheCharacterItWasMissedWith) {
  EXPECT_EQ(rules().EncounterState(), 0);
  rules().SetEncounterState(1);
  EXPECT_EQ(rules().EncounterState(), 1);
  // Another own character starts fresh, and its own miss is kept.
  auto other = std::make_unique<Tqo_Role>();
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, other.get()};
  EXPECT_EQ(rules().EncounterState(), 0);
  rules().SetEncounterState(1);
  EXPECT_EQ(rules().EncounterState(), 1);
}

TEST_F(EventRuleLiveTest, OnlyTheShownShipTheOwnPersonCaptainsCarriesTheWalkMeter) {
  EXPECT_FALSE(rules().OnOwnBoat()) << "no ship manager outside the sea";
  EXPECT_EQ(rules().BoatWalkMeter(), 0);
  TDox_BoatManager& ships = EnsureBoatManager();
  struct Case {
    const char* name;
    int32_t captain;
    uint8_t shipClass;
    uint8_t shown;
    bool onBoat;
  };
  for (const Case& c :
       {Case{"captain", kWorldOwnId, 3, 1, true}, Case{"class 7", kWorldOwnId, 7, 1, true},
        Case{"passenger", kWorldOwnId + 1, 3, 1, false}, Case{"hidden", kWorldOwnId, 3, 0, false}}) {
    ships.ownShipId = c.captain;
    TDox_Boat* ship = ships.GetBoat(ships.AddBoat(c.captain, c.shipClass, "ship", 1000, 1000, 100, 100));
    ASSERT_NE(ship, nullptr) << c.name;
    ship->shown = c.shown;
    EXPECT_EQ(rules().OnOwnBoat(), c.onBoat) << c.name;
    EXPECT_EQ(rules().BoatState(), c.onBoat ? c.shipClass : 0) << c.name;
    ships.RemoveBoat(c.captain);
  }
  ships.encounterDistance = 800.0f;
  EXPECT_EQ(rules().BoatWalkMeter(), 800);
  rules().ResetBoatWalkMeter();
  EXPECT_EQ(ships.encounterDistance, 0.0f);
  EXPECT_EQ(rules().BoatWalkMeter(), 0);
  FreeBoatManager();
}

TEST_F(EventRuleLiveTest, APersonOfTheSceneIsToldByItsPointerOnly) {
  Tqo_Man& stranger = AddPerson(70001, "Stranger");
  EXPECT_EQ(rules().SubjectFirstField(&stranger), 70001);
  EXPECT_EQ(rules().SubjectFirstField(own), kWorldOwnId);
  int notAPerson = 0;
  EXPECT_EQ(rules().SubjectFirstField(&notAPerson), 0);
  EXPECT_EQ(rules().SubjectFirstField(nullptr), 0);
}

}  // namespace
