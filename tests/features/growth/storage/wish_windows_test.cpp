// The wish editor: an empty wish refused with the editor kept, the lines joined without separators
// for the lantern the server chose, a long wish cut on whole characters at 100 bytes, and the editor
// made once and closed by sending.
#include "features/growth/storage/wish_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "features/growth/wish_lights.h"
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

TEST_F(WishEditorTest, ALongerWishIsCutWithoutSplittingACharacter) {
  OpenWishEditor();
  // 99 single bytes, then a two-byte character that would end at byte 101.
  mav_EditWishMsg->memo->lines = {std::string(30, 'a'), std::string(30, 'a'), std::string(30, 'a'),
                                  std::string(9, 'a') + GB("愿") + "z"};
  EXPECT_EQ(mav_EditWishMsg->WishText(), std::string(99, 'a'));
  mav_EditWishMsg->memo->lines = {std::string(98, 'a') + GB("愿") + "z"};
  EXPECT_EQ(mav_EditWishMsg->WishText(), std::string(98, 'a') + GB("愿"));
}

}  // namespace
