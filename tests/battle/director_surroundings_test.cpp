// The battle director's live surroundings as the battle asks them: the scene's persons (escorts, weapons,
// the cross-server prefix), the control panel's life table, the map objects' names, the own character's
// pills, status words, mercenary, item count and quick bar, the command list's art, the messages and
// windows the battle reaches.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/followers/car.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "hud/control_form.h"
#include "hud/sys_buttons.h"
#include "link/server_link.h"
#include "scene/map_objects.h"
#include "support/null_npc_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kOwnId = 4321;
constexpr int32_t kOtherId = 70001;

class DirectorSurroundingsTest : public ::testing::Test {
 protected:
  DirectorSurroundingsTest() {
    CreateOwnRole(kOwnId);
    own_ = men_.EnterScene(10, 20);
    other_ = men_.GetMan(men_.FindOrAddMan(kOtherId));
  }
  ~DirectorSurroundingsTest() override { FreeOwnRole(); }

  Tqo_ManManager men_;
  ScopedGlobal<Tqo_ManManager> menSlot_{qo_ManManager, &men_};
  Tqo_Man* own_ = nullptr;
  Tqo_Man* other_ = nullptr;
  TQM director_;
  TFightSurroundings& live_ = director_.LiveSurroundings();
};

// An escort's name is its owner's cart or hired escort, a person's weapon is the one it wears; a person
// who is not in the scene has neither.
TEST_F(DirectorSurroundingsTest, TheScenePersonsGiveTheirEscortsAndWeapons) {
  ASSERT_NE(other_, nullptr);
  EXPECT_EQ(live_.OwnerEscortName(kOtherId), std::nullopt) << "no cart yet";
  other_->SecondCart = std::make_unique<Tqo_Car>(*other_);
  other_->SecondCart->SetLabel("hired escort");
  EXPECT_EQ(live_.OwnerEscortName(kOtherId), "hired escort");
  other_->FirstCart = std::make_unique<Tqo_Car>(*other_);
  other_->FirstCart->SetLabel("cart");
  EXPECT_EQ(live_.OwnerEscortName(kOtherId), "cart") << "the cart before the escort";
  other_->WornItems[0].item = 11001;
  EXPECT_EQ(live_.ScenePersonWeapon(kOtherId), 11001);
  EXPECT_EQ(live_.OwnerEscortName(99), std::nullopt);
  EXPECT_EQ(live_.ScenePersonWeapon(99), std::nullopt);
}

// A person joining a battle takes its maximum life from the scene person: the own character's maximum
// life for the own person, the player record's value for another; with it the guild id and the seven
// status bytes of kinds 21..27.
TEST_F(DirectorSurroundingsTest, AScenePersonGivesItsMaximumLifeGuildAndStatusBytes) {
  Tqo_PlayerManager players;
  ScopedGlobal<Tqo_PlayerManager> playersSlot{qo_PlayerManager, &players};
  Tqo_Player* record = players.GetPlayer(players.AddPlayer(kOtherId));
  ASSERT_NE(record, nullptr);
  record->RecordValue = 900;
  record->OrgId = 77;
  other_->StatusBytes = {1, 0, 2, 0, 0, 0, 1};
  qo_Role->MaxHealth = 1234;
  const auto other = live_.ScenePersonAt(men_.IndexOfId(kOtherId));
  ASSERT_TRUE(other.has_value());
  EXPECT_EQ(other->MaxLife, 900);
  EXPECT_EQ(other->OrgId, 77);
  EXPECT_EQ(other->StatusBytes, (std::array<uint8_t, 7>{1, 0, 2, 0, 0, 0, 1}));
  const auto own = live_.ScenePersonAt(men_.IndexOfId(kOwnId));
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->MaxLife, 1234);
}

// On the second server link the own name carries the own person's server label, cut as name plates
// cut it; on the first link it carries none.
TEST_F(DirectorSurroundingsTest, TheOwnServerPrefixComesOnlyOnTheSecondLink) {
  auto link = std::make_unique<Tqo_Commute>();
  ScopedGlobal<Tqo_Commute> linkSlot{qo_Commute, link.get()};
  ASSERT_NE(own_, nullptr);
  own_->OriginServerName = "Riverside";
  EXPECT_EQ(live_.OwnCrossServerPrefix(), std::nullopt);
  link->SecondLinkFlag = true;
  EXPECT_EQ(live_.OwnCrossServerPrefix(), live_.TruncateRoleName("Riverside"));
}

// The control panel's table of ten pairs: the last pair keyed by the owner gives its life.
TEST_F(DirectorSurroundingsTest, TheControlPanelsTableGivesTheLastValueOfTheOwner) {
  auto panel = std::make_unique<Tqo_ControlForm>();
  ScopedGlobal<Tqo_ControlForm> panelSlot{qo_ControlForm, panel.get()};
  EXPECT_EQ(live_.ControlPanelLifeFor(kOtherId), std::nullopt);
  panel->CombatantValues[2] = {static_cast<uint32_t>(kOtherId), 900};
  panel->CombatantValues[5] = {7, 100};
  panel->CombatantValues[7] = {static_cast<uint32_t>(kOtherId), 1200};
  EXPECT_EQ(live_.ControlPanelLifeFor(kOtherId), 1200);
  EXPECT_EQ(live_.ControlPanelLifeFor(7), 100);
}

// Battle NPCs named by a map object take its name; an index outside the objects gives none.
TEST_F(DirectorSurroundingsTest, MapObjectsNameTheirNpcs) {
  auto objects = std::make_unique<TLir_objArray>();
  ScopedGlobal<TLir_objArray> objectsSlot{Lir_objArray, objects.get()};
  objects->At(12)->Name = "gate keeper";
  EXPECT_EQ(live_.MapObjectName(12), "gate keeper");
  EXPECT_EQ(live_.MapObjectName(3200), "");
}

// The three pills' timers are the own character's effect timers; the training pills' automatic use is
// its flag of each.
TEST_F(DirectorSurroundingsTest, ThePillTimersAndTheirAutomaticUseAreTheOwnCharacters) {
  struct Case {
    int32_t pill;
    size_t timer;
  };
  for (const Case c : {Case{28202, 0}, Case{28203, 1}, Case{28204, 2}}) {
    EXPECT_FALSE(live_.OwnPillTimerArmed(c.pill)) << c.pill;
    live_.StartOwnPillTimer(c.pill, 1200);
    EXPECT_TRUE(qo_Role->EffectTimers[c.timer].Running()) << c.pill;
    EXPECT_TRUE(live_.OwnPillTimerArmed(c.pill)) << c.pill;
  }
  EXPECT_FALSE(live_.OwnPillTimerArmed(28205)) << "no timer";
  live_.SetOwnPillAutoUseFlag(28203);
  EXPECT_TRUE(qo_Role->AutoTrainingPill);
  EXPECT_FALSE(qo_Role->AutoInnerTrainingPill);
  live_.SetOwnPillAutoUseFlag(28204);
  EXPECT_TRUE(qo_Role->AutoInnerTrainingPill);
}

// The own character's status words all clear but the kept one; the current mercenary takes the order.
TEST_F(DirectorSurroundingsTest, StatusWordsClearAndTheMercenaryTakesItsOrder) {
  for (int16_t& word : qo_Role->Status) word = 5;
  live_.ClearOwnStatusWords(17);
  for (size_t k = 0; k <= 27; ++k) EXPECT_EQ(qo_Role->Status[k], k == 17 ? 5 : 0) << k;
  live_.SetOwnMercenaryOrder(3);  // no current mercenary: nothing
  qo_Role->Mercenaries[1].used = 1;
  qo_Role->CurrentMercenary = 2;
  live_.SetOwnMercenaryOrder(3);
  EXPECT_EQ(qo_Role->Mercenaries[1].mode, 3);
}

// The item count is the usable pieces the own character carries and wears.
TEST_F(DirectorSurroundingsTest, TheItemCountIsTheUsablePiecesCarriedAndWorn) {
  EXPECT_EQ(live_.OwnItemCount(58494), 0);
  qo_Role->Equipment[5].item = 58494;
  EXPECT_EQ(live_.OwnItemCount(58494), 1);
  EXPECT_EQ(live_.OwnItemCount(0), 0);
  EXPECT_EQ(live_.OwnItemCount(70000), 0);
}

// The quick-bar entry the pointer carries: none by the pointer's mark 255; released, an entry whose item
// the bags no longer hold is emptied.
TEST_F(DirectorSurroundingsTest, TheQuickBarEntryThePointerCarriesIsReleased) {
  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> cursorSlot{qo_Cursor, &cursor};
  EXPECT_EQ(live_.PointerQuickBarIndex(), -1);
  cursor.quickBarIndex = 3;
  EXPECT_EQ(live_.PointerQuickBarIndex(), 3);
  qo_Role->QuickBar[3] = {58027, 9, 1, 1, 0, 0, 0};
  live_.ReleaseQuickBarEntry(3, 58027, 9, 1);
  EXPECT_EQ(qo_Role->QuickBar[3].item, 0);
  live_.ReleaseQuickBarEntry(8, 58027, 9, 1);  // outside the bar: nothing
}

// The double's reach is the own skill value of the art in the last option of command 3.
TEST_F(DirectorSurroundingsTest, TheLastArtOfCommandThreeGivesItsSkillValue) {
  EXPECT_EQ(live_.OwnSkillOfCommandThreeArt(), 0) << "no battle";
  auto fight = std::make_unique<TQM_Fight>();
  ScopedGlobal<TQM_Fight> running{QM_Fight, fight.get()};
  qo_Role->SetArtRecord(1305, 44, 440);
  qo_Role->SetArtRecord(1306, 71, 710);
  TableStructure& command = fight->Commands[3];
  command.OptionCount = 2;
  command.Options[1].Value = 1305;
  command.Options[2].Value = 1306;
  EXPECT_EQ(live_.OwnSkillOfCommandThreeArt(), 71);
  command.OptionCount = 0;
  EXPECT_EQ(live_.OwnSkillOfCommandThreeArt(), 0) << "no option";
}

// A pet item used on a cell goes out as message 151/45 with the item, serial, count and the cell.
TEST_F(DirectorSurroundingsTest, APetItemOnACellIsSent) {
  own_role_test::QueuedMessages messages;
  live_.SendPetItemCmd(45, std::string("\x2B\xE2\x09\x00\x01", 5), 7, 12);
  live_.SendPetItemCmd(45, "cut", 7, 12);  // not a whole item: nothing
  const std::vector<std::string> sent = messages.Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(std::string("\x97\x2D\x2B\xE2\x09\x00\x01\x07\x0C", 9)), std::string::npos);
}

// The story hides the control panel and shows it again through the window manager's queues.
TEST_F(DirectorSurroundingsTest, TheStoryQueuesTheControlPanel) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  auto panel = std::make_unique<Tqo_ControlForm>();
  ScopedGlobal<Tqo_ControlForm> panelSlot{qo_ControlForm, panel.get()};
  live_.QueueControlPanel(false);
  ASSERT_EQ(manager.hideQueue.size(), 1u);
  EXPECT_EQ(manager.hideQueue[0], panel.get());
  live_.QueueControlPanel(true);
  ASSERT_EQ(manager.showQueue.size(), 1u);
  EXPECT_EQ(manager.showQueue[0], panel.get());
}

// Names are hidden in the battle where the own person's scene hides them; the move-halving item and
// its kept range are the stage controller's.
class HidingNpcs : public TNullNpcServices {
 public:
  bool NameHiddenMap() override { return hidden; }
  bool hidden = false;
};
class HalvingShell : public TNullShellServices {
 public:
  bool MoveHalvingItemWorn() override { return worn; }
  void KeepFullMoveRange(uint8_t range) override { kept = range; }
  bool worn = false;
  int32_t kept = -1;
};

TEST_F(DirectorSurroundingsTest, HiddenNamesAndTheMoveHalvingItemComeFromTheirOwners) {
  HidingNpcs npcs;
  ScopedGlobal<TNpcServices> npcSlot{NpcServices, &npcs};
  HalvingShell shell;
  ScopedGlobal<TShellServices> shellSlot{ShellServices, &shell};
  EXPECT_FALSE(live_.HideNamesInBattle());
  npcs.hidden = true;
  EXPECT_TRUE(live_.HideNamesInBattle());
  EXPECT_FALSE(live_.MoveHalvingItemHeld());
  shell.worn = true;
  EXPECT_TRUE(live_.MoveHalvingItemHeld());
  live_.SaveFullMoveRange(6);
  EXPECT_EQ(shell.kept, 6);
}

// Commands 12 to 15 press a main button of the world screen; a button outside the six does nothing.
TEST_F(DirectorSurroundingsTest, AMainButtonIsPressed) {
  Tqo_SysButton button(4);
  ScopedGlobal<Tqo_SysButton> slot{qo_SysButtons[4], &button};
  live_.PressMainButton(4);
  EXPECT_EQ(button.state, Tqo_SysButton::kPressedFrame);
  live_.PressMainButton(6);
  live_.PressMainButton(-1);
}

}  // namespace
