// The end of a window test: a feature window still held by its global pointer leaves the window
// manager's list, is freed and the global cleared.
#pragma once

#include "ui/window_manager.h"

template <typename TWindow>
void DropRegisteredWindow(Tqo_MenuHandler& manager, TWindow*& global) {
  if (global == nullptr) return;
  if (manager.IsRegistered(global)) manager.RemoveWindow(global);
  delete global;
  global = nullptr;
}
