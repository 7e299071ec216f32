// The slot machines, key boxes, box ranking and poke board: made on first use, their reels started, the
// board given up.
#include "features/minigames/amusement_windows.h"

#include "common/client_message_queue.h"
#include "common/format.h"
#include "media/sound_player.h"
#include "platform/clock.h"
#include "platform/colours16.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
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

constexpr int32_t kAmusementLineLeft = 30;
constexpr int32_t kAmusementFirstLine = 50;
constexpr int32_t kAmusementLinePitch = 16;
constexpr int32_t kPokeCellSize = 30;

void PlaceAmusementWindow(Tqo_Form& window) {
  window.SetBounds(kAmusementLeft, kAmusementTop, kAmusementWidth, kAmusementHeight);
  window.pictureId = FindInterfacePictureId("cwugon2");
  window.visible = false;
}

void DrawAmusementLine(const Tqo_Form& window, int32_t line, const std::string& text) {
  DrawSmallWidgetText(window.left + kAmusementLineLeft,
                      window.top + kAmusementFirstLine + line * kAmusementLinePitch, 1, kColourWhite, 0,
                      window.width - 2 * kAmusementLineLeft, kAmusementLinePitch, text);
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

void TLabaReels::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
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

void TWOP_KeyKing::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  int32_t line = 0;
  for (size_t k = 0; k < BoxRanking.size(); ++k) {
    const TBoxRankingEntry& entry = BoxRanking[k];
    if (entry.Name.empty()) continue;
    const uint32_t opened = entry.Opened;
    DrawAmusementLine(*this, line++,
                      Format("%d ", static_cast<int32_t>(k + 1)) + entry.Name.str() + " " +
                          entry.ServerName.str() + Format(" %u", opened));
  }
  DrawAmusementLine(*this, line, GB("目前开盒数:") + Format("%u", OwnOpened));
}

TZeb_HappyPoke::TZeb_HappyPoke() {
  PlaceAmusementWindow(*this);
}

TZeb_HappyPoke::~TZeb_HappyPoke() {
  if (Zeb_HappyPoke == this) Zeb_HappyPoke = nullptr;
}

void TZeb_HappyPoke::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  for (int32_t row = 1; row <= kSide; ++row) {
    for (int32_t column = 1; column <= kSide; ++column) {
      if (Cell(row, column) == 0) continue;
      DrawSmallWidgetText(left + kAmusementLineLeft + (column - 1) * kPokeCellSize,
                          top + kAmusementFirstLine + (row - 1) * kPokeCellSize, 1, kColourRed, 0,
                          kPokeCellSize, kAmusementLinePitch, "X");
    }
  }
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
