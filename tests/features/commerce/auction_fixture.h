// The auction tests' world: a link that collects what the hall sends, the own character with its bags, a
// loaded item table (with a negative price and two special items that wear out), the window manager, the
// shared number question and the running commerce service. The hall is left after each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "common/timers.h"
#include "features/commerce/auction_consign.h"
#include "features/commerce/auction_hall.h"
#include "features/commerce/commerce_handles.h"
#include "features/commerce/commerce_live.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "media/resource_root.h"
#include "support/catalogue_test.h"
#include "support/item_file_writer.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/window_manager.h"

inline constexpr uint16_t kAuctionSword = 100;      // bag 1, price 10
inline constexpr uint16_t kAuctionBound = 101;      // bag 1, transfer class 9: never consigned
inline constexpr uint16_t kAuctionPriceless = 102;  // bag 1, a negative price
inline constexpr uint16_t kAuctionLamp = 26098;     // bag 1, negative price, worn once its value is not 1000
inline constexpr uint16_t kAuctionCharm = 11178;    // bag 4, negative price, worn likewise
inline constexpr uint16_t kAuctionWaistPack = 40943;  // bag 3, transfer class 9
inline constexpr uint16_t kAuctionHerb = 300;         // bag 3
inline constexpr uint8_t kAuctionSetAside = 21;

class AuctionTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    keptRoot_ = ResourceRoot;
    ResourceRoot = root_.Path();
    const auto item = [](uint16_t id, const char* name, uint8_t kind, uint8_t transferClass, int32_t price) {
      ItemDefinition definition = MakeItemDefinition(id, name);
      definition.ItemKind = kind;
      definition.TransferClass = transferClass;
      definition.Price = price;
      definition.MaxUses = 30;
      definition.Weight = 1;
      return definition;
    };
    root_.Write(
        "dat/item3.dat",
        RawItemRecord(MakeItemDefinition(1, "zero")) +
            ScrambledItemRecords(
                {item(kAuctionSword, "sword", 1, 0, 10), item(kAuctionBound, "bound", 1, 9, 10),
                 item(kAuctionPriceless, "priceless", 1, 0, -1), item(kAuctionLamp, "lamp", 1, 0, -1),
                 item(kAuctionCharm, "charm", 34, 0, -1), item(kAuctionWaistPack, "waist pack", 20, 9, 10),
                 item(kAuctionHerb, "herb", 20, 0, 10)}));
    ASSERT_EQ(LoadItemTable(), "");
    FrameTick = 100000;
  }
  void TearDown() override {
    CloseAuctionHall();
    manager.FlushQueues();
    ClearItemTable();
    ResourceRoot = keptRoot_;
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // The hall opened by the auction command, with nothing sent yet.
  TVO_SellsMainForm& OpenHall() {
    OpenAuctionHall();
    EXPECT_NE(VO_SellsMainForm, nullptr);
    Sent();
    return *VO_SellsMainForm;
  }
  // The consignment selection opened by the consign button of channel 0..3.
  TVO_SellsSelectObjForm& OpenSelection(int32_t channel) {
    if (VO_SellsMainForm == nullptr) OpenHall();
    VO_SellsMainForm->OpenConsignment(channel);
    EXPECT_NE(VO_SellsSelectObjForm, nullptr);
    return *VO_SellsSelectObjForm;
  }
  std::vector<std::string> Notices() { return std::exchange(hud.texts, std::vector<std::string>{}); }
  // Slots of the variant in the state.
  int32_t Held(uint16_t item, uint8_t state = 0) {
    int32_t count = 0;
    for (int32_t bag = 1; bag <= 4; ++bag) {
      for (const BagSlot& slot : role.BagAt(bag)) count += slot.item == item && slot.state == state ? 1 : 0;
    }
    return count;
  }

  ScratchDir root_;
  std::string keptRoot_;
  Tqo_Role role;
  TickerNotices hud;
  Tqo_MenuHandler manager;
  Tqo_TextInputForm input;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  ScopedGlobal<TCommerceServices> commerceScope{CommerceServices, &CommerceLive()};
};
