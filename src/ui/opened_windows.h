// Windows made per opening: shown focused and modal, and on closing taken out of the window manager's
// list and freed through its queue, with the global that holds them emptied.
#pragma once

#include "ui/element.h"
#include "ui/window_manager.h"

// Focused and modal; without a window manager only shown.
inline void ShowOpenedWindow(Tqo_GrBasic* window) {
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(window);
    qo_MenuHandler->SetModal(true, window);
  }
  window->SetVisible(true);
}

// Ends modality, leaves the window manager and is queued to be freed; the global is emptied. Without a
// window manager nothing can free it after the event that closes it: it is only hidden.
template <typename TWindow>
void CloseOpenedWindow(TWindow* window, TWindow*& global) {
  if (global == window) global = nullptr;
  if (qo_MenuHandler == nullptr) {
    window->SetVisible(false);
    return;
  }
  qo_MenuHandler->SetModal(false, window);
  qo_MenuHandler->RemoveWindow(window);
  qo_MenuHandler->QueueFree(window);
}

// A new window in the global, registered with the window manager (one open before is closed first);
// nullptr without a window manager, which alone can free a closed window.
template <typename TWindow>
TWindow* MakeOpenedWindow(TWindow*& global) {
  if (qo_MenuHandler == nullptr) return nullptr;
  if (global != nullptr) global->Close();
  global = new TWindow;
  qo_MenuHandler->AddWindow(global);
  return global;
}

// The window in the global, made and registered with the window manager when there is none (one that
// exists is kept as it is); nullptr without a window manager.
template <typename TWindow>
TWindow* KeepOpenedWindow(TWindow*& global) {
  if (global == nullptr && qo_MenuHandler != nullptr) {
    global = new TWindow;
    qo_MenuHandler->AddWindow(global);
  }
  return global;
}
