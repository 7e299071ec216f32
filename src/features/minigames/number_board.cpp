// The countdown board of the picture skill games.
#include "features/minigames/number_board.h"

#include <string>

#include "features/minigames/picture_playfield.h"
#include "media/mem8bit.h"
#include "media/mrg_file.h"

namespace {

// Draws a countdown number by cutting digit frames out of picture strips. The constructor loads
// the board and both strips once; Paint then pastes the board first and the digits over it,
// choosing the strip by the size of the number.
constexpr int32_t kLargeDigit = 48;
constexpr int32_t kSmallDigitWidth = 24;
constexpr int32_t kDigitInset = 6;
constexpr int32_t kSecondDigitX = 29;

TRect TwoDigitFrame(int32_t digit) {
  return TRect{digit * kSmallDigitWidth, 0, (digit + 1) * kSmallDigitWidth, kLargeDigit};
}

}  // namespace

TDox_Number::TDox_Number() {
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGameArchive);
  board_ = LoadSpriteSheet(archive.get(), "NumBoard");
  oneDigit_ = LoadSpriteSheet(archive.get(), "Number01");
  twoDigits_ = LoadSpriteSheet(archive.get(), "Number");
}

// Defaulted here because unique_ptr needs the complete Tqo_Mem8bit to delete it, and the header
// only declares that class.
TDox_Number::~TDox_Number() = default;

void TDox_Number::Paint(int32_t number) const {
  PasteGamePicture(board_.get(), x, y);
  if (number < 0) number = 0;
  if (number == 0) {
    // The one-digit strip has no 0: the last second shows the two-digit 0.
    PasteGameSprite(twoDigits_.get(), x + kDigitInset, y + kDigitInset, TwoDigitFrame(0));
    return;
  }
  if (number < 10) {
    // The strip begins with 1, so 7 is cut from x 288 to 336.
    const int32_t left = (number - 1) * kLargeDigit;
    PasteGameSprite(oneDigit_.get(), x + kDigitInset, y + kDigitInset,
                    TRect{left, 0, left + kLargeDigit, kLargeDigit});
    return;
  }
  // The number is at least 10 here, so digits[1] exists; 125 would show as 12.
  const std::string digits = std::to_string(number);
  PasteGameSprite(twoDigits_.get(), x + kDigitInset, y + kDigitInset, TwoDigitFrame(digits[0] - '0'));
  PasteGameSprite(twoDigits_.get(), x + kSecondDigitX, y + kDigitInset, TwoDigitFrame(digits[1] - '0'));
}
