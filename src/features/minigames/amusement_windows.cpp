// The slot machines, key boxes, box ranking and poke board: made on first use, their reels started, the
// board given up.
#include "features/minigames/amusement_windows.h"

#include "common/client_message_queue.h"
#include "media/sound_player.h"
#include "platform/clock.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kAmusementLeft = 200;
constexpr int32_t kAmusementTop = 100;
constexpr int32_t kAmusementWidth = 400;
constexpr int32_t kAmusementHeight = 400;

const bool kAmusementWindowsRegistered =
    RegisterWindowFactory("TZeb_Laba", []() -> Tqo_GrBasic* { return new TZeb_Laba; }) &&
    RegisterWindowFactory("TKV_Online_Laba", []() -> Tqo_GrBasic* { return new TKV_Online_Laba; }) &&
    RegisterWindowFactory("TWOP_Laba", []() -> Tqo_GrBasic* { return new TWOP_Laba; }) &&
    RegisterWindowFactory("TWOP_KeyKing", []() -> Tqo_GrBasic* { return new TWOP_KeyKing; }) &&
    RegisterWindowFactory("TZeb_HappyPoke", []() -> Tqo_GrBasic* { return new TZeb_HappyPoke; });

void PlaceAmusementWindow(Tqo_Form& window) {
  window.SetBounds(kAmusementLeft, kAmusementTop, kAmusementWidth, kAmusementHeight);
  window.visible = false;
}

// The window in its global, made and registered when missing.
template <typename Window>
Window& AmusementWindow(Window*& global) {
  if (global == nullptr) {
    global = new Window;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(global);
  }
  return *global;
}

template <typename Window>
void FreeAmusementWindow(Window*& global) {
  // A window being destroyed leaves the window manager by itself.
  delete global;
  global = nullptr;
}

}  // namespace

TZeb_Laba* Zeb_Laba = nullptr;
TKV_Online_Laba* KV_Online_Laba = nullptr;
TWOP_Laba* WOP_Laba = nullptr;
TWOP_KeyKing* WOP_KeyKing = nullptr;
TZeb_HappyPoke* Zeb_HappyPoke = nullptr;
std::array<TBoxRankingEntry, kBoxRankingEntries> BoxRanking{};

TLabaReels::TLabaReels() {
  PlaceAmusementWindow(*this);
}

void TLabaReels::StartReels(uint8_t position) {
  State = kReelsRunning;
  StartTick = GetTickCount();
  LastTick = StartTick;
  ResultIndex = position;
  PlaySoundEffect("labarun", true);
}

TZeb_Laba::~TZeb_Laba() {
  if (Zeb_Laba == this) Zeb_Laba = nullptr;
}

TKV_Online_Laba::~TKV_Online_Laba() {
  if (KV_Online_Laba == this) KV_Online_Laba = nullptr;
}

TWOP_Laba::~TWOP_Laba() {
  if (WOP_Laba == this) WOP_Laba = nullptr;
}

TWOP_KeyKing::TWOP_KeyKing() {
  PlaceAmusementWindow(*this);
}

TWOP_KeyKing::~TWOP_KeyKing() {
  if (WOP_KeyKing == this) WOP_KeyKing = nullptr;
}

TZeb_HappyPoke::TZeb_HappyPoke() {
  PlaceAmusementWindow(*this);
}

TZeb_HappyPoke::~TZeb_HappyPoke() {
  if (Zeb_HappyPoke == this) Zeb_HappyPoke = nullptr;
}

void TZeb_HappyPoke::QuitAndClose() {
  QueueClientMessage(std::string{49, 71});
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->UnqueueShow(this);
    qo_MenuHandler->QueueHide(this);
  } else {
    visible = false;
  }
}

TZeb_Laba& SlotMachineWindow() {
  return AmusementWindow(Zeb_Laba);
}

TKV_Online_Laba& OnlineSlotWindow() {
  return AmusementWindow(KV_Online_Laba);
}

TWOP_Laba& KeyBoxWindow() {
  return AmusementWindow(WOP_Laba);
}

TWOP_KeyKing& KeyKingWindow() {
  return AmusementWindow(WOP_KeyKing);
}

TZeb_HappyPoke& PokeBoardWindow() {
  return AmusementWindow(Zeb_HappyPoke);
}

void ShowAmusementWindow(Tqo_Form& window) {
  if (qo_MenuHandler == nullptr) {
    window.visible = true;
    return;
  }
  qo_MenuHandler->UnqueueHide(&window);
  qo_MenuHandler->SetWindowVisible(&window, true);
  qo_MenuHandler->FocusWidget(&window);
}

void FreeAmusementWindows() {
  FreeAmusementWindow(Zeb_Laba);
  FreeAmusementWindow(KV_Online_Laba);
  FreeAmusementWindow(WOP_Laba);
  FreeAmusementWindow(WOP_KeyKing);
  FreeAmusementWindow(Zeb_HappyPoke);
}
