// The card offer window's checks in their order, the offer message of short and long cards (the short
// card's number widened), the limits of count and money, the masked password wiped once sent and the
// market closed with it; the stall money window's checks against the money cap and the cash box.
#include "features/commerce/card_offer_forms.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/commerce/point_card_market.h"
#include "hud/control_form.h"
#include "items/item_table.h"
#include "media/resource_root.h"
#include "services/commerce_services.h"
#include "services/hud_services.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/item_file_writer.h"
#include "support/null_commerce_services.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/editor.h"
#include "ui/form.h"
#include "ui/window_manager.h"

namespace {

// Drives the card offer window and the stall money window through their OK buttons and compares
// the bytes sent, the ticker notices, the focus and the open windows with tables of expected
// results. The fixture points the program's globals at a local window manager, character, notice
// recorder and message sender, and loads a small item file for the name lookups. Each table row
// starts from a newly opened window and ends by clearing the notices and flushing the manager's
// queues, so that rows do not affect one another. The last test covers the resend button and the
// focus after the money window closes.
constexpr uint32_t kOfferOwnId = 0x01020304;
constexpr uint16_t kOfferTradeItem = 11001;
constexpr uint16_t kOfferBoundItem = 11002;

// The ticker notices with their colour indexes.
class OfferTicker : public TNullHudServices {
 public:
  // Text and colour go into parallel lists, so entry n of one belongs to entry n of the other;
  // Clear empties both to keep them in step.
  void PostTickerNotice(const std::string& text, int32_t colour) override {
    texts.push_back(text);
    colours.push_back(colour);
  }
  void Clear() {
    texts.clear();
    colours.clear();
  }
  std::vector<std::string> texts;
  std::vector<int32_t> colours;
};

class CardOfferFormsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    role.OwnId = kOfferOwnId;
    // The root must point at the scratch directory before LoadItemTable runs, because the item
    // file is written there.
    ResourceRoot = dir.Path();
    ItemDefinition trade = MakeItemDefinition(kOfferTradeItem, "sword");
    // Transfer class 10 may be offered and class 3 is refused. The 30 uses turn up as the last
    // byte, 1E, of the item offer.
    trade.TransferClass = 10;
    trade.MaxUses = 30;
    ItemDefinition bound = MakeItemDefinition(kOfferBoundItem, "ring");
    bound.TransferClass = 3;
    dir.Write("dat/item3.dat",
              RawItemRecord(MakeItemDefinition(1, "zero")) + ScrambledItemRecords({trade, bound}));
    ASSERT_EQ(LoadItemTable(), "");
  }
  void TearDown() override {
    // A test stopped by a failed assertion can leave windows open. They are taken out of the
    // manager before they are deleted, so that it holds no pointer to a freed window.
    manager.FlushQueues();
    for (Tqo_GrBasic* window :
         {static_cast<Tqo_GrBasic*>(zeb_InputPriceForm), static_cast<Tqo_GrBasic*>(zeb_InputEditForm_Money),
          static_cast<Tqo_GrBasic*>(zeb_MonthCard_info_type)}) {
      if (window == nullptr) continue;
      manager.RemoveWindow(window);
      delete window;
    }
    ClearItemTable();
    ResourceRoot = keptRoot_;
    CatalogueTest::TearDown();
  }

  ScratchDir dir;
  OfferTicker notices;
  // Members are destroyed in reverse order, so a scope declared below its object ends while that
  // object still exists. Keep this order when adding globals.
  ScopedGlobal<THudServices> hudScope{HudServices, &notices};
  Tqo_MenuHandler manager;
  Tqo_Role role;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_MsgSender> senderScope{qo_MsgSender, &sender_};

 private:
  // Initialised while the fixture is constructed, so it holds the root from before SetUp replaces
  // it.
  std::string keptRoot_ = ResourceRoot;
};

TEST_F(CardOfferFormsTest, OfferChecksRunInOrderAndTheOfferIsSentMaskedAndWiped) {
  struct Case {
    std::string name;
    std::string number, password, item, count, money;
    std::string sent;    // hex of the offer; empty for a refusal
    std::string notice;  // UTF-8 source text; empty for none
    // Index into number, password, item, count and money, from 0 to 4. Rows that send carry -1,
    // which is not used as an index because only the refusal branch reads it.
    int32_t focusedField;
    // True where the refused text is also removed, as with 1a or 65001; otherwise the typed text
    // must still be in the field.
    bool fieldEmptied = false;
    int32_t colour = 2;
  };
  const std::string seller = "04 03 02 01";
  const std::string card16 = "ABCDEFGHIJKLMNOP";
  const std::string card16Hex = ToHex(card16);
  // GD1234567 is sent as the ten bytes GD01234567, with a zero put in after the letters. Money
  // goes low byte first: 6000000 is 0x5B8D80, so 80 8D 5B 00. The item offer has zero money, then
  // E8 FD for 65000 pieces and F9 2A for item 11001. Both sent rows sit exactly on a limit, and
  // the refused rows 65001 and 6000001 are one above.
  const std::vector<Case> cases = {
      {"no card number", "", "123456789", "", "", "5", "", "请输入正确数字", 0},
      {"password too short", "GD1", "12345678", "", "", "5", "", "请输入正确数字", 1},
      {"unknown item", "GD1", "123456789", "axe", "1", "", "", "无此样物品,请输入正确的物品名称", 2, false,
       0},
      {"item not tradeable", "GD1", "123456789", "ring", "1", "", "", "此样物品不能交易", 2, false, 0},
      {"count without item", "GD1", "123456789", "", "1", "", "", "请输入物品名称", 2},
      {"item without count", "GD1", "123456789", "sword", "", "", "", "请输入正确数字", 3},
      {"no price at all", "GD1", "123456789", "", "", "", "", "请输入正确数字", 4},
      {"count not a number", "GD1", "123456789", "sword", "1a", "", "", "", 3, true},
      {"count above 65000", "GD1", "123456789", "sword", "65001", "", "", "交易数量不能超过 65000", 3, true},
      {"money above 6000000", "GD1", "123456789", "", "", "6000001", "", "交易金额不能超过 6000000", 4, true},
      {"long card with a short password", card16, "123456789012", "", "", "5", "", "请输入正确数字", 0},
      {"11-byte card number", "GD123456789", "123456789", "", "", "5", "", "请输入正确数字", 0},
      {"short card widened, money only", "GD1234567", "123456789", "", "", "6000000",
       "9B 3B " + seller + " " + ToHex("GD01234567") + " " + ToHex("123456789") +
           " 80 8D 5B 00 00 00 00 00 00 00 00",
       "", -1},
      {"long card for items only", card16, card16, "sword", "65000", "",
       "9B 41 " + seller + " " + card16Hex + " " + card16Hex + " 00 00 00 00 E8 FD F9 2A 00 00 1E", "", -1},
  };
  for (const Case& c : cases) {
    // A sent offer closes the market as well as the offer window, so both are opened anew for each
    // row.
    ReceivePointCardMarket({});
    zeb_MonthCard_info_type->OpenSellWindow();
    Tzeb_InputPriceForm* form = zeb_InputPriceForm;
    ASSERT_NE(form, nullptr);
    form->cardNumberEditor->SetText(c.number);
    form->cardPasswordEditor->SetText(c.password);
    form->itemNameEditor->SetText(c.item);
    form->itemCountEditor->SetText(c.count);
    form->moneyEditor->SetText(c.money);
    form->okButton->onClick(form->okButton, 0);
    const std::vector<std::string> notice =
        c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{Utf8ToGb(c.notice.c_str())};
    // Only messages since the previous call may appear here; otherwise the second sending row
    // would also show the first offer.
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    if (c.sent.empty()) {
      EXPECT_EQ(notices.texts, notice) << c.name;
      if (!notice.empty()) {
        EXPECT_EQ(notices.colours, std::vector<int32_t>{c.colour}) << c.name;
      }
      // A refusal must keep the same window open and modal, with the focus on the field to
      // correct.
      EXPECT_EQ(zeb_InputPriceForm, form) << c.name;
      EXPECT_EQ(manager.modalWindow, form) << c.name;
      const std::array<Tqo_Editor*, 5> fields{form->cardNumberEditor, form->cardPasswordEditor,
                                              form->itemNameEditor, form->itemCountEditor, form->moneyEditor};
      EXPECT_EQ(manager.focused, fields[static_cast<size_t>(c.focusedField)]) << c.name;
      const std::array<std::string, 5> typed{c.number, c.password, c.item, c.count, c.money};
      EXPECT_EQ(fields[static_cast<size_t>(c.focusedField)]->Text(),
                c.fieldEmptied ? std::string() : typed[static_cast<size_t>(c.focusedField)])
          << c.name;
      form->Close();
    } else {
      EXPECT_TRUE(notices.texts.empty()) << c.name;
      // The global is already null, but the form itself is still read through the local pointer.
      // These checks therefore have to stay above FlushQueues.
      EXPECT_EQ(zeb_InputPriceForm, nullptr) << c.name;
      EXPECT_EQ(zeb_MonthCard_info_type, nullptr) << c.name;
      EXPECT_TRUE(form->cardPasswordEditor->Text().empty()) << c.name;
      EXPECT_EQ(manager.windows.IndexOf(form), -1) << c.name;
    }
    notices.Clear();
    manager.FlushQueues();
    // After a refusal the market window is still open and is closed by hand; after a sent offer
    // its global is already null. The second flush handles this close.
    if (zeb_MonthCard_info_type != nullptr) zeb_MonthCard_info_type->Close();
    manager.FlushQueues();
  }
}

TEST_F(CardOfferFormsTest, StallMoneyIsCheckedAgainstTheMoneyCapAndTheCashBox) {
  auto panel = std::make_unique<Tqo_ControlForm>();
  ScopedGlobal<Tqo_ControlForm> panelScope{qo_ControlForm, panel.get()};
  panel->stallCashBox = 500;
  struct Case {
    std::string name;
    std::string amount;
    uint32_t money;
    std::string sent;
    std::string notice;
    bool open;
  };
  // With 5999999 held, 2 more would make 6000001 and pass the cap of 6000000, while 5999500 plus
  // 500 meets it exactly and sends F4 01 00 00, which is 500. Nine digits exceed both the cap and
  // the cash box of 500, and the notice shows that the cap is checked first.
  const std::vector<Case> cases = {
      {"empty", "", 0, "", "请输入正确数字", true},
      {"not a number", "5x", 0, "", "", true},
      {"beyond the money cap", "2", 5999999, "", "玩家金额上限已满", true},
      {"nine digits", "999999999", 0, "", "玩家金额上限已满", true},
      {"more than the cash box", "501", 0, "", "随身摊内无那么多金额！", true},
      {"zero does nothing", "0", 0, "", "", true},
      {"up to the cap exactly", "500", 5999500, "A0 32 F4 01 00 00", "", false},
  };
  for (const Case& c : cases) {
    role.Money = c.money;
    OpenStallMoneyWindow();
    Tzeb_InputEditForm_Money* form = zeb_InputEditForm_Money;
    form->amountEditor->SetText(c.amount);
    form->okButton->onClick(form->okButton, 0);
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    const std::vector<std::string> expected =
        c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{Utf8ToGb(c.notice.c_str())};
    EXPECT_EQ(notices.texts, expected) << c.name;
    if (!expected.empty()) {
      EXPECT_EQ(notices.colours, std::vector<int32_t>{2}) << c.name;
    }
    EXPECT_EQ(zeb_InputEditForm_Money != nullptr, c.open) << c.name;
    if (c.open) {
      EXPECT_EQ(manager.modalWindow, form) << c.name;
      EXPECT_EQ(manager.focused, form->amountEditor) << c.name;
      form->Close();
    }
    notices.Clear();
    manager.FlushQueues();
  }
}

// The stall's stock window as the commerce side reports it.
class OfferStallCommerce : public TNullCommerceServices {
 public:
  Tqo_GrBasic* StallStockWindow() override { return stock; }
  Tqo_GrBasic* stock = nullptr;
};

TEST_F(CardOfferFormsTest, TheOwnCharactersSwitchGivesTheResendButtonAndTheStockWindowTakesTheFocusBack) {
  // The resend button exists only while the own character's switch is on when the window is made.
  for (const uint8_t flag : {uint8_t{0}, uint8_t{1}}) {
    role.ServerExtraSwitch = flag;
    auto* offer = new Tzeb_InputPriceForm;
    // The plus promotes the uint8_t to int, so a failure prints 0 or 1 instead of a control
    // character.
    EXPECT_EQ(offer->resendButton != nullptr, flag != 0) << +flag;
    delete offer;
  }
  OfferStallCommerce commerce;
  ScopedGlobal<TCommerceServices> commerceScope{CommerceServices, &commerce};
  // This form lives on the stack while the manager is a fixture member that outlives it, hence the
  // RemoveWindow at the end.
  Tqo_Form stock;
  manager.AddWindow(&stock);
  commerce.stock = &stock;
  OpenStallMoneyWindow();
  ASSERT_NE(zeb_InputEditForm_Money, nullptr);
  // Closing takes the stock window from the commerce services and gives it both the modal state
  // and the focus.
  zeb_InputEditForm_Money->Close();
  EXPECT_EQ(manager.modalWindow, &stock);
  EXPECT_EQ(manager.focused, &stock);
  manager.FlushQueues();
  manager.RemoveWindow(&stock);
}

}  // namespace
