// Tqo_Role: the waist pack, its put-in and take-out requests and the server's confirmations.
#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/commerce_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"

namespace {

// Moves items between bags 1 to 4 and the waist pack. The local records change as soon as a
// request is sent, without waiting for an answer. A put-in entry then stays in kWaistPackPutState,
// where it can be neither taken out nor swapped, until ConfirmWaistPackPut finds it. Requests and
// confirmations name an item by number, value word and uses, not by its place.
constexpr uint8_t kPutInSubCode = 14;
constexpr uint8_t kTakeOutSubCode = 15;
// The least gap in FrameTick between two put-ins; TakeFromWaistPack does not look at this clock.
constexpr uint32_t kWaistPackChangeMs = 500;
constexpr uint16_t kWaistPackCarrier = 40943;
// The uniform pieces 58404..58406: storable, but kept in the special scenes.
constexpr uint16_t kFirstUniform = 58404;
constexpr uint16_t kLastUniform = 58406;
constexpr int32_t kCarriedSlotLimit = 300;

void SendWaistPackRequest(uint8_t subCode, uint16_t item, uint16_t valueWord, uint8_t uses) {
  if (qo_MsgSender == nullptr) return;
  // Five bytes, low byte first: item 58404 (0xE424) goes out as 0x24, 0xE4. The brace list builds
  // the string from single characters, so zero bytes stay in and the length is always five.
  const std::string fields{static_cast<char>(item & 0xFF), static_cast<char>(item >> 8),
                           static_cast<char>(valueWord & 0xFF), static_cast<char>(valueWord >> 8),
                           static_cast<char>(uses)};
  qo_MsgSender->SendGameCmd(subCode, fields);
}

bool IsUniform(uint16_t item) {
  return item >= kFirstUniform && item <= kLastUniform;
}

// Items kept in the waist pack in scenes 1750 and 1751: every kind-18 item and a few others.
bool IsKeptInArena(uint16_t item) {
  if (ItemKindOfRecord(ItemRecordOfNumber(item)) == 18) return true;
  for (uint16_t kept : {28055, 28056, 28168, 28173, 28170, 28202, 28171, 28172}) {
    if (item == kept) return true;
  }
  return false;
}

uint8_t WeightOf(uint16_t item) {
  return ItemWeightOfRecord(ItemRecordOfNumber(item));
}

}  // namespace

void Tqo_Role::PutIntoWaistPack(int32_t place, int32_t bag, int32_t bagSlot) {
  if (place < 0 || place >= kWaistPackEntries || bag < 1 || bag > 4 || bagSlot < 0 || bagSlot >= kBagSlots)
    return;
  if (FrameTick - ChangeClock < kWaistPackChangeMs) return;
  // Stamped before the item checks, so a put-in refused further down also starts the wait.
  ChangeClock = FrameTick;
  BagSlot& slot = BagAt(bag)[static_cast<size_t>(bagSlot)];
  // SlotState masks out the timed bit, so a normal slot with a timed value still passes.
  if (slot.item == 0 || SlotState(slot) != kSlotNormal) return;
  if (CommerceServices != nullptr &&
      CommerceServices->RefuseActivatedItem(slot.item, slot.valueWord, slot.uses)) {
    return;
  }
  const uint8_t transfer = ItemTransferClassOfRecord(ItemRecordOfNumber(slot.item));
  // The uniform test overrides both other conditions: a uniform piece of transfer class 8 is
  // stored, any other item of that class is refused.
  if ((transfer == 4 || transfer == 8 || transfer == 12 || slot.item == kWaistPackCarrier) &&
      !IsUniform(slot.item)) {
    PostTicker(GB("此物品不可存放"));
    return;
  }
  WaistPackEntry& entry = WaistPack[static_cast<size_t>(place)];
  // A copy, because the entry is overwritten before the old item goes back to the bags.
  const WaistPackEntry old = entry;
  if (old.item != 0) {
    if (old.state == kWaistPackPutState) return;
    // The slot has not been emptied yet, so its item still counts in the load. With 95 of 100
    // carried, an old item of weight 5 fits and one of weight 6 is refused.
    if (CurrentLoad() + WeightOf(old.item) > MaxLoad()) {
      PostTicker(GB("负重超载，无法拿霹雳腰包上的东西"));
      return;
    }
    // When the place is occupied, the take-out is sent ahead of the put-in, so the requests follow
    // the order in which the place is freed and filled.
    SendWaistPackRequest(kTakeOutSubCode, old.item, old.valueWord, old.uses);
  }
  SendWaistPackRequest(kPutInSubCode, slot.item, slot.valueWord, slot.uses);
  entry = WaistPackEntry{slot.item, slot.valueWord, slot.uses, kWaistPackPutState, static_cast<uint8_t>(bag)};
  EmptySlot(bag, slot);
  slot.valueWord = 0;
  slot.uses = 0;
  slot.present = 1;
  slot.state = kSlotNormal;
  // Runs after the slot is cleared, and marks the returned item as coming from the waist pack.
  if (old.item != 0) AddItem(old.item, old.valueWord, old.uses, kSlotFromWaistPack);
}

void Tqo_Role::TakeFromWaistPack(int32_t place) {
  if (place < 0 || place >= kWaistPackEntries) return;
  WaistPackEntry& entry = WaistPack[static_cast<size_t>(place)];
  if (entry.item == 0 || entry.state == kWaistPackPutState) return;
  const int32_t scene = SceneServices != nullptr ? SceneServices->SceneId() : 0;
  if ((scene == 1744 || scene == 1755) && IsUniform(entry.item)) {
    PostTicker(GB("特殊场景,请装备统一装备"));
    return;
  }
  if (scene >= 1706 && scene <= 1721 && IsUniform(entry.item)) {
    PostTicker(GB("特殊场景,不能取出此物品"));
    return;
  }
  if ((scene == 1750 || scene == 1751) && IsKeptInArena(entry.item)) {
    PostTicker(GB("特殊场景不能使用此物品"));
    return;
  }
  // All refusals stand before the request, since nothing below undoes a take-out once it is sent.
  if (CurrentLoad() + WeightOf(entry.item) > MaxLoad()) {
    PostTicker(GB("负重超载，无法拿霹雳腰包上的东西"));
    return;
  }
  if (CountCarriedSlots(false) >= kCarriedSlotLimit) {
    PostTicker(GB("空间不足，无法拿霹雳腰包上的东西"));
    return;
  }
  SendWaistPackRequest(kTakeOutSubCode, entry.item, entry.valueWord, entry.uses);
  // Copied before the place is freed. Item 0 alone marks a free place; the other fields keep their
  // old values and mean nothing then.
  const WaistPackEntry taken = entry;
  entry.item = 0;
  AddItem(taken.item, taken.valueWord, taken.uses, kSlotFromWaistPack);
}

void Tqo_Role::ConfirmWaistPackPut(uint16_t item, uint16_t valueWord, uint8_t uses) {
  for (WaistPackEntry& entry : WaistPack) {
    if (entry.item == item && entry.valueWord == valueWord && entry.uses == uses &&
        entry.state == kWaistPackPutState) {
      // One confirmation settles one entry. With two equal put-ins waiting, the first in place
      // order is settled and the second waits for its own answer.
      entry.state = 0;
      return;
    }
  }
}

void Tqo_Role::SetWaistPackEntry(uint16_t item, uint16_t valueWord, uint8_t uses, uint8_t state,
                                 int32_t place) {
  if (place < 0 || place >= kWaistPackEntries) return;
  // Replaces the whole entry, a waiting one included. No bag is passed in, so the bag field takes
  // LastFilledBag.
  WaistPack[static_cast<size_t>(place)] = WaistPackEntry{item, valueWord, uses, state, LastFilledBag};
}

bool Tqo_Role::WaistPackHasItems() const {
  for (const WaistPackEntry& entry : WaistPack) {
    if (entry.item != 0) return true;
  }
  return false;
}
