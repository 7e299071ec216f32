// The jigsaw game (kinds 24, 33, 34, 35 and 50): a 320 × 480 picture cut into a grid of pieces lies
// shuffled in the tray on the right half of the playfield; the player drags the pieces onto the board on
// the left half and may swap pieces on the board. Variant 0 plays three pictures in a row with finer
// grids, variants 1 to 3 play one. A green and red grid is drawn over the lit frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/minigames/scene_mini_game.h"
#include "platform/rect.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

// A piece as the tray and the board hold it: its number, its own column and row, whether the cell holds
// it, and its part of the picture.
struct JigsawPiece {
  uint8_t number = 0;
  uint8_t column = 0;
  uint8_t row = 0;
  uint8_t present = 0;
  TRect rect{};
};

class TDox_Jigsaw : public TSceneMiniGame {
 public:
  static constexpr int32_t kPictureWidth = 320;
  static constexpr int32_t kPictureHeight = 480;
  static constexpr int32_t kTrayLeft = 354;
  static constexpr int32_t kBoardLeft = 34;
  static constexpr int32_t kGridTop = 4;
  static constexpr int16_t kLaterStageSeconds = 300;

  // Picks the three pictures, loads the one the game starts with and starts the countdown.
  explicit TDox_Jigsaw(int32_t variant);
  ~TDox_Jigsaw() override;

  // The grid of the variant (of the stage for variant 0), the tray order grown to the new piece count
  // and both tables made anew.
  void SetUpStage();
  void Tick(int32_t pointerX, int32_t pointerY) override;
  void Paint() override;
  // The grid lines over the lit frame.
  void PaintOverLight() override;
  // The left button at screen (x, y): picks a tray piece or a board piece, and drops it.
  void MouseDown(int32_t button, int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;
  // Every board cell holds its own piece.
  bool IsComplete() const;

  int32_t variant = 0;
  uint8_t stage = 1;
  std::array<std::string, 3> names;  // the pictures of stages 1..3
  uint8_t pieceCount = 0;
  uint8_t pieceWidth = 0;
  uint8_t pieceHeight = 0;
  uint8_t columns = 0;
  uint8_t rows = 0;
  std::vector<JigsawPiece> tray;   // entry i: piece i while it lies in the tray
  std::vector<JigsawPiece> board;  // entry i: the piece lying on board cell i
  std::vector<uint8_t> trayOrder;  // the piece shown at tray cell p
  int8_t pickedTray = -1;
  int8_t pickedBoard = -1;
  int16_t secondsLeft = 0;
  uint32_t stepTime = 0;  // stamp of the last countdown step
  bool lost = false;
  bool won = false;
  bool endDelayOver = false;

 private:
  // The picture and the preview of the current stage.
  void LoadPicture();
  void BuildPieces();
  // The rectangle of grid cell i on the canvas, the grid's left edge at `left`.
  TRect CellRect(int32_t i, int32_t left) const;
  // The first cell of the grid at `left` that holds (x, y); -1 when none does.
  int32_t CellAt(int32_t x, int32_t y, int32_t left) const;
  // After a drop: a finished picture wins at the last stage, otherwise the next stage begins.
  void CheckCompletion();
  // The pieces of the tray and of the board, and the one under the pointer.
  void PaintPieces() const;

  std::unique_ptr<Tqo_PlainPic> picture_;
  std::unique_ptr<Tqo_Mem8bit> preview_;
};
