// The queued showing and hiding of the organisation windows that are modal while shown.
#include "features/organisations/modal_windows.h"

#include "ui/element.h"
#include "ui/window_manager.h"

void ShowQueuedModal(Tqo_GrBasic& window, Tqo_GrBasic* focus) {
  if (qo_MenuHandler == nullptr) {
    window.SetVisible(true);
    return;
  }
  qo_MenuHandler->UnqueueHide(&window);
  qo_MenuHandler->FocusWidget(focus != nullptr ? focus : &window);
  qo_MenuHandler->SetModal(true, &window);
}

void HideQueuedModal(Tqo_GrBasic& window) {
  if (qo_MenuHandler == nullptr) {
    window.SetVisible(false);
    return;
  }
  if (qo_MenuHandler->modalWindow == &window) qo_MenuHandler->SetModal(false, &window);
  qo_MenuHandler->UnqueueShow(&window);
  qo_MenuHandler->QueueHide(&window);
}
