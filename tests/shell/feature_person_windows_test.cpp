// The map NPCs' marriage, person-pick, grave-action and bid services as the running client opens them:
// each question asks with its text and tag and its answer sends the request, each pick arms the person
// pointer whose click sends for the person under it, and the event-item clean-up and the bid reach the
// own bags and the guild directory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/org_manager.h"
#include "common/format.h"
#include "features/character/password_forms.h"
#include "hud/command_menu.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "shell/live_command_world.h"
#include "support/item_table_fixture.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

using W = TFeatureWindow;

// 6000 is 0x1770, and ids go out with the lowest byte first, so the requests aimed at the partner
// end in these four bytes.
constexpr int32_t kPartnerId = 6000;  // "70 17 00 00"

// Each ScopedGlobal is declared right after the object whose address it takes. Members are
// destroyed in reverse order, so the scope goes before its object does; keep the pairs in this
// order.
class PersonWindowsTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1001);
    InstallLiveCommandWorld();
  }
  // The form that the grave action opens is a heap object held by a global. It is taken out of the
  // manager before it is deleted, so the manager keeps no pointer to freed memory, and the base
  // class is torn down last.
  void TearDown() override {
    SetLiveCommandWorld(nullptr);
    if (qo_DeleteRoleForm != nullptr) {
      manager.RemoveWindow(qo_DeleteRoleForm);
      delete qo_DeleteRoleForm;
      qo_DeleteRoleForm = nullptr;
    }
    manager.FlushQueues();
    WorldHandlerTest::TearDown();
  }
  static void Open(W window, const std::vector<int32_t>& args = {}) {
    FeatureSpecialFunctions().OpenFeatureWindow(window, args);
  }
  // The pointer's click as the scene hands it over, with `hovered` under it.
  void ClickOn(Tqo_Man* hovered) {
    // The hovered person is set first because the callback is given only the button and a place,
    // not a person. With no callback armed, the assertion leaves this helper before the call, but
    // the calling test still goes on.
    manager.SetHover(hovered);
    ASSERT_TRUE(cursor.clickCallback) << "no click armed";
    cursor.clickCallback(mbLeft, {});
  }
  // Takes the waiting messages out, so a second call shows only what was sent since. Several
  // messages are joined with " | ", so comparing with one expected message also fails when an
  // extra one was sent.
  std::string Queued() {
    std::string all;
    for (const std::string& m : h.TakeQueued()) all += (all.empty() ? "" : " | ") + m;
    return all;
  }

  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  Tqo_CommandForm form;
  ScopedGlobal<Tqo_CommandForm> formScope{qo_CommandForm, &form};
  Tqo_TextInputForm input;
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
};

struct PersonQuestionCase {
  const char* name;
  W window;
  std::vector<int32_t> args;
  int32_t tag;
  const char* question;
  std::string sentOnYes;
};

TEST_F(PersonWindowsTest, EachQuestionAsksWithItsTagAndItsYesSendsTheRequest) {
  // The spouse's name matches the person added next, whose id the divorce request then carries
  // after 8A 0B.
  qo_Role->SpouseName = "Wife";
  AddPerson(kPartnerId, "Wife");
  const PersonQuestionCase cases[] = {
      {"sect marriage, booking", W::AskSectMarriage, {0}, 0, "贵门派结婚会触发叛派，确定要结婚吗？", "8A 01"},
      {"divorce of the spouse online", W::AskDivorce, {}, 0, "你确定要离婚吗？", "8A 0B 70 17 00 00"},
      {"paid divorce", W::AskPaidDivorce, {}, 0, "你确定要离婚吗？", "8A 12"},
  };
  for (const PersonQuestionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each question is opened twice: the first is declined and must leave the queue empty, so the
    // request seen after the second can only come from the yes.
    Open(c.window, c.args);
    // The literals here are UTF-8 while the question holds GB bytes, so they are converted before
    // the comparison.
    EXPECT_EQ(question.text, Utf8ToGb(c.question));
    EXPECT_EQ(question.integerTag, c.tag);
    question.Cancel();
    EXPECT_EQ(Queued(), "") << "no is no request";
    Open(c.window, c.args);
    question.Confirm();
    EXPECT_EQ(Queued(), c.sentOnYes);
  }
  EXPECT_EQ(hud.TakeNotices(), "");
}

// With argument 1 the yes sends nothing yet, unlike argument 0, whose yes sends 8A 01 at once: the
// partner must first be clicked.
TEST_F(PersonWindowsTest, TheSectMarriageBeforeThePickArmsThePersonPointerOnYes) {
  Open(W::AskSectMarriage, {1});
  EXPECT_EQ(question.integerTag, 1);
  question.Confirm();
  EXPECT_EQ(cursor.cursorKind, 6);
  EXPECT_TRUE(cursor.clickCallback);
  EXPECT_EQ(hud.TakeNotices(), GB("请慎重点选你的结婚对象") + "|");
  EXPECT_EQ(Queued(), "");
}

struct PersonPickCase {
  const char* name;
  W window;
  std::string sent;  // for the partner; the own person and nobody send nothing
  std::string notice;
};

TEST_F(PersonWindowsTest, APickArmsThePersonPointerAndItsClickSendsForTheClickedPerson) {
  Tqo_Man& partner = AddPerson(kPartnerId, "Partner");
  const PersonPickCase cases[] = {
      {"proposal", W::PickMarriagePartner, "8A 06 70 17 00 00", GB("讯息已送出等待回应") + "|"},
      {"person sent", W::PickPersonToSend, "8A 0E 70 17 00 00", ""},
      {"person information", W::PickPersonInfo, "31 B3 01 70 17 00 00", ""},
  };
  for (const PersonPickCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cast gives the null pointer the same type as its neighbours, without which the braced
    // list has no common element type.
    for (Tqo_Man* clicked : {own, static_cast<Tqo_Man*>(nullptr), &partner}) {
      // The pointer is put back to an unarmed state, so kind 6 and the callback must come from
      // this opening and not from the previous pass.
      cursor.ArmClickAction(nullptr);
      cursor.SetKind(0);
      Open(c.window);
      EXPECT_EQ(cursor.cursorKind, 6);
      ClickOn(clicked);
      EXPECT_EQ(Queued(), clicked == &partner ? c.sent : "");
      EXPECT_EQ(hud.TakeNotices(), clicked == &partner ? c.notice : "");
    }
  }
}

TEST_F(PersonWindowsTest, TheGraveActionOpensThePasswordConfirmationForItsAction) {
  // The first form is not closed before the second action opens, so the action shown must follow
  // the latest request.
  for (const int32_t action : {caSceneAction, caGiveAwayChild}) {
    Open(W::DeleteRole, {action});
    ASSERT_NE(qo_DeleteRoleForm, nullptr);
    EXPECT_EQ(qo_DeleteRoleForm->action, static_cast<uint32_t>(action));
    EXPECT_TRUE(qo_DeleteRoleForm->visible);
  }
}

TEST_F(PersonWindowsTest, TheBidAsksThePriceForTheTargetHeadquarters) {
  Open(W::SetBidTarget, {4});
  Open(W::AskBidPrice, {4});
  EXPECT_EQ(input.text, GB("请输入要竞标的价钱"));
  ASSERT_TRUE(input.numberAnswer);
  input.numberAnswer(true, 500);
  // substr(3) drops the first byte's two digits and a space, and throws if nothing was queued. The
  // rest is 02, target 4, then the price in eight bytes, lowest first: 500 is 0x1F4, so F4 01 and
  // six zeros.
  EXPECT_EQ(Queued().substr(3), "02 04 F4 01 00 00 00 00 00 00");
  input.numberAnswer(false, 500);
  input.numberAnswer(true, -1);
  EXPECT_EQ(Queued(), "") << "cancelled, and no number";
}

TEST_F(PersonWindowsTest, TheCleanUpRemovesTheEventItemsOfBagsThreeAndFiveOnly) {
  ItemTableFixture items;
  // Bag 3 (kind 18) and bag 5 (kind 40) items, each with its defined grade.
  const std::vector<std::pair<uint16_t, uint8_t>> held = {{40543, 18}, {40544, 18}, {40718, 18}, {40719, 18},
                                                          {50804, 40}, {50805, 40}, {50999, 40}, {53001, 40},
                                                          {53047, 40}, {53048, 40}};
  for (const auto& [item, kind] : held) {
    items.Add({.id = item, .kind = kind, .maxUses = 3});
    ASSERT_TRUE(qo_Role->AddItem(item, 0, 3, kSlotNormal)) << item;
  }
  // A second piece of one event item, and one whose grade is not the defined one.
  items.Add({.id = 40600, .kind = 18, .maxUses = 3});
  // Both pieces of 40544 must go. 40600 lies between the removed 40544 and 40718 but is added with
  // grade 1 instead of 3, so it stays.
  ASSERT_TRUE(qo_Role->AddItem(40544, 0, 3, kSlotNormal));
  ASSERT_TRUE(qo_Role->AddItem(40600, 0, 1, kSlotNormal));
  Open(W::RemoveEventItems);
  std::vector<uint16_t> left;
  // BagLength is indexed from 0 and BagAt takes the bag number, hence bag - 1 in one and bag in
  // the other. Empty slots hold item 0 and are passed over.
  for (const int32_t bag : {3, 5})
    for (int32_t i = 0; i < qo_Role->BagLength[static_cast<size_t>(bag - 1)]; ++i)
      if (const uint16_t item = qo_Role->BagAt(bag)[static_cast<size_t>(i)].item) left.push_back(item);
  // The survivors sit just outside the removed numbers: 40543 and 40719 around 40544 to 40718, and
  // 50804 and 53048 around 50805 to 53047.
  EXPECT_EQ(left, (std::vector<uint16_t>{40543, 40719, 40600, 50804, 53048}));
}

}  // namespace
