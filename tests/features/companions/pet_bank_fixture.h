// The world of the pet pack and errand window tests: the own character with a current pet (strength 50,
// stamina 40: it carries 15, or 35 with the backpack), the pet following the own person, a small item
// table, the window manager, and the ticker notices with their colours.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/companions/pet.h"
#include "features/kit/companion_live.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

// Items of the fixture's table (kind 20: bag 3), with their weights.
constexpr uint16_t kBankHerb = 11001;     // weight 2, transfer class 1, price 15, town goods
constexpr uint16_t kBankStone = 11002;    // weight 3, transfer class 2, price 25, town goods
constexpr uint16_t kBankBound = 11009;    // transfer class 4: bound to the character
constexpr uint16_t kBankClass10 = 11010;  // transfer class 10: never stored
constexpr uint16_t kBankHeavy = 11011;    // weight 14
constexpr uint16_t kBankManual = 33553;
constexpr uint16_t kBankNever = 45020;
constexpr uint16_t kBankPortable = 48012;
constexpr uint16_t kBankWaist = 40943;
constexpr uint16_t kBankBackpack = 58205;
constexpr int32_t kBankOwnId = 4500;

class PetBankWorldTest : public WorldHandlerTest {
 public:
  void SetUp() override;
  void TearDown() override;
  // The item into the own character's bag 3 (state 0); the slot it took.
  int32_t GiveItem(uint16_t item, uint16_t secondValue = 0, uint8_t grade = 0);
  // How many slots of bag 3 hold exactly the item.
  int32_t CountHeld(uint16_t item, uint16_t secondValue = 0, uint8_t grade = 0) const;
  // The item into the pet's pack, both page sets, its weight onto the load (as message 183/35 does).
  void PutInPack(uint16_t item, uint16_t secondValue = 0, uint8_t grade = 0);
  // Notices since the last look, each "<colour> <text>|"; the expected one from UTF-8.
  std::string TakeNotices() { return hud.TakeNotices(); }
  static std::string Notice(int32_t colour, const char* utf8);

  NoticeRecordingHud hud{true};
  Tqo_MenuHandler manager;
  Tfy_Pet pet;

 private:
  std::string keptRoot_;
  std::optional<ScopedGlobal<Tqo_MenuHandler>> managerScope_;
  // The live companion service answers whether the pet backpack adds to the pet's load.
  std::optional<ScopedGlobal<TCompanionServices>> companionScope_;
};
