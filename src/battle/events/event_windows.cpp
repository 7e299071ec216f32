// Registering, showing and freeing the event-battle and board windows.
#include "battle/events/event_windows.h"

#include "ui/element.h"
#include "ui/window_manager.h"

// Hands event windows to the window manager, makes them modal and takes them out again. Without a
// manager, showing and freeing act on the window directly.
void RegisterEventWindow(Tqo_GrBasic& window) {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(&window);
}

void ShowEventWindowModal(Tqo_GrBasic& window) {
  if (qo_MenuHandler == nullptr) {
    window.SetVisible(true);
    return;
  }
  qo_MenuHandler->FocusWidget(&window);
  qo_MenuHandler->SetModal(true, &window);
}

void FreeEventWindow(Tqo_GrBasic* window) {
  if (window == nullptr) return;
  if (qo_MenuHandler == nullptr) {
    delete window;
    return;
  }
  // Modality ends and the window leaves the manager before it is queued for freeing.
  if (qo_MenuHandler->modalWindow == window) qo_MenuHandler->SetModal(false, window);
  qo_MenuHandler->SetWindowVisible(window, false);
  qo_MenuHandler->RemoveWindow(window);
  qo_MenuHandler->QueueFree(window);
}
