// The toolkit's start-up: the single objects every in-game window relies on, made in the order that
// puts the standard windows at the bottom of the window list.
#include "ui/standard_windows.h"

#include <array>
#include <map>

#include "common/format.h"
#include "common/logs.h"
#include "ui/cursor.h"
#include "ui/element.h"
#include "ui/hint_select_boxes.h"
#include "ui/window_manager.h"

namespace {

constexpr size_t kMakerCount = static_cast<size_t>(TStandardWindow::SocialTextInputForm) + 1;

std::array<TStandardWindowMaker, kMakerCount>& Makers() {
  static std::array<TStandardWindowMaker, kMakerCount> makers{};
  return makers;
}

Tqo_GrBasic* Make(TStandardWindow window) {
  const TStandardWindowMaker maker = Makers()[static_cast<size_t>(window)];
  if (maker == nullptr) {
    // The subsystem of this window did not install its maker: the window is not made, and whatever
    // asks for it finds none.
    WriteErrorLog(Format("standard window %d has no maker", static_cast<int>(window)));
    return nullptr;
  }
  return maker();
}

void Register(Tqo_GrBasic* window) {
  if (window != nullptr) qo_MenuHandler->AddWindow(window);
}

// Owned window -> its owner. Never destroyed, so that a window freed during the program's exit may
// still untie itself.
std::map<const Tqo_GrBasic*, Tqo_GrBasic*>& Owners() {
  static auto* owners = new std::map<const Tqo_GrBasic*, Tqo_GrBasic*>;
  return *owners;
}

// The first registered window that no registered window owns. A tie left behind by a window freed
// without ForgetWindowOwner only delays a window; should every window seem owned, an owner goes first.
Tqo_GrBasic* NextWindowToFree(const Tqo_MenuHandler& manager) {
  const auto& owners = Owners();
  Tqo_GrBasic* anOwner = nullptr;
  for (int32_t i = 0; i < manager.WindowCount(); ++i) {
    Tqo_GrBasic* window = manager.Window(i);
    const auto owner = owners.find(window);
    if (owner == owners.end() || owner->second == window || !manager.IsRegistered(owner->second))
      return window;
    if (anOwner == nullptr) anOwner = owner->second;
  }
  return anOwner != nullptr ? anOwner : manager.Window(0);
}

}  // namespace

TMox_SelectForm* Mox_SelectForm = nullptr;

void SetStandardWindowMaker(TStandardWindow window, TStandardWindowMaker maker) {
  Makers()[static_cast<size_t>(window)] = maker;
}

void CreateStandardWindows() {
  // Surfaces rebuilt later (the program deactivated and reactivated) find everything made already.
  if (qo_MenuHandler != nullptr) return;
  qo_Cursor = new Tqo_Cursor;
  // The message box is built before the window manager exists and registered as its first window.
  Tqo_GrBasic* messageForm = Make(TStandardWindow::MessageForm);
  qo_MenuHandler = new Tqo_MenuHandler;
  Register(messageForm);
  Register(Make(TStandardWindow::TextInputForm));
  // The game master's three boxes are made now whatever the game-master flag: the flag arrives with
  // the own character long after this start-up, and the command window may ask its first question
  // at any time after that.
  Register(Make(TStandardWindow::GmTextInputForm1));
  Tqo_GrBasic* gmSecond = Make(TStandardWindow::GmTextInputForm2);
  Tqo_GrBasic* gmThird = Make(TStandardWindow::GmTextInputForm3);
  Register(gmSecond);
  Register(gmThird);
  Register(Make(TStandardWindow::OKCancelForm));
  Register(Make(TStandardWindow::ListForm));
  Register(Make(TStandardWindow::CountdownForm));
  Register(Make(TStandardWindow::SocialTextInputForm));
  Mox_SelectForm = new TMox_SelectForm;
  Register(Mox_SelectForm);
}

void SetWindowOwner(const Tqo_GrBasic* owned, Tqo_GrBasic* owner) {
  Owners()[owned] = owner;
}

void ForgetWindowOwner(const Tqo_GrBasic* owned) {
  Owners().erase(owned);
}

void FreeStandardWindows() {
  if (qo_MenuHandler != nullptr) {
    // A window being destroyed leaves the window list; an owner takes what it owns along.
    while (qo_MenuHandler->WindowCount() > 0) delete NextWindowToFree(*qo_MenuHandler);
    Owners().clear();
    delete qo_MenuHandler;
    qo_MenuHandler = nullptr;
  }
  delete qo_Cursor;
  qo_Cursor = nullptr;
  Mox_SelectForm = nullptr;
}
