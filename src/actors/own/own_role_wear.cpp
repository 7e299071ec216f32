// Tqo_Role's item ageing and wear: one use off every wearing item (message 138), the wear of an equipped
// item (message 147) and the periodic ageing of perishables and job items (the tick of message 20).
#include <algorithm>
#include <string>

#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_item_groups.h"
#include "actors/own/own_role_use_hooks.h"
#include "actors/persons/man.h"
#include "common/format.h"
#include "link/game_state_hooks.h"
#include "link/sender_hooks.h"
#include "media/item_table_view.h"
#include "services/battle_services.h"
#include "services/ticker.h"

namespace {

// Lowers the uses byte of carried and equipped items and removes those that run out, with a notice
// for most of them. WearCarriedItems takes one use from bags 3 to 5, AgeCarriedItems takes a given
// amount from bags 4 and 5, and WearEquipment sets the value it is handed on one matching item.
// WearSlot and ExpireBagFiveSlot do the emptying for the bag loops, apart from bag 4's ageing. In
// those loops an item with 200 uses is skipped.
constexpr uint8_t kNeverAges = 200;
constexpr int32_t kChatLineKind = 11;
// Horse life values at or above this mark never run down.
constexpr uint32_t kEndlessHorseLife = 10000000;

bool In(uint16_t item, uint16_t first, uint16_t last) {
  return ItemInRange(item, first, last);
}

bool IsParcelJob(uint16_t item) {
  return In(item, 47001, 47036) || In(item, 47091, 47114) || item == 47163;
}
bool IsLetterJob(uint16_t item) {
  return In(item, 47073, 47084) || In(item, 47139, 47146) || item == 47162;
}

// The failure notice of a job item; empty for other items.
std::string JobFailureNotice(uint16_t item) {
  if (IsParcelJob(item)) return GB("代送镖局包裹失败！");
  if (IsEscortGood(item)) return GB("保镖失败！");
  if (IsLetterJob(item)) return GB("代送驿站信件失败！");
  if (IsBodyguardContract(item)) return GB("保护雇主失败！");
  return {};
}

// Bag-3 items that message 138 never wears.
bool KeepsItsUses(uint16_t item) {
  static constexpr uint16_t kSingles[] = {11179, 12180, 13104, 14094, 15118, 18119, 33727,
                                          33728, 33742, 35053, 40781, 40840, 48040, 48042,
                                          48043, 58134, 58204, 58527, 63531};
  if (std::find(std::begin(kSingles), std::end(kSingles), item) != std::end(kSingles)) return true;
  return In(item, 33550, 33557) || In(item, 33618, 33622) || In(item, 33624, 33635) ||
         In(item, 33782, 33813) || In(item, 57001, 57999) || In(item, 58514, 58517) ||
         In(item, 58522, 58525) || In(item, 58536, 58538) || In(item, 63031, 63036);
}

bool KindKeepsItsUses(uint8_t kind) {
  return kind == 18 || kind == 19 || kind == 20 || kind == 28 || kind == 35 || kind == 38;
}

std::string NameOf(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

// Swaps the low seven bits and keeps the timed mark: 0x93 (timed, drop requested) set to normal
// becomes 0x80, so timedValue stays valid.
void KeepTimedBit(BagSlot& slot, uint8_t state) {
  slot.state = static_cast<uint8_t>((slot.state & kSlotTimedBit) | state);
}

}  // namespace

// With 2 uses left the slot drops to 1; the next call empties it. A slot with 0 uses is emptied as
// well, so the byte cannot wrap to 255.
void Tqo_Role::WearSlot(int32_t bag, BagSlot& slot) {
  if (slot.uses > 1) {
    --slot.uses;
    return;
  }
  const uint16_t item = slot.item;
  EmptySlot(bag, slot);
  // A job item of bag 3 gets its failure notice in place of the broken-item line.
  const std::string job = bag == 3 ? JobFailureNotice(item) : std::string();
  PostTicker(job.empty() ? NameOf(item) + GB("损坏") : job, 2);
}

// The caller decides that the item has run out. The number is read before the slot is emptied, as
// the notices need it. Notice mode 1 goes to the ticker, mode 2 to the chat, and any other mode
// adds nothing; a bodyguard contract posts its failure line besides.
void Tqo_Role::ExpireBagFiveSlot(BagSlot& slot) {
  const uint16_t item = slot.item;
  EmptySlot(5, slot);
  if (IsBodyguardContract(item)) PostTicker(GB("保护雇主失败！"), 2);
  const int32_t record = ItemRecordOfNumber(item);
  const uint16_t mode = ItemNoticeModeOfRecord(record);
  if (mode == 1) PostTicker(ItemDescriptionOfRecord(record), 0);
  if (mode == 2) AddChatLine(ItemDescriptionOfRecord(record), kChatLineKind);
}

void Tqo_Role::WearCarriedItems() {
  // Bags 3 and 4 wear by slot state: a waiting state is settled first, a linked slot spends its
  // quick-bar use too, and any other state leaves the slot alone.
  for (int32_t bag : {3, 4}) {
    const size_t b = static_cast<size_t>(bag - 1);
    for (int32_t i = 0; i < BagLength[b]; ++i) {
      BagSlot& slot = Bags[b][static_cast<size_t>(i)];
      if (slot.item == 0 || slot.uses == kNeverAges) continue;
      // The exemptions hold for bag 3 alone; a bag-4 item is worn whatever its number or kind.
      if (bag == 3 &&
          (KeepsItsUses(slot.item) || KindKeepsItsUses(ItemKindOfRecord(ItemRecordOfNumber(slot.item)))))
        continue;
      switch (SlotState(slot)) {
        case kSlotNormal:
        case kSlotChosen:
          break;
        case kSlotShopMark:
        case kSlotUseRequested:
          KeepTimedBit(slot, kSlotNormal);
          break;
        case kSlotDropRequested:
          // Called while the uses byte still has the value the drop was requested with; after
          // WearSlot it would be one lower.
          if (OwnRoleUseHooks.endPendingDrop)
            OwnRoleUseHooks.endPendingDrop(slot.item, slot.valueWord, slot.uses);
          KeepTimedBit(slot, kSlotNormal);
          break;
        case kSlotLinked:
          // Must come before WearSlot, so that the quick bar is given the uses from before the
          // wear.
          SpendQuickBarUse(slot.item, slot.valueWord, slot.uses);
          break;
        default:
          // This continues the for loop, not the switch, and so skips WearSlot: a tool in use
          // (state 4) or a marked item (state 18) loses nothing.
          continue;
      }
      WearSlot(bag, slot);
    }
  }
  // Index 4 is bag 5. Here the slot state plays no part, and running out goes through
  // ExpireBagFiveSlot.
  for (int32_t i = 0; i < BagLength[4]; ++i) {
    BagSlot& slot = Bags[4][static_cast<size_t>(i)];
    if (slot.item == 0 || slot.uses == kNeverAges) continue;
    if (slot.uses > 1) {
      --slot.uses;
    } else {
      ExpireBagFiveSlot(slot);
    }
  }
}

// The old uses pick out the right copy: of two equal items with 40 and 39 uses, a change from 40
// to 39 touches the first alone. The near-breaking warning for 1 to 5 uses is posted before the
// search, so it appears even when no copy matches.
void Tqo_Role::WearEquipment(uint16_t item, uint16_t valueWord, uint8_t oldUses, uint8_t newUses) {
  const std::string name = NameOf(item);
  if (newUses >= 1 && newUses <= 5) {
    PostTicker(name + GB(" 快要损坏"), 1);
    AddChatLine(name + GB(" 快要损坏"), kChatLineKind);
  }
  bool found = false;
  for (EquipSlot& slot : Equipment) {
    // A marked slot is still waiting for the server and is passed over.
    if (slot.state == kSlotMarked || slot.item != item || slot.valueWord != valueWord || slot.uses != oldUses)
      continue;
    if (newUses != 0) {
      slot.uses = newUses;
    } else {
      slot.item = 0;
    }
    found = true;
    break;
  }
  const int32_t bag = BagOfItem(item);
  if (!found && (bag == 1 || bag == 2)) {
    // The copy that came back from the equipment while the server's answer was on its way.
    const size_t b = static_cast<size_t>(bag - 1);
    for (int32_t i = 0; i < BagLength[b] && !found; ++i) {
      BagSlot& slot = Bags[b][static_cast<size_t>(i)];
      // The state must be kSlotFromEquipment, or an ordinary copy with the same values in the bag
      // would be worn instead.
      if (slot.item != item || slot.valueWord != valueWord || slot.uses != oldUses ||
          SlotState(slot) != kSlotFromEquipment)
        continue;
      found = true;
      if (newUses != 0) {
        slot.uses = newUses;
      } else {
        slot.valueWord = 0;
        slot.uses = 0;
        slot.state = 0;
        EmptySlot(bag, slot);
      }
    }
  }
  // The rest is for an item that was found and has just broken, whether it was still equipped or
  // already back in the bag.
  if (!found || newUses != 0) return;
  const bool inBattle = BattleInProgress();
  PostTicker(GB("!$*!") + name + GB("损坏"), 2);
  AddChatLine(name + (inBattle ? GB(" 在战斗中损坏") : GB("损坏")), kChatLineKind);
  const uint8_t equipSlot = ItemEquipSlotOfRecord(ItemRecordOfNumber(item));
  if (OwnPersonLink != nullptr && OwnPersonLink->Person() != nullptr)
    OwnPersonLink->Person()->ClearWornItem(equipSlot);
  if (inBattle && equipSlot == 6 && BattleServices != nullptr) BattleServices->RefreshCommandList();
}

void Tqo_Role::AgeCarriedItems(uint32_t amount) {
  for (int32_t bag : {4, 5}) {
    const size_t b = static_cast<size_t>(bag - 1);
    for (int32_t i = 0; i < BagLength[b]; ++i) {
      BagSlot& slot = Bags[b][static_cast<size_t>(i)];
      if (slot.item == 0 || slot.uses == kNeverAges) continue;
      // Strictly greater, which also keeps the subtraction within the byte: 10 uses aged by 3
      // leave 7, while 10 aged by 10 or more run out.
      if (slot.uses > amount) {
        slot.uses = static_cast<uint8_t>(slot.uses - amount);
      } else if (bag == 4) {
        const uint16_t item = slot.item;
        EmptySlot(bag, slot);
        PostTicker(NameOf(item) + GB("腐坏"), 2);
      } else {
        ExpireBagFiveSlot(slot);
      }
    }
  }
  // Left until both loops are done, so that no slot moves under their indices.
  CompactBags();
  // The horse loses a fixed 4 whatever the amount, and this step never brings it to 0: 5 becomes
  // 1, and 4 or less stays.
  if (OwnPersonLink != nullptr && OwnPersonLink->HasHorse() && HorseLife > 4 && HorseLife < kEndlessHorseLife)
    HorseLife -= 4;
}
