// The mini-game chooser board (Tmav_Game_BoardForm): thirty numbered mini-game names in twelve scrolled
// rows; clicking a name closes the board and starts that mini-game through the scene controller. Opened
// by the house's game-board piece, the paid-game answer (188/43) and the map event that offers it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/housing/house_list_parts.h"
#include "features/housing/house_trade.h"
#include "ui/form.h"

class Tmav_Game_BoardForm : public Tqo_Form {
 public:
  static constexpr int32_t kRows = 12;
  static constexpr int32_t kGames = 30;
  static constexpr int32_t kRowLeft = 30;
  static constexpr int32_t kRowTop = 88;
  static constexpr int32_t kRowStep = 20;
  static constexpr int32_t kRowHeight = 16;
  static constexpr int32_t kByteWidth = 12;

  // The thirty names (GB texts), row 1 first.
  static const std::array<std::string, kGames>& GameNames();
  // The game a row (1..30) starts: rows 1-9 games 1-9, rows 10-15 games 11-16, rows 16-30 games 18-32.
  static int32_t GameOfRow(int32_t row);

  // At (100, 50), 300 x 400, border 8, the second frame set, with an empty list.
  Tmav_Game_BoardForm();
  ~Tmav_Game_BoardForm() override;

  // The thirty names listed, min(12, count - top) rows drawn; focused and modal.
  void FillAndShow();
  // Modality off, out of the window manager, freed, the global cleared.
  void CloseBoard();
  // The drawn row (0..) whose hit area (x 30 to 12 x the text's bytes) holds the screen point; -1 none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A row's game started through the scene controller, then the board closed; elsewhere nothing.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::vector<std::string> names;  // GB texts
  THouseListScroll scroll{kRows, 1, 78, 300};
  THouseListParts list;

 private:
  int32_t background_ = -1;
  int32_t track_ = -1;
};

extern Tmav_Game_BoardForm* mav_Game_BoardForm;

// Made and registered when absent; null without a window manager.
Tmav_Game_BoardForm* CreateGameBoardForm();
// The openers' step: the board made when absent, filled and shown, and the house handle told that the
// game comes from the board (PlayingHouseBoardGame).
void OpenHouseGameBoard();
