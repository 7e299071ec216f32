// The house arrangement window (catalogue, stock, tools, finish and cancel) and the house store window.
#include "features/housing/house_arrange_forms.h"

#include <algorithm>

#include "common/format.h"
#include "common/language.h"
#include "features/housing/house_furniture.h"
#include "features/housing/housing_lists.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"
#include "services/hud_services.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs the two windows used while a house is arranged: one picks furniture groups and tools, the
// other lists stored furniture with its totals and remainders. Neither window holds the
// arrangement itself; button presses and line choices act on the shared HouseDrawer, whose group
// table also supplies the lists. Each global names the current window and is cleared as soon as
// closing starts, before the window manager frees the object. Finishing sends the arrangement,
// while cancelling sends an end message and rebuilds the house from its floor.
TZEB_HomeWorkForm* ZEB_HomeWorkForm = nullptr;
TZEB_HomeStoreForm* ZEB_HomeStoreForm = nullptr;

namespace {

// The constant exists so that registration runs during static initialisation. A window built by
// this factory is not stored in ZEB_HomeWorkForm; OpenHomeWorkForm does that itself.
const bool kArrangeWorkRegistered =
    RegisterWindowFactory("TZEB_HomeWorkForm", []() -> Tqo_GrBasic* { return new TZEB_HomeWorkForm; });
const bool kArrangeStoreRegistered =
    RegisterWindowFactory("TZEB_HomeStoreForm", []() -> Tqo_GrBasic* { return new TZEB_HomeStoreForm; });

// A written button picture: the "s" picture under the simplified interface.
int32_t ArrangeWrittenPicture(const char* name) {
  // Under the simplified interface "Mav002" is looked up as "Mav002s", so both names must exist
  // among the pictures.
  return FindInterfacePictureId(IsSimplifiedChinese(false) ? std::string(name) + "s" : std::string(name));
}

// Being a template, it takes a member function of either window. The click handler keeps a raw
// pointer to the owner, so the button must not outlive its window.
template <typename TWindow>
Tqo_Button* ArrangeButton(TWindow* owner, int32_t x, int32_t y, int32_t w, int32_t h, int32_t picture,
                          void (TWindow::*press)()) {
  auto* button = new Tqo_Button(owner);
  button->SetBounds(x, y, w, h);
  button->pictureId = picture;
  button->onClick = [owner, press](TObject*, int32_t) { (owner->*press)(); };
  return button;
}

// The floor on show is a house map's.
bool ArrangeOnHouseMap() {
  const int32_t series = HouseDrawer().CurrentMap / 1000;
  return series == 23 || series == 24;
}

void ArrangeSetHouseMode() {
  // Only the editing mode is changed back; if the scene has already moved to another mode, that
  // mode stays.
  if (qo_SceneCtrl != nullptr && qo_SceneCtrl->SceneMode == smHouseEditing) qo_SceneCtrl->SceneMode = smHouse;
}

// The window leaves the window manager through its queue; without a manager it is only hidden.
void ArrangeQueueFree(Tqo_Form* window) {
  if (qo_MenuHandler == nullptr) {
    window->SetVisible(false);
    return;
  }
  // Deletion is queued because closing can start in the click handler of the window's own close
  // box; deleting at once would destroy the button and its handler while they still run.
  qo_MenuHandler->RemoveWindow(window);
  qo_MenuHandler->QueueFree(window);
}

}  // namespace

// The width counts bytes, so a two-byte character uses two columns. A 6-byte name padded to 20
// gets 14 spaces; text already at or over the width is returned uncut, with no gap after it.
std::string PadHouseColumn(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// --- The arrangement window -------------------------------------------------------------------------------

TZEB_HomeWorkForm::TZEB_HomeWorkForm() {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(660, 70, 140, 260);
  framePicture = FindInterfacePictureId("Mav001");
  catalogue = new TZEB_ListBox5(this);
  catalogue->SetAutoSize(false);
  catalogue->SetBounds(10, 0, 250, 180);
  pageUpButton =
      ArrangeButton(this, 119, 200, 17, 20, FindInterfacePictureId("Scr001"), &TZEB_HomeWorkForm::PageUp);
  pageDownButton =
      ArrangeButton(this, 119, 220, 17, 20, FindInterfacePictureId("Scr002"), &TZEB_HomeWorkForm::PageDown);
  finishButton =
      ArrangeButton(this, 5, 200, 57, 20, ArrangeWrittenPicture("Mav002"), &TZEB_HomeWorkForm::AskFinish);
  undoButton =
      ArrangeButton(this, 62, 200, 57, 20, ArrangeWrittenPicture("Mav003"), &TZEB_HomeWorkForm::Undo);
  deleteButton =
      ArrangeButton(this, 5, 220, 57, 20, ArrangeWrittenPicture("Mav004"), &TZEB_HomeWorkForm::DeleteTool);
  moveButton =
      ArrangeButton(this, 62, 220, 57, 20, ArrangeWrittenPicture("Mav005"), &TZEB_HomeWorkForm::MoveTool);
  gridButton = ArrangeButton(this, 5, 240, 130, 20, ArrangeWrittenPicture("Mav006"),
                             &TZEB_HomeWorkForm::ToggleGridOverlay);
  auto* close = new Tqo_CloseButton(this);
  close->SetBounds(123, 0, 17, 17);
  close->pictureId = FindInterfacePictureId("cls002");
  close->ownerClosesItself = true;
  // The cross cancels the arrangement, it does not merely hide the window: Cancel also resets the
  // scene mode and sends the end message.
  close->onClick = [this](TObject*, int32_t) { Cancel(); };
  closeBox = close;
  visible = false;
  // Filling comes after the catalogue is created, since FillList uses it at once. The window stays
  // hidden until OpenHomeWorkForm shows it.
  FillList();
}

TZEB_HomeWorkForm::~TZEB_HomeWorkForm() {
  // Freeing is delayed, so a newer window may already be in the global when this one dies; the
  // comparison keeps that newer pointer.
  if (ZEB_HomeWorkForm == this) ZEB_HomeWorkForm = nullptr;
}

void TZEB_HomeWorkForm::FillList() {
  catalogue->Clear();
  if (!ArrangeOnHouseMap()) return;
  const TZEB_KDraw& drawer = HouseDrawer();
  // Every group gets a line, even with a count of 0, so that the line number equals the group
  // index SelectGroup expects. Skipping empty groups would make clicks pick the wrong one.
  for (int32_t g = 0; g < TZEB_KDraw::kGroups; ++g) {
    catalogue->AddItem(PadHouseColumn(TZEB_KDraw::GroupName(g), kNameColumn) +
                       Format("%d", drawer.groups[static_cast<size_t>(g)].count));
  }
}

void TZEB_HomeWorkForm::SelectGroup(int32_t line) {
  if (!ArrangeOnHouseMap() || line < 0 || line >= TZEB_KDraw::kGroups) return;
  TZEB_KDraw& drawer = HouseDrawer();
  // Choosing the current group again returns early, which keeps the variant reached through
  // NextVariant.
  if (line == drawer.CurrentGroup) return;
  const TFurnitureGroup& group = drawer.groups[static_cast<size_t>(line)];
  // An empty group clears the selection with kind 0 and does not arm editing, as there is nothing
  // to place.
  if (group.count == 0) {
    drawer.SelectPieceKind(0);
    return;
  }
  drawer.EditArmed = 1;
  drawer.SelectPieceKind(group.firstKind);
}

void TZEB_HomeWorkForm::AddStock(int32_t group, int64_t amount) {
  HouseDrawer().AddGroupStock(group, amount);
  // The counts are part of the line texts, so the catalogue must be rebuilt to show the new stock.
  // TakeStock and ReturnStock only pass the call on and do not refill it.
  FillList();
}

bool TZEB_HomeWorkForm::TakeStock(int32_t kind) {
  return HouseDrawer().TakeGroupStock(kind);
}

void TZEB_HomeWorkForm::ReturnStock(int32_t firstKind) {
  HouseDrawer().ReturnGroupStock(firstKind);
}

void TZEB_HomeWorkForm::NextVariant() {
  TZEB_KDraw& drawer = HouseDrawer();
  if (drawer.CurrentGroup < 0 || drawer.CurrentGroup >= TZEB_KDraw::kGroups) return;
  const TFurnitureGroup& group = drawer.groups[static_cast<size_t>(drawer.CurrentGroup)];
  // Guards the remainder below against division by zero.
  if (group.variants == 0) return;
  // Steps to the next variant and wraps round. With firstKind 5 and 4 variants, variant 1 leads to
  // kind 7 and variant 3 back to kind 5.
  drawer.SelectPieceKind(group.firstKind + (drawer.SelectedVariant + 1) % group.variants);
}

void TZEB_HomeWorkForm::AddContentsEntry(int16_t kind, uint32_t i, uint32_t j) {
  // A full table drops further entries without notice, and IsPieceEmpty does not see them.
  if (contentsCount >= kMostContents) return;
  contents[static_cast<size_t>(contentsCount++)] = {kind, i, j};
}

// A piece counts as empty when no entry has the same kind and both coordinates. Only the first
// contentsCount elements are valid, so the search stops there.
bool TZEB_HomeWorkForm::IsPieceEmpty(int16_t kind, uint32_t i, uint32_t j) const {
  for (int32_t k = 0; k < contentsCount; ++k) {
    const THouseContentsEntry& entry = contents[static_cast<size_t>(k)];
    if (entry.kind == kind && entry.i == i && entry.j == j) return false;
  }
  return true;
}

void TZEB_HomeWorkForm::PageUp() {
  // The page stops at 0, and the selection is dropped with every page change.
  page = std::max(page - 1, 0);
  catalogue->selected = -1;
}

void TZEB_HomeWorkForm::PageDown() {
  ++page;
  catalogue->selected = -1;
}

void TZEB_HomeWorkForm::Undo() {
  HouseDrawer().UndoArrangeStep();
}

void TZEB_HomeWorkForm::DeleteTool() {
  ChooseTool(kDeleteTool);
}

void TZEB_HomeWorkForm::MoveTool() {
  ChooseTool(kMoveTool);
}

void TZEB_HomeWorkForm::ChooseTool(uint8_t newTool) {
  tool = newTool;
  // Choosing a tool arms editing, as choosing a stocked group does.
  HouseDrawer().EditArmed = 1;
}

void TZEB_HomeWorkForm::ToggleGridOverlay() {
  TZEB_KDraw& drawer = HouseDrawer();
  // The walk grid is rebuilt before the overlay is switched, so that the overlay shows the pieces
  // as they now stand.
  drawer.RebuildEditWalkGrid();
  drawer.GridOverlay = drawer.GridOverlay != 0 ? 0 : 1;
}

void TZEB_HomeWorkForm::AskFinish() {
  const std::string question = GB("警告!重新布置或搬移,家俱授权使用名单需重新设定,是否确定？");
  // Without the HUD services no question can be asked, so nothing is finished and the window stays
  // open.
  if (HudServices == nullptr) return;
  HudServices->AskWithTag(0, question, [](bool ok, int32_t) {
    // The window may have gone (cancelled) while the question was open.
    if (ok && ZEB_HomeWorkForm != nullptr) ZEB_HomeWorkForm->Finish();
  });
}

void TZEB_HomeWorkForm::Release() {
  // The global is cleared at once although the object lives until the queue frees it, so
  // OpenHomeWorkForm can make a new window straight away.
  if (ZEB_HomeWorkForm == this) ZEB_HomeWorkForm = nullptr;
  ArrangeQueueFree(this);
}

void TZEB_HomeWorkForm::Finish() {
  TZEB_KDraw& drawer = HouseDrawer();
  // After Release only the drawer is used, no member of this window. The walk grid is rebuilt
  // before SendArrangement.
  Release();
  drawer.RebuildEditWalkGrid();
  drawer.EditArmed = 0;
  ArrangeSetHouseMode();
  drawer.SendArrangement();
}

// Leaves without sending the arrangement. The stall counts are zeroed, the window is released and
// the scene returns to house mode; the end message goes out only if a sender exists, but the
// rebuild from the floor happens either way.
void TZEB_HomeWorkForm::Cancel() {
  TZEB_KDraw& drawer = HouseDrawer();
  drawer.BuyStalls = 0;
  drawer.SellStalls = 0;
  Release();
  ArrangeSetHouseMode();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendArrangeEnd();
  HouseBuilding().RebuildFromFloor();
}

void TZEB_HomeWorkForm::Paint() {
  DrawInterfacePicture(framePicture, left, top, true);
}

TZEB_HomeWorkForm* OpenHomeWorkForm() {
  if (ZEB_HomeWorkForm == nullptr) {
    ZEB_HomeWorkForm = new TZEB_HomeWorkForm;
    // With a window manager the window starts hidden and is shown through the queue; without one
    // it must be visible at once. An existing window is returned as it is, neither refilled nor
    // shown again.
    ZEB_HomeWorkForm->SetVisible(qo_MenuHandler == nullptr);
    if (qo_MenuHandler != nullptr) {
      qo_MenuHandler->AddWindow(ZEB_HomeWorkForm);
      qo_MenuHandler->QueueShow(ZEB_HomeWorkForm);
    }
  }
  return ZEB_HomeWorkForm;
}

// --- The store window -------------------------------------------------------------------------------------

TZEB_HomeStoreForm::TZEB_HomeStoreForm() {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(67, 68, 580, 340);
  framePicture = FindInterfacePictureId("alf001");
  list = new TZEB_ListBox6(this);
  list->SetAutoSize(false);
  list->SetBounds(120, 100, 350, 100);
  pageUpButton =
      ArrangeButton(this, 516, 85, 17, 20, FindInterfacePictureId("Scr001"), &TZEB_HomeStoreForm::PageUp);
  pageDownButton =
      ArrangeButton(this, 516, 305, 17, 20, FindInterfacePictureId("Scr002"), &TZEB_HomeStoreForm::PageDown);
  auto* close = new Tqo_CloseButton(this);
  close->SetBounds(559, 25, 17, 17);
  close->pictureId = FindInterfacePictureId("cls002");
  close->ownerClosesItself = true;
  close->onClick = [this](TObject*, int32_t) { Close(); };
  closeBox = close;
  visible = false;
}

TZEB_HomeStoreForm::~TZEB_HomeStoreForm() {
  if (ZEB_HomeStoreForm == this) ZEB_HomeStoreForm = nullptr;
}

// firstKind 0 marks a free slot, and the first free one is taken. Equal kinds are not merged, a
// full table ignores the call, and the list shows the entry only after FillList runs.
void TZEB_HomeStoreForm::AddEntry(uint32_t firstKind, int32_t total) {
  for (THouseStoreEntry& entry : entries) {
    if (entry.firstKind != 0) continue;
    entry = {firstKind, total, 0};
    return;
  }
}

void TZEB_HomeStoreForm::FillList() {
  list->Clear();
  const TZEB_KDraw& drawer = HouseDrawer();
  for (const THouseStoreEntry& entry : entries) {
    if (entry.firstKind == 0) continue;
    for (int32_t g = 0; g < TZEB_KDraw::kGroups; ++g) {
      // The entry's first kind is the key that finds its group and so its name; an entry whose
      // kind starts no group gets no line.
      if (drawer.groups[static_cast<size_t>(g)].firstKind != entry.firstKind) continue;
      // The subtraction is done in 64 bits so that it cannot overflow. A total of 10 with 3 used
      // shows 10 and 7.
      const int64_t left = int64_t{entry.total} - entry.used;
      list->AddItem(PadHouseColumn(TZEB_KDraw::GroupName(g), 20) +
                    PadHouseColumn(Format("%d", entry.total), 14) +
                    PadHouseColumn(Format("%lld", static_cast<long long>(left)), 14));
      break;
    }
  }
}

void TZEB_HomeStoreForm::PageUp() {
  page = std::max(page - 1, 0);
  list->selected = -1;
}

void TZEB_HomeStoreForm::PageDown() {
  ++page;
  list->selected = -1;
}

void TZEB_HomeStoreForm::Close() {
  // Same order as the arrangement window's Release: forget the pointer first, then queue the
  // object for freeing.
  if (ZEB_HomeStoreForm == this) ZEB_HomeStoreForm = nullptr;
  ArrangeQueueFree(this);
}

void TZEB_HomeStoreForm::Paint() {
  DrawInterfacePicture(framePicture, left, top, true);
}

// Makes the window visible but, unlike OpenHomeWorkForm, neither adds it to the window manager nor
// fills its list.
TZEB_HomeStoreForm* MakeHomeStoreForm() {
  if (ZEB_HomeStoreForm == nullptr) {
    ZEB_HomeStoreForm = new TZEB_HomeStoreForm;
    ZEB_HomeStoreForm->SetVisible(true);
  }
  return ZEB_HomeStoreForm;
}
