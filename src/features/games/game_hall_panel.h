// TGameHallPanel: the players' panel at the right edge of the two-player board games (Go, Gobang and
// Chinese chess): per side a status frame, the player's portrait, name and score, and hover hints that
// spell out the name and the score with the table's currency. Side 0 is the own player (bottom), side 1
// the opponent (top). Each game keeps its own panel and places the entries with its own coordinates.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/games/board_game_objects.h"

class Tqo_Mem8bit;

// The portrait of a player figure (the directory's body-model byte) from pic\MoxGame.mrg: man01..04 for
// 1..4, bman01..04 for 11..14, woman01..05 for 128..132, bwoman01..05 for 138..142; none for any other.
std::unique_ptr<Tqo_Mem8bit> LoadFigurePortrait(uint8_t figure);
// The entry name of a figure's portrait, empty for a figure without one.
std::string FigurePortraitName(uint8_t figure);
// The name of the table's stake currency (1 "霁川币", 2 "娱乐币"; 0 counts as 1).
std::string TableCurrencyName(uint8_t currency);

class TGameHallPanel {
 public:
  static constexpr size_t kOwnSide = 0;
  static constexpr size_t kOtherSide = 1;
  static constexpr uint32_t kHintDelayMs = 400;

  struct TSide {
    std::string name;
    std::string score;
    TGameBox nameBox;
    TGameBox scoreBox;
    TGameBox portraitBox;
    std::unique_ptr<Tqo_Mem8bit> portrait;
  };

  TGameHallPanel();
  ~TGameHallPanel();

  // The status frame, then the own player's name and portrait and the opponent's from the table's seats
  // (0 and 1). An opponent the directory does not know leaves side 1's name as it was.
  void LoadPlayers();
  // The portraits of both sides and the status frame, as LoadPlayers without touching the names.
  void LoadPortraits();
  // Per side the name and the score in white (Go and Gobang draw them before the frames).
  void DrawNamesAndScores() const;
  // Per side the status frame at the name box's corner, then the portrait at the portrait box's corner.
  void DrawFrames() const;
  // The four hover flags from the window manager's mouse position, or from a given one.
  void UpdateHover();
  void UpdateHoverAt(int32_t x, int32_t y);
  // After more than 400 ms of rest: the name hint of each side whose portrait is hovered and the score
  // hint of each side whose score is hovered.
  void DrawHints() const;
  // A hint box with its text: 8 × length + 4 wide, moved left to stay inside 800 pixels.
  static void DrawHint(const std::string& text, int32_t x, int32_t y);
  static int32_t HintLeft(const std::string& text, int32_t x);

  std::array<TSide, 2> sides;
  std::unique_ptr<Tqo_Mem8bit> statusFrame;
  // Portrait of side 0, of side 1, score of side 0, of side 1.
  std::array<uint8_t, 4> hover{};
};
