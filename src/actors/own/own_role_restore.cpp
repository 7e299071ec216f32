// The own character's automatic restoring from the item short-cut pages: essence (effect 22) while it
// trains, spirit (effect 26) while it composes; the short-cut entries taken for it, and the walk of the
// automatic training pills over the short-cut pages.
#include <algorithm>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/own_role_hooks.h"
#include "common/format.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/hud_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"

namespace {

constexpr int32_t kRestoreEssenceCode = 22;
constexpr int32_t kRestoreSpiritCode = 26;
constexpr int32_t kRestorePendingLimit = 15;
constexpr int32_t kRestoreRoundLimit = 13;

QuickBarEntry* RestoreSavedEntry(int32_t page, int32_t slot) {
  TSavedShortcutPages* pages = SavedShortcutPagesHook != nullptr ? SavedShortcutPagesHook() : nullptr;
  if (pages == nullptr || page < 1 || page > kShortcutPages || slot < 0 || slot >= kQuickBarEntries)
    return nullptr;
  return &(*pages)[static_cast<size_t>(page - 1)][static_cast<size_t>(slot)];
}

int32_t RestoreShownPage() {
  return ShellServices != nullptr ? ShellServices->ShortcutPage() : 0;
}

void RestoreNextPage() {
  if (HudServices != nullptr) HudServices->NextShortcutPage();
}

// The amount of the first of the item's effects (the first `effects` of three) with the code; false
// when none has it.
bool RestoreAmount(uint16_t item, int32_t code, int32_t effects, int64_t& amount) {
  const int32_t record = ItemRecordOfNumber(item);
  for (int32_t i = 0; i < effects; ++i) {
    if (ItemEffectCodeOfRecord(record, i) == code) {
      amount = ItemEffectValueOfRecord(record, i);
      return true;
    }
  }
  return false;
}

// One message of the round: the item with its serial and slot byte, and how many are used.
struct TRestoreUse {
  uint16_t item;
  uint16_t valueWord;
  uint8_t uses;
  int32_t count;
};

// The walk shared by both values.
struct TRestoreWalk {
  int32_t code;
  int32_t effects;     // how many of the three effects are looked at
  bool countsPending;  // the pending uses limit the round (essence only)
  bool countsRound;    // the round counter follows the walk (essence only)
  int64_t value;
  int64_t maximum;
};

}  // namespace

bool Tqo_Role::ClearBagItemMark(uint16_t item, uint16_t valueWord, uint8_t mark, uint8_t /*uses*/) {
  const int32_t bag = BagOfItem(item);
  if (bag < 1 || bag > kBagCount) return false;
  Bag& slots = BagAt(bag);
  const int32_t length = std::clamp(BagLength[static_cast<size_t>(bag - 1)], 0, kBagSlots);
  for (int32_t i = 0; i < length; ++i) {
    BagSlot& slot = slots[static_cast<size_t>(i)];
    if (slot.item != item || slot.valueWord != valueWord || SlotState(slot) != mark) continue;
    slot.state = static_cast<uint8_t>(slot.state - mark);
    return true;
  }
  return false;
}

void Tqo_Role::ClearQuickBarEntry(int32_t index) {
  if (index < 0 || index >= kQuickBarEntries) return;
  QuickBar[static_cast<size_t>(index)] = QuickBarEntry{};
}

void Tqo_Role::ConsumeShortcutEntry(int32_t page, int32_t slot) {
  QuickBarEntry* saved = RestoreSavedEntry(page, slot);
  if (saved == nullptr) return;
  const uint16_t item = saved->item;
  const uint16_t valueWord = saved->valueWord;
  const uint8_t uses = saved->uses;
  saved->item = 0;
  saved->valueWord = 0;
  saved->uses = 0;
  saved->present = 0;
  saved->bagSlot = 0;
  PageAfterRound = saved->page;
  saved->page = 0;
  if (page == RestoreShownPage()) {
    RemoveFromQuickBar(slot);
  } else {
    ClearBagItemMark(item, valueWord, kSlotLinked, uses);
  }
}

namespace {

bool RestoreFromPages(Tqo_Role& role, const TRestoreWalk& walk) {
  if (walk.countsPending && role.PendingItemUses >= kRestorePendingLimit) return false;
  std::vector<TRestoreUse> uses;
  int64_t sum = 0;
  int32_t taken = 0;
  bool stop = false;
  for (int32_t page = 1; page <= kShortcutPages && !stop; ++page) {
    for (int32_t slot = 0; slot < kQuickBarEntries && !stop; ++slot) {
      const QuickBarEntry* saved = RestoreSavedEntry(page, slot);
      if (saved == nullptr) return false;
      if (saved->item == 0) continue;
      int64_t amount = 0;
      if (!RestoreAmount(saved->item, walk.code, walk.effects, amount)) continue;
      const int64_t total = sum + amount;
      const bool overMaximum = walk.maximum < total + walk.value;
      const bool overRound = walk.countsPending && role.PendingItemUses + taken > kRestoreRoundLimit;
      if (overMaximum || overRound) {
        // Even the first entry that passes the maximum is used, once.
        if (taken == 0) {
          uses.push_back({saved->item, saved->valueWord, saved->uses, 1});
          role.ConsumeShortcutEntry(page, slot);
          if (walk.countsRound) role.AutoUseRound = 1;
        }
        stop = true;
        break;
      }
      if (walk.countsRound) ++role.AutoUseRound;
      const auto first = std::find_if(uses.begin(), uses.end(),
                                      [saved](const TRestoreUse& use) { return use.item == saved->item; });
      if (first != uses.end() && first->uses == saved->uses) {
        ++first->count;
      } else {
        uses.push_back({saved->item, saved->valueWord, saved->uses, saved->present});
      }
      role.ConsumeShortcutEntry(page, slot);
      sum = total;
      ++taken;
    }
  }
  if (uses.empty()) return false;
  for (const TRestoreUse& use : uses) {
    if (qo_MsgSender != nullptr)
      qo_MsgSender->SendUseItem(use.item, use.valueWord, use.uses, 0,
                                static_cast<uint8_t>(std::clamp(use.count, 0, 255)));
  }
  if (role.PageAfterRound >= 1 && role.PageAfterRound <= kShortcutPages && ShellServices != nullptr)
    ShellServices->SetShortcutPage(role.PageAfterRound);
  if (HudServices != nullptr) HudServices->LoadShortcutPage();
  if (role.IsQuickBarClear()) RestoreNextPage();
  return true;
}

}  // namespace

bool Tqo_Role::AutoRestoreEnergy() {
  return RestoreFromPages(*this, {kRestoreEssenceCode, 2, true, true, Energy, MaxEnergy});
}

bool Tqo_Role::AutoRestoreSpirit() {
  return RestoreFromPages(*this, {kRestoreSpiritCode, 3, false, false, Spirit, MaxSpirit});
}
