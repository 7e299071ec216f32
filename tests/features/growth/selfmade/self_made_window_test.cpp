// The self-made art creation window as the server's 182 messages drive it: the opening, the category and
// weapon-kind steps with their refusals, the solo setting with the reference list and the name rules,
// the hand-over to the light choice, the combined creation with the partner pick and both sides'
// confirmations, and the cancellations each close sends or does not send.
#include "features/growth/selfmade/self_made_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/growth/growth_live.h"
#include "features/growth/selfmade/light_board.h"
#include "hud/command_menu.h"
#include "hud/hud_windows.h"
#include "platform/screen_cursors.h"
#include "scene/scene_ctrl.h"
#include "services/battle_services.h"
#include "services/scene_services.h"
#include "support/art_table_writers.h"
#include "support/cursor_file_writer.h"
#include "support/hex_bytes.h"
#include "support/item_table_fixture.h"
#include "support/null_battle_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kCreatorOwn = WorldHandlerTest::kWorldOwnId;
constexpr int32_t kWugonPartner = 70600;
constexpr uint16_t kSwordItem = 2101;
constexpr uint16_t kBladeItem = 2201;
constexpr uint16_t kGloveItem = 18005;
constexpr uint16_t kSwordArt = 1201;
constexpr uint16_t kWeakSwordArt = 1202;
constexpr uint8_t kSwordCode = 2;

// Notices in order and the questions asked, with their answers kept to be given by the test.
class WugonHud : public NoticeRecordingHud {
 public:
  void AskWithTag(int32_t tag, const std::string& question,
                  std::function<void(bool, int32_t)> answer) override {
    asked.push_back(Format("%d ", tag) + question);
    lastAnswer = std::move(answer);
    lastTag = tag;
  }
  void Answer(bool ok) {
    auto answer = std::move(lastAnswer);
    lastAnswer = nullptr;
    ASSERT_TRUE(answer);
    answer(ok, lastTag);
  }
  std::vector<std::string> asked;
  std::function<void(bool, int32_t)> lastAnswer;
  int32_t lastTag = 0;
};

class SelfMadeWindowTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    WorldHandlerTest::SetUp();
    StartWorld(hud, kCreatorOwn, 1);
    items.Add({.id = kSwordItem, .kind = 2});
    items.Add({.id = kBladeItem, .kind = 1});
    items.Add({.id = kGloveItem, .kind = 7});
    Tqo_Role& role = *qo_Role;
    role.EquippedArts[kSwordCode] = kSwordArt;
    role.BasicSkills[kSwordCode].level = 100;
    role.BasicSkills[5].level = 100;  // the basic inner force
    role.Equipment[Tqo_Role::kWeaponSlotIndex].item = kSwordItem;
    role.Arts[0] = ArtRecord{0, 61, 0, kSwordArt};
    role.Arts[1] = ArtRecord{0, 59, 0, kWeakSwordArt};
    role.ArtCount = 2;
  }
  void TearDown() override {
    if (Dox_MainWugon != nullptr) Dox_MainWugon->CloseForm();
    CloseLightChoice();
    manager.FlushQueues();
    WorldHandlerTest::TearDown();
  }
  bool Server(const std::string& body) { return Send(182, body); }
  std::string Notices() { return hud.TakeNotices(); }
  std::string Sent() {
    std::string all;
    for (const std::string& message : h.TakeQueued()) all += (all.empty() ? "" : " | ") + message;
    return all;
  }
  // A click on the row of the window's pop-up, opened by its drop-down.
  void Choose(int32_t row) {
    ASSERT_NE(Dox_MainWugon, nullptr);
    Press(Dox_MainWugon->dropButton);
    TDox_WugonPop& pop = *Dox_MainWugon->popup;
    pop.MouseDown({}, pop.left + 10, pop.top + 22 + 20 * row + 5);
  }
  // A press as a fresh click (a button ignores presses while it shows its pressed frame).
  void Press(Tqo_Button* button) {
    ASSERT_NE(button, nullptr);
    button->state = 0;
    button->MouseDown({}, 0, 0);
  }
  // The server's opening, the solo category and the sword through to the self-challenge question.
  void ReachSelfChallenge(uint8_t categoryRow) {
    ASSERT_TRUE(Server(HexBytes("12 00")));
    Choose(categoryRow);
    Press(Dox_MainWugon->okButton);
    Choose(0);  // 剑
    Press(Dox_MainWugon->okButton);
  }

  WugonHud hud;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &GrowthLive()};
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  TVO_KFManager catalogue{
      {MakeArtName(kSwordArt, "Cloud"), MakeArtName(kWeakSwordArt, "Mist"), MakeArtName(1301, "Fist")},
      {},
      {MakeArtAttributes({.art = kSwordArt, .kinds = {3, 0, 0}}),
       MakeArtAttributes({.art = kWeakSwordArt, .kinds = {0, 3, 0}}),
       MakeArtAttributes({.art = 1301, .kinds = {12, 0, 0}})}};
  ScopedGlobal<TVO_KFManager> catalogueScope{KFManager, &catalogue};
  ItemTableFixture items;
};

TEST(SelfMadeNameRules, ExcludedCodesBlanksAndBrokenCharactersMakeANameInvalid) {
  ASSERT_EQ(GB("瓶"), "\xC6\xBF");
  struct Case {
    std::string name;
    bool invalid;
  };
  const Case cases[] = {
      {GB("流云剑"), false},
      {"Cloud", false},
      {GB("玉瓶剑"), true},  // C6BF is excluded although an ordinary character
      {"\xA1\x40"
       "AB",
       true},  // lead byte first: A140
      {"\x40\xA1"
       "AB",
       false},  // the same bytes the other way round are two plain bytes and a pair
      {"Cl oud", true},
      {std::string("Cl\0ud", 5), true},
      {"Cloud\xB0", true},         // ends inside a double-byte character
      {"\xFC\x61\xFC\x62", true},  // the last of the 60 codes
  };
  for (const Case& c : cases) EXPECT_EQ(TDox_MainWugon::IsInvalidArtName(c.name), c.invalid) << ToHex(c.name);
  int32_t excluded = 0;
  for (int32_t lead = 0x80; lead <= 0xFF; ++lead)
    for (int32_t trail = 0; trail <= 0xFF; ++trail)
      excluded += TDox_MainWugon::IsInvalidNameChar(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail));
  EXPECT_EQ(excluded, 60);
}

TEST_F(SelfMadeWindowTest, WeaponKindChoicesAreCheckedInOrderAgainstTheSetsLevel) {
  struct Case {
    const char* name;
    uint8_t set;
    int32_t row;
    uint16_t weapon;
    uint16_t equipped;
    uint16_t level;
    std::string notice;
  };
  const std::string swordLevel = GB("基本剑法等级必须");
  const Case cases[] = {
      {"art not equipped", 1, 0, kSwordItem, 0, 100, GB("此类武功尚未装备")},
      {"blade in hand for the sword", 1, 0, kBladeItem, kSwordArt, 100, GB("自创武功必须搭配相对应的武器")},
      {"no weapon for the sword", 1, 0, 0, kSwordArt, 100, GB("自创武功必须搭配相对应的武器")},
      {"set 2 needs 80", 2, 0, kSwordItem, kSwordArt, 79, swordLevel + "80" + GB("级")},
      {"set 3 needs 100", 3, 0, kSwordItem, kSwordArt, 99, swordLevel + "100" + GB("级")},
      {"set 2 at 80", 2, 0, kSwordItem, kSwordArt, 80, ""},
      {"palm with nothing in hand", 1, 3, 0, kSwordArt, 60, ""},
      {"palm with a glove", 1, 3, kGloveItem, kSwordArt, 60, ""},
      {"palm with a sword", 1, 3, kSwordItem, kSwordArt, 60, GB("自创武功必须搭配相对应的武器")},
  };
  Tqo_Role& role = *qo_Role;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    commands.selfMade.setNumber = c.set;
    commands.selfMade.artField = 0;
    role.Equipment[Tqo_Role::kWeaponSlotIndex].item = c.weapon;
    role.EquippedArts[kSwordCode] = c.equipped;
    role.EquippedArts[11] = c.equipped;
    role.BasicSkills[kSwordCode].level = c.level;
    role.BasicSkills[11].level = c.level;
    OpenSelfMadeStep(TDox_MainWugon::kWeaponStep, 1);
    Choose(c.row);
    EXPECT_EQ(Notices(), c.notice.empty() ? "" : c.notice + "|");
    EXPECT_EQ(Dox_MainWugon->chosenText.empty(), !c.notice.empty());
    EXPECT_EQ(commands.selfMade.artField, c.notice.empty() ? c.level : 0);
    Dox_MainWugon->CloseForm();
    manager.FlushQueues();
  }
  EXPECT_EQ(Sent(), "") << "closing the first two steps sends nothing";
}

TEST_F(SelfMadeWindowTest, SoloCreationRunsFromTheOpeningToTheLightChoice) {
  ReachSelfChallenge(0);
  // The sword passes with a reference art of level 60 or more: the window hides and asks for the fight.
  ASSERT_NE(Dox_MainWugon, nullptr);
  EXPECT_EQ(Dox_MainWugon->step, TDox_MainWugon::kWeaponStep);
  EXPECT_FALSE(Dox_MainWugon->visible);
  ASSERT_EQ(hud.asked.size(), 1u);
  EXPECT_EQ(hud.asked[0], "2 " + GB("自创武功前，必须自我挑战成功，你现在是否愿意接受跟自己战斗？"));
  EXPECT_EQ(commands.selfMade.setNumber, 1);
  EXPECT_EQ(commands.selfMade.artField, 100);

  // The own fight won: step 3 lists the sword arts with their levels.
  ASSERT_TRUE(Server(HexBytes("07 01 01")));
  TDox_MainWugon* solo = Dox_MainWugon;
  ASSERT_NE(solo, nullptr);
  EXPECT_EQ(solo->step, TDox_MainWugon::kSoloStep);
  EXPECT_TRUE(solo->visible && manager.modal);
  EXPECT_EQ(solo->popup->rowTexts, (std::vector<std::string>{"Cloud", "Mist"}));
  EXPECT_EQ(solo->artLevels, (std::vector<int32_t>{61, 59}));
  // A reference below level 60 is refused; create without a reference does nothing.
  Choose(1);
  EXPECT_EQ(Notices(), GB("参考武学等级必须60级以上") + "|");
  solo->editor->SetText("Rain");
  Press(solo->createButton);
  EXPECT_EQ(Notices(), "");
  EXPECT_EQ(Dox_LightForm, nullptr);
  Choose(0);
  EXPECT_EQ(solo->referenceId, kSwordArt);

  // Names: an excluded character, a taken name (emptied), then blanks removed before the test.
  solo->editor->SetText(GB("玉瓶"));
  Press(solo->createButton);
  EXPECT_EQ(Notices(), GB("请正确输入武功名称") + "|");
  solo->editor->SetText("Mist");
  Press(solo->createButton);
  EXPECT_EQ(Notices(), GB("武功名称已经有人命名") + "|");
  EXPECT_EQ(solo->editor->Text(), "");
  solo->editor->SetText("Rain Sword");
  Press(solo->createButton);
  EXPECT_EQ(Notices(), "");

  // The hand-over: the light choice with its light level, scene mode 11, the window closed without a
  // cancellation.
  EXPECT_EQ(Dox_MainWugon, nullptr);
  ASSERT_NE(Dox_BuildLight, nullptr);
  ASSERT_NE(Dox_LightForm, nullptr);
  EXPECT_EQ(Dox_BuildLight->artName, "RainSword");
  EXPECT_EQ(Dox_BuildLight->purpose, kSelfMadeSolo);
  EXPECT_EQ(Dox_BuildLight->kind, kSwordCode);
  EXPECT_EQ(Dox_BuildLight->lightLevel, 32);  // (100 + 100 + 18 × 61) / 40 = 32.45
  EXPECT_EQ(Dox_BuildLight->rowCount, 8);
  EXPECT_EQ(Dox_LightForm->soundNumbers.size(), 30u);
  EXPECT_EQ(qo_SceneCtrl->SceneMode, smLightBuilding);
  EXPECT_EQ(Sent(), "");
}

TEST_F(SelfMadeWindowTest, StepsEndWithOrWithoutACancellation) {
  // No reference art of the weapon: the notice and the window closed, nothing sent.
  qo_Role->Arts[0].level = 59;
  ReachSelfChallenge(0);
  EXPECT_EQ(Notices(), GB("身上没有符合此种类的武功或等级不足60级") + "|");
  EXPECT_EQ(Dox_MainWugon, nullptr);
  EXPECT_TRUE(hud.asked.empty());
  EXPECT_EQ(Sent(), "");
  // The own fight lost: the notice, the window closed, one cancellation.
  qo_Role->Arts[0].level = 61;
  ReachSelfChallenge(0);
  ASSERT_TRUE(Server(HexBytes("07 01 02")));
  EXPECT_EQ(Notices(), GB("自我挑战失败") + "|");
  EXPECT_EQ(Dox_MainWugon, nullptr);
  EXPECT_EQ(Sent(), "96 0A");
  // Step 3 closed by its close box sends 10; the battle start of another kind closes it too.
  OpenSelfMadeStep(TDox_MainWugon::kSoloStep, kSwordCode);
  Press(Dox_MainWugon->closeBox);
  EXPECT_EQ(Sent(), "96 0A");
  EXPECT_EQ(Dox_MainWugon, nullptr);
  // Step 4: the partner's window has no close box or editor; the server's end closes it silently,
  // the creator's close sends 10.
  OpenSelfMadeStep(TDox_MainWugon::kCombinedStep, TDox_MainWugon::kPartner);
  EXPECT_EQ(Dox_MainWugon->closeBox, nullptr);
  EXPECT_EQ(Dox_MainWugon->editor, nullptr);
  ASSERT_TRUE(Server(HexBytes("0B 02")));
  EXPECT_EQ(Notices(), GB("对方离线，自创武功失败") + "|");
  EXPECT_EQ(Dox_MainWugon, nullptr);
  EXPECT_EQ(Sent(), "");
  OpenSelfMadeStep(TDox_MainWugon::kCombinedStep, TDox_MainWugon::kCreator);
  Press(Dox_MainWugon->closeBox);
  EXPECT_EQ(Sent(), "96 0A");
  // The opening with three sets held opens nothing.
  ASSERT_TRUE(Server(HexBytes("12 03")));
  EXPECT_EQ(Notices(), GB("自创武功套数已满，每个人最多3套") + "|");
  EXPECT_EQ(Dox_MainWugon, nullptr);
}

TEST_F(SelfMadeWindowTest, ThePartnerPickAsksAgainRefusesOrSendsTheInvitation) {
  ReachSelfChallenge(1);
  ASSERT_TRUE(Server(HexBytes("07 01 01")));
  // Combined: the window hides, the kind is kept and the partner is asked for.
  ASSERT_NE(Dox_MainWugon, nullptr);
  EXPECT_FALSE(Dox_MainWugon->visible);
  EXPECT_EQ(commands.selfMade.combinedKind, kSwordCode);
  ASSERT_EQ(hud.asked.back(), "0 " + GB("请邀请合体技对象"));
  // Yes: the partner cursor file is loaded into slot 50 and the pointer takes that kind.
  CursorFixtureImage arrow;
  arrow.width = arrow.height = 2;
  arrow.pixels = {0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000};
  h.root.Write("cursor/cur24_02.ani", MakeCursorFile({arrow}));
  hud.Answer(true);
  EXPECT_EQ(cursor.cursorKind, 50);
  EXPECT_NE(ScreenCursors().Slot(50), nullptr);

  Tqo_Man& partner = AddPerson(kWugonPartner, "Yun");
  Tqo_Group team;
  // The pick is the pointer's armed action.
  struct Case {
    const char* name;
    const Tqo_Man* pointed;
    Tqo_Group* team;
    uint16_t weapon;
    std::string notice;
    bool askedAgain;
  };
  const Case cases[] = {
      {"nobody under the pointer", nullptr, nullptr, kSwordItem, "", true},
      {"the own person", own, nullptr, kSwordItem, "", false},
      {"a person in a team", &partner, &team, kSwordItem, GB("组队状态不能邀请") + "|", true},
      {"another weapon", &partner, nullptr, kBladeItem, GB("对方装备武器不符") + "|", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t asked = hud.asked.size();
    partner.Team = c.team;
    partner.WornItems[2].item = c.weapon;
    manager.SetHover(c.pointed);
    Dox_MainWugon->PickPartner();
    EXPECT_EQ(Notices(), c.notice);
    EXPECT_EQ(hud.asked.size(), asked + (c.askedAgain ? 1 : 0));
    EXPECT_EQ(Sent(), "");
  }
  partner.Team = nullptr;
  partner.WornItems[2].item = kSwordItem;
  manager.SetHover(&partner);
  Dox_MainWugon->PickPartner();
  EXPECT_EQ(Notices(), GB("讯息已送出，等待对方回应") + "|");
  EXPECT_EQ(Sent(), ToHex("\x96\x05" + Int32ToLeBytes(kWugonPartner) + "\x02"));
  EXPECT_EQ(commands.selfMade.invitePending, 1);
  EXPECT_EQ(qo_Role->ComboArtFlag, 1);
  manager.SetHover(nullptr);
  // No to the question: the kind is cleared, 10 sent, the window closed.
  hud.Answer(false);
  EXPECT_EQ(commands.selfMade.combinedKind, 0);
  EXPECT_EQ(Sent(), "96 0A");
  EXPECT_EQ(Dox_MainWugon, nullptr);
}

// The battle side of the pointer's right click on the partner pointer: the question asked again.
struct WugonAskingBattle : TNullBattleServices {
  void AskComboArtInvitation(const std::string& /*text*/) override { AskForSelfMadePartner(); }
};

// A right click gives up the partner pick: the pointer is the arrow again and aims at nothing, so that
// the question asked again takes its clicks, and its Cancel sends the cancellation.
TEST_F(SelfMadeWindowTest, ARightClickOnThePartnerPointerLeavesTheQuestionBoxAnswerable) {
  ReachSelfChallenge(1);
  ASSERT_TRUE(Server(HexBytes("07 01 01")));
  CursorFixtureImage arrow;
  arrow.width = arrow.height = 2;
  arrow.pixels = {0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000};
  h.root.Write("cursor/cur24_02.ani", MakeCursorFile({arrow}));
  hud.Answer(true);
  EXPECT_EQ(cursor.cursorKind, 50);
  EXPECT_TRUE(cursor.armed);
  EXPECT_FALSE(cursor.targeting);

  WugonAskingBattle battle;
  ScopedGlobal<TBattleServices> battleScope{BattleServices, &battle};
  const size_t asked = hud.asked.size();
  manager.MouseDown(mbRight, 0, 400, 300);
  manager.MouseUp(mbRight, 0, 400, 300);
  EXPECT_EQ(cursor.cursorKind, 0);
  EXPECT_FALSE(cursor.armed);
  EXPECT_FALSE(cursor.targeting);
  ASSERT_EQ(hud.asked.size(), asked + 1);
  EXPECT_EQ(hud.asked.back(), "0 " + GB("请邀请合体技对象"));
  EXPECT_EQ(Sent(), "");

  // The question in the shared box, its Cancel clicked with the mouse.
  manager.AddWindow(&question);
  question.AskWithTag(0, GB("请邀请合体技对象"), std::move(hud.lastAnswer));
  const TPoint at = question.cancelButton->ScreenPosition();
  const int32_t x = at.X + question.cancelButton->width / 2;
  const int32_t y = at.Y + question.cancelButton->height / 2;
  // The button has no picture here to hit-test: the pointer is placed over it by hand.
  manager.RefreshHitTest(x, y);
  manager.SetHover(question.cancelButton);
  manager.MouseDown(mbLeft, 0, x, y);
  manager.MouseUp(mbLeft, 0, x, y);
  manager.RemoveWindow(&question);
  EXPECT_EQ(Sent(), "96 0A");
  EXPECT_EQ(commands.selfMade.combinedKind, 0);
  EXPECT_EQ(Dox_MainWugon, nullptr);
}

TEST_F(SelfMadeWindowTest, BothSidesConfirmTheirReferencesAndTheCreatorHandsOverTheCombinedArt) {
  commands.selfMade.combinedKind = kSwordCode;
  commands.selfMade.artField = 100;
  AddPerson(kWugonPartner, "Yun");
  const std::string ids = Int32ToLeBytes(kCreatorOwn) + Int32ToLeBytes(kWugonPartner);
  // Both fights won; the own id first makes the creator's window.
  ASSERT_TRUE(Server("\x07\x02\x01" + ids));
  TDox_MainWugon* creator = Dox_MainWugon;
  ASSERT_NE(creator, nullptr);
  EXPECT_EQ(creator->role, TDox_MainWugon::kCreator);
  EXPECT_EQ(creator->creatorName, "me");
  EXPECT_EQ(creator->partnerName, "Yun");
  EXPECT_EQ(creator->popup->rowTexts, (std::vector<std::string>{"Cloud", "Mist"}));
  // Step 4 takes a reference below 60 as well.
  Choose(1);
  EXPECT_EQ(Notices(), "");
  Choose(0);
  creator->editor->SetText(GB("玉瓶"));
  Press(creator->okButton);
  EXPECT_EQ(Notices(), GB("请正确输入武功名称") + "|");
  EXPECT_TRUE(hud.asked.empty());
  creator->editor->SetText("Storm");
  Press(creator->okButton);
  ASSERT_EQ(hud.asked.size(), 1u);
  EXPECT_EQ(hud.asked[0], "0 " + GB("确定选择参考「") + "Cloud" + GB("」武功？"));
  hud.Answer(true);
  EXPECT_EQ(Sent(), ToHex("\x96\x07" + Int32ToLeBytes(kWugonPartner) + Int16ToLeBytes(kSwordArt) + "Storm"));
  EXPECT_EQ(creator->confirmed, 1);
  EXPECT_TRUE(manager.modal);
  // Confirmed: the drop-down no longer opens; create waits for the other side.
  Press(creator->createButton);
  EXPECT_EQ(Notices(), GB("对方尚未确认") + "|");
  ASSERT_TRUE(Server("\x08" + Int16ToLeBytes(1301)));
  EXPECT_EQ(creator->otherReferenceName, "Fist");
  Press(creator->createButton);
  ASSERT_NE(Dox_BuildLight, nullptr);
  EXPECT_EQ(Dox_BuildLight->purpose, kSelfMadeCombined);
  EXPECT_EQ(Dox_BuildLight->otherReferenceId, 1301);
  EXPECT_EQ(Dox_BuildLight->kind, kSwordCode);
  EXPECT_EQ(Dox_MainWugon, nullptr);
  EXPECT_EQ(Sent(), "");
  // The server's result of the combined art closes the light choice too.
  ASSERT_TRUE(Server(HexBytes("0A 01")));
  EXPECT_EQ(Notices(), GB("自创合体技成功") + "|");
  EXPECT_EQ(Dox_LightForm, nullptr);
  EXPECT_EQ(Dox_BuildLight, nullptr);

  // The partner's side: its confirmation names the creator; the creator's name arrives with his choice.
  ASSERT_TRUE(Server("\x07\x02\x01" + Int32ToLeBytes(kWugonPartner) + Int32ToLeBytes(kCreatorOwn)));
  TDox_MainWugon* partner = Dox_MainWugon;
  ASSERT_NE(partner, nullptr);
  EXPECT_EQ(partner->role, TDox_MainWugon::kPartner);
  Choose(0);
  Press(partner->okButton);
  hud.Answer(true);
  EXPECT_EQ(Sent(), ToHex("\x96\x07" + Int32ToLeBytes(kWugonPartner) + Int16ToLeBytes(kSwordArt)));
  ASSERT_TRUE(Server("\x08" + Int16ToLeBytes(1301) + "Storm"));
  EXPECT_EQ(partner->artName, "Storm");
  // A choice cut short is not read.
  EXPECT_FALSE(Server("\x08\x01"));
}

}  // namespace

namespace {

TEST_F(SelfMadeWindowTest, ANewArtIsSkippedWhenEveryRecordIsUsedAndItsCostStopsAtZero) {
  Tqo_Role& role = *qo_Role;
  for (size_t i = 0; i < role.Arts.size(); ++i)
    role.Arts[i] = ArtRecord{0, 10, 0, static_cast<uint16_t>(2000 + i)};
  role.ArtCount = static_cast<uint8_t>(role.Arts.size());
  role.LearningPoints = 65000;
  ASSERT_TRUE(Server("\x0F" + Int16ToLeBytes(10001) + Int16ToLeBytes(30)));
  EXPECT_EQ(role.FindArtRecord(10001), nullptr);
  EXPECT_EQ(role.ArtCount, role.Arts.size());
  EXPECT_EQ(role.LearningPoints, 0);
  // A record of the art already held takes the level.
  ASSERT_TRUE(Server("\x0F" + Int16ToLeBytes(2003) + Int16ToLeBytes(30)));
  EXPECT_EQ(role.FindArtRecord(2003)->level, 30);
}

}  // namespace

namespace {

TEST(SelfMadeCommandState, TheHudKeepsTheCreationStateInTheCommandWindow) {
  THudWindows display;
  {
    Tqo_CommandForm commands;
    ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
    ASSERT_EQ(SelfMadeCommand(), &commands.selfMade);
    display.SetCommandPendingTarget(11);
    display.SetComboPartnerId(70600);
    EXPECT_EQ(commands.selfMade.combinedKind, 11);
    EXPECT_EQ(commands.selfMade.partnerId, 70600);
    EXPECT_FALSE(display.ComboInviteFlag());
    commands.selfMade.invitePending = 1;
    EXPECT_TRUE(display.ComboInviteFlag());
    display.ClearComboInviteFlag();
    EXPECT_EQ(commands.selfMade.invitePending, 0);
  }
  // Before the command window exists nothing is kept and no invitation is pending.
  ScopedGlobal<Tqo_CommandForm> none{qo_CommandForm, nullptr};
  EXPECT_EQ(SelfMadeCommand(), nullptr);
  display.SetComboPartnerId(5);
  EXPECT_FALSE(display.ComboInviteFlag());
}

}  // namespace
