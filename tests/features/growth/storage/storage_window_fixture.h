// The world of the storage window tests: the own character (money 1000) with its bag 1 filled slot by
// slot, a small item table, the window manager, the number box and the list window, the running growth
// service, the ticker notices kept, and the porter's and storage windows' state given back afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hud/list_form.h"
#include "hud/standard_dialogs.h"
#include "services/growth_services.h"
#include "support/item_table_fixture.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

class StorageWindowTest : public WorldHandlerTest {
 public:
  // Items: 40000 "Gem", 40001 "Ore", 41000 "Seal" (transfer class 12), 41001 "Bound" (class 10), 40943
  // "Pack" (the waist pack), 42000 with a 23-byte name ("A" and eleven GB characters).
  static constexpr uint16_t kGem = 40000;
  static constexpr uint16_t kOre = 40001;

  void SetUp() override;
  void TearDown() override;
  // Slots of bag 1 from `first` on: `count` pieces of the item, second value and grade (state 0); the
  // bag's length grows to cover them.
  void Put(int32_t first, int32_t count, uint16_t item, uint16_t second, uint8_t grade, uint8_t state = 0);
  // The client messages queued since the last call, as hex.
  std::vector<std::string> Sent() { return h.TakeQueued(); }
  std::string Notices() { return hud.TakeNotices(); }

  NoticeRecordingHud hud;
  ItemTableFixture items;
  Tqo_MenuHandler manager;
  Tqo_TextInputForm input;
  TDox_Form list;

 private:
  ScopedGlobal<Tqo_MenuHandler> managerScope_{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_TextInputForm> inputScope_{qo_TextInputForm, &input};
  ScopedGlobal<TDox_Form> listScope_{Dox_Form, &list};
  ScopedGlobal<TGrowthServices> growthScope_{GrowthServices, nullptr};
};
