// The battle director around a battle: what its start answers, closes, swaps, loads and drops, and what
// its leave gives back, with a battle state and without one.
#include "battle/presentation/start_leave_steps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/battle_director.h"
#include "common/format.h"
#include "common/timers.h"
#include "hud/control_form.h"
#include "hud/note_form.h"
#include "hud/standard_dialogs.h"
#include "hud/sys_buttons.h"
#include "media/mem8bit.h"
#include "media/resource_root.h"
#include "platform/exceptions.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/commerce_services.h"
#include "services/organisation_services.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "support/battle_test_director.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/mrg_writer.h"
#include "support/null_actor_services.h"
#include "support/null_commerce_services.h"
#include "support/null_organisation_services.h"
#include "support/null_own_person_link.h"
#include "support/null_sea_services.h"
#include "support/null_shell_services.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/form.h"
#include "ui/window_manager.h"

namespace {

constexpr uint32_t kStepsOwnId = 4321;

class StartShell : public TNullShellServices {
 public:
  bool WaitingForFight() override { return waiting; }
  // Clearing really drops the flag, so a test can tell whether the start used up the waiting
  // challenge.
  void ClearWaitingForFight() override { waiting = false; }
  bool waiting = false;
};

class StartSea : public TNullSeaServices {
 public:
  bool ShipManagerPresent() override { return atSea; }
  // One flag answers both sea questions, so these tests know just two situations, on land and at
  // sea. An empty shipControl means that the call was not made, which differs from hidden.
  bool BoatManagerFlag() override { return atSea; }
  void ShowShipControl(bool shown) override { shipControl = shown ? "shown" : "hidden"; }
  bool atSea = false;
  std::string shipControl;
};

// The commerce objects a battle closes, as a log of the calls; the one named `failing` raises.
class StartCommerce : public TNullCommerceServices {
 public:
  void CloseBankWindow() override { Step("bank"); }
  void CloseRewardBag() override { Step("reward bag"); }
  bool ShopGoodsListExists() override { return shop; }
  void FreeShop() override { Step("shop"); }
  // The comma operator logs the call first and then returns the chosen answer. If Step raises,
  // nothing is returned and the caller sees only the exception.
  bool FreeCompositionState() override { return Step("composition"), composition; }
  bool FreeCompositionWindow() override { return Step("composition window"), compositionWindow; }
  void CloseDotaStore() override { Step("battle-map shop"); }
  void Step(const std::string& what) {
    // The entry is written before the exception, so a failing step still appears in the log.
    log.push_back(what);
    if (what == failing) throw EReadError();
  }
  bool shop = true, composition = false, compositionWindow = false;
  std::string failing;
  std::vector<std::string> log;
};

class StartOrganisations : public TNullOrganisationServices {
 public:
  std::vector<Tqo_GrBasic*> CompetitionWindows() override { return {&history, &race}; }
  Tqo_Form history, race;
};

class StartActors : public TNullActorServices {
 public:
  int32_t OwnMapNumber() override { return map; }
  bool OwnHorseReady() override { return riding; }
  // The request is only counted and riding stays as it is, so a further start with riding set
  // would ask again.
  void DismountForBattle() override { ++dismounts; }
  int32_t map = 1001;
  bool riding = false;
  int32_t dismounts = 0;
};

class StartSchool : public TNullOwnPersonLink {
 public:
  uint16_t SchoolId() override { return school; }
  uint16_t school = 0;
};

class StartLeaveTest : public CatalogueTest {
 protected:
  void SetUp() override {
    // The base fixture comes first and its TearDown last. In between, the role is created before
    // the own figure enters the scene and freed after the figure has left it.
    CatalogueTest::SetUp();
    ResourceRoot = dir_.Path();
    CreateOwnRole(kStepsOwnId);
    own_ = men_.EnterScene(100, 100);
    for (int32_t k = 0; k < Tqo_SysButton::kButtons; ++k) {
      buttons_.push_back(std::make_unique<Tqo_SysButton>(k));
      qo_SysButtons[static_cast<size_t>(k)] = buttons_.back().get();
    }
  }
  void TearDown() override {
    buttons_.clear();
    men_.LeaveScene();
    FreeOwnRole();
    // ResourceRoot and FrameTick are plain globals changed by assignment, so they are put back by
    // hand. Their old values were taken when the fixture was constructed, before SetUp replaced
    // the root.
    ResourceRoot = savedRoot_;
    FrameTick = savedTick_;
    CatalogueTest::TearDown();
  }
  // The head-effect pictures that are loaded, as their widths (0 for an empty picture, -1 none).
  std::vector<int32_t> HeadPictureWidths() const {
    std::vector<int32_t> widths;
    for (int32_t k = 0; k < TDirectorSlots::kHeadPictures; ++k) {
      // Each test picture has its own width, so the list shows which picture is in which slot as
      // well as whether one is loaded.
      const Tqo_Mem8bit* picture = director_->Slots.HeadPicture(k);
      widths.push_back(picture != nullptr ? picture->width : -1);
    }
    return widths;
  }

  ScratchDir dir_;
  std::string savedRoot_ = ResourceRoot;
  uint32_t savedTick_ = FrameTick;
  StartShell shell_;
  StartSea sea_;
  StartCommerce commerce_;
  StartActors actors_;
  StartSchool school_;
  Tqo_SceneCtrl scene_;
  Tqo_ManManager men_;
  Tqo_Man* own_ = nullptr;
  Tqo_MenuHandler manager_;
  // Members are constructed in the order of declaration, so the menu handler is already in its
  // slot when the forms below are built. The other slots follow the objects they point to and are
  // destroyed before them.
  ScopedGlobal<Tqo_MenuHandler> managerSlot_{qo_MenuHandler, &manager_};
  StartOrganisations organisations_;
  Tqo_NoteForm chat_;
  Tqo_ControlForm panel_;
  TDox_OKCancelForm countdown_;
  Tqo_Cursor cursor_;
  std::vector<std::unique_ptr<Tqo_SysButton>> buttons_;
  ScopedGlobal<Tqo_MsgSender> senderSlot_{qo_MsgSender, &sender_};
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &shell_};
  ScopedGlobal<TSeaServices> seaSlot_{SeaServices, &sea_};
  ScopedGlobal<TCommerceServices> commerceSlot_{CommerceServices, &commerce_};
  ScopedGlobal<TOrganisationServices> organisationSlot_{OrganisationServices, &organisations_};
  ScopedGlobal<TActorServices> actorSlot_{ActorServices, &actors_};
  ScopedGlobal<TOwnPersonLink> schoolSlot_{OwnPersonLink, &school_};
  ScopedGlobal<Tqo_SceneCtrl> sceneSlot_{qo_SceneCtrl, &scene_};
  ScopedGlobal<Tqo_ManManager> menSlot_{qo_ManManager, &men_};
  ScopedGlobal<Tqo_NoteForm> chatSlot_{qo_NoteForm, &chat_};
  ScopedGlobal<Tqo_ControlForm> panelSlot_{qo_ControlForm, &panel_};
  ScopedGlobal<TDox_OKCancelForm> countdownSlot_{Dox_OKCancelForm, &countdown_};
  ScopedGlobal<Tqo_Cursor> cursorSlot_{qo_Cursor, &cursor_};
  // Declared last, the director is built when all the slots are filled and destroyed before any of
  // them is released.
  ScopedBattleDirector director_;
};

TEST_F(StartLeaveTest, TheStartClosesWhatABattleMayNotKeepOpenAndAFailureSkipsOnlyItsStep) {
  chat_.SetDisplayMode(2, true);
  scene_.EffectBusy = 1;
  // The bank is the first step in the log. Its exception must not keep the later steps from
  // running, nor the shop's event from being finished.
  commerce_.failing = "bank";
  director_->ResetForBattle();
  EXPECT_FALSE(chat_.backgroundFlag) << "the chat panel's background view is off";
  EXPECT_EQ(manager_.hideQueue, (std::vector<Tqo_GrBasic*>{&organisations_.history, &organisations_.race}));
  EXPECT_EQ(commerce_.log,
            (std::vector<std::string>{"bank", "reward bag", "shop", "composition", "composition window"}));
  EXPECT_EQ(scene_.EffectBusy, 0) << "the freed shop's event is finished";

  // A failing shop leaves its event running; without a shop nothing of it is asked.
  scene_.EffectBusy = 1;
  commerce_.failing = "shop";
  commerce_.log.clear();
  director_->ResetForBattle();
  EXPECT_EQ(scene_.EffectBusy, 1);
  EXPECT_EQ(commerce_.log.back(), "composition window");
  commerce_.shop = false;
  commerce_.log.clear();
  director_->ResetForBattle();
  EXPECT_EQ(commerce_.log,
            (std::vector<std::string>{"bank", "reward bag", "composition", "composition window"}));

  // The battle-map shop closes only in its scenes.
  for (const auto& [map, closed] : {std::pair{17010, false}, {17011, true}, {17090, true}, {17091, false}}) {
    actors_.map = map;
    commerce_.log.clear();
    director_->ResetForBattle();
    // Scenes 17011 to 17090 count, both ends included. Reading the last entry is enough because
    // this step comes after the others, and the log is not empty since they run in every round.
    EXPECT_EQ(commerce_.log.back() == "battle-map shop", closed) << map;
  }
}

TEST_F(StartLeaveTest, ClosingTheCompositionRelinksTheCarriedQuickBarEntry) {
  qo_Role->BagLength[2] = 1;
  qo_Role->Bags[2][0].item = 777;
  // The cursor carries quick bar entry 3. That entry has a link but no item, and the item it
  // should get is in bag 2.
  cursor_.quickBarIndex = 3;
  for (const auto& [state, window] : {std::pair{true, false}, {false, true}, {false, false}}) {
    // The entry is made new in each round, as the 777 from an earlier round would otherwise still
    // be there when the third round expects 0.
    qo_Role->QuickBar[3] = QuickBarEntry{.link = 1};
    commerce_.composition = state;
    commerce_.compositionWindow = window;
    director_->ResetForBattle();
    // Either call reporting that it freed something is enough for the relink. If both report
    // false, the entry keeps item 0.
    EXPECT_EQ(qo_Role->QuickBar[3].item, state || window ? 777 : 0) << state << window;
  }
}

TEST_F(StartLeaveTest, AKindTwelveStartPressesOkOnTheWaitingChallengeBox) {
  struct Case {
    uint8_t kind;
    bool waiting;
    bool pressed;
  };
  // Both conditions are needed: kind 12 without a waiting challenge and kind 6 with one leave the
  // box unanswered. The callback collects its answers, so a second press would show as a second
  // entry.
  for (const Case& c : {Case{12, true, true}, Case{12, false, false}, Case{6, true, false}}) {
    std::vector<bool> answers;
    countdown_.AskWithCountdown(
        0, "wait", [&](bool ok, int32_t) { answers.push_back(ok); }, 60);
    countdown_.okButton->state = 0;
    shell_.waiting = c.waiting;
    director_->BattleKind = c.kind;
    director_->ResetForBattle();
    EXPECT_EQ(answers, c.pressed ? std::vector<bool>{true} : std::vector<bool>{}) << int{c.kind};
    // The waiting flag is cleared together with the press. With kind 6 it must stay true, because
    // that start does not touch the challenge.
    EXPECT_EQ(shell_.waiting, c.waiting && !c.pressed) << int{c.kind};
  }
}

TEST_F(StartLeaveTest, TheStartEndsTheOwnStateEffectAndTheRiderAsksToDismount) {
  own_->SetLightFromCode(1);
  // Without this check the test could pass on a figure that had no light effect to end.
  ASSERT_NE(own_->LightKind, 0);
  director_->ResetForBattle();
  EXPECT_EQ(own_->LightKind, 0);
  EXPECT_EQ(actors_.dismounts, 0) << "no ride, no request";
  actors_.riding = true;
  director_->ResetForBattle();
  EXPECT_EQ(actors_.dismounts, 1);
}

TEST_F(StartLeaveTest, AtSeaTheStartShowsThePanelAndTheLeaveTheShipControl) {
  panel_.SetVisible(false);
  // The first start runs on land with the panel hidden, which shows that the change seen later
  // comes from being at sea and not from the start alone.
  director_->ResetForBattle();
  EXPECT_EQ(sea_.shipControl, "") << "on land the sea windows stay";
  EXPECT_FALSE(panel_.visible);
  sea_.atSea = true;
  director_->ResetForBattle();
  EXPECT_EQ(sea_.shipControl, "hidden");
  EXPECT_TRUE(panel_.visible);
  // The leave reverses both changes of the start: the ship control comes back and the panel is
  // hidden again.
  director_->DropBattleState();
  EXPECT_EQ(sea_.shipControl, "shown");
  EXPECT_FALSE(panel_.visible);
}

TEST_F(StartLeaveTest, EveryStartLoadsTheHeadPicturesAndEveryLeaveGivesBackWhatTheBattleTook) {
  std::vector<MrgFixtureEntry> entries;
  // Entry n is n pixels wide, and 4 is left out on purpose. The fourth slot must then hold an
  // empty picture of width 0, and the pictures after it must keep their places.
  for (int32_t n : {1, 2, 3, 5, 6, 7})
    entries.push_back({Format("Thirteen%ds", n), MakeSolidPicture8Entry(n, 2, 0xF800)});
  dir_.Write("pic/Thirteen.mrg", MakeMrgArchive(entries));
  director_->ResetForBattle();
  const std::vector<int32_t> loaded = {1, 2, 3, 0, 5, 6, 7};  // the missing entry gives an empty picture
  EXPECT_EQ(HeadPictureWidths(), loaded);
  // A second start reuses the state and loads them again.
  TQM_Fight* fight = director_->Fight();
  // The pictures are freed by hand while the battle state stays, so finding them loaded again
  // proves that the start loads them even when it reuses the state.
  director_->Slots.FreeHeadPictures();
  director_->ResetForBattle();
  EXPECT_EQ(director_->Fight(), fight);
  EXPECT_EQ(HeadPictureWidths(), loaded);

  scene_.BattleWait = 1;
  qo_Role->BattleByte = 3;
  qo_Role->BattleValue = 900;
  FrameTick = 123456;
  // The second round has no battle state left, but the buttons, the sea windows and the panel must
  // be handled all the same. The leave may not depend on Fight() being there.
  for (int32_t leave = 0; leave < 2; ++leave) {  // with the state, then without one
    manager_.showQueue.clear();
    sea_.atSea = true;
    director_->DropBattleState();
    EXPECT_EQ(director_->Fight(), nullptr);
    EXPECT_EQ(manager_.showQueue.size(), 6u) << "the six main buttons are queued for showing";
    EXPECT_EQ(manager_.showQueue.front(), buttons_.front().get());
    EXPECT_EQ(sea_.shipControl, "shown");
    EXPECT_FALSE(panel_.visible);
    EXPECT_EQ(HeadPictureWidths(), std::vector<int32_t>(7, -1));
    EXPECT_EQ(scene_.BattleWait, 0);
    // The end of the battle is stamped with the current FrameTick, which was set to a recognisable
    // value above.
    EXPECT_EQ(manager_.battleEndTick, 123456u);
    EXPECT_EQ(qo_Role->BattleByte, 0);
    EXPECT_EQ(qo_Role->BattleValue, 0);
    // The panel and the ship control are set back so that the second leave has to change them
    // itself. BattleWait and the two role values are not refilled, so the second round shows just
    // that they stay 0.
    panel_.SetVisible(true);
    sea_.shipControl.clear();
  }
}

TEST_F(StartLeaveTest, OnlyAKindTenStartDropsTheOwnRolesArtsOfOtherSchools) {
  school_.school = 19;
  qo_Role->EquippedArts = {};
  // An art's number without its last two digits is compared with the school: 1901 gives 19 and may
  // stay, while 1201 gives 12 and is foreign to school 19.
  qo_Role->EquippedArts[0] = 1901;
  qo_Role->EquippedArts[1] = 1201;
  // Kind 1 runs first and must send no such message. Kind 10 sends exactly one, whose second byte,
  // 1, is the index of the foreign art; nothing is sent for index 0.
  for (const auto& [kind, sent] : {std::pair<uint8_t, std::string>{1, ""}, {10, "61 01 00 00"}}) {
    director_->BattleKind = kind;
    director_->ResetForBattle();
    std::string selections;
    // Messages with another first byte are skipped, so the check does not depend on what else a
    // start sends.
    for (const std::string& message : Sent())
      if (!message.empty() && message[0] == 0x61) selections += ToHex(message);
    EXPECT_EQ(selections, sent) << int{kind};
  }
}

}  // namespace
