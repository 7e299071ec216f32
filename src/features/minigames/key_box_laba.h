// TWOP_Laba, the slot machine that opens a treasure box with a key: 18 prizes dealt by the server
// (Tqo_Role::Events.BoxReels) on a ring of large item pictures, with start, raise, replay, take and
// automatic-opening buttons, in three modes by the key in use (Tqo_Role::Events.BoxKeyItem); and
// TWOP_KeyKing, the ranking of box openers (BoxRanking) with the player's own count.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/short_string.h"
#include "features/minigames/amusement_windows.h"
#include "ui/element.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

// The keys and the box.
constexpr uint16_t kUltimateSilverKey = 37199;
constexpr uint16_t kUltimateGoldKey = 37198;
constexpr uint16_t kGoldenKey = 37333;
constexpr uint16_t kSpecialKey = 37509;
constexpr uint16_t kUltimateBox = 37197;

// The screen corners of the 120 x 120 cells 1..18: clockwise from (0, 0).
extern const std::array<TPoint, 18> KeyLabaCellPositions;

class TWOP_Laba : public TLabaReels {
 public:
  static constexpr uint8_t kCells = 18;
  static constexpr int32_t kCellSize = 120;
  // The buttons B1..B6 and the flags that show their second frame (and block some of them).
  enum Button : uint8_t { kStart, kSecond, kReplay, kRaise, kTake, kAutoOpen, kButtons };
  // The modes by the key in use.
  enum class Mode : uint8_t { Ultimate, Golden, Special };

  // At (0, 0), 720 x 600, with its close box; the background by the key in use now; hidden until shown.
  TWOP_Laba();
  ~TWOP_Laba() override;

  static Mode CurrentMode();
  void ShowModal();
  // The window ends: with the special key the congratulation is told (or the pending key used), with
  // the others the server hears 0x31 0x9C; the key in use is cleared except for a pending special key.
  void CloseWindow();
  void ShowCellItemInfo(int32_t cell);
  // The silver and gold keys counted in the bags, and the golden ones when asked.
  void CountKeys(bool golden);
  // The six flags in the order of the buttons.
  void SetButtonStates(uint8_t start, uint8_t second, uint8_t replay, uint8_t raise, uint8_t take,
                       uint8_t autoOpen);

  // The buttons' operations.
  void StartClick();
  void StartRaisedClick();
  void PlayAgainClick();
  void RaiseClick();
  void TakeClick();
  void AutoOpenClick();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A click on one of the mode's buttons runs its operation.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t Plays = 0;
  std::array<uint8_t, kButtons> ButtonFlags{};
  int32_t SilverKeys = 0;
  int32_t GoldKeys = 0;
  int32_t GoldenKeys = 0;
  // The bag-3 slot of a special key used while the window is open; -1 none.
  int32_t PendingKeySlot = -1;
  // The special key's congratulation, built from the prize of each result.
  std::string ResultText;
  std::function<void(int32_t cell)> OnCellHover;
  int16_t LastHoveredCell = -1;
  Tqo_CloseButton* closeBox = nullptr;

 private:
  int32_t overlayPicture_ = -1;
  int32_t framePicture_ = -1;
  std::array<int32_t, kButtons> buttonPictures_{};
};

class TWOP_KeyKing : public Tqo_Form {
 public:
  static constexpr int32_t kEntries = 20;
  static constexpr int32_t kRowsShown = 14;

  // At (280, 40), 500 x 450, with its close box, scroll buttons and thumb; hidden until shown.
  TWOP_KeyKing();
  ~TWOP_KeyKing() override;

  // The 20 entries with the rows that fit; shown and focused (not modal).
  void FillAndShow();
  // Closed and freed; nothing is sent.
  void CloseWindow();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();

  void Paint() override;
  // Paints, then the visible rows: rank, and for named entries server, player and boxes opened; the
  // row under the pointer again in yellow.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  int32_t EntryCount = 0;
  int32_t TopRow = 0;
  int32_t VisibleRows = 0;
  // The own role's boxes opened ("目前开盒数:").
  int32_t OwnOpened = 0;
  Tqo_CloseButton* closeBox = nullptr;
  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  Tqo_ScrollButton* thumb = nullptr;

 private:
  int32_t panelPicture_ = -1;
};

// The windows while they exist.
extern TWOP_Laba* WOP_Laba;
extern TWOP_KeyKing* WOP_KeyKing;

// Each window, made and registered with the window manager when missing.
TWOP_Laba& KeyBoxWindow();
TWOP_KeyKing& KeyKingWindow();

#pragma pack(push, 1)
// An entry of the box-opening ranking: two values not shown, the boxes opened, the player's name and
// server name.
struct TBoxRankingEntry {
  int32_t First;
  int32_t Second;
  int32_t Opened;
  ShortString<16> Name;
  ShortString<12> ServerName;
};
#pragma pack(pop)
static_assert(sizeof(TBoxRankingEntry) == 42);
static_assert(offsetof(TBoxRankingEntry, Opened) == 8);
static_assert(offsetof(TBoxRankingEntry, Name) == 12);
static_assert(offsetof(TBoxRankingEntry, ServerName) == 29);

// The box ranking, entry k (index k - 1) shown as rank k.
constexpr size_t kBoxRankingEntries = 20;
extern std::array<TBoxRankingEntry, kBoxRankingEntries> BoxRanking;

// The ranking replaced by the 42-byte records of `records`: at most 20, a short last record read with
// its missing bytes as 0, a name whose length byte runs past its field cut to the whole characters the
// field holds. The entries filled.
int32_t StoreBoxRanking(std::string_view records);
