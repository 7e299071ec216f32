// The ship control window's crew model and controls: the part list, the crew messages and stations, the
// supplies and ammunition, propulsion, the commands and keys of captain and crew, the helm and the gun,
// the boarding battle and the crew pop-up's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/kit/scroll_form.h"
#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_channel.h"
#include "features/sea/time_bar.h"
#include "features/sea/worker_pop.h"
#include "media/resource_root.h"
#include "platform/clock.h"
#include "platform/cursor_files.h"
#include "platform/screen_cursors.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/hud_services.h"
#include "services/shell_services.h"
#include "support/catalogue_test.h"
#include "support/cursor_file_writer.h"
#include "support/display_bench.h"
#include "support/given_record.h"
#include "support/glyph_file_writer.h"
#include "support/null_actor_services.h"
#include "support/null_hud_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/sea_control_bodies.h"
#include "support/sea_ship_files.h"
#include "support/test_dirs.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/editor.h"

namespace {

// Drives a ship control window from outside: built message bodies go through HandleShipMessage,
// while commands, keys and clicks call its methods directly. Results are read from the window's
// fields, from the boat manager and own ship it updates, from the notices and questions kept by
// CtrlHud, and from the captured packets. The window, the boat manager and the own role are
// globals, so a test calls Window() before it sends messages, and frees the window before it looks
// at the ship as another person.
constexpr int32_t kCaptain = 4321;
// Ids show up in packets as four bytes, lowest first: 4321 reads E1 10 00 00 and 2002 reads D2 07
// 00 00.
constexpr int32_t kSailor = 2002;
constexpr int32_t kGunner = 2003;

// Ticker notices and questions.
class CtrlHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  // The tag is joined to the question so that one comparison covers both. The answer is kept, not
  // called, so a test decides when and how the player replies; a later question replaces it.
  void AskWithTag(int32_t tag, const std::string& question,
                  std::function<void(bool, int32_t)> answer) override {
    questions.push_back(Format("%d ", tag) + question);
    lastAnswer = std::move(answer);
  }
  std::vector<std::string> notices;
  std::vector<std::string> questions;
  std::function<void(bool, int32_t)> lastAnswer;
};

class CtrlBoatTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    SetClockSource(&clock);
    savedRoot = ResourceRoot;
    // The sample ship files are written and the resource root is pointed at them before the
    // manager and the window are created.
    WriteSampleShipFiles(dir.Path());
    ResourceRoot = dir.Path();
    scene.SceneId = 9804;
    scene.SceneMode = smTileMap;
    // The notices about boarding, leaving and refusing name the person, so each id needs a
    // directory entry.
    for (const auto& [id, name] : std::vector<std::pair<int32_t, std::string>>{
             {kCaptain, "captain"}, {kSailor, "sailor"}, {kGunner, "gunner"}})
      Given(players.GetPlayer(players.AddPlayer(id))).SetName(name);
    manager = &EnsureBoatManager();
    manager->ownShipId = kCaptain;
    manager->captainName = "captain";
    // Position and target are the same point, so the ship has no course yet; the command test
    // depends on that for its first refusal.
    ownShip = manager->GetBoat(manager->AddBoat(kCaptain, 3, "ship", 1000, 1000, 1000, 1000));
    manager->ownShip = ownShip;
    manager->atSea = 1;
    // Empties the packet record, so that a test sees only what it caused itself.
    Sent();
  }
  void TearDown() override {
    // These hooks capture locals of the test that installed them and must not survive it.
    CtrlCrewWindows = TCtrlCrewWindows{};
    // The window goes first, while the manager and the own role are still there.
    FreeCtrlBoat();
    FreeBoatManager();
    FreeOwnRole();
    ResourceRoot = savedRoot;
    // The fake clock is a member of the fixture and dies with it, so the global must let go of it
    // here.
    SetClockSource(nullptr);
    CatalogueTest::TearDown();
  }
  // The window of a class-3 ship with a mast (position 4), a gun deck and a repair room, the own person
  // being `own`.
  TDox_CtrlBoat& Window(int32_t own = kCaptain) {
    // The own person decides whose view the window takes, captain or crew member, so the role is
    // created before the window.
    CreateOwnRole(static_cast<uint32_t>(own));
    TDox_CtrlBoat& window = EnsureCtrlBoat();
    window.shipClass = 3;
    // Three bytes a part: position, part number, durability. 04 0C 32 is part 12 at position 4
    // with 50; the others are part 20 with 100 and part 50 with 80.
    window.LoadShipParts(std::string("\x04\x0C\x32\x07\x14\x64\x0A\x32\x50", 9));
    return window;
  }
  // Goes through the global, so a window must exist, and after a free and a new Window() it
  // reaches the new one.
  void Handle(const TFamilyBody& body) { dox_CtrlBoat->HandleShipMessage(body.Bytes()); }
  // The crew: the captain, a sailor and a gunner aboard, the jobs given.
  void Crew(std::vector<std::pair<int32_t, uint8_t>> jobs) {
    // The persons come aboard before the jobs name them. The 1 in the jobs message means success;
    // a 2 posts the failure notice.
    Handle(CrewAboardBody({kSailor, kGunner}));
    Handle(CrewJobsBody(1, jobs));
  }

  FakeClock clock;
  ScratchDir dir;
  std::string savedRoot;
  Tqo_SceneCtrl scene;
  Tqo_ManManager persons;
  Tqo_PlayerManager players;
  CtrlHud hud;
  Tqo_Cursor cursor;
  // The slots follow the objects they publish, so on destruction each global is restored before
  // its object goes.
  ScopedGlobal<Tqo_SceneCtrl> sceneSlot{qo_SceneCtrl, &scene};
  ScopedGlobal<Tqo_ManManager> personsSlot{qo_ManManager, &persons};
  ScopedGlobal<Tqo_PlayerManager> playersSlot{qo_PlayerManager, &players};
  ScopedGlobal<THudServices> hudSlot{HudServices, &hud};
  ScopedGlobal<Tqo_Cursor> cursorSlot{qo_Cursor, &cursor};
  ScopedGlobal<Tqo_MsgSender> senderSlot{qo_MsgSender, &sender_};
  // Borrowed pointers: TearDown releases the manager through FreeBoatManager, not through this
  // member.
  TDox_BoatManager* manager = nullptr;
  TDox_Boat* ownShip = nullptr;
};

TEST_F(CtrlBoatTest, PartListGivesCountsStrengthsDurabilityAndTheStationList) {
  TDox_CtrlBoat& window = Window();
  // Mast 12 counts with the manager's last record (power 6); the gun part 20 takes 2 off.
  EXPECT_EQ(window.mastCount, 1);
  EXPECT_EQ(window.gunDeckCount, 1);
  EXPECT_EQ(window.repairRoomCount, 1);
  EXPECT_EQ(window.mastStrength[1], 6);
  EXPECT_EQ(window.propulsionModifier, -2);
  EXPECT_EQ(window.durability, 50 + 100 + 80);
  EXPECT_EQ(ownShip->maxDurability, 230);
  EXPECT_EQ(window.partCodes, (std::vector<std::string>{"12", "20", "50"}));
  EXPECT_EQ(window.gunParts, (std::vector<uint8_t>{20}));
  EXPECT_EQ(window.crew[1].id, kCaptain);
  // Five bytes a station: the ship id, then the station number, 1 for the mast, 10 for the gun
  // deck and 20 for the repair room. The voyage start sends the same list.
  EXPECT_EQ(ToHex(window.BuildStationList()), "E1 10 00 00 01 E1 10 00 00 0A E1 10 00 00 14");
}

TEST_F(CtrlBoatTest, PartsOutsideTheirPositionsAddNoStrength) {
  // Built by hand because Window() would first load its own class-3 part list.
  CreateOwnRole(kCaptain);
  TDox_CtrlBoat& window = EnsureCtrlBoat();
  window.shipClass = 1;
  // A mast at position 2 and a mast extra (class 6) at position 5: counted, never written outside 1..3;
  // the extra at position 1 joins mast 1 in position 4.
  window.LoadShipParts(std::string("\x02\x0C\x01\x04\x0C\x01\x05\x3D\x01\x01\x3D\x01", 12));
  EXPECT_EQ(window.mastCount, 2);
  // The mast at position 4 gives 6 and the extra at position 1 adds 1. Entries 2 and 3 staying 0
  // shows that the misplaced parts did not spill into them.
  EXPECT_EQ(window.mastStrength[1], 6 + 1);
  EXPECT_EQ(window.mastStrength[2], 0);
  EXPECT_EQ(window.mastStrength[3], 0);
}

TEST_F(CtrlBoatTest, JobResultSetsStationsAndFlags) {
  TDox_CtrlBoat& window = Window();
  // A failed result must leave the flags as they were, which is why gunner is checked after the
  // notice.
  Handle(CrewJobsBody(2));
  EXPECT_EQ(hud.notices.back(), GB("分配工作失败"));
  EXPECT_FALSE(window.gunner);

  // The captain takes gun deck 1; the sailor mast 2; the gunner a job 5 that places nobody.
  Crew({{kCaptain, 10}, {kSailor, 2}, {kGunner, 5}});
  EXPECT_TRUE(window.gunner);
  EXPECT_EQ(window.ownGunJob, 10);
  EXPECT_EQ(window.gunGrade, 3);
  EXPECT_EQ(window.crew[1].job, 0);  // the captain's slot keeps only mast jobs
  EXPECT_EQ(window.standby[1].id, kCaptain);
  EXPECT_EQ(window.gunDecks[1].id, kCaptain);
  EXPECT_EQ(window.masts[2].id, kSailor);
  EXPECT_EQ(window.masts[2].job, 5);  // the sail frame of wind sector 0
  // Places count from 1, so entry 0 serves only as the start of each array and the search skips
  // it.
  for (const auto* list : {&window.masts[0], &window.gunDecks[0], &window.repairRooms[0]})
    for (size_t i = 1; i < 5; ++i) EXPECT_NE(list[i].id, kGunner);
  EXPECT_EQ(window.standby[2].id, 0);

  // A crew member's own view: he is the helmsman of mast 2, the captain stands by first.
  FreeCtrlBoat();
  TDox_CtrlBoat& sailorView = Window(kSailor);
  sailorView.HandleShipMessage(CrewAboardBody({kSailor}).Bytes());
  sailorView.HandleShipMessage(CrewJobsBody(1, {{kSailor, 2}}).Bytes());
  EXPECT_TRUE(sailorView.helmsman);
  EXPECT_EQ(sailorView.ownMastJob, 2);
  EXPECT_EQ(sailorView.standby[1].id, kCaptain);
  EXPECT_EQ(sailorView.OwnStationNumber(), 2);
}

TEST_F(CtrlBoatTest, MessagesOfMastsSuppliesReloadsAndAmmunition) {
  TDox_CtrlBoat& window = Window();
  Crew({{kCaptain, 10}, {kSailor, 1}});
  Handle(MastAngleBody(4, 200));
  EXPECT_EQ(window.mastTable[4].angle, 200);
  EXPECT_EQ(window.masts[4].job, 5);
  Handle(MastAngleBody(5, 100));  // masts 1..4 only
  Handle(MastAngleBody(0, 100));

  // Code 1 is provisions, 2 is sailors, and 3 to 8 are ammunition kinds 1 to 6, so code 8 lands in
  // ammo[6]. Codes 0 and 9 are ignored: the total is 4 + 2 = 6.
  Handle(SuppliesBody({{1, 100}, {2, 30}, {3, 4}, {8, 2}, {9, 77}, {0, 5}}));
  EXPECT_EQ(window.provisions, 100);
  EXPECT_EQ(window.sailors, 30);
  EXPECT_EQ(window.ammo[1], 4);
  EXPECT_EQ(window.ammo[6], 2);
  EXPECT_EQ(window.ammoTotal, 6);
  EXPECT_EQ(window.selectedAmmo, 1);

  // Replaces the counts instead of adding to them: 3 of kind 3 and 1 of kind 5 make 4, not 10. The
  // selection moves to the first kind in stock.
  Handle(AmmunitionBody({0, 0, 3, 0, 1, 0}));
  EXPECT_EQ(window.ammoTotal, 4);
  EXPECT_EQ(window.selectedAmmo, 3);
  // Three rounds empty kind 3, and the selection goes on to 5, the next kind with stock. Using an
  // empty kind, or a kind outside 1 to 6, leaves the total at 1.
  window.ConsumeAmmo(3);
  window.ConsumeAmmo(3);
  window.ConsumeAmmo(3);
  EXPECT_EQ(window.selectedAmmo, 5);
  window.ConsumeAmmo(3);  // used up already
  window.ConsumeAmmo(0);
  window.ConsumeAmmo(7);
  EXPECT_EQ(window.ammoTotal, 1);
  window.ConsumeAmmo(5);
  EXPECT_EQ(window.ammoAvailable, 0);

  struct Reload {
    uint8_t gun, code;
    bool bar;
    uint16_t seconds;
  };
  // The captain holds job 10, gun 1, so a reload of gun 2 starts no bar for him. Codes 2 and 6 run
  // 2 and 3 seconds; 0 and 7 both run 5.
  for (const Reload& r : {Reload{1, 6, true, 3}, Reload{1, 0, true, 5}, Reload{1, 7, true, 5},
                          Reload{1, 2, true, 2}, Reload{2, 2, false, 0}}) {
    // Cleared each round, otherwise the bar of the previous case would still be there when the gun
    // 2 case expects none.
    window.loadingBar.reset();
    window.loading = 0;
    Handle(GunReloadBody(r.gun, r.code));
    ASSERT_EQ(window.loadingBar != nullptr, r.bar) << int(r.code);
    if (r.bar) {
      EXPECT_EQ(window.loadingBar->duration, r.seconds);
      EXPECT_EQ(window.loading, 1);
    }
  }

  Handle(ShipStatusBody(80, 20, 3, 120));
  EXPECT_EQ(window.shownProvisions, 80);
  EXPECT_EQ(window.fourthReadout, 3);
  // The durability goes to the boat, not to a field of the window.
  EXPECT_EQ(ownShip->durability, 120);

  // A body cut inside a record ends the message: the fields before it stay applied.
  EXPECT_THROW(window.HandleShipMessage(SuppliesBody({{1, 7}, {2, 9}}).Cut(1)), EReadError);
  EXPECT_EQ(window.provisions, 7);
  // The 20 comes from the ship status message above; the record carrying 9 was cut short and never
  // applied.
  EXPECT_EQ(window.sailors, 20);
  EXPECT_THROW(window.HandleShipMessage(GunReloadBody(1, 1).Cut(1)), EReadError);
}

TEST_F(CtrlBoatTest, PropulsionFromMastsSailorsRowingAndWind) {
  TDox_CtrlBoat& window = Window();
  // Puts a helmsman on mast 1, the mast whose strength of 6 is added further down.
  Crew({{kSailor, 1}});
  // Class 3: base 60, modifier -2, mast 1 strength 6.
  EXPECT_EQ(window.maxPropulsion, 6 + 0 + 60 - 2);
  window.ComputePower();
  EXPECT_EQ(window.propulsion, 30 - 2);  // no sailors: half the base, sails furled
  window.sailors = 25;
  window.rowing = 1;
  window.ComputePower();
  EXPECT_EQ(window.propulsion, 2 + 60 - 2);  // round(2.5) is 2
  // The mast counts only with sails set and a wind: at wind 90 and mast angle 0 its full 6 is
  // added, and without wind it drops out again.
  window.sailsFurled = 0;
  window.SetWindAngle(90);
  window.mastTable[1].angle = 0;
  window.ComputePower();
  EXPECT_EQ(window.propulsion, 6 + 2 + 60 - 2);
  window.SetWindAngle(TDox_CtrlBoat::kNoWind);
  window.ComputePower();
  EXPECT_EQ(window.propulsion, 2 + 60 - 2);
  // 2 + 60 - 200 would be negative; propulsion stops at 0.
  window.propulsionModifier = -200;
  window.ComputePower();
  EXPECT_EQ(window.propulsion, 0);
}

TEST_F(CtrlBoatTest, CommandsOfCaptainAndCrew) {
  TDox_CtrlBoat& sailor = Window(kSailor);
  sailor.HandleShipMessage(CrewAboardBody({kSailor}).Bytes());
  // Command 7 is left out because it asks for the repairer's job and not for the captain, so it
  // has its own refusal.
  for (int32_t command : {1, 2, 3, 4, 5, 6, 8}) sailor.RunCommand(command);
  EXPECT_EQ(hud.notices, std::vector<std::string>(7, GB("你不是船长，无法使用")));
  sailor.RunCommand(7);
  EXPECT_EQ(hud.notices.back(), GB("你担任的工作不是修复师"));
  sailor.HandleShipMessage(CrewJobsBody(1, {{kSailor, 21}}).Bytes());
  sailor.RunCommand(7);
  ASSERT_EQ(hud.questions.size(), 1u);
  EXPECT_EQ(hud.questions[0], "2 " + GB("你现在要修复船只吗？"));
  // Plays the player's yes, handing back the tag the question was asked with.
  hud.lastAnswer(true, 2);
  EXPECT_EQ(SentHex(), "9C 17 E1 10 00 00 02");
  FreeCtrlBoat();
  hud.notices.clear();

  TDox_CtrlBoat& captain = Window();
  captain.RunCommand(2);
  EXPECT_EQ(hud.notices.back(), GB("请先点画面，启动行驶方向"));
  // Any target away from the ship's position counts as a course, and command 2 is then accepted.
  ownShip->targetX = 1200;
  captain.RunCommand(2);
  captain.RunCommand(3);
  captain.RunCommand(6);
  captain.RunCommand(5);
  EXPECT_EQ(hud.notices.back(), GB("没有船员可以分配工作"));
  // Five commands but three packets: the first 2, refused for want of a course, and the 5 with
  // nobody to assign sent nothing.
  EXPECT_EQ(SentHex(), "9C 28 02 | 9C 29 01 | 9C 2A 01");
  EXPECT_EQ(captain.commandButtons[3]->hint, GB("收帆"));
  captain.RunCommand(7);
  EXPECT_EQ(hud.notices.back(), GB("船内没有修复室或修复室已满"));
  // Being captain is not enough for every command: class 7 is refused command 1, and scene 9857
  // refuses command 8.
  captain.shipClass = 7;
  captain.RunCommand(1);
  EXPECT_EQ(hud.notices.back(), GB("幽灵船不能肉搏"));
  scene.SceneId = 9857;
  captain.RunCommand(8);
  EXPECT_EQ(hud.notices.back(), GB("特殊场景不能使用此指令"));
}

TEST_F(CtrlBoatTest, RangeKeysStopAtTheirEnds) {
  TDox_CtrlBoat& window = Window();
  // W raises the range and S lowers it, within 15 to 85. At either end the key leaves the text
  // alone instead of wrapping.
  window.rangeEditor->SetText("85");
  window.HandleShipKey('W');
  EXPECT_EQ(window.rangeEditor->Text(), "85");
  window.HandleShipKey('S');
  EXPECT_EQ(window.rangeEditor->Text(), "84");
  window.rangeEditor->SetText("15");
  window.HandleShipKey('S');
  EXPECT_EQ(window.rangeEditor->Text(), "15");
}

TEST_F(CtrlBoatTest, HelmTurnsWithoutSendingUntilApplied) {
  TDox_CtrlBoat& window = Window();
  // Job 1 makes the captain helmsman of mast 1. The first turn below is still refused, because the
  // sails start furled.
  Crew({{kCaptain, 1}});
  ASSERT_TRUE(window.helmsman);
  window.helmHeading = 1;
  window.TurnLeft();
  EXPECT_EQ(hud.notices.back(), GB("现在是收帆状态"));
  EXPECT_EQ(window.helmHeading, 1);
  window.sailsFurled = 0;
  // Headings form a ring of 16: left from 1 gives 16, and two turns right pass 1 and reach 2.
  window.TurnLeft();
  EXPECT_EQ(window.helmHeading, 16);
  window.TurnRight();
  window.TurnRight();
  EXPECT_EQ(window.helmHeading, 2);
  EXPECT_EQ(window.headingPending, 1);
  EXPECT_EQ(SentHex(), "");
  // Furled sails also hold back the applying. The heading stays pending, so it can still be sent
  // once the sails are set.
  window.sailsFurled = 1;
  window.ApplyHeading();
  EXPECT_EQ(window.headingPending, 1);
  window.sailsFurled = 0;
  window.ApplyHeading();
  EXPECT_EQ(window.headingPending, 0);
  EXPECT_EQ(window.currentHeading, 2);
  // Ship id, station 1, the angle of heading 2 (113).
  EXPECT_EQ(SentHex(), "9C 11 E1 10 00 00 01 71 00");
}

TEST_F(CtrlBoatTest, GunLoadsOnceAndAimsAfterTheBar) {
  TDox_CtrlBoat& window = Window();
  Crew({{kCaptain, 10}});
  window.LoadGun();
  EXPECT_EQ(hud.notices.back(), GB("弹药用尽了"));
  // Two rounds of kind 2 make it the selected kind, which is the last byte of the load packet; the
  // 01 before it is the gun.
  Handle(AmmunitionBody({0, 2, 0, 0, 0, 0}));
  window.LoadGun();
  EXPECT_EQ(SentHex(), "9C 1E E1 10 00 00 01 02");
  Handle(GunReloadBody(1, 1));
  window.LoadGun();  // loading: nothing
  EXPECT_EQ(SentHex(), "");
  window.Aim();
  EXPECT_NE(cursor.cursorKind, 46);  // the bar has not run out
  // Time moves in the clock source and in FrameTick alike, and the bar notices the end only when
  // it is advanced. Until then Aim leaves the pointer as it is.
  clock.Advance(1100);
  FrameTick += 1100;
  window.loadingBar->Advance();
  // A typed 9 lies below the lower stop of the range keys and is not taken as it stands: the
  // firing range becomes 45.
  window.rangeEditor->SetText("9");
  window.Aim();
  EXPECT_EQ(cursor.cursorKind, 46);
  EXPECT_EQ(window.firingRange, 45);
  EXPECT_EQ(window.loadingBar, nullptr);

  // The safe area of scene 9804 refuses loading.
  window.loading = 0;
  ownShip->x = 1300;
  ownShip->y = 4800;
  window.LoadGun();
  EXPECT_EQ(hud.notices.back(), GB("船只在安全区域不能发炮"));
}

TEST_F(CtrlBoatTest, BoardingBattleAsksForTheBattleOfBothClasses) {
  TDox_CtrlBoat& window = Window();
  // With no boat under id 9999 the first packet still goes out, but no battle is asked for.
  window.StartBoardingBattle(kCaptain, 9999);  // the other ship is not known
  EXPECT_EQ(SentHex(), "9C 28 02");
  manager->AddBoat(kSailor, 1, "other", 1050, 1000, 1050, 1000);
  window.StartBoardingBattle(kCaptain, kSailor);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  const std::string& battle = sent[1];
  // substr throws only when its start lies past the end, so 19 bytes are enough for the checks
  // below to fail cleanly on a short packet.
  ASSERT_GE(battle.size(), 19u);
  EXPECT_EQ(static_cast<uint8_t>(battle[0]), 48);
  // The opponent's id, 2002. The battle number further on follows from class 3 against class 1.
  EXPECT_EQ(ToHex(battle.substr(1, 4)), "D2 07 00 00");
  EXPECT_EQ(ToHex(battle.substr(5, 6)), "01 01 01 08 00 01");
  EXPECT_EQ(ToHex(battle.substr(11, 4)), "94 1B 0F 00");  // 990100: large against small
  EXPECT_EQ(ToHex(battle.substr(19, 4)), "00 00 00 00");
  EXPECT_EQ(window.anchorFlag, 1);
}

TEST_F(CtrlBoatTest, PersonsBoardAndLeave) {
  TDox_CtrlBoat& window = Window();
  manager->atSea = 0;
  Handle(CrewBoardsBody(kSailor));
  // The own id takes no second slot and posts no notice, so the last notice is still the sailor's.
  Handle(CrewBoardsBody(kCaptain));  // the own id
  EXPECT_EQ(window.crew[2].id, kSailor);
  EXPECT_EQ(window.FindCrewSlot(kCaptain), 1);
  EXPECT_EQ(hud.notices.back(), "sailor" + GB("已经登上船"));
  // More persons than there is room for: the last one, 16, is dropped. Both searches answer 0 for
  // "none", which works because slots count from 1.
  Handle(CrewAboardBody({11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(window.FindFreeCrewSlot(), 0);
  EXPECT_EQ(window.FindCrewSlot(16), 0);
  Handle(CrewLeavesBody(kSailor));
  EXPECT_EQ(window.crew[2].id, 0);
  EXPECT_EQ(hud.notices.back(), "sailor" + GB("已经离开船"));
  Handle(CrewLeavesBody(777));  // no slot: nothing
  EXPECT_NE(dox_CtrlBoat, nullptr);
}

TEST_F(CtrlBoatTest, VoyageStartsAndEnds) {
  TDox_CtrlBoat& window = Window();
  window.sailsFurled = 1;
  Handle(VoyageBody(1));
  EXPECT_EQ(SentHex(), "9C 0F E1 10 00 00 01 E1 10 00 00 0A E1 10 00 00 14");
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(cursor.cursorKind, 11);
  EXPECT_EQ(ownShip->state, TDox_Boat::kSailing);
  EXPECT_EQ(window.rememberedX, 1000);
  // Ending the voyage frees the window inside its own message handler. The reference above is dead
  // from here on, so only the global pointer and the manager may be read.
  Handle(VoyageBody(2));
  EXPECT_EQ(dox_CtrlBoat, nullptr);
  EXPECT_EQ(manager->atSea, 0);
  EXPECT_EQ(manager->ownShipId, 0);
}

// The pending action of a broken link as the stage controller keeps it, and the automatic work started.
class WorkAboardShell : public TNullShellServices {
 public:
  uint8_t PendingWorkKind() override { return kind; }
  bool PendingWorkAboard() override { return aboard; }
  int32_t PendingWorkItem() override { return item; }
  uint8_t kind = 0;
  bool aboard = false;
  int32_t item = 0;
};
// Notes the mode of each start, so an empty list means that no work was resumed.
class WorkAboardActors : public TNullActorServices {
 public:
  void StartAutoWork(int32_t mode) override { modes.push_back(mode); }
  std::vector<int32_t> modes;
};

// A one-frame animated pointer of a square of `side` pixels.
std::string SquarePointer(int32_t side) {
  return MakeAniFile({RiffChunk("anih", AniHeaderBody(1, 1, 6)),
                      AniFrameList({MakeCursorFile({SolidCursorImage(side, side, 0x00FF00)})})});
}

TEST_F(CtrlBoatTest, VoyageStartCarriesOnWorkAboard) {
  // The two pointers differ in size, so the width found in the cursor slot tells which file was
  // loaded.
  dir.Write("cursor/cur43_01.ani", SquarePointer(2));
  dir.Write("cursor/cur14_02.ani", SquarePointer(3));
  struct Case {
    uint8_t kind;
    bool aboard;
    int32_t item;
    bool resumed;
    int32_t pointerSide;  // of system cursor 22
  };
  // Work is resumed only for kind 4 with the aboard flag set. Item 45100 takes the pointer of side
  // 2, the other three resumed items the one of side 3.
  const Case cases[] = {
      {4, true, 45100, true, 2}, {4, true, 45002, true, 3},   {4, true, 45405, true, 3},
      {4, true, 45425, true, 3}, {4, false, 45100, false, 0}, {3, true, 45100, false, 0},
      {0, false, 0, false, 0},
  };
  WorkAboardShell shell;
  WorkAboardActors actors;
  ScopedGlobal<TShellServices> shellSlot{ShellServices, &shell};
  ScopedGlobal<TActorServices> actorsSlot{ActorServices, &actors};
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("kind %d aboard %d item %d", c.kind, c.aboard ? 1 : 0, c.item));
    shell.kind = c.kind;
    shell.aboard = c.aboard;
    shell.item = c.item;
    actors.modes.clear();
    // The slot outlives the window, so a pointer left by an earlier case would spoil the cases
    // that expect none.
    ScreenCursors().SetSlot(22, nullptr);
    manager->onDeck = 0;
    Window();
    Handle(VoyageBody(1));
    EXPECT_EQ(manager->onDeck, c.resumed ? 1 : 0);
    EXPECT_EQ(actors.modes, c.resumed ? std::vector<int32_t>{2} : std::vector<int32_t>{});
    EXPECT_EQ(cursor.cursorKind, c.resumed ? 22 : 11);
    const TCursorFile* pointer = ScreenCursors().Slot(22);
    EXPECT_EQ(pointer != nullptr ? pointer->frames.at(0).width : 0, c.pointerSide);
    FreeCtrlBoat();
  }
  // Leaves no pointer behind for later tests.
  ScreenCursors().SetSlot(22, nullptr);
}

TEST_F(CtrlBoatTest, CrewWindowsOpenFromTheMessagesAndCommands) {
  std::vector<std::string> calls;
  // All hooks write to one list, so the final comparison checks their order as well as their
  // arguments.
  CtrlCrewWindows.openCrewJobs = [&](uint8_t mode) { calls.push_back(Format("jobs %d", mode)); };
  CtrlCrewWindows.openInvitation = [&] { calls.push_back("invite"); };
  CtrlCrewWindows.addGuest = [&](const std::string& name) { calls.push_back("add " + name); };
  CtrlCrewWindows.removeGuest = [&](const std::string& name) { calls.push_back("remove " + name); };
  CtrlCrewWindows.openSupplies = [&](uint8_t mode, const std::string& body) {
    calls.push_back(Format("supplies %d %d", mode, static_cast<int32_t>(body.size())));
  };
  TDox_CtrlBoat& window = Window();
  manager->atSea = 0;
  Handle(SuppliesBody({{1, 5}}));  // tile map, class 3: the invitation
  // Answer 1 adds the guest and answer 2 only posts the refusal. The boarding message adds the
  // sailor again, hence "add sailor" twice.
  Handle(CrewInviteAnswerBody(kSailor, 1));
  Handle(CrewInviteAnswerBody(kGunner, 2));
  EXPECT_EQ(hud.notices.back(), "gunner" + GB("不愿意上你的船"));
  Handle(CrewBoardsBody(kSailor));
  Handle(CrewLeavesBody(kSailor));
  // Outside the tile map the same supplies message opens the supplies window, in mode 1, instead
  // of the invitation; aid supplies use mode 3.
  scene.SceneMode = smSceneMap;
  Handle(SuppliesBody({{1, 5}}));
  Handle(AidSupplyBody({{2, 1}}));
  // Command 5 needs somebody besides the captain aboard before it opens the jobs window.
  Handle(CrewAboardBody({kGunner}));
  window.RunCommand(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"invite", "add sailor", "add sailor", "remove sailor",
                                             "supplies 1 4", "supplies 3 4", "jobs 2"}));
  // A class-1 ship asks before sailing out.
  scene.SceneMode = smTileMap;
  window.shipClass = 1;
  Handle(SuppliesBody());
  ASSERT_FALSE(hud.questions.empty());
  EXPECT_EQ(hud.questions.back(), "927 " + GB("确定要出海吗？"));
}

TEST_F(CtrlBoatTest, WorkerPopRowsAndClicks) {
  TDox_CtrlBoat& window = Window();
  Crew({{kCaptain, 10}, {kSailor, 1}});
  TDox_WorkerPop& pop = *window.workerPop;
  // The kind selects the list that RowText and PersonAt read, so one pop-up object serves every
  // check here.
  pop.kind = TDox_WorkerPop::kMasts;
  EXPECT_EQ(pop.RowText(1), GB("第一桅杆_") + "sailor");
  EXPECT_EQ(pop.RowText(2), "");
  pop.kind = TDox_WorkerPop::kGunDecks;
  EXPECT_EQ(pop.RowText(1), GB("火炮") + ":captain");
  pop.kind = TDox_WorkerPop::kStandby;
  EXPECT_EQ(pop.RowText(1), GB("待命一") + ":captain");
  // Place 6 stays in the right column's second row.
  window.standby[6] = TDox_Sailor{kGunner, "gunner", 0};
  EXPECT_EQ(pop.PersonAt(pop.left + 230, pop.top + 35 + 2), kGunner);
  // The row above, in the same column, is an empty place and gives 0.
  EXPECT_EQ(pop.PersonAt(pop.left + 230, pop.top + 15 + 2), 0);
  pop.kind = TDox_WorkerPop::kShipPlace;
  EXPECT_EQ(pop.PersonAt(pop.left + 30, pop.top + 20), kCaptain);
  pop.MouseDown({}, pop.left + 30, pop.top + 20);  // the captain clicking himself
  EXPECT_EQ(window.channelButton->channel, 0);
  pop.kind = TDox_WorkerPop::kMasts;
  // Clicking another person, here the sailor in the first mast row, switches the channel button to
  // 1; the captain's click on himself left it at 0.
  pop.MouseDown({}, pop.left + 80, pop.top + 22);
  EXPECT_EQ(window.channelButton->channel, 1);
}

// The control window's hover hints are yellow boxes with dark text, as the ship-line talk panel's.
class CtrlBoatHintsOnScreen : public DisplayBench {
 protected:
  void SetUp() override {
    WriteFixtureGlyphFiles(root_, 0);
    OpenDisplay(root_);
  }
  void TearDown() override { CloseDisplay(); }
  // Right and bottom are exclusive, so neighbouring rectangles share no pixel.
  int32_t Count(int32_t left, int32_t top, int32_t right, int32_t bottom, uint16_t colour) {
    int32_t n = 0;
    for (int32_t y = top; y < bottom; ++y)
      for (int32_t x = left; x < right; ++x) n += Pixel(x, y) == colour ? 1 : 0;
    return n;
  }
  ScratchDir root_;
};

TEST_F(CtrlBoatHintsOnScreen, ThePropulsionHintIsAYellowBox) {
  // Made directly, without the boat manager or an own role: painting and hit testing must cope
  // with a window that has no ship.
  TDox_CtrlBoat window;
  manager_.mouseX = 600;
  manager_.mouseY = 585;
  window.visible = true;
  window.PaintAndHitTest(manager_);
  // 0xFFE0 is yellow in 5-6-5 format: red 31, green 63, blue 0. With blank glyphs, a dark pixel in
  // the same rectangle could only come from the box itself.
  EXPECT_GT(Count(572, 561, 700, 577, 0xFFE0), 0);
  EXPECT_EQ(Count(572, 561, 700, 577, 0x0841), 0) << "the glyphs of the fixture font are blank here";
}

}  // namespace
