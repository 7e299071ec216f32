// The wish editor: an empty wish refused with the editor kept, the lines joined without separators
// for the lantern the server chose, typing that stops at the wish's 100 bytes, and the editor made
// once and closed by sending.
#include "features/growth/storage/wish_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "features/growth/wish_lights.h"
#include "platform/machine_facts.h"
#include "services/hud_services.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/memo_editors.h"
#include "ui/window_manager.h"

namespace {

class WishEditorHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

class WishEditorTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    WishLightHandler().EditSlot = 12;
  }
  void TearDown() override {
    if (mav_EditWishMsg != nullptr) mav_EditWishMsg->Close();
    manager.FlushQueues();
    mav_WhishLightHandler.reset();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }

  WishEditorHud hud;
  Tqo_MenuHandler manager;
  ScopedGlobal<THudServices> hudScope{HudServices, &hud};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST_F(WishEditorTest, AnEmptyWishIsRefusedAndTheEditorStays) {
  OpenWishEditor();
  ASSERT_NE(mav_EditWishMsg, nullptr);
  Tmav_EditWishMsg* editor = mav_EditWishMsg;
  OpenWishEditor();
  EXPECT_EQ(mav_EditWishMsg, editor) << "made once";
  EXPECT_TRUE(manager.modal);
  editor->memo->lines = {"", ""};
  editor->okButton->onClick(nullptr, 0);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("你还没许愿啊")});
  EXPECT_EQ(mav_EditWishMsg, editor);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(WishEditorTest, TheLinesAreSentAsOneTextForTheChosenLantern) {
  OpenWishEditor();
  Tmav_EditWishMsg* editor = mav_EditWishMsg;
  // 100 bytes over four lines.
  editor->memo->lines = {std::string(30, 'a'), std::string(30, 'b'), std::string(30, 'c'),
                         std::string(10, 'd')};
  editor->Send();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\x9E\x3E\x0C", 3) + std::string(30, 'a') + std::string(30, 'b') +
                         std::string(30, 'c') + std::string(10, 'd'));
  EXPECT_EQ(mav_EditWishMsg, nullptr) << "sending closes the editor";
  EXPECT_FALSE(manager.IsRegistered(editor));
}

TEST_F(WishEditorTest, TheMemoTakesAtMostTheWishsHundredBytesAndAllOfThemAreSent) {
  // Typed double-byte characters are read as GB under the simplified-Chinese start-up locale.
  const uint16_t savedLocale = Machine().startupLocale;
  Machine().startupLocale = 0x0804;
  OpenWishEditor();
  TDox_Memo& memo = *mav_EditWishMsg->memo;
  // 99 bytes over four lines; then a two-byte character would end at byte 101 and is refused, a
  // single byte fills the wish, and nothing more is taken.
  for (int i = 0; i < 99; ++i) memo.InsertChar('a');
  const std::string wish = GB("愿");
  for (char c : wish) memo.InsertChar(c);
  EXPECT_EQ(mav_EditWishMsg->WishText(), std::string(99, 'a'));
  memo.InsertChar('z');
  memo.InsertChar('y');
  const std::string typed = std::string(99, 'a') + "z";
  EXPECT_EQ(mav_EditWishMsg->WishText(), typed);
  mav_EditWishMsg->Send();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\x9E\x3E\x0C", 3) + typed) << "what the memo shows is what goes";
  Machine().startupLocale = savedLocale;
}

}  // namespace
