// The game-master area's members of the family and friends service: the command window, its lists and
// monitor, and the chat colour window.
#include <utility>

#include "features/social/chat_settings.h"
#include "features/social/gm_windows.h"
#include "features/social/social_live.h"
#include "ui/window_manager.h"

// Passes the service's game-master calls on to the command, attribute and lock windows. The
// queries read VO_GMForm only when it exists and otherwise answer 0 or an empty text, so asking
// never makes the window. The showing calls set a window's rows first and then show it.
void TSocialLive::OpenChatColourWindow() {
  OpenNoteColourWindow();
}

bool TSocialLive::GmWindowExists() {
  return VO_GMForm != nullptr;
}

int32_t TSocialLive::GmTargetId() {
  return VO_GMForm != nullptr ? static_cast<int32_t>(VO_GMForm->lastJumpTarget) : 0;
}

std::string TSocialLive::GmWindowText() {
  return VO_GMForm != nullptr ? VO_GMForm->text : std::string();
}

void TSocialLive::OpenGmWindow() {
  SetGmMonitor(false);
  GmCommandWindow().ShowList();
}

void TSocialLive::ShowAttributeLines(const std::vector<std::string>& lines, int32_t lineCount) {
  TVO_ShowAtrForm& window = GmAttributeWindow();
  window.SetRows(lines, lineCount);
  // Cleared on each showing, so a value left by an earlier use of the same window does not carry
  // over.
  window.listsPersons = false;
  window.ShowList();
}

void TSocialLive::ShowLockLines(const std::vector<std::string>& lines, int32_t lineCount) {
  SetLockLines(lines, lineCount);
  GmLockWindow().ShowList();
}

void TSocialLive::SetLockLines(const std::vector<std::string>& lines, int32_t lineCount) {
  GmLockWindow().SetRows(lines, lineCount);
}

void TSocialLive::QueueHideGmWindow() {
  // Without a command window or a menu handler there is nothing to hide, and the call does
  // nothing.
  if (VO_GMForm != nullptr && qo_MenuHandler != nullptr) qo_MenuHandler->QueueHide(VO_GMForm);
}

int32_t TSocialLive::GmMonitorIntervalMinutes() {
  return VO_GMForm != nullptr ? VO_GMForm->monitorMinutes : 0;
}

bool TSocialLive::GmMonitoringOn() {
  return GmMonitorOn;
}
