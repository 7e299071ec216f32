// The command tags of the control panel and the page rules of the tags and the item short-cut pages.
#include "hud/command_tags.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "items/item_form.h"
#include "items/item_table.h"
#include "items/item_use.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "platform/clock.h"
#include "services/item_services.h"
#include "services/scene_services.h"
#include "ui/cursor.h"
#include "ui/interface_pictures.h"
#include "ui/window_manager.h"

// Ties the command tags and item short-cut cells to state held elsewhere: the tag settings reached
// through this hook, the command window's pictures and hints, and the own character's quick bar. A
// tag is given its command first, then paints, hints and fires by it; a right press starts a drag
// that the right release ends with a drop event. A short-cut cell reads its quick-bar entry anew
// on each paint and double-click. The page functions at the end work on their arguments alone.
TTagSettings (*TagSettingsHook)() = nullptr;

namespace {

// The tab of a command's group: groups 1..5 are tabs 1..5, group 8 the sixth tab; 0 for none.
int32_t TabOfCommand(int32_t command) {
  // Division truncates toward zero, so without this test -1 would be looked up as base 0.
  if (command < 0) return 0;
  // 8012 / 1000 * 1000 is 8000, the base of the sixth tab.
  return CommandTabOfBase(command / 1000 * 1000);
}

}  // namespace

TTagSettings TagSettings() {
  return TagSettingsHook != nullptr ? TagSettingsHook() : TTagSettings{};
}

// The table holds int16 values, so ids are clamped to fit: 40000 is stored as 32767, and -5 as -1,
// the empty mark.
void StoreTagCommand(int32_t slot, int32_t command) {
  const TTagSettings settings = TagSettings();
  if (settings.table == nullptr || settings.currentPage == nullptr) return;
  const int32_t page = *settings.currentPage;
  // Both indexes are checked before the write; page 0 is refused too, so the unused row stays
  // untouched.
  if (page < 1 || page > kTagPages || slot < 0 || slot >= kTagsPerPage) return;
  (*settings.table)[static_cast<size_t>(page)][static_cast<size_t>(slot)] =
      static_cast<int16_t>(std::clamp(command, -1, static_cast<int32_t>(INT16_MAX)));
}

Tqo_TagButton::Tqo_TagButton(Tqo_GrBasic* parent) : THintedTagButton(parent) {
  pictureId = -1;
  SetHasHint(true);
}

void Tqo_TagButton::SetCommand(int32_t command) {
  if (command == -1) {
    Clear();
    return;
  }
  // The id is kept even when no picture is found; it is the empty flag that then stops clicks,
  // drags and hints.
  commandId = command;
  int32_t picture = -1;
  const int32_t tab = TabOfCommand(command);
  if (tab != 0 && qo_CommandForm != nullptr)
    picture = qo_CommandForm->PictureOfButton(tab, command - CommandPageBase(tab));
  pictureId = picture;
  empty = picture == -1 ? 1 : 0;
}

// After Clear() this makes the tag answer clicks while it stays undrawn, because Paint returns on
// picture -1.
void Tqo_TagButton::SetCommandId(int32_t command) {
  commandId = command;
  empty = 0;
}

void Tqo_TagButton::Clear() {
  commandId = -1;
  empty = 1;
  pictureId = -1;
}

void Tqo_TagButton::Paint() {
  PressExpired();
  if (pictureId < 0) return;
  TPoint at = ScreenPosition();
  // A dragged tag hangs 18 pixels left of and above the pointer: the pointer at (200, 150) puts
  // its corner at (182, 132).
  if (dragging != 0 && qo_MenuHandler != nullptr)
    at = {qo_MenuHandler->mouseX - 18, qo_MenuHandler->mouseY - 18};
  // The state frames lie side by side in the picture: with a width of 36, state 2 cuts out x 72 to
  // 108.
  DrawInterfacePicturePart(pictureId, at.X, at.Y, TRect{state * width, 0, state * width + width, height},
                           true);
  if (!caption.empty()) DrawCaption();
}

void Tqo_TagButton::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  HitTest(manager);
}

void Tqo_TagButton::HitTest(Tqo_MenuHandler& manager) {
  if (visible && RectangleHit(ParentClientOrigin(), manager.mouseX, manager.mouseY)) manager.ClaimHover(this);
}

void Tqo_TagButton::ShowHint() {
  if (empty != 0 || dragging != 0) return;
  const int32_t tab = TabOfCommand(commandId);
  if (tab == 0 || qo_CommandForm == nullptr) return;
  hint = qo_CommandForm->HintOfButton(tab, commandId - CommandPageBase(tab));
  if (!hint.empty()) THintedTagButton::ShowHint();
}

void Tqo_TagButton::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  if (empty != 0) return;
  Tqo_Button::MouseDown(shift, x, y);
  if (onCommand) onCommand(commandId);
}

void Tqo_TagButton::RightMouseDown(TShiftState shift, int32_t x, int32_t /*y*/) {
  if (!enabled || empty != 0) return;
  // From here Paint follows the pointer and ShowHint stays silent until RightMouseUp clears the
  // flag.
  dragging = 1;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->dragSource = this;
  if (qo_Cursor != nullptr) {
    qo_Cursor->SetCarrying(true);
    qo_Cursor->carriedIcon = true;
  }
  // The window manager draws the drag surface at the pointer while the tag is carried.
  if (qo_CachePicDB != nullptr && pictureId >= 0) qo_CachePicDB->DrawToDragIcon(pictureId);
  if (onRightPress) onRightPress(this, shift, x);
}

void Tqo_TagButton::RightMouseUp(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (dragging == 0) return;
  // Cleared before the drop event, so the handler sees a tag that is no longer being dragged.
  dragging = 0;
  Tqo_GrBasic* target = nullptr;
  if (qo_MenuHandler != nullptr) {
    // A drag source that another widget has registered meanwhile is left alone.
    if (qo_MenuHandler->dragSource == this) qo_MenuHandler->dragSource = nullptr;
    target = dynamic_cast<Tqo_GrBasic*>(qo_MenuHandler->Hover());
  }
  if (qo_Cursor != nullptr) qo_Cursor->SetCarrying(false);
  // A drop on the tag itself is reported as null, just like a drop on no widget.
  if (onTagDrop) onTagDrop(this, target == this ? nullptr : target);
}

Tqo_ShortCutImage::Tqo_ShortCutImage(Tqo_GrBasic* parent) : Tqo_Image(parent) {
  empty = true;
}

void Tqo_ShortCutImage::Paint() {
  empty = true;
  if (qo_Role == nullptr || tag < 0 || tag >= kQuickBarEntries) return;
  const QuickBarEntry& entry = qo_Role->QuickBar[static_cast<size_t>(tag)];
  pictureId = entry.item;
  if (entry.item == 0) return;
  empty = false;
  if (dragging) {
    if (qo_MenuHandler != nullptr) qo_MenuHandler->draggedItem = entry.item;
  } else {
    Tqo_Image::Paint();
  }
  // The unsigned difference survives the tick counter's wrap: a start of 0xFFFFFF00 and a present
  // tick of 0x91 give 256 + 145 = 401.
  if (hovering != 0 && GetTickCount() - hoverStart >= kTooltipDelayMs) {
    // Cleared so that one hover asks for the tooltip once, not again on each later paint.
    hovering = 0;
    const TPoint at = ScreenPosition();
    if (ItemServices != nullptr)
      ItemServices->ShowItemTooltip(entry.item, entry.valueWord, entry.uses, at.X, at.Y, -1);
  }
}

void Tqo_ShortCutImage::MouseEnter() {
  Tqo_Image::MouseEnter();
  // A repeated enter keeps the first start time, so the delay does not begin again.
  if (hovering != 0) return;
  hoverStart = GetTickCount();
  hovering = 1;
}

void Tqo_ShortCutImage::MouseLeave() {
  Tqo_Image::MouseLeave();
  hovering = 0;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetPopup(nullptr);
}

void Tqo_ShortCutImage::DblClick() {
  static constexpr int32_t kRefusingScenes[] = {1741, 1742, 1743, 1750, 1751, 6457};
  // Without scene services the id is 0, which is not in the list, so the double-click goes on.
  const int32_t scene = SceneServices != nullptr ? SceneServices->SceneId() : 0;
  if (std::find(std::begin(kRefusingScenes), std::end(kRefusingScenes), scene) != std::end(kRefusingScenes))
    return;
  if (CommandWorld().SharkRaceLobbyShown()) return;
  if (qo_Role == nullptr || tag < 0 || tag >= kQuickBarEntries) return;
  const QuickBarEntry entry = qo_Role->QuickBar[static_cast<size_t>(tag)];
  if (entry.item == 0) return;
  // The answer arrives through a callback, so the item and its limit wait in fields. The callback
  // captures this, so the cell must outlive the question.
  placeItem = entry.item;
  if (qo_ItemForm != nullptr) {
    qo_ItemForm->selectedItem = entry.item;
    qo_ItemForm->selectedValueWord = entry.valueWord;
    qo_ItemForm->selectedUses = entry.uses;
  }
  // For gear class 1 the value word and uses must match as well; other items are counted by id
  // alone.
  placeMaximum = ItemGearClass(entry.item) == 1
                     ? qo_Role->CountItemVariant(entry.item, entry.valueWord, entry.uses)
                     : qo_Role->CountItemSlots(entry.item);
  if (qo_TextInputForm == nullptr) return;
  const std::string prompt = GB("请输入要放置「") + ItemDefinitionOfId(entry.item).Name.str() +
                             GB("」的物品到装备栏的数量") + "(1.." + std::to_string(placeMaximum) + ")";
  // The maximum 0 leaves the typed number without an upper limit; the answer cuts it.
  qo_TextInputForm->AskNumber(prompt, 0, [this](bool ok, int32_t count) { AnswerPlaceCount(ok, count); });
}

void Tqo_ShortCutImage::RightMouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqo_Image::RightMouseDown(shift, x, y);
  UseItemFromShortcut(tag);
}

void Tqo_ShortCutImage::AnswerPlaceCount(bool ok, int32_t count) {
  // The character is tested again because the answer comes later than the question.
  if (!ok || count <= 0 || qo_Role == nullptr) return;
  // 50 typed with a maximum of 12 removes 12.
  qo_Role->RemoveFromBagPages(placeItem, std::min(count, placeMaximum));
}

int32_t PrevTagPageOf(int32_t page) {
  return page < 2 ? page : page - 1;
}

int32_t NextTagPageOf(int32_t page) {
  return page >= kTagPages ? page : page + 1;
}

int32_t PrevShortcutPageOf(int32_t page) {
  return page < 2 ? kShortcutPages : page - 1;
}

int32_t NextShortcutPageOf(int32_t page) {
  return page < kShortcutPages ? page + 1 : 1;
}

// Pages are numbered from 1 but stored from 0, so page 50 is element 49. A direction other than 1
// or 2 gives page 1.
int32_t FindUsedShortcutPage(const TSavedShortcutPages& pages, int32_t direction) {
  auto used = [&pages](int32_t page) {
    const auto& entries = pages[static_cast<size_t>(page - 1)];
    return std::any_of(entries.begin(), entries.end(),
                       [](const QuickBarEntry& entry) { return entry.item != 0; });
  };
  if (direction == 1) {
    for (int32_t page = 1; page <= kShortcutPages; ++page)
      if (used(page)) return page;
  } else if (direction == 2) {
    for (int32_t page = kShortcutPages; page >= 1; --page)
      if (used(page)) return page;
  }
  return 1;
}

// With items on pages 4 and 7 only, Home goes from 7 to 1, then from 1 to 4, then back to 1.
int32_t ShortcutHomePageOf(int32_t page, const TSavedShortcutPages& pages) {
  return page == 1 ? FindUsedShortcutPage(pages, 1) : 1;
}

// With the same pages End goes from 4 to 50 and from 50 to 7; with no items at all it goes from 50
// to 1.
int32_t ShortcutEndPageOf(int32_t page, const TSavedShortcutPages& pages) {
  return page == kShortcutPages ? FindUsedShortcutPage(pages, 2) : kShortcutPages;
}
