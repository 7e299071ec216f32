// The boarding invitation: the guest rows by ship class, who may be picked (156/13), the guests sent off
// (156/29), and OK leading on to the crew jobs or the sail question (156/18).
#include "features/sea/boarding_invitation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "features/companions/pet.h"
#include "features/sea/boat_manager.h"
#include "features/sea/crew_job_window.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_live.h"
#include "features/transport/cart_manager.h"
#include "hud/standard_dialogs.h"
#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

// The one id stands for the own role, its player entry and the own ship, which makes the own
// person the ship's captain.
constexpr int32_t kInviteCaptain = 4321;
// 5001 is 0x1389, so it shows up as 89 13 00 00 in the expected messages, low byte first.
constexpr int32_t kInviteGuest = 5001;

// Puts the own person into the scene as captain of a class-3 ship. Most globals are set by scopes;
// the sender and the control window are set by hand in SetUp and must be cleared by hand in
// TearDown.
class CrewInvitationTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    role.SetOwnId(kInviteCaptain);
    players.AddPlayer(kInviteCaptain);
    own = men.EnterScene(100, 100);
    EnsureBoatManager().ownShipId = kInviteCaptain;
    boat_ = std::make_unique<TDox_CtrlBoat>();
    dox_CtrlBoat = boat_.get();
    boat_->shipClass = 3;
  }
  // The windows close while the ship, the persons and the window manager still exist. The control
  // window's global is cleared before the object is freed, so it does not dangle; after a test
  // that released boat_ the reset does nothing.
  void TearDown() override {
    CloseBoardingInvitation();
    if (Dox_AllotWork != nullptr) Dox_AllotWork->Close();
    manager.FlushQueues();
    dox_CtrlBoat = nullptr;
    boat_.reset();
    FreeBoatManager();
    men.LeaveScene();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }

  TDox_InvitManGetOnShip& Open() {
    OpenBoardingInvitation();
    EXPECT_NE(Dox_InvitManGetOnShip, nullptr);
    return *Dox_InvitManGetOnShip;
  }
  // Enters the person twice: the directory entry makes the id known and carries the name, the
  // scene entry carries the state that the invitation checks.
  Tqo_Man* Person(int32_t id, const std::string& name) {
    const int32_t slot = players.AddPlayer(id);
    players.GetPlayer(slot)->SetName(name);
    return men.GetMan(men.FindOrAddMan(id));
  }
  // A press on the pick label, then the armed click with the object under the pointer.
  void Pick(TDox_InvitManGetOnShip& window, const TObject* object) {
    window.MouseDown({}, window.left + 30, window.top + 60);
    manager.SetHover(object);
    window.PickPlayerClick();
  }

  // Members are destroyed in reverse order, so the scopes further down restore the globals before
  // the objects they point at are gone.
  Tqo_Role role;
  TickerNotices notices;
  Tqo_MenuHandler manager;
  Tqo_Cursor cursor;
  Tqo_PlayerManager players;
  Tqo_ManManager men;
  Tqo_OKCancelForm question;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_Cursor> cursorScope{qo_Cursor, &cursor};
  ScopedGlobal<Tqo_PlayerManager> playerScope{qo_PlayerManager, &players};
  ScopedGlobal<Tqo_ManManager> menScope{qo_ManManager, &men};
  ScopedGlobal<Tqo_OKCancelForm> questionScope{qo_OKCancelForm, &question};
  Tqo_Man* own = nullptr;
  std::unique_ptr<TDox_CtrlBoat> boat_;
};

TEST(CrewInvitationRows, GuestRowsFollowTheShipClass) {
  const int32_t expected[] = {0, 0, 1, 3, 4, 6, 6, 1, 0, 0};
  for (uint8_t shipClass = 0; shipClass <= 9; ++shipClass)
    EXPECT_EQ(TDox_InvitManGetOnShip::GuestRowsOfClass(shipClass), expected[shipClass]) << int{shipClass};
}

// One window serves all cases. A refused pick shows its notice and sends nothing; an accepted one
// sends 156/13 with the guest's id and shows none.
TEST_F(CrewInvitationTest, APickedPersonMustComeAloneAndMatchTheMerchantRule) {
  Tqo_Man* guest = Person(kInviteGuest, "Guest");
  Tqo_Group team;
  Tfy_Pet pet;
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* notice;  // empty: invited
  };
  const std::vector<Case> cases = {
      {"alone", [] {}, ""},
      {"in a team", [&] { guest->Team = &team; }, "此人在组队状态不能上船"},
      {"with a pet", [&] { guest->Pet = &pet; }, "宠物不能带上船"},
      {"with a mercenary", [&] { guest->SetSecondCart(1, "Hired"); }, "佣兵不能带上船"},
      {"escorting", [&] { guest->SetFirstCart(1); }, "运镖不能上船"},
      {"on a horse", [&] { guest->SetHorse(1); }, "带马不能上船"},
      {"a merchant", [&] { guest->SetProfession(11); }, "不能邀请商人"},
      {"a merchant by a merchant",
       [&] {
         // 140 and 18 differ from the 11 of the case above, yet both must count as merchants for
         // this invitation to go out.
         guest->SetProfession(140);
         own->SetProfession(18);
       },
       ""},
      {"no merchant by a merchant", [&] { own->SetProfession(138); }, "只能邀请商人"},
  };
  TDox_InvitManGetOnShip& window = Open();
  for (const Case& c : cases) {
    notices.texts.clear();
    c.arrange();
    Pick(window, guest);
    EXPECT_EQ(SentHex(), std::string(c.notice).empty() ? "9C 0D 89 13 00 00" : "") << c.name;
    EXPECT_EQ(notices.texts, std::string(c.notice).empty() ? std::vector<std::string>{}
                                                           : std::vector<std::string>{Utf8ToGb(c.notice)})
        << c.name;
    EXPECT_TRUE(window.visible) << c.name << ": every pick shows the window again";
    // Undoes whatever the case arranged. The guest belongs to men, which outlives the local team
    // and pet, so no pointer to them may stay behind.
    guest->Team = nullptr;
    guest->Pet = nullptr;
    guest->RemoveSecondCart();
    guest->RemoveFirstCart();
    guest->RemoveHorse();
    guest->SetProfession(0);
    own->SetProfession(0);
  }
}

TEST_F(CrewInvitationTest, OnlyAnotherKnownPersonCanBePicked) {
  TDox_InvitManGetOnShip& window = Open();
  window.MouseDown({}, window.left + 30, window.top + 60);
  EXPECT_EQ(cursor.cursorKind, TDox_InvitManGetOnShip::kPickCursorKind);
  EXPECT_FALSE(window.visible) << "hidden while the pointer picks";
  manager.SetHover(own);
  window.PickPlayerClick();
  EXPECT_TRUE(window.visible);
  Pick(window, &window);
  Tqo_Man stranger;
  stranger.PersonId = 6001;  // not in the player directory
  Pick(window, &stranger);
  // Covers three picks together: the own person, an object that is no person, and a person unknown
  // to the directory.
  EXPECT_EQ(SentHex(), "");
  // A known player who is not among the persons of the scene is invited without the checks.
  const int32_t slot = players.AddPlayer(6002);
  ASSERT_GE(slot, 0);
  Tqo_Man away;
  away.PersonId = 6002;
  // The horse would bring a refusal if the state were checked, so the message below (6002 is
  // 0x1772) shows that it was not.
  away.SetHorse(1);
  Pick(window, &away);
  EXPECT_EQ(SentHex(), "9C 0D 72 17 00 00");
}

// The press that arms the pick on a class-3 ship must leave the cursor and the window as they are
// here.
TEST_F(CrewInvitationTest, TheLoneShipHasNoPick) {
  boat_->shipClass = TDox_InvitManGetOnShip::kLoneShipClass;
  TDox_InvitManGetOnShip& window = Open();
  EXPECT_EQ(window.guestRows, 0);
  window.MouseDown({}, window.left + 30, window.top + 60);
  EXPECT_EQ(cursor.cursorKind, 0);
  EXPECT_TRUE(window.visible);
}

TEST_F(CrewInvitationTest, GuestsAreSentOffOneByOneOrAllAtOnce) {
  Person(kInviteGuest, "Ann");
  Person(kInviteGuest + 1, "Bo");
  Person(kInviteGuest + 2, "Cy");
  TDox_InvitManGetOnShip& window = Open();
  for (const char* name : {"Ann", "Bo", "Cy", "Gone"}) AddInvitedGuest(name);
  RemoveInvitedGuest("Gone");
  ASSERT_EQ(window.guests.size(), 3u);
  // A press on the second name asks; OK sends that guest off.
  window.MouseDown({}, window.left + 46, window.top + 25 + 80 + 4);
  EXPECT_EQ(question.text, GB("你是否要请") + "Bo" + GB("下船？"));
  question.Confirm();
  EXPECT_EQ(SentHex(), "9C 1D 8A 13 00 00");
  EXPECT_EQ(manager.modalWindow, &window);
  // Cancel sends off whoever is listed, in list order. Bo is named a second time because OK on the
  // question sent the message but left the name in the list.
  window.cancelButton->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "9C 1D 89 13 00 00 | 9C 1D 8A 13 00 00 | 9C 1D 8B 13 00 00");
  EXPECT_TRUE(window.guests.empty());
}

TEST_F(CrewInvitationTest, OkLeadsToTheCrewJobsWithGuestsOrToTheSailQuestion) {
  TDox_InvitManGetOnShip& window = Open();
  window.Confirm();
  EXPECT_EQ(question.text, GB("确定要出海吗？"));
  EXPECT_EQ(question.integerTag, 927);
  // Declining answers 156/18 with 2 and closes the invitation as well.
  question.Cancel();
  EXPECT_EQ(SentHex(), "9C 12 02");
  EXPECT_EQ(Dox_InvitManGetOnShip, nullptr);
  manager.FlushQueues();

  Open();
  // No person called Ann exists in this test: a name in the guest list is enough to lead to the
  // crew jobs.
  AddInvitedGuest("Ann");
  Dox_InvitManGetOnShip->okButton->MouseDown({}, 0, 0);
  EXPECT_EQ(Dox_InvitManGetOnShip, nullptr);
  ASSERT_NE(Dox_AllotWork, nullptr);
  EXPECT_EQ(Dox_AllotWork->mode, TDox_AllotWork::kModeBeforeSailing);
  EXPECT_EQ(SentHex(), "");
}

// The invitation and the crew job window belong to the ship: whichever way the control window closes
// (voyage over, own person put ashore, scene left), they go with it and nothing is sent.
TEST_F(CrewInvitationTest, TheInvitationAndCrewJobsCloseWithTheControlWindow) {
  InstallCrewWindowHooks();
  Open();
  OpenCrewJobWindow(TDox_AllotWork::kModeAtSea);
  ASSERT_NE(Dox_AllotWork, nullptr);
  Sent();
  // CloseWindow frees the object, so the unique_ptr has to give it up first; otherwise TearDown
  // would free it again.
  boat_.release()->CloseWindow();  // frees the window itself
  manager.FlushQueues();
  EXPECT_EQ(Dox_InvitManGetOnShip, nullptr);
  EXPECT_EQ(Dox_AllotWork, nullptr);
  EXPECT_EQ(dox_CtrlBoat, nullptr);
  EXPECT_EQ(SentHex(), "");
  // The hooks are globals that no scope restores, so they are emptied here to keep later tests
  // from running with them.
  CtrlCrewWindows = TCtrlCrewWindows{};
  CartRideHooks = TCartRideHooks{};
}

}  // namespace
