// Tqo_Role: life-skill work at a spot of a work area, started by the work pointer's click, and the
// automatic cycle that repeats it with the same tool or material until they run out.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/ranges.h"
#include "services/actor_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/scene_object.h"
#include "ui/window_manager.h"

namespace {

// Starts life-skill work at a map point and repeats it there. OnWorkTargetClick checks the pointer
// and the distance, has HousingServices start the work, and remembers the spot, area, tool and
// material. ContinueAutoWork then decides whether another round is possible; StartAutoWork aims
// the next item and RepeatWork starts it at the remembered spot. Mode 1 needs a material and a
// tool, modes 2 to 4 a tool alone. Pointer kind 21 means ready to work and 22 working, and both
// start paths need 21.
constexpr int32_t kItemTargetCursor = 20;
constexpr int32_t kWorkCursor = 21;
constexpr int32_t kWorkingCursor = 22;
constexpr uint8_t kWorkingState = 2;

bool OneOf(uint16_t item, std::initializer_list<uint16_t> items) {
  for (uint16_t listed : items) {
    if (item == listed) return true;
  }
  return false;
}

// The hoes; with the first group the work mode 1 (a material and the tool).
bool IsHoe(uint16_t item) {
  return OneOf(item, {45014, 45026, 45214, 45269, 45321, 45408, 45428});
}

// The work mode of a tool: 1..4, 0 for an item that is no tool of these.
uint8_t WorkModeOfTool(uint16_t item) {
  // Two tools here, 45036 and 45040, are not in IsHoe: they work in mode 1 but skip the hoe check
  // at a taken slot.
  if (OneOf(item, {45014, 45026, 45036, 45040, 45214, 45269, 45321, 45408, 45428})) return 1;
  if (OneOf(item, {45001, 45002, 45018, 45033, 45037, 45405, 45425})) return 2;
  if (OneOf(item, {45007, 45021, 45034, 45038, 45401, 45421})) return 3;
  if (OneOf(item, {45010, 45023, 45035, 45039, 45403, 45423})) return 4;
  return 0;
}

// The squared reach of a tool or material from the own person; -1 for every other item (out of reach
// wherever the point lies).
int32_t WorkReachOf(uint16_t item) {
  // Squares of map distances: 3600 is 60, 22500 is 150, 32400 is 180 and 6400 is 80. A new tool
  // must be listed both here and in WorkModeOfTool, or each click with it counts as too far away.
  if (IsWorkMaterialItem(item) || WorkModeOfTool(item) == 1) return 3600;
  if (OneOf(item, {45001, 45018, 45033, 45037})) return 22500;
  if (OneOf(item, {45002, 45405, 45425})) return 32400;
  if (OneOf(item, {45007, 45010, 45021, 45023, 45034, 45035, 45038, 45039, 45401, 45403, 45421, 45423})) {
    return 6400;
  }
  return -1;
}

int32_t PointerKind() {
  return qo_Cursor != nullptr ? qo_Cursor->cursorKind : 0;
}

void SetPointerKind(int32_t kind) {
  if (qo_Cursor != nullptr) qo_Cursor->SetKind(kind);
}

// The pointer's point on the map: the pointer plus the map view's origin.
void PointerMapPoint(int32_t& x, int32_t& y) {
  x = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : 0;
  y = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : 0;
  if (ActorServices != nullptr) {
    x += ActorServices->ViewLeft();
    y += ActorServices->ViewTop();
  }
}

bool InWorkScene() {
  return SceneServices != nullptr && SceneServices->SceneMode() == smTileMap;
}

// The aim ends: the aimed slot released and the work pointer state 0.
void DropAim(Tqo_Role& role) {
  role.ReleaseAimedItem();
  role.WorkCursorState = 0;
}

}  // namespace

bool IsWorkMaterialItem(uint16_t item) {
  return Within(item, 16121, 16125) || Within(item, 44201, 44205) || item == 44211 ||
         Within(item, 44218, 44222) || Within(item, 44226, 44229) || item == 44231 ||
         Within(item, 55001, 55003) || Within(item, 55028, 55048) || Within(item, 59601, 59630) ||
         Within(item, 59634, 59663) || Within(item, 59667, 59696);
}

void Tqo_Role::ReleaseAimedItem() {
  const uint16_t item = static_cast<uint16_t>(AimedItemId);
  // The expected slot state goes along with the item's values: use requested for a material, tool
  // in use for anything else.
  ReleaseSlotState(item, AimedItemValueWord, AimedItemUses,
                   IsWorkMaterialItem(item) ? kSlotUseRequested : kSlotToolInUse);
}

void Tqo_Role::OnWorkTargetClick() {
  // A click on an object placed on the map (a pseudo-NPC) is not work.
  if (IsSceneKind(qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr,
                  TSceneObjectKind::PlacedObject))
    return;
  const uint16_t aimed = static_cast<uint16_t>(AimedItemId);
  int32_t mapX = 0;
  int32_t mapY = 0;
  PointerMapPoint(mapX, mapY);
  // A hoe at a slot already taken must suit the advanced skill's work state.
  if (IsHoe(aimed) && HousingServices != nullptr) {
    const int32_t slot = HousingServices->WorkSlotAt(mapX, mapY);
    if (slot != 0 && HousingServices->WorkSlotTaken(slot)) {
      // State 3 asks for 45408 or 45428 and state 2 for 45214, 45269 or 45321; other states, and
      // the fallback 1, accept any hoe. A refusal keeps the aim, so the player can click
      // elsewhere.
      const int32_t state = GrowthServices != nullptr ? GrowthServices->SkillWorkState() : 1;
      if ((state == 3 && aimed != 45408 && aimed != 45428) ||
          (state == 2 && aimed != 45214 && aimed != 45269 && aimed != 45321)) {
        PostTicker(GB("锄头工具不符"));
        return;
      }
    }
  }
  if (!InWorkScene()) {
    ReleaseAimedItem();
    return;
  }
  const int32_t kind = PointerKind();
  if (kind == kItemTargetCursor) {
    DropAim(*this);
    return;
  }
  // Clicks under any other pointer are ignored, the working one included, so a second click does
  // not disturb running work.
  if (kind != kWorkCursor) return;
  // On a boat the distance check is skipped altogether.
  const bool sailing = SeaServices != nullptr && SeaServices->BoatManagerFlag();
  if (!sailing) {
    // Held in 64 bits because a distance of 50000 squares to 2500000000, more than 32 bits signed
    // can hold. For a reach of 3600, offsets of 36 and 48 give exactly 3600 and still pass.
    const int64_t dx = mapX - (ActorServices != nullptr ? ActorServices->OwnX() : 0);
    const int64_t dy = mapY - (ActorServices != nullptr ? ActorServices->OwnY() : 0);
    const int32_t reach = WorkReachOf(aimed);
    if (reach < 0 || dx * dx + dy * dy > reach) {
      PostTicker(GB("距离太远，无法工作"));
      DropAim(*this);
      return;
    }
  }
  if (WorkCursorState == kWorkCursorShown) return;
  if (HousingServices == nullptr ||
      !HousingServices->StartWorkAt(mapX, mapY, AimedItemUses, AimedItemValueWord, aimed)) {
    DropAim(*this);
    return;
  }
  // A material is only the first half of mode 1. It is remembered and the method ends here,
  // leaving the pointer ready for the tool's click; the automatic cycle is set up by the tool.
  if (IsWorkMaterialItem(aimed)) {
    AutoWorkMaterial = static_cast<int16_t>(aimed);
    if (ShellServices != nullptr) ShellServices->RecordAutoWorkMaterial(aimed);
    return;
  }
  WorkCursorState = kWorkCursorShown;
  SetPointerKind(kWorkingCursor);
  if (const uint8_t mode = WorkModeOfTool(aimed); mode != 0) AutoWorkMode = mode;
  // The spot is kept in 16 bits, so map coordinates must lie within 0 to 65535 to come back
  // unchanged.
  WorkSpotX = static_cast<uint16_t>(mapX);
  WorkSpotY = static_cast<uint16_t>(mapY);
  // Read after StartWorkAt has succeeded, so that area and value belong to the work just started.
  WorkAreaIndex = static_cast<uint8_t>(HousingServices->DrawerWorkAreaIndex());
  WorkAreaValue = HousingServices->DrawerWorkAreaValue();
  WorkState = kWorkingState;
  if (ShellServices != nullptr) {
    TAutoWorkFields fields;
    fields.mode = AutoWorkMode;
    fields.firstTarget = WorkSpotX;
    fields.secondTarget = WorkSpotY;
    fields.area = WorkAreaIndex;
    fields.value = WorkAreaValue;
    fields.actionKind = WorkState;
    fields.tool = aimed;
    // Despite its name this field carries the remembered material, not a second copy of the tool.
    fields.toolCopy = static_cast<uint16_t>(AutoWorkMaterial);
    ShellServices->RecordAutoWork(fields);
  }
  PostTicker(GB("自动做技能启动"));
}

bool Tqo_Role::StartAutoWork(int32_t startKind) {
  if (AutoWorkMode < 1 || AutoWorkMode > 4) return false;
  int32_t bag = 0;
  int32_t slot = 0;
  if (startKind == 1) {
    // Item numbers above 32767 turn negative in the signed field: 45014 is kept as -20522. Cast
    // back to uint16_t before comparing or searching, as done below.
    AutoWorkTool = static_cast<int16_t>(AimedItemId);
    const uint16_t material = static_cast<uint16_t>(AutoWorkMaterial);
    if (!FindWorkItem(material, bag, slot)) {
      // The call with false clears the whole cycle and does not come back here, so the two methods
      // cannot call each other endlessly.
      ContinueAutoWork(false);
      return false;
    }
    const BagSlot& found = BagAt(bag)[static_cast<size_t>(slot)];
    BeginWorkTargeting(material, found.valueWord, found.uses);
  } else if (startKind == 2) {
    const uint16_t aimed = static_cast<uint16_t>(AimedItemId);
    // An aimed material leaves AutoWorkTool alone, so the tool remembered by start kind 1 is the
    // one used.
    if (WorkModeOfTool(aimed) != 0) AutoWorkTool = static_cast<int16_t>(aimed);
    const uint16_t tool = static_cast<uint16_t>(AutoWorkTool);
    if (!FindWorkItem(tool, bag, slot)) {
      ContinueAutoWork(false);
      return false;
    }
    // Left at kWorkCursorShown by the last tool use, this would make RepeatWork return without
    // working.
    WorkCursorState = 0;
    const BagSlot& found = BagAt(bag)[static_cast<size_t>(slot)];
    BeginWorkTargeting(tool, found.valueWord, found.uses);
  } else {
    return false;
  }
  // The area and the pointer must be set before RepeatWork, which accepts no pointer but
  // kWorkCursor. True is returned even if RepeatWork then drops the aim.
  if (HousingServices != nullptr) HousingServices->SetDrawerWorkAreaIndex(WorkAreaIndex);
  SetPointerKind(kWorkCursor);
  RepeatWork();
  return true;
}

// The click's counterpart at the stored spot. It checks neither distance nor hoe, also runs in the
// mini-game mode, and records nothing anew.
void Tqo_Role::RepeatWork() {
  const int32_t mode = SceneServices != nullptr ? SceneServices->SceneMode() : -1;
  if (mode != smTileMap && mode != smMiniGame) {
    ReleaseAimedItem();
    return;
  }
  const int32_t kind = PointerKind();
  if (kind == kItemTargetCursor) {
    DropAim(*this);
    return;
  }
  if (kind != kWorkCursor || WorkCursorState == kWorkCursorShown) return;
  const uint16_t aimed = static_cast<uint16_t>(AimedItemId);
  if (HousingServices == nullptr ||
      !HousingServices->StartWorkAt(WorkSpotX, WorkSpotY, AimedItemUses, AimedItemValueWord, aimed)) {
    DropAim(*this);
    return;
  }
  // After a material the pointer stays at kWorkCursor, ready for the tool.
  if (IsWorkMaterialItem(aimed)) return;
  SetPointerKind(kWorkingCursor);
  WorkCursorState = kWorkCursorShown;
}

// Starts the next round or ends the cycle. The cancel notice appears when goOn is false or when
// mode 1 has its material but no tool; running out of the material, or of the tool in modes 2 to
// 4, ends it silently. With mode 0 the fields are simply cleared again.
void Tqo_Role::ContinueAutoWork(bool goOn) {
  bool notice = false;
  if (AutoWorkMode != 0) {
    if (!goOn) {
      notice = true;
    } else if (AutoWorkMode == 1) {
      const uint16_t material = static_cast<uint16_t>(AutoWorkMaterial);
      const uint16_t tool = static_cast<uint16_t>(AutoWorkTool);
      if (material != 0 && CountItemSlots(material) >= 1) {
        if (tool != 0 && CountItemSlots(tool) >= 1) {
          StartAutoWork(1);
          return;
        }
        notice = true;
      }
    } else {
      const uint16_t aimed = static_cast<uint16_t>(AimedItemId);
      if (aimed != 0 && CountItemSlots(aimed) >= 1) {
        StartAutoWork(2);
        return;
      }
    }
  }
  if (notice) PostTicker(GB("取消自动"));
  // Mode 0 is what keeps StartAutoWork from running again until a tool click sets a new mode.
  AutoWorkMode = 0;
  WorkSpotX = WorkSpotY = 0;
  AutoWorkMaterial = 0;
  AutoWorkTool = 0;
  WorkAreaValue = 0;
  WorkState = 0;
  if (ShellServices != nullptr) ShellServices->ClearPendingAction();
  ToolKind = 0;
  // The pointer's work timer stops: reporting state 3 also resets its mode.
  if (qo_Cursor != nullptr && (qo_Cursor->workKind == 1 || qo_Cursor->workKind == 2)) ReportCursorMode(3);
}
