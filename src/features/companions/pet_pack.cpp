// The Q-pet's pack: the slot search of both page sets.
#include "features/companions/pet_pack.h"

#include "link/pet_request_hooks.h"

// Keeps one pack in two page sets, bank and errand, and changes both for each item put in, taken
// out or regraded. Every change goes through FirstPackSlot, which returns a pointer into the pack
// that the caller writes through. The sets are searched separately, so an item may sit at
// different places in them. The item records of outgoing requests are kept beside the pages
// through a hook set at startup.
TPetPackState PetPack;

namespace {

constexpr uint8_t kPetPutRequest = 28;
constexpr uint8_t kPetTakeRequest = 29;
constexpr uint8_t kPetErrandRequest = 30;

// The builders' item records of a request, kept in the pack for the reply.
void RememberPetPackRequest(uint8_t subCode, const std::string& itemRecords) {
  if (subCode == kPetPutRequest) PetPack.putList = itemRecords;
  if (subCode == kPetTakeRequest) PetPack.takeList = itemRecords;
  if (subCode == kPetErrandRequest) PetPack.errandList = itemRecords;
}

// The comma expression installs the hook during static initialization; the constant itself only
// carries the true.
const bool kPetPackRemembers = (RememberPetRequestHook = &RememberPetPackRequest, true);

// The first slot, slot index first and page second, that `match` accepts; null when none does.
template <typename Pages, typename Match>
TPetPackSlot* FirstPackSlot(Pages& pages, Match&& match) {
  // The slot count of page 0 bounds the search for all pages. If slot 0 is taken on pages 0 and 1
  // but free on page 2, page 2 is chosen before slot 1 of page 0.
  for (size_t slot = 0; slot < pages[0].size(); ++slot) {
    for (auto& page : pages) {
      if (match(page[slot])) return &page[slot];
    }
  }
  return nullptr;
}

bool HoldsExactly(const TPetPackSlot& slot, const TPetPackItem& item) {
  return slot.item == item.item && slot.secondValue == item.secondValue && slot.grade == item.grade;
}

void FillPackSlot(TPetPackSlot* slot, const TPetPackItem& item) {
  if (slot == nullptr) return;
  *slot = TPetPackSlot{};
  slot->item = item.item;
  slot->secondValue = item.secondValue;
  slot->grade = item.grade;
}

}  // namespace

void ClearPetPackPages(TPetPackState& pack) {
  pack.bankPages = {};
  pack.errandPages = {};
  pack.load = 0;
  pack.errandValue = 0;
}

void ClearPetPack(TPetPackState& pack) {
  pack = TPetPackState{};
}

// The errand set has 102 slots and the bank set 100, so an item can enter the errand pages and
// still return false. The load is not adjusted here.
bool PutInPetPack(TPetPackState& pack, const TPetPackItem& item) {
  const auto empty = [](const TPetPackSlot& slot) { return slot.item == 0; };
  FillPackSlot(FirstPackSlot(pack.errandPages, empty), item);
  TPetPackSlot* bank = FirstPackSlot(pack.bankPages, empty);
  FillPackSlot(bank, item);
  return bank != nullptr;
}

bool TakeFromPetPack(TPetPackState& pack, const TPetPackItem& item) {
  const auto same = [&](const TPetPackSlot& slot) { return HoldsExactly(slot, item); };
  // The errand copy is emptied even when the bank pages turn out not to hold the item.
  if (TPetPackSlot* errand = FirstPackSlot(pack.errandPages, same)) *errand = TPetPackSlot{};
  TPetPackSlot* bank = FirstPackSlot(pack.bankPages, same);
  if (bank == nullptr) return false;
  *bank = TPetPackSlot{};
  return true;
}

void RegradePetPackItem(TPetPackState& pack, const TPetPackItem& item) {
  // The grade is left out of the match because it is the value being replaced.
  const auto variant = [&](const TPetPackSlot& slot) {
    return slot.item == item.item && slot.secondValue == item.secondValue;
  };
  if (TPetPackSlot* errand = FirstPackSlot(pack.errandPages, variant)) errand->grade = item.grade;
  if (TPetPackSlot* bank = FirstPackSlot(pack.bankPages, variant)) bank->grade = item.grade;
}
