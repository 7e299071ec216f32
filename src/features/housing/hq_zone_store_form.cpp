// The headquarters store window: its entries, their names from the catalogues and the paged list.
#include "features/housing/hq_zone_store_form.h"

#include <algorithm>

#include "common/format.h"
#include "features/housing/housing_lists.h"
#include "features/housing/hq_catalogues.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Lists the stored pieces as text rows in a window. AddEntry collects the counts in a fixed array
// and FillList turns that array into rows, so entries are added first and the list filled
// afterwards. The names come from the headquarters catalogues through KindName. Close and the
// destructor clear the pointer below only when it points at the window that is going away.
TLir_ZoneStoreForm* Lir_ZoneStoreForm = nullptr;

namespace {

const bool kZoneStoreFormRegistered =
    RegisterWindowFactory("TLir_ZoneStoreForm", []() -> Tqo_GrBasic* { return new TLir_ZoneStoreForm; });

Tqo_Button* HqStoreButton(TLir_ZoneStoreForm* owner, int32_t x, int32_t y, int32_t w, int32_t h,
                          const char* picture, void (TLir_ZoneStoreForm::*press)()) {
  auto* button = new Tqo_Button(owner);
  button->SetBounds(x, y, w, h);
  button->SetVisible(true);
  button->pictureId = FindInterfacePictureId(picture);
  // The handler keeps a plain pointer to the window, so it must not run once the window has been
  // freed.
  button->onClick = [owner, press](TObject*, int32_t) { (owner->*press)(); };
  return button;
}

}  // namespace

TLir_ZoneStoreForm::TLir_ZoneStoreForm() {
  SetBounds(67, 68, 600, 340);
  backgroundPicture = FindInterfacePictureId("alf001");
  stockList = new TLir_ListBox6(this);
  stockList->SetAutoSize(false);
  stockList->SetBounds(120, 100, 350, 100);
  stockList->SetVisible(true);
  pageUpButton = HqStoreButton(this, 516, 85, 17, 20, "Scr001", &TLir_ZoneStoreForm::PageUp);
  pageDownButton = HqStoreButton(this, 516, 305, 17, 20, "Scr002", &TLir_ZoneStoreForm::PageDown);
  closeButton = HqStoreButton(this, 559, 25, 17, 17, "cls002", &TLir_ZoneStoreForm::Close);
}

TLir_ZoneStoreForm::~TLir_ZoneStoreForm() {
  if (Lir_ZoneStoreForm == this) Lir_ZoneStoreForm = nullptr;
}

void TLir_ZoneStoreForm::AddEntry(int32_t kind, int32_t total, int32_t used) {
  for (THqStoreEntry& entry : entries) {
    // Entries are not merged: the same kind added twice takes two places. An entry added with kind
    // 0 still counts as free and is overwritten by the next one.
    if (entry.Kind != 0) continue;
    entry = {kind, total, used};
    return;
  }
}

std::string TLir_ZoneStoreForm::KindName(int32_t kind) {
  if (kind == 75) kind = 76;
  if (kind == 77) kind = 78;
  for (THqCatalogue catalogue : {THqCatalogue::C, THqCatalogue::A, THqCatalogue::B}) {
    for (const THqCatalogueEntry& entry : HqCatalogues().Entries(catalogue)) {
      // Only base kinds are compared, and the first match in catalogue order wins. A number that
      // is no entry's base kind ends with the empty name.
      if (entry.BaseKind == kind) return entry.Name.Gb();
    }
  }
  return {};
}

void TLir_ZoneStoreForm::FillList() {
  // Emptied first, so filling again replaces the rows rather than adding to them.
  stockList->Clear();
  for (const THqStoreEntry& entry : entries) {
    if (entry.Kind == 0) continue;
    const std::string name = KindName(entry.Kind);
    // Entries without a name stay in the array but get no row, so a row number is not an index
    // into entries.
    if (name.empty()) continue;
    // Subtracted in 64 bits so that extreme counts cannot overflow; total 12 with 5 used gives 7,
    // and more used than stored gives a negative number.
    const int64_t remaining = int64_t{entry.Total} - entry.Used;
    stockList->AddItem(
        Format("%-20s%-14d%-14lld", name.c_str(), entry.Total, static_cast<long long>(remaining)));
  }
}

void TLir_ZoneStoreForm::PageUp() {
  // Page 0 is the lowest, and the selection is dropped along with the page it was made on.
  page = std::max(page - 1, 0);
  stockList->selected = -1;
}

void TLir_ZoneStoreForm::PageDown() {
  // Stops the increment at the largest value, since signed overflow is undefined.
  if (page < INT32_MAX) ++page;
  stockList->selected = -1;
}

void TLir_ZoneStoreForm::Close() {
  // Cleared before the window is taken down, so nothing reaches it through the global from here
  // on.
  if (Lir_ZoneStoreForm == this) Lir_ZoneStoreForm = nullptr;
  // Without a window manager the window is only hidden, not freed.
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  qo_MenuHandler->RemoveWindow(this);
  // Close runs inside the click handler of this window's own button, so the freeing is queued
  // rather than done on the spot.
  qo_MenuHandler->QueueFree(this);
}

void TLir_ZoneStoreForm::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
}

bool TLir_ZoneStoreForm::ClaimWindowArea(Tqo_MenuHandler& manager) {
  // Hover is claimed only over opaque parts of the picture; the answer is true either way.
  if (InterfacePictureOpaqueAt(backgroundPicture, manager.MouseX() - left, manager.MouseY() - top))
    manager.ClaimHover(this);
  return true;
}
