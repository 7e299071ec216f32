// The persons' side of the actor services: the own person through the scene change (with a horse carried
// into the next scene), stopping on a walkable point, the managers' lifetime with the hooks they fill, and
// the record's and the map view's answers reached through the services.
#include <gtest/gtest.h>

#include "actors/actor_hooks.h"
#include "actors/directories/faction_manager.h"
#include "actors/directories/org_manager.h"
#include "actors/followers/horse.h"
#include "actors/hunters/hunter_manager.h"
#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/persons/person_services.h"
#include "actors/persons/walk_requests.h"
#include "actors/persons_fixture.h"
#include "actors/scene_actors.h"
#include "actors/view/map_ctrl.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "link/game_state_hooks.h"
#include "link/sender_hooks.h"
#include "login/stage_hooks.h"
#include "scene/scene_ctrl.h"
#include "scene/tile_map.h"
#include "services/shell_services.h"
#include "support/mrg_writer.h"
#include "support/null_actor_services.h"
#include "support/null_own_person_link.h"
#include "support/null_shell_services.h"
#include "support/scene_map_writer.h"
#include "support/scoped_global.h"
#include "support/tile_map_writer.h"

namespace {

// Each test gets a world of persons and the services that answer from it. The constructor body
// runs after both members are built, so own id 21 is set before a test creates the own person.
class PersonServicesTest : public ::testing::Test {
 protected:
  PersonServicesTest() { qo_Role->SetOwnId(21); }
  PersonsWorld world;
  TPersonWalkServices services;
};

TEST_F(PersonServicesTest, TheSceneChangeMakesTheOwnPersonAgainAtItsPointFacingAndScene) {
  services.CreateOwnPerson(300, 200, 6, 1001);
  for (int32_t id : {5, 6}) world.Person(id);
  // A path index of 2 stands for a walk still under way, so the -1 checked at the end shows that
  // the scene change dropped it. The final count of 1 shows likewise that persons 5 and 6 did not
  // come along.
  world.persons->PathIndex = 2;
  services.ClearSceneActors();
  EXPECT_EQ(services.OwnPerson(), nullptr);
  EXPECT_EQ(services.OwnX(), 0);
  services.CreateOwnPerson(640, 320, 3, 2002);
  EXPECT_NE(services.OwnPerson(), nullptr);
  EXPECT_EQ(services.OwnPersonId(), 21);
  EXPECT_EQ(services.OwnX(), 640);
  EXPECT_EQ(services.OwnY(), 320);
  EXPECT_EQ(services.OwnFacing(), 3);
  EXPECT_EQ(services.OwnMapNumber(), 2002);
  EXPECT_FALSE(services.OwnPersonWalking());
  EXPECT_EQ(world.persons->PathIndex, -1);
  EXPECT_EQ(world.persons->Count(), 1);
}

TEST_F(PersonServicesTest, EquipmentAnswersReachTheRecordAndTheCameraTargetTheMapView) {
  CreateOwnRole(21);
  EquipSlot& weapon = qo_Role->EquipAt(6);
  weapon = EquipSlot{};
  weapon.item = 101;
  weapon.valueWord = 3;
  weapon.uses = 9;
  weapon.state = 18;  // put on, waiting for the server
  // The call names the slot, the item and the slot's 9 and 3. It matches what the record already
  // holds, so the waiting state 18 falls back to 0.
  services.EquipItem(6, 101, 9, 3);
  EXPECT_EQ(weapon.state, 0);
  // The weapon reference was taken from the record, so it is not read again after this call.
  FreeOwnRole();
  services.EquipItem(6, 101, 9, 3);  // without a record: nothing
  Tqo_MapCtrl view;
  // The slot is declared after the view and is therefore destroyed before it, so the global does
  // not outlive the object it points to.
  ScopedGlobal<Tqo_MapCtrl> viewSlot(qo_MapCtrl, &view);
  // The tick is set by hand so that the stamp can be compared exactly.
  FrameTick = 4000;
  services.SetCameraTarget(10, 20);
  // The view keeps the target with a fixed fraction added, 0.3 across and 0.6 down, so 10 and 20
  // become 10.3 and 20.6.
  EXPECT_FLOAT_EQ(view.CameraTargetX, 10.3f);
  EXPECT_FLOAT_EQ(view.CameraTargetY, 20.6f);
  EXPECT_EQ(view.CameraStamp, 4000u);
}

TEST_F(PersonServicesTest, TheHeadquartersHoldersAndTheOwnGuildComeFromTheDirectoryAndTheRecord) {
  EXPECT_EQ(services.HeadquartersOwner(9), 0);  // no directory yet
  Tqo_OrgManager guilds;
  ScopedGlobal<Tqo_OrgManager> guildSlot(qo_OrgManager, &guilds);
  std::string holders = "\x06\x09";
  // After the two leading bytes comes one little-endian word for each place from 1 to 9. Place g
  // is held by guild 300 + g, so the checks on places 1 and 9 cover both ends of the table.
  for (uint16_t g = 1; g <= 9; ++g) holders += Int16ToLeBytes(static_cast<uint16_t>(300 + g));
  guilds.ReadHeadquartersHolders(holders);
  // The own guild lies in the own player record, reached through the own person's link.
  struct GuildLink : TNullOwnPersonLink {
    uint16_t GuildId() override { return 309; }
  } link;
  ScopedGlobal<TOwnPersonLink> linkSlot(OwnPersonLink, &link);
  EXPECT_EQ(services.OwnGuildNumber(), 309);
  EXPECT_EQ(services.HeadquartersOwner(1), 301);
  EXPECT_EQ(services.HeadquartersOwner(9), 309);
  // Places outside the table (the headquarters scenes 9711..9713 ask for 11..13) hold nobody.
  EXPECT_EQ(services.HeadquartersOwner(11), 0);
  EXPECT_EQ(services.HeadquartersOwner(-1), 0);
}

TEST_F(PersonServicesTest, ARememberedHorseComesAlongIntoTheNextSceneOnce) {
  services.CreateOwnPerson(100, 100, 4, 8119);
  Tqo_Man& own = *world.persons->OwnPerson();
  own.Horse = std::make_unique<Tqo_Horse>(own);
  own.Horse->Kind = 3;
  own.Horse->Name = "Red Hare";
  own.Horse->Value32 = 900;
  own.Riding = 1;
  // The ride has to be remembered before the scene is cleared, because clearing removes the own
  // person together with its horse. The next creation then builds a new horse from what was kept.
  services.RememberRide();
  services.ClearSceneActors();
  services.CreateOwnPerson(50, 60, 4, 1000);
  // The person is fetched again because the earlier reference belonged to the one that was cleared
  // away.
  const Tqo_Man& again = *world.persons->OwnPerson();
  ASSERT_TRUE(again.Horse);
  EXPECT_EQ(again.Horse->Kind, 3);
  EXPECT_EQ(again.Horse->Name, "Red Hare");
  EXPECT_EQ(again.Horse->Value32, 900);
  EXPECT_EQ(again.Riding, 1);
  EXPECT_EQ(again.Horse->State, 3);
  // This time nothing is remembered before clearing. The first creation has used up the kept ride,
  // so the new person has no horse.
  services.ClearSceneActors();
  services.CreateOwnPerson(50, 60, 4, 1000);
  EXPECT_FALSE(world.persons->OwnPerson()->Horse);
}

TEST_F(PersonServicesTest, TheOwnPersonsRidingTravelAndBoatAnswersComeFromThePerson) {
  EXPECT_FALSE(services.HorseFlag());
  EXPECT_FALSE(services.OwnPersonTravelling());
  int32_t x = 7, y = 8;
  services.OwnBoatPosition(x, y);  // no own person: the caller's point stays
  EXPECT_EQ(x, 7);
  services.CreateOwnPerson(100, 100, 4, 1);
  Tqo_Man& own = *world.persons->OwnPerson();
  // Riding is set without giving the person a horse: the horse flag follows this field alone, and
  // the travelling answer follows TeleportOn.
  own.Riding = 1;
  own.TeleportOn = 1;
  own.DrawX = 410;
  own.DrawY = 290;
  EXPECT_TRUE(services.HorseFlag());
  EXPECT_TRUE(services.OwnPersonTravelling());
  // The boat position is taken from the drawing point 410, 290 and not from the place 100, 100
  // where the person was created.
  services.OwnBoatPosition(x, y);
  EXPECT_EQ(x, 410);
  EXPECT_EQ(y, 290);
  services.TransformOwnPerson(10102);
  EXPECT_EQ(own.Transformed, 1);
  EXPECT_EQ(own.FigureId, 10102);
}

TEST_F(PersonServicesTest, AfterABattleTheOwnPersonStandsAndMountsItsHorseAgain) {
  services.CreateOwnPerson(100, 100, 4, 1);
  Tqo_Man& own = *world.persons->OwnPerson();
  // The walk is set up with 3, 4 and 50, none of which equals the 0, 8 and 100 expected
  // afterwards, so a value left over from the walk would show.
  own.SetAction(kActionWalk, 3, 4, 50);
  own.Horse = std::make_unique<Tqo_Horse>(own);
  own.Horse->Kind = 2;
  services.ResetOwnActionAfterBattle();
  EXPECT_EQ(own.Action, kActionStand);
  EXPECT_EQ(own.Frame, 0);
  EXPECT_EQ(own.FrameCount, 8);
  EXPECT_EQ(own.FrameTime, 100);
  EXPECT_EQ(own.Horse->State, kHorseComing);  // the horse comes back to be mounted
}

TEST_F(PersonServicesTest, TheSchoolSwitchAndTheCatchingHunterComeFromTheirManagers) {
  // Without their managers both questions still have an answer, false and 0.
  EXPECT_FALSE(services.SchoolSwitchOn());
  EXPECT_EQ(services.CurrentHunterItem(), 0);
  Tqo_FactionManager schools;
  ScopedGlobal<Tqo_FactionManager> schoolSlot(qo_FactionManager, &schools);
  services.SetSchoolsSwitch(true);
  EXPECT_TRUE(services.SchoolSwitchOn());
  services.SetSchoolsSwitch(false);
  EXPECT_FALSE(services.SchoolSwitchOn());
  Tqo_HunterManager hunters;
  ScopedGlobal<Tqo_HunterManager> hunterSlot(qo_HunterManager, &hunters);
  hunters.CaughtNumber = 12;
  EXPECT_EQ(services.CurrentHunterItem(), 12);
}

TEST_F(PersonServicesTest, StoppingTheOwnPersonPutsItOnAWalkablePointAndEndsThePendingWalk) {
  services.CreateOwnPerson(100, 100, 4, 1);
  Tqo_Man& own = *world.persons->OwnPerson();
  world.scene.mode = smSceneMap;
  world.scene.snapShift = 20;
  own.WalkTo(500, 100);
  world.persons->PathIndex = 2;
  services.StopOwnPerson();
  EXPECT_EQ(own.X, 120);
  EXPECT_EQ(own.Action, kActionStand);
  EXPECT_EQ(world.persons->PathIndex, -1);

  world.scene.mode = smTileMap;
  int32_t askedMode = -1;
  // On a tile map the free point comes from this hook, which writes it through its two references.
  // The recorded mode shows that the scene's mode is handed on.
  ActorHooks.snapToFreeSpot = [&](int32_t mode, int32_t& x, int32_t& y) {
    askedMode = mode;
    x = 64;
    y = 48;
  };
  services.StopOwnPerson();
  EXPECT_EQ(askedMode, smTileMap);
  EXPECT_EQ(own.X, 64);
  EXPECT_EQ(own.Y, 48);
  // Another person stops where it stands.
  Tqo_Man& other = world.Person(9);
  other.PlaceAt(7, 9, 0);
  // The hook is still set and would give 64, so an X of 7 shows that its answer is not used for
  // other persons.
  other.StopAtCurrentPosition();
  EXPECT_EQ(other.X, 7);
}

class LoginShell : public TNullShellServices {
 public:
  uint32_t LoginCharacterId() override { return 4711; }
};

TEST(SceneActors, TheManagersFillTheEmptyHooksWhileTheyExist) {
  LoginShell shell;
  // The shell has to be in place before the actors are created, because the own role's id is
  // expected to be its 4711 straight afterwards.
  ShellServices = &shell;
  CreateSceneActors(Tqo_ManManager::kCapacity);
  ASSERT_TRUE(SceneActorsExist());
  EXPECT_NE(ActorServices, nullptr);
  EXPECT_EQ(OwnRoleId(), 4711u);
  ActorServices->CreateOwnPerson(30, 40, 2, 77);
  EXPECT_EQ(ActorServices->OwnPersonId(), 4711);
  EXPECT_EQ(OwnPersonPosition().x, 30);
  EXPECT_EQ(StageHooks.ownSceneId(), 77);
  qo_ManManager->FindOrAddMan(12);
  // The hook takes the id out of both managers, persons and players, and -1 is the index of an id
  // that is not found.
  StageHooks.removePerson(12);
  EXPECT_EQ(qo_ManManager->IndexOfId(12), -1);
  EXPECT_EQ(qo_PlayerManager->IndexOfId(12), -1);
  FreeSceneActors();
  EXPECT_FALSE(SceneActorsExist());
  EXPECT_EQ(ActorServices, nullptr);
  EXPECT_EQ(OwnRoleId(), 0u);
  // The hook is empty again after freeing, so a caller has to test it before calling.
  EXPECT_FALSE(StageHooks.removePerson);
  ShellServices = nullptr;
}

// Creating the actors fills the services pointer only if it is empty, and freeing them leaves a
// pointer that came from elsewhere as it is.
TEST(SceneActors, ServicesInstalledBeforeStayInPlace) {
  TNullActorServices standIn;
  ActorServices = &standIn;
  CreateSceneActors(Tqo_ManManager::kCapacity);
  EXPECT_EQ(ActorServices, &standIn);
  FreeSceneActors();
  EXPECT_EQ(ActorServices, &standIn);
  ActorServices = nullptr;
}

}  // namespace

namespace {

TEST(SceneActors, TheSceneControllersTickWalksThePersons) {
  SceneResourceRoot root;
  WriteSampleSceneFiles(root.Dir());
  // The controller starts in tile-map mode: a free tile map of 10 x 5 tiles to walk on.
  TileMapFixture ground;
  ground.Resize(10, 5);
  root.Dir().Write("pic/MapMrg5.mrg", MakeMrgArchive({{"1", ground.Packed()}}));
  // The controller creates the persons manager itself, so this test does not call
  // CreateSceneActors, and freeing the controller takes the manager away again.
  CreateSceneController();
  Lir_Draw->LoadMap("1");
  ASSERT_NE(qo_ManManager, nullptr);
  // FindOrAddMan returns a slot index and not a person, hence the second call.
  Tqo_Man& person = *qo_ManManager->GetMan(qo_ManManager->FindOrAddMan(31));
  person.PlaceAt(100, 100, 4);
  const uint32_t start = FrameTick;
  person.WalkTo(300, 100);
  FrameTick = start + 1000;
  qo_SceneCtrl->Tick();
  // One second of walking covers 130 pixels, so the person is at 230 on its way from 100 to 300.
  EXPECT_EQ(person.X, 230);
  FreeSceneController();
  EXPECT_EQ(qo_ManManager, nullptr);
}

}  // namespace
