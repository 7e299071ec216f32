// The password confirmation and change-password windows: the bytes of every action's message, the two
// layouts, the upper-cased confirmation texts, the change-password checks, and editors that never keep a
// password after OK or Cancel.
#include "features/character/password_forms.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/format.h"
#include "services/growth_services.h"
#include "services/list_window_services.h"
#include "services/shell_services.h"
#include "support/catalogue_test.h"
#include "support/null_growth_services.h"
#include "support/null_hud_services.h"
#include "support/null_list_window_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

// One object answers for all four service interfaces the windows call, so a single test can preset
// what they ask for and look at what they did. The fixture points the four global service pointers
// at it.
class AccountNeighbours : public TNullShellServices,
                          public TNullGrowthServices,
                          public TNullListWindowServices,
                          public TNullHudServices {
 public:
  void SendPasswordChange(const std::string& oldPassword, const std::string& newPassword,
                          const std::string& secondCode) override {
    // Goes on to the fixture's message sender, so the tests compare real message bytes and not
    // just the three arguments.
    if (qo_MsgSender != nullptr) qo_MsgSender->SendChangePassword(oldPassword, newPassword, secondCode);
  }
  // Returning false leaves the three output arguments untouched, and the confirmation of action 3
  // then sends nothing.
  bool SkillDeletionChoice(uint8_t& mode, std::string& chosenSkills,
                           std::vector<std::string>& levels) override {
    if (!skillWindow) return false;
    mode = 2;
    chosenSkills = "SK";
    // Each entry ends a message of its own: 01 02 closes the first A0 05 message and 03 04 the
    // second.
    levels = {std::string("\x01\x02", 2), std::string("\x03\x04", 2)};
    return true;
  }
  void FreeSkillDeletionWindow() override { skillWindowFreed = true; }
  std::string MigrationTarget() override { return target; }
  void ClearMigrationTarget() override { target.clear(); }
  void PostTickerNotice(const std::string& text, int32_t /*colour*/) override { tickers.push_back(text); }

  bool skillWindow = true;
  bool skillWindowFreed = false;
  // Ends the message of action 8 as 53 39, with no length byte before it.
  std::string target = "S9";
  std::vector<std::string> tickers;
};

class PasswordFormsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // A plain member would be set during construction, and the base SetUp would then overwrite it.
    // Filling the optional here makes this object the last one in the slot.
    hudSlot_.emplace(HudServices, &neighbours);
  }
  void TearDown() override {
    // OK sets the window's global to null and leaves the window in the free queue. Flushing frees
    // those windows, and the loop below deletes only the ones still held by a global, so none is
    // deleted twice.
    manager.FlushQueues();
    for (Tqo_GrBasic* window :
         {static_cast<Tqo_GrBasic*>(qo_DeleteRoleForm), static_cast<Tqo_GrBasic*>(qo_ChgPasswdForm)}) {
      if (window == nullptr) continue;
      // Taken out before the delete, because the manager lives on after this loop and must not
      // keep a pointer to a deleted window.
      manager.RemoveWindow(window);
      delete window;
    }
    hudSlot_.reset();
    CatalogueTest::TearDown();
  }
  // Opens the confirmation for the action, types the two texts and presses OK.
  static void ConfirmAction(uint32_t action, const std::string& password, const std::string& secondCode) {
    OpenDeleteRoleConfirm(action);
    Tqo_DeleteRoleForm& form = *qo_DeleteRoleForm;
    form.passwordEditor->SetText(password);
    form.secondEditor->SetText(secondCode);
    // The handler is called directly, so no display or mouse event is needed. An accepted OK
    // queues the window and clears qo_DeleteRoleForm, which is why the form is reached through a
    // reference taken earlier and not used after this call.
    form.okButton->onClick(form.okButton, 0);
  }

  Tqo_MenuHandler manager;
  AccountNeighbours neighbours;
  ScopedGlobal<Tqo_MsgSender> msgSenderSlot_{qo_MsgSender, &sender_};
  ScopedGlobal<Tqo_MenuHandler> menuHandlerSlot_{qo_MenuHandler, &manager};
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &neighbours};
  ScopedGlobal<TGrowthServices> growthSlot_{GrowthServices, &neighbours};
  ScopedGlobal<TListWindowServices> listWindowSlot_{ListWindowServices, &neighbours};
  // Set after the catalogue fixture puts itself there, and given back to it before its tear-down.
  std::optional<ScopedGlobal<THudServices>> hudSlot_;
};

TEST_F(PasswordFormsTest, EveryActionSendsItsMessageWithUpperCasedTexts) {
  // Action 3 sends one 6A message and then one A0 05 message for each entry of the levels. 03 41
  // 42 43 is a length byte and "ABC", 03 31 32 58 is "12X", and the closing 53 4B is the chosen
  // "SK" without a length.
  const std::string skillMessages =
      "6A 02 03 41 42 43 03 31 32 58 53 4B | A0 05 03 41 42 43 03 31 32 58 01 02 | "
      "A0 05 03 41 42 43 03 31 32 58 03 04";
  // The lambdas ignore their sender argument, since the windows find the sender through the
  // global. Where a row says "to the end", the second code has no length byte: 31 32 58 instead of
  // 03 31 32 58.
  ExpectRows({
      {"1 delete role: second code to the end", [](Tqo_MsgSender&) { ConfirmAction(1, "abc", "12x"); },
       "33 01 03 41 42 43 31 32 58"},
      {"2 leave sect", [](Tqo_MsgSender&) { ConfirmAction(2, "abc", "12x"); },
       "67 04 00 00 00 03 41 42 43 03 31 32 58"},
      {"9 leave sect by item: the same bytes", [](Tqo_MsgSender&) { ConfirmAction(9, "abc", "12x"); },
       "67 04 00 00 00 03 41 42 43 03 31 32 58"},
      {"3 delete skills", [](Tqo_MsgSender&) { ConfirmAction(3, "abc", "12x"); }, skillMessages},
      {"4 castrate", [](Tqo_MsgSender&) { ConfirmAction(4, "abc", "12x"); }, "98 0D 03 41 42 43 03 31 32 58"},
      {"5 leave master", [](Tqo_MsgSender&) { ConfirmAction(5, "abc", "12x"); },
       "99 13 03 41 42 43 03 31 32 58"},
      {"6 scene action", [](Tqo_MsgSender&) { ConfirmAction(6, "abc", "12x"); },
       "A3 10 03 41 42 43 03 31 32 58"},
      {"7 child given away: second code to the end", [](Tqo_MsgSender&) { ConfirmAction(7, "abc", "12x"); },
       "A4 05 03 41 42 43 31 32 58"},
      {"8 migration with its target", [](Tqo_MsgSender&) { ConfirmAction(8, "abc", "12x"); },
       "31 49 03 41 42 43 03 31 32 58 53 39"},
      {"empty texts go as they are", [](Tqo_MsgSender&) { ConfirmAction(4, "", ""); }, "98 0D 00 00"},
  });
  EXPECT_TRUE(neighbours.skillWindowFreed);
  EXPECT_TRUE(neighbours.target.empty()) << "the kept migration target is cleared after queueing";

  // Without a chosen skill nothing goes out.
  neighbours.skillWindow = false;
  ConfirmAction(3, "abc", "12x");
  EXPECT_EQ(SentHex(), "");
}

TEST_F(PasswordFormsTest, OkWipesTheEditorsAndFreesTheWindowCancelWipesAndKeepsIt) {
  ConfirmAction(1, "secret", "code");
  Tqo_DeleteRoleForm* sent = nullptr;
  // An ASSERT, because the next line reads element 0 and must not run on an empty queue.
  ASSERT_EQ(manager.freeQueue.size(), 1u);
  // The global is already null, so the queue is the only way left to the window. Its editors have
  // to be read before FlushQueues frees it.
  sent = static_cast<Tqo_DeleteRoleForm*>(manager.freeQueue[0]);
  EXPECT_EQ(qo_DeleteRoleForm, nullptr) << "the next use makes a new window";
  EXPECT_TRUE(sent->passwordEditor->Text().empty());
  EXPECT_TRUE(sent->secondEditor->Text().empty());
  manager.FlushQueues();
  // Reads and drops the delete-role message, so that the next comparison sees only what follows.
  SentHex();

  // OK and then Enter before the window is freed: one message.
  OpenDeleteRoleConfirm(4);
  // Keeps its own pointer, as the OK below clears the global while the window still waits in the
  // queue.
  Tqo_DeleteRoleForm* twice = qo_DeleteRoleForm;
  twice->passwordEditor->SetText("p");
  twice->okButton->onClick(twice->okButton, 0);
  uint16_t enter = 13;
  twice->secondEditor->onEnter(twice->secondEditor, enter, {});
  // One message with "P" (01 50) and an empty second code (00). A second send from the wiped
  // editors would add another 98 0D message behind it.
  EXPECT_EQ(SentHex(), "98 0D 01 50 00");
  manager.FlushQueues();

  OpenDeleteRoleConfirm(5);
  Tqo_DeleteRoleForm& form = *qo_DeleteRoleForm;
  form.passwordEditor->SetText("secret");
  form.secondEditor->SetText("code");
  form.cancelButton->onClick(form.cancelButton, 0);
  EXPECT_TRUE(form.passwordEditor->Text().empty());
  EXPECT_TRUE(form.secondEditor->Text().empty());
  // Cancel neither queues nor replaces the window, so the reference is still valid for these
  // checks.
  EXPECT_EQ(qo_DeleteRoleForm, &form);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(PasswordFormsTest, ActionOneHasItsOwnLayoutAndTheOthersMoveBack) {
  struct Case {
    uint32_t action;
    int32_t editorTop, secondTop, buttonTop;
    const char* caption;
  };
  // No case presses OK, so the window of one case is still there when the next one opens. Action 3
  // stands before and after action 1 to show the move in both directions: the editors go 25 down
  // (80 to 105, 134 to 159), the buttons 10 (186 to 196), and all return.
  const Case cases[] = {
      {3, 80, 134, 186, "删除技能"},
      {1, 105, 159, 196, "！！！删除角色将丧失所有资料(含物流中心物品)"},
      {3, 80, 134, 186, "删除技能"},
      {2, 80, 134, 186, "你确定要背叛师门？"},
      {9, 80, 134, 186, "你确定要背叛师门？"},
      {4, 80, 134, 186, "输入密暗码 按确定即执行自宫"},
      {5, 80, 134, 186, "输入密暗码按确定即执行叛师"},
      {8, 80, 134, 186, "请输入密码及暗码"},
  };
  for (const Case& c : cases) {
    OpenDeleteRoleConfirm(c.action);
    Tqo_DeleteRoleForm& form = *qo_DeleteRoleForm;
    EXPECT_EQ(form.passwordEditor->top, c.editorTop) << c.action;
    EXPECT_EQ(form.secondEditor->top, c.secondTop) << c.action;
    EXPECT_EQ(form.okButton->top, c.buttonTop) << c.action;
    EXPECT_EQ(form.cancelButton->top, c.buttonTop) << c.action;
    // The table is written in UTF-8 while the window holds GB bytes, hence the conversion.
    EXPECT_EQ(form.captionText, Utf8ToGb(c.caption)) << c.action;
    EXPECT_TRUE(form.visible) << c.action;
    EXPECT_FALSE(manager.modal) << c.action;
  }
}

TEST_F(PasswordFormsTest, ChangePasswordChecksTheNewPasswordThenSendsLowerCaseWithoutBlanks) {
  struct Case {
    const char* name;
    std::string newPassword, confirmation;
    std::string sent;    // empty: nothing
    const char* ticker;  // refusal notice
  };
  // Lengths take two bytes here, low byte first: 03 00 6F 6C 64 is "old". "New1" matches "NEW1"
  // because case does not count, and "a b" goes out as 02 00 61 62. A tab is refused although a
  // blank passes.
  const Case cases[] = {
      {"matching", "New1", "NEW1", "14 03 00 6F 6C 64 04 00 6E 65 77 31 02 00 73 63", nullptr},
      {"a blank passes the check and is removed", "a b", "A B", "14 03 00 6F 6C 64 02 00 61 62 02 00 73 63",
       nullptr},
      {"both empty pass", "", "", "14 03 00 6F 6C 64 00 00 02 00 73 63", nullptr},
      {"a double-byte character", GB("密码"), GB("密码"), "", "密码请用英文字母或数字"},
      {"a control byte", "a\tb", "a\tb", "", "密码请用英文字母或数字"},
      {"typed differently", "new1", "new2", "", "新密码输入错误"},
  };
  for (const Case& c : cases) {
    // The same neighbours object serves every row, so an earlier refusal would otherwise show up
    // in this one.
    neighbours.tickers.clear();
    OpenChangePassword();
    Tqo_ChgPasswdForm& form = *qo_ChgPasswdForm;
    form.oldEditor->SetText("Old");
    form.newEditor->SetText(c.newPassword);
    form.confirmEditor->SetText(c.confirmation);
    form.secondEditor->SetText("sc");
    form.okButton->onClick(form.okButton, 0);
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    // A refusal wipes only the two new-password editors and keeps the window with the old
    // password. An accepted change clears the global and queues the window, so that branch no
    // longer touches the form.
    if (c.ticker != nullptr) {
      EXPECT_EQ(neighbours.tickers, std::vector<std::string>{Utf8ToGb(c.ticker)}) << c.name;
      EXPECT_EQ(qo_ChgPasswdForm, &form) << c.name << ": the window stays";
      EXPECT_TRUE(form.newEditor->Text().empty()) << c.name;
      EXPECT_TRUE(form.confirmEditor->Text().empty()) << c.name;
      EXPECT_EQ(form.oldEditor->Text(), "Old") << c.name;
      form.cancelButton->onClick(form.cancelButton, 0);
      EXPECT_TRUE(form.oldEditor->Text().empty()) << c.name << ": Cancel wipes";
      EXPECT_TRUE(form.secondEditor->Text().empty()) << c.name;
    } else {
      EXPECT_TRUE(neighbours.tickers.empty()) << c.name;
      EXPECT_EQ(qo_ChgPasswdForm, nullptr) << c.name << ": freed at once";
      EXPECT_FALSE(manager.freeQueue.empty()) << c.name;
      manager.FlushQueues();
    }
  }
}

}  // namespace
