// The character windows of the HUD: made and freed with it (the system buttons open them), and the
// martial-arts window's answers to the item services.
#include "features/character/character_windows.h"

#include "features/character/info_form.h"
#include "features/character/wugon_form.h"
#include "items/item_table_services.h"
#include "ui/window_manager.h"

namespace {

template <typename Window>
void MakeHidden(Window*& global) {
  global = new Window;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(global);
}

}  // namespace

void CreateCharacterWindows() {
  if (qo_InfoForm != nullptr) return;
  MakeHidden(qo_InfoForm);
  MakeHidden(qo_InfoForm2);
  MakeHidden(qo_WugonForm);
  TItemTableServices& services = ItemTableServices();
  services.rebuildArtLists = [] {
    if (qo_WugonForm != nullptr) qo_WugonForm->RebuildArtLists();
  };
  services.artHotKey = [](int32_t slot) -> uint16_t {
    return qo_WugonForm != nullptr ? qo_WugonForm->ArtHotKey(slot) : 0;
  };
  services.weaponArtHotKey = [](int32_t row, int32_t slot) -> uint16_t {
    return qo_WugonForm != nullptr ? qo_WugonForm->ArtListEntry(row, slot) : 0;
  };
  services.artsForm = []() -> Tqo_GrBasic* { return qo_WugonForm; };
  services.infoForm = [](bool merchant) -> Tqo_GrBasic* {
    return merchant ? static_cast<Tqo_GrBasic*>(qo_InfoForm2) : qo_InfoForm;
  };
  services.refreshInfoForm = [](bool merchant) {
    if (merchant && qo_InfoForm2 != nullptr) qo_InfoForm2->Refresh();
    if (!merchant && qo_InfoForm != nullptr) qo_InfoForm->Refresh();
  };
}

void FreeCharacterWindows() {
  TItemTableServices& services = ItemTableServices();
  services.rebuildArtLists = nullptr;
  services.artHotKey = nullptr;
  services.weaponArtHotKey = nullptr;
  services.artsForm = nullptr;
  services.infoForm = nullptr;
  services.refreshInfoForm = nullptr;
  // Each window's destructor leaves the window list and empties its global.
  delete qo_WugonForm;
  delete qo_InfoForm2;
  delete qo_InfoForm;
}
