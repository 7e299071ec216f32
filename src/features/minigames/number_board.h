// The countdown board of the picture skill games: a 60 × 60 board with a number of up to two digits,
// drawn on FrameCanvas every frame. The board, the one-digit strip (48 × 48 frames of 1..9) and the
// two-digit strip (24 × 48 frames of 0..9) come from pic\DoxGame.mrg.
#pragma once

#include <cstdint>
#include <memory>

class Tqo_Mem8bit;

class TDox_Number {
 public:
  TDox_Number();
  ~TDox_Number();
  TDox_Number(const TDox_Number&) = delete;
  TDox_Number& operator=(const TDox_Number&) = delete;

  // The board with the number: negative counts as 0, 1..9 one large digit, from 10 the first two
  // digits of the decimal text. 0 shows the two-digit frame of 0 at the place of the first digit.
  void Paint(int32_t number) const;

  int32_t x = 90;  // the board's top-left corner on the canvas
  int32_t y = 60;

 private:
  std::unique_ptr<Tqo_Mem8bit> board_;
  std::unique_ptr<Tqo_Mem8bit> oneDigit_;
  std::unique_ptr<Tqo_Mem8bit> twoDigits_;
};
