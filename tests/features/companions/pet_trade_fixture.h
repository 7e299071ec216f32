// The world of the pet trade tests: the own character (4321, "me") with a current pet of kind 52009, the
// partner 7700 ("BB") beside it, a small item table, the window manager, the number question and the live
// companion service, so the trade messages run from the server's bytes to the window and the bytes it
// sends.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "hud/standard_dialogs.h"
#include "services/commerce_services.h"
#include "services/companion_services.h"
#include "support/null_commerce_services.h"
#include "support/pet_trade_bodies.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

class Tfy_PetTradeForm;

constexpr int32_t kPetTradePartner = 7700;
// Items of the fixture: plain bag-1 items, an item bound to its owner (transfer class 9), one of
// negative price, one the commerce rules call activated, and the pet kind 52009 (bag 3, uses byte 5).
constexpr uint16_t kPetTradeSword = 101;
constexpr uint16_t kPetTradeRing = 102;
constexpr uint16_t kPetTradeBoots = 103;
constexpr uint16_t kPetTradeBound = 104;
constexpr uint16_t kPetTradePriceless = 105;
constexpr uint16_t kPetTradeActivated = 106;
constexpr uint16_t kPetTradeKind = 52009;

// The commerce rule on activated items: only kPetTradeActivated is refused.
class PetTradeCommerce : public TNullCommerceServices {
 public:
  bool RefuseActivatedItem(uint16_t item, uint16_t, uint8_t) override { return item == kPetTradeActivated; }
};

class PetTradeTest : public WorldHandlerTest {
 public:
  void SetUp() override;
  void TearDown() override;
  // The messages sent since the last call, " | "-joined hex.
  std::string Sent();
  // 183 with the body, as the server sends it.
  void Server(const TFamilyBody& body) { Deliver(183, body.Bytes()); }
  // The trade opened by the server: the own pet offered (side 1) or the partner's (side 2).
  Tfy_PetTradeForm& StartTrade(bool ownPet);
  // Bag slots holding the item in the state, over all four bags.
  int32_t Held(uint16_t item, uint8_t state = 0) const;

  NoticeRecordingHud hud{true};
  Tqo_MenuHandler manager;
  Tqo_TextInputForm input;
  ScratchDir items;
  std::string keptRoot;
  PetTradeCommerce commerce;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  ScopedGlobal<TCommerceServices> commerceScope{CommerceServices, &commerce};
};
