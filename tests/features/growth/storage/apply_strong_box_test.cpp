// The safe-box code window: opened by the server's 185/34 when the money reaches three million, by the
// safe-box list's choices and by the scene's effect; each mode's request with the typed code, the code
// wiped and never logged, the withdrawal notice told on the server's answer, and the return to the list.
#include "features/growth/storage/apply_strong_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/lists/storage_list_choices.h"
#include "features/lists/store_lists.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "storage_window_fixture.h"
#include "support/error_log_capture.h"
#include "support/family_body.h"
#include "support/storage_records.h"
#include "ui/buttons.h"
#include "ui/editor.h"

namespace {

using Strings = std::vector<std::string>;

class ApplyStrongBoxTest : public StorageWindowTest {
 public:
  static void Type(const std::string& text) {
    for (char c : text) mav_ApplyStrongBox->codeEditor->InsertChar(c);
  }
  // The safe-box list with the entries (item, second value, grade, count, name) shown.
  void ShowSafeBoxList() {
    StoreLists.SafeBox = {{kGem, 7, 2, 5, "Gem"}, {42000, 0, 1, 300, "A" + GB("一二三四五六七八九十壹")}};
    list.DataList2 = {0, 1};
    list.DataList1 = {kGem, 42000};
    list.Title = GB("请选择欲提领物品");
    list.Showing = true;
    list.SetVisible(true);
  }
};

TEST_F(ApplyStrongBoxTest, ThreeMillionOpensTheApplicationAndTheCodeIsSentAndWiped) {
  ErrorLogCapture log;
  qo_Role->Money = 2999999;
  ASSERT_TRUE(Send(185, TFamilyBody(34).Bytes()));
  EXPECT_EQ(mav_ApplyStrongBox, nullptr);
  EXPECT_EQ(Notices(), GB("你的金钱不足 申请保险箱需要300万") + "|");

  qo_Role->Money = 3000000;
  ASSERT_TRUE(Send(185, TFamilyBody(34).Bytes()));
  ASSERT_NE(mav_ApplyStrongBox, nullptr);
  Tmav_ApplyStrongBox& form = *mav_ApplyStrongBox;
  EXPECT_EQ(form.mode, 0);
  EXPECT_TRUE(manager.IsRegistered(&form));
  EXPECT_EQ(manager.modalWindow, &form);
  EXPECT_EQ(manager.focused, form.codeEditor);
  form.PaintAndHitTest(manager);
  Type("Ab1");
  Tqo_PasswdEditor* editor = form.codeEditor;
  form.okButton->MouseDown({}, 0, 0);
  EXPECT_EQ(Sent(), Strings{"99 24 03 41 62 31"});
  EXPECT_EQ(mav_ApplyStrongBox, nullptr);
  EXPECT_FALSE(manager.IsRegistered(&form));
  EXPECT_FALSE(manager.modal);
  EXPECT_TRUE(editor->Text().empty()) << "wiped before it is freed";
  manager.FlushQueues();
  EXPECT_EQ(log.Text().find("Ab1"), std::string::npos);
  EXPECT_EQ(Notices(), "");
}

TEST_F(ApplyStrongBoxTest, EachModeSendsItsRequestWithTheTypedCode) {
  ShowSafeBoxList();
  StoreLists.SafeBoxEntry = 1;
  const struct {
    const char* name;
    uint8_t mode;
    int32_t amount;
    std::string code;
    Strings sent;
  } cases[] = {
      {"end of the rent", 3, 0, "pw", {"99 2C 02 70 77"}},
      {"empty code", 0, 0, "", {"99 24 00"}},
      {"one piece", 1, 0, "k", {"99 26 01 6B 40 9C 07 00 02 01"}},
      {"a number", 2, 5, "k", {"99 26 01 6B 40 9C 07 00 02 05"}},
      {"a number beyond a byte", 2, 256, "k", {}},
      {"no number", 2, 0, "k", {}},
      {"ten bytes at most", 0, 0, "0123456789xy", {"99 24 0A 30 31 32 33 34 35 36 37 38 39"}},
  };
  for (const auto& c : cases) {
    StoreLists.SafeBoxAmount = c.amount;
    GrowthServices->OpenSafeBoxWindow(c.mode);
    ASSERT_NE(mav_ApplyStrongBox, nullptr) << c.name;
    Type(c.code);
    mav_ApplyStrongBox->EnterPressed();
    EXPECT_EQ(Sent(), c.sent) << c.name;
    EXPECT_EQ(mav_ApplyStrongBox, nullptr) << c.name;
    manager.FlushQueues();
  }
  // The scene's effect opens the end of the rent.
  FeatureSpecialFunctions().OpenFeatureWindow(TFeatureWindow::StrongBox, {3});
  ASSERT_NE(mav_ApplyStrongBox, nullptr);
  EXPECT_EQ(mav_ApplyStrongBox->mode, 3);
  // An opener finding the window open changes the mode and keeps the code.
  Type("ab");
  GrowthServices->OpenSafeBoxWindow(0);
  EXPECT_EQ(mav_ApplyStrongBox->mode, 0);
  EXPECT_EQ(mav_ApplyStrongBox->codeEditor->Text(), "ab");
}

// A click on the list withdraws one piece: the notice waits for the answer that brings the piece, so a
// wrong code is never told as a withdrawal; cancelling returns to the list, modal and busy again.
TEST_F(ApplyStrongBoxTest, OnePieceIsToldOnTheAnswerAndTheListTakesTheModalityBack) {
  ShowSafeBoxList();
  WithdrawOneFromSafeBox(2);
  ASSERT_NE(mav_ApplyStrongBox, nullptr);
  EXPECT_EQ(mav_ApplyStrongBox->mode, 1);
  EXPECT_FALSE(list.HighlightHover);
  mav_ApplyStrongBox->cancelButton->MouseDown({}, 0, 0);
  EXPECT_EQ(mav_ApplyStrongBox, nullptr);
  EXPECT_EQ(manager.modalWindow, &list);
  EXPECT_TRUE(list.HighlightHover);
  EXPECT_TRUE(Sent().empty());

  WithdrawOneFromSafeBox(2);
  Type("k");
  mav_ApplyStrongBox->okButton->MouseDown({}, 0, 0);
  EXPECT_EQ(Sent(), Strings{"99 26 01 6B 10 A4 00 00 01 01"});
  EXPECT_EQ(Notices(), "") << "not with the request: the server has not judged the code yet";
  // A wrong code: the server's refusal is all the player reads.
  const std::string wrong = GB("保险箱暗码错误,无法提领");
  ASSERT_TRUE(Send(26, "\x64" + wrong));
  EXPECT_EQ(Notices(), wrong + "|");
  // The right code: the answer brings the piece, and with it "已成功提领出:" and the name cut to 33
  // bytes without splitting a character, told once.
  WithdrawOneFromSafeBox(2);
  Type("k");
  mav_ApplyStrongBox->okButton->MouseDown({}, 0, 0);
  Sent();
  EXPECT_EQ(Notices(), "");
  ASSERT_TRUE(Send(185, TFamilyBody(38).Raw(StoreItemRecord(42000, 0, 1, 1)).Bytes()));
  const std::string told = GB("已成功提领出:") + "A" + GB("一二三四五六七八九");
  EXPECT_EQ(told.size(), 32u);
  EXPECT_EQ(Notices(), told + "|");
  ASSERT_TRUE(Send(185, TFamilyBody(38).Raw(StoreItemRecord(42000, 0, 1, 1)).Bytes()));
  EXPECT_EQ(Notices(), "") << "told once";

  // A number above one byte is refused before the window opens.
  AskSafeBoxAmount(2);
  EXPECT_EQ(input.text, GB("您将提领") + "A" + GB("一二三四五六七八九十壹") + GB("  请输入数量 1..") + "255");
  input.numberAnswer(true, 256);
  EXPECT_EQ(mav_ApplyStrongBox, nullptr);
  EXPECT_EQ(Notices(), GB("您没有那么多 ") + "A" + GB("一二三四五六七八九十壹") + GB(" 请重新输入") + "|");
  input.numberAnswer(true, 255);
  ASSERT_NE(mav_ApplyStrongBox, nullptr);
  EXPECT_EQ(mav_ApplyStrongBox->mode, 2);
  mav_ApplyStrongBox->cancelButton->MouseDown({}, 0, 0);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
