// The start-up's objects freed after a test.
#include "support/standard_windows_teardown.h"

#include "ui/cursor.h"
#include "ui/element.h"
#include "ui/standard_windows.h"
#include "ui/window_manager.h"

void FreeStandardWindows() {
  if (qo_MenuHandler != nullptr) {
    // A window being destroyed leaves the window list.
    while (qo_MenuHandler->WindowCount() > 0) delete qo_MenuHandler->Window(0);
    delete qo_MenuHandler;
    qo_MenuHandler = nullptr;
  }
  delete qo_Cursor;
  qo_Cursor = nullptr;
  Mox_SelectForm = nullptr;
}
