// The character windows of the HUD: made and freed with it, opened by the system buttons, and the
// martial-arts window's answers to the item services.
#include "hud/character_windows.h"

#include "actors/own/own_role.h"
#include "common/format.h"
#include "hud/command_menu.h"
#include "hud/info_form.h"
#include "hud/wugon_form.h"
#include "items/item_form.h"
#include "items/item_table_services.h"
#include "ui/hud_services.h"
#include "ui/window_manager.h"

namespace {

// Creates the three character windows, registers them with the window manager and switches between
// them when a system button is pressed. The windows live in globals that are filled on creation
// and emptied by the destructors, so the open functions test them for null first. Being a merchant
// decides which character window opens and bars the martial-arts window. The item services reach
// that window through two callbacks, set on creation and cleared before the windows are freed.
template <typename Window>
void MakeHidden(Window*& global) {
  global = new Window;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(global);
}

void HideWindow(Tqo_GrBasic* window) {
  if (window != nullptr) window->SetVisible(false);
}

void Focus(Tqo_GrBasic* window) {
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(window);
  } else {
    window->SetVisible(true);
  }
}

}  // namespace

void CreateCharacterWindows() {
  // This one global stands for all three, since they are made and freed together.
  if (qo_InfoForm != nullptr) return;
  MakeHidden(qo_InfoForm);
  MakeHidden(qo_InfoForm2);
  MakeHidden(qo_WugonForm);
  TItemTableServices& services = ItemTableServices();
  // The callbacks capture nothing and look the window up at each call, so a missing window means
  // no rebuild and hot key 0.
  services.rebuildArtLists = [] {
    if (qo_WugonForm != nullptr) qo_WugonForm->RebuildArtLists();
  };
  services.artHotKey = [](int32_t slot) -> uint16_t {
    return qo_WugonForm != nullptr ? qo_WugonForm->ArtHotKey(slot) : 0;
  };
}

void FreeCharacterWindows() {
  TItemTableServices& services = ItemTableServices();
  // Cleared before the deletes, so the item services can't call into a window that is being
  // destroyed.
  services.rebuildArtLists = nullptr;
  services.artHotKey = nullptr;
  // Each window's destructor leaves the window list and empties its global.
  delete qo_WugonForm;
  delete qo_InfoForm2;
  delete qo_InfoForm;
}

void OpenCharacterWindow() {
  if (qo_InfoForm == nullptr || qo_InfoForm2 == nullptr) return;
  if (OwnCharacterIsMerchant()) {
    Focus(qo_InfoForm2);
    qo_InfoForm2->Refresh();
  } else {
    Focus(qo_InfoForm);
    qo_InfoForm->Refresh();
  }
  HideWindow(qo_CommandForm);
  HideWindow(qo_WugonForm);
  HideWindow(qo_ItemForm);
}

void OpenMartialArtsWindow() {
  if (qo_WugonForm == nullptr) return;
  // Merchants are turned away before any window is shown or hidden, so their screen stays as it
  // was.
  if (OwnCharacterIsMerchant()) {
    if (HudServices != nullptr) HudServices->PostTickerNotice(GB("商人,不能使用此指令"), 0);
    return;
  }
  Focus(qo_WugonForm);
  qo_WugonForm->RebuildArtLists();
  HideWindow(qo_InfoForm);
  HideWindow(qo_InfoForm2);
  HideWindow(qo_CommandForm);
  HideWindow(qo_ItemForm);
}
