// The own-role services: teleport and memorise answers, the item command on a person, the wielded
// weapon's attribute list and the automation panel's item use.
#include "features/companions/role_services.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/teleport_places.h"
#include "hud/lookup_input.h"
#include "items/attribute_weapons.h"
#include "link/msg_sender.h"
#include "services/list_window_services.h"
#include "services/ticker.h"

namespace {

constexpr int32_t kWeaponListKind = 23;
constexpr uint16_t kTransportItemToPlace = 58117;
constexpr uint8_t kWeaponListAttribute = 11;

// Shared by both place answers, which differ only in the mode they pass. The place is stored
// before it is checked, so an unknown text also overwrites the last choice with 0.
void AnswerTeleportPlaceInMode(bool ok, const std::string& text, uint8_t mode) {
  if (!ok || qo_Role == nullptr) return;
  const int32_t place = TeleportPlaceNumber(text);
  qo_Role->TeleportPlace = static_cast<uint8_t>(place);
  if (place == 0) {
    PostTicker(GB("您无法传送到此处"));
    return;
  }
  // An own person absent from the list ends this silently, with the place already stored. The
  // command carries only 34 and the mode, so the chosen place stays in TeleportPlace and is not an
  // argument.
  if (qo_ManManager == nullptr || qo_ManManager->IndexOfId(static_cast<int32_t>(qo_Role->OwnId)) < 0) return;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendForceCmd(34, mode);
}

// The first slot of bag 3 or 4 holding the item, -1 for none.
int32_t FirstSlotOfItem(int32_t bag, uint16_t item) {
  // qo_Role is dereferenced untested here, so the caller checks it first.
  const Bag& slots = qo_Role->BagAt(bag);
  const auto found =
      std::find_if(slots.begin(), slots.end(), [item](const BagSlot& slot) { return slot.item == item; });
  return found == slots.end() ? -1 : static_cast<int32_t>(found - slots.begin());
}

}  // namespace

void AskTransportPlace(uint16_t item) {
  // Only 58117 selects mode 1; any other item falls to mode 3. The flag is captured by value
  // because the answer may come after this call has returned.
  const bool modeOne = item == kTransportItemToPlace;
  AskLookupText(kLookupPlaces, GB("请选择欲到达之地点"),
                [modeOne](int32_t, bool ok, const std::string& text) {
                  if (modeOne) {
                    AnswerTeleportPlace(ok, text);
                  } else {
                    AnswerTeleportPlaceMode3(ok, text);
                  }
                });
}

void AnswerTeleportPlace(bool ok, const std::string& text) {
  AnswerTeleportPlaceInMode(ok, text, 1);
}

void AnswerTeleportPlaceMode3(bool ok, const std::string& text) {
  AnswerTeleportPlaceInMode(ok, text, 3);
}

// Tag 2 shares command 34 with the place answers and takes mode 2, between their 1 and 3. Other
// tags send nothing.
void AnswerMemorisePlace(bool ok, int32_t tag) {
  if (!ok) {
    if (qo_Role != nullptr) qo_Role->PendingForceByte = 0;
    return;
  }
  if (qo_MsgSender == nullptr) return;
  if (tag == 1) qo_MsgSender->SendForceCmd(31, 0);
  if (tag == 2) qo_MsgSender->SendForceCmd(34, 2);
}

void SendItemOnPerson(int32_t personId, uint8_t code, uint8_t value) {
  // The cast keeps the id's 32 bits, so -1 would go out as 4294967295.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd150(code, 0, value, static_cast<uint32_t>(personId));
}

void OfferWeaponAttributeList() {
  if (qo_Role == nullptr) return;
  const EquipSlot& weapon = qo_Role->Equipment[Tqo_Role::kWeaponSlotIndex];
  // Entries are numbered from 1 to kCount inclusive, not from 0.
  for (int32_t n = 1; n <= static_cast<int32_t>(TAttributeWeaponsB::kCount); ++n) {
    const AttributeWeaponRecordB* entry = AttributeWeaponsB.At(n);
    // Both the item and the serial must match, since two weapons of the same item differ only in
    // the serial.
    if (entry == nullptr || entry->WeaponId != weapon.item || entry->Serial != weapon.valueWord) continue;
    const bool listed = entry->Kind1 == kWeaponListAttribute || entry->Kind2 == kWeaponListAttribute;
    if (listed && entry->Points == 0 && ListWindowServices != nullptr)
      ListWindowServices->ShowFeatureChoiceList(0, kWeaponListKind,
                                                Format("%u", static_cast<unsigned>(entry->Serial)));
    // The first matching entry ends the search whether or not the list was opened.
    return;
  }
}

int32_t CountFilledWeaponEntries() {
  int32_t filled = 0;
  for (int32_t n = 1; n <= 20; ++n) {
    const AttributeWeaponRecordB* entry = AttributeWeaponsB.At(n);
    // A missing entry and an entry with weapon id 0 both count as empty.
    if (entry != nullptr && entry->WeaponId != 0) ++filled;
  }
  return filled;
}

void UseFirstBagItem(int32_t kind, uint16_t item) {
  if (qo_Role == nullptr || kind < 1 || kind > 3) return;
  int32_t bag = kind == 2 ? 4 : 3;
  int32_t slot = FirstSlotOfItem(bag, item);
  // Only kind 3 gets a second try. With the item in bag 4 alone, kind 3 finds -1 in bag 3 and then
  // uses bag 4, while kind 1 stops with nothing used.
  if (slot < 0 && kind == 3) {
    bag = 4;
    slot = FirstSlotOfItem(bag, item);
  }
  if (slot >= 0) qo_Role->UseBagItem(bag, slot, 0);
}
