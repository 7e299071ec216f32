// The control panel's command tags and item short-cut pages: making the tags, turning the tag pages,
// adding, running and dropping tags, and copying the quick bar to and from the short-cut pages.
#include <array>

#include "actors/own/own_role.h"
#include "hud/command_menu.h"
#include "hud/command_tags.h"
#include "hud/control_form.h"
#include "items/item_cells.h"
#include "media/item_table_view.h"
#include "platform/exceptions.h"
#include "services/shell_services.h"
#include "services/world_object_services.h"
#include "ui/cursor.h"
#include "ui/scene_object.h"
#include "ui/window_manager.h"

namespace {

// Tag i starts at x = 190 + 42 × i and is 36 wide, so neighbours stand 6 pixels apart; the third
// one (i = 2) covers 274 to 309. The item cells use the same columns 40 pixels lower, which leaves
// 4 pixels between the two rows.
constexpr int32_t kTagLeft = 190;
constexpr int32_t kTagStep = 42;
constexpr int32_t kTagTop = -102;
constexpr int32_t kCellTop = -62;
constexpr int32_t kTagSize = 36;
constexpr uint8_t kNoShortcutSource = 255;

// Without the shell services the page is 0, which lies outside the valid range that
// CurrentPageEntries checks.
int32_t CurrentShortcutPage() {
  return ShellServices != nullptr ? ShellServices->ShortcutPage() : 0;
}

TSavedShortcutPages* SavedPages() {
  return SavedShortcutPagesHook != nullptr ? SavedShortcutPagesHook() : nullptr;
}

// The current short-cut page's entries; a page outside 1..50 is a range error.
std::array<QuickBarEntry, kQuickBarEntries>* CurrentPageEntries() {
  // The missing store is tested before the page number, so a caller without saved pages gets null
  // and not the range error.
  TSavedShortcutPages* pages = SavedPages();
  if (pages == nullptr) return nullptr;
  const int32_t page = CurrentShortcutPage();
  if (page < 1 || page > kShortcutPages) throw ERangeError("short-cut page out of range");
  // Pages count from 1 and the array from 0: page 1 is element 0 and page 50 is element 49.
  return &(*pages)[static_cast<size_t>(page - 1)];
}

// Saves the quick bar, moves to the page `choose` gives, loads it and forgets the dragged entry.
template <typename Choose>
void TurnShortcutPage(Tqo_ControlForm& panel, Choose choose) {
  // The save must come before the page changes, because the save and the load both look up the
  // current page when they run. Going from page 3 to page 4 copies the bar into element 2, sets
  // the page to 4 and then copies element 3 into the bar. Saving later would overwrite page 4 with
  // the entries of page 3.
  panel.SaveShortcutPage();
  const TSavedShortcutPages* pages = SavedPages();
  if (pages != nullptr && ShellServices != nullptr)
    ShellServices->SetShortcutPage(choose(CurrentShortcutPage(), *pages));
  panel.LoadShortcutPage();
  // The dragged index pointed into the bar that has just been replaced; kept, it would now name an
  // entry of the new page.
  if (qo_Cursor != nullptr) qo_Cursor->quickBarIndex = kNoShortcutSource;
}

}  // namespace

// Makes the tags and the item cells in pairs, one pair for each column. The loop index becomes the
// widget's tag and also its place in the array, and the drop handlers later use that tag as the
// slot number, so the two must stay equal.
void Tqo_ControlForm::CreateTags() {
  for (int32_t i = 0; i < kTagsPerPage; ++i) {
    auto* tagButton = new Tqo_TagButton(this);
    tagButton->SetBounds(kTagLeft + kTagStep * i, kTagTop, kTagSize, kTagSize);
    tagButton->tag = i;
    tagButton->onCommand = [this](int32_t command) { RunTagCommand(command); };
    tagButton->onTagDrop = [this](Tqo_TagButton* source, Tqo_GrBasic* target) { DropTag(source, target); };
    tagButton->SetVisible(true);
    tags[static_cast<size_t>(i)] = tagButton;

    auto* cell = new Tqo_ShortCutImage(this);
    cell->SetBounds(kTagLeft + kTagStep * i, kCellTop, kTagSize, kTagSize);
    cell->tag = i;
    // The handler captures its own cell because DropShortcut needs it by its exact type, while the
    // event passes a plain TObject that is ignored here.
    cell->onDrop = [this, cell](TObject*, TObject* target) { DropShortcut(cell, target); };
    cell->SetVisible(true);
    shortcutCells[static_cast<size_t>(i)] = cell;
  }
}

// The target decides what happens: another cell swaps, a placed map object may roast the item,
// nothing at all or an item image empties the cell, and any other target leaves everything as it
// was.
void Tqo_ControlForm::DropShortcut(Tqo_ShortCutImage* source, TObject* target) {
  if (source == nullptr || qo_Role == nullptr || CommandWorld().SharkRaceLobbyShown()) return;
  if (source->tag < 0 || source->tag >= kQuickBarEntries) return;
  if (auto* other = dynamic_cast<Tqo_ShortCutImage*>(target)) {
    if (other == source) return;
    qo_Role->SwapQuickBarEntries(source->tag, other->tag);
    // The role swaps the entries themselves; the empty flag and the picture are kept in the cells,
    // so they must be swapped as well or each cell would go on showing the other's item.
    std::swap(source->empty, other->empty);
    std::swap(source->pictureId, other->pictureId);
    return;
  }
  // A placed map object (a campfire) roasts food of the fourth bag's kinds; other items stay.
  if (IsSceneKind(target, TSceneObjectKind::PlacedObject)) {
    const QuickBarEntry entry = qo_Role->QuickBar[static_cast<size_t>(source->tag)];
    if (entry.item != 0 && IsFourthBagKind(ItemKindOfRecord(ItemRecordOfNumber(entry.item)))) {
      if (WorldObjectServices != nullptr)
        WorldObjectServices->RoastItem(AsSceneObject(target)->Id(), entry.item, entry.uses, entry.valueWord);
      qo_Role->RemoveFromQuickBar(source->tag);
    }
    return;
  }
  if (target == nullptr || dynamic_cast<Tqo_ItemImage*>(target) != nullptr) {
    source->SetEmpty(true);
    qo_Role->RemoveFromQuickBar(source->tag);
  }
}

// Fills the tags from the table row of the current page. The row index is the page number itself,
// so page 1 reads row 1 and row 0 is not shown, unlike the short-cut pages, which subtract one. A
// page out of range leaves the tags unchanged.
void Tqo_ControlForm::ShowTagPage() {
  const TTagSettings settings = TagSettings();
  if (settings.table == nullptr || settings.currentPage == nullptr) return;
  const int32_t page = *settings.currentPage;
  if (page < 1 || page > kTagPages) return;
  for (size_t i = 0; i < tags.size(); ++i) {
    if (tags[i] == nullptr) continue;
    tags[i]->pictureId = -1;
    tags[i]->SetCommand((*settings.table)[static_cast<size_t>(page)][i]);
  }
}

void Tqo_ControlForm::PrevTagPage() {
  const TTagSettings settings = TagSettings();
  // Turning stops at page 1 and does not wrap round to the last page.
  if (settings.currentPage == nullptr || *settings.currentPage < 2) return;
  *settings.currentPage = static_cast<int16_t>(PrevTagPageOf(*settings.currentPage));
  ShowTagPage();
}

void Tqo_ControlForm::NextTagPage() {
  const TTagSettings settings = TagSettings();
  if (settings.currentPage == nullptr || *settings.currentPage >= kTagPages) return;
  *settings.currentPage = static_cast<int16_t>(NextTagPageOf(*settings.currentPage));
  ShowTagPage();
}

// Puts the command into the first free slot, marked -1, searching from the current page onwards;
// earlier pages are not searched. If page 2 is full and page 3 is free at slot 4, the panel turns
// to page 3 and the command goes there, so the player ends on the page that received it.
void Tqo_ControlForm::AddTagCommand(int32_t command) {
  const TTagSettings settings = TagSettings();
  if (settings.table == nullptr || settings.currentPage == nullptr) return;
  while (*settings.currentPage >= 1 && *settings.currentPage <= kTagPages) {
    auto& row = (*settings.table)[static_cast<size_t>(*settings.currentPage)];
    for (size_t slot = 0; slot < row.size(); ++slot) {
      if (row[slot] != -1) continue;
      row[slot] = static_cast<int16_t>(command);
      // The page being filled is the one on show, so the button is updated along with the table.
      if (tags[slot] != nullptr) tags[slot]->SetCommand(command);
      return;
    }
    if (*settings.currentPage >= kTagPages) return;  // page 9 full too: nothing is stored
    // This call is the loop's step: it raises the page number that the loop condition reads and
    // redraws the tags.
    NextTagPage();
  }
}

void Tqo_ControlForm::RunTagCommand(int32_t command) {
  if (CommandWorld().SharkRaceLobbyShown()) return;
  if (qo_CommandForm != nullptr) qo_CommandForm->RunCommand(command);
}

// Dropping a tag on nothing clears it, dropping it on another tag swaps the two, and any other
// target is ignored.
void Tqo_ControlForm::DropTag(Tqo_TagButton* source, Tqo_GrBasic* target) {
  if (source == nullptr) return;
  if (target == nullptr) {
    source->Clear();
    StoreTagCommand(source->tag, -1);
    return;
  }
  auto* other = dynamic_cast<Tqo_TagButton*>(target);
  if (other == nullptr) return;
  std::swap(source->empty, other->empty);
  std::swap(source->commandId, other->commandId);
  std::swap(source->pictureId, other->pictureId);
  // The swap is done by now, so each slot stores what its button currently holds, with -1 for an
  // empty one. Dragging command 7 from tag 0 to the empty tag 3 stores -1 for tag 0 and 7 for tag
  // 3.
  StoreTagCommand(source->tag, source->empty != 0 ? -1 : source->commandId);
  StoreTagCommand(other->tag, other->empty != 0 ? -1 : other->commandId);
}

void Tqo_ControlForm::SaveShortcutPage() {
  auto* entries = CurrentPageEntries();
  if (entries == nullptr || qo_Role == nullptr) return;
  *entries = qo_Role->QuickBar;
}

// Overwrites the whole quick bar with the page's copy, so changes that were not saved first are
// lost.
void Tqo_ControlForm::LoadShortcutPage() {
  auto* entries = CurrentPageEntries();
  if (entries == nullptr || qo_Role == nullptr) return;
  qo_Role->QuickBar = *entries;
}

void Tqo_ControlForm::PrevShortcutPage() {
  TurnShortcutPage(*this, [](int32_t page, const TSavedShortcutPages&) { return PrevShortcutPageOf(page); });
}

void Tqo_ControlForm::NextShortcutPage() {
  TurnShortcutPage(*this, [](int32_t page, const TSavedShortcutPages&) { return NextShortcutPageOf(page); });
}

void Tqo_ControlForm::ShortcutPageHome() {
  TurnShortcutPage(*this, ShortcutHomePageOf);
}

void Tqo_ControlForm::ShortcutPageEnd() {
  TurnShortcutPage(*this, ShortcutEndPageOf);
}
