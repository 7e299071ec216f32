// The shipyard as the running client holds it in a test: a stage with the scene controller and the own
// character (id 4321, named "船长"), a window manager, the command window for the pending value, the sea
// service, an item table, and helpers that open the yard through message 186 with a small part catalogue.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "features/sea/build_ship.h"
#include "hud/command_menu.h"
#include "services/sea_services.h"
#include "support/item_table_fixture.h"
#include "support/scoped_global.h"
#include "support/sea_yard_bodies.h"
#include "support/stage_harness.h"
#include "ui/window_manager.h"

constexpr int32_t kYardOwnId = 4321;
constexpr int32_t kYardOtherId = 2002;

// A catalogue record: part id, name, slot class, load amount, power effect, materials (item, count) and
// skills (number, level).
ShipItemRecord YardPart(uint8_t id, const std::string& name, uint8_t slotClass, uint8_t capacity = 0,
                        int8_t propulsion = 0, std::vector<std::pair<uint16_t, uint8_t>> materials = {},
                        std::vector<std::pair<uint8_t, uint8_t>> skills = {});
// Guns 20 and 21 (slot class 3), masts 12 and 15 (class 1), the hull parts 60 and 105 (class 6), the
// armour 40 (class 2) and a part 45 made of 10 × 44155 with the first life skill at level 3 (class 5).
std::vector<ShipItemRecord> YardCatalogue();

class YardFixture {
 public:
  YardFixture();
  ~YardFixture();
  YardFixture(const YardFixture&) = delete;
  YardFixture& operator=(const YardFixture&) = delete;

  void Send(const TFamilyBody& body);
  // A new ship of the class accepted (186/1 with the class as the pending value), the catalogue given,
  // and the yard entered (186/4) with ship slot 3, the name "海龙号" and the layout.
  TDox_BuildShip& OpenYard(uint8_t shipClass, const std::vector<YardSlotFixture>& layout = {});
  // A known player of the directory.
  void AddPlayer(int32_t id, const std::string& name);
  // The ticker notices and the queued messages (hex) since the last call.
  std::vector<std::string> Tickers();
  std::vector<std::string> Sent();
  // Pieces of an item in the own bags.
  int32_t Pieces(uint16_t item) const;

  StageHarness h;
  ItemTableFixture items;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  Tqo_CommandForm form;
  ScopedGlobal<TSeaServices> seaScope;
  std::vector<std::string> journal;
};
