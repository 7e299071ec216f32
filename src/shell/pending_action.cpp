// The stage controller's pending-action record (what the own character was doing when the link broke,
// resumed after the reconnection), its quick-bar page copy, and the check of trade-blocking windows.
#include <string>

#include "services/actor_services.h"
#include "services/commerce_services.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/item_services.h"
#include "shell/stage_ctrl.h"
#include "ui/cursor.h"

namespace {

// RecordPendingAction checks drill, area work, cursor work and skill work in that order and writes
// what it finds into the shared PendingAction record. FinishPendingRecord then adds the automatic
// work's tools and the option bits, and its result tells whether there is anything to resume.
// Later, RestorePendingRoleState hands the record's role fields back to the actor services. The
// shortcut methods work apart from that record: they look up each entry of ShortcutPages in the
// bags again. A service that is null counts as having nothing to report.
constexpr int32_t kWorkingAnArea = 5;
constexpr uint8_t kRestoringItems = 2;
constexpr uint8_t kPageBoyBit = 16;
constexpr uint8_t kPageBoyBlockingBits = 2 | 4 | 16;
constexpr uint16_t kFirstRestoreItem = 63182;
constexpr uint16_t kLastRestoreItem = 63511;

// The work kind of the own person's action state: 3 and 4 as they stand, 5 gives 2, 6 gives 5; 0 for a
// state that is no work.
uint8_t WorkKindOfActionState(int32_t state) {
  switch (state) {
    case 3:
      return 3;
    case 4:
      return 4;
    case 5:
      return 2;
    case 6:
      return 5;
    default:
      return 0;
  }
}

void AddPageBoyBit(TPendingAction& record) {
  // Bits 2, 4 or 16 already in the record keep this bit out: 1 becomes 17, while 4 stays 4. The
  // test sees the bits as they stand before FinishPendingRecord adds its own.
  if ((record.optionBits & kPageBoyBlockingBits) == 0) record.optionBits |= kPageBoyBit;
}

}  // namespace

bool Tqo_StageCtrl::RecordPendingAction() {
  TPendingAction& record = PendingAction;
  TGrowthServices* growth = GrowthServices;
  TActorServices* actors = ActorServices;
  THighSkillState* skill = growth != nullptr ? growth->HighSkill() : nullptr;
  const bool drill = growth != nullptr && growth->DrillWindowPresent();
  bool result = false;
  if (drill && growth->DrillAutoRefill() && !growth->DrillClosing()) {
    record.kind = 1;
    // Auto refill on a drill window that is not closing wins over the other kinds of work.
    result = true;
  } else if (actors != nullptr && actors->WorkState() == kWorkingAnArea) {
    const uint8_t kind = WorkKindOfActionState(actors->OwnActionState());
    // An action state that is no work records no kind, yet the branches below are still passed
    // over.
    if (kind != 0) {
      record.kind = kind;
      if (kind == 4) record.cursorSuppress = actors->ShipNumber() == actors->OwnPersonId() ? 1 : 0;
      result = true;
    }
    record.slotValue = 0;
  } else if (qo_Cursor != nullptr && qo_Cursor->workCycle != 0) {
    // Without actor services the kind is 0, so the cursor's work is not recorded.
    const uint8_t kind = actors != nullptr ? WorkKindOfActionState(actors->OwnActionState()) : 0;
    if (kind != 0) {
      record.kind = kind;
      record.cursorIndex = qo_Cursor->workKind;
      record.actionByte = qo_Cursor->workValue;
      record.slotValue = qo_Cursor->armed ? 1 : 0;
      result = true;
    }
  } else if (skill != nullptr && skill->actionStart != 0) {
    record.actionByte = skill->actionByte;
    if (skill->actionByte == kRestoringItems) {
      record.kind = 8;
      // Both ends of the range count as restore items; for one outside it, such as 63512, the
      // restore kind is recorded instead.
      record.itemValue = skill->restoreItem >= kFirstRestoreItem && skill->restoreItem <= kLastRestoreItem
                             ? skill->restoreItem
                             : skill->restoreKind;
      record.slotValue = skill->restoreGrade;
    } else {
      record.kind = 6;
      record.roleFields.tool = HudServices != nullptr ? HudServices->SelectedCommandItem() : 0;
    }
    if (skill->pageBoyHired) AddPageBoyBit(record);
    result = true;
  } else if (skill != nullptr && skill->stoveWorking) {
    record.kind = 7;
    record.itemValue = skill->stoveValue;
    record.slotValue = skill->stoveState;
    result = true;
  }
  // The drill window with a hired page boy practises on.
  if (drill && skill != nullptr && skill->pageBoyHired && !growth->DrillClosing()) {
    // This runs after the chain above and replaces its kind: a working stove's 7 becomes 1, while
    // its item and slot values stay in the record.
    record.kind = 1;
    growth->SetDrillAutoRefill(true);
    record.practiceFlag = 1;
    result = true;
    AddPageBoyBit(record);
  }
  return FinishPendingRecord(result);
}

bool Tqo_StageCtrl::FinishPendingRecord(bool result) {
  TPendingAction& record = PendingAction;
  THighSkillState* skill = GrowthServices != nullptr ? GrowthServices->HighSkill() : nullptr;
  if (skill == nullptr) return result;
  // Tools go along only when work was already found; an owl that is out, tested further down, does
  // not bring them.
  if (result && skill->autoWorkMode != 0) {
    if (skill->autoWorkMode == 1) record.optionBits |= 1;
    if (skill->autoWorkMode == 2) record.optionBits |= 2;
    for (size_t i = 0; i < skill->tools.size(); ++i) {
      // An empty tool slot leaves the record's entry as it was.
      if (skill->tools[i].item != 0) record.tools[i] = skill->tools[i];
    }
  }
  // A pending stove request sets its bit but does not by itself make the record worth resuming.
  if (skill->stoveRequestPending) record.optionBits |= 4;
  if (skill->owlOut) {
    record.optionBits |= 8;
    record.owlByte = skill->owlState;
    // The owl alone is enough for a result, even when no kind of work was found.
    result = true;
  }
  return result;
}

void Tqo_StageCtrl::ClearPendingAction() {
  TPendingAction& record = PendingAction;
  record.kind = 0;
  // Recording only ORs bits in, so a bit left here would carry over into the next record.
  record.optionBits = 0;
  record.actionByte = 0;
  record.practiceFlag = 0;
  record.cursorIndex = 0;
  record.drillListOffset = 0;
  record.drillClickX = record.drillClickY = 0;
  record.roleFields = {};
  record.itemValue = 0;
  record.owlByte = 0;
}

void Tqo_StageCtrl::RestorePendingRoleState() {
  if (ActorServices != nullptr) ActorServices->RestoreAutoWork(PendingAction.roleFields);
}

void Tqo_StageCtrl::ReapplyShortcutPages() {
  for (const auto& page : ShortcutPages) {
    for (const TShortcutEntry& entry : page) {
      // The entry's uses are what the bag search compares with a slot's grade.
      if (entry.item != 0) ReapplyShortcutEntry(entry.item, entry.valueWord, entry.uses);
    }
  }
}

void Tqo_StageCtrl::ReapplyShortcutEntry(uint16_t item, uint16_t secondValue, uint8_t grade) {
  if (ActorServices == nullptr || ItemServices == nullptr) return;
  // The bags 1 to 4 hold the items of the kinds 1 to 4.
  const int32_t bag = ItemServices->ItemKind(item);
  if (bag < 1 || bag > 4) return;
  const int32_t count = ActorServices->BagSlotCount(bag);
  for (int32_t slot = 0; slot < count; ++slot) {
    const TBagSlotView view = ActorServices->BagSlotAt(bag, slot);
    if (view.item == item && view.secondValue == secondValue && view.grade == grade && view.state == 0) {
      // The first slot in state 0 that matches in item, second value and grade is taken; with no
      // match nothing is put on the bar.
      ActorServices->PutOnQuickBar(bag, slot);
      return;
    }
  }
}

bool Tqo_StageCtrl::IsTradeBlockingWindowOpen() {
  return (GrowthServices != nullptr && GrowthServices->StudyWindowPresent()) ||
         (CommerceServices != nullptr &&
          (CommerceServices->ShopWindowPresent() || CommerceServices->CompositionWindowPresent()));
}
