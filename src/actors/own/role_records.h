// The own character's fixed records (bag slots, equipment, waist pack, quick bar, martial arts, basic and
// life skills) and the choice of bag by an item's kind byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the records are little-endian");

#pragma pack(push, 1)

// One item place of a bag. Two slots hold the same item variant when item, value word and uses byte
// are equal.
struct BagSlot {
  uint16_t item;       // 0 = empty slot
  uint16_t valueWord;  // the item's second value
  uint8_t uses;        // uses or durability left; 200 never ages
  uint8_t present;     // written 1 whenever the slot is filled
  uint8_t state;       // low 7 bits the slot state; 0x80 the timed value is set
  int32_t timedValue;  // valid while the state byte's top bit is set
};
static_assert(sizeof(BagSlot) == 11);
static_assert(offsetof(BagSlot, state) == 6 && offsetof(BagSlot, timedValue) == 7);

struct EquipSlot {
  uint16_t item;
  uint16_t valueWord;
  uint8_t uses;
  uint8_t state;  // 0 normal, 18 marked (put on, waiting for the server)
};
static_assert(sizeof(EquipSlot) == 6);

struct WaistPackEntry {
  uint16_t item;
  uint16_t valueWord;
  uint8_t uses;
  uint8_t state;  // 22 = put in, waiting for the server
  uint8_t bag;    // the bag 1..4 the item came from
};
static_assert(sizeof(WaistPackEntry) == 7);

// The same ten bytes as an entry of a saved short-cut page.
struct QuickBarEntry {
  uint16_t item;
  uint16_t valueWord;
  uint8_t uses;
  uint8_t present;
  uint16_t bagSlot;  // the slot the item was taken from
  uint8_t link;      // non-zero: bagSlot is a bag-3 slot linked to this entry
  uint8_t page;      // the short-cut page it was stored from
};
static_assert(sizeof(QuickBarEntry) == 10);
static_assert(offsetof(QuickBarEntry, bagSlot) == 6 && offsetof(QuickBarEntry, link) == 8);

struct ArtRecord {
  uint8_t first;  // set by the skill-field message
  uint16_t level;
  int32_t experience;
  uint16_t artId;  // 0 = free record
};
static_assert(sizeof(ArtRecord) == 9);

struct BasicSkillRecord {
  uint16_t level;
  int32_t proficiency;
};
static_assert(sizeof(BasicSkillRecord) == 6);

struct LifeSkillRecord {
  uint8_t level;
  int32_t proficiency;
};
static_assert(sizeof(LifeSkillRecord) == 5);

struct AdvancedSkillRecord {
  uint8_t grade;
  uint8_t kind;  // 0: the entry is not in use
  uint16_t level;
  int32_t experience;
};
static_assert(sizeof(AdvancedSkillRecord) == 8);

#pragma pack(pop)

// Slot states (the low seven bits of a bag slot's state byte).
constexpr uint8_t kSlotNormal = 0;
constexpr uint8_t kSlotFromEquipment = 2;
constexpr uint8_t kSlotPickedUp = 3;
constexpr uint8_t kSlotToolInUse = 4;
constexpr uint8_t kSlotFromWaistPack = 5;
constexpr uint8_t kSlotShopMark = 16;
constexpr uint8_t kSlotUseRequested = 17;
constexpr uint8_t kSlotMarked = 18;
constexpr uint8_t kSlotDropRequested = 19;
constexpr uint8_t kSlotLinked = 20;
constexpr uint8_t kSlotChosen = 21;
constexpr uint8_t kSlotTimedBit = 0x80;

inline uint8_t SlotState(const BagSlot& slot) {
  return slot.state & 0x7F;
}
// Carried: the state is below 16, or 20, or 21 (load and space count such slots).
inline bool IsCarriedState(uint8_t state) {
  return state < 16 || state == kSlotLinked || state == kSlotChosen;
}

constexpr int32_t kBagCount = 5;
constexpr int32_t kBagSlots = 515;
constexpr int32_t kEquipSlots = 9;
constexpr int32_t kWaistPackEntries = 7;
constexpr int32_t kQuickBarEntries = 8;
constexpr int32_t kArtRecords = 50;
constexpr int32_t kArtClasses = 15;
constexpr int32_t kLifeSkills = 11;
constexpr int32_t kStatusValues = 28;
constexpr int32_t kShortcutPages = 50;

using Bag = std::array<BagSlot, kBagSlots>;

// The escort-job goods of bag 3: never used from a bag slot, never offered to trade or auction.
bool IsEscortJobItem(uint16_t item);

// The bag (1..5) of an item kind byte, tested in the order bag 1 to bag 5; 0 for a kind without a bag.
bool IsFirstBagKind(uint8_t kind);
bool IsSecondBagKind(uint8_t kind);
bool IsThirdBagKind(uint8_t kind);
bool IsFourthBagKind(uint8_t kind);
bool IsFifthBagKind(uint8_t kind);
int32_t BagOfKind(uint8_t kind);
