// The automation panel's test fixture: a scratch resource root holding the item table, the destination
// file and the settings folder, an own character whose bags the test fills, the fake clock, the ticker,
// and a panel whose battle commands and organisation rank the test watches and sets.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/move_map_table.h"
#include "items/item_definition.h"
#include "platform/clock.h"
#include "services/automation_services.h"
#include "support/catalogue_test.h"
#include "support/item_file_writer.h"
#include "support/item_use_fixture.h"
#include "support/scoped_global.h"
#include "support/table_writers.h"
#include "tools/plug_in.h"

// A panel that records the battle commands it carries out instead of handing them to the battle engine,
// and answers a rank the test sets.
class WatchedPanel : public TForm3 {
 public:
  struct Command {
    uint8_t command;
    bool asHotKey;
    bool operator==(const Command&) const = default;
  };
  std::vector<Command> commands;
  int32_t rank = -1;

 protected:
  void RunBattleCommand(uint8_t command, bool asHotKey) override { commands.push_back({command, asHotKey}); }
  int32_t OwnRank() const override { return rank; }
};

class PlugInTest : public ItemUseCatalogueTest {
 protected:
  static constexpr uint32_t kRoleId = 4711;
  // Items of the lists: life 31011 and 31165, timed 28254 (bag 4), the material 37155 ("木材").
  static constexpr uint16_t kLifeItem = 31011;
  static constexpr uint16_t kSharedItem = 31165;
  static constexpr uint16_t kTimedItem = 28254;
  static constexpr uint16_t kWood = 37155;

  void SetUp() override {
    ItemUseCatalogueTest::SetUp();
    SetClockSource(&clock);
    if (SharedMessageWriter == nullptr) StartMessageFields();
    LoadItems({Item(kLifeItem, GB("金创药"), 20), Item(kSharedItem, GB("大还丹"), 20),
               Item(kTimedItem, GB("宝典"), 34), Item(kWood, GB("木材"), 20)});
    dir.Write("dat/PlugIn_MoveMap.dat",
              TableFileBytes(std::vector<MoveMapRecord>{MakeMoveMapRecord(true, GB("城镇"), 0, 0, 0),
                                                        MakeMoveMapRecord(false, GB("洛阳"), 12, 300, 400),
                                                        MakeMoveMapRecord(false, GB("远方"), 70000, 1, 2)}));
    dir.Write("mainpic/keep", "");
    role.SetOwnId(kRoleId);
    PanelEnabled = 0;
  }
  void TearDown() override {
    PanelEnabled = 0;
    SetClockSource(nullptr);
    ItemUseCatalogueTest::TearDown();
  }

  static ItemDefinition Item(uint16_t id, const std::string& name, uint8_t kind) {
    ItemDefinition d = MakeItemDefinition(id, name);
    d.ItemKind = kind;
    return d;
  }

  // A text as the panel shows it in the language the tests run with.
  static std::string Shown(const std::string& gb) { return GbToDisplayText(gb); }
  // Puts `count` slots of the item into the bag after the slots already there.
  void Carry(int32_t bag, uint16_t item, int32_t count) {
    int32_t& length = role.BagLength[static_cast<size_t>(bag - 1)];
    for (int32_t n = 0; n < count; ++n)
      role.BagAt(bag)[static_cast<size_t>(length++)] = BagSlot{item, 0, 1, 1, 0, 0};
  }
  // The items of the use requests (message 11) queued since the last call; other messages are kept.
  std::vector<uint16_t> UsedItems() {
    std::vector<uint16_t> items;
    for (const std::string& m : Sent()) {
      if (!m.empty() && static_cast<uint8_t>(m[0]) == 11 && m.size() >= 3)
        items.push_back(
            static_cast<uint16_t>(static_cast<uint8_t>(m[1]) | (static_cast<uint8_t>(m[2]) << 8)));
      else
        others.push_back(m);
    }
    return items;
  }
  // Ticks the panel for `ms` milliseconds, 20 ms at a time.
  void Run(TForm3& panel, int32_t ms) {
    for (int32_t t = 0; t < ms; t += 20) {
      clock.Advance(20);
      panel.Tick();
    }
  }
  // The own character's settings file below the resource root.
  static std::string SettingsName() { return Format("mainpic/PlugIn_%u.ini", kRoleId); }

  FakeClock clock;
  TickerNotices notices;
  Tqo_Role role;
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, &role};
  std::vector<std::string> others;
};
