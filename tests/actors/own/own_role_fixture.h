// The shared fixture of the own character's tests: a small item table, a recording own person, a
// recording ticker, and writers of the state messages' parts (bag list, equipment list, attribute
// block with values poked at their offsets, trailing fields).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_hooks.h"
#include "common/timers.h"
#include "link/game_state_hooks.h"
#include "link/handshake.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "services/hud_services.h"
#include "services/item_services.h"
#include "services/shell_services.h"
#include "support/byte_builder.h"
#include "support/item_table_fixture.h"
#include "support/null_hud_services.h"
#include "support/null_item_services.h"
#include "support/null_own_person_link.h"
#include "support/null_shell_services.h"

namespace own_role_test {

// Items of the fixture table, by the bag their kind chooses.
constexpr uint16_t kBagOneItem = 100;       // kind 1, max uses 10, weight 2
constexpr uint16_t kBagOneLinked = 16013;   // kind 2
constexpr uint16_t kBagTwoItem = 11000;     // kind 12, weight 3
constexpr uint16_t kBagThreeItem = 30000;   // kind 20, max uses 50, weight 5
constexpr uint16_t kGearTool = 11178;       // kind 20, gear class 1
constexpr uint16_t kTransportGood = 47040;  // kind 20
constexpr uint16_t kBagFourItem = 34000;    // kind 34, weight 1
constexpr uint16_t kBagFiveItem = 50000;    // kind 40, max uses 9
constexpr uint16_t kNoBagItem = 60000;      // kind 48

// The own person and its player record, recorded.
class RecordingPerson : public TNullOwnPersonLink {
 public:
  std::string Name() override { return name; }
  uint16_t SchoolId() override { return school; }
  uint16_t GuildId() override { return guild; }
  uint16_t PartyId() override { return party; }
  void SetSchoolId(uint16_t id) override { school = id; }
  void SetGuildId(uint16_t id) override { guild = id; }
  void SetPartyId(uint16_t id) override { party = id; }
  void SetFactionRank(uint8_t rank) override { calls.push_back("rank " + std::to_string(rank)); }
  void SetProfession(uint8_t value) override { calls.push_back("profession " + std::to_string(value)); }
  void LoadOwnEntry(const std::string& block) override { entry = block; }
  void SetWornItem(int32_t type, uint16_t item, uint8_t flag, uint16_t valueWord) override {
    calls.push_back("worn " + std::to_string(type) + " " + std::to_string(item) + " " + std::to_string(flag) +
                    " " + std::to_string(valueWord));
  }
  void SetMoralValue(int16_t value) override { calls.push_back("moral " + std::to_string(value)); }
  void SetCrimeValue(uint8_t value) override { calls.push_back("crime " + std::to_string(value)); }
  void SetHealth(int32_t value) override { calls.push_back("health " + std::to_string(value)); }
  bool HasHorse() override { return horse; }
  void RemoveHorse() override { calls.push_back("no horse"); }
  void SetHorse(uint8_t kind, const std::string& horseName, uint16_t stamina, uint16_t maxStamina,
                uint32_t life) override {
    calls.push_back("horse " + std::to_string(kind) + " " + horseName + " " + std::to_string(stamina) + "/" +
                    std::to_string(maxStamina) + " " + std::to_string(life));
  }
  void SetBankItemSlot(int32_t slot) override { calls.push_back("bank slot " + std::to_string(slot)); }
  Tqo_Man* Person() override { return body; }

  std::string name;
  uint16_t school = 0;
  uint16_t guild = 0;
  uint16_t party = 0;
  bool horse = false;
  Tqo_Man* body = nullptr;  // the own person on the map, when a test gives one
  std::string entry;
  std::vector<std::string> calls;
};

class RecordingHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t colour) override {
    notices.emplace_back(text, colour);
  }
  std::vector<std::pair<std::string, int32_t>> notices;
};

// Gear class 1 for the single tools, as the item table answers it.
class GearClassItems : public TNullItemServices {
 public:
  int32_t ItemGearClass(uint16_t item) override { return item == kGearTool ? 1 : 0; }
};

class ShownPageShell : public TNullShellServices {
 public:
  int32_t ShortcutPage() override { return page; }
  int32_t page = 1;
};

// The per-character settings' pages and the control panel's copies between them and the quick bar.
class SavedPagesPanel : public TNullHudServices, public TNullShellServices {
 public:
  explicit SavedPagesPanel(Tqo_Role& role) : role_(role) {}
  int32_t ShortcutPage() override { return page; }
  void SetShortcutPage(int32_t value) override { page = value; }
  void LoadShortcutPage() override { role_.QuickBar = pages[static_cast<size_t>(page - 1)]; }
  void SaveShortcutPage() override { pages[static_cast<size_t>(page - 1)] = role_.QuickBar; }
  void NextShortcutPage() override {
    SaveShortcutPage();
    page = page % kShortcutPages + 1;
    LoadShortcutPage();
  }

  TSavedShortcutPages pages{};
  int32_t page = 1;

 private:
  Tqo_Role& role_;
};

// A link and a message sender standing in as qo_Commute and qo_MsgSender while they live; the link's
// queue collects what the sender queues (check divisor 12, so guarded messages can be built).
class QueuedMessages {
 public:
  QueuedMessages() {
    Handshake = HandshakeResults{};
    Handshake.checkDivisor = 12;
    qo_Commute = &link_;
    qo_MsgSender = &sender_;
  }
  ~QueuedMessages() {
    qo_MsgSender = nullptr;
    qo_Commute = nullptr;
    Handshake = HandshakeResults{};
  }
  QueuedMessages(const QueuedMessages&) = delete;
  QueuedMessages& operator=(const QueuedMessages&) = delete;
  // Every message queued since the last call, oldest first.
  std::vector<std::string> Sent() {
    std::vector<std::string> sent(link_.Queues().normal.begin(), link_.Queues().normal.end());
    link_.Queues().normal.clear();
    return sent;
  }

 private:
  Tqo_Commute link_;
  Tqo_MsgSender sender_;
};

// Little-endian field writers.
inline void PokeByte(std::string& s, size_t at, uint8_t v) {
  s[at] = static_cast<char>(v);
}
inline void PokeWord(std::string& s, size_t at, uint16_t v) {
  PokeByte(s, at, static_cast<uint8_t>(v & 0xFF));
  PokeByte(s, at + 1, static_cast<uint8_t>(v >> 8));
}
inline void PokeLong(std::string& s, size_t at, uint32_t v) {
  PokeWord(s, at, static_cast<uint16_t>(v & 0xFFFF));
  PokeWord(s, at + 2, static_cast<uint16_t>(v >> 16));
}

// The bytes of a message, written as numbers.
inline std::string ByteString(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

struct ListedItem {
  uint16_t item;
  uint16_t valueWord;
  uint8_t uses;
};

// A bag or equipment list: the count (bag list only), then 5-byte records.
inline std::string ItemList(const std::vector<ListedItem>& items, bool counted = true) {
  std::string s;
  if (counted) PutLe16(s, static_cast<uint16_t>(items.size()));
  for (const ListedItem& i : items) {
    PutLe16(s, i.item);
    PutLe16(s, i.valueWord);
    PutLe8(s, i.uses);
  }
  return s;
}

// An attribute block of 559 bytes (879 in the long form) with distinct values at the offsets of the
// fields the tests look at.
inline std::string AttributeBlock(bool longForm) {
  std::string b(longForm ? 879 : 559, '\0');
  PokeWord(b, 0, 900);                                  // maximum energy
  PokeWord(b, 2, 850);                                  // energy
  PokeLong(b, 4, 5000);                                 // maximum health
  PokeLong(b, 8, 4321);                                 // health
  PokeByte(b, 24, 30);                                  // strength
  PokeByte(b, 30, 36);                                  // constitution
  PokeLong(b, 42, 0xF0000000u);                         // combat experience, unsigned
  PokeByte(b, 78, 7);                                   // PK value
  PokeLong(b, 87, 123456);                              // money
  PokeWord(b, 95 + 2 * 20, static_cast<uint16_t>(-5));  // status value 20
  PokeByte(b, 137, 0x11);                               // login block
  PokeByte(b, 140, 0x44);
  PokeWord(b, 146, 15);                 // school id
  PokeWord(b, 160, 1990);               // good and evil + 2000
  PokeWord(b, 162, 77);                 // guild id
  PokeWord(b, 164, 88);                 // party id
  PokeWord(b, 171, 2100);               // martial tendency + 2000
  PokeWord(b, 183 + 2 * 14, 4242);      // equipped art of class 14
  PokeWord(b, 213 + 6 * 5, 12);         // basic skill 5: level
  PokeByte(b, 316, 255);                // art count, beyond the 50 records
  PokeWord(b, 317 + 9 * 15 + 7, 6015);  // art record 15: art id
  PokeByte(b, 461 + 5 * 10, 9);         // life skill 10: level
  PokeByte(b, 516, 3);                  // faction rank
  PokeByte(b, 517, 4);                  // profession
  PokeLong(b, 555, 0x01020304);         // closing value
  if (longForm) {
    PokeWord(b, 559 + 9 * 33 + 7, 6049);  // art record 49: art id
    PokeWord(b, 865 + 2 * 6, 27);         // status value 27
  }
  return b;
}

struct Trailing {
  uint8_t featureSwitch = 1;
  uint8_t entryMode = 2;
  uint8_t recordByte = 3;
  int32_t panel = 1;
  uint32_t server = 4711;
  uint16_t paymentBits = 0;
  uint8_t stageByte = 9;
};

inline std::string TrailingFields(const Trailing& t) {
  std::string s;
  PutLe8(s, t.featureSwitch);
  PutLe8(s, t.entryMode);
  PutLe8(s, t.recordByte);
  s.append(8, '\0');  // the double-precision value: 0.0
  PutLe32(s, static_cast<uint32_t>(t.panel));
  PutLe32(s, t.server);
  PutLe16(s, t.paymentBits);
  PutLe8(s, t.stageByte);
  return s;
}

inline std::string NoEquipment() {
  return ItemList(std::vector<ListedItem>(9, ListedItem{0, 0, 0}), false);
}

class OwnRoleTest : public ::testing::Test {
 protected:
  OwnRoleTest() {
    items.SetUnknown({0, 48, 0, 0, 0, 0});
    items.Add({kBagOneItem, 1, 10, 2, 0, 0});
    items.Add({kBagOneLinked, 2, 10, 2, 0, 0});
    items.Add({kBagTwoItem, 12, 10, 3, 0, 0});
    items.Add({kBagThreeItem, 20, 50, 5, 0, 0});
    items.Add({kGearTool, 20, 50, 5, 0, 0});
    items.Add({kTransportGood, 20, 1, 1, 0, 0});
    items.Add({kBagFourItem, 34, 1, 1, 0, 0});
    items.Add({kBagFiveItem, 40, 9, 0, 0, 0});
    items.Add({kNoBagItem, 48, 1, 1, 0, 0});
    OwnPersonLink = &person;
    HudServices = &hud;
    FrameTick = 100000;
  }
  ~OwnRoleTest() override {
    OwnPersonLink = nullptr;
    HudServices = nullptr;
    ItemServices = nullptr;
    ShellServices = nullptr;
    SavedShortcutPagesHook = nullptr;
    OwnValuesChangedHook = nullptr;
    BattleInProgressHook = nullptr;
    EnterWorldValues = {};
  }

  // Fills slots of a bag as a reader would: each at the used length, state as given.
  void Fill(int32_t bag, std::vector<std::pair<uint16_t, uint8_t>> itemsAndStates) {
    for (auto [item, state] : itemsAndStates) {
      const size_t b = static_cast<size_t>(bag - 1);
      BagSlot& slot = role.Bags[b][static_cast<size_t>(role.BagLength[b])];
      slot = BagSlot{item, 0, 1, 1, state, 0};
      ++role.BagLength[b];
      if (item != 0) {
        ++role.BagFilled[b];
        ++role.TotalCount;
      }
    }
  }

  ItemTableFixture items;
  RecordingPerson person;
  RecordingHud hud;
  Tqo_Role role;
};

}  // namespace own_role_test
