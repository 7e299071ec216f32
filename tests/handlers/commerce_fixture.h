// The fixture of the commerce messages' tests (safe trade, bank, auction, jobs): a stage controller in the
// world with the own character, two known players and a small item table; the heads-up display, the
// commerce windows, the growth windows and the conversation window recorded; the shared question boxes
// real. The commerce handles are freed after each test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/commerce/commerce_handles.h"
#include "hud/standard_dialogs.h"
#include "scene/scene_ctrl.h"
#include "services/commerce_services.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/talk_services.h"
#include "shell/game_set.h"
#include "shell/stage_ctrl.h"
#include "support/byte_builder.h"
#include "support/given_record.h"
#include "support/item_table_fixture.h"
#include "support/null_commerce_services.h"
#include "support/null_growth_services.h"
#include "support/null_hud_services.h"
#include "support/null_talk_services.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"

// Drives one message at a time into a stage and lets the test read its effects back as lists of
// strings. The recorders stand in the global service pointers for as long as the fixture object
// lives, so code that asks those pointers for a window, a notice or the talk form ends up here.
// Queries are answered from plain fields that a test sets beforehand, while commands are noted in
// the order they come. SetUp fills the item table, then starts the stage and scene, and TearDown
// frees the commerce handles before the scene controller.
inline constexpr int32_t kCommerceOwn = 4321;
inline constexpr int32_t kCommerceAnn = 5001;
inline constexpr int32_t kCommerceStranger = 5999;  // not in the player directory
inline constexpr uint16_t kCommerceSword = 100;     // bag item, maximum uses 30
inline constexpr uint16_t kCommerceGem = 101;       // bag item, maximum uses 1
inline constexpr uint8_t kCommerceTradeSwitch = 67;

// Ticker notices as "text" (colour 2 as "2:text"), chat lines as "chat <kind> text", the OK/Cancel box
// that the trade's cancellation may press.
class CommerceHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t colour) override {
    // The text is joined on after Format and not used as its pattern, so a percent sign in a
    // notice stays as it is.
    notices.push_back(colour == 0 ? text : Format("%d:", colour) + text);
  }
  void AddChatLine(const std::string& text, uint8_t kind, int32_t value, bool checkLinks) override {
    // Kind 3, value 0, links checked and text "hi" give "chat 3 0 1 hi". Chat lines share the list
    // with ticker notices, so a test also sees which came first.
    notices.push_back(Format("chat %u %d %d ", kind, value, checkLinks ? 1 : 0) + text);
  }
  Tqo_GrBasic* OKCancelForm() override { return qo_OKCancelForm; }
  // Tag 0 is the answer both without a box and for a box whose tag is 0.
  int32_t OKCancelTag() override { return qo_OKCancelForm != nullptr ? qo_OKCancelForm->integerTag : 0; }
  void CancelOKCancel() override {
    // Set before the box is pressed and even when there is no box, so it tells that cancelling was
    // asked for, not that a box reacted. Take leaves it set.
    cancelled = true;
    if (qo_OKCancelForm != nullptr) qo_OKCancelForm->Cancel();
  }
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    // The swap hands over the entries and leaves the member empty, so a second call returns only
    // what came in between.
    taken.swap(notices);
    return taken;
  }
  std::vector<std::string> notices;
  bool cancelled = false;
};

// Trade, bank, auction and job calls go into one list, which keeps their order across windows.
// Recording a call changes none of the answers: after "trade open", ShopWindowPresent still
// returns shopOpen as the test left it.
class CommerceWindows : public TNullCommerceServices {
 public:
  bool ShopWindowPresent() override { return shopOpen; }
  void OpenTradeItemWindow() override { calls.push_back("trade open"); }
  void MakeTradeWindowModal() override { calls.push_back("trade modal"); }
  void CloseTradeItemWindow() override { calls.push_back("trade close"); }
  void ClearBankReceiveList() override { calls.push_back("bank clear"); }
  void ShowBankReceiveList(const std::vector<std::string>& lines) override {
    // One entry for the whole list: lines "a" and "b" give "bank list|a|b", and an empty list
    // still leaves "bank list".
    std::string call = "bank list";
    for (const std::string& line : lines) call += "|" + line;
    calls.push_back(call);
  }
  void CloseBankReceiveWindow() override { calls.push_back("bank close"); }
  int32_t BankStorableCount() override { return storable; }
  bool BankQuoteByDrop() override { return quoteByDrop; }
  void MakeBankItemWindowModal() override { calls.push_back("bank modal"); }
  void ConfirmStorage(int32_t /*data*/, bool ok, int32_t count) override {
    calls.push_back(Format("confirm storage %d %d", ok ? 1 : 0, count));
  }
  bool AuctionListVisible() override { return auctionVisible; }
  void ShowAuctionChannel(int32_t channel, const std::string& itemName) override {
    calls.push_back(Format("auction %d ", channel) + itemName);
  }
  void ShowConsignedGoods(const std::vector<std::string>& lines) override {
    // One entry per line, so an empty list records nothing, unlike the bank's list. The closing
    // bar makes blanks at the end of a line visible.
    for (const std::string& line : lines) calls.push_back("goods|" + line + "|");
  }
  void ShowAgencyJobs(const std::vector<std::string>& lines) override {
    for (const std::string& line : lines) calls.push_back("agency " + line);
  }
  void ShowPostOfficeJobs(const std::vector<std::string>& lines) override {
    for (const std::string& line : lines) calls.push_back("post " + line);
  }
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(calls);
    return taken;
  }
  bool shopOpen = false;
  int32_t storable = 0;
  bool quoteByDrop = false;
  bool auctionVisible = false;
  std::vector<std::string> calls;
};

class CommerceGrowth : public TNullGrowthServices {
 public:
  bool InlayWindowPresent() override { return inlayOpen; }
  bool inlayOpen = false;
};

class CommerceTalk : public TNullTalkFormServices {
 public:
  // Counted rather than flagged, so a test can tell one hide from two.
  void Hide() override { ++hidden; }
  int32_t hidden = 0;
};

class CommerceRepliesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    items.SetUnknown({.id = 0, .kind = 48});
    items.Add({.id = kCommerceSword,
               .kind = 1,
               .maxUses = 30,
               .weight = 1,
               .name = "Sword",
               .description = "a blade"});
    items.Add(
        {.id = kCommerceGem, .kind = 1, .maxUses = 1, .weight = 1, .name = "Gem", .description = "a stone"});
    h.stage->LeaveStage();  // the login stage: the message sender exists
    h.gameSet->Setting(kCommerceTradeSwitch) = 1;
    CreateSceneController();
    qo_Role->SetOwnId(kCommerceOwn);
    own = qo_ManManager->EnterScene(10, 20);
    own->Player()->SetName("me");
    // Only this player is added by hand; kCommerceStranger is left out so that tests have an id
    // the directory cannot resolve.
    Given(qo_PlayerManager->GetPlayer(qo_PlayerManager->AddPlayer(kCommerceAnn))).SetName("Ann");
    // Drops whatever the setup itself queued, so the first messages a test takes are those it
    // caused.
    h.TakeQueued();
  }
  void TearDown() override {
    // The handles go while the scene controller and the recorders are still in place; the members
    // outlive TearDown.
    FreeTradeHandle();
    FreeBankHandle();
    FreeSellsHandle();
    FreeBodyGaurdHandle();
    FreePostOfficeHandle();
    FreeSceneController();
  }
  // Dispatches the message; false when its body ended early or held a value out of its range.
  bool Send(uint8_t type, const std::string& body) {
    // Only Exception becomes false; another exception type leaves this function and fails the
    // test. Changes made before the throw are not undone.
    try {
      h.stage->Dispatch(type, body);
      return true;
    } catch (const Exception&) {
      return false;
    }
  }
  // Pieces of the item in the bags in that state.
  static int32_t Pieces(uint16_t item, uint8_t state = 0) {
    int32_t n = 0;
    for (const Bag& bag : qo_Role->Bags) {
      // Counts slots, not uses: two swords in state 0 give 2 however many uses each has left, and
      // one in state 1 is counted only when that state is asked for.
      for (const BagSlot& slot : bag) n += slot.item == item && SlotState(slot) == state ? 1 : 0;
    }
    return n;
  }

  StageHarness h;
  ItemTableFixture items;
  CommerceHud hud;
  CommerceWindows windows;
  CommerceGrowth growth;
  CommerceTalk talk;
  Tqo_OKCancelForm question;
  Tqo_TextInputForm input;
  // The slots are declared after the objects they point to. Members are destroyed in reverse
  // order, so each slot goes before its recorder or form; keep new slots below their targets.
  ScopedGlobal<THudServices> hudSlot{HudServices, &hud};
  ScopedGlobal<TCommerceServices> windowSlot{CommerceServices, &windows};
  ScopedGlobal<TGrowthServices> growthSlot{GrowthServices, &growth};
  ScopedGlobal<TTalkFormServices> talkSlot{TalkFormServices, &talk};
  ScopedGlobal<Tqo_OKCancelForm> questionSlot{qo_OKCancelForm, &question};
  ScopedGlobal<Tqo_TextInputForm> inputSlot{qo_TextInputForm, &input};
  // Null until SetUp has entered the scene. The person comes from qo_ManManager and is not deleted
  // by the fixture.
  Tqo_Man* own = nullptr;
};
