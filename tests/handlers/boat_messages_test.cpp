// Message 186 with the sea voyage's windows and ship manager recorded: the shipyard's answers, the ship
// choice windows, a ship setting out from a harbour and from the map, the ship list and the parking
// points, fire and shots landing, ships in port, persons aboard, boarding invitations in and out of
// battle, money after repair, supply and sale, and bodies cut short or out of range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/message_fields.h"
#include "handlers/message_handlers.h"
#include "login/stage_hooks.h"
#include "scene/scene_ctrl.h"
#include "services/battle_services.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/sea_services.h"
#include "shell/stage_ctrl.h"
#include "support/byte_builder.h"
#include "support/given_record.h"
#include "support/hex_bytes.h"
#include "support/journaled_dispatch.h"
#include "support/null_battle_services.h"
#include "support/null_hud_services.h"
#include "support/null_list_window_services.h"
#include "support/null_sea_services.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"
#include "ui/cursor.h"
#include "ui/element.h"

namespace {

// The same number serves as a person's id and as the number of that person's ship: sub-code 30
// sends 700 and the test expects both "add 700" and an own ship cart value of 700.
constexpr int32_t kBoatOwn = 700;
constexpr int32_t kBoatCaptain = 73001;

// Writes one length byte and then the characters, so "Junk" becomes 04 4A 75 6E 6B. The size is
// narrowed to a byte, so a text must stay within 255 characters or its length would no longer
// match.
std::string BoatShort(const std::string& text) {
  return Le8(static_cast<uint8_t>(text.size())) + text;
}

// A window that stands for the ship control window while it exists.
class BoatControlStandIn : public Tqo_GrBasic {
 public:
  void Paint() override {}
  void PaintAndHitTest(Tqo_MenuHandler& /*manager*/) override {}
};

// Stands in for four services at once, so that calls made through different services land in one
// list and their order can be compared. Queries answer from the plain fields below and leave no
// entry; the null bases cover the methods that are not overridden here.
class BoatRecorder : public TNullHudServices,
                     public TNullSeaServices,
                     public TNullBattleServices,
                     public TNullListWindowServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t /*colour*/) override {
    calls.push_back("ticker " + text);
  }
  // Keeps the answer callback besides recording the question, so a test can play the player's
  // reply later by calling answerBox.
  void AskWithTag(int32_t tag, const std::string& text, std::function<void(bool, int32_t)> answer) override {
    calls.push_back(Format("ask %d ", tag) + text);
    answerBox = std::move(answer);
  }
  void HideControlPanel() override { calls.push_back("hide panel"); }
  bool InBattle() override { return inBattle; }
  // A value of 0 means the list has none: it is still written to the output, but the result is
  // false.
  bool FirstListValue(int32_t& value) override {
    value = firstListValue;
    return firstListValue != 0;
  }
  void ShipBuilderHandle(const std::string& whole, bool create) override {
    calls.push_back(Format("builder %d ", create ? 1 : 0) + ToHex(whole));
  }
  bool ShipChoicePresent() override { return choiceOpen; }
  void CloseShipChoice() override { calls.push_back("close choice"); }
  void OpenShipChoice(int32_t mode, const std::string& text) override {
    calls.push_back(Format("choice %d ", mode) + text);
  }
  void ShipControlHandle(const std::string& whole) override { calls.push_back("control " + ToHex(whole)); }
  Tqo_GrBasic* ShipControlWindow() override { return controlPresent ? &controlWindow : nullptr; }
  void LoadShipControlState(const std::string& state, uint8_t kind) override {
    calls.push_back(Format("control state %u ", kind) + state);
  }
  void ShowShipControl(bool shown) override { calls.push_back(Format("show control %d", shown ? 1 : 0)); }
  void CreateShipControlAfterList(bool hidden) override {
    calls.push_back(Format("control made %d", hidden ? 1 : 0));
  }
  void UseAmmunition(int32_t slot) override { calls.push_back(Format("ammunition %d", slot)); }
  int32_t ArmedValue() override { return armed; }
  void MarkFired() override { calls.push_back("fired"); }
  bool ShipManagerPresent() override { return managerPresent; }
  // Leaves no entry in calls. It flips the flag that ShipManagerPresent reports, so a test checks
  // managerPresent to see that the manager was asked for.
  void EnsureBoatManager() override { managerPresent = true; }
  int32_t CurrentShipNumber() override { return currentShip; }
  // Stored without an entry, so later queries see the new number and tests compare currentShip
  // itself.
  void SetCurrentShipNumber(int32_t shipId) override { currentShip = shipId; }
  void SetCaptainName(const std::string& name) override { calls.push_back("captain " + name); }
  void SetBoarded() override { calls.push_back("boarded"); }
  void SetHitFlag() override { calls.push_back("hit flag"); }
  // Only knownShip has an index. With its default of 0 each non-zero ship number is unknown, which
  // leads the ship list to add the ship instead of updating it.
  int32_t FindBoatIndex(int32_t shipId) override { return shipId == knownShip ? 0 : -1; }
  // The interface passes y before x, while the entry prints x first: "add 5 2 100 80 980 1127
  // Junk" is x 980 and y 1127. Swapping the two in a handler shows up as swapped numbers.
  void AddShip(int32_t shipId, uint8_t kind, uint16_t maxDurability, uint16_t durability, int32_t y,
               int32_t x, const std::string& name) override {
    calls.push_back(Format("add %d %u %u %u %d %d ", shipId, kind, maxDurability, durability, x, y) + name);
  }
  // Takes the present durability before the maximum, the reverse of AddShip, and prints them in
  // that order: a ship with 80 of 100 gives "durability 9 80 100".
  void SetDurability(int32_t shipId, uint16_t durability, uint16_t maxDurability) override {
    calls.push_back(Format("durability %d %u %u", shipId, durability, maxDurability));
  }
  void SetCurrentShipDurability(uint16_t durability, uint16_t maxDurability) override {
    calls.push_back(Format("current durability %u %u", durability, maxDurability));
  }
  void ShipLeaves(int32_t shipId, int32_t x, int32_t y) override {
    calls.push_back(Format("leaves %d %d %d", shipId, x, y));
  }
  void LoadServerShip(const std::string& record) override { calls.push_back("server ship " + ToHex(record)); }
  // The entry does not follow the parameter order: it prints ship, target x, target y, c,
  // own-aimed flag, b, slot and projectile.
  void FireShot(int32_t shipId, int32_t targetX, uint8_t c, bool ownAimed, uint8_t b, uint8_t slot,
                uint16_t projectile, int32_t targetY) override {
    calls.push_back(Format("shot %d %d %d %u %u %u %u %u", shipId, targetX, targetY, c, ownAimed ? 1 : 0, b,
                           slot, projectile));
  }
  bool IsPointInView(int32_t, int32_t) override { return inView; }
  // As in AddShip, y arrives before x and is printed after it. The two unnamed bytes are not
  // recorded, so no test here can notice a change in them.
  void ShowHit(uint16_t projectile, uint8_t, uint8_t, int32_t shipId, int32_t y, int32_t x) override {
    calls.push_back(Format("hit %u %d %d %d", projectile, shipId, x, y));
  }
  void AddEffect(uint16_t projectile, int32_t effect, int32_t x, int32_t y) override {
    calls.push_back(Format("effect %u %d %d %d", projectile, effect, x, y));
  }

  std::vector<std::string> calls;
  BoatControlStandIn controlWindow;
  std::function<void(bool, int32_t)> answerBox;
  bool inBattle = false;
  bool choiceOpen = false;
  bool controlPresent = false;
  bool managerPresent = false;
  bool inView = true;
  int32_t armed = 0;
  int32_t currentShip = 0;
  int32_t knownShip = 0;
  int32_t firstListValue = 0;
};

class BoatMessagesTest : public ::testing::Test {
 public:
  void SetUp() override {
    h.stage->LeaveStage();
    CreateSceneController();
    qo_Role->SetOwnId(kBoatOwn);
    // The position (300, 400) is what the test without a pointer target expects the ship to start
    // from.
    own = qo_ManManager->EnterScene(300, 400);
    Given(qo_PlayerManager->GetPlayer(qo_PlayerManager->AddPlayer(kBoatCaptain))).SetName("captain");
    // Discards whatever the setup has queued, so that the invitation test compares only its own
    // replies.
    h.TakeQueued();
  }
  void TearDown() override { FreeSceneController(); }
  // The recorder's list is also the journal of the dispatch. No override writes "stopped", so that
  // entry comes from DispatchJournaled and takes its place in order after the calls made before
  // the body ran out or was refused.
  void Send(const std::string& body) { DispatchJournaled(*h.stage, 186, body, rec.calls); }
  std::vector<std::string> Take() { return TakeCalls(rec.calls); }
  // Builds one record of the ship list: number, kind 2, name, maximum durability 100, durability
  // 80, x and y. It takes 18 bytes, and the maximum comes before the present value.
  static std::string Ship(int32_t id, uint16_t x, uint16_t y) {
    return Le32(id) + Le8(2) + BoatShort("Junk") + Le16(100) + Le16(80) + Le16(x) + Le16(y);
  }
  void InScene(uint16_t scene, uint8_t mode) {
    qo_SceneCtrl->SceneId = scene;
    qo_SceneCtrl->SceneMode = mode;
  }

  StageHarness h;
  BoatRecorder rec;
  Tqo_Man* own = nullptr;

 private:
  // The four scopes are declared after rec. Members are destroyed in reverse order, so the scopes
  // end while the recorder they point to still exists.
  ScopedGlobal<THudServices> hud_{HudServices, &rec};
  ScopedGlobal<TSeaServices> sea_{SeaServices, &rec};
  ScopedGlobal<TBattleServices> battle_{BattleServices, &rec};
  ScopedGlobal<TListWindowServices> lists_{ListWindowServices, &rec};
};

TEST_F(BoatMessagesTest, HarbourPointsOfTheHarbourScenes) {
  struct Case {
    uint16_t scene;
    bool found;
    int32_t x, y;
    uint16_t seaScene;
  };
  // The outputs start at values that no harbour uses. Scene 10500 has no point and must leave them
  // at -1, -2 and 7, so a caller can rely on its own defaults after a false result.
  for (const Case& c : {Case{66, true, 1318, 4869, 9804}, Case{9855, true, 422, 800, 9855},
                        Case{10400, true, 10300, 1945, 9801}, Case{10500, false, -1, -2, 7}}) {
    SCOPED_TRACE(c.scene);
    int32_t x = -1, y = -2;
    uint16_t scene = 7;
    EXPECT_EQ(GetHarbourPoint(c.scene, x, y, scene), c.found);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(scene, c.seaScene);
  }
}

// Body after 186 -> the calls it makes.
TEST_F(BoatMessagesTest, WindowsAndNoticesBySubCode) {
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> calls;
  };
  // The builder and control entries hold the body with its sub-code, in hexadecimal: 40 shows as
  // 28 and 76 as 4C. The choice window gets only the text behind the sub-code. An empty body ends
  // quietly, whereas a repair with one byte instead of a four-byte sum is stopped.
  const std::vector<Case> cases = {
      {"yard has room", Le8(1) + Le8(1) + "x", {"builder 1 01 01 78"}},
      {"yard full", Le8(1) + Le8(2), {"ticker " + GB("造船厂已客满，请稍待！")}},
      {"three ships", Le8(1) + Le8(3), {"ticker " + GB("每人最多只能拥有三艘船")}},
      {"builder step", Le8(40) + "ab", {"builder 0 28 61 62"}},
      {"no ships", Le8(14), {"ticker " + GB("你没有任何船只")}},
      {"first choice", Le8(14) + "list", {"choice 1 list"}},
      {"sale choice", Le8(49) + "list", {"choice 5 list"}},
      {"choice by list", Le8(47) + "list", {"choice 4 list"}},
      {"control message", Le8(76) + "z", {"control 4C 7A"}},
      {"control absent", Le8(61) + "z", {}},
      {"sub-code 99 has no row", Le8(99) + "z", {}},
      {"repair cut short", Le8(42) + Le8(1), {"stopped"}},
      {"sale of a negative sum", Le8(48) + Le32(-1), {"stopped"}},
      {"consigned", Le8(103) + Le8(1), {"ticker " + GB("寄卖成功")}},
      {"empty body", "", {}},
  };
  // The recorder is shared by all cases without a reset. This works because Take empties the list
  // and no case changes a field of the recorder that a later one depends on.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Send(c.body);
    EXPECT_EQ(Take(), c.calls);
  }
}

TEST_F(BoatMessagesTest, AnOpenChoiceWindowIsReplacedAndTheListKindPicksMode7) {
  rec.choiceOpen = true;
  rec.firstListValue = 156;
  // With 156 as the first list value the mode is 7, where the table above gets 4 from a list
  // without a value. The old window must be closed before the new one opens.
  Send(Le8(47) + "list");
  EXPECT_EQ(Take(), (std::vector<std::string>{"close choice", "choice 7 list"}));
  // choiceOpen is still true, since CloseShipChoice only records. Sub-code 14 then leaves the open
  // window alone and makes no call.
  Send(Le8(14) + "list");
  EXPECT_TRUE(Take().empty());
}

TEST_F(BoatMessagesTest, MoneyAfterRepairSupplyAndSale) {
  qo_Role->Money = 1000;
  // The body carries the new balance and not the price. The price in the notice is the difference:
  // 1000 - 700 = 300.
  Send(Le8(42) + Le32(700));
  EXPECT_EQ(qo_Role->Money, 700u);
  EXPECT_EQ(Take(), std::vector<std::string>{"ticker " + GB("整艘船已修复好") + "300"});
  // The last byte 0 selects the failure text, yet the transmitted balance of 650 is stored all the
  // same.
  Send(Le8(46) + Le32(650) + Le8(0));
  EXPECT_EQ(qo_Role->Money, 650u);
  EXPECT_EQ(Take(), std::vector<std::string>{"ticker " + GB("补给失败")});
  Send(Le8(48) + Le32(9000));
  EXPECT_EQ(qo_Role->Money, 9000u);
}

TEST_F(BoatMessagesTest, AnOwnShipSettingOutFromAHarbourLandsAtTheHarbourPoint) {
  InScene(9855, smTileMap);
  // The number equals the own id, which makes this the own ship. The bytes behind the short name
  // go to the control window unchanged, here "state". The setup names only the other player, so
  // the expected captain entry ends in an empty name.
  Send(Le8(30) + Le32(kBoatOwn) + Le8(3) + BoatShort("cap") + "state");
  // The own player's record names the captain.
  EXPECT_EQ(Take(), (std::vector<std::string>{"add 700 3 0 0 422 800 cap", "control state 3 state",
                                              "show control 0", "captain "}));
  EXPECT_EQ(rec.currentShip, kBoatOwn);
  EXPECT_EQ(qo_Role->ShipCartValue, kBoatOwn);
  EXPECT_EQ(qo_SceneCtrl->SceneId, 9855);  // the own ship does not change the scene
}

TEST_F(BoatMessagesTest, AnOwnShipOnTheMapSailsFromThePointersTarget) {
  InScene(1200, smTileMap);
  // The empty name is a single zero length byte, and no state follows it. Only the first call is
  // compared, because the position is all that differs from the harbour case.
  Send(Le8(30) + Le32(kBoatOwn) + Le8(1) + BoatShort(""));
  // A target of (0, 0) takes the own person's position.
  EXPECT_EQ(Take().front(), "add 700 1 0 0 300 400 ");
}

TEST_F(BoatMessagesTest, BoardingAnotherShipFromASceneMapEntersTheSeaScene) {
  InScene(66, smSceneMap);
  // Another person's number means going aboard as a guest. Compared with the own ship this adds
  // "hide panel" and "boarded", and passes 1 instead of 0 to ShowShipControl. The ship appears at
  // the harbour point of scene 66, (1318, 4869).
  Send(Le8(30) + Le32(kBoatCaptain) + Le8(2) + BoatShort("cap"));
  // The mode being left is kept in SavedMode, while SceneMode already holds the new one.
  EXPECT_EQ(qo_SceneCtrl->SavedMode, smSceneMap);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smTileMap);
  EXPECT_EQ(qo_SceneCtrl->SceneLoading, 0);
  EXPECT_EQ(own->ShipId, kBoatCaptain);
  EXPECT_EQ(Take(), (std::vector<std::string>{"add 73001 2 0 0 1318 4869 cap", "control state 2 ",
                                              "hide panel", "boarded", "show control 1", "captain captain"}));
}

TEST_F(BoatMessagesTest, TheShipListSkipsTheParkingPointOnlyInItsHarbours) {
  for (uint16_t scene : {9853, 9855}) {
    SCOPED_TRACE(scene);
    InScene(scene, smTileMap);
    // The same ship at (980, 1127) is sent to both scenes: 9853 treats the point as a parking
    // place and skips the ship, 9855 adds it. The control window is absent, so it is made after
    // the list either way.
    Send(Le8(60) + Ship(5, 980, 1127));
    const std::vector<std::string> want =
        scene == 9853 ? std::vector<std::string>{"control made 1"}
                      : std::vector<std::string>{"add 5 2 100 80 980 1127 Junk", "control made 1"};
    EXPECT_EQ(Take(), want);
  }
  // With the window present, no "control made" entry follows. Ship 9 is both known and current, so
  // its durability is updated twice: in the list of ships and for the current ship.
  rec.controlPresent = true;
  rec.knownShip = 9;
  rec.currentShip = 9;
  InScene(9800, smSceneMap);
  // The second record is cut short: the first stays applied.
  Send(Le8(60) + Ship(9, 1, 2) + Ship(6, 1, 2).substr(0, 7));
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"durability 9 80 100", "current durability 80 100", "stopped"}));
}

TEST_F(BoatMessagesTest, FireUsesAmmunitionOfTheCurrentShipAndMarksTheOwnAimedShot) {
  rec.managerPresent = true;
  rec.currentShip = 9;
  rec.armed = 12;
  const auto fire = [](int32_t ship, uint8_t a, uint8_t slot) {
    // The order in the body differs from the entry: projectile 2, x 10, y 20, then b = 5, the slot
    // and c = 6. The byte a is not part of the recorded call.
    return Le8(51) + Le32(ship) + Le8(a) + Le16(2) + Le16(10) + Le16(20) + Le8(5) + Le8(slot) + Le8(6);
  };
  // Slot 6 is the last valid one, as slots count from 0. Ship 9 is the current ship, so ammunition
  // is used and the shot marked as fired before it is shown; for ship 8 below, both calls are
  // absent and the own-aimed flag is 0.
  Send(fire(9, 3, 6));
  EXPECT_EQ(Take(), (std::vector<std::string>{"ammunition 6", "fired", "shot 9 10 20 6 1 5 6 2"}));
  Send(fire(8, 3, 0));
  EXPECT_EQ(Take(), (std::vector<std::string>{"shot 8 10 20 6 0 5 0 2"}));
  // A slot beyond the seven changes nothing.
  Send(fire(9, 3, 7));
  EXPECT_EQ(Take(), std::vector<std::string>{"stopped"});
  // Without a ship manager the message is ignored altogether: there is no shot and no "stopped"
  // either.
  rec.managerPresent = false;
  Send(fire(9, 3, 1));
  EXPECT_TRUE(Take().empty());
}

TEST_F(BoatMessagesTest, AShotLandsAtTheTransmittedPointLess30000) {
  rec.managerPresent = true;
  const auto shot = [](int32_t ship) {
    // Coordinates travel with 30000 added, so 30100 and 30200 stand for the point (100, 200).
    return Le8(52) + Le16(4) + Le16(30100) + Le16(30200) + Le32(ship) + Le8(1) + Le8(2);
  };
  // Ship number 0 means that no ship was struck. The effect is then placed 25 left of and 80 above
  // the point: 100 - 25 = 75 and 200 - 80 = 120.
  Send(shot(0));
  EXPECT_EQ(Take(), std::vector<std::string>{"effect 4 4 75 120"});
  Send(shot(9));
  EXPECT_EQ(Take(), std::vector<std::string>{"hit 4 9 100 200"});
  // The hit flag is expected once the struck ship is the current one and the own person stands on
  // its deck.
  rec.currentShip = 9;
  own->OnDeck = 1;
  Send(shot(9));
  EXPECT_EQ(Take(), (std::vector<std::string>{"hit 4 9 100 200", "hit flag"}));
  // A point out of view drops the whole message, including the hit flag that the same shot has
  // just set.
  rec.inView = false;
  Send(shot(9));
  EXPECT_TRUE(Take().empty());
}

// Every listed ship leaves the sea; the current one ends the ride of the own character on its deck and
// is no more the own character's ship.
TEST_F(BoatMessagesTest, EveryListedShipLeavesAndTheCurrentOneEndsTheOwnRide) {
  int rides = 0;
  // The hook holds a reference to a local counter, so it has to be cleared before the test
  // returns. The checks in between are EXPECTs, which do not leave the test early, so the last
  // line is reached.
  StageHooks.endBoatTrip = [&rides] { ++rides; };
  rec.currentShip = 9;
  qo_Role->ShipCartValue = 9;
  const auto port = [](int32_t ship) {
    return Le32(ship) + Le8(0) + BoatShort("n") + Le16(11) + Le16(12) + Le8(0);
  };
  // Ship 4 is not the current ship, so neither the ride nor the own ship cart value may change.
  Send(Le8(77) + port(4));
  EXPECT_EQ(rides, 0);
  EXPECT_EQ(qo_Role->ShipCartValue, 9) << "another ship leaves";
  own->OnDeck = 1;
  Send(Le8(77) + port(4) + port(9));
  // The list covers both messages, as nothing was taken after the first: one entry for ship 4 from
  // that message, then one for each of the two records in the second.
  EXPECT_EQ(Take(), (std::vector<std::string>{"leaves 4 11 12", "leaves 4 11 12", "leaves 9 11 12"}));
  EXPECT_EQ(rides, 1);
  EXPECT_EQ(qo_Role->ShipCartValue, 0);
  StageHooks.endBoatTrip = nullptr;
}

TEST_F(BoatMessagesTest, PersonsBoardAndLeave) {
  Tqo_Man& person = *qo_ManManager->GetMan(qo_ManManager->FindOrAddMan(kBoatCaptain));
  // The ship's number here equals the own id, yet only the person named first in the record gets
  // on deck. The own person must stay off it.
  Send(Le8(82) + Le32(kBoatCaptain) + Le8(1) + Le32(kBoatOwn) + Le8(3) + Le32(5));
  EXPECT_EQ(person.OnDeck, 1);
  EXPECT_EQ(own->OnDeck, 0);
}

TEST_F(BoatMessagesTest, ServerShipsLoadWholeRecordsOnly) {
  // The 19 bytes make one whole record of 14 and a rest of 5. The whole record is loaded before
  // the short rest stops the reading.
  Send(Le8(100) + std::string(14, 'a') + std::string(5, 'b'));
  EXPECT_EQ(Take(), (std::vector<std::string>{"server ship " + ToHex(std::string(14, 'a')), "stopped"}));
  EXPECT_TRUE(rec.managerPresent);
}

TEST_F(BoatMessagesTest, AnInvitationInBattleIsRefusedWithoutAsking) {
  // The ship's name has no length byte: it is the rest of the body.
  const std::string invite = Le8(17) + Le32(kBoatCaptain) + "Junk";
  Send(invite);
  EXPECT_EQ(Take(), std::vector<std::string>{"ask 73001 captain" + GB("邀请你上「") + "Junk" +
                                             GB("」号，你是否愿意跟他(她)一起冒险？")});
  // Calling an empty std::function throws, so the test must end here if no question was asked.
  ASSERT_TRUE(rec.answerBox);
  rec.answerBox(true, kBoatCaptain);
  EXPECT_EQ(h.TakeQueued(),
            std::vector<std::string>{ToHex(Le8(156) + Le8(14) + Le32(kBoatCaptain) + Le8(1))});
  // In battle the reply goes out at once with 2 as its last byte, where the accepted invitation
  // above sent 1.
  rec.inBattle = true;
  Send(invite);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(h.TakeQueued(),
            std::vector<std::string>{ToHex(Le8(156) + Le8(14) + Le32(kBoatCaptain) + Le8(2))});
}

}  // namespace
