// TZeb_HappyPoke, the poke-a-square prize board: 10 x 10 squares, two counters and the poked squares
// marked; the player picks a free square, confirms that the poke costs game points, and the server
// answers with the square's outcome.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/form.h"

class Tqo_CloseButton;

class TZeb_HappyPoke : public Tqo_Form {
 public:
  static constexpr int32_t kSide = 10;
  static constexpr size_t kSquares = 100;

  // At (120, 10), 680 x 520, border 8, picture "HaPoke1"; the close box; the label strip and the mark
  // in their simplified versions under the simplified interface.
  TZeb_HappyPoke();
  ~TZeb_HappyPoke() override;

  // Whether column and row both lie in 1..10.
  static bool IsSquare(int32_t column, int32_t row) {
    return column >= 1 && column <= kSide && row >= 1 && row <= kSide;
  }
  // The board byte of column and row 1..10 (the caller checks them with IsSquare): (c - 1) x 10 + (r - 1).
  uint8_t& Square(int32_t column, int32_t row) {
    return Board[static_cast<size_t>((column - 1) * kSide + (row - 1))];
  }
  // Marks the square poked; a column or row outside 1..10 marks nothing.
  void MarkSquare(int32_t column, int32_t row) {
    if (IsSquare(column, row)) Square(column, row) = 1;
  }
  // The square of column and row in screen coordinates: x 65c + 75 to 65c + 129, y 40r + 56 to 40r + 94.
  static TRect SquareRect(int32_t column, int32_t row);

  // The opening message's game value, serial and board (byte (c - 1) x 10 + (r - 1) for column c, row r;
  // missing bytes count as 0).
  void LoadBoard(uint16_t value, int32_t serial, std::string_view squares);
  // Focused and modal.
  void ShowModal();
  // Tells the server the game ends (31 47), ends modality and frees the window.
  void QuitAndClose();
  // The answer of the poke's confirmation: the window shows again; OK sends the poke and waits for its
  // outcome.
  void PokeAnswered(bool ok);

  // The background, the labels, the two counters and the marks of the poked squares; modal every frame.
  void Paint() override;
  // A free square while a poke may be asked: remembered, the window hidden and the cost confirmed.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // 0 not poked, 1 poked (marked); other values from the opening message block a poke unmarked.
  std::array<uint8_t, kSquares> Board{};
  uint8_t FirstCounter = 55;
  uint8_t SecondCounter = 5;
  // The third counter of 50/102 (the byte before the other two): kept, the board does not show it.
  uint8_t ThirdCounter = 0;
  uint8_t PickedColumn = 0;
  uint8_t PickedRow = 0;
  uint16_t GameValue = 0;
  int32_t GameSerial = 0;
  // 1: a poke may be asked; 0: a poke was sent and its outcome is awaited.
  uint8_t Ready = 1;

  Tqo_CloseButton* closeBox = nullptr;

 private:
  int32_t labelPicture_ = -1;
  int32_t markPicture_ = -1;
};

// The window while it exists; null otherwise.
extern TZeb_HappyPoke* Zeb_HappyPoke;

// The board made and registered when there is none; nullptr without a window manager.
TZeb_HappyPoke* MakePokeBoard();
// QuitAndClose when the board is open (the link lost, the own character removed).
void QuitPokeBoard();
