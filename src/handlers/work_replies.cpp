// The work areas' messages: the result of one work action (100), progress values (101), sowing (102),
// slot flags (103), a broken or worn tool (105), the fields' states (108) and the areas' values (109).
// Several of them start, continue or end the own character's automatic work.
#include <cstdint>
#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "items/item_id_ranges.h"
#include "media/item_table_view.h"
#include "services/automation_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"
#include "ui/cursor.h"

namespace {

// Slots run from 1 to 20 in the messages. Slot 0 or 21 is skipped by the sow and slot-flag
// handlers, while a twenty-first field state throws.
constexpr int32_t kWorkSlots = 20;
constexpr int32_t kMaxProgressValue = 65535;
// DropCarriedTool writes this value into the pointer's quickBarIndex, and HandleToolBroken
// compares with it to tell whether a quick-bar entry is carried.
constexpr uint8_t kNoQuickBarEntry = 255;
// The work-action kind of gathering seeds, and the field item that continues rather than restarts.
constexpr uint8_t kGatheringSeeds = 4;
constexpr uint16_t kFieldContinueItem = 44201;
// The carving needle: a broken one only leaves the bags and the pointer.
constexpr uint16_t kCarvingNeedle = 48036;
constexpr uint16_t kToolKeptOnPointer = 45005;
constexpr uint8_t kToolKindByte = '#';
constexpr int32_t kWorkingCursor = 63;
constexpr size_t kResultNoticeBytes = 69;
constexpr size_t kSowNoticeBytes = 68;
constexpr size_t kBrokenNoticeBytes = 72;

// Results of these items belong to other work and are not answered here.
bool IsIgnoredWorkItem(uint16_t item) {
  return IsAncientWeapon(item);
}

bool IsAdvancedTool(uint16_t item) {
  // Tools in this list take the spare-tool branch of HandleToolBroken when they break; others go
  // on through the pointer's work cycle or StartAutoWork.
  static constexpr uint16_t kTools[] = {45204, 45211, 45251, 45259, 45266, 45302, 45311, 45318, 45354};
  for (uint16_t tool : kTools) {
    if (item == tool) return true;
  }
  return false;
}

void WorkNotice(const std::string& text, size_t maxBytes) {
  // The limit counts bytes of the encoded text, not characters. A text shorter than the limit
  // passes whole, since substr from 0 cannot throw.
  PostTicker(text.substr(0, maxBytes));
}

std::string ItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

bool CursorTargeting() {
  return qo_Cursor != nullptr && qo_Cursor->targeting;
}

void RelinkCarriedTool() {
  // Takes the entry index from the pointer, so it has to run before DropCarriedTool overwrites
  // that index.
  if (qo_Role != nullptr && qo_Cursor != nullptr) qo_Role->RelinkQuickBarEntry(qo_Cursor->quickBarIndex);
}

// The own work ends: the arrow pointer, the own character idle, the tile drawer's work flag cleared.
void EndOwnWork() {
  // Each of the three is checked by itself, so a missing pointer or role does not keep the
  // drawer's flag from being cleared.
  if (qo_Cursor != nullptr) qo_Cursor->SetKind(0);
  if (qo_Role != nullptr) qo_Role->EndSpotWork();
  if (HousingServices != nullptr) HousingServices->ClearDrawerWorkFlag();
}

void ClearWorkAndEnd() {
  if (HousingServices != nullptr) HousingServices->ClearWork();
  EndOwnWork();
}

void DropCarriedTool() {
  if (qo_Cursor == nullptr) return;
  qo_Cursor->CancelCarry();
  qo_Cursor->quickBarIndex = kNoQuickBarEntry;
}

void FailedWork(uint16_t item) {
  // Without the housing services the kind is 0, which ends in the default branch with the general
  // failure notice.
  const int32_t kind = HousingServices != nullptr ? HousingServices->CurrentWorkAreaKind() : 0;
  switch (kind) {
    case 1:
      WorkNotice(GB("好硬的木头,手都长水泡了..."), kResultNoticeBytes);
      break;
    case 2:
      WorkNotice(GB("鱼都不吃饵,等到快睡着..."), kResultNoticeBytes);
      break;
    case 3:
      WorkNotice(GB("好难挖,手都长水泡了..."), kResultNoticeBytes);
      break;
    case 4:
      // A failed seed gathering leaves the switch here, before the automatic work below is
      // touched.
      if (qo_Cursor != nullptr && qo_Cursor->workKind == kGatheringSeeds) {
        WorkNotice(GB("采集种子失败"), kResultNoticeBytes);
        break;
      }
      WorkNotice(GB("耕种失败"), kResultNoticeBytes);
      if (qo_Role == nullptr) break;
      // Both branches keep automatic work going after a failed sowing: item 44201 continues it,
      // any other item starts it anew in mode 1.
      if (item == kFieldContinueItem) {
        qo_Role->ContinueAutoWork(true);
      } else {
        qo_Role->StartAutoWork(1);
      }
      break;
    default:
      WorkNotice(GB("工作失败"), kResultNoticeBytes);
      // Failures are counted only while a compose recipe is set; recipe 0 gives the notice alone.
      if (AutomationServices != nullptr && AutomationServices->ComposeRecipe() != 0) {
        // The sum is made unsigned because signed overflow is undefined. A count of 4 becomes 5,
        // and the shown text ends in 5.
        const int32_t count =
            static_cast<int32_t>(static_cast<uint32_t>(AutomationServices->ComposeFailures()) + 1u);
        AutomationServices->SetComposeFailures(
            count, GbToDisplayText(GB("失败：")) + GbToDisplayText(Format("%d", count)));
      }
      break;
  }
}

}  // namespace

// A count of 0 means the action failed. The message's values still go to the housing services
// then, but with item and count set to 0, so experience, level and skill index are applied and
// nothing is gained.
void HandleWorkResult(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint16_t item = reader.Word();
  const uint8_t count = reader.Named("count").Byte();
  const uint8_t skillIndex = reader.Byte();
  const uint8_t level = reader.Byte();
  const int32_t experience = reader.Long();
  if (IsIgnoredWorkItem(item)) return;
  if (count == 0) {
    FailedWork(item);
    if (HousingServices != nullptr) HousingServices->ApplyWorkResult(0, 0, experience, level, skillIndex);
    return;
  }
  WorkNotice(GB("得到 ") + ItemName(item), kResultNoticeBytes);
  if (HousingServices != nullptr)
    HousingServices->ApplyWorkResult(item, count, experience, level, skillIndex);
  // While the pointer is targeting, the quick-bar entry is left as it is; otherwise it is tied
  // again to the tool being carried.
  if (!CursorTargeting()) RelinkCarriedTool();
  // Repeats the work only in automatic mode 1 and with WorkState 0; in other modes or states the
  // result is just shown and applied.
  if (qo_Role != nullptr && qo_Role->AutoWorkMode == 1 && qo_Role->WorkState == 0) qo_Role->StartAutoWork(1);
}

void HandleWorkProgress(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  // A record takes 6 bytes: kind, index and a four-byte value. A body of 14 bytes gives two
  // records, and its last 2 bytes are ignored.
  while (reader.Remaining() >= 6) {
    const uint8_t kind = reader.Byte();
    const uint8_t index = reader.Byte();
    const int32_t value = reader.Long();
    // The range is checked before storing, so 65535 is kept and 65536 throws. Records read earlier
    // from the same body stay applied.
    if (value < 0 || value > kMaxProgressValue) throw ERangeError("work progress value out of range");
    if (HousingServices != nullptr) HousingServices->SetWorkAreaValue(kind, index, value);
    // Only a value of 0 goes on to end the work; the loop then still reads the records that
    // follow.
    if (value != 0) continue;
    EndOwnWork();
    if (HousingServices != nullptr) HousingServices->StopWork();
    // Automatic work continues only after the old work has been ended and stopped, otherwise those
    // two steps would act on the newly started work.
    if (qo_Role != nullptr && qo_Role->AutoWorkMode != 0) qo_Role->ContinueAutoWork(true);
    RelinkCarriedTool();
  }
}

void HandleSowResult(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t worker = reader.Long();
  const uint8_t slot = reader.Byte();
  const uint16_t seed = reader.Word();
  const uint8_t result = reader.Byte();
  // A slot outside 1 to 20 only keeps the housing services from being called; the own character's
  // next step and the notice do not depend on it.
  const bool slotValid = slot >= 1 && slot <= kWorkSlots;
  if (result == 1) {
    if (slotValid && HousingServices != nullptr) HousingServices->OccupyWorkSlot(worker, slot, seed);
    // The slot is occupied for whichever worker is named, but only the own character's sowing
    // moves on the automatic work and gives a notice.
    if (qo_Role != nullptr && worker == static_cast<int32_t>(qo_Role->OwnId)) {
      qo_Role->StartAutoWork(2);
      WorkNotice(GB("种下") + ItemName(seed), kSowNoticeBytes);
    }
  } else if (result == 3) {
    if (slotValid && HousingServices != nullptr) HousingServices->MarkWorkSlotSown(slot);
  } else {
    // Every result other than 1 and 3 ends here as a failure, and no slot is changed.
    WorkNotice(GB("播种失败!"), kSowNoticeBytes);
  }
}

void HandleWorkSlots(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  // Each pair is a slot and its flag. A single byte left at the end is ignored.
  while (reader.Remaining() >= 2) {
    const uint8_t slot = reader.Byte();
    const uint8_t flag = reader.Byte();
    if (slot >= 1 && slot <= kWorkSlots && HousingServices != nullptr)
      HousingServices->SetWorkSlotOccupied(slot, flag);
  }
}

void HandleFieldStates(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  // The slot is not in the message but follows from the record's position: the first 4 bytes are
  // field 1, the next 4 field 2. With 84 bytes, twenty fields are stored before the twenty-first
  // record throws.
  for (int32_t slot = 1; reader.Remaining() >= 4; ++slot) {
    const uint8_t crop = reader.Byte();
    const uint16_t seed = reader.Word();
    const uint8_t seconds = reader.Byte();
    // Twenty fields: a record for a twenty-first ends the message.
    if (slot > kWorkSlots) throw ERangeError("field state beyond slot 20");
    if (HousingServices != nullptr) HousingServices->SetFieldState(slot, crop, seed, seconds);
  }
}

// Storing a value 0 ends the own work, whichever area and index it concerns.
void HandleWorkAreaStates(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  // The body is a chain of groups, each a kind, a number of pairs and then that many index and
  // value pairs. A group with 0 pairs takes just its 2 bytes.
  while (!reader.AtEnd()) {
    const uint8_t kind = reader.Byte();
    const uint8_t pairs = reader.Byte();
    for (uint8_t i = 0; i < pairs; ++i) {
      const uint8_t index = reader.Byte();
      const uint8_t value = reader.Byte();
      // Checked only after the pair has been read, so that the next group starts at the right
      // byte. A kind 4 with 2 pairs thus passes over 4 bytes.
      if (kind < 1 || kind > 3) continue;
      if (HousingServices != nullptr) HousingServices->SetWorkAreaValue(kind, index, value);
      if (value == 0) EndOwnWork();
    }
  }
}

// A new grade other than 0 means the tool is only worn, and its uses are updated in the bags and
// the quick bar. With 0 it is broken: it is removed, and then the work is carried on with a spare,
// restarted or ended.
void HandleToolBroken(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint16_t tool = reader.Word();
  const uint16_t secondValue = reader.Word();
  const uint8_t grade = reader.Byte();
  const uint8_t newGrade = reader.Byte();
  Tqo_Role* role = qo_Role;
  if (newGrade != 0) {
    if (role == nullptr) return;
    role->UpdateUsesByte(tool, secondValue, grade, newGrade);
    role->UpdateQuickBarUses(tool, secondValue, grade, newGrade);
    return;
  }
  // Taken before DropCarriedTool, which resets the index this is read from.
  const bool carriesEntry = qo_Cursor != nullptr && qo_Cursor->quickBarIndex != kNoQuickBarEntry;
  if (tool == kCarvingNeedle) {
    if (role != nullptr) role->RemoveItem(tool, secondValue, grade, carriesEntry ? kSlotLinked : kSlotNormal);
    DropCarriedTool();
    return;
  }
  WorkNotice(ItemName(tool) + GB(" 坏掉了!"), kBrokenNoticeBytes);
  if (role != nullptr) {
    // The slot states are tried in turn, in use, then normal, then linked; a later one is tried
    // only when the earlier call returned false, so one message does not take two tools.
    if (!role->RemoveItem(tool, secondValue, grade, kSlotToolInUse) &&
        !role->RemoveItem(tool, secondValue, grade, kSlotNormal)) {
      role->RemoveItem(tool, secondValue, grade, kSlotLinked);
    }
    role->EndSpotWork();
  }
  // The pointer lets go of the broken tool only if the tool is of this kind, is not 45005 and no
  // target is being chosen.
  if (ItemKindOfRecord(ItemRecordOfNumber(tool)) == kToolKindByte && tool != kToolKeptOnPointer &&
      !CursorTargeting())
    DropCarriedTool();
  if (IsAdvancedTool(tool)) {
    uint16_t spareSecond = 0;
    uint8_t spareGrade = 0;
    // The spare's second value and grade come back through the two variables and are used only
    // when the search succeeds.
    if (GrowthServices != nullptr && GrowthServices->FindSpareTool(tool, spareSecond, spareGrade)) {
      if (qo_Cursor != nullptr) qo_Cursor->SetKind(kWorkingCursor);
      if (SceneServices != nullptr) {
        // Start tick and work flag are set before the restart, so the new work is timed from the
        // current frame.
        SceneServices->SetWorkStartTick(FrameTick);
        SceneServices->SetWorkFlag();
      }
      GrowthServices->RestartAdvancedWork(spareGrade, spareSecond,
                                          role != nullptr ? role->ToolItem : uint16_t{0});
    } else {
      // With no spare to go on with, the own work ends and the repeat is cleared too.
      ClearWorkAndEnd();
      if (GrowthServices != nullptr) {
        GrowthServices->SetWorkState(1);
        GrowthServices->ClearWorkRepeat();
      }
    }
    return;
  }
  // CursorTargeting is true only with a pointer present, so qo_Cursor needs no further check here.
  // If no new cycle starts, targeting is switched off.
  if (CursorTargeting()) {
    if (!qo_Cursor->StartWorkCycle(1)) qo_Cursor->SetTargeting(false);
  } else if (role == nullptr || !role->StartAutoWork(2)) {
    ClearWorkAndEnd();
  }
}
