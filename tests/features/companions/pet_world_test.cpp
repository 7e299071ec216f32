// The following pet in the world, through the live companion service: the pet list, the current pet
// and its status give the own person its pet; the hunger and tiredness notices every two minutes; the
// current pet's setters reaching the pet (and creating it only through the kind); the mercenary setters
// reaching the own player's record; the errand's end reported every 3000 ms; other persons' pets
// attached, following and resting, and freed with their person; the special functions' pet facts.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/companions/pet.h"
#include "features/companions/pet_pack.h"
#include "features/kit/companion_live.h"
#include "scene/scene_ctrl.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "support/null_hud_services.h"
#include "support/pet_bodies.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

constexpr int32_t kPetWorldOwnId = 4600;
constexpr int32_t kPetWorldFriendId = 7800;
constexpr uint16_t kPetWorldScene = 1001;

// Ticker notices and chat lines in the order they came, GB texts as they are.
class PetWorldHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t colour) override {
    lines.push_back(Format("ticker %d ", colour) + text);
  }
  void AddChatLine(const std::string& text, uint8_t kind, int32_t /*value*/, bool /*checkLinks*/) override {
    lines.push_back(Format("chat %u ", kind) + text);
  }
  std::vector<std::string> Take() {
    std::vector<std::string> taken = std::move(lines);
    lines.clear();
    return taken;
  }
  std::vector<std::string> lines;
};

std::string PetLine(const char* head, const char* utf8) {
  return std::string(head) + Utf8ToGb(utf8);
}

class PetWorldTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    savedTick_ = FrameTick;
    FrameTick = 500000;
    StartWorld(hud, kPetWorldOwnId, kPetWorldScene);
    companionScope_.emplace(CompanionServices, &CompanionLive());
    ClearPetPack(PetPack);
  }
  void TearDown() override {
    for (int32_t i = 0; i < qo_ManManager->Count(); ++i) {
      if (Tqo_Man* person = qo_ManManager->GetMan(i); person != nullptr && person->Pet != nullptr)
        CompanionLive().DetachPetFromMan(*person);
    }
    companionScope_.reset();
    ClearPetPack(PetPack);
    WorldHandlerTest::TearDown();
    FrameTick = savedTick_;
  }
  // The two pets of the list, the first one carried, its status with the fullness.
  void CarryPet(uint8_t fullness) {
    TPetBodyRecord first;
    first.kind = 52001;
    first.name = "AA";
    TPetBodyRecord second;
    second.kind = 52009;
    second.name = "BB";
    ASSERT_TRUE(Send(183, PetListBody(22, {first, second}).Bytes()));
    ASSERT_TRUE(Send(183, CurrentPetBody(1).Bytes()));
    first.fullness = fullness;
    first.mood = 60;
    ASSERT_TRUE(Send(183, CurrentPetStatusBody(first).Bytes()));
    hud.Take();
  }
  // The own pet's check after the notice period.
  std::vector<std::string> AfterTwoMinutes() {
    FrameTick += 120001;
    CompanionServices->TickPet(*own);
    return hud.Take();
  }

  PetWorldHud hud;

 private:
  uint32_t savedTick_ = 0;
  std::optional<ScopedGlobal<TCompanionServices>> companionScope_;
};

TEST_F(PetWorldTest, TheCarriedPetFollowsTheOwnPersonAndGetsHungryAfterTwoMinutes) {
  CarryPet(40);
  Tfy_Pet* pet = own->Pet;
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(OwnFollowingPet(), pet);
  EXPECT_EQ(pet->Figure, 20504);
  EXPECT_EQ(pet->Name, "AA");
  EXPECT_EQ(pet->Fullness, 40);
  EXPECT_EQ(pet->Owner, own);
  EXPECT_EQ(CompanionServices->PetKind(*own), 52001);
  // Nothing before the period is over.
  FrameTick += 120000;
  CompanionServices->TickPet(*own);
  EXPECT_TRUE(hud.Take().empty());
  FrameTick += 1;
  CompanionServices->TickPet(*own);
  EXPECT_EQ(qo_Role->CurPetFullness(), 38);
  EXPECT_EQ(pet->Fullness, 38);
  EXPECT_EQ(hud.Take(), std::vector<std::string>{PetLine("chat 14 ", "<Q宝讯息>AA肚子饿了......")});
  // A scene change makes the own pet anew with only its kind: it takes the slot's name and values again.
  CompanionServices->DetachPetFromMan(*own);
  CompanionServices->AttachPetToMan(*own, 52001, "");
  ASSERT_NE(own->Pet, nullptr);
  EXPECT_EQ(own->Pet->Name, "AA");
  EXPECT_EQ(own->Pet->Fullness, 38);
}

TEST_F(PetWorldTest, HungerAndTirednessGiveTheirNotices) {
  struct Case {
    const char* name;
    uint8_t fullness;  // before the two points the check eats
    uint8_t fatigue;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"hungry", 33, 0, {PetLine("chat 14 ", "<Q宝讯息>AA肚子饿了......")}},
      {"needs feeding", 32, 0, {PetLine("ticker 0 ", "AA需要喂食......")}},
      {"starving",
       1,
       0,
       {PetLine("ticker 0 ", "AA需要喂食......"), PetLine("chat 10 ", "<Q宝讯息>AA饿到快生病了!")}},
      {"fed", 53, 119, {}},
      {"a little tired", 100, 120, {PetLine("chat 14 ", "<Q宝讯息>AA宠物看起来有点疲倦!")}},
      {"very tired",
       100,
       180,
       {PetLine("chat 14 ", "<Q宝讯息>AA宠物看起来很累的样子"),
        PetLine("ticker 0 ", "宠物需要休息........  宠物需要休息........")}},
      {"worn out", 100, 200, {PetLine("chat 10 ", "<Q宝讯息>AA宠物累到快要生病!")}},
  };
  CarryPet(100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qo_Role->SetCurPetFullness(c.fullness);
    qo_Role->SetCurPetFatigue(c.fatigue);
    EXPECT_EQ(AfterTwoMinutes(), c.lines);
  }
  // Starving costs mood and tameness; a pet away in training neither eats nor warns.
  qo_Role->SetCurPetMood(60);
  qo_Role->SetCurPetTameness(5);
  qo_Role->SetCurPetFullness(1);
  qo_Role->SetCurPetFatigue(0);
  AfterTwoMinutes();
  EXPECT_EQ(qo_Role->CurPetFullness(), 0);
  EXPECT_EQ(qo_Role->CurPetMood(), 59);
  EXPECT_EQ(qo_Role->CurPetTameness(), 4);
  EXPECT_EQ(qo_Role->CurPetEmotion(), 0);  // the emotion follows the mood
  qo_Role->SetCurPetFullness(40);
  own->Pet->Away = 1;
  EXPECT_TRUE(AfterTwoMinutes().empty());
  EXPECT_EQ(qo_Role->CurPetFullness(), 40);
}

TEST_F(PetWorldTest, TheCurrentPetsSettersReachThePetAndOnlyTheKindMakesOne) {
  qo_Role->Pets[0].inUse = 1;
  qo_Role->CurrentPet = 1;
  // Without a following pet only the slot changes.
  qo_Role->SetCurPetFatigue(150);
  EXPECT_EQ(qo_Role->CurPetFatigue(), 150);
  EXPECT_EQ(own->Pet, nullptr);
  // The kind attaches the pet at the own person's place.
  qo_Role->SetCurPetKind(52006);
  ASSERT_NE(own->Pet, nullptr);
  EXPECT_EQ(own->Pet->Kind, 52006);
  EXPECT_EQ(own->Pet->Figure, 20505);
  EXPECT_EQ(own->Pet->X, own->GetX());
  EXPECT_EQ(own->Pet->Y, own->GetY());
  qo_Role->SetCurPetFatigue(160);
  qo_Role->SetCurPetFindSkill(77);
  qo_Role->SetCurPetGrowth(12345);
  EXPECT_EQ(own->Pet->Fatigue, 160);
  EXPECT_EQ(own->Pet->FindSkill, 77);
  EXPECT_EQ(own->Pet->Growth, 12345);
  // The slot keeps ten bytes of a name, the pet the whole of it.
  qo_Role->SetCurPetName("ABCDEFGHIJKL");
  EXPECT_EQ(qo_Role->CurPetName(), "ABCDEFGHIJ");
  EXPECT_EQ(own->Pet->Name, "ABCDEFGHIJKL");
  // With no current pet nothing changes.
  qo_Role->CurrentPet = 0;
  qo_Role->SetCurPetFatigue(10);
  qo_Role->SetCurPetKind(52001);
  EXPECT_EQ(own->Pet->Fatigue, 160);
  EXPECT_EQ(own->Pet->Kind, 52006);
  EXPECT_EQ(qo_Role->Pets[0].fatigue, 160);
}

TEST_F(PetWorldTest, TheCurrentMercenarysSettersReachTheOwnPlayersRecord) {
  Tqo_Player& player = *own->Player();
  qo_Role->SetCurMercenaryLevel(12);  // no current mercenary: nothing
  EXPECT_EQ(player.MercenaryLevel, 0);
  qo_Role->Mercenaries[1].used = 1;
  qo_Role->CurrentMercenary = 2;
  qo_Role->SetCurMercenaryLevel(12);
  qo_Role->SetCurMercenaryExp(3400);
  qo_Role->SetCurMercenaryQi(70);
  qo_Role->SetCurMercenaryMaxQi(90);
  qo_Role->SetCurMercenaryMode(3);
  EXPECT_EQ(qo_Role->Mercenaries[1].level, 12);
  EXPECT_EQ(qo_Role->Mercenaries[1].mode, 3);
  EXPECT_EQ(player.MercenaryLevel, 12);
  EXPECT_EQ(player.MercenaryExp, 3400);
  EXPECT_EQ(player.MercenaryQi, 70);
  EXPECT_EQ(player.MercenaryMaxQi, 90);
  EXPECT_EQ(player.MercenaryMode, 3);
}

TEST_F(PetWorldTest, AnErrandThatIsOverIsReportedEveryThreeSecondsWhileThePetStaysOut) {
  CarryPet(100);
  qo_Role->SetCurPetSellSkill(180);  // level 40
  qo_Role->SetCurPetSpeed(10);       // 52 s in all
  Tfy_Pet& pet = *own->Pet;
  pet.ErrandSell = 1;
  pet.Out = 1;
  pet.X = own->GetX();
  pet.Y = own->GetY();
  qo_SceneCtrl->PetErrandTick = FrameTick - 52000;
  h.TakeQueued();
  pet.Draw(0, 0);
  FrameTick += 1;
  pet.Draw(0, 0);  // the errand is over: the first report waits 3000 ms
  EXPECT_TRUE(h.TakeQueued().empty());
  FrameTick += 2999;
  pet.Draw(0, 0);
  EXPECT_TRUE(h.TakeQueued().empty());
  FrameTick += 1;
  pet.Draw(0, 0);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"97 22"});
  pet.Draw(0, 0);  // the next frame begins the next period
  FrameTick += 2999;
  pet.Draw(0, 0);
  EXPECT_TRUE(h.TakeQueued().empty());
  FrameTick += 1;
  pet.Draw(0, 0);
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"97 22"});
  // Back with its owner, or with no errand clock, the pet reports nothing.
  pet.Out = 0;
  FrameTick += 3000;
  pet.Draw(0, 0);
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(PetWorldTest, OtherPersonsPetsFollowRestAndGoWithTheirPerson) {
  Tqo_Man& friendMan = *qo_ManManager->GetMan(qo_ManManager->FindOrAddMan(kPetWorldFriendId));
  friendMan.SetSceneId(own->SceneId);
  friendMan.X = 300;
  friendMan.Y = 200;
  CompanionServices->AttachPetToMan(friendMan, 52003, Utf8ToGb("旺财"));
  ASSERT_NE(friendMan.Pet, nullptr);
  Tfy_Pet& pet = *friendMan.Pet;
  EXPECT_EQ(pet.X, 300);
  EXPECT_EQ(pet.Y, 200);
  EXPECT_EQ(pet.Figure, 20500);
  // It steps out from under its person to its place beside it.
  EXPECT_EQ(pet.Moving, 1);
  EXPECT_NE(std::make_pair(pet.TargetX, pet.TargetY), std::make_pair(300, 200));
  // Attaching again keeps the pet and its name when no name is given.
  CompanionServices->AttachPetToMan(friendMan, 52005, "");
  EXPECT_EQ(friendMan.Pet, &pet);
  EXPECT_EQ(pet.Kind, 52005);
  EXPECT_EQ(pet.Name, Utf8ToGb("旺财"));
  pet.Chatter();
  EXPECT_EQ(pet.BubbleText, Utf8ToGb("吼！！！"));
  CompanionServices->PetFollowOwnerTo(friendMan, 600, 500);
  EXPECT_EQ(pet.Moving, 1);
  CompanionServices->StopPet(friendMan);
  EXPECT_EQ(pet.Moving, 0);
  EXPECT_FALSE(CompanionServices->PetResting(friendMan));
  pet.Out = 1;
  pet.Lost = 1;
  EXPECT_TRUE(CompanionServices->PetResting(friendMan));
  CompanionServices->DetachPetFromMan(friendMan);
  EXPECT_EQ(friendMan.Pet, nullptr);
  EXPECT_EQ(CompanionServices->PetKind(friendMan), 0);
}

TEST_F(PetWorldTest, TheOwnPetWalksWithItsOwnerUnlessItIsOutOfSightOnAnErrand) {
  CarryPet(100);
  Tfy_Pet& pet = *own->Pet;
  own->WalkTo(400, 300);
  EXPECT_EQ(pet.Moving, 1);
  pet.Stop();
  pet.Out = 1;
  pet.Lost = 1;
  own->WalkTo(200, 300);
  EXPECT_EQ(pet.Moving, 0);
  EXPECT_EQ(pet.TargetX, pet.X);
  // The pack's items, the outing's end and the return mood.
  EXPECT_FALSE(qo_Role->CurPetHasItems());
  PetPack.bankPages[3][24].item = 58205;
  EXPECT_TRUE(qo_Role->CurPetHasItems());
  pet.ErrandDeliver = 1;
  pet.WanderTimed = 1;
  pet.Wandering = 1;
  CompanionServices->SetOwnPetReturnMood(1);
  CompanionServices->EndOwnPetOuting();
  CompanionServices->MarkOwnPetBackpack();
  EXPECT_FALSE(pet.OnErrand());
  EXPECT_EQ(pet.WanderTimed + pet.Wandering, 0);
  EXPECT_EQ(pet.GoodSpirits, 1);
  EXPECT_EQ(pet.Backpack, 1);
}

TEST_F(PetWorldTest, TheOwnPetsNamePlateColourTellsItsFullness) {
  CarryPet(30);
  const struct {
    uint8_t fullness;
    uint16_t colour;
  } cases[] = {{0, 0xF800}, {30, 0xF800}, {31, 0xFFE0}, {50, 0xFFE0}, {51, 0x07E0}, {100, 0x07E0}};
  for (const auto& c : cases) {
    qo_Role->SetCurPetFullness(c.fullness);
    own->Pet->DrawNameAndStatus(0, 0);
    EXPECT_EQ(own->Pet->NameColour, c.colour) << static_cast<int>(c.fullness);
  }
  // Another player's pet is always green.
  Tqo_Man& friendMan = *qo_ManManager->GetMan(qo_ManManager->FindOrAddMan(kPetWorldFriendId));
  CompanionServices->AttachPetToMan(friendMan, 52002, "Bo");
  friendMan.Pet->Fullness = 10;
  friendMan.Pet->DrawNameAndStatus(0, 0);
  EXPECT_EQ(friendMan.Pet->NameColour, 0x07E0);
}

TEST_F(PetWorldTest, TheSpecialFunctionsReadThePetAndMercenaryFacts) {
  TSpecialFunctionServices& facts = FeatureSpecialFunctions();
  const auto fact = [&facts](TOwnFact which) { return facts.OwnFact(which, 0); };
  EXPECT_EQ(fact(TOwnFact::PetObject), 0);
  EXPECT_EQ(fact(TOwnFact::PetCarried), 0);
  EXPECT_EQ(fact(TOwnFact::HasBoardedPet), 0);
  CarryPet(40);
  qo_Role->SetCurPetMoney(300);
  qo_Role->SetCurPetGrowth(30000);
  EXPECT_EQ(fact(TOwnFact::PetObject), 1);
  EXPECT_EQ(fact(TOwnFact::PetCarried), 1);
  EXPECT_EQ(fact(TOwnFact::HasBoardedPet), 1);
  EXPECT_EQ(fact(TOwnFact::AllPetSlotsUsed), 0);
  EXPECT_EQ(fact(TOwnFact::PetKind), 52001);
  EXPECT_EQ(fact(TOwnFact::PetMoney), 300);
  EXPECT_EQ(fact(TOwnFact::PetGrowth), 30000);
  EXPECT_EQ(fact(TOwnFact::PetMood), 60);
  EXPECT_EQ(fact(TOwnFact::PetHasItems), 0);
  PetPack.bankPages[0][0].item = 54001;
  EXPECT_EQ(fact(TOwnFact::PetHasItems), 1);
  EXPECT_EQ(fact(TOwnFact::PetOut), 0);
  own->Pet->Away = 1;  // in training
  EXPECT_EQ(fact(TOwnFact::PetOut), 1);
  own->Pet->Away = 0;
  own->Pet->Out = 1;  // on an errand
  EXPECT_EQ(fact(TOwnFact::PetOut), 1);
  for (auto& mercenary : qo_Role->Mercenaries) mercenary.used = 1;
  qo_Role->CurrentMercenary = 3;
  EXPECT_EQ(fact(TOwnFact::AllMercenarySlotsUsed), 1);
  EXPECT_EQ(fact(TOwnFact::CurMercenary), 3);
}

}  // namespace
