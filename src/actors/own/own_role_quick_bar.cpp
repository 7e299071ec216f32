// Tqo_Role's quick bar and the short-cut pages of the per-character settings: filling, swapping and
// clearing entries, and keeping the linked bag slots (state 20) in step with the entries and the pages.
#include <algorithm>

#include "actors/own/own_role.h"
#include "actors/own/own_role_hooks.h"
#include "media/item_table_view.h"
#include "services/hud_services.h"
#include "services/item_services.h"
#include "services/shell_services.h"
#include "ui/cursor.h"

namespace {

constexpr uint8_t kNoDraggedEntry = 255;

TSavedShortcutPages* Pages() {
  return SavedShortcutPagesHook != nullptr ? SavedShortcutPagesHook() : nullptr;
}

// The page the quick bar shows (1..50; 0 without settings) and its change.
int32_t CurrentPage() {
  return ShellServices != nullptr ? ShellServices->ShortcutPage() : 0;
}
void SetCurrentPage(int32_t page) {
  if (ShellServices != nullptr) ShellServices->SetShortcutPage(page);
}

// The control panel copies the current page into the quick bar, the quick bar back into the page, and
// moves on to the next page (saving this one first).
void LoadPage() {
  if (HudServices != nullptr) HudServices->LoadShortcutPage();
}
void SavePage() {
  if (HudServices != nullptr) HudServices->SaveShortcutPage();
}
void NextPage() {
  if (HudServices != nullptr) HudServices->NextShortcutPage();
}

// The saved entry of a page 1..50 and entry 0..7; null without settings or outside the pages.
QuickBarEntry* SavedEntry(int32_t page, int32_t entry) {
  TSavedShortcutPages* pages = Pages();
  if (pages == nullptr || page < 1 || page > kShortcutPages || entry < 0 || entry >= kQuickBarEntries)
    return nullptr;
  return &(*pages)[static_cast<size_t>(page - 1)][static_cast<size_t>(entry)];
}

// An entry stands for one particular bag-3 slot: items of kind 35 but 45005, and one more item that
// depends on the way the entry was filled (48005 put on, 48036 set on a cell).
bool LinksToSlot(uint16_t item, uint16_t extraItem) {
  const uint8_t kind = ItemKindOfRecord(ItemRecordOfNumber(item));
  return (kind == 35 && item != 45005) || item == extraItem;
}

// Saved entries of these items match by variant alone, whatever bag slot they were taken from.
bool MatchesAnySlot(uint16_t item) {
  return item == 16013 || item == 16016 || item == 16017 || item == 16020 || item == 58216;
}

bool ValidEntry(int32_t entry) {
  return entry >= 0 && entry < kQuickBarEntries;
}

bool SameVariant(const QuickBarEntry& entry, uint16_t item, uint16_t valueWord, uint8_t uses) {
  return entry.item == item && entry.valueWord == valueWord && entry.uses == uses;
}

}  // namespace

int32_t Tqo_Role::PutOnQuickBar(int32_t bag, int32_t bagSlot) {
  if (bag < 1 || bag > 4 || bagSlot < 0 || bagSlot >= BagLength[static_cast<size_t>(bag - 1)]) return 0;
  // Each round either finds a free entry or moves to another page; more rounds than pages mean that no
  // page came into the quick bar (no control panel), and nothing is put on.
  for (int32_t round = 0; round <= kShortcutPages + 1; ++round) {
    const auto free =
        std::find_if(QuickBar.begin(), QuickBar.end(), [](const QuickBarEntry& e) { return e.item == 0; });
    if (free == QuickBar.end()) {
      if (CurrentPage() < kShortcutPages) {
        NextPage();
        continue;
      }
      int32_t page = 0;
      int32_t entry = 0;
      if (!FindFreePageEntry(page, entry)) return 0;
      SetCurrentPage(page);
      LoadPage();
      continue;
    }
    const int32_t index = static_cast<int32_t>(free - QuickBar.begin());
    const int32_t page = CurrentPage();
    BagSlot& slot = BagAt(bag)[static_cast<size_t>(bagSlot)];
    *free = QuickBarEntry{slot.item,
                          slot.valueWord,
                          slot.uses,
                          1,
                          static_cast<uint16_t>(bagSlot),
                          static_cast<uint8_t>(bag == 3 && LinksToSlot(slot.item, 48005) ? 1 : 0),
                          static_cast<uint8_t>(page)};
    slot.state = kSlotLinked;
    if (QuickBarEntry* saved = SavedEntry(page, index)) {
      // The saved entry keeps its own link byte.
      const uint8_t link = saved->link;
      *saved = *free;
      saved->link = link;
    }
    return index;
  }
  return 0;
}

void Tqo_Role::SetQuickBarEntry(int32_t entry, int32_t bag, int32_t bagSlot) {
  if (!ValidEntry(entry) || bag < 1 || bag > 4 || bagSlot < 0 ||
      bagSlot >= BagLength[static_cast<size_t>(bag - 1)]) {
    return;
  }
  QuickBarEntry& e = QuickBar[static_cast<size_t>(entry)];
  if (e.item != 0) ReleaseSlotState(e.item, e.valueWord, e.uses, kSlotLinked);
  BagSlot& slot = BagAt(bag)[static_cast<size_t>(bagSlot)];
  const int32_t page = CurrentPage();
  e.item = slot.item;
  e.valueWord = slot.valueWord;
  e.uses = slot.uses;
  e.present = 1;
  e.page = static_cast<uint8_t>(page);
  if (bag == 2 || bag == 4) e.link = 0;
  if (bag == 3) {
    // A bag-3 entry that does not stand for its slot drops an earlier link, so that its removal never
    // touches a slot it does not hold. A bag-1 entry keeps its link byte.
    e.link = LinksToSlot(slot.item, 48036) ? 1 : 0;
    if (e.link == 1) e.bagSlot = static_cast<uint16_t>(bagSlot);
  }
  slot.state = kSlotLinked;
  if (QuickBarEntry* saved = SavedEntry(page, entry)) {
    saved->item = e.item;
    saved->valueWord = e.valueWord;
    saved->uses = e.uses;
    saved->present = e.present;
    saved->page = e.page;
    if (slot.item == 48036) {
      saved->link = 1;
      saved->bagSlot = static_cast<uint16_t>(bagSlot);
    }
  }
}

void Tqo_Role::RemoveFromQuickBar(int32_t entry) {
  if (!ValidEntry(entry)) return;
  QuickBarEntry& e = QuickBar[static_cast<size_t>(entry)];
  const QuickBarEntry old = e;
  e.item = 0;
  // The linked slot number may come from the saved pages: it is used only inside bag 3's used range.
  BagSlot* linked = old.link == 1 && old.bagSlot < BagLength[2] ? &Bags[2][old.bagSlot] : nullptr;
  if (linked != nullptr && linked->state == kSlotLinked) {
    linked->state = kSlotNormal;
  } else {
    ReleaseSlotState(old.item, old.valueWord, old.uses, kSlotLinked);
  }
  e.link = 0;
  e.bagSlot = 0;
  if (IsQuickBarClear()) NextPage();
}

void Tqo_Role::SwapQuickBarEntries(int32_t a, int32_t b) {
  if (!ValidEntry(a) || !ValidEntry(b)) return;
  QuickBarEntry& first = QuickBar[static_cast<size_t>(a)];
  QuickBarEntry& second = QuickBar[static_cast<size_t>(b)];
  if (first.link == 1 && qo_Cursor != nullptr &&
      (qo_Cursor->quickBarIndex == a || qo_Cursor->quickBarIndex == b)) {
    qo_Cursor->CancelCarry();
  }
  std::swap(first, second);
  first.page = static_cast<uint8_t>(CurrentPage());
  second.page = first.page;
}

int32_t Tqo_Role::ClearSavedPageEntry(uint16_t item, uint16_t valueWord, int32_t bagSlot, uint8_t uses) {
  for (int32_t page = 1; page <= kShortcutPages; ++page) {
    for (int32_t entry = 0; entry < kQuickBarEntries; ++entry) {
      QuickBarEntry* saved = SavedEntry(page, entry);
      if (saved == nullptr) return -1;
      if (!SameVariant(*saved, item, valueWord, uses)) continue;
      if (!MatchesAnySlot(item) && saved->bagSlot != bagSlot) continue;
      if (page != CurrentPage()) {
        SavePage();
        SetCurrentPage(page);
        LoadPage();
        RemoveFromQuickBar(entry);
        *saved = QuickBarEntry{};
        return -1;
      }
      *saved = QuickBarEntry{};
      return page;
    }
  }
  return -1;
}

void Tqo_Role::UnlinkQuickBarItem(uint16_t item, uint16_t valueWord, int32_t slot, uint8_t uses) {
  if (ClearSavedPageEntry(item, valueWord, slot, uses) == -1) return;
  const bool byVariant =
      item == 16013 || item == 16016 || item == 16017 || item == 16020 || item == 48036 || item == 58216;
  const bool linkedOnly = item >= 45001 && item <= 45999;
  const bool bySlot = linkedOnly || (item >= 54001 && item <= 54009);
  if (!byVariant && !bySlot) return;
  for (int32_t entry = 0; entry < kQuickBarEntries; ++entry) {
    const QuickBarEntry& e = QuickBar[static_cast<size_t>(entry)];
    if (!SameVariant(e, item, valueWord, uses)) continue;
    if (linkedOnly && e.link != 1) continue;
    if (bySlot && e.bagSlot != slot) continue;
    RemoveFromQuickBar(entry);
    return;
  }
}

bool Tqo_Role::FindFreePageEntry(int32_t& page, int32_t& entry) const {
  for (int32_t p = 1; p <= kShortcutPages; ++p) {
    for (int32_t e = 0; e < kQuickBarEntries; ++e) {
      const QuickBarEntry* saved = SavedEntry(p, e);
      if (saved == nullptr) return false;
      if (saved->item != 0) continue;
      page = p;
      entry = e;
      return true;
    }
  }
  return false;
}

bool Tqo_Role::IsQuickBarClear() const {
  return std::all_of(QuickBar.begin(), QuickBar.end(), [](const QuickBarEntry& e) {
    return e.item == 0 && e.valueWord == 0 && e.bagSlot == 0 && e.link == 0;
  });
}

void Tqo_Role::RemoveFromBagPages(uint16_t item, int32_t count) {
  if (count <= 0) return;
  // Of a gear-class-1 tool only the entries of the variant selected in the inventory window go.
  const bool byVariant = ItemServices != nullptr && ItemServices->ItemGearClass(item) == 1;
  uint16_t selectedItem = 0;
  uint16_t selectedValue = 0;
  uint8_t selectedUses = 0;
  const bool selected =
      byVariant && ItemServices->SelectedItemVariant(selectedItem, selectedValue, selectedUses);
  SavePage();
  int32_t found = 0;
  for (int32_t page = 1; page <= kShortcutPages; ++page) {
    SetCurrentPage(page);
    LoadPage();
    if (qo_Cursor != nullptr) qo_Cursor->quickBarIndex = kNoDraggedEntry;
    for (int32_t entry = 0; entry < kQuickBarEntries; ++entry) {
      const QuickBarEntry* saved = SavedEntry(page, entry);
      if (saved == nullptr) return;
      if (saved->item != item) continue;
      if (byVariant && !(selected && SameVariant(*saved, selectedItem, selectedValue, selectedUses)))
        continue;
      ClearShortcutPageEntry(page, entry);
      if (++found == count) {
        LoadPage();
        return;
      }
    }
  }
}

void Tqo_Role::ClearShortcutPageEntry(int32_t page, int32_t entry) {
  QuickBarEntry* saved = SavedEntry(page, entry);
  if (saved == nullptr) return;
  const QuickBarEntry old = *saved;
  *saved = QuickBarEntry{};
  if (page == CurrentPage()) {
    RemoveFromQuickBar(entry);
  } else {
    ReleaseSlotState(old.item, old.valueWord, old.uses, kSlotLinked);
  }
}

void Tqo_Role::ClearShortcutItems() {
  for (int32_t page = 1; page <= kShortcutPages; ++page) {
    for (int32_t entry = 0; entry < kQuickBarEntries; ++entry) {
      const QuickBarEntry* saved = SavedEntry(page, entry);
      if (saved == nullptr) return;
      if (saved->item != 0) RemoveFromBagPages(saved->item, 1);
    }
  }
}

bool Tqo_Role::AddShortcutItem(uint16_t item, uint16_t valueWord, uint8_t kind) {
  int32_t page = 0;
  int32_t entry = 0;
  if (!FindFreePageEntry(page, entry)) return false;
  QuickBarEntry* saved = SavedEntry(page, entry);
  saved->item = item;
  saved->valueWord = valueWord;
  saved->uses = kind;
  LoadPage();
  return true;
}

bool Tqo_Role::RemoveShortcutItem(uint16_t item) {
  for (int32_t page = 1; page <= kShortcutPages; ++page) {
    for (int32_t entry = 0; entry < kQuickBarEntries; ++entry) {
      QuickBarEntry* saved = SavedEntry(page, entry);
      if (saved == nullptr) return false;
      if (saved->item != item) continue;
      *saved = QuickBarEntry{};
      LoadPage();
      return true;
    }
  }
  return false;
}
