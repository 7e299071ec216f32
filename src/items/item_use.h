// The item-use engine: the right click on a bag cell or on a short-cut bar entry runs the general
// guards, then the rows of the item tables (one row per item id or id range: its checks, notices and
// the request it ends in), then the rules by item kind. The bar follows the bag's rows with its own
// differences: it finds the bag slot of the entry's item, consumes the entry when it uses it and never
// hides the inventory window.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "items/item_use_world.h"

enum class TUseSource : uint8_t { BagCell, ShortcutBar };

// What a row decided: done, hand the item on to the kind rules, or go on with the next stage of the
// dispatch.
enum class TRowResult : uint8_t { Done, ByKind, NextStage };

// Slot states (the low seven bits count; the top bit is kept).
constexpr uint8_t kUseStateNormal = 0;
constexpr uint8_t kUseStateReserved = 4;
constexpr uint8_t kUseStateRequested = 0x11;

// One use in progress: where the item sits and the world it acts on.
class TItemUse {
 public:
  TItemUse(TItemUseWorld& world, TUseSource source) : w(world), source(source) {}

  bool FromBar() const { return source == TUseSource::ShortcutBar; }
  bool InBattle() { return w.BattleRunning(); }
  // Rank 11..18 or 138..145.
  bool Merchant();
  // A ticker notice of a UTF-8 text, or of GB bytes.
  void Notice(const char* utf8);
  void NoticeGb(const std::string& text);

  // The use request of the item's slot (a bag-3 slot in mode 3, a bag-4 slot in mode 4); from the bar
  // a bar use: the entry is consumed and the found slot used, or the entry cleared (dropped when
  // `dropWhenMissing`) when no bag holds the variant any more.
  void UseRequest(bool dropWhenMissing = false);
  void UseRequestBag4();
  // The mode-7 request of a book.
  void UseRequestMode7();
  // The inventory window hides (never from the bar).
  void Hide();
  // From the bar: the entry is consumed when the variant was found, and the cursor remembers the entry
  // as its short-cut source. Nothing for a bag cell.
  void TakeEntry();
  void MarkSource();
  // The bag-3 slot's state becomes (state AND 0x80) OR `state`; 0 releases it.
  void SetState(uint8_t state);
  void Release();
  void RecordPending();
  // An OK/Cancel question whose OK sends the use request for the slot (from the bar the found slot),
  // then runs `after`.
  // The tag is the slot unless given (the pending-slot questions ask with tag 0).
  void AskThenUse(const std::string& text, std::function<void()> after = {}, int32_t tag = -1);

  TItemUseWorld& w;
  TUseSource source;
  // The cell's window, which a use from the bag hides.
  Tqo_GrBasic* window = nullptr;
  // The bag, slot, entry and the slot's contents. From the bar `found` tells whether a bag holds the
  // entry's variant; bag and slot are then that slot's.
  int32_t bag = 0;
  int32_t slot = 0;
  int32_t entry = -1;
  bool found = true;
  uint16_t item = 0;
  uint16_t second = 0;
  uint8_t grade = 0;
  uint8_t state = 0;
};

struct TItemRow;
using TRowRule = TRowResult (*)(TItemUse& use, const TItemRow& row);

// One row of an item table: the ids first..last and the rule with its values and texts (UTF-8).
struct TItemRow {
  uint16_t first = 0;
  uint16_t last = 0;
  TRowRule rule = nullptr;
  int32_t a = 0;
  int32_t b = 0;
  const char* text = nullptr;
  const char* text2 = nullptr;
};

// The item families' tables, in the order the main dispatch consults them.
std::span<const TItemRow> MedicineRows();
std::span<const TItemRow> ToolRows();
std::span<const TItemRow> BookRows();
std::span<const TItemRow> FeatureRows();
// The rows consulted before the flag-bound items (they may go on with the later stages).
std::span<const TItemRow> EarlyMedicineRows();
std::span<const TItemRow> EarlyFeatureRows();
// The rows the bag consults before any other: the graduation tokens and the school item of scene 2807.
std::span<const TItemRow> GateRows();

// The row of the item in the tables, null when none names it.
const TItemRow* FindItemRow(std::span<const TItemRow> rows, uint16_t item);
// The row rule shared by several tables: the entry is taken, the feature of the row's first value opens
// for the item and the inventory hides.
TRowResult OpenAndHide(TItemUse& use, const TItemRow& row);

// The kind rules of medicines and pills (kinds 18..24, 27, 32, 33, 38); the effect items (use class 6);
// the battle items of kind 30 after its use request.
TRowResult UseMedicineByKind(TItemUse& use, uint8_t kind);
void UseEffectItem(TItemUse& use);
void UseBattleItemOfKindThirty(TItemUse& use);
// The work items 16121..16125 of kind 34 and the devil 45030 in battle.
void UseWorkItemOfKind34(TItemUse& use);
void UseDevilInBattle(TItemUse& use);

// The right click on a filled bag cell: bag 1..4 and slot 0..514 of the cell's window.
void UseItemFromBagCell(Tqo_GrBasic* window, int32_t bag, int32_t slot);
// The right click on short-cut bar entry 0..7.
void UseItemFromShortcut(int32_t entry);
