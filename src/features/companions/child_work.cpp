// The own child's work in the map's work areas: the tool or seed it carries for the armed kind of work,
// its reach from the child to the clicked point, and the request to start.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/ranges.h"
#include "features/companions/child_actor.h"
#include "features/companions/child_manager.h"
#include "link/msg_sender.h"
#include "scene/tile_map.h"
#include "services/housing_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

// Turns a click made while a work pick is armed into a start request for the own child.
// StartWorkAtPointer ends the pick, lets FindWorkTool choose a carried item for WorkKind, checks
// that item's reach, looks up the work area under the click and then sends the command. WorkKind
// has to be set before the click arrives, because it selects the item, takes part in the area
// lookup and goes into the message.
constexpr uint8_t kWorkSubCode = 16;
constexpr uint16_t kFieldTool = 45014;
constexpr uint16_t kSecondFieldTool = 45026;

// Both ends belong to the range, so a single id is written with first equal to last.
struct TWorkIdRange {
  uint16_t first;
  uint16_t last;
};

// The seeds of field work, tried in this order.
constexpr TWorkIdRange kWorkSeeds[] = {{44201, 44205}, {44211, 44211}, {44218, 44222}, {44226, 44229},
                                       {44231, 44231}, {55001, 55003}, {55028, 55048}};

// The tools of work kinds 1 to 3, tried in this order.
const std::vector<uint16_t>& WorkTools(uint8_t kind) {
  // The lists are static because the function returns references to them. Their order is the
  // preference: a child carrying both 45010 and 45023 fells with 45010.
  static const std::vector<uint16_t> kFelling{45010, 45023};
  static const std::vector<uint16_t> kFishing{45001, 45002, 45018};
  static const std::vector<uint16_t> kMining{45007, 45021};
  static const std::vector<uint16_t> kNone;
  if (kind == 1) return kFelling;
  if (kind == 2) return kFishing;
  if (kind == 3) return kMining;
  return kNone;
}

bool WorkIdIn(uint16_t item, std::initializer_list<TWorkIdRange> ranges) {
  return InAnyRange(item, ranges);
}

bool IsWorkSeed(uint16_t item) {
  return InAnyRange(item, kWorkSeeds);
}

// WorkKind is left alone here, since StartWorkAtPointer still needs it after the pick has ended.
void EndWorkPick() {
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
  if (Lir_Draw != nullptr) {
    Lir_Draw->ChildTargeting = false;
    Lir_Draw->ChildHit = false;
  }
}

}  // namespace

// The values are squared distances, because IsWithinToolReach compares them without taking a root:
// 12100 is 110 squared, 16900 is 130, 40000 is 200 and 52900 is 230. An item outside these lists
// gets -1, which counts as out of reach.
int32_t TDox_ChildManager::ToolReach(uint16_t item) {
  if (IsWorkSeed(item) ||
      WorkIdIn(item, {{45014, 45014}, {45026, 45026}, {45036, 45036}, {45040, 45040}, {45214, 45214}}))
    return 12100;
  if (WorkIdIn(item, {{45001, 45001}, {45018, 45018}, {45033, 45033}, {45037, 45037}})) return 40000;
  if (item == 45002) return 52900;
  if (WorkIdIn(
          item,
          {{45007, 45007}, {45010, 45010}, {45021, 45021}, {45023, 45023}, {45034, 45035}, {45038, 45039}}))
    return 16900;
  return -1;
}

// Gives the id of the item to work with, or a negative code. For kind 4 the result is the seed and
// not the field tool, so -2 reports a missing tool and -1 a missing seed; StartWorkAtPointer picks
// its message by that difference.
int32_t TDox_ChildManager::FindWorkTool() const {
  const auto carried = [this](uint16_t item) { return CountCarriedItemOf(1, item, 0, 0) > 0; };
  if (WorkKind >= 1 && WorkKind <= 3) {
    for (uint16_t tool : WorkTools(WorkKind)) {
      if (carried(tool)) return tool;
    }
    return -1;
  }
  if (WorkKind != 4) return -1;
  if (!carried(kFieldTool) && !carried(kSecondFieldTool)) return -2;
  for (const TWorkIdRange& r : kWorkSeeds) {
    // The counter is wider than the 16-bit ids, so stepping past a range's last id cannot wrap to
    // 0 and loop forever.
    for (uint32_t seed = r.first; seed <= r.last; ++seed) {
      if (carried(static_cast<uint16_t>(seed))) return static_cast<int32_t>(seed);
    }
  }
  return -1;
}

// The pointer is relative to the view, so the child's map position is first moved into the view.
// With the child at 1000, 800 and the view at 600, 500 the child stands at 400, 300; a click at
// 480, 360 gives 6400 + 3600 = 10000, within a reach of 12100.
bool TDox_ChildManager::IsWithinToolReach(int32_t pointerX, int32_t pointerY, uint16_t item) const {
  const int32_t reach = ToolReach(item);
  if (OwnChild == nullptr || reach < 0) return false;
  const int32_t viewX = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewX : 0;
  const int32_t viewY = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewY : 0;
  // The 64-bit start keeps the subtractions and the squares from overflowing.
  const int64_t dx = int64_t{OwnChild->X} - viewX - pointerX;
  const int64_t dy = int64_t{OwnChild->Y} - viewY - pointerY;
  return dx * dx + dy * dy <= reach;
}

void TDox_ChildManager::StartWorkAtPointer(int32_t pointerX, int32_t pointerY) {
  if (Lir_Draw == nullptr || !Lir_Draw->ChildTargeting) return;
  // The pick ends whatever comes of the click, so a click that is too far away has to be armed
  // again.
  EndWorkPick();
  const int32_t item = FindWorkTool();
  if (item < 0) {
    PostTicker(WorkKind == 4 && item == -1 ? GB("没有种子") : GB("小孩身上没有此技能的工具"));
    WorkKind = 0;
    return;
  }
  if (!IsWithinToolReach(pointerX, pointerY, static_cast<uint16_t>(item))) {
    PostTicker(GB("距离太远，无法工作"));
    WorkKind = 0;
    return;
  }
  const int32_t viewX = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewX : 0;
  const int32_t viewY = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewY : 0;
  bool flag = false;
  const int32_t area = HousingServices != nullptr ? HousingServices->FindWorkAreaAt(
                                                        viewX + pointerX, viewY + pointerY, WorkKind, flag)
                                                  : 0;
  if (area <= 0) return;
  // The braces make a string of exactly these two bytes; parentheses would mean a count and a fill
  // character. Kind 1 in area 3 with tool 45010 gives the bytes 01 03 D2 AF.
  std::string text{static_cast<char>(WorkKind), static_cast<char>(area)};
  if (WorkKind == 4) text += Int16ToLeBytes(kFieldTool);
  text += Int16ToLeBytes(static_cast<uint16_t>(item));
  if (qo_MsgSender != nullptr) qo_MsgSender->SendChildCmd(kWorkSubCode, text);
  if (OwnChild != nullptr) {
    // Remembered at once, without waiting for an answer; the companion service's FreeChildWorkSlot
    // later uses WorkSlot to release the place.
    OwnChild->WorkSlot = static_cast<uint8_t>(area);
    OwnChild->WorkTool = static_cast<uint16_t>(item);
  }
}

void TDox_ChildManager::WorkSpotClicked() {
  const int32_t x = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : 0;
  const int32_t y = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : 0;
  StartWorkAtPointer(x, y);
}
