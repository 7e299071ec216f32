// The ground-item manager: slots and high-water mark, adding, the removals the server's messages ask
// for, the own pick-up and drop bookkeeping, stall goods and the draw list; and the item's carry.
#include "actors/view/ground_items.h"

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/flying_loot.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "link/game_state_hooks.h"
#include "link/msg_sender.h"
#include "media/item_picture_store.h"
#include "media/item_table_view.h"
#include "media/mouse_hover.h"
#include "media/picture_store_setup.h"
#include "services/actor_services.h"
#include "services/events.h"
#include "services/item_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "services/world_object_services.h"
#include "ui/cursor.h"

// Keeps the scene's ground items and moves them through their states. Each item is owned by a
// pointer in a slot vector, so its address stays valid while the vector grows; the cursor, the map
// view and the hover record hold that address and must let go before the item is freed. Releasing
// a carried item on the own person sends a request and marks the item pending. A later
// confirmation, refusal or removal finds it again by comparing its values, point and state. Holes
// are reused, and empty slots at the end are cut off.
Tqo_GdItemManager* qo_GdItemManager = nullptr;

namespace {

bool PointerCarries(const TObject* object) {
  return qo_Cursor != nullptr && qo_Cursor->carrying && qo_Cursor->carriedObject == object;
}

}  // namespace

void CarryOnPointer(TObject* object) {
  if (qo_Cursor == nullptr) return;
  qo_Cursor->SetCarrying(true);
  qo_Cursor->carriedObject = object;
  qo_Cursor->carriedIcon = true;
}

void ReleaseFromPointer(const TObject* object) {
  // The identity test makes this harmless for an object that is not carried: whatever else the
  // pointer holds stays held.
  if (qo_Cursor == nullptr || qo_Cursor->carriedObject != object) return;
  qo_Cursor->SetCarrying(false);
  qo_Cursor->carriedIcon = false;
  qo_Cursor->carriedObject = nullptr;
}

void ForgetSceneObject(const TObject* object) {
  if (object == nullptr) return;
  ReleaseFromPointer(object);
  if (qo_MapCtrl != nullptr && qo_MapCtrl->CarriedGroundItem == object)
    qo_MapCtrl->CarriedGroundItem = nullptr;
  // The hover of this frame and that of the last are separate pointers; either one left standing
  // would outlive the object.
  if (MouseHover.widgetUnderMouse == AsHoverOwner(object)) MouseHover.widgetUnderMouse = nullptr;
  if (MouseHover.widgetUnderMouseLastFrame == AsHoverOwner(object))
    MouseHover.widgetUnderMouseLastFrame = nullptr;
}

void ForgetTakenSceneObject(const TObject* object) {
  // Read before the references go: ForgetSceneObject clears the very fields PointerCarries looks
  // at, and the message would never appear.
  const bool wasCarried = PointerCarries(object);
  ForgetSceneObject(object);
  if (wasCarried) PostTicker(GB("物品已被别人捡走"));
}

// --- The manager ---------------------------------------------------------------------------------------

Tqo_GdItemManager::~Tqo_GdItemManager() {
  // Only the references are dropped here, without the ticker message; the vector frees the items
  // themselves after this body has run.
  for (int32_t slot = 0; slot < mark_; ++slot) {
    if (slots_[static_cast<size_t>(slot)]) ForgetSceneObject(slots_[static_cast<size_t>(slot)].get());
  }
}

Tqo_GroundItem* Tqo_GdItemManager::ItemAt(int32_t slot) const {
  // An index out of range gives null just as an empty slot does, so a search's -1 can go straight
  // into RemoveAt and does nothing there.
  if (slot < 0 || slot >= mark_) return nullptr;
  return slots_[static_cast<size_t>(slot)].get();
}

int32_t Tqo_GdItemManager::FreeSlot() {
  // Equal count and mark mean there is no hole, so the scan runs only when one exists. With mark
  // 5, count 4 and slot 2 empty, the answer is 2 and the mark stays 5. The count rises only when
  // AddItemWithKey fills the slot.
  if (count_ == mark_) {
    if (mark_ >= kCapacity) return -1;
    slots_.emplace_back();
    return mark_++;
  }
  for (int32_t slot = 0; slot < mark_; ++slot) {
    if (!slots_[static_cast<size_t>(slot)]) return slot;
  }
  return -1;  // not reached while the count matches the slots in use
}

Tqo_GroundItem* Tqo_GdItemManager::AddItemWithKey(uint16_t itemId, uint16_t valueWord, int32_t x, int32_t y,
                                                  uint8_t uses, int32_t key, uint8_t state) {
  const int32_t slot = FreeSlot();
  if (slot < 0) return nullptr;
  auto item = std::make_unique<Tqo_GroundItem>(*this);
  item->itemId = itemId;
  item->valueWord = valueWord;
  item->uses = uses;
  // Map points travel as 16-bit values.
  item->x = static_cast<uint16_t>(x);
  item->y = static_cast<uint16_t>(y);
  // For key -1 the state argument is ignored and the owner key stays 0.
  if (key == -1) {
    item->state = Tqo_GroundItem::kOwnDropPending;
  } else {
    item->state = state;
    item->ownerKey = static_cast<uint32_t>(key);
  }
  Tqo_GroundItem* added = item.get();
  slots_[static_cast<size_t>(slot)] = std::move(item);
  ++count_;
  return added;
}

Tqo_GroundItem* Tqo_GdItemManager::AddItem(uint16_t itemId, uint16_t valueWord, int32_t x, int32_t y,
                                           uint8_t uses) {
  return AddItemWithKey(itemId, valueWord, x, y, uses, 0, Tqo_GroundItem::kLying);
}

Tqo_GroundItem* Tqo_GdItemManager::AddDroppedItem(int32_t ownerId, uint16_t itemId, uint16_t valueWord,
                                                  int32_t x, int32_t y, uint8_t uses) {
  // The placeholder is already counted and holds a slot, so a change of state is enough; adding an
  // item as well would show the drop twice. If no placeholder matches, the own drop is added like
  // anyone else's.
  if (ownerId == static_cast<int32_t>(OwnRoleId())) {
    const int32_t slot = FindItem(itemId, valueWord, x, y, uses, Tqo_GroundItem::kOwnDropPending);
    if (slot >= 0) {
      Tqo_GroundItem* placeholder = ItemAt(slot);
      placeholder->state = Tqo_GroundItem::kLying;
      return placeholder;
    }
  }
  return AddItem(itemId, valueWord, x, y, uses);
}

// Leaves the mark and the vector's length alone, so that callers can free slots while looping up
// to the mark; LowerMark belongs after such a loop.
void Tqo_GdItemManager::FreeSlotItem(int32_t slot) {
  const auto at = static_cast<size_t>(slot);
  if (!slots_[at]) return;
  ForgetSceneObject(slots_[at].get());
  slots_[at].reset();
  --count_;
}

void Tqo_GdItemManager::LowerMark() {
  // Only the empty end is cut: if slots 1, 3 and 4 of five are empty, the mark drops to 3 and slot
  // 1 stays a hole for FreeSlot. Vector and mark shrink together, which keeps the mark equal to
  // the vector's size.
  while (mark_ > 0 && !slots_[static_cast<size_t>(mark_ - 1)]) {
    slots_.pop_back();
    --mark_;
  }
}

void Tqo_GdItemManager::ReplaceAll() {
  const bool keepStallGoods = WorldObjectServices != nullptr && WorldObjectServices->StallGoodsShown();
  for (int32_t slot = 0; slot < mark_; ++slot) {
    Tqo_GroundItem* item = ItemAt(slot);
    if (item == nullptr) continue;
    if (keepStallGoods && item->IsStallGood()) continue;
    // The role is answered before the slot is freed, because the answer is read from the item's
    // own fields.
    if (qo_Role != nullptr && item->state == Tqo_GroundItem::kPickUpPending) {
      qo_Role->AnswerPickUp(item->itemId, item->valueWord, item->uses, false);
    } else if (qo_Role != nullptr && item->state == Tqo_GroundItem::kOwnDropPending) {
      qo_Role->AnswerDrop(item->itemId, item->valueWord, item->uses, false);
    }
    FreeSlotItem(slot);
  }
  LowerMark();
}

void Tqo_GdItemManager::RemoveAt(int32_t slot) {
  Tqo_GroundItem* item = ItemAt(slot);
  if (item == nullptr) return;
  // Must come before FreeSlotItem, which drops the same references silently and frees the object;
  // afterwards it could no longer be told whether the pointer was carrying it.
  ForgetTakenSceneObject(item);
  FreeSlotItem(slot);
  LowerMark();
}

void Tqo_GdItemManager::RemoveItems(uint32_t key, int32_t slot) {
  if (slot != -1) {
    RemoveAt(FindStallGood(key, slot));
    return;
  }
  for (int32_t i = 0; i < mark_; ++i) {
    const Tqo_GroundItem* item = ItemAt(i);
    if (item != nullptr && item->ownerKey == key) FreeSlotItem(i);
  }
  LowerMark();
}

void Tqo_GdItemManager::EndPendingDrop(uint16_t itemId, uint16_t valueWord, uint8_t uses) {
  for (int32_t slot = 0; slot < mark_; ++slot) {
    const Tqo_GroundItem* item = ItemAt(slot);
    // One call ends one placeholder; of two identical pending drops the second goes on waiting.
    if (item != nullptr && item->state == Tqo_GroundItem::kOwnDropPending && item->itemId == itemId &&
        item->valueWord == valueWord && item->uses == uses) {
      // The mark stays: a hole below it is filled by the next item.
      FreeSlotItem(slot);
      return;
    }
  }
}

int32_t Tqo_GdItemManager::FindItem(uint16_t itemId, uint16_t valueWord, int32_t x, int32_t y, uint8_t uses,
                                    uint8_t state) const {
  // Narrowed the same way as the stored point: 70000 is kept as 4464, and comparing the full value
  // would never match it.
  const auto px = static_cast<uint16_t>(x);
  const auto py = static_cast<uint16_t>(y);
  for (int32_t slot = 0; slot < mark_; ++slot) {
    const Tqo_GroundItem* item = ItemAt(slot);
    if (item != nullptr && item->itemId == itemId && item->valueWord == valueWord && item->x == px &&
        item->y == py && item->uses == uses && item->state == state) {
      return slot;
    }
  }
  return -1;
}

// The stall slot is encoded in the state: slot 3 of a stall is the item with that owner key and
// state 23.
int32_t Tqo_GdItemManager::FindStallGood(uint32_t key, int32_t slot) const {
  for (int32_t i = 0; i < mark_; ++i) {
    const Tqo_GroundItem* item = ItemAt(i);
    if (item != nullptr && item->ownerKey == key &&
        static_cast<int32_t>(item->state) == slot + Tqo_GroundItem::kStallGoodBase) {
      return i;
    }
  }
  return -1;
}

int32_t Tqo_GdItemManager::IndexOf(const Tqo_GroundItem* item) const {
  if (item == nullptr) return -1;
  for (int32_t slot = 0; slot < mark_; ++slot) {
    if (slots_[static_cast<size_t>(slot)].get() == item) return slot;
  }
  return -1;
}

int32_t Tqo_GdItemManager::FindForRemoval(uint16_t itemId, uint16_t valueWord, int32_t x, int32_t y,
                                          uint8_t uses) {
  // A lying item is preferred, so when an equal one is waiting for the own pick-up, that request
  // stays open. Only when the pending item is the sole match is the role told that the pick-up
  // failed, and the caller then removes the item.
  const int32_t lying = FindItem(itemId, valueWord, x, y, uses, Tqo_GroundItem::kLying);
  if (lying >= 0) return lying;
  const int32_t asked = FindItem(itemId, valueWord, x, y, uses, Tqo_GroundItem::kPickUpPending);
  if (asked >= 0 && qo_Role != nullptr) qo_Role->AnswerPickUp(itemId, valueWord, uses, false);
  return asked;
}

void Tqo_GdItemManager::RemoveGone(uint16_t itemId, uint16_t valueWord, int32_t x, int32_t y, uint8_t uses) {
  const int32_t slot = FindForRemoval(itemId, valueWord, x, y, uses);
  if (slot < 0) {
    // Not on the ground yet: still in flight.
    if (Mox_GushItemMrg != nullptr) Mox_GushItemMrg->Remove(itemId, valueWord, x, y, uses);
    return;
  }
  RemoveAt(slot);
}

void Tqo_GdItemManager::RemoveTaken(uint16_t itemId, uint16_t valueWord, int32_t x, int32_t y, uint8_t uses) {
  // Unlike RemoveGone, a miss here leaves the loot in flight untouched.
  const int32_t slot = FindForRemoval(itemId, valueWord, x, y, uses);
  if (slot >= 0) RemoveAt(slot);
}

void Tqo_GdItemManager::ConfirmPickUp(uint16_t itemId, uint16_t valueWord, int32_t x, int32_t y,
                                      uint8_t uses) {
  // Matches only an item still marked pending, so an equal one that is merely lying there stays.
  const int32_t slot = FindItem(itemId, valueWord, x, y, uses, Tqo_GroundItem::kPickUpPending);
  if (slot >= 0) RemoveAt(slot);
}

void Tqo_GdItemManager::RefusePickUp(uint16_t itemId, uint16_t valueWord, int32_t x, int32_t y,
                                     uint8_t uses) {
  const int32_t slot = FindItem(itemId, valueWord, x, y, uses, Tqo_GroundItem::kPickUpPending);
  // Lying again, the item returns to the draw list and can be asked for once more.
  if (slot >= 0) ItemAt(slot)->state = Tqo_GroundItem::kLying;
}

void Tqo_GdItemManager::RequestPickUp(Tqo_GroundItem* item) {
  // IndexOf compares addresses only, so a null or unknown pointer is turned away before its state
  // is read. The state test keeps one item from being requested twice.
  if (IndexOf(item) < 0 || item->state != Tqo_GroundItem::kLying) return;
  item->state = Tqo_GroundItem::kPickUpPending;
  if (qo_Role != nullptr) qo_Role->AddPickedUpItem(item->itemId, item->valueWord, item->uses);
}

void Tqo_GdItemManager::RequestStallGood(uint32_t key, int32_t slot) {
  const Tqo_Man* own = OwnPersonOrNull();
  // A click on a good of the own stall ends here, with nothing remembered or sent.
  if (own != nullptr && static_cast<uint32_t>(own->PersonId) == key) {
    return;
  }
  if (qo_Role != nullptr) {
    qo_Role->StallGoodKey = key;
    qo_Role->StallGoodSlot = slot;
  }
  if (qo_MsgSender == nullptr) return;
  std::string fields;
  // The key goes low byte first: 0x01020304 becomes 04 03 02 01. The slot's low byte follows, five
  // bytes in all.
  for (int32_t shift = 0; shift < 32; shift += 8) fields.push_back(static_cast<char>((key >> shift) & 0xFF));
  fields.push_back(static_cast<char>(static_cast<uint8_t>(slot)));
  qo_MsgSender->SendStallCmd(47, fields);
}

void Tqo_GdItemManager::AddToDrawList(int32_t viewX, int32_t viewY) {
  if (qo_MapCtrl == nullptr) return;
  const int32_t mode = CurrentSceneMode();
  int32_t margin = 0;
  if (mode == smTileMap) {
    margin = 14;
  } else if (mode == smSceneMap || mode == smHall || mode == smHouse) {
    margin = 18;
  } else {
    return;
  }
  // The margin widens the view on all four sides, so an item whose point lies just outside still
  // gets its visible edge drawn. On a scene map with viewY 500, points from 482 up to 1057 are
  // listed.
  const int32_t left = viewX - margin;
  const int32_t top = viewY - margin;
  const int32_t right = viewX + Tqo_MapCtrl::kScreenWidth + margin;
  const int32_t bottom = viewY + 540 + margin;
  for (int32_t slot = 0; slot < mark_; ++slot) {
    Tqo_GroundItem* item = ItemAt(slot);
    // An item asked for vanishes from the ground at once, before the answer arrives; a pending own
    // drop is already listed.
    if (item == nullptr || item->state == Tqo_GroundItem::kPickUpPending) continue;
    if (item->x >= left && item->x < right && item->y >= top && item->y < bottom) {
      qo_MapCtrl->AddToDrawList(item, 0, item->x, item->y);
    }
  }
}

// --- The item's carry ----------------------------------------------------------------------------------

void Tqo_GroundItem::Click(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  BeginCarry();
}

void Tqo_GroundItem::Drop(TObject* target, TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  EndCarry(target);
}

void Tqo_GroundItem::BeginCarry() {
  // A stall good is requested by the click itself, state 23 asking for slot 3, and the next test
  // then keeps it from being carried.
  if (IsStallGood()) owner_.RequestStallGood(ownerKey, state - kStallGoodBase);
  if (state != kLying) return;
  carried = 1;
  CarryOnPointer(this);
  const Tqo_Man* own = OwnPersonOrNull();
  const bool disguised = own != nullptr && own->SceneId == kDisguiseScene;
  if (qo_DXSurItemDB != nullptr) qo_DXSurItemDB->DrawDragIcon(disguised ? kDisguiseItem : itemId);
}

void Tqo_GroundItem::EndCarry(TObject* hovered) {
  // The carry is undone completely before DropOn, whose early returns would otherwise leave the
  // item hanging on the pointer.
  carried = 0;
  ReleaseFromPointer(this);
  if (qo_MapCtrl != nullptr && qo_MapCtrl->CarriedGroundItem == this) qo_MapCtrl->CarriedGroundItem = nullptr;
  DropOn(hovered);
}

void Tqo_GroundItem::DropOn(TObject* target) {
  const Tqo_Man* own = OwnPersonOrNull();
  // Only a release on the own person picks the item up; anywhere else it simply stays lying where
  // it was.
  if (target == nullptr || target != own) return;
  if (itemId == kLargeFrameItem && ItemServices != nullptr) ItemServices->SetItemFormFrame("Nfrm004", 1, 1);
  if (qo_Role != nullptr) {
    const int32_t weight = ItemWeightOfRecord(ItemRecordOfNumber(itemId));
    // Summed in 64 bits so that load plus weight cannot overflow. A load exactly at the limit
    // passes: with a limit of 100 and a load of 95, weight 5 is taken and weight 6 refused,
    // leaving the item lying.
    const int64_t load = static_cast<int64_t>(qo_Role->CurrentLoad()) + weight;
    if (static_cast<int64_t>(qo_Role->MaxLoad()) < load) {
      PostTicker(GB("负重不足"));
      return;
    }
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendPickUpItem(x, y, uses, itemId, valueWord);
  // Marks the item pending with the same values that were just sent, which is what ConfirmPickUp
  // and RefusePickUp search for.
  owner_.RequestPickUp(this);
}
