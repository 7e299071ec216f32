// The pointer: cursor kinds shown on the screen, carried objects and icons, targeted click actions,
// timed actions and the work of advanced skills.
#include "ui/cursor.h"
#include "services/ticker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "media/item_picture_store.h"
#include "media/picture_store_setup.h"
#include "media/resource_root.h"
#include "platform/display_surfaces.h"
#include "platform/rect.h"
#include "platform/screen_cursors.h"
#include "services/actor_services.h"
#include "services/commerce_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "services/input_router.h"
#include "services/item_services.h"
#include "services/list_window_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "ui/display_target.h"
#include "ui/element.h"
#include "ui/image.h"
#include "ui/input_targets.h"
#include "ui/scene_object.h"
#include "ui/window_manager.h"

// The cursor kind doubles as the slot number in the screen's cursor set and as the state that the
// action methods branch on. Three flags decide who owns it: armed and carrying stop the hover
// logic at the end of UpdateFrame, and targeting stops nearly all of that method. SetKind is the
// gate for changing the kind, and clearing targeting brings it back to 0. The completion and
// refusal handlers look at the current kind and mostly finish in EndWorkCycle, which either renews
// the work or releases the pointer. Services are reached through global pointers that may be null,
// so they are tested before use.
Tqo_Cursor* qo_Cursor = nullptr;

namespace {

// The notices of the practice actions of kinds 47, 65 and 67: stages 1 to 5 and the end.
constinit const TextTable<1, 6> kProgressTexts{"修练渐入佳境........", "修练已有小成........",
                                               "修练已过半程........", "修练即将大成........",
                                               "修练已臻化境........", "修练完成，功力大进"};

// The slot is the number later passed to SetKind. Two slots may share a file, as 1 and 105 do.
struct SlotFile {
  int32_t slot;
  const char* path;
};

// The standard cursors, loaded at creation.
constexpr std::array<SlotFile, 14> kStandardCursors{{
    {1, "cursor\\cur18_02.ani"},
    {2, "cursor\\cur38_02.ani"},
    {3, "cursor\\cur22_02.ani"},
    {4, "cursor\\cur19_02.ani"},
    {5, "cursor\\cur21_02.ani"},
    {6, "cursor\\cur24_02.ani"},
    {7, "cursor\\cur25_02.ani"},
    {8, "cursor\\cur26_02.ani"},
    {9, "cursor\\cur41_01.ani"},
    {10, "cursor\\cur38_01.cur"},
    {11, "cursor\\cur40_02.ani"},
    {12, "cursor\\cur47_01.ani"},
    {31, "cursor\\cur49_01.ani"},
    {105, "cursor\\cur18_02.ani"},
}};

// Emote cursors by emote number 0..10 (slot 15).
constexpr std::array<const char*, 11> kEmoteCursors{"29_02", "28_02", "30_02", "31_02", "32_02", "33_02",
                                                    "34_02", "35_02", "36_02", "37_02", "39_02"};

// Both ends are inclusive, so a single tool is written with the same number twice.
struct ToolRange {
  int32_t first;
  int32_t last;
};

// Work cursors (slots 20, 21, 22) by the tool in hand.
struct ToolCursors {
  // files[0], files[1] and files[2] go into slots 20, 21 and 22 in that order.
  std::vector<ToolRange> tools;
  std::array<const char*, 3> files;
};

// The rows hold vectors, so the table is built on the first call and kept for the program's life
// instead of being a constexpr array like the others. Rows are searched from the top and the first
// range that holds the tool wins, so ranges must not overlap.
const std::array<ToolCursors, 6>& WorkCursorTable() {
  static const std::array<ToolCursors, 6> table{{
      {{{16121, 16125},
        {44201, 44205},
        {44211, 44211},
        {44218, 44222},
        {44226, 44229},
        {44231, 44231},
        {55001, 55003},
        {55028, 55048},
        {59601, 59630},
        {59634, 59663},
        {59667, 59696}},
       {"45_01.ani", "44_01.ani", "44_01.ani"}},
      {{{45001, 45001}, {45018, 45018}, {45033, 45033}, {45037, 45037}},
       {"42_02.ani", "42_01.ani", "43_01.ani"}},
      {{{45002, 45002}, {45405, 45405}, {45425, 45425}}, {"14_04.ani", "14_03.ani", "14_02.ani"}},
      {{{45007, 45007}, {45021, 45021}, {45034, 45034}, {45038, 45038}, {45401, 45401}, {45421, 45421}},
       {"08_02.cur", "08_04.ani", "08_03.ani"}},
      {{{45010, 45010}, {45023, 45023}, {45035, 45035}, {45039, 45039}, {45403, 45403}, {45423, 45423}},
       {"01_02.cur", "01_04.ani", "01_03.ani"}},
      {{{45014, 45014},
        {45026, 45026},
        {45036, 45036},
        {45040, 45040},
        {45214, 45214},
        {45269, 45269},
        {45321, 45321},
        {45408, 45408},
        {45428, 45428}},
       {"12_01.cur", "12_04.ani", "12_02.ani"}},
  }};
  return table;
}

// Second-hand cursors (slots 23, 24) by the item in the second hand.
struct OffHandCursors {
  // A 0 fills the unused place of a row with one item, so a search must rule out item 0 first.
  std::array<int32_t, 2> items;  // 0 = none
  const char* first;
  const char* second;
};
constexpr std::array<OffHandCursors, 5> kOffHandCursors{{
    {{45003, 45019}, "15_01.cur", "15_02.ani"},
    {{45004, 0}, "16_01.cur", "16_02.ani"},
    {{45009, 45022}, "04_01.cur", "04_02.ani"},
    {{45012, 0}, "02_01.cur", "02_02.ani"},
    {{45013, 45025}, "10_01.cur", "10_02.ani"},
}};

// NPCs whose cursor replaces the arrow while the mouse lies over them.
constexpr std::array<int32_t, 8> kNpcsWithCursor{41003, 41006, 41027, 42001, 42002, 42003, 42115, 42116};

struct SafeArea {
  int32_t scene;
  TRect area;  // map pixels, right and bottom exclusive
};
constexpr std::array<SafeArea, 5> kSafeAreas{{
    {9801, {10320, 1776, 10512, 2016}},
    {9804, {1200, 4704, 1487, 5072}},
    {9812, {10944, 8736, 11088, 9120}},
    {9813, {9936, 720, 10176, 912}},
    {9823, {11616, 4752, 11808, 5040}},
}};

bool LoadSlot(int32_t slot, std::string_view path) {
  return ScreenCursors().LoadSlot(slot, ResourceRoot + std::string(path));
}

// The name is what follows the common prefix, extension included: "45_01.ani" becomes
// "cursor\cur45_01.ani" below the resource root.
bool LoadSlotNamed(int32_t slot, std::string_view name) {
  return LoadSlot(slot, "cursor\\cur" + std::string(name));
}

template <typename List>
bool Contains(const List& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

TObject* HoverObject() {
  return qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr;
}

// The practice window takes its click, unless practising has stopped.
void ClickPracticeWindow() {
  TGrowthServices* growth = GrowthServices;
  if (growth == nullptr || growth->PracticeStopped()) return;
  Tqo_GrBasic* window = growth->PracticeWindow();
  if (window == nullptr) return;
  int32_t x = 0, y = 0;
  growth->PracticeClickPoint(x, y);
  window->MouseDown(0, x, y);
}

// Numbers outside 1 to 6 post nothing. NextProgressNotice relies on this, because its stage is 0
// during the first eleven counts.
void PostProgressText(int32_t number) {
  if (number >= kProgressTexts.Low() && number <= kProgressTexts.High()) PostTicker(kProgressTexts[number]);
}

}  // namespace

// Folds the variants of one action to its base kind: 21 and 22 give 20, 24 gives 23, and 47 stays
// 47.
int32_t KeptCursorKind(int32_t kind) {
  if (kind >= 20 && kind <= 22) return 20;
  if (kind == 24) return 23;
  return kind;
}

Tqo_Cursor::Tqo_Cursor() {
  LoadCursorFiles();
}

// Kind 0 has no slot of its own and stands for the arrow.
void Tqo_Cursor::ApplySystemCursor(int32_t index) {
  ScreenCursors().SetCursor(index == 0 ? kArrowCursor : index);
}

// While confirmationHold is set the kind is frozen. In pointer mode 2 the screen shows the arrow,
// but cursorKind still takes the new value, so code that branches on the kind goes on working.
void Tqo_Cursor::SetKind(int32_t kind) {
  if (confirmationHold || kind == cursorKind) return;
  cursorKind = kind;
  ApplySystemCursor(pointerMode == 2 ? 0 : kind);
}

// The kind goes back to 0 only when the flag really changes from true to false. Clearing it twice
// leaves the current kind alone, so a caller that needs the arrow in every case must also call
// SetKind(0).
void Tqo_Cursor::SetTargeting(bool flag) {
  if (flag == targeting) return;
  targeting = flag;
  if (!flag) SetKind(0);
}

void Tqo_Cursor::ArmClickAction(TClickCallback callback) {
  armed = true;
  clickCallback = std::move(callback);
  // 255 means no quick bar entry. Arming resets it, so an index belonging to this action has to be
  // set after this call.
  quickBarIndex = 255;
}

void Tqo_Cursor::SetCommandTarget(uint16_t item, uint16_t slot, uint8_t value) {
  commandItem = item;
  commandSlot = slot;
  commandValue = value;
}

void Tqo_Cursor::LoadAndSetKind(int32_t mode, int32_t slot, std::string_view path) {
  LoadSlot(slot, path);
  // The file must be in the slot before the kind changes, because SetKind applies the slot's
  // cursor at once.
  SetKind(slot);
  SetTargeting(true);
  if (mode == 2 && SceneServices != nullptr) {
    SceneServices->SetWorkStartTick(FrameTick);
    SceneServices->SetWorkFlag();
  }
}

// Ends the carry and any armed action together. The object and the drag source are told first,
// while carrying, carriedObject and the kind still have their old values; the reset follows.
// Nothing happens during a confirmation hold.
void Tqo_Cursor::CancelCarry() {
  if (confirmationHold) return;
  if (carrying) {
    const int32_t x = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : 0;
    const int32_t y = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : 0;
    if (IsSceneKind(carriedObject, TSceneObjectKind::GroundItem) ||
        IsSceneKind(carriedObject, TSceneObjectKind::Body)) {
      AsSceneObject(carriedObject)->Drop(HoverObject(), 0, x, y);
    }
    Tqo_GrBasic* source = qo_MenuHandler != nullptr ? qo_MenuHandler->dragSource : nullptr;
    // Image and item sources end their drag on a left release, command sources on a right release.
    // A null source fails all the casts and is skipped.
    if (dynamic_cast<Tqo_Image*>(source) != nullptr || dynamic_cast<TItemDragSource*>(source) != nullptr) {
      source->MouseUp(0, x, y);
    } else if (dynamic_cast<TCommandDragSource*>(source) != nullptr) {
      source->RightMouseUp(0, x, y);
    }
  }
  keptKind = 0;
  // Needed besides SetTargeting(false), which does not touch the kind when targeting was already
  // off.
  SetKind(0);
  armed = false;
  SetTargeting(false);
  carrying = false;
  carriedIcon = false;
  clickCallback = nullptr;
  carriedObject = nullptr;
}

void Tqo_Cursor::ApplyTargetClick(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (InputRouter != nullptr) InputRouter->ApplyTargetClick(*this, button, shift, x, y);
}

void Tqo_Cursor::CancelTargetAction() {
  if (InputRouter != nullptr) InputRouter->CancelTargetAction(*this);
}

// Takes up the action in keptKind again; 0 means there is none, which is also the state after
// CancelCarry.
void Tqo_Cursor::RearmLastAction() {
  if (keptKind == 0) return;
  const int32_t kind = keptKind;
  SetKind(kind);
  armed = true;
  TActorServices* actors = ActorServices;
  if (actors != nullptr && quickBarIndex != 255) {
    const int32_t page = ShellServices != nullptr ? ShellServices->ShortcutPage() : 0;
    // The entry is cleared only if it lies on the shortcut page now shown; an entry of another
    // page stays.
    if (actors->QuickBarEntryPage(quickBarIndex) == page) actors->ClearQuickBarEntry(quickBarIndex);
  }
  if (kind == 20 && HousingServices != nullptr) HousingServices->SetDrawerWorkFlag();
  if (kind != 63 && actors != nullptr) actors->SetActionFromItem(actors->ItemInUse());
}

// UpdateFrame measures the time from timedStart and fires the callback. A duration of 0 starts
// nothing, and a negative one ends at the next UpdateFrame. Targeting keeps the hover logic from
// replacing kind 103 in the meantime.
void Tqo_Cursor::StartTimedAction(int32_t durationMs, TTimedCallback callback) {
  if (durationMs == 0) return;
  timedRunning = true;
  SetTargeting(true);
  timedCallback = std::move(callback);
  timedValue = durationMs;
  timedStart = FrameTick;
  SetKind(103);
  THudServices* hud = HudServices;
  if (hud != nullptr && hud->ControlForm() != nullptr && hud->ControlForm()->visible &&
      hud->ChatEditor() != nullptr && qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(hud->ChatEditor());
  }
}

// Mode 1 begins a cycle and reports state 1; any other mode renews a running one and reports state
// 2. Both need energy and a fitting tool. If either is missing, state 3 is reported, the cycle is
// reset, the carry is cancelled and the result is false.
bool Tqo_Cursor::StartWorkCycle(int32_t mode) {
  TSceneServices* scene = SceneServices;
  TActorServices* actors = ActorServices;
  if (scene != nullptr) scene->SetWorkStartTick(FrameTick);
  const bool energy = GrowthServices != nullptr && GrowthServices->HasEnergyForWork();
  // Work kind 4 needs no tool, so CheckWorkTool is skipped and workKind and workValue stay as they
  // are.
  bool toolFits = workKind == 4;
  if (energy && !toolFits && actors != nullptr) {
    uint8_t kind = 0, value = 0;
    toolFits = actors->CheckWorkTool(kind, value);
    if (toolFits) {
      workKind = kind;
      workValue = value;
    }
  }
  if (energy && toolFits) {
    if (mode == 1) {
      if (actors != nullptr) actors->SendWorkState(1);
      if (scene != nullptr) {
        scene->SetWorkFlag();
        scene->SetWorkStartTick(FrameTick);
      }
      SetKind(22);
      workCycle = 1;
    } else if (actors != nullptr) {
      actors->SendWorkState(2);
    }
    return true;
  }
  PostTicker(energy ? GB("取消做技能") : GB("(精力不足)无法工作"));
  if (actors != nullptr) actors->SendWorkState(3);
  workCycle = 0;
  if (actors != nullptr) actors->ClearRoleWorkFlag();
  CancelCarry();
  return false;
}

// Cycle state 2 asks for another round. State 1 and cursor kind 48 return early, so the work flag,
// targeting and cursor stay as they are. Otherwise the work is released, and clearing targeting
// returns the pointer to the arrow.
void Tqo_Cursor::EndWorkCycle() {
  if (workCycle == 2) {
    StartWorkCycle(0);
    return;
  }
  if (workCycle == 1 || cursorKind == 48) return;
  if (SceneServices != nullptr) SceneServices->ClearWorkFlag();
  SetTargeting(false);
  if (SceneServices != nullptr) SceneServices->FinishCurrentEffect();
}

void Tqo_Cursor::OnActionRefused(int32_t reason) {
  // Reason 1 matters only for the three practice kinds, whose counter in timedValue is reset here.
  // Every reason, known or not, still reaches EndWorkCycle.
  const int32_t kind = cursorKind;
  if (reason == 1 && (kind == 47 || kind == 65 || kind == 67)) {
    PostTicker(GB("黄金PK时间不能使用"));
    timedValue = 0;
    refusalFlag = 0;
  }
  if (reason == 2) PostTicker(GB("条件不符，使用失败"));
  EndWorkCycle();
}

void Tqo_Cursor::OnTimedActionDone() {
  TShellServices* shell = ShellServices;
  switch (cursorKind) {
    case 15:
      if (ItemServices != nullptr && ItemServices->ItemForm() != nullptr && qo_MenuHandler != nullptr) {
        qo_MenuHandler->QueueHide(ItemServices->ItemForm());
      }
      break;
    case 40:
    case 41:
    case 60:
    case 66:
      if (shell != nullptr) {
        // Kind 40 sends 11, 41 sends 22, 60 sends 7 and 66 sends 5.
        const uint8_t subCode = cursorKind == 40 ? 11 : cursorKind == 41 ? 22 : cursorKind == 60 ? 7 : 5;
        shell->SendActionCmd(subCode, std::string());
      }
      break;
    case 45:
      ClickPracticeWindow();
      break;
    case 47:
    case 65:
    case 67:
      PostProgressText(6);
      if (shell != nullptr) shell->SendGameCmd(6, std::string());
      timedValue = 0;
      refusalFlag = 0;
      break;
    case 48:
      if (CommerceServices != nullptr && CommerceServices->CompositionWindowPresent()) {
        CommerceServices->FinishComposing(ListWindowServices != nullptr ? ListWindowServices->PendingValue()
                                                                        : 0);
      } else if (SceneServices != nullptr) {
        SceneServices->FinishCurrentEffect();
      }
      break;
    case 63: {
      TGrowthServices* growth = GrowthServices;
      if (growth != nullptr && growth->HasEnergyForWork()) {
        if (SceneServices != nullptr) SceneServices->SetWorkStartTick(FrameTick);
        growth->ContinueWork();
        // Work that goes on must skip EndWorkCycle below, which could clear the work flag and the
        // cursor just kept.
        return;
      }
      PostTicker(GB("(精力不足)好..累..喔...."));
      if (growth != nullptr) {
        growth->StopWork(workKind, workValue, ActorServices != nullptr ? ActorServices->ToolInHand() : 0);
        growth->SetWorkState(1);
      }
      SetKind(0);
      armed = false;
      if (SceneServices != nullptr) SceneServices->ClearWorkFlag();
      break;
    }
    case 78:
      if (shell != nullptr && HudServices != nullptr) {
        shell->SendActionCmd(3, Int32ToLeBytes(HudServices->PendingCommand()));
      }
      // Cleared even when there was no shell to send it, so an old command cannot go out with a
      // later action.
      if (HudServices != nullptr) HudServices->ClearPendingCommand();
      break;
    case 0:
      if (pointerMode == 0) ClickPracticeWindow();
      break;
    default:
      break;
  }
  EndWorkCycle();
}

// For the practice kinds timedValue counts notices instead of milliseconds. One count takes more
// than 5000 ms, so a stage of 12 counts lasts over a minute.
void Tqo_Cursor::NextProgressNotice() {
  const int32_t kind = cursorKind;
  if (kind != 47 && kind != 65 && kind != 67) return;
  if (FrameTick - lastProgressTick <= 5000) return;
  if (timedValue < INT32_MAX) ++timedValue;
  const int32_t counter = timedValue;
  const int32_t stage = counter / 12;
  // Kind 47 tries a stage text on every fourth count, the others on every twelfth; the counts
  // between post the general notice.
  if (counter % (kind == 47 ? 4 : 12) != 0) {
    PostTicker(GB("修练中........"));
  } else if (kind == 47) {
    PostProgressText(stage);
  } else if (kind == 65 && stage >= 1 && stage <= 20) {
    // Twenty stages are spread over five texts, four to each: stages 1 to 4 give 1, stage 5 gives
    // 8 / 4 = 2, and stage 20 gives 23 / 4 = 5.
    PostProgressText((stage + 3) / 4);
  } else if (kind == 67 && stage >= 1 && stage <= 15) {
    // Fifteen stages, three to each text: stage 3 gives 5 / 3 = 1, stage 4 gives 2, and stage 15
    // gives 17 / 3 = 5.
    PostProgressText((stage + 2) / 3);
  }
  lastProgressTick = FrameTick;
}

void Tqo_Cursor::DrawCarried() {
  if (qo_MenuHandler == nullptr) return;
  const int32_t x = qo_MenuHandler->MouseX(), y = qo_MenuHandler->MouseY();
  if (carrying && carriedIcon && qo_DXSurItemDB != nullptr)
    qo_DXSurItemDB->DrawDragIconOnScreen(x - 18, y - 18);
  TDirectDrawSurface* shown = DXDraw != nullptr && DXDraw->Initialized() ? &DXDraw->Primary() : nullptr;
  ScreenCursors().Present(shown, x, y);
}

void Tqo_Cursor::UpdateFrame() {
  if (timedRunning) {
    const auto elapsed = static_cast<int32_t>(FrameTick - timedStart);
    // The comparison is strict: an action of 3000 ms is still running at 3000 and ends on the
    // first frame at 3001 or later.
    if (timedValue < 0 || timedValue < elapsed) {
      if (timedCallback) timedCallback(elapsed);
      timedRunning = false;
      SetTargeting(false);
    }
  }
  if (targeting) return;
  // Kinds 23 and 24 are one action in two looks, swapped as the hovered NPC fits or not. They
  // return here so that the hover logic cannot end the action.
  if (cursorKind == 23 || cursorKind == 24) {
    const bool fits = ActorServices != nullptr && ActorServices->OffHandFitsHoveredNpc();
    if (cursorKind == 23 && fits) SetKind(24);
    if (cursorKind == 24 && !fits) SetKind(23);
    return;
  }
  // Only the armed flag falls here; the lines below then replace the emote cursor in the same
  // frame, unless something is being carried.
  if (cursorKind == 15 && FrameTick - timedStart > static_cast<uint32_t>(emoteTimeout)) armed = false;
  if (armed || carrying || cursorKind == 22 || cursorKind == 63) return;
  TObject* hover = HoverObject();
  if (hover == nullptr) {
    if (cursorKind != 0 && cursorKind != 4) SetKind(0);
    return;
  }
  if (auto* element = dynamic_cast<Tqo_GrBasic*>(hover)) {
    // Requiring kind 0 means the file is loaded once on reaching the NPC, not every frame, since
    // the kind is 25 afterwards.
    if (element->GetCursorKind() != cursorKind) SetKind(element->GetCursorKind());
  } else if (cursorKind == 0 && IsSceneKind(hover, TSceneObjectKind::Npc) &&
             Contains(kNpcsWithCursor, AsSceneObject(hover)->Id())) {
    LoadNpcCursor(AsSceneObject(hover)->Id());
    SetKind(25);
  }
}

void Tqo_Cursor::LoadCursorFiles() {
  for (const SlotFile& file : kStandardCursors) LoadSlot(file.slot, file.path);
}

void Tqo_Cursor::LoadEmoteCursor(int32_t emote) {
  // An emote outside the table names a file without a number, which does not exist: the slot shows
  // the arrow.
  const bool known = emote >= 0 && emote < static_cast<int32_t>(kEmoteCursors.size());
  LoadSlotNamed(15, std::string(known ? kEmoteCursors[static_cast<size_t>(emote)] : "") + ".ani");
}

// Tools 37007 to 37011 fill slot 44 and leave the work slots alone. Others are looked up in the
// table: 45018 matches the second row and loads 42_02, 42_01 and 43_01 into slots 20 to 22. A tool
// in no row leaves the slots unchanged.
void Tqo_Cursor::LoadToolCursors(int32_t tool) {
  if (tool >= 37007 && tool <= 37011) {
    LoadSlot(44, "cursor\\cur46_01.ani");
    return;
  }
  for (const ToolCursors& row : WorkCursorTable()) {
    for (const ToolRange& range : row.tools) {
      if (tool < range.first || tool > range.last) continue;
      for (int32_t i = 0; i < 3; ++i) LoadSlotNamed(20 + i, row.files[static_cast<size_t>(i)]);
      return;
    }
  }
}

void Tqo_Cursor::LoadOffHandCursors(int32_t item) {
  for (const OffHandCursors& row : kOffHandCursors) {
    // Without the test for 0 an empty second hand would match the filler in the row of 45004 and
    // load its cursors.
    if (item == 0 || !Contains(row.items, item)) continue;
    LoadSlotNamed(23, row.first);
    LoadSlotNamed(24, row.second);
    return;
  }
}

void Tqo_Cursor::LoadNpcCursor(int32_t npc) {
  const char* file = nullptr;
  if (npc == 41003 || npc == 41006 || npc == 41027) file = "04_02.ani";
  if (npc == 41008) file = "06_02.cur";
  if (npc == 42001 || npc == 42116) file = "03_02.ani";
  if (npc == 42003 || npc == 42115) file = "09_02.ani";
  if (file != nullptr) LoadSlotNamed(25, file);
}

bool Tqo_Cursor::IsInSafeArea(int32_t sceneId, int32_t mapX, int32_t mapY) {
  for (const SafeArea& safe : kSafeAreas) {
    // The first row of the scene decides, so a second area for the same scene would never be
    // reached. In scene 9801 x runs from 10320 to 10511; 10512 is already outside.
    if (safe.scene == sceneId) return safe.area.Contains(mapX, mapY);
  }
  return false;
}
